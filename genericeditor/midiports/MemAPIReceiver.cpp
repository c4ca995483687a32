/*
 * Passes what a MIDI proxy reads, and the news of its MIDI service, on to one memory API. Messages
 * go to whatever memory API it was given, and the answer comes back unchanged; thru and the
 * service notices take effect only with an instrument memory API. The reference is held without a
 * count, so the memory API must outlive the receiver.
 */
#include "genericeditor/midiports/MemAPIReceiver.h"

#include "genericeditor/prefs/PreferenceItems.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/IPrefsQuery.h"

namespace GenericEditor_vst_kelta_keltb {

MemAPIReceiver::MemAPIReceiver(MemAPI_vst_kelta_keltb::IMemAPI& memapi)
    : m_memapi(memapi), m_instrument(J7RIMemAPI::of(&memapi))
{
}

int MemAPIReceiver::readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channel)
{
    return m_memapi.MAPI_readMIDIFromPort(port, data, length, prependF0, channel);
}

int MemAPIReceiver::readMIDIPacketFromPort(int port, std::span<const QByteArray> messages)
{
    return m_memapi.MAPI_readMIDIPacketFromPort(port, messages);
}

bool MemAPIReceiver::wantsThru() const
{
    // The host type is tested first, so in other hosts the preferences are not asked; missing
    // preferences count as thru switched off.
    if (m_instrument == nullptr || m_instrument->MAPI_getVSTHostType() != VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
        return false;
    const MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi.MAPI_prefs();
    return prefs != nullptr && prefs->getProperty(PreferenceItem::MidiThru).toInt() != 0;
}

void MemAPIReceiver::serviceCame()
{
    if (J7RIMemAPI* instrument = J7RIMemAPI::of(&m_memapi))
        instrument->MAPI_takePortsForNewService();
}

void MemAPIReceiver::serviceWent()
{
    if (J7RIMemAPI* instrument = J7RIMemAPI::of(&m_memapi))
        if (J7RQObject* object = instrument->qObject())
            object->takeOffline();
}

void MemAPIReceiver::serviceChanged()
{
    if (J7RIMemAPI* instrument = J7RIMemAPI::of(&m_memapi))
        emit instrument->qObject()->midiServiceChanged();
}

} // namespace GenericEditor_vst_kelta_keltb
