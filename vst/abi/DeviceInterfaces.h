#pragma once

#include "vst/abi/CApi.h"
#include "vst/abi/Tuid.h"

#include <cstdint>

// The host's device model as hosts of the integration family offer it
// through their class registry (kHostClassesIid): the device list, devices
// with named values and children, connectors, and the update handler that
// tells a dependent about a changed object. Every table starts with the
// three query and count entries. Objects come back with a reference the
// caller releases, or null.
namespace VstAbi_vst_kelta_keltb {

inline constexpr Tuid kDeviceListIid = Tuid::fromWords(0x7F60CB8A, 0xB7784BB5, 0x9465FBB7, 0xF9CCC827);
inline constexpr Tuid kDeviceIid = Tuid::fromWords(0xAA9BD1AE, 0x0EF94229, 0xB79F96F0, 0xA9BB031D);
inline constexpr Tuid kValueIid = Tuid::fromWords(0x2E61B9C2, 0xAB2F47C9, 0x9CFB458B, 0xDB6E4E1F);
// Hosts whose texts are 8-bit answer devices and values under these ids;
// their texts are chars where the others' are UTF-16 units.
inline constexpr Tuid kDevice8BitIid = Tuid::fromWords(0x967572B2, 0x3AA243EB, 0xA4ECACCC, 0xA81F8205);
inline constexpr Tuid kValue8BitIid = Tuid::fromWords(0x7996D80C, 0x0C444221, 0xBD9EA6D8, 0x79F33A3E);
inline constexpr Tuid kConnectorIid = Tuid::fromWords(0x52F474D9, 0xA7284CA5, 0xA9CC0C30, 0x7B17127A);
inline constexpr Tuid kUpdateHandlerIid = Tuid::fromWords(0xF5246D56, 0x86544D60, 0xB026AFB5, 0x7B697B37);
inline constexpr Tuid kDependentIid = Tuid::fromWords(0xF52B7AAE, 0xDE72416D, 0x8AF18ACE, 0x9DD7BD5E);

// Texts of devices and values: at most this many units, zero-terminated.
inline constexpr std::int32_t kDeviceTextUnits = 256;
// The update handler's message for an object that goes away.
inline constexpr std::int32_t kDestroyedMessage = 2;

// The devices of a class by index ("Mixer", "VST Mixer").
struct DeviceListTable : v3_funknown {
    v3_funknown**(V3_API* getDevice)(void* self, const char* className, std::int32_t index);
};

// A device: its type name, its values by name, its children.
struct DeviceTable : v3_funknown {
    v3_result(V3_API* getTypeName)(void* self, void* text, std::int32_t units);
    v3_funknown**(V3_API* getValue)(void* self, const char* name);
    std::int32_t(V3_API* getChildCount)(void* self);
    v3_funknown**(V3_API* getChild)(void* self, std::int32_t index);
};

// A value: its integer, a setter (notify: whether the host tells the value's
// dependents), its text.
struct ValueTable : v3_funknown {
    std::int64_t(V3_API* getInteger)(void* self);
    v3_result(V3_API* setInteger)(void* self, std::int64_t value, std::int32_t notify);
    v3_result(V3_API* getText)(void* self, void* text, std::int32_t units);
};

struct ConnectorTable : v3_funknown {
    v3_bool(V3_API* isConnectedTo)(void* self, v3_funknown** other);
};

struct UpdateHandlerTable : v3_funknown {
    v3_result(V3_API* addDependent)(void* self, v3_funknown** object, v3_funknown** dependent);
    v3_result(V3_API* removeDependent)(void* self, v3_funknown** object, v3_funknown** dependent);
};

// Implemented by the plug-in's controller: an object it depends on changed.
struct DependentTable : v3_funknown {
    void(V3_API* update)(void* self, v3_funknown** changed, std::int32_t message);
};

} // namespace VstAbi_vst_kelta_keltb
