/*
 * Runs the automatic synchronisation in two stages: an identity handshake, then a feature run of
 * the base class. start() takes the transfer and returns while the handshake is pending;
 * recieveMachineVer then begins the steps, once. The base class works through them and calls
 * communicateTerminate at the end, after a failure too.
 */
#include "console/syncmanagers/CAutoSyncManager.h"

#include "console/addresses/InsideAddresses.h"
#include "console/syncmanagers/SyncPort.h"

namespace J7REditorMidi_vst_kelta_keltb {

CAutoSyncManager::CAutoSyncManager(SyncPort& port, QObject* parent) : CSyncManager(port, parent)
{
    if (m_port.hasIdentityRequest())
        m_port.connectIdentityRequest(*this);
}

bool CAutoSyncManager::start()
{
    if (!takeTransfer())
        return false;
    // Checked only after takeTransfer: errorOccured ignores calls without a run, and it is what
    // gives the flag back.
    if (!m_port.hasIdentityRequest()) {
        errorOccured(3);
        return false;
    }
    m_port.setDeviceNumber(deviceNumber());
    // A total of 0 makes progressed() ignore reports until beginRun has set the real weight.
    m_totalWeight = 0;
    m_state = kHandshake;
    m_port.startIdentityHandshake();
    return true;
}

void CAutoSyncManager::recieveMachineVer(int version)
{
    if (version > kNewestFirmware)
        errorOccured(4);
    else if (m_state == kHandshake)
        syncStart();
}

void CAutoSyncManager::syncStart()
{
    m_state = kSynchronising;
    // beginRun leaves this flag alone. Left over from an earlier run, it would keep abort() from
    // ending this one.
    m_bulkStarted = false;
    m_port.flushUndoBuffers();
    std::list<SyncFeature> features = {kSyncMode, kSyncSystemParameters, kSyncQuickSetupTables, kSyncUserNames};
    if (isOptionEnabled(kGroupGlobal))
        features.insert(features.end(), {kSyncGlobalParameters, kSyncSystemBlock});
    if (isOptionEnabled(kGroupCurrent))
        features.insert(features.end(), {kSyncCurrentSelection, kSyncCurrentData});
    if (isOptionEnabled(kGroupAllVoices))
        features.push_back(kSyncAllVoices);
    beginRun(features);
    m_port.sendCompareAuditionRequest();
    syncNextFeature();
}

void CAutoSyncManager::receiveIncorrectHardware()
{
    errorOccured(6);
}

void CAutoSyncManager::communicateTerminate(int percent)
{
    m_state = kEnded;
    // Only a complete run puts the editor online; one ending at 99 or less just moves the state to
    // kEnded.
    if (percent >= 100) {
        m_port.setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                           ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                           ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0);
        m_port.sendCompareAuditionRequest();
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
