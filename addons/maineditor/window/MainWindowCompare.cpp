/*
 * Connects the compare state, held in CompareModes, to the main window. The window's slots toggle,
 * cancel or query the modes, and CompareModes works back through the CompareWindow overrides here
 * to ask whether a compare may start and to change the look of panels, menu marks and texts.
 * Nothing about the window is cached: part, mode and permission are read at each call. The Edit
 * menu entries are looked up anew each time as well, and a missing one is skipped.
 */
#include "addons/maineditor/window/MainWindowCompare.h"

#include "addons/maineditor/clipboard/MemAPILateSync.h"
#include "addons/maineditor/commands/EditMenuCommands.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/ShellWidgets.h"
#include "addons/maineditor/window/WindowPanels.h"

#include <QAction>
#include <QApplication>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The mixers told of each compare kind, in the order they are told.
constexpr MixerKind mixingCompareMixers[] = {MixerKind::PartS,      MixerKind::PartL,  MixerKind::ADFenlinkS,
                                             MixerKind::ADFenlinkL, MixerKind::VoiceS, MixerKind::VoiceL};
// The ADFenlink mixers are absent here, as they are told of the mixing compare only.
constexpr MixerKind voiceCompareMixers[] = {MixerKind::PartS, MixerKind::PartL, MixerKind::VoiceS, MixerKind::VoiceL};

// The kind's entry in the Edit menu.
QAction* compareAction(const MainEditorIEditorExtensions_vst_kelta_keltb& window, CompareWindow::Kind kind)
{
    const MenuEntry* entry =
        editMenuEntry(kind == CompareWindow::MixingCompare ? MenuRule::MultiCompare : MenuRule::VoiceCompare);
    return entry != nullptr ? window.governedMenuAction(*entry) : nullptr;
}

} // namespace

// m_modes is declared last, so the references are already set when it receives *this. The late
// synchronisation is kept as a reference to the window's unique_ptr because that is still empty at
// this point.
MainWindowCompare::MainWindowCompare(MainEditorIEditorExtensions_vst_kelta_keltb& window,
                                     MemAPI_vst_kelta_keltb::IClientServices* services, WindowPanels& panels,
                                     const InstrumentFacts& facts, const std::unique_ptr<MemAPILateSync>& lateSync)
    : m_window(window), m_services(services), m_panels(panels), m_facts(facts), m_lateSync(lateSync),
      m_modes(*this)
{
}

J7RIMemAPI_vst_kelta_keltb* MainWindowCompare::memapi() const { return m_window.memapi(); }

bool MainWindowCompare::mayStart(Kind kind) const
{
    // Asks the same menu rules that enable the two compare entries, so a start and its entry
    // follow one condition.
    return kind == MixingCompare ? m_window.canMultiCompare() : m_window.canVoiceCompare();
}

// Voice mode has a single part, number 0, whatever part was selected before.
int MainWindowCompare::voicePart() const { return m_facts.voiceMode() ? 0 : m_window.currentPart(); }

bool MainWindowCompare::pointerGestureRunning() const
{
    return QApplication::mouseButtons().testFlag(Qt::LeftButton);
}

// Dereferences the pointer untested: call it only once the window is bound and the object has been
// made.
ConsoleJobs_vst_kelta_keltb::LateSyncHost& MainWindowCompare::lateSyncHost() { return *m_lateSync; }

// Acts on the shell's whole main widget, so each call with true needs a later one with false, or
// the shell stays unpainted.
void MainWindowCompare::suspendUpdates(bool suspend)
{
    if (QWidget* widget = shellMainWidget(m_services))
        widget->setUpdatesEnabled(!suspend);
}

void MainWindowCompare::showCompareLook(Kind kind, bool on)
{
    // modeSync is used without a test and must exist by now, while the tree and keyboard panels
    // may be absent.
    m_panels.modeSync->compareMode(on);
    if (kind == MixingCompare) {
        for (MixerKind mixer : mixingCompareMixers)
            m_panels.mixer(mixer).multiCompareMode(on);
    } else {
        for (MixerKind mixer : voiceCompareMixers)
            m_panels.mixer(mixer).voiceCompareMode(on);
    }
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->compareMode(on);
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->compareMode(on);
}

void MainWindowCompare::setIdleText(const QString& text) { m_window.setInfoHideMessage(text); }

// Passing true applies the menu rules at once instead of after the timer, so the entries match the
// new compare state on return.
void MainWindowCompare::compareChanged()
{
    m_window.updateMenuEnable(true);
    m_window.setFocus(Qt::OtherFocusReason);
}

// The mark shows only on a checkable action, so makeEntriesCheckable() has to run before.
void MainWindowCompare::setCheckMark(Kind kind, bool on)
{
    if (QAction* action = compareAction(m_window, kind))
        action->setChecked(on);
}

// Finds the actions through the shell's menus, so those must be filled when this is called; an
// entry not found stays uncheckable.
void MainWindowCompare::makeEntriesCheckable()
{
    for (Kind kind : {MixingCompare, VoiceCompare})
        if (QAction* action = compareAction(m_window, kind))
            action->setCheckable(true);
}

} // namespace MainEditor_vst_kelta_keltb

// --- The window's compare slots ----------------------------------------------

using MainEditor_vst_kelta_keltb::CompareWindow;

int MainEditorIEditorExtensions_vst_kelta_keltb::compareKind() const { return m_compare->modes().kind(); }

bool MainEditorIEditorExtensions_vst_kelta_keltb::isMultiCompareOn() const
{
    return m_compare->modes().isOn(CompareWindow::MixingCompare);
}

bool MainEditorIEditorExtensions_vst_kelta_keltb::isVoiceCompareOn() const
{
    return m_compare->modes().isOn(CompareWindow::VoiceCompare);
}

bool MainEditorIEditorExtensions_vst_kelta_keltb::isCompareOn() const { return m_compare->modes().anyOn(); }

void MainEditorIEditorExtensions_vst_kelta_keltb::doMultiCompare()
{
    m_compare->modes().toggle(CompareWindow::MixingCompare);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doVoiceCompare()
{
    m_compare->modes().toggle(CompareWindow::VoiceCompare);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::cancelCompare() { m_compare->modes().cancel(); }
void MainEditorIEditorExtensions_vst_kelta_keltb::abortVoiceCompare() { m_compare->modes().abortVoice(); }
