#pragma once

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The dry level and mono/stereo mode of the audio-input part that the page
// binds it to ("FE"); everything it does its bound widgets do. GUI thread.
class MAIN_EDITOR_ADDON_EXPORT EffectOutput : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    EffectOutput();

    CPopupDial_vst_kelta_keltb* dialDryLevel = nullptr;
    CTextSlider_vst_kelta_keltb* textDryLevel = nullptr;
    CVPopup_vst_kelta_keltb* monoStereo = nullptr;
};

} // namespace MainEditor_vst_kelta_keltb
