// The main window's menu enablement and what follows the instrument's mode,
// voice type and online state.
#include "addons/maineditor/menus/MenuRules.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/ShellWidgets.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <array>

using namespace MainEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Long enough to gather a burst of state changes into one menu update.
constexpr int MenuDelayMs = 10;
// Parts run from 0 to 15.
constexpr int PartCount = 16;

// The shell's menus are looked up by their translated title, so the table's titles must go through
// this before each lookup.
QString menuTitle(const char* title)
{
    return QCoreApplication::translate("mainEditorAddOn", title);
}

} // namespace

// A start while the timer runs begins the wait anew: calls at 0, 4 and 8 ms give a first timeout
// near 18 ms, not three.
void MainEditorIEditorExtensions_vst_kelta_keltb::restartMenuTimer()
{
    m_menuTimer.start(MenuDelayMs, this);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::updateMenuEnable(bool now)
{
    if (!now) {
        restartMenuTimer();
        return;
    }
    applyMenuRules();
}

// The position is an index into all the menu's actions, separators and hidden ones included. No
// services, an unknown title or an index out of range gives null.
QAction* MainEditorIEditorExtensions_vst_kelta_keltb::getMenuAction(const QString& title, int position) const
{
    QMenu* menu = nullptr;
    if (m_services == nullptr || m_services->CS_menuObject(title, &menu) != MemAPI_Success || menu == nullptr)
        return nullptr;
    const QList<QAction*> actions = menu->actions();
    return position >= 0 && position < actions.size() ? actions[position] : nullptr;
}

// The entry at the table's position, when it carries the text the table
// expects there; another add-on's set of entries may have moved it.
QAction* MainEditorIEditorExtensions_vst_kelta_keltb::governedMenuAction(const MenuEntry& entry) const
{
    QAction* action = getMenuAction(menuTitle(entry.menu), entry.position);
    if (action == nullptr)
        return nullptr;
    // An entry without a text in the table is the voice initialise one, which followMode() renames
    // with the mode. Both wordings are accepted, so it is found before and after the renaming.
    const bool expected = entry.text != nullptr ? action->text() == expectedText(entry)
                                                : action->text() == voiceInitializeText(false) ||
                                                      action->text() == voiceInitializeText(true);
    return expected ? action : nullptr;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::menuEnableChange(QMenu* menu, bool enable)
{
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        action->setEnabled(enable);
        // Descends into submenus; a plain action has a null menu, which ends the recursion.
        menuEnableChange(action->menu(), enable);
    }
}

void MainEditorIEditorExtensions_vst_kelta_keltb::menuEnableChange(const QString& title, bool enable)
{
    QMenu* menu = nullptr;
    if (m_services != nullptr && m_services->CS_menuObject(title, &menu) == MemAPI_Success)
        menuEnableChange(menu, enable);
}

// Enabling one entry also enables the menu's own title, as the entry could not be reached under a
// disabled one. Disabling an entry leaves the title alone.
void MainEditorIEditorExtensions_vst_kelta_keltb::menuEnableChange(const QString& title, int position, bool enable)
{
    QAction* action = getMenuAction(title, position);
    if (action == nullptr)
        return;
    action->setEnabled(enable);
    QMenu* menu = nullptr;
    // m_services needs no test here: getMenuAction() has already found an action through it.
    if (enable && m_services->CS_menuObject(title, &menu) == MemAPI_Success && menu != nullptr)
        menu->menuAction()->setEnabled(true);
}

// Gathers in one record what the menu rules decide on. Without a MemAPI the edited, undo and redo
// fields keep their initial values.
MenuWindowState MainEditorIEditorExtensions_vst_kelta_keltb::menuState() const
{
    MenuWindowState state;
    state.libraryShown = m_libraryShown;
    state.multiCompareOn = isMultiCompareOn();
    state.voiceCompareOn = isVoiceCompareOn();
    state.voiceMode = m_facts.voiceMode();
    state.activeTab = m_selection.activeTab();
    state.partTabArea = m_selection.partTabArea();
    state.hasMemAPI = m_memapi != nullptr;
    state.online = m_facts.online();
    if (m_memapi != nullptr) {
        state.mixingEdited = editorValue(EditFlag::All.element, EditFlag::All.param, 0) != 0;
        // The voice edit flag is read per part: part 0 in voice mode, otherwise the selected part.
        state.voiceEdited =
            editorValue(EditFlag::Voice.element, EditFlag::Voice.param, short(m_facts.voiceMode() ? 0 : m_selection.part())) != 0;
        // The argument picks the direction, true for undo and false for redo.
        state.undoAvailable = m_memapi->MAPI_canUndoRedo(true) == MemAPI_Success;
        state.redoAvailable = m_memapi->MAPI_canUndoRedo(false) == MemAPI_Success;
    }
    state.copyPossible = canCopy();
    state.pastePossible = canPaste();
    return state;
}

// This and the following queries build a new state at each call, so their answers are current even
// while a menu update is still waiting for its timer.
bool MainEditorIEditorExtensions_vst_kelta_keltb::canFile() const { return menuRuleAllows(MenuRule::File, menuState()); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canEdit() const { return menuRuleAllows(MenuRule::Edit, menuState()); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canBulk() const { return menuRuleAllows(MenuRule::Bulk, menuState()); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canUndo() const { return menuRuleAllows(MenuRule::Undo, menuState()); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canRedo() const { return menuRuleAllows(MenuRule::Redo, menuState()); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canMultiInitialize() const
{
    return menuRuleAllows(MenuRule::MultiInitialize, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canVoiceInitialize() const
{
    return menuRuleAllows(MenuRule::VoiceInitialize, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canGlobalStore() const
{
    return menuRuleAllows(MenuRule::GlobalStore, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canMultiStore() const
{
    return menuRuleAllows(MenuRule::MultiStore, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canVoiceStore() const
{
    return menuRuleAllows(MenuRule::VoiceStore, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canMultiCompare() const
{
    return menuRuleAllows(MenuRule::MultiCompare, menuState());
}
bool MainEditorIEditorExtensions_vst_kelta_keltb::canVoiceCompare() const
{
    return menuRuleAllows(MenuRule::VoiceCompare, menuState());
}

void MainEditorIEditorExtensions_vst_kelta_keltb::applyMenuRules()
{
    // Counts each pass, including those that end at the locked menu bar.
    ++m_menuUpdates;
    QMainWindow* window = shellMainWindow(m_services);
    QMenuBar* bar = window != nullptr ? window->menuBar() : nullptr;
    // While the MemAPI locks the bar, only the bar is disabled and the entries keep their state.
    // The next pass after unlocking enables the bar and works out the entries again.
    if (m_memapi != nullptr && m_memapi->MAPI_isLockMenuBar()) {
        if (bar != nullptr)
            bar->setEnabled(false);
        return;
    }
    if (bar != nullptr)
        bar->setEnabled(true);
    // One snapshot serves all the rules below, so the entries cannot disagree with each other
    // within a pass.
    const MenuWindowState state = menuState();
    // Whole menus come first and single entries after them, because the whole-menu call overwrites
    // every entry. With Edit allowed and Undo refused, Undo is first enabled with the rest and
    // then disabled by its own rule; in the reverse order it would stay enabled.
    menuEnableChange(menuTitle(MenuTitle::File), menuRuleAllows(MenuRule::File, state));
    menuEnableChange(menuTitle(MenuTitle::Edit), menuRuleAllows(MenuRule::Edit, state));
    const MenuEntryTable entries = governedMenuEntries();
    // An entry whose text does not match its position is passed over and keeps what the whole-menu
    // call gave it.
    for (const MenuEntry* entry = entries.begin; entry != entries.end; ++entry)
        if (governedMenuAction(*entry) != nullptr)
            menuEnableChange(menuTitle(entry->menu), entry->position, menuRuleAllows(entry->rule, state));
    menuEnableChange(menuTitle(MenuTitle::Bulk), menuRuleAllows(MenuRule::Bulk, state));
}

// Brings panels, part and menus in line with the instrument's mode, with repainting held
// meanwhile. The hold is released in the last line, so an early return added in between would
// leave it in place.
void MainEditorIEditorExtensions_vst_kelta_keltb::followMode()
{
    incUpdatesEnabled();
    // Note indicators are cleared on the mixers of the mode now in force: part 0 in voice mode,
    // all 16 parts otherwise.
    if (m_facts.voiceMode()) {
        for (MixerKind kind : {MixerKind::VoiceS, MixerKind::VoiceL})
            mixerSlot(kind).noteStatusClear(0);
    } else {
        for (MixerKind kind : {MixerKind::PartS, MixerKind::PartL})
            for (int part = 0; part < PartCount; ++part)
                mixerSlot(kind).noteStatusClear(part);
    }
    if (m_selection.activeTab() == 1)
        selectPartTab(true);
    for (MixerKind kind : {MixerKind::ADFenlinkS, MixerKind::ADFenlinkL})
        mixerSlot(kind).voiceMode(m_facts.voiceMode());
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->voiceMode(m_facts.voiceMode());
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->voiceMode(m_facts.voiceMode());

    // Follows the panels' mode calls, so they already know the mode when the part reaches them.
    followPart(m_facts.voiceMode() ? 0 : m_selection.part());

    const MenuEntryTable multiOnly = multiModeOnlyEntries();
    // Hiding keeps the action in its menu's list, so the positions of the entries after it still
    // hold.
    for (const MenuEntry* entry = multiOnly.begin; entry != multiOnly.end; ++entry)
        if (QAction* action = governedMenuAction(*entry))
            action->setVisible(!m_facts.voiceMode());
    if (QAction* action = governedMenuAction(voiceInitializeEntry()))
        action->setText(voiceInitializeText(m_facts.voiceMode()));
    // The entries' enabled states follow through the timer, not within this call.
    restartMenuTimer();
    decUpdatesEnabled();
}

// Runs for both directions. Going offline first ends self compare and audition, which needs a
// MemAPI; the part display and the menus are refreshed either way.
void MainEditorIEditorExtensions_vst_kelta_keltb::followOnline()
{
    if (m_memapi != nullptr && !m_facts.online())
        endSelfCompareAndAudition(*this);
    updateSelectPart(false);
    restartMenuTimer();
}

// Calls have to come in pairs, true before the mode change and false after it, as the flag goes
// straight to the update hold.
void MainEditorIEditorExtensions_vst_kelta_keltb::modeChanging(bool changing)
{
    holdUpdates(changing);
}
