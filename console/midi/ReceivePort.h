#pragma once

#include "console/addresses/InsideAddresses.h"

#include <optional>

namespace J7REditorMidi_vst_kelta_keltb {

// What the receive dispatcher needs of the memory API, its Qt object, the
// identity request and the automatic synchronisation manager. The memory
// API implements it over its own operations; tests implement it with a
// recorder.
//
// Locks: lockMemAPI() takes the memory API's recursive mutex (MAPI_lock).
// The dispatcher always takes it before its own mutex, never after, and
// every caller of modeChangeCountInc() holds it already, so the two mutexes
// are taken in one order only: the process's, in docs/threads.md.
class ReceivePort {
public:
    virtual ~ReceivePort() = default;

    virtual void lockMemAPI() = 0;
    virtual void unlockMemAPI() = 0;

    // --- Preferences (none before the editor shell associates) ---
    virtual bool hasPrefs() const = 0;
    // Preference item `item` as an integer; 0 without preferences.
    virtual int prefInt(int item) const = 0;
    // The device number (preference item 0), none without preferences: the
    // receive threads' sender check, read for every message, so a port
    // answers it without the memory API's lock where it keeps it at hand.
    virtual std::optional<int> deviceNumberPreference() const
    {
        if (!hasPrefs())
            return std::nullopt;
        return prefInt(0);
    }

    // --- Model: editor state and received messages ---
    virtual int getIndParam(short element, short param, short channel) const = 0;
    // Whether the editor state's online value is Ready: read for every
    // received message, so a port that keeps the value at hand answers it
    // without the model.
    virtual bool isReady() const
    {
        namespace Addresses = ConsoleAddresses_vst_kelta_keltb;
        return getIndParam(Addresses::EditorState::element, Addresses::EditorState::kOnline, 0) ==
               Addresses::Online::Ready;
    }
    // Writes with origin -1 and post action 1.
    virtual void setIndParam(short element, short param, short channel, int value) = 0;
    // 0 when the model took the message (MAPI_receiveMIDI, MAPI_receiveBulk).
    virtual int receiveMIDI(int length, const unsigned char* bytes) = 0;
    virtual int receiveBulk(int length, const unsigned char* bytes) = 0;
    virtual bool isUpdatesEnabled() const = 0;
    virtual void setUpdatesEnabled(bool enabled) = 0;
    virtual void setUserArpContentName(int number, const char* name) = 0;
    virtual void setUserWaveContentName(int number, const char* name) = 0;
    virtual void initialMultiParam() = 0;
    virtual void initialVoiceParam(int part) = 0;

    // --- Output and transfers ---
    // MAPI_writeMIDI: 0 when written.
    virtual int writeMIDI(const unsigned char* bytes, int length) = 0;
    virtual int sendNextBulk() = 0;
    virtual int requestNextBulk() = 0;
    virtual int prepareBulk(int bulkType) = 0;
    virtual bool trySetSyncReadyFlag() = 0;
    virtual void resetSyncReadyFlag() = 0;
    virtual void setStopSendMidi(bool stop) = 0;
    virtual void voiceChange(int part, unsigned bankMSB, unsigned bankLSB, unsigned number) = 0;
    virtual bool isExecuteVoiceChange(int part) = 0;

    // --- Editor reactions ---
    virtual void openSyncDialog(bool automatic, bool rescan, bool ports) = 0;
    // The opening when the instrument is first heard, which waits while the
    // editor holds openings back (its main window is not shown yet).
    virtual void openSyncDialogOnceAllowed(bool automatic) { openSyncDialog(automatic, false, false); }
    virtual void changeOffline() = 0;
    virtual void cancelCompare() = 0;
    virtual void emitSelfCompare(bool on) = 0;

    // --- Qt object ---
    virtual void startHeartBeatTimer() = 0;
    // A bulk dump arrived, or an acknowledge began a step's wait for those
    // of its other sendings: the running retry period counts from now.
    virtual void postponeBulkRequestAgain() = 0;
    virtual bool isBulkTransmitting() const = 0;
    virtual void emitBulkError(int error) = 0;
    virtual void waitBulk(bool on) = 0;
    // Whether the end of a bulk reaches the dispatcher's bulkEnded().
    virtual void watchBulkEnd(bool watch) = 0;
    virtual void emitNoteOn(int channel, int note, int velocity) = 0;
    virtual void emitNoteOff(int channel, int note, int velocity) = 0;

    // --- Identity request (none before the GUI thread made it) ---
    virtual bool hasIdentityRequest() const = 0;
    virtual bool isAwaitingActiveSense() const = 0;
    virtual void recieveActiveSense() = 0;
    // Whether the message is the awaited identity reply (consumed).
    virtual bool isIdentityRequest(int length, const unsigned char* bytes) = 0;

    // --- Automatic synchronisation: its state, -1 without a manager ---
    virtual int autoSyncState() const = 0;
    virtual void syncErrorForcibly() = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
