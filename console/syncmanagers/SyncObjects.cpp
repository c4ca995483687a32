/*
 * Creates, owns and destroys the synchronisation objects of one memory API and forwards calls to
 * them. The same port object serves them all, cast to the interface each one needs. The bulk
 * sender and the group of managers are made and deleted separately, so each forwarding call first
 * checks that its target exists.
 */
#include "console/syncmanagers/SyncObjects.h"

#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CDataSyncManager.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"
#include "console/syncmanagers/SyncObjectsPort.h"

#include "framework/memapi/MemAPIResults.h"

namespace J7REditorMidi_vst_kelta_keltb {

SyncObjects::SyncObjects(SyncObjectsPort& port, CTotalRecall::Timing recallTiming)
    : m_port(port), m_recallTiming(recallTiming)
{
}

SyncObjects::~SyncObjects()
{
    deleteManagers();
    deleteBulkSender();
}

void SyncObjects::createBulkSender()
{
    if (m_bulkSender == nullptr)
        m_bulkSender = std::make_unique<CSynchronousBulkSender>(static_cast<BulkSenderPort&>(m_port));
}

void SyncObjects::createManagers()
{
    // The automatic manager stands for all three: they are created and deleted together, so a
    // second call changes nothing.
    if (m_autoSync != nullptr)
        return;
    m_autoSync = std::make_unique<CAutoSyncManager>(static_cast<SyncPort&>(m_port));
    m_dataSync = std::make_unique<CDataSyncManager>(static_cast<SyncPort&>(m_port));
    m_totalRecall = std::make_unique<CTotalRecall>(static_cast<RecallPort&>(m_port), *m_autoSync, m_recallTiming);
}

void SyncObjects::deleteManagers()
{
    // The recall was given a reference to the automatic manager, so it must go before it.
    m_totalRecall.reset();
    m_dataSync.reset();
    m_autoSync.reset();
}

void SyncObjects::deleteBulkSender()
{
    m_bulkSender.reset();
}

void SyncObjects::startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options)
{
    if (m_autoSync == nullptr)
        return;
    const SyncOptionGroup groups[] = {kGroupGlobal, kGroupCurrent, kGroupAllVoices};
    // The options are matched to the groups by position, so they must not hold more than the three
    // entries above. A true direction means from the instrument to the computer.
    for (std::size_t i = 0; i < options.on.size(); ++i)
        m_autoSync->setOption(groups[i], options.on[i],
                              options.direction[i] ? kInstrumentToComputer : kComputerToInstrument);
    m_autoSync->setDeviceNumber(options.deviceNumber);
    m_autoSync->start();
}

bool SyncObjects::abortSynchronisation()
{
    if (m_autoSync == nullptr)
        return false;
    m_autoSync->endSyncAbort(false);
    m_autoSync->abort();
    // True says that the manager exists, not that a run was in progress.
    return true;
}

int SyncObjects::startSynchronousBulkSend()
{
    return m_bulkSender != nullptr ? m_bulkSender->bulkStart() : MemAPI_vst_kelta_keltb::MemAPI_Failure;
}

void SyncObjects::bulkEnded(bool complete)
{
    if (m_bulkSender != nullptr)
        m_bulkSender->bulkEnded(complete);
}

} // namespace J7REditorMidi_vst_kelta_keltb
