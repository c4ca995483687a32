/*
 * Runs a list of features one at a time, each as parameter addresses through m_paramSender or as
 * bulks through the port. A derived class calls takeTransfer, beginRun and syncNextFeature; from
 * then on progress reports drive the run, and progressed() either starts the next step or ends the
 * run through abort() and endSyncAbort(). errorOccured() is the other way out. m_running marks a
 * run under way, so late calls to these end functions change nothing. They move to the manager's
 * own thread first and wait while m_afterDrain holds them.
 */
#include "console/syncmanagers/CSyncManager.h"

#include "console/addresses/InsideAddresses.h"
#include "console/midi/AddressConstants.h"
#include "console/syncmanagers/CSyncParamSender.h"
#include "console/syncmanagers/SyncPort.h"

#include <QThread>

#include <algorithm>
#include <utility>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

// The direction option groups hold until the caller sets them.
constexpr auto kUnsetDirection = static_cast<SyncDirection>(2);

} // namespace

CSyncManager::CSyncManager(SyncPort& port, QObject* parent)
    : QObject(parent), m_port(port), m_paramSender(new CSyncParamSender(port, this)),
      m_afterDrain(
          *this, [this] { m_port.beginAllReceivedProcess(); }, [this] { return m_port.isAllReceivedProcessed(); })
{
    m_directions.fill(kUnsetDirection);
    for (const SyncFeatureRow& row : syncFeatureTable())
        appendWeightPair(row.feature, row.weight);
    // The sender reports from the receive thread too: always through the event loop.
    connect(m_paramSender, &CSyncParamSender::progress, this, &CSyncManager::progressed, Qt::QueuedConnection);
    connect(this, &CSyncManager::forceSyncError, this, &CSyncManager::slotSyncError);
}

CSyncManager::~CSyncManager() = default;

void CSyncManager::appendWeightPair(SyncFeature feature, SyncFeatureWeight weight)
{
    m_weights.emplace(feature, weight);
}

void CSyncManager::setOption(SyncOptionGroup group, bool enabled, SyncDirection direction)
{
    m_enabled.at(static_cast<std::size_t>(group)) = enabled;
    m_directions.at(static_cast<std::size_t>(group)) = direction;
}

bool CSyncManager::isOptionEnabled(SyncOptionGroup group) const
{
    return m_enabled.at(static_cast<std::size_t>(group));
}

SyncDirection CSyncManager::optionDirection(SyncOptionGroup group) const
{
    return m_directions.at(static_cast<std::size_t>(group));
}

CSyncManager::SyncFeatureWeight CSyncManager::getWeight(SyncFeature feature) const
{
    const auto weight = m_weights.find(feature);
    // A feature without a weight counts as 0 and leaves the percentage unchanged.
    return weight == m_weights.end() ? 0 : weight->second;
}

int CSyncManager::getRemainingWeight() const
{
    // The current step is already off the list, so it is not counted here; progressed() adds its
    // weight separately.
    int remaining = 0;
    for (SyncFeature feature : m_features)
        remaining += getWeight(feature);
    return remaining;
}

void CSyncManager::enqueueData(std::deque<SSendAdrs>& queue, const Address& address, SyncDirection direction)
{
    queue.push_back(SSendAdrs{address, direction});
}

bool CSyncManager::isVoiceMode() const
{
    return m_port.getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                              ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0) == 0;
}

SyncDirection CSyncManager::featureDirection(SyncFeature feature) const
{
    // The mode belongs to no option group of its own and follows the current voice or mix: it is
    // sent only when that group is enabled and sends.
    if (feature == kSyncMode)
        return isOptionEnabled(kGroupCurrent) && optionDirection(kGroupCurrent) == kComputerToInstrument
                   ? kComputerToInstrument
                   : kInstrumentToComputer;
    const SyncFeatureRow* row = syncFeatureRow(feature);
    if (row == nullptr || row->group == kGroupFixed)
        return kInstrumentToComputer;
    // Only 0 sends; every other value, the unset one too, asks the instrument.
    return optionDirection(row->group) == kComputerToInstrument ? kComputerToInstrument : kInstrumentToComputer;
}

bool CSyncManager::takeTransfer()
{
    if (!m_port.trySetSyncReadyFlag())
        return false;
    // Set before the port check, because errorOccured() ignores calls without a run and the flag
    // would then stay taken.
    m_running = true;
    m_documentEditedBefore = m_port.getIndParam(ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                                                ConsoleAddresses_vst_kelta_keltb::EditFlag::kVST, 0) != 0;
    if (!m_port.isEditorPortConnection()) {
        errorOccured(5);
        return false;
    }
    return true;
}

void CSyncManager::beginRun(const std::list<SyncFeature>& features)
{
    m_features = features;
    // Taken while the list is still whole; it is the 100 percent that progressed() measures
    // against.
    m_totalWeight = getRemainingWeight();
    m_lastPercent = 0;
    m_userAborted = false;
    if (!m_bulkSignalsConnected) {
        m_port.connectBulkSignals(*this);
        m_bulkSignalsConnected = true;
    }
    // While the current voice is sent, parameter changes at the voice bank and number addresses
    // are ignored. m_voiceAddressesIgnored remembers this, and the ends of a run undo it.
    if (isOptionEnabled(kGroupCurrent) && optionDirection(kGroupCurrent) == kComputerToInstrument)
        ignoreVoiceAddresses(true);
}

void CSyncManager::abandonRun()
{
    m_features.clear();
    if (m_voiceAddressesIgnored)
        ignoreVoiceAddresses(false);
    releaseTransfer();
    m_running = false;
}

bool CSyncManager::syncNextFeature()
{
    if (m_features.empty())
        return false;
    // Read anew for each step, as the mode step of the same run may have changed it.
    const bool voiceMode = isVoiceMode();
    m_currentFeature = m_features.front();
    m_features.pop_front();
    const SyncFeatureRow* row = syncFeatureRow(m_currentFeature);
    // A feature without a table row is skipped. The weights come from the same table, so it adds
    // nothing to the total either.
    if (row == nullptr)
        return syncNextFeature();
    const SyncDirection direction = featureDirection(m_currentFeature);

    if (!row->bulk) {
        std::deque<SSendAdrs> queue;
        for (const Address& address : syncFeatureAddresses(m_currentFeature, voiceMode))
            enqueueData(queue, address, direction);
        m_paramSender->setAddressQueue(queue);
        m_paramSender->setDeviceNumber(m_deviceNumber);
        return m_paramSender->start();
    }

    const std::vector<Bulk_vst_kelta_keltb::BulkType> types =
        syncFeatureBulkTypes(m_currentFeature, voiceMode);
    if (types.empty()) {
        // Nothing to transfer in this mode: the step completes at once.
        m_port.emitBulkProgress(0);
        // Stands in for the bulk engine's last report: progressed() moves on only at 100 percent,
        // so without it the run would stand still.
        m_port.emitBulkProgress(100);
        return true;
    }
    for (Bulk_vst_kelta_keltb::BulkType type : types)
        m_port.prepareBulk(type);
    m_bulkStarted = true;
    emit syncNext(m_currentFeature, direction);
    if (direction == kComputerToInstrument)
        m_port.sendNextBulk();
    else
        m_port.requestNextBulk();
    return true;
}

void CSyncManager::progressed(int percent)
{
    // While received data is being processed, the report is put aside and comes back with the same
    // percentage.
    if (heldForDrain([this, percent] { progressed(percent); }))
        return;
    // A total below 1 also has to stop here, since the division below uses it.
    if (!m_running || !m_port.isTransferRunning() || m_totalWeight < 1)
        return;
    const int w = getWeight(m_currentFeature);
    const int r = getRemainingWeight();
    // The weight of the finished steps is the total less w and r. With a total of 10, w = 4 and r
    // = 3, a step at 50 percent gives (3 * 100 + 50 * 4) / 10 = 50.
    int overall = ((m_totalWeight - w - r) * 100 + percent * w) / m_totalWeight;
    if (percent >= 100 && m_features.empty())
        overall = 100;
    else if (percent < 100 && overall > 99)
        overall = 99;
    if (overall != m_lastPercent) {
        // The signal stops at 99; completion is announced by syncAbort(100). m_lastPercent keeps
        // the real 100, which abort() and endSyncAbort() look for.
        emit syncProgress(std::min(overall, 99));
        m_lastPercent = overall;
    }
    // Both continuations wait until the received data has been processed, so the next step or the
    // end does not overtake it.
    if (overall >= 100)
        m_afterDrain.then([this] { abort(); });
    else if (percent >= 100)
        m_afterDrain.then([this] { syncNextFeature(); });
}

bool CSyncManager::heldForDrain(std::function<void()> call)
{
    return m_afterDrain.held(std::move(call));
}

void CSyncManager::abort()
{
    if (postedToOwnThread([this] { abort(); }) || heldForDrain([this] { abort(); }))
        return;
    // With no run under way the flag and the bulk engine may be another transfer's.
    if (!m_running)
        return;
    // Steps still on the list mean that the run was cut short; endSyncAbort() then reports at most
    // 99.
    if (!m_features.empty())
        m_userAborted = true;
    m_features.clear();
    // A run of parameter steps alone has no bulk end to wait for and is ended here. Otherwise it
    // stays under way until slotBulkEnd() or an error ends it.
    if (!m_bulkStarted && m_lastPercent >= 100)
        endSyncAbort(true);
}

void CSyncManager::endSyncAbort(bool ok)
{
    if (postedToOwnThread([this, ok] { endSyncAbort(ok); }) || heldForDrain([this, ok] { endSyncAbort(ok); }))
        return;
    // A successful bulk end below 100 percent closes just one step, not the run. A failed one ends
    // the run at any percentage.
    if (!m_running || (ok && m_lastPercent < 100))
        return;
    if (m_voiceAddressesIgnored)
        ignoreVoiceAddresses(false);
    // A run whose steps were dropped never counts as complete.
    m_lastPercent = std::min(m_lastPercent, ok && !m_userAborted ? 100 : 99);
    // Gets the capped value: a run that reached 100 with steps dropped arrives as 99, and
    // CAutoSyncManager does not go online.
    communicateTerminate(m_lastPercent);
    releaseTransfer();
    // Cleared before the signal, so a listener that calls abort() from its slot finds no run.
    m_running = false;
    m_userAborted = false;
    emit syncAbort(m_lastPercent);
    m_lastPercent = 0;
}

void CSyncManager::errorOccured(Bulk_vst_kelta_keltb::Error error)
{
    if (postedToOwnThread([this, error] { errorOccured(error); }) ||
        heldForDrain([this, error] { errorOccured(error); }))
        return;
    // A late error after the run ended, or one of another transfer, changes nothing.
    if (!m_running || !m_port.isTransferRunning())
        return;
    if (m_voiceAddressesIgnored)
        ignoreVoiceAddresses(false);
    m_features.clear();
    communicateTerminate(m_lastPercent);
    releaseTransfer();
    m_running = false;
    m_userAborted = false;
    emit syncError(error);
    // syncAbort(100) means a complete run, so it is not sent after an error.
    if (m_lastPercent <= 99)
        emit syncAbort(m_lastPercent);
}

void CSyncManager::slotBulkEnd(bool ok)
{
    endSyncAbort(ok);
}

void CSyncManager::slotSyncError()
{
    errorOccured(3);
}

void CSyncManager::syncErrorForcibly()
{
    // From another thread the signal is used: its connection is queued then, and slotSyncError
    // runs on the manager's thread.
    if (QThread::currentThread() == thread())
        errorOccured(3);
    else
        emit forceSyncError();
}

void CSyncManager::ignoreVoiceAddresses(bool ignore)
{
    for (const Address& address : {kVoiceModeVoiceBankMSBAdrs, kVoiceModeVoiceBankLSBAdrs, kVoiceModeVoiceNumberAdrs})
        m_port.setIgnoreParameterChangeAddress(address, ignore);
    m_voiceAddressesIgnored = ignore;
}

void CSyncManager::releaseTransfer()
{
    // What the run took in from the instrument puts the editor in step with
    // it; no edit of the document, which closes without a question unless
    // it was edited before.
    if (!m_documentEditedBefore)
        m_port.setIndParam(ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                           ConsoleAddresses_vst_kelta_keltb::EditFlag::kVST, 0, 0, 0);
    m_paramSender->stop();
    // Disconnected before abortBulk(), so that the signals of that abort do not come back to this
    // manager.
    if (m_bulkSignalsConnected) {
        m_port.disconnectBulkSignals(*this);
        m_bulkSignalsConnected = false;
    }
    m_port.resetSyncReadyFlag();
    m_port.abortBulk();
}

bool CSyncManager::postedToOwnThread(const std::function<void()>& call)
{
    // False tells the caller to carry on itself; after true it must return, because the same call
    // comes again on the manager's thread.
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, m_handOver.wrap(call), Qt::QueuedConnection);
    return true;
}

} // namespace J7REditorMidi_vst_kelta_keltb
