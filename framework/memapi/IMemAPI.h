#pragma once

#include "framework/memapi/ComInterfaces.h"

#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdint>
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

// Which editor (and a number) belongs to an address and kind.
struct TEditorAssociation {
    QUuid editor;
    int value = 0;
};

// The memory API: every editor, widget, add-on, the editor shell and the
// host bridge reach the instrument's parameters through it. A parameter is
// addressed by element, param and channel (always passed in that order).
// Operations that act answer a result code (MemAPIResults.h); queries that
// answer a value take an optional trailing status. The operations are
// listed in their slot order.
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
    enum EPostAction { kPostNone = 0, kPostDefault = 1 };

    virtual int MAPI_stringList(int, QStringList*) const = 0;
    virtual int MAPI_translateErrorCode(int code, QString* text) = 0;
    virtual int MAPI_forceRecursiveUpdate(QWidget*) = 0;
    virtual int MAPI_associateEditor(short element, short param, short channel, int kind, const QUuid& editor,
                                     int value) = 0;
    virtual int MAPI_getAssociatedEditor(short element, short param, short channel, int kind, QUuid& editor,
                                         int& value) = 0;
    virtual int MAPI_registerWindowControl(const char*, const QUuid&, int) = 0;
    virtual int MAPI_sendWindowControl(const char*, unsigned short) = 0;
    virtual int MAPI_performUndoRedo(bool redo) = 0;
    virtual int MAPI_save4undo(TMemProxy* proxy) = 0;
    virtual int MAPI_pushUndoObject(QBuffer* record) = 0;
    virtual int MAPI_flushUndoBuffers() = 0;
    virtual int MAPI_totalRecall(void*, bool, unsigned int, IMPClientProgressHandler*, int*) = 0;
    virtual int MAPI_recallFeatureSet(unsigned int*, unsigned short**, unsigned int*, bool*, unsigned int*) = 0;
    virtual void MAPI_cancelRecall() = 0;
    virtual int MAPI_ignoreIntermediateChanges() const = 0;
    virtual int MAPI_setIgnoreIntermediateChanges(bool) const = 0;
    virtual int MAPI_closingDown(bool set) const = 0;
    virtual QObject* MAPI_qself() const = 0;
    virtual unsigned int MAPI_online() const = 0;
    virtual int MAPI_setOnline(unsigned int state) = 0;
    virtual int MAPI_pairCopy(short, int, int, bool) = 0;
    virtual int MAPI_pairBreak(short, int, int) = 0;
    virtual short MAPI_getNumElements(int* status = nullptr) const = 0;
    virtual int MAPI_getNumParams(short element, int* status = nullptr) const = 0;
    virtual short MAPI_getNumChannels(short element, int* status = nullptr) const = 0;
    virtual int MAPI_getLibData(bool, int, short, short, unsigned char* buffer, int size, int* status) const = 0;
    virtual int MAPI_setLibData(int, short, short, const unsigned char* data, int size, bool) = 0;
    virtual int MAPI_getLibInfo(int, short, QObject**, TLibData*, bool, unsigned char) const = 0;
    virtual int MAPI_registerObserver(TMemProxyBasic* proxy, unsigned int id, TObserverProxy* observerProxy) = 0;
    virtual int MAPI_unregisterObserver(TMemProxyBasic* proxy, unsigned int id) = 0;
    virtual TObserverProxy* MAPI_findObserver(unsigned int id, int* status = nullptr) const = 0;
    virtual int MAPI_getIndParamDefault(short element, short param, short channel, bool alternative,
                                        int* status = nullptr) const = 0;
    virtual int MAPI_getIndParamMin(short element, short param, short channel, int* status = nullptr) const = 0;
    virtual int MAPI_getIndParamMax(short element, short param, short channel, int* status = nullptr) const = 0;
    virtual int MAPI_getIndParam(short element, short param, short channel, bool useDefault,
                                 int* status = nullptr) const = 0;
    virtual int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int dirtyFlags,
                                 EPostAction action) = 0;
    virtual unsigned int MAPI_dirtyAllFlags(int* status = nullptr) const = 0;
    virtual unsigned int MAPI_lcdFlags(int* status = nullptr) const = 0;
    virtual unsigned int MAPI_smFlags(int* status = nullptr) const = 0;
    virtual int MAPI_parse(TCompleteAddress& out, const QString* namedAddress) const = 0;
    virtual int MAPI_assignServerChannel(TMemProxy* proxy, int serverIndex) const = 0;
    virtual int MAPI_assignServer(QObject* root, int serverIndex) const = 0;
    virtual int MAPI_lock(bool lock) const = 0;
    virtual int MAPI_tryLock() const = 0;
    virtual int MAPI_suspendNotifications(bool suspend) const = 0;
    virtual int MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const = 0;
    virtual MemAPITask* MAPI_memApiTaskObject(int* status = nullptr) const = 0;
    virtual int MAPI_blocked() const = 0;
    virtual int MAPI_writeMIDI(const void* bytes, int length) const = 0;
    virtual int MAPI_readMIDI(const void* bytes, int length, bool, bool) = 0;
    virtual int MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int index, IClientServices* services) = 0;
    virtual int MAPI_setWorkspace(QMdiArea* workspace) = 0;
    virtual QMdiArea* MAPI_workspace(int* status = nullptr) const = 0;
    virtual TMIDIProxyInOut* MAPI_ioProxy(int index) const = 0;
    virtual int MAPI_proxiesNeeded() const = 0;
    virtual IClientServices* MAPI_cs() const = 0;
    virtual IPrefsQuery* MAPI_prefs() const = 0;
    virtual int MAPI_getIndParamDirectMemAPI(int& value, short element, short param, short channel) const = 0;
    virtual int MAPI_getElementDirty(short element, unsigned int flags) = 0;
    virtual int MAPI_getIndParamDirty(short element, short param, short channel, unsigned int flags, bool) = 0;
    virtual int MAPI_getIndFloatParam(int, float, int) = 0;
    virtual int MAPI_getDisplayStringForValue(short channel, int, QString* text, QPixmap* picture, int value, int,
                                              short element, short param) const = 0;
    virtual int MAPI_frequency(int* status = nullptr) const = 0;
    virtual int MAPI_faderConvertLinearToNonLinear(int& value, short, short, int) = 0;
    virtual int MAPI_faderConvertNonLinearToLinear(int& value, short, short, int) = 0;
    virtual void* MAPI_xtndInterface(int* status = nullptr) = 0;
    virtual int MAPI_translateSymbolicNames(TSymbolQuery*) const = 0;
    virtual int MAPI_maxAllChannels(int* status = nullptr) const = 0;
    virtual QTimer* MAPI_blinkingTimer(bool* state, int* status = nullptr) const = 0;
    virtual int MAPI_postParamChangeMIDImsg(short element, short param, short channel, int value) const = 0;
    virtual int MAPI_identicalElements(short element, short param, short otherParam,
                                       int* status = nullptr) const = 0;
    virtual int MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) const = 0;
    virtual int MAPI_slotSignal(const char* slot, QObject* sender, const char* signal, bool connect) const = 0;
    virtual int MAPI_serviceFrequentTasks() = 0;
    virtual int MAPI_MPNotify(const tagMPMSG&) = 0;
    virtual int MAPI_saveViaStream(QDataStream&) = 0;
    virtual int MAPI_loadViaStream(QDataStream&) = 0;
    virtual int MAPI_getIndParamEditState(short element, short param, short channel, bool& visible,
                                          bool& enabled) = 0;
    virtual int MAPI_saveIStream(IStream*) = 0;
    virtual int MAPI_loadIStream(IStream*) = 0;
    virtual int MAPI_readMIDIFromPort(int port, const void* bytes, int length, bool, bool) = 0;
    virtual int MAPI_setPortsFromPreferences() = 0;
    virtual int MAPI_getKV731FromInpatch(short, short, short, bool*, TSingleBaseAddress*, int* status) = 0;
    virtual int MAPI_setKV731FromInpatch(short, short, short, int) = 0;
    virtual int MAPI_reqMeterData(bool, TMemProxyBasic*, short, short, short) const = 0;
    virtual const void* MAPI_meterTable(int, int&, int* status = nullptr) const = 0;
    virtual int MAPI_reqTimeCodeCounter(bool, TMemProxyBasic*) const = 0;
    virtual QObject* MAPI_fsNotifier(int* status = nullptr) const = 0;
    virtual int MAPI_showInformation(TMemProxy* proxy) = 0;
    virtual int MAPI_hideInformation(TMemProxy* proxy) = 0;
    virtual int MAPI_guideMode() const = 0;
    virtual int MAPI_knobMode() const = 0;
    virtual int MAPI_sliderMode() const = 0;
    virtual int MAPI_incDecMode() const = 0;
    virtual ~IMemAPI() = default;
    virtual int MAPI_suspended() const = 0;
};

} // namespace MemAPI_vst_kelta_keltb
