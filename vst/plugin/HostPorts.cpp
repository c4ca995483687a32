/*
 * Lists the host's audio and MIDI ports and routes chosen ones to the plug-in. start() fetches the
 * port registry and setComponentHandler() the handler that takes the routing; without the registry
 * the lists are empty, and without either one assignments do nothing. Ports are walked anew on
 * each call and matched by identifier, so no port object is kept. Audio inputs taken for the buses
 * are marked unavailable in the registry and remembered in m_held, by which a later assignment or
 * stop() frees them again.
 */
#include "vst/plugin/HostPorts.h"

#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/plugin/HostText.h"

#include <algorithm>

namespace VstPlugin_vst_kelta_keltb {

namespace Abi = VstAbi_vst_kelta_keltb;

namespace {

constexpr const char* kAudio = "audio";
constexpr const char* kMidi = "midi";
constexpr const char* kVirtual = "virtual";
constexpr const char* kProxy = "proxy";
// The instrument's MIDI ports by their system names.
constexpr const char* kInstrumentPortNames[] = {
    "^Orvane KELTA/KELTB( [0-9]+)? Port[1-5]$",
    "^Orvane KELTA/KELTB( [0-9]+)? Orvane KELTA/KELTB( [0-9]+)? Port[1-5]$",
};
// Two buses of two channels take the four identifiers of BusInputs.
constexpr int kBuses = 2;
constexpr int kBusChannels = 2;
constexpr int kFirstInstance = 1;

} // namespace

void HostPorts::start(const Ref& context, bool unicodeTexts)
{
    m_unicode = unicodeTexts;
    // The registry is reached in two steps: the context yields the host classes object, and that
    // one yields the registry. m_registry may stay empty, which the public methods below check
    // before they use it.
    auto const classes = context.query<v3_funknown>(Abi::kHostClassesIid.bytes());
    m_registry = classes.query<Abi::PortRegistryTable>(Abi::kPortRegistryIid.bytes());
}

void HostPorts::setComponentHandler(const Ref& handler)
{
    m_handler = handler.query<Abi::ComponentPortHandlerTable>(Abi::kComponentPortHandlerIid.bytes());
}

HostPorts::Port HostPorts::portAt(std::int32_t index) const
{
    // The reference that getPort returns is taken over, not added to. The port may be empty, so
    // callers test it first.
    return Port::adopt(m_registry->getPort(m_registry.get(), index));
}

HostPorts::Port HostPorts::portById(const std::string& identifier) const
{
    // Needs a registry; callers have checked for one.
    return Port::adopt(m_registry->getPortById(m_registry.get(), identifier.c_str()));
}

std::string HostPorts::identifierOf(const Port& port) const
{
    // Identifiers are read with the Unicode flag off whatever the host uses; only the names follow
    // m_unicode.
    return HostText::read(port->getIdentifier, port.get(), false, Abi::kPortTextUnits);
}

std::string HostPorts::nameOf(const Port& port, bool system) const
{
    return HostText::read(system ? port->getSystemName : port->getDisplayName, port.get(), m_unicode,
                          Abi::kPortTextUnits);
}

bool HostPorts::isAudioInput(const Port& port) const
{
    return port->isKind(port.get(), kAudio) && port->isInput(port.get());
}

bool HostPorts::isMidiPort(const Port& port) const
{
    // Virtual and proxy ports are left out, for the list of outputs as well as for the removal of
    // instrument inputs.
    return port->isKind(port.get(), kMidi) && !port->hasAttribute(port.get(), kVirtual) &&
           !port->hasAttribute(port.get(), kProxy);
}

bool HostPorts::held(const std::string& identifier) const
{
    return std::find(m_held.begin(), m_held.end(), identifier) != m_held.end();
}

void HostPorts::setAvailable(const std::string& identifier, bool available) const
{
    // The port is looked up again by its identifier, and one the host no longer has is passed
    // over.
    if (Port const port = portById(identifier))
        port->setAvailable(port.get(), available);
}

VSTiAudioPort_vst_kelta_keltb::AudioPortList HostPorts::audioInputs() const
{
    VSTiAudioPort_vst_kelta_keltb::AudioPortList list;
    if (!m_registry)
        return list;
    for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); i < count; ++i) {
        Port const port = portAt(i);
        if (!port || !isAudioInput(port))
            continue;
        std::string identifier = identifierOf(port);
        // A port this instance holds is unavailable because the instance marked it so. Without the
        // held() test the current choice would drop out of its own list.
        if (!identifier.empty() && (port->isAvailable(port.get()) || held(identifier)))
            list.push_back({nameOf(port, false), std::move(identifier)});
    }
    return list;
}

VSTiMidiPort_vst_kelta_keltb::MidiOutPortList HostPorts::midiOutputs() const
{
    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList list;
    if (!m_registry)
        return list;
    for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); i < count; ++i) {
        Port const port = portAt(i);
        if (port && isMidiPort(port) && !port->isInput(port.get()) && port->isAvailable(port.get()))
            list.push_back({nameOf(port, false), identifierOf(port)});
    }
    return list;
}

void HostPorts::setBusInputs(const BusInputs& identifiers)
{
    if (!m_registry || !m_handler)
        return;
    // Collected apart from m_held, which must keep the former ports until the end: held() needs
    // them below, and so does the freeing of those no longer wanted.
    std::vector<std::string> taken;
    Ref buses[kBuses];
    for (int bus = 0; bus < kBuses; ++bus) {
        buses[bus] = Ref::adopt(m_registry->newBusDescriptor(m_registry.get()));
        auto const descriptor = buses[bus].query<Abi::BusDescriptorTable>(Abi::kBusDescriptorIid.bytes());
        if (!descriptor)
            return;
        descriptor->setArrangement(descriptor.get(), Abi::kStereoArrangement);
        for (int channel = 0; channel < kBusChannels; ++channel) {
            // The identifiers lie bus by bus: bus 1, channel 0 takes number 1 * 2 + 0 = 2.
            const std::string& wanted = identifiers[std::size_t(bus * kBusChannels + channel)];
            Port chosen;
            // An empty identifier skips the search, and the channel is given a null port.
            for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); !wanted.empty() && i < count; ++i) {
                Port port = portAt(i);
                if (port && isAudioInput(port) && identifierOf(port) == wanted) {
                    // A port already held from the former assignment is unavailable but may be
                    // taken again; one held by somebody else may not, and the channel then stays
                    // without a port.
                    if (port->isAvailable(port.get()) || held(wanted)) {
                        port->setAvailable(port.get(), false);
                        taken.push_back(wanted);
                        chosen = std::move(port);
                    }
                    // The identifier has been found, so the search ends even if the port could not
                    // be taken.
                    break;
                }
            }
            descriptor->setChannelPort(descriptor.get(), channel, static_cast<v3_funknown**>(chosen.get()));
        }
    }
    v3_funknown** handed[kBuses] = {static_cast<v3_funknown**>(buses[0].get()), static_cast<v3_funknown**>(buses[1].get())};
    m_handler->setBusPorts(m_handler.get(), 0, 0, handed, kBuses);
    // Ports are freed only after the handler has the new buses. With A and B held and B and C
    // taken, A becomes available again while B stays marked throughout.
    for (const std::string& identifier : m_held)
        if (std::find(taken.begin(), taken.end(), identifier) == taken.end())
            setAvailable(identifier, true);
    m_held = std::move(taken);
}

void HostPorts::setMidiOutput(const std::string& identifier)
{
    if (!m_registry || !m_handler)
        return;
    Port chosen;
    for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); i < count; ++i) {
        Port port = portAt(i);
        if (port && port->isKind(port.get(), kMidi) && !port->isInput(port.get()) &&
            !port->hasAttribute(port.get(), kVirtual) && identifierOf(port) == identifier) {
            chosen = std::move(port);
            break;
        }
    }
    // When no port matches, the count passed is 0 and the handler gets an empty list, which is
    // also how a former output is given up. The same list serves both list arguments.
    v3_funknown** list[1] = {static_cast<v3_funknown**>(chosen.get())};
    m_handler->setMidiPorts(m_handler.get(), list, list, chosen ? 1 : 0);
}

v3_result HostPorts::removeInstrumentMidiInputs(Bridge& bridge, const char* part) const
{
    // Stays kFalse when no port matches; with several matches the result of the last removal is
    // returned.
    v3_result result = Abi::Result::kFalse;
    if (!m_registry || !m_handler)
        return result;
    for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); i < count; ++i) {
        Port const port = portAt(i);
        if (!port || !isMidiPort(port))
            continue;
        // The system name, not the display name, since the patterns describe system names.
        const std::string name = nameOf(port, true);
        const bool instrumentPort = std::any_of(std::begin(kInstrumentPortNames), std::end(kInstrumentPortNames),
                                                [&](const char* pattern) {
                                                    return bridge.regularExpComparison(pattern, name.c_str());
                                                });
        // The patterns accept any of the instrument's ports; part narrows them to names that
        // contain it, and must not be null.
        if (instrumentPort && name.find(part) != std::string::npos)
            result = m_registry->removeFromAllMidiInputs(m_registry.get(), static_cast<v3_funknown**>(port.get()));
    }
    return result;
}

void HostPorts::freeInstrumentAudioInputs(Bridge& bridge) const
{
    // The ports are freed below without asking who holds them, so this is done only while a single
    // instance exists and no other one can be using them.
    if (!m_registry || bridge.getInstanceCount() != kFirstInstance)
        return;
    for (std::int32_t i = 0, count = m_registry->getPortCount(m_registry.get()); i < count; ++i) {
        Port const port = portAt(i);
        if (port && isAudioInput(port) && bridge.isMyAudioPort(nameOf(port, false).c_str()))
            port->setAvailable(port.get(), true);
    }
}

void HostPorts::stop()
{
    // The held ports are freed through the registry, so this must come before it is dropped.
    // Afterwards the lists are empty and assignments do nothing until start() and
    // setComponentHandler() run again; a second stop() finds nothing to free.
    if (m_registry)
        for (const std::string& identifier : m_held)
            setAvailable(identifier, true);
    m_held.clear();
    m_handler = {};
    m_registry = {};
}

} // namespace VstPlugin_vst_kelta_keltb
