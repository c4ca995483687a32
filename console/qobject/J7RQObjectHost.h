#pragma once

// What the memory API's Qt object needs of its memory API beyond the
// model service: the online state's side effects, the note callbacks and
// the synchronisation state.
class J7RQObjectHost {
public:
    // Takes the editor from "online and ready" to "online"; 0.
    virtual int MAPI_changeOffline() = 0;
    // The registered note callbacks.
    virtual void receiveNoteOn(int channel, int key, int velocity) = 0;
    virtual void receiveNoteOff(int channel, int key, int velocity) = 0;
    // No synchronisation or bulk transfer runs.
    virtual bool isSyncReady() const = 0;
    // A bulk error: the transfer is aborted and ends (any thread).
    virtual void emitBulkError(int error) const = 0;
    // The undo grouping interval ran out: the next key or wheel event starts a new record.
    virtual void newUndoAction() = 0;

protected:
    ~J7RQObjectHost() = default;
};
