#pragma once

// The seven editors of the sync and setup add-on, each a dialog, as the
// shell is told of them: menu texts, shortcuts, positions and separators.
// The synchronisation dialog has no menu entry (the memory API opens it);
// the VSTi setup has one only in the host of type 0.

#include "genericeditor/addons/TGP_Information.h"

#include "framework/memapi/ComInterfaces.h"

#include <cstdint>

#include "sync_addon_export.h"

namespace SyncInit_vst_kelta_keltb {

enum class SyncEditor : int {
    InitMixing = 1,
    InitPart,
    Setup,
    HardwareUtility,
    VstiSetup,
    BulkDialog,
    SyncDialog,
};
constexpr int SyncEditorCount = 7;

constexpr bool isSyncEditor(int number)
{
    return number >= int(SyncEditor::InitMixing) && number <= int(SyncEditor::SyncDialog);
}

// The class id all seven editors share, E3 D8 C2 5A D2 2E 4F 31 BC 92 EB 36
// 64 5B 1D 80 in the record's byte order.
inline constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes SyncEditorClassId{
    {0xE3, 0xD8, 0xC2, 0x5A, 0xD2, 0x2E, 0x4F, 0x31, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80}};

// The class id as the shell holds it: the record's bytes in memory order,
// {5AC2D8E3-2ED2-314F-BC92-EB36645B1D80}, under which the memory API opens
// the synchronisation dialog.
SYNC_ADDON_EXPORT QUuid syncEditorUuid();

// The shell's record of editor number (owned by the caller, freed by
// releaseAddOnRecord of AddOnObject.h); null outside 1 to 7. vstiOffered: the memory
// API is known and its host type is 0.
SYNC_ADDON_EXPORT GenericEditor_vst_kelta_keltb::TGP_Information* makeSyncEditorRecord(int number,
                                                                                       bool vstiOffered);

} // namespace SyncInit_vst_kelta_keltb
