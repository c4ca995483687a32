/*
 * Forwards the synchronisation objects' calls to the memory API's engine, its Qt object and its
 * protocol objects. The Qt object and the protocol objects are looked up at each call and may be
 * null, in which case the calls that need them do nothing. Bulk and parameter-change connections
 * are recorded per receiver in a map guarded by one mutex, so that a later disconnect can drop
 * exactly those. Identity connections are left out of that map.
 */
#include "console/memapi/J7RSyncPort.h"

#include "console/addresses/InsideAddresses.h"
#include "console/jobs/EditorJobs.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midi/CIdentityRequest.h"
#include "console/midi/CMidiReceive.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/ProtocolObjects.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CSyncParamSender.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"

#include <QCoreApplication>
#include <QThread>

using J7REditorMidi_vst_kelta_keltb::CIdentityRequest;
using J7REditorMidi_vst_kelta_keltb::CMidiReceive;

namespace {

// Null in two cases: the memory API has no protocol objects, or they hold no dispatcher yet.
// Callers test the one pointer for both.
CMidiReceive* dispatcherOf(const J7RIMemAPI_vst_kelta_keltb& memapi)
{
    const ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = memapi.protocolObjects();
    return protocol != nullptr ? protocol->receiveDispatcher() : nullptr;
}

CIdentityRequest* identityOf(const J7RIMemAPI_vst_kelta_keltb& memapi)
{
    const ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = memapi.protocolObjects();
    return protocol != nullptr ? protocol->identityRequest() : nullptr;
}

} // namespace

// --- The single-transfer flag ---------------------------------------------------------

bool J7RSyncPort_vst_kelta_keltb::trySetSyncReadyFlag()
{
    return m_memapi.engine().bulkSync().gate().trySetSyncReadyFlag();
}

void J7RSyncPort_vst_kelta_keltb::resetSyncReadyFlag()
{
    m_memapi.engine().bulkSync().gate().resetSyncReadyFlag();
}

bool J7RSyncPort_vst_kelta_keltb::isTransferRunning() const
{
    // The inverse of the ready state: ready means that no transfer is running.
    return !m_memapi.isSyncReady();
}

// --- Model, lock and preferences ---------------------------------------------------------

int J7RSyncPort_vst_kelta_keltb::getIndParam(short element, short param, short channel) const
{
    return m_memapi.engine().currentValue(element, param, channel);
}

void J7RSyncPort_vst_kelta_keltb::setIndParam(short element, short param, short channel, int value, int)
{
    // The model service writes and posts alike whatever the origin.
    m_memapi.engine().setValue(element, param, channel, value);
}

int J7RSyncPort_vst_kelta_keltb::receiveMIDI(const unsigned char* bytes, int length)
{
    // The engine takes the length first, this port the bytes first, so the arguments change places
    // here. writeMIDI() keeps the same order on both sides.
    return m_memapi.engine().receiveMIDI(length, bytes);
}

void J7RSyncPort_vst_kelta_keltb::flushUndoBuffers()
{
    m_memapi.engine().flushUndoBuffers();
}

bool J7RSyncPort_vst_kelta_keltb::tryLockMemAPI()
{
    // Does not wait for the lock. Only a true result may be paired with unlockMemAPI(); after
    // false the caller holds nothing to release.
    return m_memapi.engine().tryLockModel();
}

void J7RSyncPort_vst_kelta_keltb::unlockMemAPI()
{
    m_memapi.engine().lockModel(false);
}

bool J7RSyncPort_vst_kelta_keltb::hasPrefs() const
{
    return m_memapi.engine().prefs() != nullptr;
}

int J7RSyncPort_vst_kelta_keltb::prefInt(int item) const
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi.engine().prefs();
    // A missing preferences object, a stored 0 and a value that does not convert to an integer all
    // give 0. Callers for whom 0 is meaningful ask hasPrefs() first.
    return prefs != nullptr ? prefs->getProperty(item).toInt() : 0;
}

int J7RSyncPort_vst_kelta_keltb::onlineState() const
{
    return getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                       ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0);
}

void J7RSyncPort_vst_kelta_keltb::setOffline()
{
    // Written as an ordinary model value, at the same address that onlineState() reads. The last
    // argument, -1, is the origin, which setIndParam() ignores.
    setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                ConsoleAddresses_vst_kelta_keltb::Online::Offline, -1);
}

// --- Output and the bulk engine ---------------------------------------------------------

int J7RSyncPort_vst_kelta_keltb::writeMIDI(const unsigned char* bytes, int length)
{
    return m_memapi.engine().writeMIDI(bytes, length);
}

int J7RSyncPort_vst_kelta_keltb::prepareBulk(Bulk_vst_kelta_keltb::BulkType type)
{
    return m_memapi.engine().bulkSync().transfer().prepareBulk(type);
}

int J7RSyncPort_vst_kelta_keltb::prepareBulk(int bank, int number)
{
    // Selects the transfer by bank and number instead of by bulk type; both overloads end in the
    // same transfer object, which sendNextBulk() and requestNextBulk() then step through.
    return m_memapi.engine().bulkSync().transfer().prepareBulk(bank, number);
}

int J7RSyncPort_vst_kelta_keltb::sendNextBulk()
{
    return m_memapi.engine().bulkSync().transfer().sendNextBulk();
}

int J7RSyncPort_vst_kelta_keltb::requestNextBulk()
{
    return m_memapi.engine().bulkSync().transfer().requestNextBulk();
}

void J7RSyncPort_vst_kelta_keltb::abortBulk()
{
    m_memapi.engine().bulkSync().transfer().abortBulk();
}

void J7RSyncPort_vst_kelta_keltb::allReceivedBulkProcess()
{
    m_memapi.engine().allReceivedBulkProcess();
}

void J7RSyncPort_vst_kelta_keltb::beginAllReceivedProcess()
{
    m_memapi.engine().bulkSync().transfer().beginAllReceivedProcess();
}

bool J7RSyncPort_vst_kelta_keltb::isAllReceivedProcessed()
{
    return m_memapi.engine().bulkSync().transfer().isAllReceivedProcessed();
}

void J7RSyncPort_vst_kelta_keltb::sendCompareAuditionRequest()
{
    m_memapi.engine().editorJobs().sendCompareAuditionRequest();
}

bool J7RSyncPort_vst_kelta_keltb::isEditorPortConnection() const
{
    return m_memapi.engine().isEditorPortConnection();
}

// --- Qt object ---------------------------------------------------------------------------

void J7RSyncPort_vst_kelta_keltb::emitBulkProgress(int percent)
{
    m_memapi.engine().emitBulkProgress(percent);
}

void J7RSyncPort_vst_kelta_keltb::startBulkTimer()
{
    // The watchdog belongs to the Qt object, so without one there is no timer to start and the
    // call has no effect.
    if (J7RQObject_vst_kelta_keltb* qObject = m_memapi.qObject())
        qObject->startBulkTimer();
}

void J7RSyncPort_vst_kelta_keltb::stopBulkTimer()
{
    if (J7RQObject_vst_kelta_keltb* qObject = m_memapi.qObject())
        qObject->stopBulkTimer();
}

void J7RSyncPort_vst_kelta_keltb::waitBulk(bool on)
{
    m_memapi.engine().emitWaitBulk(on);
}

void J7RSyncPort_vst_kelta_keltb::processGuiEvents()
{
    // Events are pumped only on the application object's own thread; from the receive thread, or
    // without an application, the call returns at once. Pending events and queued slots can run
    // inside this call, so the caller's state may have changed when it returns.
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread())
        QCoreApplication::processEvents();
}

void J7RSyncPort_vst_kelta_keltb::connectBulkSignals(CSyncManager& manager)
{
    // Checked before the map is touched, so that a call without a Qt object leaves no empty entry
    // behind.
    J7RQObject_vst_kelta_keltb* qObject = m_memapi.qObject();
    if (qObject == nullptr)
        return;
    // The bulk engine reports under the memory API's mutex, also on the GUI
    // thread; the manager's answers wait for the receive thread, which takes
    // that mutex: they always run from the event loop.
    std::lock_guard lock(m_connectionsMutex);
    // The manager's address is the key, taken as a QObject pointer. disconnectAll() looks up the
    // same pointer, so the three connections made here are dropped together.
    auto& connections = m_connections[&manager];
    connections.push_back(QObject::connect(qObject, &J7RQObject_vst_kelta_keltb::bulkProgress, &manager,
                                           &CSyncManager::progressed, Qt::QueuedConnection));
    connections.push_back(QObject::connect(qObject, &J7RQObject_vst_kelta_keltb::bulkError, &manager,
                                           &CSyncManager::errorOccured, Qt::QueuedConnection));
    connections.push_back(QObject::connect(qObject, &J7RQObject_vst_kelta_keltb::bulkEnd, &manager,
                                           &CSyncManager::slotBulkEnd, Qt::QueuedConnection));
}

void J7RSyncPort_vst_kelta_keltb::disconnectBulkSignals(CSyncManager& manager)
{
    disconnectAll(&manager);
}

void J7RSyncPort_vst_kelta_keltb::disconnectAll(const QObject* receiver)
{
    std::lock_guard lock(m_connectionsMutex);
    const auto found = m_connections.find(receiver);
    // A receiver that never connected, or was already disconnected, has no entry, so disconnecting
    // twice is harmless.
    if (found == m_connections.end())
        return;
    // Dropping the stored handles leaves other connections of the same receiver alone, such as
    // those from connectIdentityRequest(). Qt accepts a handle whose connection is already gone.
    for (const QMetaObject::Connection& connection : found->second)
        QObject::disconnect(connection);
    // Erasing the entry lets connectParameterChanges() find an empty list next time and connect
    // again.
    m_connections.erase(found);
}

// --- Receive dispatcher and identity request -------------------------------------------

void J7RSyncPort_vst_kelta_keltb::setIgnoreParameterChangeAddress(const Address& address, bool ignore)
{
    if (CMidiReceive* dispatcher = dispatcherOf(m_memapi))
        dispatcher->setIgnoreParameterChangeAddress(address, ignore);
}

void J7RSyncPort_vst_kelta_keltb::setReferenceTime()
{
    if (CMidiReceive* dispatcher = dispatcherOf(m_memapi))
        dispatcher->setReferenceTime();
}

void J7RSyncPort_vst_kelta_keltb::connectParameterChanges(CSyncParamSender& sender)
{
    CMidiReceive* dispatcher = dispatcherOf(m_memapi);
    if (dispatcher == nullptr)
        return;
    std::lock_guard lock(m_connectionsMutex);
    auto& connections = m_connections[&sender];
    // Connects once per sender: the first call finds a new, empty list and stores one connection,
    // and a second call finds one entry and adds none. A duplicate would run the slot twice for
    // each signal. The direct connection runs the slot on the emitting thread, before the emit
    // returns.
    if (connections.isEmpty())
        connections.push_back(QObject::connect(dispatcher, &CMidiReceive::parameterChangesReceive, &sender,
                                               &CSyncParamSender::parameterChangesReceived, Qt::DirectConnection));
}

void J7RSyncPort_vst_kelta_keltb::disconnectParameterChanges(CSyncParamSender& sender)
{
    disconnectAll(&sender);
}

bool J7RSyncPort_vst_kelta_keltb::hasIdentityRequest() const
{
    // Tells the caller beforehand whether connectIdentityRequest() and startIdentityHandshake()
    // will have any effect, as both return silently without an identity request.
    return identityOf(m_memapi) != nullptr;
}

void J7RSyncPort_vst_kelta_keltb::connectIdentityRequest(CAutoSyncManager& manager)
{
    CIdentityRequest* identity = identityOf(m_memapi);
    if (identity == nullptr)
        return;
    // Held for the manager's life: Qt drops them with either object.
    QObject::connect(identity, &CIdentityRequest::emitTimeOutErr, &manager, &CAutoSyncManager::errorOccured);
    // With the default connection type Qt decides at each emit: the slot runs directly if the
    // manager lives on the emitting thread, and is queued to the manager's thread otherwise.
    QObject::connect(identity, &CIdentityRequest::emitMachineVersion, &manager, &CAutoSyncManager::recieveMachineVer);
    QObject::connect(identity, &CIdentityRequest::emitIncorrectHardware, &manager,
                     &CAutoSyncManager::receiveIncorrectHardware);
}

void J7RSyncPort_vst_kelta_keltb::startIdentityHandshake()
{
    // The results come back through the signals wired in connectIdentityRequest(), so that call
    // has to come first or the manager can miss them.
    if (CIdentityRequest* identity = identityOf(m_memapi))
        identity->sendSysEx();
}
