// The part tree's selection rules, state drawing, status and keyboard.

#include "addons/maineditor/tree/TreePart.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/tree/TreeFormParts.h"
#include "addons/maineditor/tree/TreePictures.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/frames/CExpress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The elements of a normal voice.
constexpr int ElementsPerVoice = 8;

const QColor DrumKeySelectColor(255, 0, 30, 255);

QAbstractButton* firstChecked(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* button : buttons)
        if (button->isChecked())
            return button;
    return nullptr;
}

// Position of the first checked button in the list, or -1 if none is. partCommonSelected casts the
// position to PartCommonEditor, so the list it passes has to be in the order of those values.
int checkedIndex(std::initializer_list<QAbstractButton*> buttons)
{
    int index = 0;
    for (QAbstractButton* button : buttons) {
        if (button->isChecked())
            return index;
        ++index;
    }
    return -1;
}

} // namespace

// Saves which tab the effect page shows, but just while that page is the current one. m_group and
// m_partCommonEditor must still describe the old page, so the selection methods call this before
// editorSelected changes them.
void TreePart::rememberEffectTab()
{
    CEditor* effect = madePage(TreePage::PartCommonEffect);
    if (m_group == GroupPartCommon && m_partCommonEditor == CommonEffect && effect != nullptr &&
        m_window->pageMaker() != nullptr)
        m_effectSelect = m_window->pageMaker()->effectSelect(*effect);
}

void TreePart::claimCopyArea()
{
    m_window->claimCopyArea();
    m_window->updateMenuEnable();
}

// Shows or hides the whole tree. Showing applies the tab that is already checked once more, so the
// earlier page comes back without a click.
void TreePart::selected(bool checked)
{
    if (!checked) {
        m_isSelected = false;
        rememberEffectTab();
        hide();
        return;
    }
    // Must be set before the calls below: the editorSelected methods return at once while it is
    // false, and no page would be handed over.
    m_isSelected = true;
    if (m_isDrumVoice) {
        if (selectDrumPartCommon->isChecked())
            partCommonSelected(true);
        else if (selectDrumKey->isChecked())
            partElementSelected(true);
    } else if (selectNormalPartCommon->isChecked()) {
        partCommonSelected(true);
    } else if (selectNormalElement->isChecked()) {
        partElementSelected(true);
    } else if (selectNormalElementAll->isChecked()) {
        partElementAllSelected(true);
    }
    show();
    // Returning to the tree is not a choice of what to copy. The target is cleared before the menu
    // is updated, so that copy and paste have nothing to act on until a click or an arrow key sets
    // it.
    m_copyTarget = CopyNone;
    m_window->updateMenuEnable();
}

// Switches the part common side of the tree on or off. Switching on first switches the element
// side off; that call takes the false path there, which just redraws, so the two methods do not
// call each other endlessly.
void TreePart::partCommonSelected(bool on)
{
    if (on) {
        partElementSelected(false);
        // The normal and the drum tab are checked together, so that the choice still holds when
        // the voice changes from one kind to the other.
        selectNormalPartCommon->setChecked(true);
        selectDrumPartCommon->setChecked(true);
        // A drum voice is moved from the LFO page to the general page before the checked button is
        // looked up below. With LFO checked the index would be 3; after this it is 0.
        if (m_isDrumVoice && selectPartCommonLFO->isChecked()) {
            selectPartCommonGeneral->setChecked(true);
            selectPartCommonLFO->setChecked(false);
        }
        rememberEffectTab();
        claimCopyArea();
    }
    buttonStateChange(selectPartCommonGeneral, on, true);
    buttonStateChange(selectPartCommonArpeggiator, on, true);
    // The control set button has no picture, so the two labels draw its state. Both are kept up to
    // date though voiceMode hides one of them, since it swaps them without a redraw.
    labelStateChange(labelPartCommonRcvControlSet, on, selectPartCommonControlSet->isChecked());
    labelStateChange(labelPartCommonControlSet, on, selectPartCommonControlSet->isChecked());
    buttonStateChange(selectPartCommonLFO, on, true);
    buttonStateChange(selectPartCommonEffect, on, true);
    if (!on)
        return;
    const int editor =
        checkedIndex({selectPartCommonGeneral, selectPartCommonArpeggiator, selectPartCommonControlSet,
                      selectPartCommonLFO, selectPartCommonEffect});
    if (editor >= 0)
        editorSelected(static_cast<PartCommonEditor>(editor));
}

// Counterpart of partCommonSelected for the element side, with the same rule that the false path
// just redraws. The true path corrects the checked buttons first and opens the page last, because
// drawing and page choice both read those checks.
void TreePart::partElementSelected(bool on)
{
    if (on) {
        partCommonSelected(false);
        selectNormalElement->setChecked(true);
        selectDrumKey->setChecked(true);
        // A drum key has no scale pages, so a checked one gives way to the other page of its
        // group. Element 1 is checked too, which is where a later normal voice starts.
        if (m_isDrumVoice) {
            selectElement1->setChecked(true);
            if (selectElementFilter->isChecked() && selectElementFilterScale->isChecked())
                selectElementFilterTypeFEG->setChecked(true);
            if (selectElementAmplitude->isChecked() && selectElementAmplitudeScale->isChecked())
                selectElementAmplitudeLevelPanAEG->setChecked(true);
        }
        rememberEffectTab();
        claimCopyArea();
    }
    for (CRadioButton_vst_kelta_keltb* tab :
         {selectElement1, selectElement2, selectElement3, selectElement4, selectElement5, selectElement6,
          selectElement7, selectElement8})
        buttonStateChange(tab, on, true);
    // Sub pages are drawn just while their group is checked; otherwise their buttons and frames
    // get an empty picture.
    const bool filter = selectElementFilter->isChecked();
    const bool amplitude = selectElementAmplitude->isChecked();
    buttonStateChange(selectElementOscillatorPitch, on, true);
    buttonStateChange(selectElementFilter, on, true);
    buttonStateChange(selectElementFilterTypeFEG, on, filter);
    buttonStateChange(selectElementFilterScale, on, filter);
    buttonStateChange(selectElementAmplitude, on, true);
    buttonStateChange(selectElementAmplitudeLevelPanAEG, on, amplitude);
    buttonStateChange(selectElementAmplitudeScale, on, amplitude);
    buttonStateChange(selectElementLFOEQ, on, true);
    frameStateChange(treeDrumKeyFilterSelect, on, filter);
    frameStateChange(treeDrumKeyAmplitudeSelect, on, amplitude);
    if (!on)
        return;
    // The type of the constant picks the overload: FilterTypeFEGEditor goes to
    // editorSelected(FilterEditor), LFOEQEditor to editorSelected(ElementEditor).
    if (selectElementOscillatorPitch->isChecked()) {
        editorSelected(OscillatorPitchEditor);
    } else if (selectElementFilter->isChecked()) {
        if (selectElementFilterTypeFEG->isChecked())
            editorSelected(FilterTypeFEGEditor);
        else if (selectElementFilterScale->isChecked())
            editorSelected(FilterScaleEditor);
    } else if (selectElementAmplitude->isChecked()) {
        if (selectElementAmplitudeLevelPanAEG->isChecked())
            editorSelected(AmplitudeLevelPanAEGEditor);
        else if (selectElementAmplitudeScale->isChecked())
            editorSelected(AmplitudeScaleEditor);
    } else if (selectElementLFOEQ->isChecked()) {
        editorSelected(LFOEQEditor);
    }
}

// Switches both other sides off and opens the page with all elements. With false nothing happens
// here, not even a redraw.
void TreePart::partElementAllSelected(bool on)
{
    if (on) {
        partCommonSelected(false);
        partElementSelected(false);
        selectNormalElementAll->setChecked(true);
        rememberEffectTab();
        claimCopyArea();
    }
    if (on)
        editorSelected(GroupElementAll);
}

// The group button is checked first; otherwise partElementSelected would follow the group checked
// before and open a page outside the filter.
void TreePart::partElementFilterSelected(bool on)
{
    if (on)
        selectElementFilter->setChecked(true);
    partElementSelected(on);
}

void TreePart::partElementAmplitudeSelected(bool on)
{
    if (on)
        selectElementAmplitude->setChecked(true);
    partElementSelected(on);
}

// The call with false, for a button that loses its check, is ignored here and in the methods
// below. The tab stands for the whole part common level, so copy and paste get its five pages;
// partCommonEditorClicked narrows them to the one chosen.
void TreePart::partCommonSelectClicked(bool checked)
{
    if (!checked)
        return;
    partCommonSelected(true);
    m_copyTarget = CopyPartCommon;
}

void TreePart::partCommonEditorClicked(bool checked)
{
    if (!checked)
        return;
    partCommonSelected(true);
    m_copyTarget = CopyPartCommonPage;
}

// A click on an element tab aims copy and paste at the whole element, a click on a page button at
// that page alone.
void TreePart::partElementSelectClicked(bool checked)
{
    if (!checked)
        return;
    partElementSelected(true);
    m_copyTarget = CopyElement;
}

void TreePart::partElementEditorClicked(bool checked)
{
    if (!checked)
        return;
    partElementSelected(true);
    m_copyTarget = CopyElementPage;
}

// The group is checked before the page is chosen, as in partElementFilterSelected, and the target
// becomes the sub page shown.
void TreePart::partElementFilterClicked(bool checked)
{
    if (!checked)
        return;
    selectElementFilter->setChecked(true);
    partElementSelected(true);
    m_copyTarget = CopyElementPage;
}

void TreePart::partElementAmplitudeClicked(bool checked)
{
    if (!checked)
        return;
    selectElementAmplitude->setChecked(true);
    partElementSelected(true);
    m_copyTarget = CopyElementPage;
}

void TreePart::partElementAllClicked(bool checked)
{
    if (!checked)
        return;
    partElementAllSelected(true);
    m_copyTarget = CopyElementAll;
}

// Last step of the page choice in the editorSelected methods. The edit flag and the voice type are
// set before the window gets the page, so that it appears in the right state. With no current page
// the cast gives null and the window is still called.
void TreePart::handOver()
{
    updateEditFlag();
    if (auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(m_currentEditor.data()))
        partPage->setVoiceType(m_isDrumVoice);
    m_window->edit(m_currentEditor);
}

// Replaces the page just if the choice differs from the current one; the same choice again goes
// straight to handOver, so the window is still told.
void TreePart::editorSelected(PartCommonEditor editor)
{
    if (!m_isSelected)
        return;
    if (m_currentEditor == nullptr || m_group != GroupPartCommon || m_partCommonEditor != editor) {
        m_group = GroupPartCommon;
        m_partCommonEditor = editor;
        QWidget* tab = m_isDrumVoice ? selectDrumPartCommon : selectNormalPartCommon;
        QWidget* const buttons[] = {selectPartCommonGeneral, selectPartCommonArpeggiator,
                                    selectPartCommonControlSet, selectPartCommonLFO, selectPartCommonEffect};
        if (editor >= CommonGeneral && editor <= CommonEffect) {
            link(tab, buttons[editor]);
            // Relies on the five part common values of TreePage following one another in button
            // order: editor 2 gives PartCommonGeneral + 2, which has to be the control set page.
            m_currentEditor = createPage(static_cast<TreePage>(int(TreePage::PartCommonGeneral) + editor));
        } else {
            link(nullptr, nullptr);
            m_currentEditor = nullptr;
        }
        setEditorPartElement();
    }
    handOver();
}

// Common path of the element pages. For filter and amplitude, elementEditor is the group and
// subEditor the page in it; for the others subEditor does not count. A null linkTo stands for an
// unknown page and leaves the tree without a current editor.
void TreePart::showElementPage(int elementEditor, int subEditor, TreePage kind, QWidget* linkTo)
{
    if (!m_isSelected)
        return;
    CRadioButton_vst_kelta_keltb* button = nullptr;
    m_element = getSelectedElement(&button);
    const bool sameSub = (elementEditor == FilterGroup && m_filterEditor == subEditor) ||
                         (elementEditor == AmplitudeGroup && m_amplitudeEditor == subEditor) ||
                         (elementEditor != FilterGroup && elementEditor != AmplitudeGroup);
    // The button is compared as well as the page, so going from element 1 to element 2 on the same
    // page still renews the link and the assignment. For a drum voice the button is the same
    // whatever the key; there updateDrumKey does that work.
    if (m_currentEditor == nullptr || m_currentElementButton != button || m_group != GroupElement ||
        m_elementEditor != elementEditor || !sameSub) {
        m_currentElementButton = button;
        m_group = GroupElement;
        m_elementEditor = elementEditor;
        if (elementEditor == FilterGroup)
            m_filterEditor = subEditor;
        if (elementEditor == AmplitudeGroup)
            m_amplitudeEditor = subEditor;
        if (linkTo != nullptr) {
            link(button, linkTo);
            m_currentEditor = createPage(kind);
        } else {
            link(nullptr, nullptr);
            m_currentEditor = nullptr;
        }
        setEditorPartElement();
    }
    handOver();
}

void TreePart::editorSelected(ElementEditor editor)
{
    switch (editor) {
    case OscillatorPitchEditor:
        showElementPage(editor, 0, TreePage::ElementOscillatorPitch, selectElementOscillatorPitch);
        break;
    case LFOEQEditor:
        showElementPage(editor, 0, TreePage::ElementLFOEQ, selectElementLFOEQ);
        break;
    default:
        // The page kind passed here has no effect, because a null linkTo keeps showElementPage
        // from making a page.
        showElementPage(editor, 0, TreePage::ElementLFOEQ, nullptr);
        break;
    }
}

void TreePart::editorSelected(FilterEditor editor)
{
    const bool known = editor == FilterTypeFEGEditor || editor == FilterScaleEditor;
    // The link goes to the group button, not to the sub page button: the scale page of element 3
    // links tab 3 with selectElementFilter.
    showElementPage(FilterGroup, editor,
                    editor == FilterScaleEditor ? TreePage::ElementFilterScale
                                                : TreePage::ElementFilterTypeFEG,
                    known ? selectElementFilter : nullptr);
}

void TreePart::editorSelected(AmplitudeEditor editor)
{
    const bool known = editor == AmplitudeLevelPanAEGEditor || editor == AmplitudeScaleEditor;
    showElementPage(AmplitudeGroup, editor,
                    editor == AmplitudeScaleEditor ? TreePage::ElementAmplitudeScale
                                                   : TreePage::ElementAmplitudeLevelPanAEG,
                    known ? selectElementAmplitude : nullptr);
}

// GroupElementAll is the one group that gets a page here; another value clears the current editor.
// The link is removed in both cases, as no pair of tab and page button belongs to the choice.
void TreePart::editorSelected(Group group)
{
    if (!m_isSelected)
        return;
    if (m_currentEditor == nullptr || m_group != group) {
        m_group = group;
        link(nullptr, nullptr);
        m_currentEditor = group == GroupElementAll ? createPage(TreePage::ElementAll) : nullptr;
        setEditorPartElement();
    }
    handOver();
}

// Gives the zero-based element and its tab: with the third tab checked it returns 2. A drum voice
// has one tab and returns 0, whichever key is set. With no tab checked the first is taken, so the
// caller gets a button in each case.
int TreePart::getSelectedElement(CRadioButton_vst_kelta_keltb** button) const
{
    if (m_isDrumVoice) {
        *button = selectDrumKey;
        return 0;
    }
    CRadioButton_vst_kelta_keltb* const tabs[] = {selectElement1, selectElement2, selectElement3,
                                                  selectElement4, selectElement5, selectElement6,
                                                  selectElement7, selectElement8};
    for (int n = 0; n < 8; ++n)
        if (tabs[n]->isChecked()) {
            *button = tabs[n];
            return n;
        }
    *button = selectElement1;
    return 0;
}

// Returns the picture name for a new state, or an empty string if name and visibility are
// unchanged, which tells the callers to skip the redraw. The new name is worked out from the
// stored one and replaces it. A widget without an entry counts as not shown.
QString TreePart::stateImage(const QObject* widget, bool on, bool shown)
{
    const QString name = TreeSupport::stateImageName(m_imageNames.value(widget), on);
    if (m_imageShown.value(widget, false) == shown && m_imageNames.value(widget) == name)
        return {};
    m_imageNames.insert(widget, name);
    m_imageShown.insert(widget, shown);
    return name;
}

// A button that is not shown gets an empty picture; the widget itself is not hidden.
void TreePart::buttonStateChange(CRadioButton_vst_kelta_keltb* button, bool on, bool shown)
{
    const QString name = stateImage(button, on, shown);
    if (!name.isEmpty())
        button->setCombinedImage(shown ? TreePictures::picture(TreePictures::Folder + name) : QPixmap());
}

void TreePart::labelStateChange(CExpress* label, bool on, bool checked)
{
    const QString name = stateImage(label, on, checked);
    if (name.isEmpty())
        return;
    // The picture holds the unchecked label above the checked one. For a label of 139 by 17 the
    // checked half is cut from y 17, the other from y 0.
    const QRect area = label->geometry();
    label->setBackgroundPixmap(
        Widgets_vst_kelta_keltb::cutOut(TreePictures::picture(TreePictures::Folder + name),
                                        QRect(0, checked ? area.height() : 0, area.width(), area.height())));
}

void TreePart::frameStateChange(CBgFrame_vst_kelta_keltb* frame, bool on, bool shown)
{
    const QString name = stateImage(frame, on, shown);
    if (name.isEmpty())
        return;
    // Cuts the second row of the picture: for a frame of 131 by 17 that is y 17 to 33.
    frame->setBackgroundPixmap(
        shown ? Widgets_vst_kelta_keltb::cutOut(TreePictures::picture(TreePictures::Folder + name),
                                                QRect(0, frame->height(), frame->width(), frame->height()))
              : QPixmap());
}

void TreePart::timerEvent(QTimerEvent* event)
{
    // Qt timers repeat until killed, so the flash timer is stopped at its first event. Events of
    // other timers are ignored.
    if (event->timerId() != m_flashTimerId || m_flashTimerId == 0)
        return;
    killTimer(m_flashTimerId);
    m_flashTimerId = 0;
    if (m_flashFrame != nullptr)
        m_flashFrame->hide();
}

// Follows a change of the drum key: assigns the drum switch to the key, renews the assignment of
// an open element page and writes the key's name. The page itself stays; part common pages do not
// depend on the key and are left alone.
void TreePart::updateDrumKey()
{
    if (m_memapi == nullptr || m_selectElementNotifier == nullptr)
        return;
    const int key = m_selectElementNotifier->getValue();
    m_memapi->MAPI_assignServerPartElement(elementSwitchDrum, m_part, key);
    if (dynamic_cast<CElementEditor_vst_kelta_keltb*>(m_currentEditor.data()) != nullptr)
        setEditorPartElement();
    QString text;
    if (m_memapi->MAPI_getDisplayStringForValue(m_selectElementNotifier->channel, 0, &text, nullptr, key, 0,
                                                m_selectElementNotifier->element,
                                                m_selectElementNotifier->param) == 0)
        text.remove(QLatin1Char(' '));
    labelDrumKey->setText(text);
    labelDrumKey->repaint();
}

void TreePart::clickDrumKey()
{
    // The button passes the focus to the spinner, so that the keys pressed next go to it.
    spinDrumKey->setFocus(Qt::OtherFocusReason);
}

void TreePart::toggleDrumKey(bool checked)
{
    // selectDrumKey has no picture, so this colour behind the name is what shows its check.
    backgroundDrumKey->setBackgroundColor(checked ? DrumKeySelectColor : QColor(Qt::transparent));
}

void TreePart::updateEditFlag()
{
    if (m_editFlagVoiceNotifier != nullptr && m_editFlags.show(m_currentEditor, m_window->isVoiceMode()))
        m_currentEditor->voiceEditFlag()->setVisible(m_editFlagVoiceNotifier->getValue() != 0);
}

void TreePart::compareMode(bool on)
{
    if (on == m_isCompareMode)
        return;
    // Set before updateCompareMask, which reads it. The pages in m_pages are told whether or not
    // they are on screen, so that one brought up later already has the right mode.
    m_isCompareMode = on;
    updateCompareMask();
    for (QPointer<CEditor>& page : m_pages)
        if (page != nullptr)
            page->compareMode(on);
    m_window->disableKeyEvent(elementSwitchNormal, on, QRect());
}

// Covers the element switches with the colour of the compare kind while compare is on. The result
// depends on the voice kind and the compare kind too, so a change of either calls for another run.
void TreePart::updateCompareMask()
{
    if (!m_isCompareMode) {
        m_normalSwitchMask->hide();
        m_drumSwitchMask->hide();
        return;
    }
    QColor colour;
    if (m_window->compareKind() == PageWindow::MixingCompare)
        colour = NS_Utilities_vst_kelta_keltb::createConversionColor(CEditor::MultiCompareColor,
                                                                     colorConversionHue());
    else if (m_window->compareKind() == PageWindow::VoiceCompare)
        colour = NS_Utilities_vst_kelta_keltb::createConversionColor(CEditor::VoiceCompareColor,
                                                                     colorConversionHue());
    QLabel* shown = m_isDrumVoice ? m_drumSwitchMask : m_normalSwitchMask;
    QLabel* hidden = m_isDrumVoice ? m_normalSwitchMask : m_drumSwitchMask;
    QPixmap mask(shown->size());
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        if (m_isDrumVoice) {
            const QPixmap strip = elementSwitchDrum->combinedImage();
            // The strip is divided by its number of sub images to get the height of one button:
            // setupUi sets two, which gives half. The minimum of 1 prevents a division by zero.
            painter.fillRect(
                QRect(elementSwitchDrum->widgetPicDrawPoint(),
                      QSize(strip.width(), strip.height() / qMax(1, elementSwitchDrum->nSubImages()))),
                colour);
        } else {
            const QPixmap image = elementSwitchNormal->buttonImage();
            QRect button(elementSwitchNormal->startButtonPoint(),
                         QSize(Widgets_vst_kelta_keltb::logicalSize(image).width(),
                               Widgets_vst_kelta_keltb::logicalSize(image).height() /
                                   qMax(1, elementSwitchNormal->subImages())));
            for (int n = 0; n < elementSwitchNormal->buttonCount(); ++n) {
                painter.fillRect(button, colour);
                // The next button starts after this one's height plus the interval. A height of 9
                // with the interval of 18 from setupUi would give 27, the distance between the
                // element tabs.
                button.translate(0, button.height() + elementSwitchNormal->buttonInterval());
            }
        }
    }
    shown->setPixmap(mask);
    shown->show();
    hidden->hide();
}

// Exactly one of the two labels in the control set row is set visible. The edit flag is looked at
// again because it depends on the mode too.
void TreePart::voiceMode(bool on)
{
    labelVoiceCommon->setVisible(on);
    labelPartCommonRcvControlSet->setVisible(!on);
    labelPartCommonControlSet->setVisible(on);
    updateEditFlag();
}

void TreePart::arpeggioLibraryOpen(bool on)
{
    CEditor* arpeggiator = page(TreePage::PartCommonArpeggiator);
    if (arpeggiator != nullptr && m_window->pageMaker() != nullptr)
        m_window->pageMaker()->setLibraryMark(*arpeggiator, on);
}

// Opening marks the row of one element, closing clears the eight rows, so the element does not
// matter then. With a drum voice or an element outside 0 to 7 opening marks no row, though the
// oscillator page, if there is one, still gets its mark.
void TreePart::waveLibraryOpen(bool on, int element)
{
    TreePageMaker* maker = m_window->pageMaker();
    if (maker == nullptr)
        return;
    if (CEditor* oscillator = page(TreePage::ElementOscillatorPitch))
        maker->setLibraryMark(*oscillator, on);
    CEditor* all = page(TreePage::ElementAll);
    if (all == nullptr)
        return;
    if (on) {
        if (!m_isDrumVoice && element >= 0 && element < ElementsPerVoice)
            maker->setWaveLibraryRow(*all, element, true);
    } else {
        for (int row = 0; row < 8; ++row)
            maker->setWaveLibraryRow(*all, row, false);
    }
}

// An arrow key is swallowed just if arrowKey moved the focus; otherwise it goes on to the base
// class, as other events do.
bool TreePart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && arrowKey(watched, key))
            return true;
    } else if (event->type() == QEvent::Wheel && watched == selectDrumKey) {
        // The wheel over the key button turns the spinner. The event still goes on to the base
        // class afterwards.
        QCoreApplication::sendEvent(spinDrumKey, event);
    }
    return CBgFrame_vst_kelta_keltb::eventFilter(watched, event);
}

// Moves through the tree by level: left goes from a page to its tab or group, right from there to
// the page that is checked. The copy target widens or narrows on the steps between tab and page.
// False means that no widget was found to take the focus.
bool TreePart::arrowKey(QObject* watched, int key)
{
    auto focus = [](QWidget* widget) {
        if (widget == nullptr)
            return false;
        widget->setFocus(Qt::OtherFocusReason);
        return true;
    };
    const auto in = [watched](std::initializer_list<QObject*> objects) {
        return std::find(objects.begin(), objects.end(), watched) != objects.end();
    };
    const std::initializer_list<QAbstractButton*> commonPages = {
        selectPartCommonGeneral, selectPartCommonArpeggiator, selectPartCommonControlSet, selectPartCommonLFO,
        selectPartCommonEffect};
    const std::initializer_list<QAbstractButton*> elementTabs = {
        selectElement1, selectElement2, selectElement3, selectElement4,
        selectElement5, selectElement6, selectElement7, selectElement8};
    const std::initializer_list<QAbstractButton*> elementPages = {
        selectElementOscillatorPitch, selectElementFilter, selectElementAmplitude, selectElementLFOEQ};
    const auto inList = [watched](std::initializer_list<QAbstractButton*> list) {
        return std::find(list.begin(), list.end(), watched) != list.end();
    };
    if (key == Qt::Key_Left) {
        if (inList(commonPages)) {
            // The focus moves to the tab, so the target becomes the whole part common level, the
            // same as after a click on it.
            m_copyTarget = CopyPartCommon;
            return focus(m_isDrumVoice ? selectDrumPartCommon : selectNormalPartCommon);
        }
        if (inList(elementTabs))
            return focus(selectNormalElement);
        if (inList(elementPages)) {
            m_copyTarget = CopyElement;
            return focus(m_isDrumVoice ? selectDrumKey : firstChecked(elementTabs));
        }
        // From a sub page back to its group button. The target stays as it is, since the page
        // shown is still the same.
        if (in({selectElementFilterTypeFEG, selectElementFilterScale}))
            return focus(selectElementFilter);
        if (in({selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale}))
            return focus(selectElementAmplitude);
        return false;
    }
    // From here on the key is the right arrow, because eventFilter passes on just the two and the
    // left one has returned above.
    if (in({selectNormalPartCommon, selectDrumPartCommon})) {
        m_copyTarget = CopyPartCommonPage;
        return focus(firstChecked(commonPages));
    }
    if (watched == selectNormalElement)
        return focus(firstChecked(elementTabs));
    // From an element tab or the drum key to the checked page button, with the target narrowed to
    // that page.
    if (watched == selectDrumKey || inList(elementTabs)) {
        m_copyTarget = CopyElementPage;
        return focus(firstChecked(elementPages));
    }
    // A drum voice has no second level to enter; the key then ends at false and is handled as
    // usual.
    if (watched == selectElementFilter && !m_isDrumVoice)
        return focus(firstChecked({selectElementFilterTypeFEG, selectElementFilterScale}));
    if (watched == selectElementAmplitude && !m_isDrumVoice)
        return focus(firstChecked({selectElementAmplitudeLevelPanAEG, selectElementAmplitudeScale}));
    return false;
}

} // namespace MainEditor_vst_kelta_keltb
