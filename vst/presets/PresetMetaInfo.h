#pragma once

#include "vst/presets/CategoryMapping.h"

#include <string>

namespace VstPresets_vst_kelta_keltb {

// The plug-in as its presets name it.
inline constexpr const char* kPluginName = "KELTA/KELTB VST";
inline constexpr const char* kPluginVendor = "Orvane Corporation";
inline constexpr const char* kPluginSubCategories = "Instrument|External|OnlyRT|DSPBased";
// The processor's class id, which every preset carries.
inline constexpr const char* kProcessorClassId = "A1E43FCBF50A4906BCBDFED12647F23B";

// The meta information of a voice preset: a US-ASCII XML text (no
// terminating zero) of eleven "Attribute" lines under "MetaInfo", each line
// a tab, the element with id, value, type and flags, and a line feed. The
// host's words go in as they are (the tables already hold "&amp;").
std::string presetMetaInfo(const HostCategories& host);

} // namespace VstPresets_vst_kelta_keltb
