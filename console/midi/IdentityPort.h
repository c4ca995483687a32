#pragma once

namespace J7REditorMidi_vst_kelta_keltb {

// What the identity request and the active-sense probe need of the memory
// API: its MIDI output, its mutex, its preferences and whether its Qt
// object exists.
class IdentityPort {
public:
    virtual ~IdentityPort() = default;

    // MAPI_writeMIDI: 0 when written.
    virtual int writeMIDI(const unsigned char* bytes, int length) = 0;
    virtual void lockMemAPI() = 0;
    virtual void unlockMemAPI() = 0;
    virtual bool hasPrefs() const = 0;
    // Preference item 0.
    virtual int deviceNumber() const = 0;
    // MAPI_qself is set.
    virtual bool hasQtObject() const = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
