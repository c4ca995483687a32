#pragma once

#include "framework/memapi/ComInterfaces.h"

#include <QByteArray>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdint>
#include <span>
#include <string>

class QBuffer;
class QDataStream;
class QMdiArea;
class QObject;
class QPixmap;
class QString;

class QTimer;
class QWidget;

namespace MemAPI_vst_kelta_keltb {

// Types of the editor shell and of the host that the memory API only hands
// on or stores by pointer; their owners define them in this namespace.
class TMIDIProxyInOut;
class IPrefsQuery;
class IClientServices;
class IMPClientProgressHandler;
class IStream;
struct tagMPMSG;

class MemAPITask;
class TObserverProxy;
class TResponseHandler;
class TMemProxyBasic_vst_kelta_keltb;
class TMemProxy_vst_kelta_keltb;
using TMemProxyBasic = TMemProxyBasic_vst_kelta_keltb;
using TMemProxy = TMemProxy_vst_kelta_keltb;

// 276D36C7-A738-442A-A2E4-A54D6C41E304
constexpr CFUUIDBytes IMemAPIUUID{{0x27, 0x6D, 0x36, 0xC7, 0xA7, 0x38, 0x44, 0x2A, 0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41,
                                   0xE3, 0x04}};

// What an address resolves to: a served model part and the index of the
// value in it, or, for a value the memory API keeps itself, a null part and
// the packed address (element << 20 | (param << 8) & 0xFFF00 | channel & 0xFF).
struct TMemLeaf {
    void* part = nullptr;
    uint32_t index = 0;

    friend bool operator==(const TMemLeaf&, const TMemLeaf&) = default;
};

// One parameter value with its address: the record of copy, paste and undo
// (its stream form: TParamInfoWriter and TParamInfoReader).
struct TParamInfo {
    int16_t element = 0;
    int16_t channel = 0;
    int16_t param = 0;
    int32_t value = 0;
    QVariant data;
};

// What a bound widget shows of its parameter, read in one go
// (MAPI_getIndParamFacts): the current value, the range, the display text
// of the current value and the display name. A fact that was not asked for,
// or that the memory API could not read, keeps its initial value; the flags
// tell which were read.
struct TParamFacts {
    enum Wanted : unsigned {
        kValue = 1,   // value (MAPI_getIndParam)
        kRange = 2,   // minimum and maximum (MAPI_getIndParamMin, MAPI_getIndParamMax)
        kText = 4,    // text of value in the table asked for (MAPI_getDisplayStringForValue)
        kName = 8,    // name (MAPI_getParamName)
        kAll = 15,
    };
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    QString text;
    QString name;
    // The facts read: a wanted fact whose read failed is left out.
    unsigned read = 0;
};

// Which editor (and a number) belongs to an address and kind.
struct TEditorAssociation {
    QUuid editor;
    int value = 0;
};

// The memory API: every editor, widget, add-on, the editor shell and the
// host bridge reach the instrument's parameters through it. A parameter is
// addressed by element, param and channel (always passed in that order):
// signed 16-bit numbers, 0 or more for any address that is read, written or
// observed (element 0-1023, param and channel 0-2047, the ranges of an
// observer id); a negative param or channel in a proxy's address is a
// placeholder that a server assignment resolves. A value is the
// parameter's own number (a model value, sign-extended from its leaf), or,
// for an address registered as index-used, its position in the parameter's
// list of allowed values. Operations that act answer a result code
// (MemAPIResults.h); queries that answer a value take an optional trailing
// status and answer 0 or null on failure. The operations are listed in
// their slot order: callers always call through this interface.
//
// Each operation's comment says what it does in the product (the
// instrument's memory API over the model service and the base; "fixed"
// marks an answer every layer gives without doing anything) and ends with
// its contract:
//   [any thread] or [GUI thread]: where it may be called. GUI-thread
//     operations touch Qt objects: widgets, the Qt object, its timers.
//   [locks]: it takes the memory API's recursive lock itself; a caller's
//     own MAPI_lock nests. [no lock]: it does not take that lock (it reads
//     atomic state, gives a fixed answer, or takes only locks that come
//     after the memory API's in the order).
//   [notifies]: observers (a proxy's process(), the notifiers) may be
//     called back before it returns: on the GUI thread at once, under the
//     memory API's lock; called elsewhere, it posts their notification to
//     the GUI thread, where it runs under the lock later.
//   [waits]: it may block until another thread has worked; never call it
//     holding the memory API's lock.
// docs/threads.md lists the threads, the one lock order, and what a caller
// that holds the lock may call.
class IMemAPI : public IUnknown {
public:
    // One address; note the in-memory order channel before param.
    struct TSingleBaseAddress {
        int16_t element = 0;
        int16_t channel = 0;
        int16_t param = 0;
    };
    // An address that serves server indices serverFirst to serverFirst + serverCount - 1.
    struct TSingleAddress : TSingleBaseAddress {
        int16_t serverFirst = 0;
        int16_t serverCount = 0;
    };
    // A parsed named address: count entries in an array that its holder owns
    // (released with delete[]).
    struct TCompleteAddress {
        int32_t count = 0;
        TSingleAddress* address = nullptr;

        void release()
        {
            delete[] address;
            address = nullptr;
            count = 0;
        }
    };
    // Handed to operations that no layer serves.
    struct TLibData {};
    struct TSymbolQuery {};
    // Every caller passes kPostDefault; no layer reads it.
    enum EPostAction { kPostNone = 0, kPostDefault = 1 };
    // The mask of every dirty flag, what MAPI_dirtyAllFlags answers.
    static constexpr unsigned int kAllDirtyFlags = 0xFFFFFFFF;

    // Fixed MemAPI_NotImplemented: no string lists are served.
    // [any thread] [no lock]
    virtual int MAPI_stringList(int listId, QStringList* list) const = 0;
    // "error code:0x<code in lower-case hex>" into text; MemAPI_Failure
    // when text is null. [any thread] [no lock]
    virtual int MAPI_translateErrorCode(int code, QString* text) = 0;
    // Fixed MemAPI_NotImplemented: the caller refreshes the widget tree itself.
    // [GUI thread] [no lock]
    virtual int MAPI_forceRecursiveUpdate(QWidget* root) = 0;
    // Remembers which editor (and a number) belongs to an address and a kind
    // of the caller's choosing; the last call per address and kind wins.
    // MemAPI_Success. [any thread] [locks]
    virtual int MAPI_associateEditor(short element, short param, short channel, int kind, const QUuid& editor,
                                     int value) = 0;
    // The editor and number remembered for the address and kind: a null id
    // and 0 when none. MemAPI_Success. [any thread] [locks]
    virtual int MAPI_getAssociatedEditor(short element, short param, short channel, int kind, QUuid& editor,
                                         int& value) = 0;
    // Fixed MemAPI_NotImplemented. [GUI thread] [no lock]
    virtual int MAPI_registerWindowControl(const char* name, const QUuid& editor, int command) = 0;
    // Fixed MemAPI_NotImplemented. [GUI thread] [no lock]
    virtual int MAPI_sendWindowControl(const char* name, unsigned short command) = 0;
    // Performs the newest record of the undo stack (undo true) or of the
    // redo stack (undo false): its values are written back and its inverse
    // goes on the other stack; the Qt object's performedUndoRedo reports the
    // named addresses it changed. MemAPI_Success, MemAPI_Failure for an
    // empty stack. The editor shell's Edit menu. [GUI thread] [locks] [notifies]
    virtual int MAPI_performUndoRedo(bool undo) = 0;
    // Pushes the before-image of the proxy's parameters as one undo record
    // and clears the redo stack; MemAPI_Failure for a null proxy. A widget,
    // before the user's change. [GUI thread] [locks]
    virtual int MAPI_save4undo(TMemProxy* proxy) = 0;
    // Pushes a prepared record (a buffer of parameter-info records) and
    // clears the redo stack; the memory API owns record from here on, also
    // an empty one, which it deletes. MemAPI_Success. [GUI thread] [locks]
    virtual int MAPI_pushUndoObject(QBuffer* record) = 0;
    // Empties both stacks. MemAPI_Success. [any thread] [locks]
    virtual int MAPI_flushUndoBuffers() = 0;
    // The host's total recall: an automatic synchronisation with the
    // preferences' options; progress texts and exactly one final result (0
    // complete, MemAPI_Failure otherwise) go to handler. Off the GUI thread
    // it returns when the recall has ended; on it, at once. MemAPI_Success
    // whenever a recall exists (its outcome goes to the handler); without
    // one MemAPI_Failure, the handler told so. Only handler is read. The
    // host bridge. [any thread] [waits]
    virtual int MAPI_totalRecall(void* context, bool reserved, unsigned int options,
                                 IMPClientProgressHandler* handler, int* status) = 0;
    // The recall's feature set as the host shows it: everything (0xFFFFFFFF)
    // under the name "According to Editor Setting" (a string the caller
    // frees), 0, false, 0; null outputs are skipped. MemAPI_Success.
    // [any thread] [no lock]
    virtual int MAPI_recallFeatureSet(unsigned int* features, unsigned short** name, unsigned int* reserved1,
                                      bool* reserved2, unsigned int* reserved3) = 0;
    // Ends a running total recall as failed: the handler gets its final
    // result and the waiting caller returns. [any thread] [no lock]
    virtual void MAPI_cancelRecall() = 0;
    // Yes/no: the ignore-intermediate-changes flag; while it is set, no
    // value information is shown. [any thread] [no lock]
    virtual int MAPI_ignoreIntermediateChanges() const = 0;
    // Sets that flag. MemAPI_Success. [any thread] [no lock]
    virtual int MAPI_setIgnoreIntermediateChanges(bool ignore) const = 0;
    // set true: the memory API closes down for good (never undone): observer
    // registration, posted notifications, server assignment and MIDI input
    // stop, and only the store-to-flash dump still leaves; MemAPI_Success.
    // set false: yes/no, is it closing down. The editor shell and the host
    // bridge, before their last Release(). [any thread] [no lock]
    virtual int MAPI_closingDown(bool set) const = 0;
    // The memory API's Qt object (signals of the editor); null before
    // start-up made it and after teardown. [any thread] [no lock]
    virtual QObject* MAPI_qself() const = 0;
    // The online state kept by the base, 1 until set; the instrument's
    // connection state is the editor-state parameter, not this. [any thread] [no lock]
    virtual unsigned int MAPI_online() const = 0;
    // Sets that state. MemAPI_Success. [any thread] [no lock]
    virtual int MAPI_setOnline(unsigned int state) = 0;
    // Fixed MemAPI_Failure: no voice pairs are copied. [any thread] [no lock]
    virtual int MAPI_pairCopy(short element, int source, int destination, bool withValues) = 0;
    // Fixed MemAPI_Failure. [any thread] [no lock]
    virtual int MAPI_pairBreak(short element, int first, int second) = 0;
    // The number of elements that hold model-backed parameters.
    // [any thread] [locks]
    virtual short MAPI_getNumElements(int* status = nullptr) const = 0;
    // The number of model-backed params registered for the element; 0 and
    // MemAPI_Failure for an unknown element. [any thread] [locks]
    virtual int MAPI_getNumParams(short element, int* status = nullptr) const = 0;
    // One more than the highest channel registered for the element (model
    // values and inside values alike), fixed at the first query; 0 and
    // MemAPI_Failure for an unknown element. [any thread] [locks]
    virtual short MAPI_getNumChannels(short element, int* status = nullptr) const = 0;
    // Fixed 0: no library data, nothing written. [any thread] [no lock]
    virtual int MAPI_getLibData(bool current, int library, short element, short channel, unsigned char* buffer,
                                int size, int* status) const = 0;
    // Fixed 0: nothing stored. [any thread] [no lock]
    virtual int MAPI_setLibData(int library, short element, short channel, const unsigned char* data, int size,
                                bool notify) = 0;
    // Fixed MemAPI_Failure. [any thread] [no lock]
    virtual int MAPI_getLibInfo(int library, short element, QObject** owner, TLibData* info, bool current,
                                unsigned char kind) const = 0;
    // Makes the proxy an observer of id (observerId()): one observer proxy
    // per id, shared by all its proxies (observerProxy, when given and the
    // id is new, becomes it and is owned from then on; else it is not
    // used and stays the caller's); each call connects
    // the proxy's process slot once more. Nothing while closing down.
    // MemAPI_Success. A proxy binding itself. [GUI thread] [locks]
    virtual int MAPI_registerObserver(TMemProxyBasic* proxy, unsigned int id, TObserverProxy* observerProxy) = 0;
    // Disconnects the proxy from id; the entry stays for the id's other
    // proxies (ReservedObserverId: the entry goes, its observer proxy is not
    // deleted). MemAPI_Success. [GUI thread] [locks]
    virtual int MAPI_unregisterObserver(TMemProxyBasic* proxy, unsigned int id) = 0;
    // The observer proxy of id, owned by the memory API; null when none.
    // [any thread] [locks]
    virtual TObserverProxy* MAPI_findObserver(unsigned int id, int* status = nullptr) const = 0;
    // The parameter's default value (alternative is not read); MemAPI_Failure
    // for an address that is neither model-backed nor an inside value.
    // [any thread] [locks]
    virtual int MAPI_getIndParamDefault(short element, short param, short channel, bool alternative,
                                        int* status = nullptr) const = 0;
    // The parameter's minimum: 0 for an index-used address. [any thread] [locks]
    virtual int MAPI_getIndParamMin(short element, short param, short channel, int* status = nullptr) const = 0;
    // The parameter's maximum: the count of allowed values less one for an
    // index-used address. [any thread] [locks]
    virtual int MAPI_getIndParamMax(short element, short param, short channel, int* status = nullptr) const = 0;
    // The current value, or the default when useDefault. [any thread] [locks]
    virtual int MAPI_getIndParam(short element, short param, short channel, bool useDefault,
                                 int* status = nullptr) const = 0;
    // Writes the value. A model-backed parameter goes through its model:
    // corrected or refused by its value spec, sent to the instrument by the
    // transmission updaters (under this lock), then announced to the
    // observers; an unchanged value ends there unless the address forces
    // updates. An inside value is clamped to its range. dirtyFlags and
    // action are not read (callers pass MAPI_dirtyAllFlags() and
    // kPostDefault). MemAPI_Success, also for a value the model refused;
    // MemAPI_Failure for an address nothing serves. Widgets, the host
    // bridge (automation, on the host's thread), the receive threads.
    // [any thread] [locks] [notifies]
    virtual int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int dirtyFlags,
                                 EPostAction action) = 0;
    // The mask of all dirty flags: fixed 0xFFFFFFFF. [any thread] [no lock]
    virtual unsigned int MAPI_dirtyAllFlags(int* status = nullptr) const = 0;
    // The display dirty flags: fixed 0 with MemAPI_Failure (none kept).
    // [any thread] [no lock]
    virtual unsigned int MAPI_lcdFlags(int* status = nullptr) const = 0;
    // The to-be-sent dirty flag: fixed 1. [any thread] [no lock]
    virtual unsigned int MAPI_smFlags(int* status = nullptr) const = 0;
    // Parses a named address ("Block/param" parts separated by ";", at most
    // 16) into out, which the caller releases; MemAPI_Failure for a null or
    // unknown name. [any thread] [locks]
    virtual int MAPI_parse(TCompleteAddress& out, const QString* namedAddress) const = 0;
    // Binds one proxy to a server index (a part number, 0 or more): picks
    // its address for the index, resolves its placeholders, registers it
    // and shows or hides its widget. MemAPI_Failure for a negative index.
    // [GUI thread] [locks]
    virtual int MAPI_assignServerChannel(TMemProxy* proxy, int serverIndex) const = 0;
    // Binds every proxy in root's object tree to the server index and
    // refreshes each one (its process() runs, under the lock). Nothing while
    // closing down. MemAPI_Success. A page. [GUI thread] [locks] [notifies]
    virtual int MAPI_assignServer(QObject* root, int serverIndex) const = 0;
    // Takes (true) or releases (false) the recursive lock, so that several
    // operations act as one; every take needs its release on the same
    // thread. See docs/threads.md for what may be called while held.
    // MemAPI_Success. [any thread]
    virtual int MAPI_lock(bool lock) const = 0;
    // Takes the lock when it is free (MemAPI_Success, release it with
    // MAPI_lock(false)), else MemAPI_Failure at once. [any thread]
    virtual int MAPI_tryLock() const = 0;
    // Counts a suspension of observer notifications up (true) or down
    // (false, never below 0); a notification that meets a suspension is
    // dropped, not delivered later. MemAPI_Success. [any thread] [locks]
    virtual int MAPI_suspendNotifications(bool suspend) const = 0;
    // Fixed MemAPI_Success without effect: parameter-change replies are
    // not handed to a response handler. [any thread] [no lock]
    virtual int MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const = 0;
    // The polling task, made and started on first use, owned by the memory
    // API; its alertProxy delivers a notification on the GUI thread.
    // [any thread] [locks]
    virtual MemAPITask* MAPI_memApiTaskObject(int* status = nullptr) const = 0;
    // The answer of MAPI_suspended: MemAPI_Success while notifications are
    // suspended. [any thread] [locks]
    virtual int MAPI_blocked() const = 0;
    // Sends length bytes to the instrument: system exclusive to the
    // instrument-side port, channel messages to the host side. 0 when
    // written; 1 while sending is stopped (nothing sent); MemAPI_Failure
    // for no bytes, no port, a refused send, or while closing down (only
    // the store-to-flash dump still leaves). Senders, editors, the receive
    // and synchronisation threads. [any thread] [locks]
    virtual int MAPI_writeMIDI(const void* bytes, int length) const = 0;
    // Fixed MemAPI_Failure: received MIDI enters through MAPI_readMIDIFromPort.
    // [any thread] [no lock]
    virtual int MAPI_readMIDI(const void* bytes, int length, bool prependF0, bool channelMessage) = 0;
    // The editor shell hands over the MIDI proxy of port index (0 the host
    // side, 1 the instrument side), the preferences and the client services
    // (kept when null); once per MAPI_proxiesNeeded(), before it hands the
    // memory API to the add-ons. MemAPI_BadArgument for another index.
    // [any thread] [locks]
    virtual int MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index, IClientServices* services) = 0;
    // Remembers the workspace widget, guarded: it reads null once the
    // widget is gone. MemAPI_Success. [GUI thread] [no lock]
    virtual int MAPI_setWorkspace(QMdiArea* workspace) = 0;
    // That workspace; null and MemAPI_Failure when none. [GUI thread] [no lock]
    virtual QMdiArea* MAPI_workspace(int* status = nullptr) const = 0;
    // The MIDI proxy associated for port index 0 or 1; null otherwise.
    // [any thread] [no lock]
    virtual TMIDIProxyInOut* MAPI_ioProxy(int index) const = 0;
    // How many MIDI proxies the editor shell associates: 2. [any thread] [no lock]
    virtual int MAPI_proxiesNeeded() const = 0;
    // The editor shell's client services; null before association.
    // [any thread] [no lock]
    virtual IClientServices* MAPI_cs() const = 0;
    // The editor shell's preferences; null before association. A host's
    // state load rewrites them under the lock: read them under it too.
    // [any thread] [no lock]
    virtual IPrefsQuery* MAPI_prefs() const = 0;
    // The current value into value, as it is sent to the instrument (never
    // converted to an index). MemAPI_Success, or MemAPI_Failure with value
    // untouched. The polling task. [any thread] [locks]
    virtual int MAPI_getIndParamDirectMemAPI(int& value, short element, short param, short channel) const = 0;
    // Fixed 1 (no: no dirty flags are kept). The polling task.
    // [any thread] [no lock]
    virtual int MAPI_getElementDirty(short element, unsigned int flags) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_getIndParamDirty(short element, short param, short channel, unsigned int flags,
                                      bool clear) = 0;
    // Fixed 0. [any thread] [no lock]
    virtual int MAPI_getIndFloatParam(int index, float value, int kind) = 0;
    // The text of value at (element, param, channel) into text: the
    // instrument's own names (categories, controllers, program numbers,
    // effect types, tune), else the value's name, else the number. The
    // picture is left as it is; first and second are handed on unread.
    // Note the channel first and element and param last. MemAPI_Failure for
    // a null text or an address nothing serves. [any thread] [locks]
    virtual int MAPI_getDisplayStringForValue(short channel, int first, QString* text, QPixmap* picture, int value,
                                              int second, short element, short param) const = 0;
    // The parameter's display name into name (empty when it has none);
    // known, when given, tells whether the model knows the parameter.
    // MemAPI_Failure for an address nothing serves. [any thread] [locks]
    virtual int MAPI_getParamName(short element, short param, short channel, QString& name, bool* known) const = 0;
    // The sample rate in Hz: fixed 48000. [any thread] [no lock]
    virtual int MAPI_frequency(int* status = nullptr) const = 0;
    // Fixed MemAPI_NotImplemented: the fader's value stays as it is.
    // [any thread] [no lock]
    virtual int MAPI_faderConvertLinearToNonLinear(int& value, short element, short param, int channel) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_faderConvertNonLinearToLinear(int& value, short element, short param, int channel) = 0;
    // Fixed null with MemAPI_Failure: no extension interface.
    // [any thread] [no lock]
    virtual void* MAPI_xtndInterface(int* status = nullptr) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_translateSymbolicNames(TSymbolQuery* query) const = 0;
    // Fixed 0. [any thread] [no lock]
    virtual int MAPI_maxAllChannels(int* status = nullptr) const = 0;
    // The shared blink timer (512 ms, a child of the Qt object, made and
    // started on the first call) and the current blink state into state.
    // [GUI thread] [no lock]
    virtual QTimer* MAPI_blinkingTimer(bool* state, int* status = nullptr) const = 0;
    // Fixed MemAPI_Success, nothing sent: the model's updaters send every
    // change. [any thread] [no lock]
    virtual int MAPI_postParamChangeMIDImsg(short element, short param, short channel, int value) const = 0;
    // Non-zero when a value copied from otherParam may be pasted on param
    // of the element: fixed 0. [any thread] [no lock]
    virtual int MAPI_identicalElements(short element, short param, short otherParam,
                                       int* status = nullptr) const = 0;
    // Connects (connect true) or disconnects a signal of the Qt object to a
    // receiver's slot, both in Qt's encoded form ("2signal(int)",
    // "1slot(int)"), automatic connection: a receiver on the GUI thread is
    // called there. MemAPI_Failure when Qt refuses or either object is
    // missing. [any thread] [locks]
    virtual int MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) const = 0;
    // The same from a sender's signal to a slot of the Qt object.
    // [any thread] [locks]
    virtual int MAPI_slotSignal(const char* slot, QObject* sender, const char* signal, bool connect) const = 0;
    // Called after each posted observer event has run; fixed MemAPI_Success.
    // [GUI thread] [no lock]
    virtual int MAPI_serviceFrequentTasks() = 0;
    // Fixed 1. [any thread] [no lock]
    virtual int MAPI_MPNotify(const tagMPMSG& message) = 0;
    // The host project's state into stream: the preferences, then the
    // editor document. MemAPI_Success or MemAPI_Failure. The host bridge,
    // on the thread of the host's state calls; each read of the model
    // locks. [any thread]
    virtual int MAPI_saveViaStream(QDataStream& stream) = 0;
    // Reads such a state, checked whole before anything changes (a bad one
    // changes nothing, preferences included); then the MIDI ports and the
    // audio inputs follow the preferences read. MemAPI_Success or
    // MemAPI_Failure. [any thread] [locks] [notifies]
    virtual int MAPI_loadViaStream(QDataStream& stream) = 0;
    // Whether a parameter's widget is shown and enabled: both set true,
    // fixed MemAPI_Failure (the widget keeps its own state).
    // [GUI thread] [no lock]
    virtual int MAPI_getIndParamEditState(short element, short param, short channel, bool& visible,
                                          bool& enabled) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_saveIStream(IStream* stream) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_loadIStream(IStream* stream) = 0;
    // MIDI received on port 0 (the host side: note on and off go to the
    // receive thread) or port 1 (the instrument: system exclusive, F0 put
    // in front when prependF0, to the pre-receive and the receive thread,
    // each its own copy); anything else is refused. Copies and returns at
    // once: MemAPI_Success when queued, MemAPI_Failure when refused or
    // closing down. The shell's MIDI proxies, on the transport's threads.
    // [any thread] [no lock]
    virtual int MAPI_readMIDIFromPort(int port, const void* bytes, int length, bool prependF0,
                                      bool channelMessage) = 0;
    // The complete system-exclusive messages that one packet brought from
    // port 1 (the instrument), in order: every one of them is noted as
    // arrived before the receive side acts on the first, then each is
    // queued as MAPI_readMIDIFromPort queues it. MemAPI_Success when
    // queued, MemAPI_Failure when refused (another port) or closing down.
    // The shell's MIDI proxies, on the transport's threads.
    // [any thread] [no lock]
    virtual int MAPI_readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) = 0;
    // Applies the stored MIDI and editor port preferences and the device
    // number: ports are selected, the process's port registry updated.
    // MemAPI_Success; 0x80000008 without preferences or port components.
    // [any thread] [locks] [notifies]
    virtual int MAPI_setPortsFromPreferences() = 0;
    // Fixed 0 with MemAPI_NotImplemented in status. [any thread] [no lock]
    virtual int MAPI_getKV731FromInpatch(short element, short param, short channel, bool* found,
                                         TSingleBaseAddress* address, int* status) = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_setKV731FromInpatch(short element, short param, short channel, int value) = 0;
    // Fixed MemAPI_NotImplemented: no meters. [any thread] [no lock]
    virtual int MAPI_reqMeterData(bool on, TMemProxyBasic* proxy, short element, short param,
                                  short channel) const = 0;
    // Fixed null with MemAPI_NotImplemented. [any thread] [no lock]
    virtual const void* MAPI_meterTable(int table, int& size, int* status = nullptr) const = 0;
    // Fixed MemAPI_NotImplemented. [any thread] [no lock]
    virtual int MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic* proxy) const = 0;
    // Fixed null with MemAPI_NotImplemented. [any thread] [no lock]
    virtual QObject* MAPI_fsNotifier(int* status = nullptr) const = 0;
    // Emits the Qt object's showInformation(proxy): the value information
    // of the proxy's parameter. MemAPI_Failure while intermediate changes
    // are ignored or without the Qt object. [GUI thread] [no lock]
    virtual int MAPI_showInformation(TMemProxy* proxy) = 0;
    // Emits hideInformation(proxy), as above. [GUI thread] [no lock]
    virtual int MAPI_hideInformation(TMemProxy* proxy) = 0;
    // The knob guide preference: 1 on, 0 off or without preferences.
    // [any thread] [no lock]
    virtual int MAPI_guideMode() const = 0;
    // The knob mouse-control preference; 0 without preferences.
    // [any thread] [no lock]
    virtual int MAPI_knobMode() const = 0;
    // The slider mouse-control preference; 0 without preferences.
    // [any thread] [no lock]
    virtual int MAPI_sliderMode() const = 0;
    // The increment/decrement action preference; 0 without preferences.
    // [any thread] [no lock]
    virtual int MAPI_incDecMode() const = 0;
    virtual ~IMemAPI() = default;
    // Yes/no: MemAPI_Success while the suspension count is 1 or more.
    // [any thread] [locks]
    virtual int MAPI_suspended() const = 0;
    // The wanted facts of a parameter (TParamFacts::Wanted), each what its
    // own read answers (the text in display table `table`), read under one
    // take of the lock where the memory API can, so that a widget's refresh
    // does not take the lock once a fact. MemAPI_Success when every wanted
    // fact was read, else MemAPI_Failure (facts.read tells which were).
    // [any thread] [locks]
    virtual int MAPI_getIndParamFacts(short element, short param, short channel, unsigned wanted, int table,
                                      TParamFacts& facts) const = 0;
};

} // namespace MemAPI_vst_kelta_keltb
