#pragma once

// The four document commands the save/load add-on puts into the File menu,
// as a table, and the shell's records made from it.

#include "genericeditor/addons/TGP_Information.h"

#include "framework/memapi/ComInterfaces.h"

#include <cstdint>

namespace SaveLoad_vst_kelta_keltb {

// 8B1E2D9D-F8FB-344B-8E98-DB7F619DFAEF, in its big-endian byte order.
constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes SaveLoadAddOnId{
    {0x8B, 0x1E, 0x2D, 0x9D, 0xF8, 0xFB, 0x34, 0x4B, 0x8E, 0x98, 0xDB, 0x7F, 0x61, 0x9D, 0xFA, 0xEF}};

// The editor ids, which are also the actions.
enum class SaveLoadAction : int { New = 1, Open, Save, SaveAs };
constexpr int SaveLoadActionCount = 4;

constexpr bool isSaveLoadAction(int id)
{
    return id >= int(SaveLoadAction::New) && id <= int(SaveLoadAction::SaveAs);
}

struct SaveLoadRecordRow {
    SaveLoadAction action;
    const char* item;
    // Null: no shortcut. The Save row's holds in the standalone host only.
    const char* shortcut;
    uint16_t itemRank;
};

const SaveLoadRecordRow& saveLoadRecordRow(SaveLoadAction action);

// The record of an action (owned by the caller, freed by
// releaseAddOnRecord); null for an id outside 1 to 4.
GenericEditor_vst_kelta_keltb::TGP_Information* makeSaveLoadRecord(int id, bool standaloneHost);

} // namespace SaveLoad_vst_kelta_keltb
