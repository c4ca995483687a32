/*
 * Ties Qt slots to one parameter of the MemAPI, given by element, param and channel. The Create
 * functions make or reuse a notifier, connect the slot, set the address and assign a server. Model
 * changes arrive in process, which works out a value on the main thread and hands it to setValue;
 * setValue stores it, writes it to the model where allowed and sends the signals. Both share
 * m_silent: the model is written only while it is 0.
 */
#include "framework/memapi/CSimpleNotifier.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ObserverEvents.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/GuiThread.h"

#include <QDataStream>

namespace MemAPI_vst_kelta_keltb {

using NS_Utilities_vst_kelta_keltb::mainThreadRunning;

CSimpleNotifier_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb(QObject* parent, const char* name)
    : QObject(parent)
{
    if (name != nullptr)
        setObjectName(QString::fromLatin1(name));
}

// Makes a notifier if the caller has none, as a child of the receiver, so Qt deletes it along with
// the receiver. Returns the object whose slot is to be connected: the receiver, or else the parent
// of the notifier. The result is null when there is neither, and a notifier made then has no
// parent to delete it.
QObject* CSimpleNotifier_vst_kelta_keltb::prepare(QObject* receiver, CSimpleNotifier*& notifier)
{
    if (notifier == nullptr)
        notifier = new CSimpleNotifier(receiver, nullptr);
    return receiver != nullptr ? receiver : notifier->parent();
}

void CSimpleNotifier_vst_kelta_keltb::connectTo(QObject* receiver, const char* slot)
{
    if (slot == nullptr)
        return;
    // The slot's signature picks the signal: one that mentions CSimpleNotifier also gets the
    // sender, any other just the value. The leading 2 is what Qt's SIGNAL() puts before a
    // signature, so the slot must be given in the form SLOT() makes, such as "1changed(int)".
    bool const withObject = QByteArray(slot).contains("CSimpleNotifier");
    QObject::connect(this, withObject ? "2valueChangedObj(int,CSimpleNotifier*)" : "2valueChanged(int)", receiver,
                     slot, Qt::AutoConnection);
}

CSimpleNotifier* CSimpleNotifier_vst_kelta_keltb::Create(IMemAPI& memapi, QObject* receiver,
                                                         const QString& namedAddress, int serverIndex,
                                                         const char* slot, CSimpleNotifier* notifier, void* userData)
{
    // Without an object to connect to, the notifier is returned before its user data, address or
    // server is touched.
    QObject* receiving = prepare(receiver, notifier);
    if (receiving == nullptr)
        return notifier;
    notifier->m_userData = userData;
    notifier->connectTo(receiving, slot);
    notifier->setNamedAddress(namedAddress);
    // A negative index leaves the server assignment as it is.
    if (serverIndex >= 0)
        memapi.MAPI_assignServer(notifier, serverIndex);
    return notifier;
}

CSimpleNotifier* CSimpleNotifier_vst_kelta_keltb::Create(IMemAPI& memapi, QObject* receiver,
                                                         const IMemAPI::TSingleAddress* address, int serverIndex,
                                                         const char* slot, CSimpleNotifier* notifier, void* userData)
{
    QObject* receiving = prepare(receiver, notifier);
    // Here a missing receiver skips only the user data and the connection. Address and server are
    // still set, so the notifier can serve for reading and writing values without a slot.
    if (receiving != nullptr) {
        notifier->m_userData = userData;
        notifier->connectTo(receiving, slot);
    }
    if (address != nullptr)
        notifier->setMemAPIaddress(address->element, address->param, address->channel);
    if (serverIndex >= 0)
        memapi.MAPI_assignServer(notifier, serverIndex);
    return notifier;
}

// Registers count channels upwards from the notifier's own, highest first: channel 2 with count 3
// registers 4, 3 and 2.
void CSimpleNotifier_vst_kelta_keltb::registerChannels(int count)
{
    if (!memAPIReady() || m_memapi == nullptr)
        return;
    TMemSilentHelper const silence(m_silent, kProcessModelChanged);
    for (int c = channel + count - 1; c >= channel; --c)
        m_memapi->MAPI_registerObserver(this, observerId(element, param, c), nullptr);
}

// The ids are computed from the current address, so this has to run before element, param or
// channel change, and with the count used to register. m_bound is cleared even when the MemAPI is
// gone, so a second call unregisters nothing.
void CSimpleNotifier_vst_kelta_keltb::unregisterChannels(int count)
{
    if (m_bound && memAPIReady() && m_memapi != nullptr) {
        TMemSilentHelper const silence(m_silent, kProcessModelChanged);
        for (int c = channel + count - 1; c >= channel; --c)
            m_memapi->MAPI_unregisterObserver(this, observerId(element, param, c));
    }
    m_bound = false;
}

void CSimpleNotifier_vst_kelta_keltb::connectMemAPI()
{
    registerChannels(1);
}

// Refreshes m_value from the model without sending a signal; a later setValue with that same value
// therefore counts as no change. Outside active mode, or without a MemAPI, the last known value is
// returned.
int CSimpleNotifier_vst_kelta_keltb::getValue() const
{
    if (inActiveMode() && m_memapi != nullptr && memAPIReady())
        m_value = m_memapi->MAPI_getIndParam(element, param, channel, false, nullptr);
    return m_value;
}

void CSimpleNotifier_vst_kelta_keltb::triggerValueChanged()
{
    emit valueChanged(m_value);
    emit valueChangedObj(m_value, this);
}

void CSimpleNotifier_vst_kelta_keltb::process(const quint8* rawData, int operation, quint32)
{
    if (!memAPIReady() || m_memapi == nullptr)
        return;
    // Off the main thread no value is read and no signal sent; the notifier is only passed on to
    // be handled as an event.
    if (!mainThreadRunning()) {
        MAPI_postObserverEvent(m_memapi, this);
        return;
    }
    if (!inActiveMode())
        return;
    int v = m_memapi->MAPI_getIndParam(element, param, channel, false, nullptr);
    // For copy and paste, rawData is really a pointer to a QDataStream. The const is cast away
    // because reading and writing both move the stream.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<quint8*>(rawData));
    if (operation == kProcessCopy && stream != nullptr) {
        TParamInfoWriter const record(*this, v, stream, -1);
    } else if (operation == kProcessPaste && stream != nullptr) {
        // The record is taken from the stream even when it belongs to another parameter. In that
        // case v remains the model's current value.
        TParamInfoReader const record(stream);
        if (m_memapi->MAPI_identicalElements(element, param, record.param, nullptr) != 0)
            v = record.value;
    } else if (operation == kProcessReset) {
        v = m_memapi->MAPI_getIndParamDefault(element, param, channel, false, nullptr);
    }
    // The helper is given the operation as well as m_silent, and must live until setValue returns,
    // because setValue consults m_silent before writing to the model.
    TMemSilentHelper const silence(m_silent, operation);
    setValue(clipWithinRange(v));
}

// With m_value at 5, a call with 7 stores 7, writes it to the model unless silenced, and signals
// in either case. Another call with 7 signals only if the edit state has changed or m_alwaysUpdate
// is set. Calls off the main thread are ignored.
void CSimpleNotifier_vst_kelta_keltb::setValue(int v)
{
    if (!mainThreadRunning())
        return;
    if (v != m_value) {
        // Stored before the model is written: should that write lead back here with the same
        // value, it is no longer a change and is not written again.
        m_value = v;
        if (inActiveMode() && m_memapi != nullptr && memAPIReady() && m_silent == 0)
            m_memapi->MAPI_setIndParam(element, param, channel, v, m_memapi->MAPI_dirtyAllFlags(nullptr),
                                       IMemAPI::kPostDefault);
        triggerValueChanged();
    } else if (visibilityChanged() || m_alwaysUpdate) {
        triggerValueChanged();
    }
}

// Not a pure query: it remembers the state it saw, so each change is reported once. While silenced
// it returns early and remembers nothing, which leaves the change to be reported by a later call.
bool CSimpleNotifier_vst_kelta_keltb::visibilityChanged()
{
    if (!inActiveMode() || m_memapi == nullptr || !memAPIReady() || m_silent != 0)
        return false;
    bool visible = true;
    bool enabled = true;
    if (m_memapi->MAPI_getIndParamEditState(element, param, channel, visible, enabled) != MemAPI_Success)
        return false;
    if (enabled == m_enabledSeen && visible == m_visibleSeen)
        return false;
    m_enabledSeen = enabled;
    m_visibleSeen = visible;
    return true;
}

} // namespace MemAPI_vst_kelta_keltb
