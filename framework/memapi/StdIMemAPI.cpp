/*
 * Holds the state shared by the memory API layers and gives default answers that a derived layer
 * can override. Registering an observer finds or makes the TObserverProxy of an id and connects
 * its trigger signal to the proxy's process slot by method index; unregistering cuts that link.
 * Operations that take the recursive mutex may call one another, while factsHeld, factHeld,
 * nameHeld, observerHeld and processSlotHeld are for a caller already inside a hold. initialize()
 * makes the mutex and resets the plain state, after which the derived layer sets its Qt object;
 * terminate() drops both.
 */
#include "framework/memapi/StdIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/memapi/TMemProxyBasic.h"
#include "framework/memapi/TObserverProxy.h"

#include <QMetaMethod>
#include <QTimer>

namespace MemAPI_vst_kelta_keltb {

namespace {

// Each timeout flips the blink state, so a full on and off cycle takes 1024 ms.
constexpr int BlinkPeriodMs = 512;

// The semicolons keep neighbouring numbers apart: element 1 with param 23 starts "1;23;" while
// element 12 with param 3 starts "12;3;".
QString associationKey(short element, short param, short channel, int kind)
{
    return QStringLiteral("%1;%2;%3;%4").arg(element).arg(param).arg(channel).arg(kind);
}

// The slot every concrete proxy declares (TMemProxyBasic.h).
constexpr const char* ProcessSlot = "process(const quint8*, int, quint32)";

// The method index of the observer proxy's trigger signal.
int triggerSignal()
{
    // This index and the one from indexOfSlot() both count from the root of the class hierarchy,
    // which is what QMetaObject::connect expects.
    return QMetaMethod::fromSignal(&TObserverProxy::trigger).methodIndex();
}

int connectionResult(bool connected)
{
    return connected ? MemAPI_Success : MemAPI_Failure;
}

} // namespace

StdIMemAPI::StdIMemAPI() = default;

// Defined here, where TObserverProxy is a complete type, since m_observers deletes its entries
// now. The Qt object is not deleted here but in terminate().
StdIMemAPI::~StdIMemAPI() = default;

int StdIMemAPI::MAPI_stringList(int, QStringList*) const
{
    return MemAPI_NotImplemented;
}

// Negative codes are shown as their unsigned bit pattern: -1 becomes "error code:0xffffffff".
int StdIMemAPI::MAPI_translateErrorCode(int code, QString* text)
{
    if (text == nullptr)
        return MemAPI_Failure;
    *text = QStringLiteral("error code:0x%1").arg(static_cast<unsigned int>(code), 0, 16);
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_forceRecursiveUpdate(QWidget*)
{
    return MemAPI_NotImplemented;
}

// A second call with the same four numbers replaces the earlier editor and value.
int StdIMemAPI::MAPI_associateEditor(short element, short param, short channel, int kind, const QUuid& editor,
                                     int value)
{
    QString const key = associationKey(element, param, channel, kind);
    MAPI_lock(true);
    m_editorAssociations.insert(key, TEditorAssociation{editor, value});
    MAPI_lock(false);
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_getAssociatedEditor(short element, short param, short channel, int kind, QUuid& editor,
                                         int& value)
{
    QString const key = associationKey(element, param, channel, kind);
    MAPI_lock(true);
    // Copied whole under the lock, so that the id and the value come from the same association
    // even if another thread replaces it right after. An unknown key yields a default entry and
    // the call still answers MemAPI_Success, so the result code does not tell a miss.
    TEditorAssociation const found = m_editorAssociations.value(key);
    MAPI_lock(false);
    editor = found.editor;
    value = found.value;
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_registerWindowControl(const char*, const QUuid&, int)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_sendWindowControl(const char*, unsigned short)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_performUndoRedo(bool)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_save4undo(TMemProxy*)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_pushUndoObject(QBuffer*)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_flushUndoBuffers()
{
    return MemAPI_NotImplemented;
}

// Answers MemAPI_Failure and not MemAPI_NotImplemented, the code that tells a caller to fall back
// on its own behaviour.
int StdIMemAPI::MAPI_totalRecall(void*, bool, unsigned int, IMPClientProgressHandler*, int*)
{
    return MemAPI_Failure;
}

int StdIMemAPI::MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*, unsigned int*)
{
    return MemAPI_NotImplemented;
}

void StdIMemAPI::MAPI_cancelRecall() {}

// Yes is MemAPI_Success and no is MemAPI_Failure, as in MAPI_closingDown and MAPI_suspended, so
// compare the answer with the code and do not test it as a bool.
int StdIMemAPI::MAPI_ignoreIntermediateChanges() const
{
    return m_ignoreIntermediateChanges ? MemAPI_Success : MemAPI_Failure;
}

int StdIMemAPI::MAPI_setIgnoreIntermediateChanges(bool ignore) const
{
    m_ignoreIntermediateChanges = ignore;
    return MemAPI_Success;
}

// A one-way switch: passing false only asks and does not clear the flag. In this class just
// initialize() puts it back.
int StdIMemAPI::MAPI_closingDown(bool set) const
{
    if (set) {
        m_closingDown = true;
        return MemAPI_Success;
    }
    return m_closingDown ? MemAPI_Success : MemAPI_Failure;
}

QObject* StdIMemAPI::MAPI_qself() const
{
    return m_qtObject;
}

unsigned int StdIMemAPI::MAPI_online() const
{
    return m_online;
}

int StdIMemAPI::MAPI_setOnline(unsigned int state)
{
    m_online = state;
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_registerObserver(TMemProxyBasic* proxy, unsigned int id, TObserverProxy* observerProxy)
{
    // One hold covers lookup, insert and connect, so two threads registering the same new id end
    // up sharing one entry. MAPI_findObserver locks again inside it, which needs the mutex to be
    // recursive.
    ScopedLock const lock(*this);
    // MemAPI_Success here means that closing down has begun. The caller is also told success,
    // although no entry or connection is made.
    if (MAPI_closingDown(false) == MemAPI_Success)
        return MemAPI_Success;
    TObserverProxy* entry = MAPI_findObserver(id, nullptr);
    if (entry == nullptr) {
        // The registry takes ownership of observerProxy only when the id has no entry yet;
        // otherwise the existing entry serves and the argument is left alone.
        entry = observerProxy != nullptr ? observerProxy : new TObserverProxy;
        m_observers[id].reset(entry);
    }
    // The connection needs the QObject part of the concrete proxy. A proxy without one, or whose
    // class lacks the process slot, still gets an entry for its id but no connection.
    auto* object = dynamic_cast<QObject*>(proxy);
    int const slot = object != nullptr ? processSlotHeld(*object) : -1;
    if (slot >= 0)
        QMetaObject::connect(entry, triggerSignal(), object, slot, Qt::AutoConnection);
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_unregisterObserver(TMemProxyBasic* proxy, unsigned int id)
{
    ScopedLock const lock(*this);
    TObserverProxy* entry = MAPI_findObserver(id, nullptr);
    if (entry == nullptr)
        return MemAPI_Success;
    auto* object = dynamic_cast<QObject*>(proxy);
    int const slot = object != nullptr ? processSlotHeld(*object) : -1;
    // This removes all connections between the two, so one call undoes several registrations of
    // the same proxy under this id.
    if (slot >= 0)
        QMetaObject::disconnect(entry, triggerSignal(), object, slot);
    // release() before erase() keeps the map from deleting the observer proxy, which therefore
    // outlives its entry. The next registration of this id finds nothing and sets up a new entry.
    if (id == ReservedObserverId) {
        auto found = m_observers.find(id);
        (void)found->second.release();
        m_observers.erase(found);
    }
    return MemAPI_Success;
}

int StdIMemAPI::processSlotHeld(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    // The -1 placeholder is stored first and kept if the lookup fails, so a class without the slot
    // is also searched just once. The key is the class's meta-object, so proxies of one class
    // share the result.
    auto const [found, added] = m_processSlots.try_emplace(type, -1);
    // indexOfSlot() compares normalized text, so the spaces after the commas in ProcessSlot have
    // to be removed first.
    if (added)
        found->second = type->indexOfSlot(QMetaObject::normalizedSignature(ProcessSlot).constData());
    return found->second;
}

TObserverProxy* StdIMemAPI::MAPI_findObserver(unsigned int id, int* status) const
{
    // The status is success for an unknown id too; only the null pointer tells that there is no
    // observer.
    setStatus(status, MemAPI_Success);
    ScopedLock const lock(*this);
    return observerHeld(id);
}

TObserverProxy* StdIMemAPI::observerHeld(unsigned int id) const
{
    auto const found = m_observers.find(id);
    return found == m_observers.end() ? nullptr : found->second.get();
}

// Each call with true needs one with false from the same thread, nested takes included. Without a
// mutex both do nothing and still report success.
int StdIMemAPI::MAPI_lock(bool lock) const
{
    if (m_mutex != nullptr) {
        if (lock)
            m_mutex->lock();
        else
            m_mutex->unlock();
    }
    return MemAPI_Success;
}

uint64_t StdIMemAPI::lockTakes() const
{
    return m_mutex != nullptr ? m_mutex->takes() : 0;
}

int StdIMemAPI::MAPI_tryLock() const
{
    // Success without a mutex keeps callers simple: their matching MAPI_lock(false) does nothing
    // either.
    if (m_mutex == nullptr)
        return MemAPI_Success;
    return m_mutex->try_lock() ? MemAPI_Success : MemAPI_Failure;
}

int StdIMemAPI::MAPI_getIndParamFacts(short element, short param, short channel, unsigned wanted, int table,
                                      TParamFacts& facts) const
{
    ScopedLock const lock(*this);
    return factsHeld(element, param, channel, wanted, table, facts);
}

// A failed fact does not stop the others: the result turns to MemAPI_Failure and facts.read shows
// which ones were read. If value and minimum succeed but maximum fails, kValue is set, kRange is
// not, and the result is a failure. Bits already set in facts.read are kept, since they are only
// added to.
int StdIMemAPI::factsHeld(short element, short param, short channel, unsigned wanted, int table,
                          TParamFacts& facts) const
{
    int result = MemAPI_Success;
    auto const take = [&](unsigned fact, bool read) {
        if (read)
            facts.read |= fact;
        else
            result = MemAPI_Failure;
    };
    // The text is made from the value, so asking for kText alone reads the value as well. Its bit
    // is set only if kValue was wanted.
    if ((wanted & (TParamFacts::kValue | TParamFacts::kText)) != 0) {
        int status = MemAPI_Success;
        facts.value = factHeld(Fact::Value, element, param, channel, &status);
        if ((wanted & TParamFacts::kValue) != 0)
            take(TParamFacts::kValue, status == MemAPI_Success);
    }
    // The range counts as read only when both ends are, though facts.minimum and facts.maximum are
    // written either way.
    if ((wanted & TParamFacts::kRange) != 0) {
        int minimumStatus = MemAPI_Success;
        int maximumStatus = MemAPI_Success;
        facts.minimum = factHeld(Fact::Minimum, element, param, channel, &minimumStatus);
        facts.maximum = factHeld(Fact::Maximum, element, param, channel, &maximumStatus);
        take(TParamFacts::kRange, minimumStatus == MemAPI_Success && maximumStatus == MemAPI_Success);
    }
    // The text through the memory API's own operation, whatever layer names the values.
    if ((wanted & TParamFacts::kText) != 0)
        take(TParamFacts::kText, MAPI_getDisplayStringForValue(channel, table, &facts.text, nullptr, facts.value, 0,
                                                               element, param) == MemAPI_Success);
    if ((wanted & TParamFacts::kName) != 0)
        take(TParamFacts::kName, nameHeld(element, param, channel, facts.name) == MemAPI_Success);
    return result;
}

int StdIMemAPI::factHeld(Fact fact, short element, short param, short channel, int* status) const
{
    switch (fact) {
    case Fact::Value:
        return MAPI_getIndParam(element, param, channel, false, status);
    case Fact::Minimum:
        return MAPI_getIndParamMin(element, param, channel, status);
    case Fact::Maximum:
        return MAPI_getIndParamMax(element, param, channel, status);
    }
    return 0;
}

int StdIMemAPI::nameHeld(short element, short param, short channel, QString& name) const
{
    return MAPI_getParamName(element, param, channel, name, nullptr);
}

// Suspensions nest: after two calls with true and one with false the count is 1 and notifications
// are still suspended. A surplus false at 0 is ignored, so it cannot cancel a later suspension.
int StdIMemAPI::MAPI_suspendNotifications(bool suspend) const
{
    ScopedLock const lock(*this);
    if (suspend)
        ++m_suspendCount;
    else if (m_suspendCount > 0)
        --m_suspendCount;
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_blocked() const
{
    return MAPI_suspended();
}

// A bad index returns before anything is stored, so the earlier association stays. The three
// pointers are kept without ownership.
int StdIMemAPI::MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index, IClientServices* services)
{
    if (index != 0)
        return MemAPI_BadArgument;
    m_ioProxy = proxy;
    m_prefs = prefs;
    m_clientServices = services;
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_setWorkspace(QMdiArea* workspace)
{
    m_workspace = workspace;
    return MemAPI_Success;
}

QMdiArea* StdIMemAPI::MAPI_workspace(int* status) const
{
    // The QPointer turns null when the workspace is destroyed, so a deleted area is reported as
    // MemAPI_Failure and not as a dangling pointer.
    QMdiArea* workspace = m_workspace.data();
    setStatus(status, workspace != nullptr ? MemAPI_Success : MemAPI_Failure);
    return workspace;
}

TMIDIProxyInOut* StdIMemAPI::MAPI_ioProxy(int index) const
{
    return index == 0 ? m_ioProxy : nullptr;
}

// Matches MAPI_ioProxy and MAPI_associate, which know port index 0 alone.
int StdIMemAPI::MAPI_proxiesNeeded() const
{
    return 1;
}

IClientServices* StdIMemAPI::MAPI_cs() const
{
    return m_clientServices;
}

IPrefsQuery* StdIMemAPI::MAPI_prefs() const
{
    return m_prefs;
}

QTimer* StdIMemAPI::MAPI_blinkingTimer(bool* state, int* status) const
{
    setStatus(status, MemAPI_Success);
    // Later calls return the same timer, so everything blinking on it stays in step.
    if (m_blinkTimer == nullptr) {
        m_blinkTimer = new QTimer(m_qtObject);
        m_blinkTimer->start(BlinkPeriodMs);
        // The slot is looked up by name first, because the Qt object is known here only as a
        // QObject and its class may not declare it. The timer then runs without driving the blink
        // state.
        if (m_qtObject != nullptr && m_qtObject->metaObject()->indexOfSlot("toggleBlinkOnOffState()") >= 0)
            QObject::connect(m_blinkTimer, SIGNAL(timeout()), m_qtObject, SLOT(toggleBlinkOnOffState()));
    }
    if (state != nullptr)
        *state = m_blinkState;
    return m_blinkTimer;
}

int StdIMemAPI::MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) const
{
    ScopedLock const lock(*this);
    if (m_qtObject == nullptr || receiver == nullptr)
        return MemAPI_Failure;
    if (connect)
        return connectionResult(
            static_cast<bool>(QObject::connect(m_qtObject, signal, receiver, slot, Qt::AutoConnection)));
    // Disconnecting something that was not connected reports MemAPI_Failure.
    return connectionResult(QObject::disconnect(m_qtObject, signal, receiver, slot));
}

// The mirror of MAPI_signalSlot: here the memory API's Qt object receives and the other object
// sends.
int StdIMemAPI::MAPI_slotSignal(const char* slot, QObject* sender, const char* signal, bool connect) const
{
    ScopedLock const lock(*this);
    if (m_qtObject == nullptr || sender == nullptr)
        return MemAPI_Failure;
    if (connect)
        return connectionResult(
            static_cast<bool>(QObject::connect(sender, signal, m_qtObject, slot, Qt::AutoConnection)));
    return connectionResult(QObject::disconnect(sender, signal, m_qtObject, slot));
}

int StdIMemAPI::MAPI_serviceFrequentTasks()
{
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_MPNotify(const tagMPMSG&)
{
    return 1;
}

int StdIMemAPI::MAPI_saveViaStream(QDataStream&)
{
    return MemAPI_Failure;
}

int StdIMemAPI::MAPI_loadViaStream(QDataStream&)
{
    return MemAPI_Failure;
}

// The outputs are set to true even though the call fails. TMemProxy's setWidgetShowState stops on
// the failure and leaves the widget as it is.
int StdIMemAPI::MAPI_getIndParamEditState(short, short, short, bool& visible, bool& enabled)
{
    visible = true;
    enabled = true;
    return MemAPI_Failure;
}

int StdIMemAPI::MAPI_saveIStream(IStream*)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_loadIStream(IStream*)
{
    return MemAPI_NotImplemented;
}

// The port number is dropped, so MAPI_readMIDI cannot tell from which port the bytes came.
int StdIMemAPI::MAPI_readMIDIFromPort(int, const void* bytes, int length, bool a, bool b)
{
    return MAPI_readMIDI(bytes, length, a, b);
}

int StdIMemAPI::MAPI_readMIDIPacketFromPort(int, std::span<const QByteArray>)
{
    return MemAPI_Failure;
}

int StdIMemAPI::MAPI_setPortsFromPreferences()
{
    return MemAPI_Success;
}

int StdIMemAPI::MAPI_getKV731FromInpatch(short, short, short, bool*, TSingleBaseAddress*, int* status)
{
    setStatus(status, MemAPI_NotImplemented);
    return 0;
}

int StdIMemAPI::MAPI_setKV731FromInpatch(short, short, short, int)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_reqMeterData(bool, TMemProxyBasic*, short, short, short) const
{
    return MemAPI_NotImplemented;
}

const void* StdIMemAPI::MAPI_meterTable(int, int&, int* status) const
{
    setStatus(status, MemAPI_NotImplemented);
    return nullptr;
}

int StdIMemAPI::MAPI_reqTimeCodeCounter(bool, TMemProxyBasic*) const
{
    return MemAPI_NotImplemented;
}

QObject* StdIMemAPI::MAPI_fsNotifier(int* status) const
{
    setStatus(status, MemAPI_NotImplemented);
    return nullptr;
}

int StdIMemAPI::MAPI_showInformation(TMemProxy*)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_hideInformation(TMemProxy*)
{
    return MemAPI_NotImplemented;
}

int StdIMemAPI::MAPI_guideMode() const
{
    return 0;
}

int StdIMemAPI::MAPI_knobMode() const
{
    return 0;
}

int StdIMemAPI::MAPI_sliderMode() const
{
    return 1;
}

int StdIMemAPI::MAPI_suspended() const
{
    ScopedLock const lock(*this);
    return m_suspendCount >= 1 ? MemAPI_Success : MemAPI_Failure;
}

// Resets the plain members but not the observers, the slot cache or the editor associations. A Qt
// object set before this call would be forgotten, so setQtObject has to follow it.
int StdIMemAPI::initialize()
{
    m_mutex = std::make_unique<MemAPIMutex>();
    m_closingDown = false;
    m_ignoreIntermediateChanges = false;
    m_qtObject = nullptr;
    m_blinkTimer = nullptr;
    m_task = nullptr;
    m_ioProxy = nullptr;
    m_prefs = nullptr;
    m_clientServices = nullptr;
    m_online = 1;
    m_blinkState = false;
    m_suspendCount = 0;
    m_workspace = nullptr;
    return MemAPI_Success;
}

int StdIMemAPI::terminate()
{
    // No thread may be inside a hold now, since the guard would unlock a mutex that no longer
    // exists. Locking calls made from here on, also by the Qt object's destructor, run without
    // one.
    m_mutex.reset();
    if (m_qtObject != nullptr) {
        QObject* object = m_qtObject;
        // Cleared before the delete, so that calls arriving during destruction find no Qt object:
        // MAPI_qself gives null and MAPI_signalSlot fails. The blink timer, as a child of the
        // object, is deleted with it, so just its pointer is reset.
        m_qtObject = nullptr;
        m_blinkTimer = nullptr;
        delete object;
    }
    return MemAPI_Success;
}

} // namespace MemAPI_vst_kelta_keltb
