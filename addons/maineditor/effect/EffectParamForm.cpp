/*
 * Describes the parameter panel as a table of rows (style, object name, parent, rectangle,
 * sometimes a picture), has buildEffectForm turn it into widgets, then looks each widget up by
 * object name and stores it in the form's fields. The name is the only link between the two
 * halves, so a name changed in the table must change in setupUi too. The fields are null until
 * setupUi has run.
 */
#include "addons/maineditor/effect/EffectParamForm.h"

#include "addons/maineditor/effect/EffectForm.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Cell n (0 to 15) of a family lies in column n mod 4 and row n div 4.
QRect paramCell(int n, int x, int y, int width, int height)
{
    // With the dials' origin (1, 14), cell 6 is in column 2, row 1, at x = 1 + 188 = 189 and y =
    // 14 + 47 = 61. In cell 15 the title ends at 282 + 90 = 372 and the dial at 155 + 23 = 178,
    // inside the 375 by 180 page.
    return {x + 94 * (n % 4), y + 47 * (n / 4), width, height};
}

EffectFormSpec effectParamFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"EffectParamSuperClass", {503, 194}, ":/img/editor/srdn_bak_efc_detail_par_com.png", true, {}};
    auto& rows = spec.rows;
    rows.push_back({S::Picture, "effectTitleLabel", {}, {5, 0, 498, 13}});
    rows.push_back({S::CategoryLabel, "effectCategory", {}, {9, 25, 99, 12}});
    rows.push_back({S::TypeList, "effectType", {}, {1, 50, 124, 17}});
    rows.push_back({S::PresetList, "effectPreset", {}, {1, 78, 124, 17}});
    // The stack reaches the panel's right edge, 128 + 375 = 503; both pages name it as parent and
    // share its size.
    rows.push_back({S::Stack, "stackParamAddOn", {}, {128, 13, 375, 180}});
    rows.push_back({S::PictureFrame, "effectParamBackground", "stackParamAddOn", {0, 0, 375, 180},
                    ":/img/editor/srdn_bak_efc_detail_par_knob.png"});
    // A title's box holds a whole line of the captions' font, descenders
    // too, between the cell's top and its knob.
    for (int n = 0; n < Ui_EffectParamSuperClass::ParamCount; ++n)
        rows.push_back({S::ParamTitle, QStringLiteral("effectTitleParam%1").arg(n + 1), "effectParamBackground",
                        paramCell(n, 0, 1, 90, 13)});
    for (int n = 0; n < Ui_EffectParamSuperClass::ParamCount; ++n)
        rows.push_back({S::ParamDial, QStringLiteral("effectDialParam%1").arg(n + 1), "effectParamBackground",
                        paramCell(n, 1, 14, 23, 23)});
    for (int n = 0; n < Ui_EffectParamSuperClass::ParamCount; ++n)
        rows.push_back({S::ParamText, QStringLiteral("effectTextParam%1").arg(n + 1), "effectParamBackground",
                        paramCell(n, 24, 14, 66, 10)});
    rows.push_back({S::PictureFrame, "effectAddOnBackground", "stackParamAddOn", {0, 0, 375, 180}});
    return spec;
}

// The search covers the whole tree below the panel, so cells nested in the stack are found too; a
// name or type that does not match gives null.
template <class T> T* member(const QObject* panel, const QString& name)
{
    return panel->findChild<T*>(name);
}

} // namespace

void Ui_EffectParamSuperClass::setupUi(CBgFrame_vst_kelta_keltb* panel)
{
    buildEffectForm(panel, effectParamFormSpec());
    effectTitleLabel = member<CExpress>(panel, QStringLiteral("effectTitleLabel"));
    effectCategory = member<CLabelDisplay_vst_kelta_keltb>(panel, QStringLiteral("effectCategory"));
    effectType = member<CVPopup_vst_kelta_keltb>(panel, QStringLiteral("effectType"));
    effectPreset = member<CVPopup_vst_kelta_keltb>(panel, QStringLiteral("effectPreset"));
    stackParamAddOn = member<QStackedWidget>(panel, QStringLiteral("stackParamAddOn"));
    effectParamBackground = member<CBgFrame_vst_kelta_keltb>(panel, QStringLiteral("effectParamBackground"));
    for (int n = 0; n < ParamCount; ++n) {
        // Names count from 1 and indexes from 0: effectTitleParam[0] holds the widget
        // effectTitleParam1.
        effectTitleParam[n] = member<CExpress>(panel, QStringLiteral("effectTitleParam%1").arg(n + 1));
        effectDialParam[n] = member<CPopupDial_vst_kelta_keltb>(panel, QStringLiteral("effectDialParam%1").arg(n + 1));
        effectTextParam[n] = member<CTextSlider_vst_kelta_keltb>(panel, QStringLiteral("effectTextParam%1").arg(n + 1));
    }
    effectAddOnBackground = member<CBgFrame_vst_kelta_keltb>(panel, QStringLiteral("effectAddOnBackground"));
}

} // namespace MainEditor_vst_kelta_keltb
