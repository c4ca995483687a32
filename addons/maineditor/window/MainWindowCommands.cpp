// The main window's one-shot commands: the Edit-menu entries of other
// add-ons, drum-key initialisation, mute all, solo, MIDI reset and cancel.
#include "addons/maineditor/commands/EditMenuCommands.h"
#include "addons/maineditor/commands/PartSwitchCommands.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include <QAction>

using namespace MainEditor_vst_kelta_keltb;

// Checks the rule against a fresh menuState(), not the entry's enabled flag, which may still wait
// for the menu timer.
void MainEditorIEditorExtensions_vst_kelta_keltb::runEditMenuCommand(MenuRule rule)
{
    if (!menuRuleAllows(rule, menuState()))
        return;
    const MenuEntry* entry = editMenuEntry(rule);
    // governedMenuAction() gives null when the entry at the table's position carries another text,
    // so an action moved in by another add-on is not triggered.
    if (QAction* action = entry != nullptr ? governedMenuAction(*entry) : nullptr)
        action->activate(QAction::Trigger);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doMultiInitialize()
{
    runEditMenuCommand(MenuRule::MultiInitialize);
}
void MainEditorIEditorExtensions_vst_kelta_keltb::doVoiceInitialize()
{
    runEditMenuCommand(MenuRule::VoiceInitialize);
}
void MainEditorIEditorExtensions_vst_kelta_keltb::doGlobalStore() { runEditMenuCommand(MenuRule::GlobalStore); }
void MainEditorIEditorExtensions_vst_kelta_keltb::doMultiStore() { runEditMenuCommand(MenuRule::MultiStore); }
void MainEditorIEditorExtensions_vst_kelta_keltb::doVoiceStore() { runEditMenuCommand(MenuRule::VoiceStore); }

// The compare test comes first because the keyboard's canDrumInitialize() also selects the key
// under the position; while a compare is on, the selection stays untouched.
bool MainEditorIEditorExtensions_vst_kelta_keltb::canDrumInitialize(const QPoint& globalPos)
{
    return !isCompareOn() && m_panels.keyboard != nullptr &&
           m_panels.keyboard->canDrumInitialize(globalPos);
}

// Works on the key the keyboard panel holds as selected, so canDrumInitialize() has to accept a
// position first.
void MainEditorIEditorExtensions_vst_kelta_keltb::doDrumInitializekey()
{
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->drumInitializeKey(false);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doDrumInitializeKeyWithWav()
{
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->drumInitializeKey(true);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::muteAll()
{
    if (m_memapi != nullptr)
        muteAllParts(*m_memapi);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::soloChange(int part, bool on)
{
    if (m_memapi != nullptr)
        changeSolo(*m_memapi, part, on);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doMIDIReset()
{
    if (m_memapi != nullptr)
        resetMidi(*m_memapi, m_facts.voiceMode());
}

// Ends a compare before the library is cancelled. openLibraryOf() sets the open panel's pointer
// before the slide starts, so a non-null pointer alone does not mean the library is shown; both
// are tested.
void MainEditorIEditorExtensions_vst_kelta_keltb::cancel()
{
    cancelCompare();
    if (m_libraryShown && m_panels.openLibrary != nullptr)
        m_panels.openLibrary->cancel();
}
