#include "addons/maineditor/commands/EditMenuCommands.h"

#include <iterator>
#include <string_view>

namespace MainEditor_vst_kelta_keltb {

namespace {

// By command, in the enumerators' order.
const EditMenuCommandRow commandRows[] = {
    {EditMenuCommand::MultiInitialize, MenuRule::MultiInitialize},
    {EditMenuCommand::VoiceInitialize, MenuRule::VoiceInitialize},
    {EditMenuCommand::GlobalStore, MenuRule::GlobalStore},
    {EditMenuCommand::MultiStore, MenuRule::MultiStore},
    {EditMenuCommand::VoiceStore, MenuRule::VoiceStore},
};

} // namespace

const EditMenuCommandRow& editMenuCommandRow(EditMenuCommand command)
{
    return commandRows[std::size_t(command)];
}

const MenuEntry* editMenuEntry(EditMenuCommand command)
{
    const MenuRule rule = editMenuCommandRow(command).rule;
    const MenuEntryTable entries = governedMenuEntries();
    for (const MenuEntry* entry = entries.begin; entry != entries.end; ++entry)
        if (entry->rule == rule && std::string_view(entry->menu) == MenuTitle::Edit)
            return entry;
    return nullptr;
}

} // namespace MainEditor_vst_kelta_keltb
