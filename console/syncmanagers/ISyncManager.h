#pragma once

namespace J7REditorMidi_vst_kelta_keltb {

// What the synchronisation dialog and the memory API see of a
// synchronisation manager.
class ISyncManager {
public:
    virtual ~ISyncManager() = default;

    // Starts a run; false when it could not start.
    virtual bool start() = 0;
    // Drops the steps not yet started.
    virtual void abort() = 0;
    // Ends the run: with false at once, with true only a completed one.
    virtual void endSyncAbort(bool ok) = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
