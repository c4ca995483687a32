#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/MemAPIMutex.h"
#include "memapi_export.h"

#include <QMap>
#include <QMdiArea>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace MemAPI_vst_kelta_keltb {

// The base of every memory API, whatever model it serves: the recursive
// mutex behind MAPI_lock, the observer registry, the suspension count, the
// closing-down flag, the online state, the association with the editor
// shell, the remembered editor associations, signal and slot connections of
// the memory API's Qt object, the shared blink timer, and fixed answers for
// what this system does not implement (MemAPI_NotImplemented: the caller
// falls back on its own behaviour). The parameter operations stay to the
// derived layers.
//
// initialize() runs once before any other operation; terminate() ends the
// mutex and the Qt object. Operations marked "locked" hold the mutex when it
// exists (before initialize() and after terminate() they run without it).
//
// Threads: any. The observer registry and the suspension count are guarded
// by the mutex; the closing-down flag, the online state and the ignore flag
// are atomic, so they can be asked while another thread holds the mutex.
// Where the mutex stands among the process's locks: docs/threads.md.
class MEMAPI_EXPORT StdIMemAPI : public IMemAPI {
public:
    StdIMemAPI();
    ~StdIMemAPI() override;

    int MAPI_stringList(int, QStringList*) const override;
    // "error code:0x<hex>"; MemAPI_Failure without a text.
    int MAPI_translateErrorCode(int code, QString* text) override;
    int MAPI_forceRecursiveUpdate(QWidget*) override;
    int MAPI_associateEditor(short element, short param, short channel, int kind, const QUuid& editor,
                             int value) override;
    // A null id and 0 for an address never associated.
    int MAPI_getAssociatedEditor(short element, short param, short channel, int kind, QUuid& editor,
                                 int& value) override;
    int MAPI_registerWindowControl(const char*, const QUuid&, int) override;
    int MAPI_sendWindowControl(const char*, unsigned short) override;
    int MAPI_performUndoRedo(bool undo) override;
    int MAPI_save4undo(TMemProxy* proxy) override;
    int MAPI_pushUndoObject(QBuffer* record) override;
    int MAPI_flushUndoBuffers() override;
    int MAPI_totalRecall(void*, bool, unsigned int, IMPClientProgressHandler*, int*) override;
    int MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*, unsigned int*) override;
    void MAPI_cancelRecall() override;
    int MAPI_ignoreIntermediateChanges() const override;
    int MAPI_setIgnoreIntermediateChanges(bool ignore) const override;
    // true: closing down for good (0); false: 0 while closing down.
    int MAPI_closingDown(bool set) const override;
    QObject* MAPI_qself() const override;
    unsigned int MAPI_online() const override;
    int MAPI_setOnline(unsigned int state) override;
    // Locked. Ignored while closing down. One entry per id, shared by every
    // proxy of the id; each registration connects the proxy once more.
    int MAPI_registerObserver(TMemProxyBasic* proxy, unsigned int id, TObserverProxy* observerProxy) override;
    // Locked. Disconnects the proxy; the entry stays for the other proxies of the id.
    int MAPI_unregisterObserver(TMemProxyBasic* proxy, unsigned int id) override;
    TObserverProxy* MAPI_findObserver(unsigned int id, int* status = nullptr) const override;
    int MAPI_lock(bool lock) const override;
    int MAPI_tryLock() const override;
    // How often the recursive lock was taken so far (a nested take and a
    // successful MAPI_tryLock count too), so that a test can bound the lock
    // traffic of one operation; 0 before initialize(). [any thread] [locks]
    uint64_t lockTakes() const;
    // Locked. Counts up or down; the count never goes below 0.
    int MAPI_suspendNotifications(bool suspend) const override;
    int MAPI_blocked() const override;
    // Only port index 0 is kept; any other index is MemAPI_BadArgument.
    int MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index, IClientServices* services) override;
    int MAPI_setWorkspace(QMdiArea* workspace) override;
    QMdiArea* MAPI_workspace(int* status = nullptr) const override;
    TMIDIProxyInOut* MAPI_ioProxy(int index) const override;
    int MAPI_proxiesNeeded() const override;
    IClientServices* MAPI_cs() const override;
    IPrefsQuery* MAPI_prefs() const override;
    // Made on the first call as a child of the Qt object, 512 ms, toggling
    // the blink state through the Qt object's toggleBlinkOnOffState() slot.
    QTimer* MAPI_blinkingTimer(bool* state, int* status = nullptr) const override;
    // Locked. Signals and slots in Qt's encoded form ("2signal(int)", "1slot(int)").
    int MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) const override;
    int MAPI_slotSignal(const char* slot, QObject* sender, const char* signal, bool connect) const override;
    int MAPI_serviceFrequentTasks() override;
    int MAPI_MPNotify(const tagMPMSG&) override;
    int MAPI_saveViaStream(QDataStream&) override;
    int MAPI_loadViaStream(QDataStream&) override;
    int MAPI_getIndParamEditState(short, short, short, bool& visible, bool& enabled) override;
    int MAPI_saveIStream(IStream*) override;
    int MAPI_loadIStream(IStream*) override;
    int MAPI_readMIDIFromPort(int port, const void* bytes, int length, bool, bool) override;
    int MAPI_readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) override;
    int MAPI_setPortsFromPreferences() override;
    int MAPI_getKV731FromInpatch(short, short, short, bool*, TSingleBaseAddress*, int* status) override;
    int MAPI_setKV731FromInpatch(short, short, short, int) override;
    int MAPI_reqMeterData(bool, TMemProxyBasic*, short, short, short) const override;
    const void* MAPI_meterTable(int, int&, int* status = nullptr) const override;
    int MAPI_reqTimeCodeCounter(bool, TMemProxyBasic*) const override;
    QObject* MAPI_fsNotifier(int* status = nullptr) const override;
    int MAPI_showInformation(TMemProxy* proxy) override;
    int MAPI_hideInformation(TMemProxy* proxy) override;
    int MAPI_guideMode() const override;
    int MAPI_knobMode() const override;
    int MAPI_sliderMode() const override;
    // Locked. 0 while the suspension count is 1 or more.
    int MAPI_suspended() const override;
    // Locked: factsHeld in one hold of the lock.
    int MAPI_getIndParamFacts(short element, short param, short channel, unsigned wanted, int table,
                              TParamFacts& facts) const override;

    virtual int initialize();
    virtual int terminate();

    // The blink timer's tick.
    void toggleBlinkState() { m_blinkState = !m_blinkState; }

protected:
    // Holds the mutex, when it exists, for its lifetime.
    class ScopedLock : public MemAPIHold {
    public:
        explicit ScopedLock(const StdIMemAPI& api) : MemAPIHold(api.m_mutex.get()) {}
    };

    // The derived layer makes the Qt object after initialize(); terminate() deletes it.
    void setQtObject(QObject* object) { m_qtObject = object; }

    // The polling task, made on demand by the model service.
    mutable MemAPITask* m_task = nullptr;

    // For a caller that holds the lock, without taking it again:
    // MAPI_suspended's answer as a flag, and the observer of an id
    // (MAPI_findObserver's answer).
    bool isSuspendedHeld() const { return m_suspendCount >= 1; }
    // The lock for the guard's lifetime unless the calling thread holds it
    // already (MemAPIHold::unlessHeld), for a step that also runs nested in a hold.
    MemAPIHold holdUnlessHeld() const { return MemAPIHold::unlessHeld(m_mutex.get()); }
    // Whether the calling thread holds the lock.
    bool lockHeldHere() const { return m_mutex != nullptr && m_mutex->heldHere(); }
    // The numbers and the name MAPI_getIndParamFacts reads, for a caller
    // that holds the lock: here the operations of their own (each takes the
    // lock again); a layer that serves them reads them without.
    enum class Fact { Value, Minimum, Maximum };
    virtual int factHeld(Fact fact, short element, short param, short channel, int* status) const;
    virtual int nameHeld(short element, short param, short channel, QString& name) const;
    // MAPI_getIndParamFacts for a caller that holds the lock: factHeld and
    // nameHeld, and the text through MAPI_getDisplayStringForValue.
    int factsHeld(short element, short param, short channel, unsigned wanted, int table, TParamFacts& facts) const;
    TObserverProxy* observerHeld(unsigned int id) const;

private:
    // Under the lock: the method index of the process slot of the object's
    // class (-1 when it has none), looked up once a class.
    int processSlotHeld(const QObject& object);

    std::unique_ptr<MemAPIMutex> m_mutex;
    QObject* m_qtObject = nullptr;
    mutable QTimer* m_blinkTimer = nullptr;
    TMIDIProxyInOut* m_ioProxy = nullptr;
    IPrefsQuery* m_prefs = nullptr;
    IClientServices* m_clientServices = nullptr;
    std::unordered_map<unsigned int, std::unique_ptr<TObserverProxy>> m_observers;
    std::unordered_map<const QMetaObject*, int> m_processSlots; // guarded by the mutex
    QPointer<QMdiArea> m_workspace;
    QMap<QString, TEditorAssociation> m_editorAssociations;
    mutable std::atomic<bool> m_closingDown{false};
    mutable std::atomic<bool> m_ignoreIntermediateChanges{false};
    std::atomic<unsigned int> m_online{1};
    std::atomic<bool> m_blinkState{false};
    mutable int m_suspendCount = 0;
};

} // namespace MemAPI_vst_kelta_keltb
