#pragma once

// The widget tree of the effect parameter panel: the block's category, type
// and preset at the left, and at the right a stack of two pages, the sixteen
// generic parameter cells (title, dial, value) and the frame that takes an
// embedded add-on editor. The form sets no named address: the panel gives
// them for its block.

#include "main_editor_addon_export.h"

#include <array>

class CBgFrame_vst_kelta_keltb;
class CExpress;
class CLabelDisplay_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class QStackedWidget;

namespace MainEditor_vst_kelta_keltb {

struct MAIN_EDITOR_ADDON_EXPORT Ui_EffectParamSuperClass {
    static constexpr int ParamCount = 16;

    CExpress* effectTitleLabel = nullptr;
    CLabelDisplay_vst_kelta_keltb* effectCategory = nullptr;
    CVPopup_vst_kelta_keltb* effectType = nullptr;
    CVPopup_vst_kelta_keltb* effectPreset = nullptr;
    QStackedWidget* stackParamAddOn = nullptr;
    CBgFrame_vst_kelta_keltb* effectParamBackground = nullptr;
    std::array<CExpress*, ParamCount> effectTitleParam{};
    std::array<CPopupDial_vst_kelta_keltb*, ParamCount> effectDialParam{};
    std::array<CTextSlider_vst_kelta_keltb*, ParamCount> effectTextParam{};
    CBgFrame_vst_kelta_keltb* effectAddOnBackground = nullptr;

    void setupUi(CBgFrame_vst_kelta_keltb* panel);
};

} // namespace MainEditor_vst_kelta_keltb
