/*
 * Builds the output view from a three-row table and fetches its widgets by object name; there is
 * no further logic, so behaviour comes from each row's style and address.
 */
#include "addons/maineditor/effect/EffectOutput.h"

#include "addons/maineditor/effect/EffectForm.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/popups/CVPopup.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

EffectFormSpec effectOutputFormSpec()
{
    using S = EffectStyle;
    // Dial and text share one address, so both stand for the same dry level.
    return {"EffectOutput",
            {75, 221},
            ":/img/editor/srdn_bak_ad_fenlink_output.png",
            true,
            {{S::LevelDial, "dialDryLevel", {}, {6, 54, 23, 23}, {}, "FEkMultiAudioInputPartParam8/kDryLevel"},
             {S::ValueText, "textDryLevel", {}, {27, 54, 25, 10}, {}, "FEkMultiAudioInputPartParam8/kDryLevel"},
             {S::ModeList, "monoStereo", {}, {1, 95, 72, 17}, {}, "FEkMultiAudioInputPartParam8/kMode"}}};
}

} // namespace

EffectOutput::EffectOutput() : CBgFrame_vst_kelta_keltb(nullptr)
{
    // Must precede the lookups, which find only children that already exist.
    buildEffectForm(this, effectOutputFormSpec());
    dialDryLevel = findChild<CPopupDial_vst_kelta_keltb*>(QStringLiteral("dialDryLevel"));
    textDryLevel = findChild<CTextSlider_vst_kelta_keltb*>(QStringLiteral("textDryLevel"));
    monoStereo = findChild<CVPopup_vst_kelta_keltb*>(QStringLiteral("monoStereo"));
}

} // namespace MainEditor_vst_kelta_keltb
