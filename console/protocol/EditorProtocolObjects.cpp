/*
 * Owns the objects of the editor's MIDI protocol and passes calls on to those that exist. Messages
 * from the instrument are first noted at the dispatcher, then queued on the pre-receive thread,
 * which hands on to the receive thread. createReceiveSide builds dispatcher, threads and bulk
 * sender in that order; createSyncObjects adds the identity request and the managers. Parts can be
 * absent, so forwarding methods test for null and then do nothing or give a fallback answer. One
 * lock guards the threads' lifetime, another the progress of a drain.
 */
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

namespace ConsoleProtocol_vst_kelta_keltb {

using namespace J7REditorMidi_vst_kelta_keltb;

namespace {

const QString kOnlineAddress = QStringLiteral("00kEditorState/kOnline");

} // namespace

template <typename T> EditorProtocolObjects::MutexGuarded<T>::~MutexGuarded()
{
    if (m_object == nullptr)
        return;
    m_port.lockMemAPI();
    // The member is set to null before the object's destructor runs, so during the deletion it no
    // longer points to a dying object. The memory API stays locked until that destructor has
    // returned.
    delete m_object.exchange(nullptr);
    m_port.unlockMemAPI();
}

EditorProtocolObjects::BulkSenderStop::~BulkSenderStop()
{
    if (m_sync != nullptr)
        m_sync->deleteBulkSender();
}

// Members initialise in the order the class declares them, so m_port and m_syncPort must stand
// before m_sync there. The list reads the members because the parameters are empty after the move.
// Without a syncPort, m_sync holds null.
EditorProtocolObjects::EditorProtocolObjects(std::unique_ptr<ProtocolPort> port, ProtocolPeriods periods,
                                             std::unique_ptr<SyncObjectsPort> syncPort)
    : m_port(std::move(port)), m_periods(periods), m_syncPort(std::move(syncPort)),
      m_sync(*m_port, m_syncPort != nullptr ? std::make_unique<SyncObjects>(*m_syncPort, periods.recall) : nullptr)
{
    if (Console_vst_kelta_keltb::EditorPortsHost* host = m_port->portsHost())
        m_ports = std::make_unique<Console_vst_kelta_keltb::EditorPorts>(*host);
}

// Teardown follows the reverse of the members' declaration order, so moving a member in the class
// changes the shutdown sequence.
EditorProtocolObjects::~EditorProtocolObjects() = default;

// --- Receive threads ---------------------------------------------------------------

EditorProtocolObjects::ReceiveThreads::ReceiveThreads() = default;

EditorProtocolObjects::ReceiveThreads::~ReceiveThreads()
{
    stop();
}

void EditorProtocolObjects::ReceiveThreads::stop()
{
    std::unique_ptr<CMidiReceiveThread> receive;
    std::unique_ptr<CPreMidiReceiveThread> preReceive;
    {
        // Taking the lock exclusively waits for running enqueue and drain calls to leave; later
        // ones find null pointers. A second stop finds nothing to destroy.
        std::unique_lock lock(m_lock);
        m_stopped = true;
        receive = std::move(m_receive);
        preReceive = std::move(m_preReceive);
    }
    // Each destructor stops its thread and waits for it, outside the lock:
    // the pre-receive thread first, which hands on to the receive thread.
    preReceive.reset();
}

void EditorProtocolObjects::ReceiveThreads::create(CMidiReceive& dispatcher)
{
    std::unique_lock lock(m_lock);
    if (m_stopped)
        return;
    m_receive = std::make_unique<CMidiReceiveThread>(dispatcher);
    // This thread gets a plain pointer to the receive thread, so it is made after that thread and
    // has to be destroyed before it.
    m_preReceive = std::make_unique<CPreMidiReceiveThread>(dispatcher, m_receive.get());
}

bool EditorProtocolObjects::ReceiveThreads::exist() const
{
    std::shared_lock lock(m_lock);
    return m_receive != nullptr && m_preReceive != nullptr;
}

void EditorProtocolObjects::ReceiveThreads::enqueueReceive(const unsigned char* data, int length)
{
    std::shared_lock lock(m_lock);
    if (m_receive != nullptr)
        m_receive->enqueue(data, length);
}

bool EditorProtocolObjects::ReceiveThreads::enqueueFromInstrument(std::span<const QByteArray> messages)
{
    // The shared lock is held for the whole batch, so stop cannot remove the threads between two
    // messages, while other callers may queue at the same time.
    std::shared_lock lock(m_lock);
    if (m_preReceive == nullptr || m_receive == nullptr)
        return false;
    for (const QByteArray& message : messages)
        m_preReceive->enqueue(reinterpret_cast<const unsigned char*>(message.constData()), int(message.size()));
    return true;
}

void EditorProtocolObjects::ReceiveThreads::processAllReceived()
{
    std::shared_lock lock(m_lock);
    // The order matters: emptying the pre-receive queue can add to the receive queue, which is
    // therefore processed last.
    if (m_preReceive != nullptr)
        m_preReceive->allProcess();
    if (m_receive != nullptr)
        m_receive->allProcess();
}

void EditorProtocolObjects::ReceiveThreads::beginProcessAllReceived()
{
    std::shared_lock lock(m_lock);
    // Since m_lock is only held shared here, m_drain needs its own mutex; isAllReceivedProcessed
    // takes the two in the same order.
    std::lock_guard drain(m_drainMutex);
    m_drain = Drain::None;
    if (m_preReceive != nullptr && m_preReceive->beginDrain())
        m_drain = Drain::PreReceive;
    else if (m_receive != nullptr && m_receive->beginDrain())
        m_drain = Drain::Receive;
}

bool EditorProtocolObjects::ReceiveThreads::isAllReceivedProcessed()
{
    std::shared_lock lock(m_lock);
    std::lock_guard drain(m_drainMutex);
    // A poll also moves the drain on: after a pre-receive drain, the receive thread's drain starts
    // here, so without polling it would not begin. A thread that is gone counts as finished. One
    // call can go from PreReceive straight to None when the receive thread's beginDrain answers
    // false.
    if (m_drain == Drain::PreReceive && (m_preReceive == nullptr || !m_preReceive->isDraining()))
        m_drain = m_receive != nullptr && m_receive->beginDrain() ? Drain::Receive : Drain::None;
    if (m_drain == Drain::Receive && (m_receive == nullptr || !m_receive->isDraining()))
        m_drain = Drain::None;
    return m_drain == Drain::None;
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
    if (m_dispatcher.get() != nullptr)
        return;
    auto dispatcher = std::make_unique<CMidiReceive>(*m_port);
    // The online notifier delivers on the GUI thread, which may not be this one.
    MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(m_port->memoryApi(), dispatcher.get(), kOnlineAddress, 0,
                                                    SLOT(onlineStateChange(int)));
    // Qt lets an object be pushed to another thread only from the one it lives in, so the creating
    // thread does it here, before m_dispatcher publishes the object. Without an application it
    // stays on this thread.
    if (QCoreApplication* application = QCoreApplication::instance())
        dispatcher->moveToThread(application->thread());
    m_dispatcher.set(std::move(dispatcher));
    m_threads.create(*m_dispatcher.get());
    if (SyncObjects* sync = m_sync.get())
        sync->createBulkSender();
}

void EditorProtocolObjects::createSyncObjects()
{
    if (m_identity.get() == nullptr)
        m_identity.set(std::make_unique<CIdentityRequest>(*m_port, m_periods.identityMs, m_periods.activeSenseMs));
    if (SyncObjects* sync = m_sync.get())
        sync->createManagers();
}

// --- Receive side ------------------------------------------------------------------

bool EditorProtocolObjects::hasReceiveSide() const
{
    return m_dispatcher.get() != nullptr && m_threads.exist();
}

void EditorProtocolObjects::stopReceiveSide()
{
    // The dispatcher stays, so hasReceiveSide turns false while the reply calls still reach it.
    // createReceiveSide then returns early and starts no new threads.
    m_threads.stop();
}

void EditorProtocolObjects::enqueueReceive(const unsigned char* data, int length)
{
    m_threads.enqueueReceive(data, length);
}

bool EditorProtocolObjects::enqueueFromInstrument(std::span<const QByteArray> messages)
{
    CMidiReceive* dispatcher = m_dispatcher.get();
    if (dispatcher == nullptr)
        return false;
    // Arrival is noted for the whole batch before its first message is queued, so no thread
    // handles one of these messages before its note. The notes are made even if the threads are
    // gone and the answer is false.
    for (const QByteArray& message : messages)
        dispatcher->noteArrival(reinterpret_cast<const unsigned char*>(message.constData()), int(message.size()));
    return m_threads.enqueueFromInstrument(messages);
}

void EditorProtocolObjects::expectModeChangeEcho()
{
    if (CMidiReceive* dispatcher = m_dispatcher.get())
        dispatcher->modechangeCountInc();
}

void EditorProtocolObjects::setExpectedReplyCount(int count)
{
    if (CMidiReceive* dispatcher = m_dispatcher.get())
        dispatcher->setExpectedReplyNum(count);
}

void EditorProtocolObjects::stepGoesOut(bool again)
{
    if (CMidiReceive* dispatcher = m_dispatcher.get())
        dispatcher->stepGoesOut(again);
}

J7REditorMidi_vst_kelta_keltb::RetryTurn EditorProtocolObjects::retryTurn(bool mayRepeat)
{
    using J7REditorMidi_vst_kelta_keltb::RetryTurn;
    if (CMidiReceive* dispatcher = m_dispatcher.get())
        return dispatcher->retryTurn(mayRepeat);
    // Without a dispatcher the caller's permission alone decides: true gives Repeat, false gives
    // Nothing.
    return mayRepeat ? RetryTurn::Repeat : RetryTurn::Nothing;
}

void EditorProtocolObjects::awaitAnswerTo(const J7REditorMidi_vst_kelta_keltb::Address& request)
{
    if (CMidiReceive* dispatcher = m_dispatcher.get())
        dispatcher->awaitAnswerTo(request);
}

void EditorProtocolObjects::processAllReceived()
{
    m_threads.processAllReceived();
}

void EditorProtocolObjects::beginProcessAllReceived()
{
    m_threads.beginProcessAllReceived();
}

bool EditorProtocolObjects::isAllReceivedProcessed()
{
    return m_threads.isAllReceivedProcessed();
}

// --- Synchronisation ------------------------------------------------------------------

CAutoSyncManager* EditorProtocolObjects::autoSyncManager() const
{
    return m_sync.get() != nullptr ? m_sync.get()->autoSyncManager() : nullptr;
}

CDataSyncManager* EditorProtocolObjects::dataSyncManager() const
{
    return m_sync.get() != nullptr ? m_sync.get()->dataSyncManager() : nullptr;
}

CTotalRecall* EditorProtocolObjects::totalRecall() const
{
    return m_sync.get() != nullptr ? m_sync.get()->totalRecall() : nullptr;
}

CSynchronousBulkSender* EditorProtocolObjects::synchronousBulkSender() const
{
    return m_sync.get() != nullptr ? m_sync.get()->bulkSender() : nullptr;
}

void EditorProtocolObjects::startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options)
{
    if (SyncObjects* sync = m_sync.get())
        sync->startAutoSync(options);
}

bool EditorProtocolObjects::abortSynchronisation()
{
    SyncObjects* sync = m_sync.get();
    return sync != nullptr && sync->abortSynchronisation();
}

int EditorProtocolObjects::startSynchronousBulkSend()
{
    SyncObjects* sync = m_sync.get();
    // Without sync objects startAutoSync drops the request silently, whereas here the caller
    // learns from MemAPI_Failure that no send began.
    return sync != nullptr ? sync->startSynchronousBulkSend() : MemAPI_vst_kelta_keltb::MemAPI_Failure;
}

void EditorProtocolObjects::bulkEnded(bool complete)
{
    if (SyncObjects* sync = m_sync.get())
        sync->bulkEnded(complete);
}

} // namespace ConsoleProtocol_vst_kelta_keltb
