#pragma once

namespace J7REditorMidi_vst_kelta_keltb {

// What the total recall needs of the memory API: its lock, its
// preferences, the single-transfer flag and the editor state.
//
// Locks: the recall takes the memory API's lock before its own mutex and
// never calls this port while holding its own mutex (docs/threads.md).
class RecallPort {
public:
    virtual ~RecallPort() = default;

    // MAPI_tryLock: true when taken.
    virtual bool tryLockMemAPI() = 0;
    virtual void unlockMemAPI() = 0;
    virtual bool hasPrefs() const = 0;
    // Preference item as an integer; 0 without preferences.
    virtual int prefInt(int item) const = 0;
    // A transfer holds the sync-ready flag.
    virtual bool isTransferRunning() const = 0;
    virtual int getIndParam(short element, short param, short channel) const = 0;
    // Post action 1 with the given origin.
    virtual void setIndParam(short element, short param, short channel, int value, int origin) = 0;
    virtual void sendCompareAuditionRequest() = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
