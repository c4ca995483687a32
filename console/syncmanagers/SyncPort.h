#pragma once

#include "console/midi/Address.h"
#include "console/midi/BulkType.h"

namespace J7REditorMidi_vst_kelta_keltb {

class CSyncManager;
class CAutoSyncManager;
class CSyncParamSender;

// What the synchronisation managers and their parameter sender need of the
// memory API, its Qt object, the receive dispatcher and the identity
// request. The memory API implements it over its own operations; tests
// implement it with a recorder.
//
// Threads: the managers call it on the GUI thread; the parameter sender
// also on the main receive thread (writeMIDI, receiveMIDI, the bulk timer,
// setReferenceTime, disconnectParameterChanges).
class SyncPort {
public:
    virtual ~SyncPort() = default;

    // --- The single-transfer flag (MAPI_trySetSyncReadyFlag and kin) ---
    virtual bool trySetSyncReadyFlag() = 0;
    virtual void resetSyncReadyFlag() = 0;
    // A transfer holds the flag.
    virtual bool isTransferRunning() const = 0;

    // --- Model ---
    virtual int getIndParam(short element, short param, short channel) const = 0;
    // Post action 1 with the given origin.
    virtual void setIndParam(short element, short param, short channel, int value, int origin) = 0;
    // A message into the model as if the instrument had sent it; 0 when taken.
    virtual int receiveMIDI(const unsigned char* bytes, int length) = 0;
    virtual void flushUndoBuffers() = 0;

    // --- Output and the bulk engine ---
    // MAPI_writeMIDI: negative when nothing was written.
    virtual int writeMIDI(const unsigned char* bytes, int length) = 0;
    virtual int prepareBulk(Bulk_vst_kelta_keltb::BulkType type) = 0;
    virtual int sendNextBulk() = 0;
    virtual int requestNextBulk() = 0;
    virtual void abortBulk() = 0;
    // Returns once the main receive queue is worked off.
    virtual void allReceivedBulkProcess() = 0;
    // The same, begun without waiting; asked again until it tells that the
    // queue is worked off (on the GUI thread, which must not wait for it).
    virtual void beginAllReceivedProcess() = 0;
    virtual bool isAllReceivedProcessed() = 0;
    virtual void sendCompareAuditionRequest() = 0;
    virtual bool isEditorPortConnection() const = 0;
    // The instrument assistant's device number.
    virtual void setDeviceNumber(int deviceNumber) = 0;

    // --- Qt object ---
    // Reports bulk progress as the bulk engine does (bulkProgress, and the
    // end of the bulk at 100).
    virtual void emitBulkProgress(int percent) = 0;
    virtual void startBulkTimer() = 0;
    virtual void stopBulkTimer() = 0;
    // The Qt object's bulkProgress, bulkError and bulkEnd to the manager's
    // progressed, errorOccured and slotBulkEnd (each at most once).
    virtual void connectBulkSignals(CSyncManager& manager) = 0;
    virtual void disconnectBulkSignals(CSyncManager& manager) = 0;

    // --- Receive dispatcher ---
    virtual void setIgnoreParameterChangeAddress(const Address& address, bool ignore) = 0;
    virtual void setReferenceTime() = 0;
    // The dispatcher's parameterChangesReceive to the sender's
    // parameterChangesReceived, delivered directly on the receive thread
    // (the run lives only while it is delivered).
    virtual void connectParameterChanges(CSyncParamSender& sender) = 0;
    virtual void disconnectParameterChanges(CSyncParamSender& sender) = 0;

    // --- Identity request (none before the GUI thread made it) ---
    virtual bool hasIdentityRequest() const = 0;
    // Its time-out, machine-version and incorrect-hardware signals to the manager.
    virtual void connectIdentityRequest(CAutoSyncManager& manager) = 0;
    // Begins the identity handshake (sendSysEx).
    virtual void startIdentityHandshake() = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb
