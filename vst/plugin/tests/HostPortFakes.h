/*
 * Stands in for the host's side of the port interfaces with reference-counted objects whose
 * function tables the plug-in calls and whose fields a test reads directly. A test creates a
 * PortHost, adds ports and hands its context and handler faces to the code under test. Calls
 * arrive in the table lambdas, where self turns the face pointer back into its object. Port state
 * changes in place, while calls on the port handler are translated from faces to Port and Bus
 * pointers and appended to the record vectors. The PortHost keeps a reference to its ports and
 * buses until it is destroyed, so the records stay readable until then.
 */
#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/PortInterfaces.h"
#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/abi/Tables.h"
#include "vst/plugin/tests/HostTexts.h"

#include <set>
#include <string>
#include <vector>

// A host's port model as hosts of the integration family offer it: the host
// context leads to the class registry, which answers the port registry; the
// host's component handler answers the port handler. The host owns its
// ports and the bus descriptors it makes, and records what the plug-in
// handed it.
namespace HostPortFakes {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
namespace Abi = VstAbi_vst_kelta_keltb;

class Port final : public Object {
public:
    std::string identifier;
    std::string kind;                 // "audio" or "midi"
    std::set<std::string> attributes; // "virtual", "proxy"
    bool input = false;
    std::string systemName;
    std::string displayName;
    // One flag for both sides: a test sets it to play another holder, and the plug-in's call
    // through the table writes the same field.
    bool available = true;
    v3_funknown** face() { return pointer<v3_funknown>(m_face); }

private:
    friend class PortHost;
    explicit Port(bool unicode) : m_unicode(unicode), m_face(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override { return find({{v3_funknown_iid, &m_face}}, iid); }
    static Port& self(void* s) { return Object::of<Port>(s); }
    bool m_unicode;
    Face m_face;
    static const Abi::PortTable kTable;
};

inline const Abi::PortTable Port::kTable{
    Object::kUnknown,
    [](void* s, void* text, std::int32_t units) {
        // The identifier goes out as chars whatever the host's text kind, matching the chars the
        // registry's lookup takes; the two names below follow m_unicode.
        HostTexts::write(self(s).identifier, text, units, false);
        return Abi::Result::kOk;
    },
    [](void* s, const char* kind) -> v3_bool { return self(s).kind == kind; },
    [](void* s, const char* attribute) -> v3_bool { return self(s).attributes.count(attribute) != 0; },
    [](void* s) -> v3_bool { return self(s).input; },
    [](void* s, void* text, std::int32_t units) {
        HostTexts::write(self(s).systemName, text, units, self(s).m_unicode);
        return Abi::Result::kOk;
    },
    [](void* s, void* text, std::int32_t units) {
        HostTexts::write(self(s).displayName, text, units, self(s).m_unicode);
        return Abi::Result::kOk;
    },
    [](void* s) -> v3_bool { return self(s).available; },
    [](void* s, v3_bool available) {
        self(s).available = available != 0;
        return Abi::Result::kOk;
    },
};

// A bus as the plug-in described it: its arrangement and each channel's port.
class Bus final : public Object {
public:
    std::int32_t arrangement = 0;
    // Borrowed faces, stored without adding a reference; turn them into ports with
    // PortHost::byFace. A channel the plug-in did not set stays null.
    v3_funknown** channels[2] = {nullptr, nullptr};

private:
    friend class PortHost;
    Bus() : m_face(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // Both ids lead to one face, because the descriptor's table begins with the base entries.
        return find({{v3_funknown_iid, &m_face}, {Abi::kBusDescriptorIid.bytes(), &m_face}}, iid);
    }
    static Bus& self(void* s) { return Object::of<Bus>(s); }
    Face m_face;
    static const Abi::BusDescriptorTable kTable;
};

inline const Abi::BusDescriptorTable Bus::kTable{
    Object::kUnknown,
    [](void* s, std::int32_t arrangement) {
        self(s).arrangement = arrangement;
        return Abi::Result::kOk;
    },
    [](void* s, std::int32_t channel, v3_funknown** port) {
        // Channels 0 and 1 exist; -1 or 2 is refused before it can index outside the array.
        if (channel < 0 || channel > 1)
            return Abi::Result::kInvalidArgument;
        self(s).channels[channel] = port;
        return Abi::Result::kOk;
    },
};

class PortHost final : public Object {
public:
    static PortHost* create(bool unicode = true) { return new PortHost(unicode); }
    v3_funknown** context() { return pointer<v3_funknown>(m_context); }
    // The host's component handler: it answers the port handler and takes
    // every other call without a word.
    v3_component_handler** handler() { return pointer<v3_component_handler>(m_component); }

    Port* port(const std::string& identifier, const std::string& kind, bool input, const std::string& name = {})
    {
        // The reference from creation stays with the ports list and is given up in the destructor,
        // so the pointer returned to the test is borrowed.
        auto* const made = new Port(m_unicode);
        made->identifier = identifier;
        made->kind = kind;
        made->input = input;
        // Both names get the same text, so a test that must tell them apart has to change one
        // afterwards.
        made->systemName = made->displayName = name.empty() ? identifier : name;
        ports.push_back(made);
        return made;
    }
    // Compares addresses without reading through the face, so null or a face of another object
    // simply gives nullptr. No reference is added.
    Port* byFace(v3_funknown** face) const
    {
        for (Port* port : ports)
            if (port->face() == face)
                return port;
        return nullptr;
    }

    // The order of adding is the index order the registry answers, and tests count on it.
    std::vector<Port*> ports;
    // What the plug-in handed: each bus-port call's buses, each MIDI-port call's ports.
    std::vector<std::vector<Bus*>> busCalls;
    // One entry per call, even when it carried no port: an empty inner list means the handler was
    // called with nothing usable, while an empty outer list means it was not called.
    std::vector<std::vector<Port*>> midiCalls;
    std::vector<Port*> removedMidiInputs;

private:
    explicit PortHost(bool unicode)
        : m_unicode(unicode), m_context(makeFace(&kUnknownTable)), m_registry(makeFace(&kRegistryTable)),
          m_handler(makeFace(&kHandlerTable)), m_component(makeFace(&kComponentTable))
    {
    }
    ~PortHost() override
    {
        // Gives up the list's own reference; those handed out through the registry are for their
        // receivers to release.
        for (Port* port : ports)
            port->release();
        for (Bus* bus : m_buses)
            bus->release();
    }
    Face* faceFor(const v3_tuid iid) override
    {
        // One object plays all the roles, so a query on one face reaches the others. The context
        // and the class registry share a face whose table holds the base entries alone, enough for
        // asking on to the port registry.
        return find({{v3_funknown_iid, &m_context},
                     {Abi::kHostClassesIid.bytes(), &m_context},
                     {Abi::kPortRegistryIid.bytes(), &m_registry},
                     {Abi::kComponentPortHandlerIid.bytes(), &m_handler},
                     {v3_component_handler_iid, &m_component}},
                    iid);
    }
    static PortHost& self(void* s) { return Object::of<PortHost>(s); }
    // Makes a registry answer that the caller owns and must release. A null port passes through as
    // null.
    static v3_funknown** shared(Port* port)
    {
        if (port == nullptr)
            return nullptr;
        port->addRef();
        return port->face();
    }
    // Finds the bus made by this host behind a face; for another face the recorded entry is
    // nullptr.
    Bus* busOf(v3_funknown** face) const
    {
        for (Bus* bus : m_buses)
            if (pointer<v3_funknown>(bus->m_face) == face)
                return bus;
        return nullptr;
    }

    bool m_unicode;
    // Holds one reference to each bus made, so a test can still inspect busCalls after the plug-in
    // has released its own.
    std::vector<Bus*> m_buses;
    Face m_context;
    Face m_registry;
    Face m_handler;
    Face m_component;
    static inline const v3_funknown kUnknownTable = Object::kUnknown;
    static inline const Abi::ComponentHandlerTable kComponentTable{
        Object::kUnknown,
        {
            [](void*, v3_param_id) { return Abi::Result::kOk; },
            [](void*, v3_param_id, double) { return Abi::Result::kOk; },
            [](void*, v3_param_id) { return Abi::Result::kOk; },
            [](void*, std::int32_t) { return Abi::Result::kOk; },
        }};
    static const Abi::PortRegistryTable kRegistryTable;
    static const Abi::ComponentPortHandlerTable kHandlerTable;
};

inline const Abi::PortRegistryTable PortHost::kRegistryTable{
    Object::kUnknown,
    [](void* s) { return std::int32_t(self(s).ports.size()); },
    [](void* s, std::int32_t index) -> v3_funknown** {
        auto& ports = self(s).ports;
        // The sign is tested before the cast, as -1 would turn into a huge unsigned index. With
        // three ports, 0 to 2 give a port and 3 gives null.
        return index < 0 || std::size_t(index) >= ports.size() ? nullptr : shared(ports[std::size_t(index)]);
    },
    [](void* s, const char* identifier) -> v3_funknown** {
        // The first match wins among equal identifiers. If an audio and a MIDI port both have an
        // empty one, looking up "" gives whichever was added first.
        for (Port* port : self(s).ports)
            if (port->identifier == identifier)
                return shared(port);
        return nullptr;
    },
    [](void* s, v3_funknown** port) {
        // Removal is recorded but not carried out: the port stays in the list and can still be
        // found. An unknown face is recorded as nullptr.
        self(s).removedMidiInputs.push_back(self(s).byFace(port));
        return Abi::Result::kOk;
    },
    [](void* s) -> v3_funknown** {
        auto* const bus = new Bus;
        // The second reference belongs to the caller; the one from creation goes to m_buses and is
        // released by the destructor.
        bus->addRef();
        self(s).m_buses.push_back(bus);
        return pointer<v3_funknown>(bus->m_face);
    },
};

inline const Abi::ComponentPortHandlerTable PortHost::kHandlerTable{
    Object::kUnknown,
    [](void* s, std::int32_t, std::int32_t, v3_funknown*** buses, std::int32_t count) {
        // Resolved during the call, so the plug-in's array need not outlive it. The two integers
        // before the array are not recorded.
        std::vector<Bus*> handed;
        for (std::int32_t i = 0; i < count; ++i)
            handed.push_back(self(s).busOf(buses[i]));
        self(s).busCalls.push_back(handed);
        return Abi::Result::kOk;
    },
    [](void* s, v3_funknown*** inputs, v3_funknown*** outputs, std::int32_t count) {
        std::vector<Port*> handed;
        // A pair counts when the same port stands on both sides. Pairs that differ are dropped, so
        // an entry can be shorter than count.
        for (std::int32_t i = 0; i < count; ++i)
            if (inputs[i] == outputs[i])
                handed.push_back(self(s).byFace(inputs[i]));
        self(s).midiCalls.push_back(handed);
        return Abi::Result::kOk;
    },
};

} // namespace HostPortFakes
