/*
 * Ties a proxy to one parameter address and turns requests on it into memory API calls. The
 * address fields give the observer id, and m_bound tells whether the proxy counts as attached, so
 * a change of address detaches first. Copy, paste and both resets go through process() with a code
 * that says what is meant.
 */
#include "framework/memapi/TMemProxy.h"

#include "framework/memapi/MemAPIResults.h"

#include <QDataStream>
#include <QWidget>

namespace MemAPI_vst_kelta_keltb {

TMemProxy_vst_kelta_keltb::TMemProxy_vst_kelta_keltb()
{
    element = -1;
    channel = -1;
    param = -1;
    serverFirst = 0;
    serverCount = 0;
}

TMemProxy_vst_kelta_keltb::~TMemProxy_vst_kelta_keltb()
{
    // Only information still on display is withdrawn; hideInformation() clears the flag, so it is
    // not hidden twice.
    if (m_informationShown && m_memapi != nullptr) {
        m_memapi->MAPI_hideInformation(this);
        m_informationShown = false;
    }
    m_completeAddress.release();
}

unsigned int TMemProxy_vst_kelta_keltb::observerIdOfAddress() const
{
    return observerId(element, param, channel);
}

void TMemProxy_vst_kelta_keltb::setMemAPIaddress(short newElement, short newParam, short newChannel)
{
    // Must come before the new numbers are stored, because the observer id is computed from the
    // current fields. Going from param 5 to 6, a later disconnect would unregister the id of 6 and
    // leave 5 connected.
    disconnectMemAPI();
    element = newElement;
    param = newParam;
    // -1 keeps the present channel: (1, 6, -1) on a proxy at channel 3 gives element 1, param 6,
    // channel 3.
    if (newChannel != -1)
        channel = newChannel;
}

void TMemProxy_vst_kelta_keltb::disconnectMemAPI()
{
    if (m_bound && memAPIReady() && m_memapi != nullptr)
        m_memapi->MAPI_unregisterObserver(this, observerIdOfAddress());
    // Cleared even when the memory API is not ready, so a second call does nothing.
    m_bound = false;
}

void TMemProxy_vst_kelta_keltb::setNamedAddress(const QString& address)
{
    m_namedAddress = address;
    disconnectMemAPI();
    // The old parsed address is released before MAPI_parse fills it again. Without a memory API
    // the name is kept but stays unparsed.
    m_completeAddress.release();
    if (m_memapi != nullptr)
        m_memapi->MAPI_parse(m_completeAddress, &m_namedAddress);
}

void TMemProxy_vst_kelta_keltb::applyConnection(int)
{
    // A null widget skips the visibility steps below, while the connection is still made.
    QWidget* widget = disableAutoHide() ? nullptr : dynamic_cast<QWidget*>(this);
    if (m_bound) {
        if (widget != nullptr)
            widget->setVisible(true);
        // An unbound widget is hidden only if it has a name; one without a name keeps its
        // visibility.
        connectMemAPI();
    } else if (widget != nullptr && !namedAddress().isEmpty()) {
        widget->setVisible(false);
    }
}

void TMemProxy_vst_kelta_keltb::applyRepoint(int)
{
    if (m_bound)
        connectMemAPI();
}

void TMemProxy_vst_kelta_keltb::setWidgetShowState(QWidget* widget)
{
    if (widget == nullptr || m_memapi == nullptr)
        return;
    bool visible = true;
    bool enabled = true;
    if (m_memapi->MAPI_getIndParamEditState(element, param, channel, visible, enabled) != MemAPI_Success)
        return;
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    widget->setVisible(visible);
}

void TMemProxy_vst_kelta_keltb::copyParameters(QDataStream& stream, unsigned int extra)
{
    // The stream's address travels as a quint8 pointer to fit process(). It does not point to raw
    // bytes: kProcessCopy tells the receiver to cast it back.
    process(reinterpret_cast<const quint8*>(&stream), kProcessCopy, extra);
}

void TMemProxy_vst_kelta_keltb::pasteParameters(const QDataStream& stream, unsigned int extra)
{
    process(reinterpret_cast<const quint8*>(&stream), kProcessPaste, extra);
}

void TMemProxy_vst_kelta_keltb::reset2defaults(unsigned int extra)
{
    process(nullptr, kProcessReset, extra);
}

void TMemProxy_vst_kelta_keltb::reset2AltDefaults(unsigned int extra)
{
    process(nullptr, kProcessAltReset, extra);
}

bool TMemProxy_vst_kelta_keltb::getInformation(double& value, double& minimum, double& maximum, bool& valid)
{
    // On false the four outputs are left untouched.
    if (!memAPIReady() || m_memapi == nullptr)
        return false;
    minimum = m_memapi->MAPI_getIndParamMin(element, param, channel, nullptr);
    maximum = m_memapi->MAPI_getIndParamMax(element, param, channel, nullptr);
    value = m_memapi->MAPI_getIndParam(element, param, channel, false, nullptr);
    valid = true;
    return true;
}

bool TMemProxy_vst_kelta_keltb::setInformation(const double& value)
{
    if (!memAPIReady() || m_memapi == nullptr)
        return false;
    // The cast cuts off the fraction: 63.9 is sent as 63.
    m_memapi->MAPI_setIndParam(element, param, channel, static_cast<int>(value),
                               m_memapi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostDefault);
    return true;
}

void TMemProxy_vst_kelta_keltb::showInformation()
{
    if (m_memapi == nullptr)
        return;
    m_memapi->MAPI_showInformation(this);
    m_informationShown = true;
}

void TMemProxy_vst_kelta_keltb::hideInformation()
{
    if (m_memapi == nullptr)
        return;
    m_memapi->MAPI_hideInformation(this);
    m_informationShown = false;
}

QList<IMemAPI::TSingleAddress*> TMemProxy_vst_kelta_keltb::getAddressList()
{
    QList<IMemAPI::TSingleAddress*> list;
    // The list holds this proxy itself, not a copy, so its entry is valid only while the proxy
    // lives.
    if (m_memapi != nullptr && m_bound && memAPIReady())
        list.append(this);
    return list;
}

} // namespace MemAPI_vst_kelta_keltb
