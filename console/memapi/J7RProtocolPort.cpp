/*
 * Carries the requests of the MIDI protocol objects to the memory API. Most calls pass straight to
 * the engine or to its bulk transfer, synchronisation gate, buffers and jobs; others reach the Qt
 * object or come back to the protocol objects themselves. Parts that may be absent are looked up
 * at each call, and their absence gives a neutral answer or no action. Preference reads take the
 * memory API's lock, since receive threads make them. The function at the end builds the protocol
 * objects together with the ports they own.
 */
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/J7RSyncPort.h"
#include "console/syncmanagers/CAutoSyncManager.h"

#include "console/jobs/JobAssistant.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/buffers/ParameterBuffers.h"
#include "console/jobs/EditorJobs.h"
#include "console/midi/CIdentityRequest.h"
#include "console/midi/CMidiReceive.h"
#include "console/protocol/EditorProtocolObjects.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPILockGuard.h"
#include "framework/memapi/MemAPIResults.h"

using J7REditorMidi_vst_kelta_keltb::CIdentityRequest;
using J7REditorMidi_vst_kelta_keltb::CMidiReceive;

MemAPI_vst_kelta_keltb::IMemAPI& J7RProtocolPort_vst_kelta_keltb::memoryApi()
{
    return m_memapi;
}

// --- Shared by both ports ---------------------------------------------------------

void J7RProtocolPort_vst_kelta_keltb::lockMemAPI()
{
    // The lock is recursive and no guard stands behind this call, so each one needs its own
    // unlockMemAPI() on the same thread, on early returns too.
    m_memapi.engine().lockModel(true);
}

void J7RProtocolPort_vst_kelta_keltb::unlockMemAPI()
{
    m_memapi.engine().lockModel(false);
}

bool J7RProtocolPort_vst_kelta_keltb::hasPrefs() const
{
    // Read by the receive threads while the GUI thread may associate other
    // preferences, which it does under the memory API's lock.
    MemAPI_vst_kelta_keltb::MemAPILockGuard lock(m_memapi);
    // The answer holds only while the lock does. Preferences may change right after it, which is
    // why preference() makes its own null test instead of relying on this one.
    return m_memapi.engine().prefs() != nullptr;
}

int J7RProtocolPort_vst_kelta_keltb::writeMIDI(const unsigned char* bytes, int length)
{
    // Passes on the status code, not a truth value: MemAPI_Success when written, 1 while output is
    // held back.
    return m_memapi.engine().writeMIDI(bytes, length);
}

bool J7RProtocolPort_vst_kelta_keltb::hasQtObject() const
{
    return m_memapi.qObject() != nullptr;
}

// --- Preferences and model ----------------------------------------------------------

int J7RProtocolPort_vst_kelta_keltb::prefInt(int item) const
{
    // Missing preferences read as 0, just like a stored 0. A caller that must tell the two apart
    // uses preference(), which answers nullopt in the first case.
    return preference(item).value_or(0);
}

// Takes no lock, unlike preference(), so that the sender check made for every received message
// does not wait for an edit in progress. Empty without preferences.
std::optional<int> J7RProtocolPort_vst_kelta_keltb::deviceNumberPreference() const
{
    // Kept at hand by the memory API, which reads it again under its lock
    // whenever the preferences are associated, changed or reloaded.
    return m_memapi.engine().deviceNumber();
}

std::optional<int> J7RProtocolPort_vst_kelta_keltb::preference(int item) const
{
    // The receive threads read here while a host's project state may be
    // rewriting the preferences, which it does under the memory API's lock.
    MemAPI_vst_kelta_keltb::MemAPILockGuard lock(m_memapi);
    // Fetched and used under the same hold of the lock; a pointer kept beyond it could outlast the
    // association it came from.
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi.engine().prefs();
    if (prefs == nullptr)
        return std::nullopt;
    return prefs->getProperty(item).toInt();
}

int J7RProtocolPort_vst_kelta_keltb::getIndParam(short element, short param, short channel) const
{
    return m_memapi.engine().currentValue(element, param, channel);
}

bool J7RProtocolPort_vst_kelta_keltb::isReady() const
{
    // Ready means online here; the synchronisation gate's flag is a separate state, reached
    // through trySetSyncReadyFlag() and resetSyncReadyFlag().
    return m_memapi.isOnline();
}

void J7RProtocolPort_vst_kelta_keltb::setIndParam(short element, short param, short channel, int value)
{
    m_memapi.engine().setValue(element, param, channel, value);
}

int J7RProtocolPort_vst_kelta_keltb::receiveMIDI(int length, const unsigned char* bytes)
{
    // The model changes under the memory API's lock, as a received bulk
    // does: the engine takes it for the whole message.
    return m_memapi.engine().receiveMIDI(length, bytes);
}

int J7RProtocolPort_vst_kelta_keltb::receiveBulk(int length, const unsigned char* bytes)
{
    // Goes to the bulk transfer directly, not by way of the engine's receiveMIDI() as other
    // messages do.
    return m_memapi.engine().bulkSync().transfer().receiveBulk(length, bytes);
}

bool J7RProtocolPort_vst_kelta_keltb::isUpdatesEnabled() const
{
    return m_memapi.engine().isUpdatesEnabled();
}

void J7RProtocolPort_vst_kelta_keltb::setUpdatesEnabled(bool enabled)
{
    m_memapi.engine().setUpdatesEnabled(enabled);
}

void J7RProtocolPort_vst_kelta_keltb::setUserArpContentName(int number, const char* name)
{
    // Without a job assistant the name is dropped silently, and the caller gets no sign of it.
    if (ConsoleJobs_vst_kelta_keltb::JobAssistant* jobs = m_memapi.jobAssistant())
        jobs->setUserArpContentName(number, name);
}

void J7RProtocolPort_vst_kelta_keltb::setUserWaveContentName(int number, const char* name)
{
    if (ConsoleJobs_vst_kelta_keltb::JobAssistant* jobs = m_memapi.jobAssistant())
        jobs->setUserWaveContentName(number, name);
}

void J7RProtocolPort_vst_kelta_keltb::initialMultiParam()
{
    m_memapi.engine().buffers().initialMultiParam();
}

void J7RProtocolPort_vst_kelta_keltb::initialVoiceParam(int part)
{
    m_memapi.engine().buffers().initialVoiceParam(part);
}

// --- Output and transfers -------------------------------------------------------------

int J7RProtocolPort_vst_kelta_keltb::sendNextBulk()
{
    return m_memapi.engine().bulkSync().transfer().sendNextBulk();
}

int J7RProtocolPort_vst_kelta_keltb::requestNextBulk()
{
    return m_memapi.engine().bulkSync().transfer().requestNextBulk();
}

int J7RProtocolPort_vst_kelta_keltb::prepareBulk(int bulkType)
{
    // The cast makes no range check, so the number must be the value of a BulkType enumerator.
    return m_memapi.engine().bulkSync().transfer().prepareBulk(static_cast<Bulk_vst_kelta_keltb::BulkType>(bulkType));
}

bool J7RProtocolPort_vst_kelta_keltb::trySetSyncReadyFlag()
{
    // Both flag calls must reach the same gate, or a flag set here could not be reset by
    // resetSyncReadyFlag().
    return m_memapi.engine().bulkSync().gate().trySetSyncReadyFlag();
}

void J7RProtocolPort_vst_kelta_keltb::resetSyncReadyFlag()
{
    m_memapi.engine().bulkSync().gate().resetSyncReadyFlag();
}

void J7RProtocolPort_vst_kelta_keltb::setStopSendMidi(bool stop)
{
    m_memapi.engine().setStopSendMidi(stop);
}

void J7RProtocolPort_vst_kelta_keltb::voiceChange(int part, unsigned bankMSB, unsigned bankLSB,
                                                  unsigned number)
{
    // Waits for the instrument's answer; not forced.
    m_memapi.engine().editorJobs().voiceChange(part, bankMSB, bankLSB, number, true, false);
}

bool J7RProtocolPort_vst_kelta_keltb::isExecuteVoiceChange(int part)
{
    return m_memapi.engine().isExecuteVoiceChange(part);
}

// --- Editor reactions and the Qt object ---------------------------------------------

void J7RProtocolPort_vst_kelta_keltb::openSyncDialog(bool automatic, bool rescan, bool ports)
{
    m_memapi.engine().bulkSync().gate().openSyncDialog(automatic, rescan, ports);
}

void J7RProtocolPort_vst_kelta_keltb::openSyncDialogOnceAllowed(bool automatic)
{
    m_memapi.engine().openSyncDialogOnceAllowed(automatic);
}

void J7RProtocolPort_vst_kelta_keltb::changeOffline()
{
    // The engine's result code is dropped, so the caller cannot learn from here whether the change
    // succeeded.
    m_memapi.engine().goOffline();
}

void J7RProtocolPort_vst_kelta_keltb::cancelCompare()
{
    m_memapi.engine().buffers().cancelCompare();
}

void J7RProtocolPort_vst_kelta_keltb::emitSelfCompare(bool on)
{
    m_memapi.emitSelfCompare(on);
}

void J7RProtocolPort_vst_kelta_keltb::startHeartBeatTimer()
{
    // The Qt object provides the timer; without that object no heartbeat starts, and the call
    // returns normally.
    if (J7RQObject* object = m_memapi.qObject())
        object->startHeartBeatTimer();
}

void J7RProtocolPort_vst_kelta_keltb::postponeBulkRequestAgain()
{
    if (J7RQObject* object = m_memapi.qObject())
        object->postponeBulkRequestAgain();
}

bool J7RProtocolPort_vst_kelta_keltb::isBulkTransmitting() const
{
    return m_memapi.isBulkTransmitting();
}

void J7RProtocolPort_vst_kelta_keltb::emitBulkError(int error)
{
    m_memapi.engine().emitBulkError(error);
}

void J7RProtocolPort_vst_kelta_keltb::waitBulk(bool on)
{
    m_memapi.engine().emitWaitBulk(on);
}

// Turns the dispatcher's reaction to the end of a bulk on or off. Both ends must exist, otherwise
// nothing changes and the caller is not told.
void J7RProtocolPort_vst_kelta_keltb::watchBulkEnd(bool watch)
{
    J7RQObject* object = m_memapi.qObject();
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_memapi.protocolObjects();
    // The dispatcher belongs to the protocol objects, so it is null when they are, and may be null
    // on its own.
    CMidiReceive* dispatcher = protocol != nullptr ? protocol->receiveDispatcher() : nullptr;
    if (object == nullptr || dispatcher == nullptr)
        return;
    // The end is signalled on the GUI thread, where the dispatcher lives.
    if (watch)
        QObject::connect(object, &J7RQObject::bulkEnd, dispatcher, &CMidiReceive::bulkEnded, Qt::UniqueConnection);
    else
        QObject::disconnect(object, &J7RQObject::bulkEnd, dispatcher, &CMidiReceive::bulkEnded);
}

void J7RProtocolPort_vst_kelta_keltb::emitNoteOn(int channel, int note, int velocity)
{
    if (J7RQObject* object = m_memapi.qObject())
        object->emitNoteOn(channel, note, velocity);
}

void J7RProtocolPort_vst_kelta_keltb::emitNoteOff(int channel, int note, int velocity)
{
    if (J7RQObject* object = m_memapi.qObject())
        object->emitNoteOff(channel, note, velocity);
}

// --- Identity request -------------------------------------------------------------------

CIdentityRequest* J7RProtocolPort_vst_kelta_keltb::identityRequest() const
{
    // Asked for afresh each time, because this port is made before the protocol objects that own
    // it. Until the engine holds them the answer is null, which the callers below have to expect.
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_memapi.protocolObjects();
    return protocol != nullptr ? protocol->identityRequest() : nullptr;
}

J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* J7RProtocolPort_vst_kelta_keltb::autoSyncManager() const
{
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = m_memapi.protocolObjects();
    return protocol != nullptr ? protocol->autoSyncManager() : nullptr;
}

bool J7RProtocolPort_vst_kelta_keltb::hasIdentityRequest() const
{
    return identityRequest() != nullptr;
}

bool J7RProtocolPort_vst_kelta_keltb::isAwaitingActiveSense() const
{
    CIdentityRequest* request = identityRequest();
    // No identity request means nothing is being awaited, so the answer is false rather than an
    // error.
    return request != nullptr && request->isAwaitingActiveSense();
}

void J7RProtocolPort_vst_kelta_keltb::recieveActiveSense()
{
    if (CIdentityRequest* request = identityRequest())
        request->recieveActiveSense();
}

bool J7RProtocolPort_vst_kelta_keltb::isIdentityRequest(int length, const unsigned char* bytes)
{
    CIdentityRequest* request = identityRequest();
    // Without a request object no message is recognised, whatever its bytes are.
    return request != nullptr && request->isIdentityRequest(length, bytes);
}

Console_vst_kelta_keltb::EditorPortsHost* J7RProtocolPort_vst_kelta_keltb::portsHost()
{
    // Taken from a reference, so callers get a non-null pointer; the engine keeps ownership.
    return &m_memapi.engine().portsHost();
}

int J7RProtocolPort_vst_kelta_keltb::autoSyncState() const
{
    const J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* manager = autoSyncManager();
    // The value -1 reports that there is no manager. Callers must test for it before treating the
    // number as one of the manager's states.
    return manager != nullptr ? manager->state() : -1;
}

void J7RProtocolPort_vst_kelta_keltb::syncErrorForcibly()
{
    if (J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* manager = autoSyncManager())
        manager->syncErrorForcibly();
}

// Builds both ports on the same memory API and hands them over, so they live as long as the
// returned object. That object must go before memapi does, as the ports keep calling into it. The
// periods are the default ones.
std::unique_ptr<ConsoleStartup_vst_kelta_keltb::ProtocolObjects>
Console_vst_kelta_keltb::makeEditorProtocolObjects(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    return std::make_unique<ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects>(
        std::make_unique<J7RProtocolPort_vst_kelta_keltb>(memapi),
        ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods{},
        std::make_unique<J7RSyncPort_vst_kelta_keltb>(memapi));
}
