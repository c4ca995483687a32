#pragma once

// The governed rows of the shell's Edit menu by the rule that allows them:
// the window's commands whose dialogs other add-ons own, and its compare
// entries.

#include "addons/maineditor/menus/MenuRules.h"

namespace MainEditor_vst_kelta_keltb {

// The governed Edit-menu row of the rule, null when the table has none.
const MenuEntry* editMenuEntry(MenuRule rule);

} // namespace MainEditor_vst_kelta_keltb
