#pragma once

// The add-on's id as bytes, compared byte by byte (the platform's
// UUID objects are not used).

#include "framework/memapi/ComInterfaces.h"

namespace MainEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;

// 95304B36-33F5-4803-B8D7-8DFFC9E2C22B, in its big-endian byte order.
constexpr CFUUIDBytes MainEditorAddOnId{
    {0x95, 0x30, 0x4B, 0x36, 0x33, 0xF5, 0x48, 0x03, 0xB8, 0xD7, 0x8D, 0xFF, 0xC9, 0xE2, 0xC2, 0x2B}};

} // namespace MainEditor_vst_kelta_keltb
