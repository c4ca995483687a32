#pragma once

namespace J7REditorMidi_vst_kelta_keltb {

// What the synchronous bulk sender needs of the memory API, its Qt object
// and its bulk engine. Called on the caller's thread (prepare, bulkStart),
// on the sender's thread (the batch) and on whatever thread ends a bulk.
class BulkSenderPort {
public:
    virtual ~BulkSenderPort() = default;

    virtual bool trySetSyncReadyFlag() = 0;
    virtual void resetSyncReadyFlag() = 0;
    // kEditorState/kOnline: 2 synchronised and ready.
    virtual int onlineState() const = 0;
    // kEditorState/kOnline to 0 (origin -1, post action 1).
    virtual void setOffline() = 0;
    // The Qt object shows whether a bulk is waited for.
    virtual void waitBulk(bool on) = 0;
    // One voice of a bank to the bulk engine's list; negative on failure.
    virtual int prepareBulk(int bank, int number) = 0;
    // Starts the transfer of the list; negative on failure.
    virtual int sendNextBulk() = 0;
    virtual void allReceivedBulkProcess() = 0;
    virtual void abortBulk() = 0;
    // Lets the GUI thread handle its pending events once.
    virtual void processGuiEvents() = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
