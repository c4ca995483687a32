#include "console/protocol/EditorProtocolObjects.h"

#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CPreMidiReceiveThread.h"
#include "console/syncmanagers/SyncObjects.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace ConsoleProtocol {

using namespace J7REditorMidi_vst_kelta_keltb;

namespace {

const QString kOnlineAddress = QStringLiteral("00kEditorState/kOnline");

} // namespace

EditorProtocolObjects::EditorProtocolObjects(std::unique_ptr<ProtocolPort> port, ProtocolPeriods periods,
                                             std::unique_ptr<SyncObjectsPort> syncPort)
    : m_port(std::move(port)), m_periods(periods), m_syncPort(std::move(syncPort)),
      m_sync(m_syncPort != nullptr ? std::make_unique<SyncObjects>(*m_syncPort, periods.recall) : nullptr)
{
    if (Console_vst_kelta_keltb::EditorPortsHost* host = m_port->portsHost())
        m_ports = std::make_unique<Console_vst_kelta_keltb::EditorPorts>(*host);
}

EditorProtocolObjects::~EditorProtocolObjects()
{
    deleteReceiveThreads();
    if (m_dispatcher == nullptr && m_identity == nullptr)
        return;
    m_port->lockMemAPI();
    deleteSyncObjects();
    m_port->unlockMemAPI();
}

// --- Ports -------------------------------------------------------------------------

void EditorProtocolObjects::releaseMidiPort()
{
    if (m_ports != nullptr)
        m_ports->releaseMidiPort();
}

bool EditorProtocolObjects::isEditorPortConnection() const
{
    return m_ports != nullptr && m_ports->isEditorPortConnection();
}

bool EditorProtocolObjects::isAudioPortConnection() const
{
    return m_ports != nullptr && m_ports->isAudioPortConnection();
}

// --- Making ------------------------------------------------------------------------

void EditorProtocolObjects::createReceiveSide()
{
    if (m_dispatcher != nullptr)
        return;
    auto dispatcher = std::make_unique<CMidiReceive>(*m_port);
    // The online notifier delivers on the GUI thread, which may not be this one.
    MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(m_port->memoryApi(), dispatcher.get(), kOnlineAddress, 0,
                                                    SLOT(onlineStateChange(int)));
    if (QCoreApplication* application = QCoreApplication::instance())
        dispatcher->moveToThread(application->thread());
    m_dispatcher = dispatcher.release();
    {
        std::unique_lock lock(m_threadsLock);
        m_receiveThread = std::make_unique<CMidiReceiveThread>(*m_dispatcher);
        m_preReceiveThread = std::make_unique<CPreMidiReceiveThread>(*m_dispatcher);
    }
    if (m_sync != nullptr)
        m_sync->createBulkSender();
}

void EditorProtocolObjects::createSyncObjects()
{
    if (m_identity == nullptr)
        m_identity = new CIdentityRequest(*m_port, m_periods.identityMs, m_periods.activeSenseMs);
    if (m_sync != nullptr)
        m_sync->createManagers();
}

// --- Receive side ------------------------------------------------------------------

bool EditorProtocolObjects::hasReceiveSide() const
{
    std::shared_lock lock(m_threadsLock);
    return m_dispatcher != nullptr && m_receiveThread != nullptr && m_preReceiveThread != nullptr;
}

void EditorProtocolObjects::enqueuePreReceive(const unsigned char* data, int length)
{
    std::shared_lock lock(m_threadsLock);
    if (m_preReceiveThread != nullptr)
        m_preReceiveThread->enqueue(data, length);
}

void EditorProtocolObjects::enqueueReceive(const unsigned char* data, int length)
{
    std::shared_lock lock(m_threadsLock);
    if (m_receiveThread != nullptr)
        m_receiveThread->enqueue(data, length);
}

void EditorProtocolObjects::expectModeChangeEcho()
{
    if (CMidiReceive* dispatcher = m_dispatcher)
        dispatcher->modechangeCountInc();
}

void EditorProtocolObjects::setExpectedReplyCount(int count)
{
    if (CMidiReceive* dispatcher = m_dispatcher)
        dispatcher->setExpectedReplyNum(count);
}

void EditorProtocolObjects::processAllReceived()
{
    std::shared_lock lock(m_threadsLock);
    if (m_receiveThread != nullptr)
        m_receiveThread->allProcess();
}

// --- Synchronisation ------------------------------------------------------------------

CAutoSyncManager* EditorProtocolObjects::autoSyncManager() const
{
    return m_sync != nullptr ? m_sync->autoSyncManager() : nullptr;
}

CDataSyncManager* EditorProtocolObjects::dataSyncManager() const
{
    return m_sync != nullptr ? m_sync->dataSyncManager() : nullptr;
}

CTotalRecall* EditorProtocolObjects::totalRecall() const
{
    return m_sync != nullptr ? m_sync->totalRecall() : nullptr;
}

CSynchronousBulkSender* EditorProtocolObjects::synchronousBulkSender() const
{
    return m_sync != nullptr ? m_sync->bulkSender() : nullptr;
}

void EditorProtocolObjects::startAutoSync(const ConsoleSync::AutoSyncOptions& options)
{
    if (m_sync != nullptr)
        m_sync->startAutoSync(options);
}

bool EditorProtocolObjects::abortSynchronisation()
{
    return m_sync != nullptr && m_sync->abortSynchronisation();
}

int EditorProtocolObjects::startSynchronousBulkSend()
{
    return m_sync != nullptr ? m_sync->startSynchronousBulkSend() : MemAPI_vst_kelta_keltb::MemAPI_Failure;
}

void EditorProtocolObjects::bulkEnded(bool complete)
{
    if (m_sync != nullptr)
        m_sync->bulkEnded(complete);
}

// --- Teardown ---------------------------------------------------------------------

void EditorProtocolObjects::deleteReceiveThreads()
{
    std::unique_ptr<CMidiReceiveThread> receive;
    std::unique_ptr<CPreMidiReceiveThread> preReceive;
    {
        std::unique_lock lock(m_threadsLock);
        receive = std::move(m_receiveThread);
        preReceive = std::move(m_preReceiveThread);
    }
    // Each destructor stops its thread and waits for it.
    receive.reset();
    preReceive.reset();
    // Its thread may wait for the memory API's mutex: joined before that is taken.
    if (m_sync != nullptr)
        m_sync->deleteBulkSender();
}

void EditorProtocolObjects::deleteSyncObjects()
{
    if (m_sync != nullptr)
        m_sync->deleteManagers();
    delete m_dispatcher.exchange(nullptr);
    delete m_identity.exchange(nullptr);
}

} // namespace ConsoleProtocol
