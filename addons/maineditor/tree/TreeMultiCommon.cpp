/*
 * Runs the tree of the multi's common settings: two tabs, each with its rows, that choose one of
 * three lazily made pages. A press or click ends in globalSettingsSelected or multiCommonSelected,
 * which redraw the rows and pass the checked one to editorSelected; that draws the link, fetches
 * the page and hands it to the window. Nothing reaches the window through this path unless
 * selected(true) has set m_isSelected. m_tab holds 0 for global settings, 1 for multi common and 2
 * after a mode change. The radio buttons hold the choice, and the editor members follow it once
 * the tree is selected.
 */
#include "addons/maineditor/tree/TreeMultiCommon.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeFormParts.h"
#include "addons/maineditor/tree/TreeLinkLine.h"
#include "addons/maineditor/tree/TreePageMaker.h"
#include "addons/maineditor/tree/TreePictures.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>

#include <QKeyEvent>
#include <tuple>
#include <vector>

using namespace MainEditor_vst_kelta_keltb::TreeForm;

// Builds both modes' widgets on top of each other, and voiceMode shows one set. selectVoiceMode
// lies exactly over selectGlobalSettings at (23, 44), and frameMultiModeControllerAssign at (64,
// 60) covers the second row of treeGlobalSettingsSelect, since 43 + 17 = 60. Moving one of a pair
// means moving the other, or the link line misses its button.
void Ui_TreeMultiCommon::setupUi(CBgFrame_vst_kelta_keltb* form)
{
    prepareForm(form, "TreeMultiCommon", ":/img/center/srdn_bak_inf_mul_global.png");
    selectGlobalSettingsMultiCommon = frame(form, "selectGlobalSettingsMultiCommon", {23, 44, 28, 135});
    selectGlobalSettings = radio(selectGlobalSettingsMultiCommon, "selectGlobalSettings", {0, 0, 28, 13},
                                 ":/img/center/srdn_nsw_inf_tab_on_g.png", true, RadioPlain);
    selectMultiCommon = radio(selectGlobalSettingsMultiCommon, "selectMultiCommon", {0, 122, 28, 13},
                              ":/img/center/srdn_nsw_inf_tab_on_m.png", false, RadioPlain);
    selectVoiceMode = onOff(form, "selectVoiceMode", {23, 44, 28, 13});
    selectVoiceMode->setFocusPolicy(Qt::ClickFocus);
    selectVoiceMode->setCheckable(false);
    treeGlobalSettingsSelect = frame(form, "treeGlobalSettingsSelect", {64, 43, 139, 34});
    selectGlobalSettingsMasterFXEQ =
        radio(treeGlobalSettingsSelect, "selectGlobalSettingsMasterFXEQ", {0, 0, 139, 17},
              ":/img/center/srdn_txt_inf_mst_fx_eq_off.png", true, RadioPlain);
    selectGlobalSettingsControllerAssign =
        radio(treeGlobalSettingsSelect, "selectGlobalSettingsControllerAssign", {0, 17, 139, 17},
              ":/img/center/srdn_txt_inf_cont_assi_off.png", false, RadioPlain);
    frameMultiModeControllerAssign = subFrame(form, "frameMultiModeControllerAssign", {64, 60, 139, 17});
    selectMultiModeControllerAssign =
        onOff(frameMultiModeControllerAssign, "selectMultiModeControllerAssign", {0, 0, 139, 17});
    treeMultiCommonSelect = frame(form, "treeMultiCommonSelect", {64, 165, 139, 34});
    selectMultiCommonEffect = radio(treeMultiCommonSelect, "selectMultiCommonEffect", {0, 0, 139, 17},
                                    ":/img/center/srdn_txt_inf_effect_off.png", true, RadioPlain);
    selectMultiCommonMasterFXEQ =
        radio(treeMultiCommonSelect, "selectMultiCommonMasterFXEQ", {0, 17, 139, 17},
              ":/img/center/srdn_txt_inf_mst_fx_eq_off.png", false, RadioPlain);
    for (CRadioButton_vst_kelta_keltb* button :
         {selectGlobalSettings, selectMultiCommon, selectGlobalSettingsMasterFXEQ,
          selectGlobalSettingsControllerAssign, selectMultiCommonEffect, selectMultiCommonMasterFXEQ})
        button->setnSubImages(2);
    QMetaObject::connectSlotsByName(form);
}

namespace MainEditor_vst_kelta_keltb {

namespace {

// Indexed by PageSlot, so the order here must follow that enum.
constexpr TreePage PageKinds[] = {TreePage::MultiCommonEffect, TreePage::MultiCommonMasterFXEQ,
                                  TreePage::MultiCommonControllerAssign};

} // namespace

// The window must not be null, because voiceMode(false) already asks it for the mode. setupUi has
// to come first, since the image names, connections and filters below all refer to its widgets.
TreeMultiCommon::TreeMultiCommon(QWidget* parent, TreeWindow* window)
    : CBgFrame_vst_kelta_keltb(parent), m_window(window), m_filters(this, window)
{
    setupUi(this);
    m_linkLayer = new CExpress(this);
    m_linkLayer->setGeometry(QRect(0, 0, width(), height()));
    // The picture name each row carries at the moment, which swappedImage compares and updates.
    // The entries start with the same file names setupUi gave the radio rows. For the multi mode
    // row the frame carries the picture, not the button in it.
    m_imageNames = {{selectGlobalSettingsMasterFXEQ, QStringLiteral("srdn_txt_inf_mst_fx_eq_off.png")},
                    {selectGlobalSettingsControllerAssign, QStringLiteral("srdn_txt_inf_cont_assi_off.png")},
                    {frameMultiModeControllerAssign, QStringLiteral("srdn_txt_inf_cont_assi_off.png")},
                    {selectMultiCommonEffect, QStringLiteral("srdn_txt_inf_effect_off.png")},
                    {selectMultiCommonMasterFXEQ, QStringLiteral("srdn_txt_inf_mst_fx_eq_off.png")}};
    using Slot = void (TreeMultiCommon::*)(bool);
    const std::pair<std::vector<QAbstractButton*>, Slot> rows[] = {
        {{selectGlobalSettings, selectGlobalSettingsMasterFXEQ, selectGlobalSettingsControllerAssign,
          selectMultiModeControllerAssign},
         &TreeMultiCommon::globalSettingsClicked},
        {{selectMultiCommon, selectMultiCommonEffect, selectMultiCommonMasterFXEQ},
         &TreeMultiCommon::multiCommonClicked},
    };
    for (const auto& [senders, slot] : rows)
        for (QAbstractButton* sender : senders) {
            // A press opens the tab at once with the row checked at that moment, and the click
            // runs the same slot again with the button's own state. The slot is captured by an
            // initializer because a structured binding cannot be captured by name before C++20.
            connect(sender, &QAbstractButton::pressed, this, [this, slot = slot] { (this->*slot)(true); });
            connect(sender, &QAbstractButton::clicked, this, slot);
        }
    for (QAbstractButton* sender :
         {static_cast<QAbstractButton*>(selectGlobalSettings),
          static_cast<QAbstractButton*>(selectMultiCommon), static_cast<QAbstractButton*>(selectVoiceMode),
          static_cast<QAbstractButton*>(selectGlobalSettingsMasterFXEQ),
          static_cast<QAbstractButton*>(selectGlobalSettingsControllerAssign),
          static_cast<QAbstractButton*>(selectMultiModeControllerAssign),
          static_cast<QAbstractButton*>(selectMultiCommonEffect),
          static_cast<QAbstractButton*>(selectMultiCommonMasterFXEQ)})
        TreeSupport::slideOnPress(this, sender, m_window);
    for (QWidget* button :
         {selectGlobalSettings, selectMultiCommon, selectGlobalSettingsMasterFXEQ,
          selectGlobalSettingsControllerAssign, selectMultiCommonEffect, selectMultiCommonMasterFXEQ})
        button->installEventFilter(m_filters.radio.get());
    // Qt calls the filter installed last first, so on the radio buttons this object's arrow key
    // handling comes before the radio filter.
    for (QWidget* button :
         {static_cast<QWidget*>(selectGlobalSettings), static_cast<QWidget*>(selectMultiCommon),
          static_cast<QWidget*>(selectVoiceMode), static_cast<QWidget*>(selectGlobalSettingsMasterFXEQ),
          static_cast<QWidget*>(selectGlobalSettingsControllerAssign),
          static_cast<QWidget*>(selectMultiCommonEffect), static_cast<QWidget*>(selectMultiCommonMasterFXEQ)})
        button->installEventFilter(this);
    // Each page is made when it is first shown.
    voiceMode(false);
    // Has to follow voiceMode(false), which takes the master FX EQ row out of its exclusive group;
    // until then Qt would refuse to uncheck that row here.
    globalSettingsSelected(true);
}

// A page already destroyed elsewhere reads null through its QPointer, and deleting null does
// nothing, so no page is deleted twice.
TreeMultiCommon::~TreeMultiCommon()
{
    for (QPointer<CEditor>& page : m_pages)
        delete page.data();
}

// Returns the slot's page, making it on first use or again after it was destroyed. The result is
// null without a window or page maker, or when the maker returns none. A new page is brought up to
// the state the others got earlier: the memapi, compare mode and, for the effect page, the
// remembered selection.
CEditor* TreeMultiCommon::createPage(PageSlot slot)
{
    QPointer<CEditor>& page = m_pages[slot];
    if (page != nullptr || m_window == nullptr || m_window->pageMaker() == nullptr)
        return page;
    page = m_window->pageMaker()->makePage(PageKinds[slot]);
    if (page == nullptr)
        return nullptr;
    NS_Utilities_vst_kelta_keltb::adjustFont(page);
    TreeSupport::installFilterBelow(page, m_filters.edit.get());
    if (m_memapi != nullptr)
        page->initialize(m_memapi);
    updateEditFlag();
    if (m_isCompareMode)
        page->compareMode(true);
    if (slot == EffectPage)
        m_window->pageMaker()->setEffectSelect(*page, m_effectSelect);
    return page;
}

// Pages that exist get the memapi here, later ones in createPage. A null memapi is stored, but
// existing pages and the edit flags are left as they are.
void TreeMultiCommon::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    m_memapi = memapi;
    if (memapi == nullptr)
        return;
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->initialize(memapi);
    m_editFlags.create(*memapi, this);
    updateEditFlag();
}

void TreeMultiCommon::updateEditFlag()
{
    m_editFlags.show(m_currentEditor, m_window->isVoiceMode());
}

// Swaps the widgets of the two modes and, if the tree is selected, selects it again so that the
// window gets a page that fits the mode.
void TreeMultiCommon::voiceMode(bool on)
{
    setUpdatesEnabled(false);
    // 2 matches neither tab, so the next editorSelected goes through showPage even when the editor
    // is the same as before.
    m_tab = 2;
    setBackgroundAtPaint([path = on ? ":/img/center/srdn_bak_inf_voi_global.png"
                                    : ":/img/center/srdn_bak_inf_mul_global.png"] { return picture(path); });
    selectVoiceMode->setVisible(on);
    selectGlobalSettingsMultiCommon->setVisible(!on);
    treeGlobalSettingsSelect->setVisible(on);
    frameMultiModeControllerAssign->setVisible(!on);
    treeMultiCommonSelect->setVisible(!on);
    selectGlobalSettingsMasterFXEQ->setVisible(on);
    // Qt does not let the checked button of an auto-exclusive group be unchecked. In multi mode
    // this row is hidden and globalSettingsSelected must uncheck it, so it leaves the group there
    // and rejoins it in voice mode.
    selectGlobalSettingsMasterFXEQ->setAutoExclusive(on);
    if (on)
        multiCommonSelected(true);
    setUpdatesEnabled(true);
    if (m_isSelected) {
        repaint();
        // The flag spans just the reselection, which ends in the window's edit call. Code added
        // between the two calls must not return early, or the flag stays set.
        m_window->setKeepLibraryOpen(true);
        selected(true);
        m_window->setKeepLibraryOpen(false);
    }
    updateEditFlag();
}

// Copies the effect page's selection while that page is the current one. It must run before
// editorSelected, which overwrites the m_tab and m_multiCommonEditor it tests. The copy serves an
// effect page made later and saveState when there is no page.
void TreeMultiCommon::rememberEffect()
{
    CEditor* effect = m_pages[EffectPage];
    if (m_tab == 1 && m_multiCommonEditor == MultiEffect && effect != nullptr &&
        m_window->pageMaker() != nullptr)
        m_effectSelect = m_window->pageMaker()->effectSelect(*effect);
}

// Shows the tree with its page, or hides it and notes the effect selection. Voice mode goes to the
// global settings whichever tab is checked. m_isSelected is set first because editorSelected
// returns at once without it.
void TreeMultiCommon::selected(bool on)
{
    m_isSelected = on;
    if (on) {
        if (m_window->isVoiceMode() || selectGlobalSettings->isChecked())
            globalSettingsSelected(true);
        else if (selectMultiCommon->isChecked())
            multiCommonSelected(true);
        show();
        return;
    }
    if (m_multiCommonEditor == MultiEffect && m_pages[EffectPage] != nullptr &&
        m_window->pageMaker() != nullptr)
        m_effectSelect = m_window->pageMaker()->effectSelect(*m_pages[EffectPage]);
    hide();
}

// With true, opens the tab: the other tab's rows go to their off pictures, and the checked row's
// editor is selected. With false, it just switches this tab's row pictures off, which is how
// multiCommonSelected uses it. The inner block ends the held updates before a page is made or
// handed over.
void TreeMultiCommon::globalSettingsSelected(bool on)
{
    {
        TreeSupport::HeldUpdates held(this);
        if (on) {
            buttonStateChange(selectMultiCommonEffect, false);
            buttonStateChange(selectMultiCommonMasterFXEQ, false);
            selectGlobalSettings->setChecked(true);
            // Multi mode offers controller assign alone under this tab, so a master FX EQ choice
            // left from voice mode moves over to it.
            if (!m_window->isVoiceMode() && selectGlobalSettingsMasterFXEQ->isChecked()) {
                selectGlobalSettingsControllerAssign->setChecked(true);
                selectGlobalSettingsMasterFXEQ->setChecked(false);
            }
            rememberEffect();
        }
        buttonStateChange(selectGlobalSettingsMasterFXEQ, on);
        buttonStateChange(selectGlobalSettingsControllerAssign, on);
        frameStateChange(frameMultiModeControllerAssign, on);
    }
    if (!on)
        return;
    if (selectGlobalSettingsMasterFXEQ->isChecked())
        editorSelected(GlobalMasterFXEQ);
    else if (selectGlobalSettingsControllerAssign->isChecked())
        editorSelected(GlobalControllerAssign);
}

// The counterpart for the other tab. rememberEffect also matters within the tab: going from the
// effect row to master FX EQ, m_tab is still 1 and the editor still MultiEffect, so the selection
// is noted before the page changes.
void TreeMultiCommon::multiCommonSelected(bool on)
{
    {
        TreeSupport::HeldUpdates held(this);
        if (on) {
            globalSettingsSelected(false);
            selectMultiCommon->setChecked(true);
            rememberEffect();
        }
        buttonStateChange(selectMultiCommonEffect, on);
        buttonStateChange(selectMultiCommonMasterFXEQ, on);
    }
    if (!on)
        return;
    if (selectMultiCommonEffect->isChecked())
        editorSelected(MultiEffect);
    else if (selectMultiCommonMasterFXEQ->isChecked())
        editorSelected(MultiMasterFXEQ);
}

// False is ignored, so a click that leaves its button unchecked cannot close the tab.
void TreeMultiCommon::globalSettingsClicked(bool checked)
{
    if (checked)
        globalSettingsSelected(true);
}

void TreeMultiCommon::multiCommonClicked(bool checked)
{
    if (checked)
        multiCommonSelected(true);
}

// If no page can be made, m_currentEditor becomes null; the window is then given null, and the
// next editorSelected tries again.
void TreeMultiCommon::showPage(int tab, PageSlot slot, QWidget* from, QWidget* to)
{
    m_tab = tab;
    link(from, to);
    m_currentEditor = createPage(slot);
}

void TreeMultiCommon::noPage()
{
    link(nullptr, nullptr);
    m_currentEditor = nullptr;
}

// Runs on each selection, also when the page stayed the same, so the window is told to edit it
// again. The flag is updated after showPage has stored the new page.
void TreeMultiCommon::handOver()
{
    if (m_window == nullptr)
        return;
    updateEditFlag();
    m_window->edit(m_currentEditor);
}

// Does nothing while the tree is not selected; selected(true) later reads the radio buttons again.
// The link may run between hidden widgets, selectGlobalSettings in voice mode and
// selectGlobalSettingsControllerAssign in multi mode, because the visible ones lie in the same
// places.
void TreeMultiCommon::editorSelected(GlobalSettingsEditor editor)
{
    if (!m_isSelected)
        return;
    if (m_currentEditor == nullptr || m_tab != 0 || m_globalSettingsEditor != editor) {
        m_globalSettingsEditor = editor;
        if (editor == GlobalControllerAssign)
            showPage(0, ControllerAssignPage, selectGlobalSettings, selectGlobalSettingsControllerAssign);
        else if (editor == GlobalMasterFXEQ)
            showPage(0, MasterFXEQPage, selectGlobalSettings, selectGlobalSettingsMasterFXEQ);
        else
            noPage();
        // noPage leaves m_tab alone, so it is set here for that branch too.
        m_tab = 0;
    }
    handOver();
}

void TreeMultiCommon::editorSelected(MultiCommonEditor editor)
{
    if (!m_isSelected)
        return;
    // Both tabs share the master FX EQ page, so comparing pages would not be enough. Going from
    // that row under global settings to the one here, m_tab is 0 and not 1: the link is redrawn
    // while createPage returns the same page.
    if (m_currentEditor == nullptr || m_tab != 1 || m_multiCommonEditor != editor) {
        m_multiCommonEditor = editor;
        if (editor == MultiEffect)
            showPage(1, EffectPage, selectMultiCommon, selectMultiCommonEffect);
        else if (editor == MultiMasterFXEQ)
            showPage(1, MasterFXEQPage, selectMultiCommon, selectMultiCommonMasterFXEQ);
        else
            noPage();
        m_tab = 1;
    }
    handOver();
}

// Returns the new picture name and records it, or an empty string when the widget already carries
// it. Repeated calls with the same state therefore load no picture.
QString TreeMultiCommon::swappedImage(const QObject* widget, bool on)
{
    const QString name = TreeSupport::stateImageName(m_imageNames.value(widget), on);
    if (name == m_imageNames.value(widget))
        return {};
    m_imageNames.insert(widget, name);
    return name;
}

void TreeMultiCommon::buttonStateChange(CRadioButton_vst_kelta_keltb* button, bool on)
{
    const QString name = swappedImage(button, on);
    if (!name.isEmpty())
        button->setCombinedImage(TreePictures::picture(TreePictures::Folder + name));
}

// The frame cannot pick a sub-image as the radio buttons do, so the piece below the first is cut
// from the strip: for the 139 by 17 frame, 17 pixels high from y = 17.
void TreeMultiCommon::frameStateChange(CBgFrame_vst_kelta_keltb* frame, bool on)
{
    const QString name = swappedImage(frame, on);
    if (!name.isEmpty())
        frame->setBackgroundPixmap(
            Widgets_vst_kelta_keltb::cutOut(TreePictures::picture(TreePictures::Folder + name),
                                            QRect(0, frame->height(), frame->width(), frame->height())));
}

// Two null widgets give null ends, which clear the line; noPage relies on this.
void TreeMultiCommon::link(QWidget* from, QWidget* to)
{
    std::tie(m_linkFrom, m_linkTo) = linkEnds(this, from, to);
    if (m_linkLayer != nullptr)
        drawLinkLine(*m_linkLayer, size(), m_linkFrom, m_linkTo);
}

// The flag is kept as well, because a page made later takes it over in createPage.
void TreeMultiCommon::compareMode(bool on)
{
    m_isCompareMode = on;
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->compareMode(on);
}

void TreeMultiCommon::refresh()
{
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->refresh();
}

// An existing effect page is asked directly, since m_effectSelect is refreshed when the page is
// left and may lag behind it.
void TreeMultiCommon::saveState(KeepState& state) const
{
    state.tab = m_tab;
    state.globalSettingsEditor = m_globalSettingsEditor;
    state.multiCommonEditor = m_multiCommonEditor;
    CEditor* effect = m_pages[EffectPage];
    state.effectSelect = effect != nullptr && m_window->pageMaker() != nullptr
                             ? m_window->pageMaker()->effectSelect(*effect)
                             : m_effectSelect;
}

// Sets the radio buttons first and then selects once, so that one page is opened for the whole
// state. The tab and editor members are not written here; editorSelected does that. In an
// unselected tree the buttons wait for the next selected(true). Values outside the known ones,
// such as tab 2, leave the buttons as they are.
void TreeMultiCommon::loadState(const KeepState& state)
{
    const bool voice = m_window->isVoiceMode();
    if (state.tab != m_tab && !voice && (state.tab == 0 || state.tab == 1))
        (state.tab == 0 ? selectGlobalSettings : selectMultiCommon)->setChecked(true);
    // A state with master FX EQ loaded in multi mode falls back to controller assign, as that row
    // is not offered there.
    if (state.globalSettingsEditor != m_globalSettingsEditor) {
        if (state.globalSettingsEditor == GlobalControllerAssign ||
            (state.globalSettingsEditor == GlobalMasterFXEQ && !voice))
            selectGlobalSettingsControllerAssign->setChecked(true);
        else if (state.globalSettingsEditor == GlobalMasterFXEQ)
            selectGlobalSettingsMasterFXEQ->setChecked(true);
    }
    if (state.multiCommonEditor != m_multiCommonEditor &&
        (state.multiCommonEditor == 0 || state.multiCommonEditor == 1))
        (state.multiCommonEditor == 0 ? selectMultiCommonEffect : selectMultiCommonMasterFXEQ)
            ->setChecked(true);
    if (m_isSelected)
        selected(true);
    // Comes after the selection because rememberEffect may run in it and overwrite m_effectSelect
    // with the page's old value. If no effect page exists yet, createPage applies the value later.
    if (state.effectSelect != m_effectSelect) {
        m_effectSelect = state.effectSelect;
        if (m_pages[EffectPage] != nullptr && m_window->pageMaker() != nullptr)
            m_window->pageMaker()->setEffectSelect(*m_pages[EffectPage], state.effectSelect);
    }
}

// Left moves the focus from a row to its tab, Right from a tab to its checked row. Left is passed
// on in voice mode, where the tabs are hidden. Returning true keeps the key from the button, whose
// own arrow handling could otherwise change the checked row; keys without a target go to the base
// class.
bool TreeMultiCommon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CBgFrame_vst_kelta_keltb::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool voice = m_window->isVoiceMode();
    QWidget* target = nullptr;
    if (key == Qt::Key_Left && !voice) {
        if (watched == selectGlobalSettingsMasterFXEQ || watched == selectGlobalSettingsControllerAssign)
            target = selectGlobalSettings;
        else if (watched == selectMultiCommonEffect || watched == selectMultiCommonMasterFXEQ)
            target = selectMultiCommon;
    } else if (key == Qt::Key_Right) {
        if (watched == selectGlobalSettings || watched == selectVoiceMode)
            target = selectGlobalSettingsMasterFXEQ->isChecked() ? selectGlobalSettingsMasterFXEQ
                     : selectGlobalSettingsControllerAssign->isChecked()
                         ? selectGlobalSettingsControllerAssign
                         : nullptr;
        else if (watched == selectMultiCommon)
            target = selectMultiCommonEffect->isChecked()       ? selectMultiCommonEffect
                     : selectMultiCommonMasterFXEQ->isChecked() ? selectMultiCommonMasterFXEQ
                                                                : nullptr;
    }
    if (target == nullptr)
        return CBgFrame_vst_kelta_keltb::eventFilter(watched, event);
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace MainEditor_vst_kelta_keltb
