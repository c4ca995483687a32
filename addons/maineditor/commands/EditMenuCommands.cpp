/*
 * Searches the governed menu table from its start and returns the first row with the rule whose
 * menu title equals Edit by text.
 */
#include "addons/maineditor/commands/EditMenuCommands.h"

#include <string_view>

namespace MainEditor_vst_kelta_keltb {

const MenuEntry* editMenuEntry(MenuRule rule)
{
    const MenuEntryTable entries = governedMenuEntries();
    for (const MenuEntry* entry = entries.begin; entry != entries.end; ++entry)
        if (entry->rule == rule && std::string_view(entry->menu) == MenuTitle::Edit)
            return entry;
    return nullptr;
}

} // namespace MainEditor_vst_kelta_keltb
