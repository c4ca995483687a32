/*
 * Builds the part tree's widgets and wiring, makes its pages on demand, binds them to a part and
 * element, and lays the tree out again when the voice type changes. A new page passes from
 * createPage() through initializeEditor() to assignEditor(), and m_editorPart and m_editorElement
 * record what it was bound to, so that a later unforced assign can skip it. setPart() moves the
 * switches, notifiers and current page to the new part, then updateVoiceChange() reads the voice
 * type and shows the selection again with painting held off. Until initialize() supplies the
 * memapi, pages can be made but stay unbound.
 */
#include "addons/maineditor/tree/TreePart.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/tree/TreeFormParts.h"
#include "addons/maineditor/tree/TreeLinkLine.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QLabel>

#include <tuple>
#include <vector>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The first widget of class T below widget, depth first, else widget itself
// when it is a T, else null.
template <class T> QWidget* searchObject(QWidget* widget)
{
    // Children are searched before the widget itself is tested, so when one T contains another,
    // the inner one is returned.
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            if (QWidget* found = searchObject<T>(childWidget))
                return found;
    return qobject_cast<T*>(widget) != nullptr ? widget : nullptr;
}

} // namespace

TreePart::TreePart(QWidget* parent, TreeWindow* window)
    : CBgFrame_vst_kelta_keltb(parent), m_window(window), m_filters(this, window)
{
    setupUi(this);
    labelVoiceCommon->hide();
    labelPartCommonControlSet->hide();
    treeDrumKeyFilterSelect->hide();
    treeDrumKeyAmplitudeSelect->hide();
    selectDrumKey->installEventFilter(this);

    // The masks take the switches' geometry once, here, and do not follow a later move or resize.
    m_normalSwitchMask = new QLabel(this);
    m_normalSwitchMask->setGeometry(elementSwitchNormal->geometry());
    m_normalSwitchMask->raise();
    m_normalSwitchMask->hide();
    m_drumSwitchMask = new QLabel(this);
    m_drumSwitchMask->setGeometry(elementSwitchDrum->geometry());
    m_drumSwitchMask->raise();
    m_drumSwitchMask->hide();
    m_linkLayer = new CExpress(this);
    m_linkLayer->setGeometry(QRect(0, 0, width(), height()));
    m_flashFrame = new QLabel(this);
    m_flashFrame->hide();

    selectDrum->hide();

    // Matches the starting m_element of 0.
    m_currentElementButton = selectElement1;
    CRadioButton_vst_kelta_keltb* tabs[] = {selectElement1, selectElement2, selectElement3, selectElement4,
                                            selectElement5, selectElement6, selectElement7, selectElement8};
    // The pictures are numbered from 1 while the index runs from 0: n = 0 gives
    // srdn_nsw_inf_tab_off_1.png.
    for (int n = 0; n < 8; ++n)
        m_imageNames.insert(tabs[n], QStringLiteral("srdn_nsw_inf_tab_off_%1.png").arg(n + 1));
    const std::pair<QObject*, const char*> names[] = {
        {selectPartCommonGeneral, "srdn_txt_inf_general_off.png"},
        {selectPartCommonArpeggiator, "srdn_txt_inf_arp_off.png"},
        {selectPartCommonLFO, "srdn_txt_inf_lfo_off.png"},
        {selectPartCommonEffect, "srdn_txt_inf_effect_off.png"},
        {selectElementOscillatorPitch, "srdn_txt_inf_osc_pitch_off.png"},
        {selectElementFilter, "srdn_txt_inf_filter_off.png"},
        {selectElementAmplitude, "srdn_txt_inf_amp_off.png"},
        {selectElementLFOEQ, "srdn_txt_inf_lfo_eq_off.png"},
        {selectElementFilterTypeFEG, "srdn_txt_inf_type_feg_off.png"},
        {treeDrumKeyFilterSelect, "srdn_txt_inf_type_feg_off.png"},
        {selectElementFilterScale, "srdn_txt_inf_scale_off.png"},
        {selectElementAmplitudeScale, "srdn_txt_inf_scale_off.png"},
        {selectElementAmplitudeLevelPanAEG, "srdn_txt_inf_levpanaeg_off.png"},
        {treeDrumKeyAmplitudeSelect, "srdn_txt_inf_levpanaeg_off.png"},
        {labelPartCommonRcvControlSet, "srdn_txt_inf_rcv_ctrlset_off.png"},
        {labelPartCommonControlSet, "srdn_txt_inf_ctrlset_off.png"},
    };
    // These are the starting names that later picture changes are compared with, so they have to
    // agree with what the form shows at first.
    for (const auto& [widget, name] : names)
        m_imageNames.insert(widget, QString::fromLatin1(name));

    makeConnections();
    installFilters();
    // Comes last because showing the first page uses the picture names, the link layer and the
    // filters set up above.
    selected(true);
}

// The pages are deleted in the body, while the members still exist: each bound page's destroyed
// signal calls assignRelease(), which writes to the two hashes. The edit filter goes first, so the
// pages are torn down without it. A page already deleted elsewhere has a null QPointer, and
// deleting null does nothing.
TreePart::~TreePart()
{
    m_filters.edit.reset();
    for (QPointer<CEditor>& page : m_pages)
        delete page.data();
}

void TreePart::makeConnections()
{
    using Slot = void (TreePart::*)(bool);
    // Each row gives the buttons that share one slot. A button belongs in one row only, or a click
    // would run two slots.
    const std::pair<std::vector<QAbstractButton*>, Slot> rows[] = {
        {{selectNormalPartCommon, selectDrumPartCommon}, &TreePart::partCommonSelectClicked},
        {{selectNormalElement, selectDrumKey, selectElement1, selectElement2, selectElement3, selectElement4,
          selectElement5, selectElement6, selectElement7, selectElement8},
         &TreePart::partElementSelectClicked},
        {{selectNormalElementAll}, &TreePart::partElementAllClicked},
        {{selectPartCommonGeneral, selectPartCommonArpeggiator, selectPartCommonControlSet,
          selectPartCommonLFO, selectPartCommonEffect},
         &TreePart::partCommonEditorClicked},
        {{selectElementOscillatorPitch, selectElementFilter, selectElementAmplitude, selectElementLFOEQ},
         &TreePart::partElementEditorClicked},
        {{selectElementFilterTypeFEG, selectElementFilterScale, selectDrumKeyFilterTypeFEG},
         &TreePart::partElementFilterClicked},
        {{selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale, selectDrumKeyAmplitudeLevelPanAEG},
         &TreePart::partElementAmplitudeClicked},
    };
    for (const auto& [senders, slot] : rows)
        for (QAbstractButton* sender : senders) {
            // The slot runs with true as soon as the button goes down, and again on the completed
            // click with the button's checked state, so each of these slots has to tolerate being
            // called twice for one click. The member pointer is copied into the lambda because the
            // table is gone when the signal arrives.
            connect(sender, &QAbstractButton::pressed, this, [this, slot = slot] { (this->*slot)(true); });
            connect(sender, &QAbstractButton::clicked, this, slot);
            if (sender != selectNormalElement)
                TreeSupport::slideOnPress(this, sender, m_window);
        }
    connect(selectDrumKey, &QAbstractButton::clicked, this, &TreePart::clickDrumKey);
    connect(selectDrumKey, &QAbstractButton::toggled, this, &TreePart::toggleDrumKey);
}

void TreePart::installFilters()
{
    QWidget* const buttons[] = {selectNormalPartCommon,
                                selectDrumPartCommon,
                                selectNormalElement,
                                selectDrumKey,
                                selectElement1,
                                selectElement2,
                                selectElement3,
                                selectElement4,
                                selectElement5,
                                selectElement6,
                                selectElement7,
                                selectElement8,
                                selectNormalElementAll,
                                selectPartCommonGeneral,
                                selectPartCommonArpeggiator,
                                selectPartCommonControlSet,
                                selectPartCommonLFO,
                                selectPartCommonEffect,
                                selectElementOscillatorPitch,
                                selectElementFilter,
                                selectElementAmplitude,
                                selectElementLFOEQ,
                                selectElementFilterTypeFEG,
                                selectElementFilterScale,
                                selectDrumKeyFilterTypeFEG,
                                selectElementAmplitudeLevelPanAEG,
                                selectElementAmplitudeScale,
                                selectDrumKeyAmplitudeLevelPanAEG};
    for (QWidget* button : buttons)
        button->installEventFilter(m_filters.radio.get());
    // Qt calls the filter installed last first, so the tree sees these events before the radio
    // filter does. selectDrumKey already has the tree as a filter from the constructor; installing
    // it again only moves it to the front and does not make it run twice.
    for (QWidget* button : buttons)
        if (button != selectNormalElementAll)
            button->installEventFilter(this);
}

// The first twelve TreePage values double as indexes into m_pages, so MultiCommonEffect, value 12,
// and those after it give null. Once a page has been made, its pointer is returned even if it has
// become null; only createPage() makes a deleted page again.
CEditor* TreePart::page(TreePage kind)
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_pages.size())
        return nullptr;
    return m_pageMade[index] ? m_pages[index].data() : createPage(kind);
}

CEditor* TreePart::madePage(TreePage kind) const
{
    const auto index = static_cast<std::size_t>(kind);
    return index < m_pages.size() ? m_pages[index].data() : nullptr;
}

CEditor* TreePart::createPage(TreePage kind)
{
    // There is no range check here, so kind must be one of the twelve part pages.
    QPointer<CEditor>& slot = m_pages[static_cast<std::size_t>(kind)];
    // Returns the existing page, or null when there is no page maker to ask.
    if (slot != nullptr || m_window == nullptr || m_window->pageMaker() == nullptr)
        return slot;
    slot = m_window->pageMaker()->makePage(kind);
    if (slot == nullptr)
        return nullptr;
    m_pageMade[static_cast<std::size_t>(kind)] = true;
    initializeEditor(slot);
    // initializeEditor() has just put the edit filter on everything below the page; the name
    // editor is taken out again, so this has to follow that call.
    if (kind == TreePage::PartCommonGeneral)
        if (QWidget* name = searchObject<CNameEditor_vst_kelta_keltb>(slot))
            TreeSupport::removeFilterBelow(name, m_filters.edit.get());
    // The tab may have been restored by loadState() before the page existed; a new effect page
    // picks it up here.
    if (kind == TreePage::PartCommonEffect)
        m_window->pageMaker()->setEffectSelect(*slot, m_effectSelect);
    return slot;
}

void TreePart::initializeEditor(CEditor* page)
{
    NS_Utilities_vst_kelta_keltb::adjustFont(page);
    TreeSupport::installFilterBelow(page, m_filters.edit.get());
    // Without a memapi the page stays unbound; initialize() later hands the memapi to the pages
    // that exist by then.
    if (m_memapi != nullptr) {
        page->initialize(m_memapi);
        assignEditor(page, true);
    }
    updateEditFlag();
    if (m_isCompareMode)
        page->compareMode(true);
}

// A page that is of neither class is left as it is.
void TreePart::assignEditor(CEditor* page, bool force)
{
    if (auto* element = dynamic_cast<CElementEditor_vst_kelta_keltb*>(page))
        assignElementEditor(element, force);
    else if (auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(page))
        assignPartEditor(partPage, force);
}

void TreePart::assignPartEditor(CPartEditor_vst_kelta_keltb* page, bool force)
{
    if (m_memapi == nullptr)
        return;
    // A page without a record reads as -1, which matches no part from 0 up, so its first bind goes
    // through. A page recorded for part 3 is skipped while m_part is 3 and bound again once it is
    // 5.
    if (!force && m_editorPart.value(page, -1) == m_part)
        return;
    // Binding happens many times in a page's life; the unique connection keeps assignRelease()
    // from being connected again each time.
    connect(page, &QObject::destroyed, this, &TreePart::assignRelease, Qt::UniqueConnection);
    page->setPart(m_part);
    m_editorPart.insert(page, m_part);
}

int TreePart::boundElement() const
{
    // Before initialize() has made the notifier, a drum voice binds to key 0.
    if (m_isDrumVoice && m_selectElementNotifier != nullptr)
        return m_selectElementNotifier->getValue();
    return m_isDrumVoice ? 0 : m_element;
}

void TreePart::assignElementEditor(CElementEditor_vst_kelta_keltb* page, bool force)
{
    if (m_memapi == nullptr)
        return;
    const int element = boundElement();
    // Both values have to match: a page recorded for part 2, element 3 is bound again when the
    // element becomes 4, although the part is the same.
    if (!force && m_editorPart.value(page, -1) == m_part && m_editorElement.value(page, -1) == element)
        return;
    connect(page, &QObject::destroyed, this, &TreePart::assignRelease, Qt::UniqueConnection);
    page->setPartElement(m_part, element);
    m_editorPart.insert(page, m_part);
    m_editorElement.insert(page, element);
}

// Runs from the QObject destructor, when the page's own class is already gone, so the pointer
// serves only as a key. If the entries stayed, a new page at the same address would pass for one
// already bound.
void TreePart::assignRelease(QObject* object)
{
    if (object == nullptr)
        return;
    m_editorPart.remove(object);
    m_editorElement.remove(object);
}

// Only the page on show is bound again. The others keep their old binding and its record, so an
// unforced assign later notices the difference.
void TreePart::setEditorPartElement()
{
    if (m_currentEditor == nullptr)
        return;
    assignEditor(m_currentEditor, false);
}

void TreePart::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    m_memapi = memapi;
    if (memapi == nullptr)
        return;
    memapi->MAPI_assignServer(spinDrumKey, -1, -1, -1);
    // Covers pages made before the memapi was known; later ones get it in initializeEditor().
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->initialize(memapi);
    m_selectElementNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *memapi, this, QStringLiteral("00kEditorState/kSelectElement"), 0, SLOT(updateDrumKey()));
    updateDrumKey();
    m_editFlags.create(*memapi, this);
    m_editFlagVoiceNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *memapi, this, QStringLiteral("FEkEditFlag/kVoice"), m_part, SLOT(updateEditFlag()));
    updateEditFlag();
    // updateVoiceChange() returns at once while this notifier is null. Calls through the notifier
    // use the slot's default argument, so they are not forced.
    m_voiceChangeNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *memapi, this, QStringLiteral("FEkEditorState/kVoiceChange"), m_part, SLOT(updateVoiceChange()));
    m_voiceChangeNotifier->setAlwaysUpdate(true);
    // m_isDrumVoice starts false, so a normal voice counts as no change here and nothing is laid
    // out; the first forced call does it, because m_laidOut is still false.
    updateVoiceChange(false);
}

void TreePart::suspendForChange()
{
    setUpdatesEnabled(false);
    // Calls can repeat before painting resumes, yet the page's counter must go up only once. The
    // page is remembered because the selection may move to another one before resumeAfterChange()
    // lowers that counter.
    if (m_currentEditor != nullptr && m_suspendedEditor == nullptr) {
        m_suspendedEditor = m_currentEditor;
        m_suspendedEditor->incUpdatesEnabled();
    }
}

void TreePart::resumeAfterChange()
{
    // If the suspended page has been deleted meanwhile, its pointer is null but the tree's own
    // updates are still off, so the work below still runs.
    if (updatesEnabled() && m_suspendedEditor == nullptr)
        return;
    setUpdatesEnabled(true);
    update();
    if (m_suspendedEditor != nullptr) {
        m_suspendedEditor->decUpdatesEnabled();
        m_suspendedEditor = nullptr;
    }
}

void TreePart::setPart(int part)
{
    // Kept even without a memapi, so that initialize() and later binds use this part.
    m_part = part;
    if (m_memapi == nullptr)
        return;
    // Voice-change calls that arrive while the notifiers are being moved are ignored; the one
    // forced call at the end replaces them, after everything points to the new part.
    m_isSettingPart = true;
    m_memapi->MAPI_assignServerPart(elementSwitchNormal, part);
    m_memapi->MAPI_assignServerPartElement(
        elementSwitchDrum, part,
        m_selectElementNotifier != nullptr ? m_selectElementNotifier->getValue() : 0);
    m_memapi->MAPI_assignServerPart(m_editFlagVoiceNotifier, part);
    m_memapi->MAPI_assignServerPart(m_voiceChangeNotifier, part);
    setEditorPartElement();
    m_isSettingPart = false;
    updateVoiceChange(true);
}

void TreePart::updateVoiceChange(bool force)
{
    if (m_voiceChangeNotifier == nullptr || m_isSettingPart)
        return;
    // While the value is not 0, painting stays off and the voice type is not read. The later call
    // that finds 0 reads it and turns painting on again.
    if (m_voiceChangeNotifier->getValue() != 0) {
        suspendForChange();
        return;
    }
    if (m_memapi != nullptr) {
        const bool drum = m_memapi->MAPI_getIndParam(VoiceTypeElement, VoiceTypeParameter, short(m_part),
                                                     false, nullptr) != 0;
        if (force || drum != m_isDrumVoice) {
            // The same voice type keeps the tree as it is laid out: only the selection is shown again.
            const bool changed = drum != m_isDrumVoice || !m_laidOut;
            if (changed)
                suspendForChange();
            // The new type has to be stored before layoutForVoiceType() and selected(), as the
            // layout and the element binding depend on it.
            m_group = GroupNone;
            m_isDrumVoice = drum;
            if (changed)
                layoutForVoiceType();
            if (m_isSelected) {
                // The flag is set only around this reselection and cleared straight after, so
                // choices the user makes later are not affected.
                m_window->setKeepLibraryOpen(true);
                selected(true);
                m_window->setKeepLibraryOpen(false);
                // Checked after selected(), which may have put another page in m_currentEditor.
                if (m_currentEditor != nullptr && changed)
                    if (auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(m_currentEditor.data()))
                        partPage->setVoiceType(m_isDrumVoice);
            }
        }
    }
    // Reached even when the type is unchanged, to end a suspension begun by an earlier call that
    // found a value other than 0.
    resumeAfterChange();
}

void TreePart::layoutForVoiceType()
{
    m_laidOut = true;
    const bool drum = m_isDrumVoice;
    // The lambda keeps only a pointer to a string literal, which lives as long as the program, so
    // the picture can be fetched later, at paint time.
    setBackgroundAtPaint([path = drum ? ":/img/center/srdn_bak_inf_drum_voice.png"
                                      : ":/img/center/srdn_bak_inf_par_com.png"] { return TreeForm::picture(path); });
    selectNormal->setVisible(!drum);
    selectDrum->setVisible(drum);
    elementSwitchNormal->setVisible(!drum);
    elementSwitchDrum->setVisible(drum);
    updateCompareMask();
    selectPartCommonLFO->setVisible(!drum);
    // While hidden for a drum voice, the button also leaves the auto-exclusive group, so it takes
    // no part in the checking of the other page buttons.
    selectPartCommonLFO->setAutoExclusive(!drum);
    treeElement->show();
    treeElementFilterSelect->setVisible(!drum);
    treeDrumKeyFilterSelect->setVisible(drum);
    treeElementAmplitudeSelect->setVisible(!drum);
    treeDrumKeyAmplitudeSelect->setVisible(drum);
}

void TreePart::refresh()
{
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->refresh();
}

void TreePart::link(QWidget* from, QWidget* to)
{
    const auto ends = linkEnds(this, from, to);
    // Both points start as (0, 0), so comparing them alone could take a line never drawn for one
    // already there; m_linkDrawn tells the two apart.
    if (m_linkDrawn && ends == std::pair(m_linkFrom, m_linkTo))
        return;
    std::tie(m_linkFrom, m_linkTo) = ends;
    m_linkDrawn = true;
    if (m_linkLayer != nullptr)
        drawLinkLine(*m_linkLayer, size(), m_linkFrom, m_linkTo);
}

void TreePart::saveState(KeepState& state) const
{
    state.group = m_group;
    state.partCommonEditor = m_partCommonEditor;
    state.elementEditor = m_elementEditor;
    state.filterEditor = m_filterEditor;
    state.amplitudeEditor = m_amplitudeEditor;
    state.element = m_element;
    CEditor* effect = madePage(TreePage::PartCommonEffect);
    // The tab can be changed inside the page, so an existing page is asked first; m_effectSelect
    // serves when there is no page or no page maker.
    state.effect = effect != nullptr && m_window->pageMaker() != nullptr
                       ? m_window->pageMaker()->effectSelect(*effect)
                       : m_effectSelect;
}

void TreePart::loadState(const KeepState& state)
{
    auto checkOf = [](std::int32_t value, std::initializer_list<QAbstractButton*> buttons) {
        // The unsigned cast turns a negative value into a huge one, so one comparison rejects both
        // ends. The None values equal the length of their full lists and check nothing: CommonNone
        // is 5 and there are five buttons. For a drum voice, GroupElementAll, value 2, is also
        // past its list of two. setChecked() emits neither pressed nor clicked, so the page slots
        // do not run here.
        if (static_cast<std::uint32_t>(value) < buttons.size())
            (*(buttons.begin() + value))->setChecked(true);
    };
    if (state.group != m_group) {
        if (m_isDrumVoice)
            checkOf(state.group, {selectDrumPartCommon, selectDrumKey});
        else
            checkOf(state.group, {selectNormalPartCommon, selectNormalElement, selectNormalElementAll});
    }
    if (state.partCommonEditor != m_partCommonEditor)
        checkOf(state.partCommonEditor,
                {selectPartCommonGeneral, selectPartCommonArpeggiator, selectPartCommonControlSet,
                 selectPartCommonLFO, selectPartCommonEffect});
    if (state.elementEditor != m_elementEditor)
        checkOf(state.elementEditor, {selectElementOscillatorPitch, selectElementFilter,
                                      selectElementAmplitude, selectElementLFOEQ});
    if (state.element != m_element)
        checkOf(state.element, {selectElement1, selectElement2, selectElement3, selectElement4,
                                selectElement5, selectElement6, selectElement7, selectElement8});
    if (state.filterEditor != m_filterEditor)
        checkOf(state.filterEditor, {selectElementFilterTypeFEG, selectElementFilterScale});
    if (state.amplitudeEditor != m_amplitudeEditor)
        checkOf(state.amplitudeEditor, {selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale});
    // Shows the page for the buttons just checked. A tree that is not selected only keeps the
    // checks.
    if (m_isSelected)
        selected(true);
    // Follows selected(), which may just have made the effect page with the old tab. Without a
    // page the value is only stored, and createPage() applies it later.
    if (state.effect != m_effectSelect) {
        m_effectSelect = state.effect;
        if (CEditor* effect = madePage(TreePage::PartCommonEffect);
            effect != nullptr && m_window->pageMaker() != nullptr)
            m_window->pageMaker()->setEffectSelect(*effect, state.effect);
    }
}

} // namespace MainEditor_vst_kelta_keltb
