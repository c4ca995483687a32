#pragma once

// The four entries the import/store add-on puts into the File and Edit
// menus, as a table, and the shell's records made from it.

#include "genericeditor/addons/TGP_Information.h"

#include "framework/memapi/ComInterfaces.h"

#include "import_store_addon_export.h"

#include <cstdint>

namespace ImportStore_vst_kelta_keltb {

// 8D117233-1EDF-F044-94AF-C0DCE4C1CD2D, in its big-endian byte order.
constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes ImportStoreAddOnId{
    {0x8D, 0x11, 0x72, 0x33, 0x1E, 0xDF, 0xF0, 0x44, 0x94, 0xAF, 0xC0, 0xDC, 0xE4, 0xC1, 0xCD, 0x2D}};

// The editor ids, which are also the actions.
enum class ImportStoreAction : int { Import = 1, StoreGlobal, StoreMixing, StoreVoice };
constexpr int ImportStoreActionCount = 4;

constexpr bool isImportStoreAction(int id)
{
    return id >= int(ImportStoreAction::Import) && id <= int(ImportStoreAction::StoreVoice);
}

struct ImportStoreRecordRow {
    ImportStoreAction action;
    const char* menu;
    const char* item;
    // Null: a shortcut that holds no key.
    const char* shortcut;
    uint16_t itemRank;
    uint16_t menuRank;
    bool separator;
};

IMPORT_STORE_ADDON_EXPORT const ImportStoreRecordRow& importStoreRecordRow(ImportStoreAction action);

// The record of an action (owned by the caller, freed by
// releaseAddOnRecord); null for an id outside 1 to 4.
IMPORT_STORE_ADDON_EXPORT GenericEditor_vst_kelta_keltb::TGP_Information* makeImportStoreRecord(int id);

} // namespace ImportStore_vst_kelta_keltb
