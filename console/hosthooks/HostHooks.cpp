/*
 * Passes notifications from the memory API on to the host connection, and runs two operations
 * through the HostHooksHost it is given: the windowless synchronisation and the loading of a
 * user-bank voice. The connection is asked for on each call and not kept, so it may be registered
 * or removed between calls.
 */
#include "console/hosthooks/HostHooks.h"

#include "console/host/VstIVstConnect.h"
#include "console/sync/SyncPreferences.h"

namespace ConsoleHostHooks_vst_kelta_keltb {

namespace {
constexpr int kDone = 0;
// As a signed int this is -2147483640, so failures are negative.
constexpr int kFailure = static_cast<int>(0x80000008);
} // namespace

HostHooks::HostHooks(HostHooksHost& host) : m_host(host) {}

void HostHooks::editorPartSyncMidiCh(unsigned int channel)
{
    if (VstIVstConnect_vst_kelta_keltb* connection = m_host.hostConnection())
        connection->editorPartSyncMidiCh(channel);
}

void HostHooks::writeUserBankToVST(int bank, int number)
{
    if (VstIVstConnect_vst_kelta_keltb* connection = m_host.hostConnection())
        connection->storeUserBank(bank, number);
}

void HostHooks::changeLatencyTrigger()
{
    if (VstIVstConnect_vst_kelta_keltb* connection = m_host.hostConnection())
        connection->changeLatencyTrigger();
}

int HostHooks::VSTNoScreenSync()
{
    if (!m_host.onGuiThread()) {
        // The posted call makes all the checks below when it runs, and its result is lost: the
        // caller's 0 only means the request was queued. The lambda holds this, so the object has
        // to outlive the queued call.
        m_host.postToGuiThread([this] { VSTNoScreenSync(); });
        return kDone;
    }
    ConsoleSync_vst_kelta_keltb::SyncProtocolPort* protocol = m_host.syncProtocol();
    if (protocol == nullptr || !protocol->isAudioPortConnection())
        return kDone;
    if (!m_host.hasPreferences())
        return kFailure;
    if (m_host.preference(ConsoleSync_vst_kelta_keltb::SyncPreference::kNoScreenSync) == 0)
        return kDone;
    if (protocol->hasAutoSyncManager()) {
        protocol->startAutoSync(ConsoleSync_vst_kelta_keltb::autoSyncOptions(
            [this](int item) { return m_host.preference(item); }));
        m_host.signalTranslucentScreenSync();
    }
    return kDone;
}

int HostHooks::loadUserBankData(int bank, unsigned int, const void* data, unsigned int size, bool wait)
{
    if (!m_host.isKnownBank(bank) || !m_host.hasInstrumentAssistant())
        return kFailure;
    int const part = m_host.selectedPart();
    if (data == nullptr || !m_host.writeUserBankDataToVoice(data, size))
        return kFailure;
    // Marked before the voice is loaded, because the instrument's answer clears the mark: an
    // answer that came before a later mark would leave the wait running to its time-out.
    m_host.markVoiceChangePending(part);
    if (!m_host.reflectVoiceFile(part)) {
        // The part kept its voice: no change will come to end a wait.
        m_host.dropVoiceChange(part);
        return kFailure;
    }
    if (wait)
        m_host.waitForVoiceChange(part);
    return kDone;
}

} // namespace ConsoleHostHooks_vst_kelta_keltb
