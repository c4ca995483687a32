#pragma once

// The part tree's form: the element switches, the tab column (part common,
// the eight element tabs or the drum key, all elements) and the page
// buttons, laid out on the tree. Plain layout: the tree gives the widgets
// their behaviour. GUI thread only.

class CBgFrame_vst_kelta_keltb;
class CExpress;
class COnOffButton_vst_kelta_keltb;
class CPluralButtons_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CSpinButton_vst_kelta_keltb;
class QFrame;
class QWidget;

class Ui_TreePart {
public:
    CExpress* labelVoiceCommon;
    QFrame* selectNormal;
    QFrame* selectNormalPartCommonElement;
    CRadioButton_vst_kelta_keltb* selectNormalPartCommon;
    CRadioButton_vst_kelta_keltb* selectNormalElement;
    CRadioButton_vst_kelta_keltb* selectNormalElementAll;
    QFrame* selectElement1_8;
    CRadioButton_vst_kelta_keltb* selectElement1;
    CRadioButton_vst_kelta_keltb* selectElement2;
    CRadioButton_vst_kelta_keltb* selectElement3;
    CRadioButton_vst_kelta_keltb* selectElement4;
    CRadioButton_vst_kelta_keltb* selectElement5;
    CRadioButton_vst_kelta_keltb* selectElement6;
    CRadioButton_vst_kelta_keltb* selectElement7;
    CRadioButton_vst_kelta_keltb* selectElement8;
    QFrame* selectDrum;
    QFrame* selectDrumPartCommonElement;
    CRadioButton_vst_kelta_keltb* selectDrumPartCommon;
    CExpress* backgroundDrumKey;
    CExpress* labelDrumKey;
    CRadioButton_vst_kelta_keltb* selectDrumKey;
    CSpinButton_vst_kelta_keltb* spinDrumKey;
    QFrame* treePartCommonSelect;
    CExpress* labelPartCommonRcvControlSet;
    CExpress* labelPartCommonControlSet;
    CRadioButton_vst_kelta_keltb* selectPartCommonGeneral;
    CRadioButton_vst_kelta_keltb* selectPartCommonArpeggiator;
    CRadioButton_vst_kelta_keltb* selectPartCommonControlSet;
    CRadioButton_vst_kelta_keltb* selectPartCommonLFO;
    CRadioButton_vst_kelta_keltb* selectPartCommonEffect;
    QFrame* treeElement;
    QWidget* treeElementSelect;
    CRadioButton_vst_kelta_keltb* selectElementOscillatorPitch;
    CRadioButton_vst_kelta_keltb* selectElementFilter;
    CRadioButton_vst_kelta_keltb* selectElementAmplitude;
    CRadioButton_vst_kelta_keltb* selectElementLFOEQ;
    QFrame* treeElementFilterSelect;
    CRadioButton_vst_kelta_keltb* selectElementFilterTypeFEG;
    CRadioButton_vst_kelta_keltb* selectElementFilterScale;
    CBgFrame_vst_kelta_keltb* treeDrumKeyFilterSelect;
    COnOffButton_vst_kelta_keltb* selectDrumKeyFilterTypeFEG;
    QFrame* treeElementAmplitudeSelect;
    CRadioButton_vst_kelta_keltb* selectElementAmplitudeLevelPanAEG;
    CRadioButton_vst_kelta_keltb* selectElementAmplitudeScale;
    CBgFrame_vst_kelta_keltb* treeDrumKeyAmplitudeSelect;
    COnOffButton_vst_kelta_keltb* selectDrumKeyAmplitudeLevelPanAEG;
    CPluralButtons_vst_kelta_keltb* elementSwitchNormal;
    COnOffButton_vst_kelta_keltb* elementSwitchDrum;

    // Builds the widgets on the form in member order, then retranslateUi.
    void setupUi(CBgFrame_vst_kelta_keltb* form);
    // The named addresses of the drum key spinner and the element switches.
    void retranslateUi(CBgFrame_vst_kelta_keltb* form);
};

namespace Ui {
class TreePart : public Ui_TreePart {};
} // namespace Ui
