#pragma once

namespace Console_vst_kelta_keltb {
class EditorDocument;
}

// What the Qt object's document hooks need of the memory API: its editor
// document and the steps around loading one by path.
class J7RDocumentHost_vst_kelta_keltb {
public:
    virtual Console_vst_kelta_keltb::EditorDocument& document() = 0;
    // The standalone host (host type 1).
    virtual bool isStandaloneHost() const = 0;
    virtual void cancelCompare() = 0;
    virtual void preventOpenSyncDialog(bool prevent) = 0;
    // Opens the synchronisation dialog (not automatic); its result.
    virtual int openSyncDialog() = 0;

protected:
    ~J7RDocumentHost_vst_kelta_keltb() = default;
};
