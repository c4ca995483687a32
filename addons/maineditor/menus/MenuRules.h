#pragma once

// When the shell's File, Edit and Bulk entries may be used: rules over the
// main window's state and the instrument's, and the entries they govern.

#include "main_editor_addon_export.h"

#include <QString>

namespace MainEditor_vst_kelta_keltb {

// What the rules read.
struct MenuWindowState {
    bool libraryShown = false;
    bool multiCompareOn = false;
    bool voiceCompareOn = false;
    bool voiceMode = false;
    // 1 part tab, 2 audio-input tab.
    int activeTab = 1;
    // 0 multi common, 1 part.
    int partTabArea = 1;
    bool hasMemAPI = false;
    bool online = false;
    // Something of the mixing, or the current voice, was edited.
    bool mixingEdited = false;
    bool voiceEdited = false;
    bool undoAvailable = false;
    bool redoAvailable = false;
    bool copyPossible = false;
    bool pastePossible = false;
};

enum class MenuRule {
    File,
    Edit,
    Bulk,
    Undo,
    Redo,
    Copy,
    Paste,
    MultiInitialize,
    VoiceInitialize,
    GlobalStore,
    MultiStore,
    VoiceStore,
    MultiCompare,
    VoiceCompare,
    // Enabled only while the instrument is online.
    Online,
};

MAIN_EDITOR_ADDON_EXPORT bool menuRuleAllows(MenuRule rule, const MenuWindowState& state);

// The menus by their untranslated titles.
namespace MenuTitle {
constexpr const char* File = "&File";
constexpr const char* Edit = "&Edit";
constexpr const char* Bulk = "&Bulk";
} // namespace MenuTitle

// One entry of a shell menu that the rules govern, found by its position
// (separators counted) and acted on only while it carries its text.
struct MenuEntry {
    const char* menu;
    int position;
    // The entry's text in its owner's translation context.
    const char* context;
    const char* text;
    MenuRule rule;
};

// The governed entries, in the order the rules are applied.
struct MenuEntryTable {
    const MenuEntry* begin;
    const MenuEntry* end;
};
MAIN_EDITOR_ADDON_EXPORT MenuEntryTable governedMenuEntries();

// The entries that exist in multi mode only, and the voice-initialise entry
// with its two texts.
MAIN_EDITOR_ADDON_EXPORT MenuEntryTable multiModeOnlyEntries();
MAIN_EDITOR_ADDON_EXPORT const MenuEntry& voiceInitializeEntry();
MAIN_EDITOR_ADDON_EXPORT QString voiceInitializeText(bool voiceMode);

// The entry's expected text, translated in its context.
MAIN_EDITOR_ADDON_EXPORT QString expectedText(const MenuEntry& entry);

} // namespace MainEditor_vst_kelta_keltb
