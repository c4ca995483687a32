#pragma once

// The form of every effect page (515 x 540): the element-output stack at
// the left, the insertion switches of the sixteen parts, the audio-input
// part and the current part beside it, the chorus and reverb area with its
// two selectors at the upper right, and the stack of effect parameter
// panels along the bottom. Focus on a chorus or reverb frame clicks that
// block's selector.

#include "main_editor_addon_export.h"

#include <array>

class CBgFrame_vst_kelta_keltb;
class CExpress;
class CFocusFrame_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class QFrame;
class QStackedWidget;

namespace MainEditor_vst_kelta_keltb {

struct MAIN_EDITOR_ADDON_EXPORT Ui_EffectSuperClass {
    static constexpr int PartCount = 16;

    QStackedWidget* stackElementOut = nullptr;
    CBgFrame_vst_kelta_keltb* insertionEffectSwBackground = nullptr;
    QFrame* insertionEffectSwFrame = nullptr;
    COnOffButton_vst_kelta_keltb* insertionEffectSwCurrent = nullptr;
    std::array<COnOffButton_vst_kelta_keltb*, PartCount> insertionEffectSw{}; // part 0 first
    COnOffButton_vst_kelta_keltb* insertionEffectSwAD = nullptr;
    QFrame* upperRightBackground = nullptr;
    CExpress* drumEffectBackground = nullptr;
    CFocusFrame_vst_kelta_keltb* chorus2 = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusReturn = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusPan = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusSendToReverb = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusPan = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusSendToReverb = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusReturn = nullptr;
    CFocusFrame_vst_kelta_keltb* chorus = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusSend = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusSend = nullptr;
    CPopupDial_vst_kelta_keltb* dialInsChorusSend = nullptr;
    CTextSlider_vst_kelta_keltb* textInsChorusSend = nullptr;
    CLabelDisplay_vst_kelta_keltb* chorusCategory = nullptr;
    CVPopup_vst_kelta_keltb* chorusType = nullptr;
    CVPopup_vst_kelta_keltb* chorusPreset = nullptr;
    COnOffButton_vst_kelta_keltb* selectChorus = nullptr;
    CFocusFrame_vst_kelta_keltb* reverb = nullptr;
    CPopupDial_vst_kelta_keltb* dialReverbSend = nullptr;
    CTextSlider_vst_kelta_keltb* textReverbSend = nullptr;
    CPopupDial_vst_kelta_keltb* dialInsReverbSend = nullptr;
    CTextSlider_vst_kelta_keltb* textInsReverbSend = nullptr;
    CLabelDisplay_vst_kelta_keltb* reverbCategory = nullptr;
    CVPopup_vst_kelta_keltb* reverbType = nullptr;
    CVPopup_vst_kelta_keltb* reverbPreset = nullptr;
    CPopupDial_vst_kelta_keltb* dialReverbReturn = nullptr;
    CTextSlider_vst_kelta_keltb* textReverbReturn = nullptr;
    CPopupDial_vst_kelta_keltb* dialReverbPan = nullptr;
    CTextSlider_vst_kelta_keltb* textReverbPan = nullptr;
    COnOffButton_vst_kelta_keltb* selectReverb = nullptr;
    QStackedWidget* stackEffectParam = nullptr;

    void setupUi(CBgFrame_vst_kelta_keltb* page);
};

} // namespace MainEditor_vst_kelta_keltb
