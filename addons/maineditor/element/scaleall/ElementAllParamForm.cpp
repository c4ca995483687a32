/*
 * Lays out a row from a table and then adjusts what the table does not express. Controls are found
 * again by object name, so the names here are shared with knobNames and with ElementAllParam's
 * constructor, and renaming one means changing its users as well. The addresses keep their "FC"
 * prefix until the row's initialize rewrites them.
 */
#include "addons/maineditor/element/scaleall/ElementAllParamForm.h"

#include "addons/maineditor/partcommon/PageForm.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

#include <array>

namespace ElementScaleAll_vst_kelta_keltb::ElementAllParamForm {

namespace {

using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::PageFormRow;
using P = PartCommon_vst_kelta_keltb::Preset;

// The lowest texts end at 41 + 10 = 51 and the rightmost at 445 + 29 = 474, so the controls fit
// inside 479 by 57.
constexpr QSize RowSize(479, 57);
// The same size as the dial rows have in the table; the two must change together.
constexpr QSize KnobSize(23, 23);
constexpr int PanRangeOffset = -64;

// Positions follow from the control a text belongs to. A knob's text starts 3 left of the knob and
// is 6 wider, which centres it: the fine tune knob is at 339 and 23 wide, its text at 336 and 29
// wide. Limit texts sit 4 inside the ends of their slider: velocity runs from 28 to 151, its texts
// start at 32 and end at 147. The marker and the wave field share one rectangle, which encloses
// the wave name, so the three move together.
const std::array rowTable{
    PageFormRow{.preset = P::PopupM, .name = "saMode", .geometry = {6, 2, 94, 17},
                .address = "FCkVoiceElementParam8/kSaMode"},
    PageFormRow{.preset = P::PopupS, .name = "elmGroup", .geometry = {108, 2, 54, 17},
                .address = "FCkVoiceElementParam8/kElementGroupNumber"},
    PageFormRow{.preset = P::Image, .name = "openWaveLibraryElement", .geometry = {170, 5, 123, 11},
                .picture = ":/img/editor/srdn_bak_wav_select_s.png"},
    PageFormRow{.preset = P::Caption, .name = "labelWaveName", .geometry = {182, 6, 108, 10}},
    PageFormRow{.preset = P::LabelPlain, .name = "labelWaveLibrary", .geometry = {170, 5, 123, 11}},
    PageFormRow{.preset = P::RangeSlider, .name = "velocityLimit", .geometry = {28, 21, 123, 17},
                .address = "FCkVoiceElementParam8/kVelocityLimitLow",
                .lowAddress = "FCkVoiceElementParam8/kVelocityLimitLow",
                .highAddress = "FCkVoiceElementParam8/kVelocityLimitHigh"},
    PageFormRow{.preset = P::ValueText, .name = "textLowVelocityLimit", .geometry = {32, 41, 30, 10},
                .address = "FCkVoiceElementParam8/kVelocityLimitLow", .format = "%.0f"},
    PageFormRow{.preset = P::ValueText, .name = "textHighVelocityLimit", .geometry = {117, 41, 30, 10},
                .address = "FCkVoiceElementParam8/kVelocityLimitHigh", .format = "%.0f"},
    PageFormRow{.preset = P::RangeSlider, .name = "noteLimit", .geometry = {173, 21, 123, 17},
                .address = "FCkVoiceElementParam8/kNoteLimitLow", .lowAddress = "FCkVoiceElementParam8/kNoteLimitLow",
                .highAddress = "FCkVoiceElementParam8/kNoteLimitHigh"},
    PageFormRow{.preset = P::StringText, .name = "textLowNoteLimit", .geometry = {177, 41, 30, 10},
                .address = "FCkVoiceElementParam8/kNoteLimitLow"},
    PageFormRow{.preset = P::StringText, .name = "textHighNoteLimit", .geometry = {262, 41, 30, 10},
                .address = "FCkVoiceElementParam8/kNoteLimitHigh"},
    PageFormRow{.preset = P::DialSCentre, .name = "dialCoarseTune", .geometry = {302, 13, 23, 23},
                .address = "FCkVoiceElementParam8/kCoarseTune"},
    PageFormRow{.preset = P::ValueText, .name = "textCoarseTune", .geometry = {299, 41, 29, 10},
                .address = "FCkVoiceElementParam8/kCoarseTune", .format = "%.0f", .replaceBefore = "semi$"},
    PageFormRow{.preset = P::DialSCentre, .name = "dialFineTune", .geometry = {339, 13, 23, 23},
                .address = "FCkVoiceElementParam8/kFineTune"},
    PageFormRow{.preset = P::ValueText, .name = "textFineTune", .geometry = {336, 41, 29, 10},
                .address = "FCkVoiceElementParam8/kFineTune", .format = "%.0f", .replaceBefore = "cent$"},
    PageFormRow{.preset = P::DialSLeft, .name = "dialFilterCutoff", .geometry = {375, 13, 23, 23},
                .address = "FCkVoiceElementParam8/kFilterCutoffFrequency"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterCutoff", .geometry = {372, 41, 29, 10},
                .address = "FCkVoiceElementParam8/kFilterCutoffFrequency", .format = "%.0f"},
    PageFormRow{.preset = P::DialSCentre, .name = "dialPan", .geometry = {411, 13, 23, 23},
                .address = "FCkVoiceElementParam8/kPan"},
    PageFormRow{.preset = P::ValueText, .name = "textPan", .geometry = {408, 41, 29, 10},
                .address = "FCkVoiceElementParam8/kPan", .format = "%.0f"},
    PageFormRow{.preset = P::DialSCentre, .name = "dialLevel", .geometry = {448, 13, 23, 23},
                .address = "FCkVoiceElementParam8/kElementLevel"},
    PageFormRow{.preset = P::ValueText, .name = "textLevel", .geometry = {445, 41, 29, 10},
                .address = "FCkVoiceElementParam8/kElementLevel", .format = "%.0f"},
};

// Lists the table's five knobs by object name; a name that is not in the table would leave build
// without a control to size.
constexpr std::array knobNames{"dialCoarseTune", "dialFineTune", "dialFilterCutoff", "dialPan", "dialLevel"};

} // namespace

void build(QWidget* row)
{
    PartCommon_vst_kelta_keltb::buildPageForm(row, {"ElementAllParam", "", rowTable});
    // Only the size is set here; the position is left to the page that holds the row.
    row->resize(RowSize);
    for (const char* knob : knobNames) {
        auto* dial = formControl<CPopupDial_vst_kelta_keltb>(row, knob);
        // Equal minimum and maximum fix the size, so neither a layout nor a resize can stretch the
        // knob.
        dial->setMinimumSize(KnobSize);
        dial->setMaximumSize(KnobSize);
    }
    // Of the value texts only pan is set up further here. This must follow buildPageForm, which
    // makes the control.
    auto* pan = formControl<CTextSlider_vst_kelta_keltb>(row, "textPan");
    pan->setUseTableId(false);
    pan->setRangeOffset(PanRangeOffset);
}

} // namespace ElementScaleAll_vst_kelta_keltb::ElementAllParamForm
