#pragma once

#include "vst/abi/Tuid.h"

namespace VstPlugin_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Tuid;

// What the plug-in's factory says of itself and its two classes.
namespace PluginClasses {
inline constexpr const char* kVendor = "Orvane Corporation";
inline constexpr const char* kVersion = "1.6.6";
inline constexpr const char* kSdkVersion = "VST 3.5.0";
inline constexpr int kManyInstances = 0x7FFFFFFF;

inline constexpr Tuid kProcessorId = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);
inline constexpr const char* kProcessorCategory = "Audio Module Class";
inline constexpr const char* kProcessorName = "KELTA/KELTB VST";
inline constexpr const char* kProcessorSubCategories = "Instrument|External|OnlyRT|DSPBased";
inline constexpr unsigned kSimpleModeSupported = 2;

inline constexpr Tuid kControllerId = Tuid::fromWords(0xDC431DBC, 0x25CC49B5, 0x8A8739D5, 0x7185168D);
inline constexpr const char* kControllerCategory = "Component Controller Class";
inline constexpr const char* kControllerName = "KELTA/KELTB VST Controller";

// The short product name the bus names start with.
inline constexpr const char* kProductName = "KELTA/KELTB";
} // namespace PluginClasses

} // namespace VstPlugin_vst_kelta_keltb
