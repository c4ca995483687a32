/*
 * Decides whether a menu entry may be used by evaluating one boolean expression per rule over a
 * snapshot of the state, and hands out the constant tables that tie entries to rules. Nothing is
 * remembered between calls, so a caller must ask again when the state changes. Texts are stored
 * untranslated and looked up on each request, so they follow the translators installed at that
 * moment.
 */
#include "addons/maineditor/menus/MenuRules.h"

#include <QCoreApplication>

#include <iterator>

namespace MainEditor_vst_kelta_keltb {

namespace {

// A context must be the one the text was translated under; otherwise translate() finds nothing and
// returns the source text.
const char* const MainEditorContext = "mainEditorAddOn";
const char* const SyncContext = "SyncAddOn";
const char* const StoreContext = "ImportStoreAddOn";
const char* const TranslateMenuContext = "CEventFilter";
const char* const MenuItemVoiceInitializeMultiMode = QT_TRANSLATE_NOOP("CEventFilter", "I&nitialize Current Part Voice...");
const char* const MenuItemVoiceInitializeVoiceMode = QT_TRANSLATE_NOOP("CEventFilter", "I&nitialize Current Voice...");

// Other code here picks entries by index: multiOnly takes 5, 8 and 10, and voiceInitializeEntry()
// takes 6. Inserting or reordering rows means adjusting those too. Row 6 has a null text because
// its wording depends on the mode and comes from voiceInitializeText().
const MenuEntry governed[] = {
    {MenuTitle::File, 8, SyncContext, "&Hardware Utility...", MenuRule::Online},
    {MenuTitle::Edit, 0, MainEditorContext, "&Undo", MenuRule::Undo},
    {MenuTitle::Edit, 1, MainEditorContext, "&Redo", MenuRule::Redo},
    {MenuTitle::Edit, 3, MainEditorContext, "&Copy", MenuRule::Copy},
    {MenuTitle::Edit, 4, MainEditorContext, "&Paste", MenuRule::Paste},
    {MenuTitle::Edit, 6, SyncContext, "&Initialize Current Mixing...", MenuRule::MultiInitialize},
    {MenuTitle::Edit, 7, TranslateMenuContext, nullptr, MenuRule::VoiceInitialize},
    {MenuTitle::Edit, 9, StoreContext, "Store Global", MenuRule::GlobalStore},
    {MenuTitle::Edit, 10, StoreContext, "Store Mixing", MenuRule::MultiStore},
    {MenuTitle::Edit, 11, StoreContext, "&Store Voice...", MenuRule::VoiceStore},
    {MenuTitle::Edit, 13, MainEditorContext, "&Mixing Compare", MenuRule::MultiCompare},
    {MenuTitle::Edit, 14, MainEditorContext, "&Voice Compare", MenuRule::VoiceCompare},
};

// Positions in `governed` of Initialise Current Mixing, Store Mixing, Mixing Compare.
const MenuEntry multiOnly[] = {governed[5], governed[8], governed[10]};

bool partVoiceSelected(const MenuWindowState& s)
{
    // The part area matters only outside voice mode: with tab 1, area 0 gives false in multi mode
    // but true in voice mode.
    return s.activeTab == 1 && (s.partTabArea == 1 || s.voiceMode);
}

bool noCompare(const MenuWindowState& s)
{
    return !s.multiCompareOn && !s.voiceCompareOn;
}

} // namespace

bool menuRuleAllows(MenuRule rule, const MenuWindowState& s)
{
    switch (rule) {
    case MenuRule::File:
    case MenuRule::Edit:
        return !s.libraryShown;
    case MenuRule::Bulk:
        return !s.libraryShown && noCompare(s);
    case MenuRule::Undo:
        return s.hasMemAPI && !s.libraryShown && noCompare(s) && s.undoAvailable;
    case MenuRule::Redo:
        return s.hasMemAPI && !s.libraryShown && noCompare(s) && s.redoAvailable;
    case MenuRule::Copy:
        return s.copyPossible;
    case MenuRule::Paste:
        return s.pastePossible;
    case MenuRule::MultiInitialize:
        return !s.libraryShown && !s.voiceMode;
    case MenuRule::VoiceInitialize:
        return !s.libraryShown && partVoiceSelected(s);
    case MenuRule::GlobalStore:
        return !s.libraryShown && noCompare(s) && s.hasMemAPI && s.online;
    case MenuRule::MultiStore:
        return !s.libraryShown && noCompare(s) && s.hasMemAPI && s.online && !s.voiceMode;
    case MenuRule::VoiceStore:
        return !s.libraryShown && noCompare(s) && partVoiceSelected(s);
    case MenuRule::MultiCompare:
        // A running compare enables its own entry whatever the other flags say; the edited,
        // library and mode checks apply only to starting one.
        return s.multiCompareOn || (s.mixingEdited && !s.libraryShown && !s.voiceMode);
    case MenuRule::VoiceCompare:
        return s.voiceCompareOn || (s.voiceEdited && !s.libraryShown && partVoiceSelected(s));
    case MenuRule::Online:
        return s.online;
    }
    // Reached only with a value that is no enumerator. As the switch has no default, compilers
    // that check enum switches can report a newly added rule without a case.
    return false;
}

MenuEntryTable governedMenuEntries()
{
    // The pointers refer to a static array, so they stay valid for the whole run; end is one past
    // the last entry and must not be dereferenced.
    return {std::begin(governed), std::end(governed)};
}

MenuEntryTable multiModeOnlyEntries()
{
    return {std::begin(multiOnly), std::end(multiOnly)};
}

const MenuEntry& voiceInitializeEntry()
{
    return governed[6];
}

QString voiceInitializeText(bool voiceMode)
{
    return QCoreApplication::translate(TranslateMenuContext, voiceMode ? MenuItemVoiceInitializeVoiceMode
                                                                       : MenuItemVoiceInitializeMultiMode);
}

QString expectedText(const MenuEntry& entry)
{
    return QCoreApplication::translate(entry.context, entry.text);
}

} // namespace MainEditor_vst_kelta_keltb
