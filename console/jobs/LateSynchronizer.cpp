/*
 * Ties the hold on MIDI output to an object's lifetime: the constructor sets it, the destructor
 * lifts it and then resends if still armed.
 */
#include "console/jobs/LateSynchronizer.h"

#include "console/midi/AddressConstants.h"

namespace ConsoleJobs_vst_kelta_keltb {

using namespace J7REditorMidi_vst_kelta_keltb;

LateSynchronizer::LateSynchronizer(LateSyncHost& host) : m_host(host)
{
    m_host.setStopSendMidi(true);
}

LateSynchronizer::~LateSynchronizer()
{
    // Lifted on every path, and before the sends below, which would otherwise be held back.
    m_host.setStopSendMidi(false);
    if (!m_armed || !m_host.isEditorReady())
        return;
    m_host.emitWaitBulk(true);
    m_host.parameterChangeSend(kSoloAdrs);
    m_host.parameterChangeSend(kMuteAdrs);
    m_host.abortBulk();
    m_host.prepareBulk(Bulk_vst_kelta_keltb::kCurrentModeData);
    m_host.sendNextBulk();
}

void LateSynchronizer::resynchronise(LateSyncHost& host)
{
    if (host.isEditorReady())
        LateSynchronizer synchronizer(host);
}

} // namespace ConsoleJobs_vst_kelta_keltb
