/*
 * Creates the tree's widgets at fixed pixel positions and ties them to their named addresses.
 * setupUi builds from the outside in, since a child needs its frame first, and the order among
 * siblings matters, because Qt stacks a later one above an earlier one. The column for normal
 * voices and the one for drum voices share the same place, and their element switches and sub page
 * buttons overlap in the same way. The addresses are set once the widgets exist, and slots are
 * connected by object name at the very end.
 */
#include "addons/maineditor/tree/TreePartForm.h"

#include "addons/maineditor/tree/TreeFormParts.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QCoreApplication>
#include <QFrame>

using namespace MainEditor_vst_kelta_keltb::TreeForm;

namespace {

// Eight addresses separated by semicolons, numbered 00 to 07, as many as setButtonCount gives
// elementSwitchNormal. A change of one number calls for a change of the other.
const char* const ElementSwitchAddresses =
    "FE00kVoiceElementParam8/kElementAssign;FE01kVoiceElementParam8/kElementAssign;"
    "FE02kVoiceElementParam8/kElementAssign;FE03kVoiceElementParam8/kElementAssign;"
    "FE04kVoiceElementParam8/kElementAssign;FE05kVoiceElementParam8/kElementAssign;"
    "FE06kVoiceElementParam8/kElementAssign;FE07kVoiceElementParam8/kElementAssign";

} // namespace

// The member pointers have no value until this has run, so it must be called before the form is
// used in other ways.
void Ui_TreePart::setupUi(CBgFrame_vst_kelta_keltb* form)
{
    prepareForm(form, "TreePart", ":/img/center/srdn_bak_inf_par_com.png");

    labelVoiceCommon =
        expressLabel(form, "labelVoiceCommon", {6, 20, 90, 16}, ":/img/center/srdn_txt_inf_voicecommon.png");
    // Takes the same rectangle as selectDrum further down; the frame made later lies on top while
    // both are visible.
    selectNormal = frame(form, "selectNormal", {23, 44, 28, 353});
    selectNormalPartCommonElement = frame(selectNormal, "selectNormalPartCommonElement", {0, 0, 28, 353});
    selectNormalPartCommon = radio(selectNormalPartCommonElement, "selectNormalPartCommon", {0, 0, 28, 13},
                                   ":/img/center/srdn_nsw_inf_tab_on_c.png", true);
    // A button without a picture behind the element tabs. Its height of 202 spans them exactly:
    // the eighth tab starts at 7 * 27 = 189 and is 13 high.
    selectNormalElement = radio(selectNormalPartCommonElement, "selectNormalElement", {0, 122, 28, 202},
                                nullptr, false, RadioPlain);
    selectNormalElementAll = radio(selectNormalPartCommonElement, "selectNormalElementAll", {0, 340, 28, 13},
                                   ":/img/center/srdn_nsw_inf_tab_on_all.png", false);
    // Made after selectNormalPartCommonElement and so above it, which keeps selectNormalElement
    // from covering the tabs.
    selectElement1_8 = frame(selectNormal, "selectElement1_8", {0, 122, 28, 202});
    // Pointers to the members, so that the loop can fill the eight named fields.
    CRadioButton_vst_kelta_keltb** tabs[] = {&selectElement1, &selectElement2, &selectElement3,
                                             &selectElement4, &selectElement5, &selectElement6,
                                             &selectElement7, &selectElement8};
    for (int n = 0; n < 8; ++n) {
        // Names and pictures count from 1, positions from 0: n = 2 gives selectElement3 at y 54
        // within selectElement1_8.
        const QByteArray name = "selectElement" + QByteArray::number(n + 1);
        const QByteArray picture = ":/img/center/srdn_nsw_inf_tab_off_" + QByteArray::number(n + 1) + ".png";
        *tabs[n] =
            radio(selectElement1_8, name.constData(), {0, 27 * n, 28, 13}, picture.constData(), n == 0);
    }

    selectDrum = frame(form, "selectDrum", {23, 44, 28, 353});
    selectDrumPartCommonElement = frame(selectDrum, "selectDrumPartCommonElement", {0, 0, 28, 353});
    selectDrumPartCommon = radio(selectDrumPartCommonElement, "selectDrumPartCommon", {0, 0, 28, 13},
                                 ":/img/center/srdn_nsw_inf_tab_on_c.png", true);
    // Three widgets lie on one another here: the background that TreePart::toggleDrumKey colours,
    // the key's name over it, and selectDrumKey on top without a picture, so that it takes the
    // clicks while the two below stay visible.
    backgroundDrumKey =
        expressLabel(selectDrumPartCommonElement, "backgroundDrumKey", {0, 122, 28, 13}, nullptr);
    labelDrumKey = expressLabel(selectDrumPartCommonElement, "labelDrumKey", {0, 123, 26, 12}, nullptr);
    labelDrumKey->setFont(formFont("SOREL VJ font 7 Bold", 5));
    labelDrumKey->setAlignment(Qt::Alignment(0x85));
    labelDrumKey->setForegroundColor(QColor(255, 255, 255, 255));
    selectDrumKey =
        radio(selectDrumPartCommonElement, "selectDrumKey", {0, 122, 28, 13}, nullptr, false, RadioOnPress);
    // Placed directly below the key button, which ends at 122 + 13 = 135.
    spinDrumKey = new CSpinButton_vst_kelta_keltb(selectDrumPartCommonElement);
    spinDrumKey->setObjectName("spinDrumKey");
    spinDrumKey->setGeometry(0, 135, 28, 13);
    spinDrumKey->setFocusPolicy(Qt::ClickFocus);
    spinDrumKey->setCombinedImage(picture(":/img/center/srdn_nsw_inf_drumkey_select.png"));
    spinDrumKey->setPageStep(12);
    spinDrumKey->setProperty("orientation", 1);
    spinDrumKey->setActionAccordingToMemAPI(false);
    // Undo is off for the choice of a drum key but on for the two element switches below.
    spinDrumKey->setUndoEnable(false);

    // The five page buttons are 17 high and fill the height of 85 without gaps.
    treePartCommonSelect = frame(form, "treePartCommonSelect", {64, 43, 139, 85});
    // Two labels for the same row; TreePart::voiceMode shows one and hides the other. The button
    // selectPartCommonControlSet, made later in the same rectangle and without a picture, lies
    // over them, so the label supplies what is seen.
    labelPartCommonRcvControlSet =
        expressLabel(treePartCommonSelect, "labelPartCommonRcvControlSet", {0, 34, 139, 17}, nullptr);
    labelPartCommonControlSet =
        expressLabel(treePartCommonSelect, "labelPartCommonControlSet", {0, 34, 139, 17}, nullptr);
    selectPartCommonGeneral = radio(treePartCommonSelect, "selectPartCommonGeneral", {0, 0, 139, 17},
                                    ":/img/center/srdn_txt_inf_general_off.png", true);
    selectPartCommonArpeggiator = radio(treePartCommonSelect, "selectPartCommonArpeggiator", {0, 17, 139, 17},
                                        ":/img/center/srdn_txt_inf_arp_off.png", false);
    selectPartCommonControlSet = radio(treePartCommonSelect, "selectPartCommonControlSet", {0, 34, 139, 17},
                                       nullptr, false, RadioOnPress);
    selectPartCommonLFO = radio(treePartCommonSelect, "selectPartCommonLFO", {0, 51, 139, 17},
                                ":/img/center/srdn_txt_inf_lfo_off.png", false);
    selectPartCommonEffect = radio(treePartCommonSelect, "selectPartCommonEffect", {0, 68, 139, 17},
                                   ":/img/center/srdn_txt_inf_effect_off.png", false);

    // Ten rows of 17, counted from 0. The sub pages of filter sit in rows 2 and 3 and those of
    // amplitude in rows 6 and 7, in frames of their own that lie over the gaps between the buttons
    // of treeElementSelect.
    treeElement = frame(form, "treeElement", {64, 165, 139, 170});
    treeElementSelect = new QWidget(treeElement);
    treeElementSelect->setObjectName("treeElementSelect");
    treeElementSelect->setGeometry(0, 0, 139, 170);
    selectElementOscillatorPitch = radio(treeElementSelect, "selectElementOscillatorPitch", {0, 0, 139, 17},
                                         ":/img/center/srdn_txt_inf_osc_pitch_off.png", true);
    selectElementFilter = radio(treeElementSelect, "selectElementFilter", {0, 17, 139, 17},
                                ":/img/center/srdn_txt_inf_filter_off.png", false);
    selectElementAmplitude = radio(treeElementSelect, "selectElementAmplitude", {0, 85, 139, 17},
                                   ":/img/center/srdn_txt_inf_amp_off.png", false);
    selectElementLFOEQ = radio(treeElementSelect, "selectElementLFOEQ", {0, 153, 139, 17},
                               ":/img/center/srdn_txt_inf_lfo_eq_off.png", false);
    treeElementFilterSelect = frame(treeElement, "treeElementFilterSelect", {8, 34, 131, 34});
    selectElementFilterTypeFEG =
        radio(treeElementFilterSelect, "selectElementFilterTypeFEG", {0, 0, 131, 17}, nullptr, true);
    selectElementFilterScale =
        radio(treeElementFilterSelect, "selectElementFilterScale", {0, 17, 131, 17}, nullptr, false);
    // Same place as treeElementFilterSelect but one row high, since a drum key is not given a
    // filter scale page.
    treeDrumKeyFilterSelect = subFrame(treeElement, "treeDrumKeyFilterSelect", {8, 34, 131, 17});
    selectDrumKeyFilterTypeFEG =
        onOff(treeDrumKeyFilterSelect, "selectDrumKeyFilterTypeFEG", {0, 0, 131, 17});
    treeElementAmplitudeSelect = frame(treeElement, "treeElementAmplitudeSelect", {8, 102, 131, 34});
    selectElementAmplitudeLevelPanAEG = radio(treeElementAmplitudeSelect, "selectElementAmplitudeLevelPanAEG",
                                              {0, 0, 131, 17}, nullptr, true);
    selectElementAmplitudeScale =
        radio(treeElementAmplitudeSelect, "selectElementAmplitudeScale", {0, 17, 131, 17}, nullptr, false);
    // The amplitude counterpart, again a single row for want of a scale page.
    treeDrumKeyAmplitudeSelect = subFrame(treeElement, "treeDrumKeyAmplitudeSelect", {8, 102, 131, 17});
    selectDrumKeyAmplitudeLevelPanAEG =
        onOff(treeDrumKeyAmplitudeSelect, "selectDrumKeyAmplitudeLevelPanAEG", {0, 0, 131, 17});

    elementSwitchNormal = new CPluralButtons_vst_kelta_keltb(form, "elementSwitchNormal");
    elementSwitchNormal->setGeometry(7, 165, 15, 204);
    elementSwitchNormal->setUndoEnable(true);
    elementSwitchNormal->setFocusPolicy(Qt::ClickFocus);
    elementSwitchNormal->setButtonImage(picture(":/img/common/srdn_nsw_2_s.png"));
    elementSwitchNormal->setButtonCount(8);
    elementSwitchNormal->setSubImages(2);
    elementSwitchNormal->setStartButtonPoint(QPoint(3, 3));
    // The interval is the gap between two buttons, not the distance from top to top;
    // TreePart::updateCompareMask adds the button height to it and must stay in agreement.
    elementSwitchNormal->setButtonInterval(18);

    // Starts at the same corner as elementSwitchNormal, but is a single button of 15 by 15.
    elementSwitchDrum = onOff(form, "elementSwitchDrum", {7, 165, 15, 15});
    elementSwitchDrum->setFocusPolicy(Qt::NoFocus);
    elementSwitchDrum->setCheckable(true);
    elementSwitchDrum->setCombinedImage(picture(":/img/common/srdn_nsw_2_s.png"));
    elementSwitchDrum->setnSubImages(2);
    elementSwitchDrum->setWidgetPicDrawPoint(QPoint(3, 3));
    elementSwitchDrum->setUndoEnable(true);

    // Uses the spinner and both switches, so it has to follow their creation.
    retranslateUi(form);
    // Qt looks for slots of the form whose names are built from on_, an object name and a signal,
    // and connects them to the children with that object name. Children created or named after
    // this call would stay unconnected.
    QMetaObject::connectSlotsByName(form);
}

// The addresses pass through the translator in the context TreePart. Without a translation the
// source text comes back unchanged; a translated entry would give the widget another address.
void Ui_TreePart::retranslateUi(CBgFrame_vst_kelta_keltb*)
{
    spinDrumKey->setNamedAddress(QCoreApplication::translate("TreePart", "00kEditorState/kSelectElement"));
    elementSwitchNormal->setNamedAddress(QCoreApplication::translate("TreePart", ElementSwitchAddresses));
    elementSwitchDrum->setNamedAddress(
        QCoreApplication::translate("TreePart", "FCkVoiceElementParam8/kElementAssign"));
}
