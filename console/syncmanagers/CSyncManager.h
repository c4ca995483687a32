#pragma once

#include "console/bulk/AfterDrain.h"
#include "console/midi/Address.h"
#include "console/midi/BulkType.h"
#include "console/midi/SyncDirection.h"
#include "console/sync/PostedHandOver.h"
#include "console/syncmanagers/ISyncManager.h"
#include "console/syncmanagers/SyncFeatures.h"
#include "console_export.h"

#include <QObject>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <map>

namespace J7REditorMidi_vst_kelta_keltb {

class CSyncParamSender;
class SyncPort;

// Runs a list of synchronisation steps (features) in order: a parameter
// step through the parameter sender, a bulk step through the memory API's
// bulk engine, in the direction of the step's option group. The progress of
// the current step and the fixed weights of the steps make one overall
// percentage; the run ends with syncAbort(100) when complete, with
// syncAbort below 100 when ended early or aborted by the user (then the
// editor is not marked ready), or with syncError and syncAbort on an error.
// The subclasses choose the steps; the manager is reused for every run.
//
// Lives on the GUI thread. errorOccured, endSyncAbort and abort called on
// another thread re-post themselves to it; progress from the parameter
// sender arrives queued.
//
// A step that reached 100 goes on (to the next step, or to the run's end)
// once the receive queue is worked off and quiet, which takes half a
// second after the instrument's last message: the GUI thread does not wait
// for it (AfterDrain), and what the manager is told
// meanwhile (progress, errors, the bulk's end, an abort) is kept and runs
// after the step has gone on, in the order it came, as it would have had
// the thread waited.
class CONSOLE_EXPORT CSyncManager : public QObject, public ISyncManager {
    Q_OBJECT
public:
    using SyncFeatureWeight = int;

    explicit CSyncManager(SyncPort& port, QObject* parent = nullptr);
    ~CSyncManager() override;

    // --- ISyncManager ---
    // abort and endSyncAbort do nothing when no run is under way.
    bool start() override { return false; }
    void abort() override;
    void endSyncAbort(bool ok) override;

    // Option group (0 global, 1 current, 2 all voices, 3 to 7 banks).
    void setOption(SyncOptionGroup group, bool enabled, SyncDirection direction);
    bool isOptionEnabled(SyncOptionGroup group) const;
    SyncDirection optionDirection(SyncOptionGroup group) const;
    void setDeviceNumber(int deviceNumber) { m_deviceNumber = deviceNumber; }
    int deviceNumber() const { return m_deviceNumber; }

    // Runs the next step; false when none is left or the parameter sender
    // did not start.
    bool syncNextFeature();
    // On the manager's own thread errorOccured(3); elsewhere through the
    // queued forceSyncError signal.
    void syncErrorForcibly();

    SyncFeatureWeight getWeight(SyncFeature feature) const;
    int getRemainingWeight() const;
    static void enqueueData(std::deque<SSendAdrs>& queue, const Address& address, SyncDirection direction);

    int lastPercent() const { return m_lastPercent; }
    SyncFeature currentFeature() const { return m_currentFeature; }
    bool isRunning() const { return m_running; }
    const std::list<SyncFeature>& features() const { return m_features; }
    CSyncParamSender& paramSender() { return *m_paramSender; }

signals:
    void syncNext(J7REditorMidi_vst_kelta_keltb::SyncFeature feature,
                  J7REditorMidi_vst_kelta_keltb::SyncDirection direction);
    void syncProgress(int percent);
    void syncError(Bulk_vst_kelta_keltb::Error error);
    void syncAbort(int percent);
    void forceSyncError();

public slots:
    void progressed(int percent);
    void errorOccured(Bulk_vst_kelta_keltb::Error error);
    void slotBulkEnd(bool ok);
    void slotSyncError();

protected:
    // Told when a run ends, with the percentage it reached.
    virtual void communicateTerminate(int percent) = 0;

    // Takes the sync-ready flag for a run; false when another transfer holds
    // it, or, reporting error 5, without an editor port.
    bool takeTransfer();
    // A run begins: holds the features, connects the bulk signals and, when
    // the current data is sent to the instrument, keeps the instrument's
    // voice selection echo away from the model.
    void beginRun(const std::list<SyncFeature>& features);
    // A run that could not start: frees everything beginRun took.
    void abandonRun();
    // The direction a step takes from its option group.
    SyncDirection featureDirection(SyncFeature feature) const;
    bool isVoiceMode() const;

    SyncPort& m_port;
    int m_totalWeight = 0;
    bool m_bulkStarted = false;
    // From taking the sync-ready flag to the end of the run; taken on the
    // thread that starts the run, read on the manager's own.
    std::atomic<bool> m_running{false};

private:
    void appendWeightPair(SyncFeature feature, SyncFeatureWeight weight);
    void ignoreVoiceAddresses(bool ignore);
    // The parameter sender and the three memory-API signals off, the flag
    // freed, the bulk engine stopped; the document's edit flag (the one its
    // closing asks about) back to what it was when the run took the flag.
    void releaseTransfer();
    // Calls itself on the manager's thread when called elsewhere; the call
    // sees what the calling thread did before (a run taken on the host's
    // thread, for one).
    bool postedToOwnThread(const std::function<void()>& call);
    // While the drain after a step is awaited: keeps the call for after it (true).
    bool heldForDrain(std::function<void()> call);

    std::list<SyncFeature> m_features;
    int m_lastPercent = 0;
    SyncFeature m_currentFeature = kSyncMode;
    CSyncParamSender* m_paramSender;
    std::map<SyncFeature, SyncFeatureWeight> m_weights;
    std::array<SyncDirection, kOptionGroupCount> m_directions;
    std::array<bool, kOptionGroupCount> m_enabled{};
    int m_deviceNumber = 0;
    bool m_voiceAddressesIgnored = false;
    bool m_bulkSignalsConnected = false;
    // abort() dropped steps of this run: it can no longer complete.
    bool m_userAborted = false;
    // The document was edited when the run took the flag.
    bool m_documentEditedBefore = false;
    ConsoleSync_vst_kelta_keltb::PostedHandOver m_handOver;
    ConsoleBulk_vst_kelta_keltb::AfterDrain m_afterDrain;
};

} // namespace J7REditorMidi_vst_kelta_keltb
