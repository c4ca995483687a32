#pragma once

#include "vst/abi/CApi.h"

// Extension interfaces that hosts of the integration family offer beside
// the published ones, under their ids; the functions are ours. Hosts that
// lack them leave the plug-in on its fallbacks.
namespace VstAbi_vst_kelta_keltb {

// The host context's second face: the host's name and version text, and
// whether texts from the host are UTF-16.
struct HostApplicationW {
    v3_result(V3_API* get_name)(void* self, v3_str_128 name);
    v3_result(V3_API* get_version_text)(void* self, v3_str_128 version);
    v3_bool(V3_API* has_unicode_texts)(void* self);
};
inline constexpr v3_tuid kHostApplicationWIid = V3_ID(0x97E507DA, 0xE5594EEA, 0xA5AC4042, 0xE458F2B4);
struct HostApplicationWTable : v3_funknown {
    HostApplicationW app;
};

// Implemented by the plug-in's controller: the host says it takes port
// connections now, and asks for the gain of returned audio.
struct ExternalEffectUsingSki {
    v3_result(V3_API* host_ready_for_set_port_connections)(void* self);
    v3_result(V3_API* get_return_gain)(void* self, float* gain);
};
inline constexpr v3_tuid kExternalEffectUsingSkiIid = V3_ID(0x07938E89, 0xBA0D4CA8, 0x8C7286AB, 0xA9DDA95B);
struct ExternalEffectUsingSkiTable : v3_funknown {
    ExternalEffectUsingSki effect;
};

} // namespace VstAbi_vst_kelta_keltb
