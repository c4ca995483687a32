/*
 * Moves the selection and makes everything that shows it follow. A move stores the new area and
 * part, then tells the mixer slots, the tree and, through the memory API, the editor state. The
 * tab changes call these moves to return to the area remembered for their tab. updateSelectPart
 * works in the opposite direction: it reads the instrument's part and emits a signal, and
 * m_writingFollowedPart keeps the class's own write from coming back as a new move.
 */
#include "addons/maineditor/window/PartSelection.h"

#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/InstrumentFacts.h"
#include "addons/maineditor/window/SelectionHost.h"
#include "addons/maineditor/window/WindowPanels.h"

#include "console/memapi/J7RIMemAPI.h"

namespace MainEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

// Parts are numbered from 0, so sixteen parts end at 15; partDown stops here.
constexpr int LastPart = 15;

} // namespace

PartSelection::PartSelection(SelectionHost& host, WindowPanels& panels, InstrumentFacts& facts)
    : m_host(host), m_panels(panels), m_facts(facts)
{
}

// Without a bound memory API the value is dropped, while the fields of this class still change.
void PartSelection::setEditorState(short param, int value)
{
    if (m_memapi != nullptr)
        m_memapi->MAPI_setIndParam(EditorState::Element, param, 0, value, m_memapi->MAPI_dirtyAllFlags(),
                                   IMemAPI::kPostDefault);
}

void PartSelection::selectPartTab(bool force)
{
    if (!force && m_activeTab == 1)
        return;
    m_host.holdUpdates(true);
    // Set before any move below, since selectMultiCommon reads the active tab to decide which
    // tab's remembered area it overwrites.
    m_activeTab = 1;
    m_host.layoutTabPanels();
    const auto [small, large] = m_host.tabMixers();
    for (MixerKind kind : {small, large}) {
        MixerSlot& slot = m_panels.mixer(kind);
        // The strips first show the area still current from the tab being left; the restore
        // further down corrects them if this tab remembers another one.
        if (m_currentArea != 1)
            slot.setMultiCommon();
        else if (m_facts.voiceMode())
            slot.setVoicePart();
        else
            slot.setPart(m_currentPart);
    }
    if (m_panels.treeAndInfo != nullptr) {
        if (m_currentArea == 1)
            m_panels.treeAndInfo->setPart(m_facts.voiceMode() ? 0 : m_currentPart);
        else
            m_panels.treeAndInfo->setMultiCommon();
    }
    m_host.hideOtherMixers();
    // Say the audio-input tab had area 2 and this tab remembers area 1 with part 4. The areas
    // differ, so selectMultiPart(4) runs and, finding area 2, makes the panels follow part 4. With
    // equal areas and no force nothing has to be restored.
    if (force || m_currentArea != m_partTabArea) {
        if (m_partTabArea == 1) {
            if (m_facts.voiceMode())
                selectVoicePart(force);
            else
                selectMultiPart(m_currentPart, force, false);
        } else {
            selectMultiCommon(force);
        }
    }
    if (m_facts.voiceMode())
        m_host.restartMenuTimer();
    setEditorState(EditorState::SelectTab.param, 0);
    // Pairs with the hold at the top. The early return stands before that hold, so a return added
    // in between would leave updates held.
    m_host.holdUpdates(false);
}

void PartSelection::selectADFenlinkTab(bool force)
{
    if (!force && m_activeTab == 2)
        return;
    m_host.holdUpdates(true);
    m_activeTab = 2;
    m_host.layoutTabPanels();
    m_host.hideOtherMixers();
    m_host.closeLibraryForOtherContent(false);
    // The same restore as in selectPartTab, with this tab's own remembered area and part: coming
    // from area 1 with area 0 remembered, selectMultiCommon runs.
    if (force || m_currentArea != m_audioInputTabArea) {
        if (m_audioInputTabArea == 2)
            selectADFenlink(m_currentAudioInputPart, force);
        else
            selectMultiCommon(force);
    }
    if (m_facts.voiceMode())
        m_host.restartMenuTimer();
    setEditorState(EditorState::SelectTab.param, 1);
    m_host.holdUpdates(false);
}

void PartSelection::selectMultiCommon(bool force)
{
    if (force || m_currentArea != 0) {
        m_currentArea = 0;
        const auto [small, large] = m_host.tabMixers();
        for (MixerKind kind : {small, large})
            m_panels.mixer(kind).setMultiCommon();
        // Only the active tab's memory changes. Choosing multi common on one tab leaves the other
        // tab's part to be found again on return.
        if (m_activeTab == 2) {
            m_audioInputTabArea = 0;
            setEditorState(EditorState::SelectAudioInputPartBar.param, 0);
        } else {
            m_partTabArea = 0;
            setEditorState(EditorState::SelectPartBar.param, 0);
        }
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->setMultiCommon();
        m_host.closeLibraryForOtherContent(false);
    }
    // Done even when the selection stays, because a click on the selected strip still makes the
    // mixer the area for copy and paste.
    m_copyArea = CopyPasteWindow::MixerArea;
    m_host.restartMenuTimer();
}

void PartSelection::selectMultiPart(int part, bool force, bool silent)
{
    // In voice mode a part is followed only with force. In mixing mode a call for the part already
    // selected changes no panel.
    const bool follow = force || (!m_facts.voiceMode() && (m_currentArea != 1 || m_currentPart != part));
    if (follow) {
        m_currentArea = 1;
        m_partTabArea = 1;
        m_currentPart = part;
        for (MixerKind kind : {MixerKind::PartS, MixerKind::PartL})
            m_panels.mixer(kind).setPart(part);
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->setPart(part);
        if (m_panels.keyboard != nullptr)
            m_panels.keyboard->setPart(part);
        if (m_panels.openLibrary != nullptr && m_panels.openLibrary->libraryKind() == LibraryKind::Voice)
            m_panels.openLibrary->setPart(part, silent);
        m_facts.followPart(part);
        setEditorState(EditorState::SelectPartBar.param, 1);
        setEditorState(EditorState::SelectPart.param, part);
        m_host.closeLibraryForOtherContent(true);
    }
    if (m_memapi != nullptr) {
        // The write can make the instrument report the part back. While the flag is set,
        // updateSelectPart takes the same part for an echo and returns; the old value is put back
        // when the block ends.
        const QScopedValueRollback<bool> writing(m_writingFollowedPart, follow);
        // Writes m_currentPart and not the argument, and does so without a follow too. In voice
        // mode with part 2 current, an unforced call for part 5 writes 2 again.
        m_memapi->MAPI_setIndParam(CurrentSelectPart.element, CurrentSelectPart.param, 0, m_currentPart,
                                   m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
    }
    m_copyArea = CopyPasteWindow::MixerArea;
    m_host.restartMenuTimer();
    m_host.updateInfo(true);
}

void PartSelection::selectVoicePart(bool force)
{
    // Without force this does nothing outside voice mode. m_currentPart is left as it was,
    // although the tree is set to part 0.
    if (force || (m_facts.voiceMode() && m_currentArea != 1)) {
        m_currentArea = 1;
        m_partTabArea = 1;
        for (MixerKind kind : {MixerKind::VoiceS, MixerKind::VoiceL})
            m_panels.mixer(kind).setVoicePart();
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->setPart(0);
        setEditorState(EditorState::SelectPartBar.param, 1);
        m_host.closeLibraryForOtherContent(true);
    }
    m_copyArea = CopyPasteWindow::MixerArea;
    m_host.restartMenuTimer();
    m_host.updateInfo(true);
}

void PartSelection::selectADFenlink(int part, bool force)
{
    if (force || m_currentArea != 2 || m_currentAudioInputPart != part) {
        m_currentArea = 2;
        m_audioInputTabArea = 2;
        // Kept apart from m_currentPart, and the instrument's current part is not written, so the
        // part tab finds its former part again.
        m_currentAudioInputPart = part;
        for (MixerKind kind : {MixerKind::ADFenlinkS, MixerKind::ADFenlinkL})
            m_panels.mixer(kind).setPart(part);
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->setADFenlink(part);
        setEditorState(EditorState::SelectAudioInputPartBar.param, 1);
        setEditorState(EditorState::SelectAudioInputPart.param, part);
    }
    m_copyArea = CopyPasteWindow::MixerArea;
    m_host.restartMenuTimer();
    m_host.updateInfo(true);
}

void PartSelection::updateSelectPart(bool checkSubWindow)
{
    if (m_host.voiceCompareOn() || m_panels.openLibrary != nullptr)
        return;
    if (checkSubWindow && m_host.otherEditorInFront())
        return;
    const int part = m_memapi != nullptr ? m_memapi->MAPI_getIndParam(CurrentSelectPart.element,
                                                                      CurrentSelectPart.param, 0, false)
                                         : 0;
    // Only a report of the same part is ignored; a different one goes through even while the flag
    // is set.
    if (m_writingFollowedPart && part == m_currentPart)
        return;
    // Stored before the signal goes out. A slot that calls selectMultiPart with this part while
    // area 1 is selected must pass force, or the call sees no change and the panels stay behind.
    m_currentPart = part;
    if (!m_facts.voiceMode())
        emit instrumentSelectedPart(m_currentPart);
}

void PartSelection::partUp()
{
    if (m_host.voiceCompareOn())
        return;
    if (m_currentArea == 2) {
        if (m_currentAudioInputPart > 0)
            selectADFenlink(m_currentAudioInputPart - 1, false);
        else
            selectMultiCommon(false);
    } else if (m_currentArea == 1) {
        // Multi common lies above part 0: from part 1 the steps are part 0, then multi common,
        // where a further step up changes nothing. Voice mode has a single part, so one step
        // reaches multi common.
        if (m_facts.voiceMode() || m_currentPart == 0)
            selectMultiCommon(false);
        else
            selectMultiPart(m_currentPart - 1, false, false);
    }
    setFocusBarSelect();
}

void PartSelection::partDown()
{
    if (m_host.voiceCompareOn())
        return;
    if (m_currentArea == 1) {
        if (!m_facts.voiceMode() && m_currentPart < LastPart)
            selectMultiPart(m_currentPart + 1, false, false);
    } else if (m_currentArea == 0) {
        // From multi common the tab and the mode choose the first strip below: audio-input part 0,
        // the voice part or part 0.
        if (m_activeTab == 2)
            selectADFenlink(0, false);
        else if (m_facts.voiceMode())
            selectVoicePart(false);
        else
            selectMultiPart(0, false, false);
    }
    setFocusBarSelect();
}

void PartSelection::setFocusBarSelect()
{
    MixerPanel* panel = nullptr;
    // Voice mode is tested first and so wins over the active tab. The small strip is used while
    // the edit screen is shown, else the large one; a panel not yet made gets no focus.
    if (m_facts.voiceMode())
        panel = m_host.mixer(m_host.editScreenShown() ? MixerKind::VoiceS : MixerKind::VoiceL);
    else if (m_activeTab == 2)
        panel = m_host.mixer(m_host.editScreenShown() ? MixerKind::ADFenlinkS : MixerKind::ADFenlinkL);
    else if (m_activeTab == 1)
        panel = m_host.mixer(m_host.editScreenShown() ? MixerKind::PartS : MixerKind::PartL);
    if (panel != nullptr)
        panel->setFocusSelect();
}

} // namespace MainEditor_vst_kelta_keltb
