#pragma once

// The add-on's identity as bytes: its id and the interface ids it answers,
// compared byte by byte (the platform's UUID objects are not used).

#include "framework/memapi/ComInterfaces.h"

#include "main_editor_addon_export.h"

#include <QUuid>

namespace MainEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;

// 95304B36-33F5-4803-B8D7-8DFFC9E2C22B, in its big-endian byte order.
constexpr CFUUIDBytes MainEditorAddOnId{
    {0x95, 0x30, 0x4B, 0x36, 0x33, 0xF5, 0x48, 0x03, 0xB8, 0xD7, 0x8D, 0xFF, 0xC9, 0xE2, 0xC2, 0x2B}};

// The id in the form the shell's editor records carry.
MAIN_EDITOR_ADDON_EXPORT QUuid toUuid(const CFUUIDBytes& bytes);

// True for the interface ids the add-on object answers: IUnknown and the
// add-on interface.
MAIN_EDITOR_ADDON_EXPORT bool isAnsweredInterface(const CFUUIDBytes& iid);

} // namespace MainEditor_vst_kelta_keltb
