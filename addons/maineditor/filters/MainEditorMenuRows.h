#pragma once

#include "addons/common/CEventFilter.h"

#include <bitset>
#include <span>

// The rows of the main window's context menus and the rules that choose
// the rows a place of the window offers.
namespace MainEditorMenu {

enum Row {
    Undo,
    Redo,
    Copy,
    Paste,
    EditSeparator,
    MultiInitialize,
    VoiceInitializeMultiMode,
    VoiceInitializeVoiceMode,
    InitializeSeparator,
    GlobalStore,
    MultiStore,
    VoiceStore,
    StoreSeparator,
    MixerMode,
    EditMode,
    RowCount
};

// The menu texts, by row.
extern const char* const MenuItemUndo;
extern const char* const MenuItemRedo;
extern const char* const MenuItemCopy;
extern const char* const MenuItemPaste;
extern const char* const MenuItemMultiInitialize;
extern const char* const MenuItemVoiceInitializeMultiMode;
extern const char* const MenuItemVoiceInitializeVoiceMode;
extern const char* const MenuItemGlobalStore;
extern const char* const MenuItemMultiStore;
extern const char* const MenuItemVoiceStore;
extern const char* const MenuItemMixerMode;
extern const char* const MenuItemEditMode;

// Text, slot and shortcut of every row; an empty text is a separator.
std::span<const CEventFilter::Row> popupMenuList();

// The places of the window whose filters offer different rows.
enum class Place {
    Anywhere,          // every row
    EditPage,          // an edit page or the tree panel
    CopyableEditPage,  // a page whose widgets take the copy focus
    MixerOther,        // the window and the keyboard panel
    TreeRadio,         // the tree's radio buttons
    MixerBar,          // mixer strips and the part-select buttons
};

using RowSet = std::bitset<RowCount>;

// The rows a place hides for the window's current area (ContextMenuWindow::Area)
// and mode.
RowSet hiddenRows(Place place, int area, bool voiceMode);

} // namespace MainEditorMenu
