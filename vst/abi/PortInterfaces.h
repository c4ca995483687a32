#pragma once

#include "vst/abi/CApi.h"
#include "vst/abi/Tuid.h"

#include <cstdint>

// The host's port model as hosts of the integration family offer it through
// their class registry (kHostClassesIid): the registry of the computer's
// audio and MIDI ports, which also makes bus descriptors; the component handler the host
// gives the controller answers the port handler, which assigns ports to the
// plug-in's buses and its MIDI port. Every table starts with the three
// query and count entries; objects come back with a reference the caller
// releases, or null. Texts are UTF-16 units, or chars in hosts whose texts
// are 8-bit, zero-terminated within the units given.
namespace VstAbi_vst_kelta_keltb {

inline constexpr Tuid kPortRegistryIid = Tuid::fromWords(0xB6C29A8E, 0x5476493E, 0xA8E99F1C, 0xB51AB756);
inline constexpr Tuid kComponentPortHandlerIid = Tuid::fromWords(0x1D5AAE13, 0x59D54632, 0x81D0B9F5, 0x61394030);
inline constexpr Tuid kBusDescriptorIid = Tuid::fromWords(0xE934BAB8, 0xBE4E457C, 0x9C0F1910, 0xBF641ADC);

// Port texts: at most this many units, zero-terminated.
inline constexpr std::int32_t kPortTextUnits = 256;
// The speaker arrangement of a stereo bus.
inline constexpr std::int32_t kStereoArrangement = 3;

// A port: kinds "audio" and "midi", attributes "virtual" and "proxy". Its
// identifier is 8-bit text in every host.
struct PortTable : v3_funknown {
    v3_result(V3_API* getIdentifier)(void* self, void* text, std::int32_t units);
    v3_bool(V3_API* isKind)(void* self, const char* kind);
    v3_bool(V3_API* hasAttribute)(void* self, const char* attribute);
    v3_bool(V3_API* isInput)(void* self);
    v3_result(V3_API* getSystemName)(void* self, void* text, std::int32_t units);
    v3_result(V3_API* getDisplayName)(void* self, void* text, std::int32_t units);
    v3_bool(V3_API* isAvailable)(void* self);
    v3_result(V3_API* setAvailable)(void* self, v3_bool available);
};

struct PortRegistryTable : v3_funknown {
    std::int32_t(V3_API* getPortCount)(void* self);
    v3_funknown**(V3_API* getPort)(void* self, std::int32_t index);
    v3_funknown**(V3_API* getPortById)(void* self, const char* identifier);
    // Takes the port out of the host's set of all MIDI inputs.
    v3_result(V3_API* removeFromAllMidiInputs)(void* self, v3_funknown** port);
    // A new bus descriptor (answering kBusDescriptorIid).
    v3_funknown**(V3_API* newBusDescriptor)(void* self);
};

struct BusDescriptorTable : v3_funknown {
    v3_result(V3_API* setArrangement)(void* self, std::int32_t arrangement);
    // The port of a channel, or none for null.
    v3_result(V3_API* setChannelPort)(void* self, std::int32_t channel, v3_funknown** port);
};

struct ComponentPortHandlerTable : v3_funknown {
    // The plug-in's output buses' inputs: count bus descriptors.
    v3_result(V3_API* setBusPorts)(void* self, std::int32_t direction, std::int32_t first, v3_funknown*** buses,
                                   std::int32_t count);
    // The plug-in's MIDI port: lists of count ports each.
    v3_result(V3_API* setMidiPorts)(void* self, v3_funknown*** inputs, v3_funknown*** outputs, std::int32_t count);
};

} // namespace VstAbi_vst_kelta_keltb
