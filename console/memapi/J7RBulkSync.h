#pragma once

#include "console/bulk/BulkOutput.h"
#include "console/bulk/BulkReporter.h"
#include "console/bulk/BulkTransfer.h"
#include "console/bulk/BulkTransferHost.h"
#include "console/hosthooks/HostHooks.h"
#include "console/sync/EditorCommands.h"
#include "console/sync/PostedHandOver.h"
#include "console/sync/SyncGate.h"
#include "console_export.h"

#include <memory>

class J7RMemAPIEngine_vst_kelta_keltb;

// The memory API's bulk transfers, synchronisation gate, instrument
// commands and host hooks, with what each needs of the memory API's engine,
// its Qt object, its server stack and its protocol objects. Owned by the
// engine; the bulk assistant lives from attachStack() to releaseStack(), so
// its engine's jobs leave the hub before the hub goes.
class CONSOLE_EXPORT J7RBulkSync_vst_kelta_keltb : public ConsoleBulk_vst_kelta_keltb::BulkOutput,
                                                   public ConsoleBulk_vst_kelta_keltb::BulkTransferHost,
                                                   public ConsoleBulk_vst_kelta_keltb::BulkReportHost,
                                                   public ConsoleSync_vst_kelta_keltb::SyncHost,
                                                   public ConsoleSync_vst_kelta_keltb::CommandHost,
                                                   public ConsoleHostHooks_vst_kelta_keltb::HostHooksHost {
public:
    explicit J7RBulkSync_vst_kelta_keltb(J7RMemAPIEngine_vst_kelta_keltb& engine);
    ~J7RBulkSync_vst_kelta_keltb();

    // Builds the bulk assistant on the memory API's server stack (nothing
    // without one).
    void attachStack();
    void releaseStack();

    ConsoleBulk_vst_kelta_keltb::BulkTransfer& transfer() { return m_transfer; }
    ConsoleBulk_vst_kelta_keltb::BulkReporter& reporter() { return m_reporter; }
    ConsoleSync_vst_kelta_keltb::SyncGate& gate() { return m_gate; }
    ConsoleSync_vst_kelta_keltb::EditorCommands& commands() { return m_commands; }
    ConsoleHostHooks_vst_kelta_keltb::HostHooks& hostHooks() { return m_hostHooks; }
    // A transfer that sends to the instrument runs (or ran last).
    bool isSendingToInstrument() const;
    // The instrument is told to keep what it got (nothing without a stack).
    void sendStoreToFlash();

    // --- BulkOutput ---
    bool writeMIDI(const void* data, int length) const override;
    void emitBulkError(Bulk_vst_kelta_keltb::Error error) const override;
    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) const override;

    // --- BulkTransferHost ---
    void lock(bool on) override;
    CJ7RBulkAssistant_vst_kelta_keltb* bulkAssistant() override { return m_bulkAssistant.get(); }
    ConsoleBulk_vst_kelta_keltb::BulkProtocolPort* bulkProtocol() override;
    std::optional<int> deviceNumber() const override;
    bool isVoiceMode() const override;
    bool isSyncReady() const override { return m_gate.isSyncReady(); }
    void emitBulkProgress(int percent) override { m_reporter.emitBulkProgress(percent); }
    void startBulkTimer() override;
    void stopBulkTimer() override;

    // --- BulkReportHost ---
    bool isClosingDown() const override;
    bool onGuiThread() const override;
    void postToGuiThread(std::function<void()> call) override;
    void abortBulk() override { m_transfer.abortBulk(); }
    void bulkEndedToSender(bool complete) override;
    void resetSyncReadyFlag() override { m_gate.resetSyncReadyFlag(); }
    void signalBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) override;
    void signalBulkProgress(int percent) override;
    void signalBulkError(Bulk_vst_kelta_keltb::Error error) override;
    void signalBulkEnd(bool complete) override;

    // --- SyncHost ---
    bool hasPreferences() const override;
    int preference(int item) const override;
    int onlineState() const override;
    bool isEdited() const override;
    bool isDocumentNew() const override;
    int isSyncDialogOpen(QWidget** widget) override;
    int openSyncDialogEditor(QWidget** widget) override;
    void clearResetAtBulkEnd() override { m_reporter.setResetAtBulkEnd(false); }
    void signalSyncDialogStart() override;
    void signalSyncDialogRestart() override;
    ConsoleSync_vst_kelta_keltb::SyncProtocolPort* syncProtocol() override;

    // --- CommandHost ---
    int modeByte() const override;
    int writeMIDI(const ConsoleSync_vst_kelta_keltb::Message& message) override;
    int receiveMIDI(const ConsoleSync_vst_kelta_keltb::Message& message) override;
    bool isStandaloneHost() const override;
    void stopReceiveNoteOn(bool) override {}

    // --- HostHooksHost ---
    VstIVstConnect_vst_kelta_keltb* hostConnection() const override;
    void signalTranslucentScreenSync() override;
    bool isKnownBank(int bank) const override;
    int selectedPart() const override;
    bool hasInstrumentAssistant() const override;
    bool writeUserBankDataToVoice(const void* data, unsigned int size) override;
    bool reflectVoiceFile(int part) override;
    void markVoiceChangePending(int part) override;
    void waitForVoiceChange(int part) override;
    void dropVoiceChange(int part) override;

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_engine;
    std::unique_ptr<CJ7RBulkAssistant_vst_kelta_keltb> m_bulkAssistant;
    // Every call posted to the GUI thread goes through it; it outlasts the
    // parts below, whose calls those are.
    ConsoleSync_vst_kelta_keltb::PostedHandOver m_guiHandOver;
    ConsoleBulk_vst_kelta_keltb::BulkTransfer m_transfer;
    // Reports are sent from the const output hooks too.
    mutable ConsoleBulk_vst_kelta_keltb::BulkReporter m_reporter;
    ConsoleSync_vst_kelta_keltb::SyncGate m_gate;
    ConsoleSync_vst_kelta_keltb::EditorCommands m_commands;
    ConsoleHostHooks_vst_kelta_keltb::HostHooks m_hostHooks;
};
