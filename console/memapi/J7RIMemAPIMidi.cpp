/*
 * Carries MIDI, proxies and note callbacks between the face and the engine's m_midiHooks, and
 * keeps the device number. MAPI_associate is the central step: the base class keeps the
 * preferences, the services and the proxy of port 0, while the hooks receive the proxy of either
 * port. The device number is then copied from the preferences into an atomic, so that
 * deviceNumber() can read it without the lock. The copy has to be refreshed whenever the
 * preferences change, as association, preferencesChanged() and loading a host state do.
 */
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RMidiHooksPort.h"

#include "console/qobject/J7RQObject.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"

using namespace MemAPI_vst_kelta_keltb;

namespace {

// Matches the two ports, 0 and 1, that MAPI_associate accepts.
constexpr int ProxiesNeeded = 2;

} // namespace

int J7RIMemAPI_vst_kelta_keltb::MAPI_writeMIDI(const void* data, int length) const
{
    return m_engine->m_midiHooks->writeMIDI(data, length);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int port,
                                               IClientServices* services)
{
    ScopedLock lock(*this);
    // Null services mean that the present ones stay. Null preferences get no such treatment and
    // are passed to the base as they are.
    IClientServices* const kept = services != nullptr ? services : MAPI_cs();
    if (port != 0 && port != 1) {
        // For another port, say 2, the base is given back its own proxy and preferences, so just
        // the services can change. The qualified call reads the base's proxy; a plain
        // MAPI_ioProxy(0) would ask the hooks instead.
        StdIMemAPI::MAPI_associate(StdIMemAPI::MAPI_ioProxy(0), MAPI_prefs(), 0, kept);
        return MemAPI_BadArgument;
    }
    // The base keeps the host-side proxy, the preferences and the services.
    StdIMemAPI::MAPI_associate(port == 0 ? proxy : StdIMemAPI::MAPI_ioProxy(0), prefs, 0, kept);
    // Must follow the base call, which puts the new preferences in place. It takes the lock again
    // while this method holds it, so the lock has to be re-entrant.
    m_engine->refreshDeviceNumber();
    return m_engine->m_midiHooks->associate(proxy, port);
}

void J7RIMemAPI_vst_kelta_keltb::preferencesChanged()
{
    m_engine->refreshDeviceNumber();
}

std::optional<int> J7RMemAPIEngine_vst_kelta_keltb::deviceNumber() const
{
    // The acquire load pairs with the release store in refreshDeviceNumber(). kNoDeviceNumber is
    // reserved as the mark for no value, so a preference equal to it would read as absent.
    int const number = m_deviceNumber.load(std::memory_order_acquire);
    return number != kNoDeviceNumber ? std::optional<int>(number) : std::nullopt;
}

void J7RMemAPIEngine_vst_kelta_keltb::refreshDeviceNumber()
{
    // Under the lock, under which the preferences are associated and a
    // host's state rewrites them: refreshes that race store in the order
    // they read.
    ScopedLock const lock(m_face);
    MemAPI_vst_kelta_keltb::IPrefsQuery* const preferences = prefs();
    m_deviceNumber.store(preferences != nullptr ? preferences->getProperty(0).toInt() : kNoDeviceNumber,
                         std::memory_order_release);
}

MemAPI_vst_kelta_keltb::TMIDIProxyInOut* J7RIMemAPI_vst_kelta_keltb::MAPI_ioProxy(int port) const
{
    return m_engine->m_midiHooks->proxy(port);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_proxiesNeeded() const
{
    return ProxiesNeeded;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_readMIDIFromPort(int port, const void* data, int length, bool prependF0,
                                                      bool channelMessage)
{
    return m_engine->m_midiHooks->readMIDIFromPort(port, data, length, prependF0, channelMessage);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_readMIDIPacketFromPort(int port, std::span<const QByteArray> messages)
{
    return m_engine->m_midiHooks->readMIDIPacketFromPort(port, messages);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setNoteOnCallback(NoteFunction function, QObject* receiver)
{
    return m_engine->m_midiHooks->noteOnCallback().set(function, receiver);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setNoteOffCallback(NoteFunction function, QObject* receiver)
{
    return m_engine->m_midiHooks->noteOffCallback().set(function, receiver);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_clearNoteOnCallback()
{
    m_engine->m_midiHooks->noteOnCallback().clear();
    // clear() gives no result to pass on, so success is reported even when no callback was set.
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_clearNoteOffCallback()
{
    m_engine->m_midiHooks->noteOffCallback().clear();
    return MemAPI_Success;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_stopRecieveNoteOn(bool stop)
{
    m_engine->m_midiHooks->stopReceiveNoteOn(stop);
}

void J7RMemAPIEngine_vst_kelta_keltb::receiveNoteOn(int channel, int key, int velocity)
{
    m_midiHooks->receiveNoteOn(channel, key, velocity);
}

void J7RMemAPIEngine_vst_kelta_keltb::receiveNoteOff(int channel, int key, int velocity)
{
    m_midiHooks->receiveNoteOff(channel, key, velocity);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isClosingDown() const
{
    return m_face.MAPI_closingDown(false) == MemAPI_Success;
}

void J7RMemAPIEngine_vst_kelta_keltb::emitNoteAllOff()
{
    // Without the Qt object there is nobody to tell, and the notice is dropped.
    if (m_qObject != nullptr)
        emit m_qObject->noteAllOff();
}
