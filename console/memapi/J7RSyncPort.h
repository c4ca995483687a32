#pragma once

#include "console/syncmanagers/SyncObjectsPort.h"
#include "console_export.h"

#include <QList>
#include <QMetaObject>

#include <map>
#include <mutex>

class J7RIMemAPI_vst_kelta_keltb;

// The synchronisation objects' port over the memory API object: its model,
// lock, preferences and bulk engine, its Qt object's bulk signals and
// watchdog, and its protocol objects' receive dispatcher and identity
// request.
class CONSOLE_EXPORT J7RSyncPort_vst_kelta_keltb : public J7REditorMidi_vst_kelta_keltb::SyncObjectsPort {
public:
    using Address = J7REditorMidi_vst_kelta_keltb::Address;
    using CAutoSyncManager = J7REditorMidi_vst_kelta_keltb::CAutoSyncManager;
    using CSyncManager = J7REditorMidi_vst_kelta_keltb::CSyncManager;
    using CSyncParamSender = J7REditorMidi_vst_kelta_keltb::CSyncParamSender;

    explicit J7RSyncPort_vst_kelta_keltb(J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    // --- The single-transfer flag ---
    bool trySetSyncReadyFlag() override;
    void resetSyncReadyFlag() override;
    bool isTransferRunning() const override;

    // --- Model, lock and preferences ---
    int getIndParam(short element, short param, short channel) const override;
    void setIndParam(short element, short param, short channel, int value, int origin) override;
    int receiveMIDI(const unsigned char* bytes, int length) override;
    void flushUndoBuffers() override;
    bool tryLockMemAPI() override;
    void unlockMemAPI() override;
    bool hasPrefs() const override;
    int prefInt(int item) const override;
    int onlineState() const override;
    void setOffline() override;

    // --- Output and the bulk engine ---
    int writeMIDI(const unsigned char* bytes, int length) override;
    int prepareBulk(Bulk_vst_kelta_keltb::BulkType type) override;
    int prepareBulk(int bank, int number) override;
    int sendNextBulk() override;
    int requestNextBulk() override;
    void abortBulk() override;
    void allReceivedBulkProcess() override;
    void beginAllReceivedProcess() override;
    bool isAllReceivedProcessed() override;
    void sendCompareAuditionRequest() override;
    bool isEditorPortConnection() const override;
    // The bulk transfers read the device number from the preferences at
    // each prepare, so the instrument assistant needs no copy of it.
    void setDeviceNumber(int) override {}

    // --- Qt object ---
    void emitBulkProgress(int percent) override;
    void startBulkTimer() override;
    void stopBulkTimer() override;
    void waitBulk(bool on) override;
    void processGuiEvents() override;
    void connectBulkSignals(CSyncManager& manager) override;
    void disconnectBulkSignals(CSyncManager& manager) override;

    // --- Receive dispatcher and identity request ---
    void setIgnoreParameterChangeAddress(const Address& address, bool ignore) override;
    void setReferenceTime() override;
    void connectParameterChanges(CSyncParamSender& sender) override;
    void disconnectParameterChanges(CSyncParamSender& sender) override;
    bool hasIdentityRequest() const override;
    void connectIdentityRequest(CAutoSyncManager& manager) override;
    void startIdentityHandshake() override;

private:
    // Drops the connections kept for one receiver.
    void disconnectAll(const QObject* receiver);

    J7RIMemAPI_vst_kelta_keltb& m_memapi;
    // The senders connect and disconnect on the receive thread too.
    std::mutex m_connectionsMutex;
    std::map<const QObject*, QList<QMetaObject::Connection>> m_connections;
};
