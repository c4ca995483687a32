#pragma once

// The window's commands that run an entry of the shell's Edit menu, whose
// dialogs other add-ons own: each command with the rule that allows it and
// the governed menu row it activates.

#include "addons/maineditor/menus/MenuRules.h"

namespace MainEditor_vst_kelta_keltb {

enum class EditMenuCommand { MultiInitialize, VoiceInitialize, GlobalStore, MultiStore, VoiceStore };

struct EditMenuCommandRow {
    EditMenuCommand command;
    MenuRule rule;
};

// The row of a command.
const EditMenuCommandRow& editMenuCommandRow(EditMenuCommand command);

// The governed menu row that carries the command's entry, null when the
// table has none.
const MenuEntry* editMenuEntry(EditMenuCommand command);

} // namespace MainEditor_vst_kelta_keltb
