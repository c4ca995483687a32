/*
 * Describes the general page as a table of rows and finishes the two controls whose settings the
 * table can't express. Each row gives a control's preset, name, rectangle and, where it has one,
 * parameter address; the table goes out through the one exported spec. After the page has been
 * built from that spec, the set-up function finds the name editor and the EQ graph by their row
 * names and sets colours, limits, pictures and ranges on them directly. The two steps are tied by
 * those names alone, so the build has to come first.
 */
#include "addons/maineditor/partcommon/PartCommonGeneralForm.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/binding/PictureOnDemand.h"

#include <array>

namespace PartCommon_vst_kelta_keltb::PartCommonGeneralForm {

namespace {

using P = Preset;

// One row for each control, with fields left out taking their defaults. Controls are later found
// by name as plain strings, so the compiler won't notice a renamed row. A dial and its value text
// are two rows on the same address; beside a large dial the text sits 29 right and 1 down, as
// 294,312 gives 323,313. Rows with a parent follow that parent's row and count from its corner:
// noteLimit at x 128 in the frame at 6 stands at 134, under pitchBend. The EQ graph takes seven
// addresses in one string, so keep the semicolon ending each piece.
const std::array rows{
    PageFormRow{.preset = P::NameEditor, .name = "voiceNameEdit", .geometry = {80, 16, 206, 15},
                .address = "FEkVoiceCommon/kName"},
    PageFormRow{.preset = P::PopupL, .name = "category1", .geometry = {30, 42, 124, 17},
                .address = "FEkVoiceCommonParam8/kVoiceCategory1Main", .options = TrimCategory},
    PageFormRow{.preset = P::PopupM, .name = "subCategory1", .geometry = {160, 42, 94, 17},
                .address = "FEkVoiceCommonParam8/kVoiceCategory1Sub", .options = TrimCategory},
    PageFormRow{.preset = P::PopupS5, .name = "partMode", .geometry = {328, 42, 54, 17},
                .address = "FEkMultiPartParam8/kPartMode"},
    PageFormRow{.preset = P::PopupS5, .name = "keyAssign", .geometry = {390, 42, 54, 17},
                .address = "FEkVoiceCommonParam8/kKeyAssignMode"},
    PageFormRow{.preset = P::PopupS, .name = "rcvChannel", .geometry = {266, 42, 54, 17},
                .address = "FEkMultiPartParam8/kReceiveChannel"},
    PageFormRow{.preset = P::SwitchL, .name = "voiceToArpTypeSwitch", .geometry = {467, 45, 28, 11},
                .address = "FEkMultiPartParam8/kVoiceToArpTypeSwitch", .options = UndoNoFocus},
    PageFormRow{.preset = P::PopupS, .name = "microTuning", .geometry = {266, 70, 54, 17},
                .address = "FEkVoiceCommonParam8/kMicroTuningScale"},
    PageFormRow{.preset = P::LabelRed, .name = "labelMicroTuningName", .geometry = {334, 74, 114, 10}},
    PageFormRow{.preset = P::PopupS, .name = "microTuningRoot", .geometry = {455, 70, 54, 17},
                .address = "FEkVoiceCommonParam8/kMicroTuningRoot"},
    PageFormRow{.preset = P::DialLCentre, .name = "detune", .geometry = {73, 125, 31, 31},
                .address = "FEkMultiPartParam8/kDetune"},
    PageFormRow{.preset = P::ValueText, .name = "textDetune", .geometry = {102, 126, 28, 10},
                .address = "FEkMultiPartParam8/kDetune", .format = "%.1f", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLCentre, .name = "noteShift", .geometry = {11, 125, 31, 31},
                .address = "FEkMultiPartParam8/kNoteShift"},
    PageFormRow{.preset = P::ValueText, .name = "textNoteShift", .geometry = {40, 126, 28, 10},
                .address = "FEkMultiPartParam8/kNoteShift", .format = "%.0f"},
    PageFormRow{.preset = P::RangeSlider, .name = "pitchBend", .geometry = {134, 122, 123, 17},
                .address = "FEkMultiPartParam8/kPitchBendRangeUpper",
                .lowAddress = "FEkMultiPartParam8/kPitchBendRangeLower",
                .highAddress = "FEkMultiPartParam8/kPitchBendRangeUpper"},
    PageFormRow{.preset = P::ValueText, .name = "textPitchBendLower", .geometry = {138, 154, 52, 10},
                .address = "FEkMultiPartParam8/kPitchBendRangeLower", .format = "%.0f"},
    PageFormRow{.preset = P::ValueText, .name = "textPitchBendUpper", .geometry = {200, 154, 52, 10},
                .address = "FEkMultiPartParam8/kPitchBendRangeUpper", .format = "%.0f"},
    PageFormRow{.preset = P::ThreeBandEq, .name = "c3BandEqCurve", .geometry = {267, 195, 242, 103},
                .address = "FEkMultiPartEqParam8/kEqMidResonance;FEkMultiPartEqParam8/kEqLowFrequency;"
                           "FEkMultiPartEqParam8/kEqLowGain;FEkMultiPartEqParam8/kEqMidFrequency;"
                           "FEkMultiPartEqParam8/kEqMidGain;FEkMultiPartEqParam8/kEqHighFrequency;"
                           "FEkMultiPartEqParam8/kEqHighGain"},
    PageFormRow{.preset = P::DialLLeft, .name = "dialLowFreq", .geometry = {294, 312, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqLowFrequency", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::ValueTextK, .name = "textLowFreq", .geometry = {323, 313, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqLowFrequency", .format = "%g", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLLeft, .name = "dialMidFreq", .geometry = {365, 312, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqMidFrequency", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::ValueTextK, .name = "textMidFreq", .geometry = {394, 313, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqMidFrequency", .format = "%g", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLLeft, .name = "dialHighFreq", .geometry = {436, 312, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqHighFrequency", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::ValueTextK, .name = "textHighFreq", .geometry = {465, 313, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqHighFrequency", .format = "%g", .replaceBefore = "Hz$"},
    PageFormRow{.preset = P::DialLCentre, .name = "dialLowGain", .geometry = {294, 363, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqLowGain", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::ValueText, .name = "textLowGain", .geometry = {323, 364, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqLowGain", .format = "%.2f", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::DialLCentre, .name = "dialMidGain", .geometry = {365, 363, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqMidGain", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::ValueText, .name = "textMidGain", .geometry = {394, 364, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqMidGain", .format = "%.2f", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::DialLCentre, .name = "dialHighGain", .geometry = {436, 363, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqHighGain", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::ValueText, .name = "textHighGain", .geometry = {465, 364, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqHighGain", .format = "%.2f", .replaceBefore = "dB$"},
    PageFormRow{.preset = P::DialLLeft, .name = "dialMidQ", .geometry = {365, 414, 31, 31},
                .address = "FEkMultiPartEqParam8/kEqMidResonance"},
    PageFormRow{.preset = P::ValueText, .name = "textMidQ", .geometry = {394, 415, 39, 10},
                .address = "FEkMultiPartEqParam8/kEqMidResonance", .format = "%.1f"},
    PageFormRow{.preset = P::SectionFrame, .name = "noteVelocityLimit", .geometry = {6, 175, 252, 138}},
    PageFormRow{.preset = P::VelocitySense, .name = "velocitySenseGraph", .parent = "noteVelocityLimit",
                .geometry = {11, 30, 73, 68}},
    PageFormRow{.preset = P::Fader, .name = "senseDepthSlider", .parent = "noteVelocityLimit",
                .geometry = {86, 21, 17, 86}, .address = "FEkMultiPartParam8/kVelocitySenseDepth"},
    PageFormRow{.preset = P::Fader, .name = "senseOffsetSlider", .parent = "noteVelocityLimit",
                .geometry = {103, 21, 17, 86}, .address = "FEkMultiPartParam8/kVelocitySenseOffset"},
    PageFormRow{.preset = P::ValueText, .name = "textSenseDepth", .parent = "noteVelocityLimit",
                .geometry = {7, 120, 52, 10}, .address = "FEkMultiPartParam8/kVelocitySenseDepth", .format = "%.0f"},
    PageFormRow{.preset = P::ValueText, .name = "textSenseOffset", .parent = "noteVelocityLimit",
                .geometry = {69, 120, 52, 10}, .address = "FEkMultiPartParam8/kVelocitySenseOffset", .format = "%.0f"},
    PageFormRow{.preset = P::RangeSlider, .name = "noteLimit", .parent = "noteVelocityLimit",
                .geometry = {128, 26, 123, 17}, .address = "FEkMultiPartParam8/kNoteLimitHigh",
                .lowAddress = "FEkMultiPartParam8/kNoteLimitLow", .highAddress = "FEkMultiPartParam8/kNoteLimitHigh"},
    PageFormRow{.preset = P::StringText, .name = "textNoteLimitLower", .parent = "noteVelocityLimit",
                .geometry = {132, 58, 52, 10}, .address = "FEkMultiPartParam8/kNoteLimitLow"},
    PageFormRow{.preset = P::StringText, .name = "textNoteLimitUpper", .parent = "noteVelocityLimit",
                .geometry = {194, 58, 52, 10}, .address = "FEkMultiPartParam8/kNoteLimitHigh"},
    PageFormRow{.preset = P::RangeSlider, .name = "velocityLimit", .parent = "noteVelocityLimit",
                .geometry = {128, 88, 123, 17}, .address = "FEkMultiPartParam8/kVelocityLimitHigh",
                .lowAddress = "FEkMultiPartParam8/kVelocityLimitLow",
                .highAddress = "FEkMultiPartParam8/kVelocityLimitHigh"},
    // The left text shows the low limit, the right one the high limit.
    PageFormRow{.preset = P::ValueText, .name = "textVelocityLimitHigh", .parent = "noteVelocityLimit",
                .geometry = {132, 120, 52, 10}, .address = "FEkMultiPartParam8/kVelocityLimitLow", .format = "%.0f"},
    PageFormRow{.preset = P::ValueText, .name = "textVelocityLimitLow", .parent = "noteVelocityLimit",
                .geometry = {194, 120, 52, 10}, .address = "FEkMultiPartParam8/kVelocityLimitHigh", .format = "%.0f"},
    PageFormRow{.preset = P::SwitchL, .name = "portamentSwitch", .geometry = {266, 125, 28, 11},
                .address = "FEkMultiPartParam8/kPortamentoSwitch", .options = UndoNoFocus},
    PageFormRow{.preset = P::PopupM5, .name = "portamentMode", .geometry = {264, 150, 94, 17},
                .address = "FEkMultiPartParam8/kPortamentoMode"},
    PageFormRow{.preset = P::DialLLeft, .name = "portamentoTime", .geometry = {391, 125, 31, 31},
                .address = "FEkMultiPartParam8/kPortamentoTime"},
    PageFormRow{.preset = P::ValueText, .name = "textPortamentoTime", .geometry = {420, 126, 28, 10},
                .address = "FEkMultiPartParam8/kPortamentoTime", .format = "%.0f"},
    PageFormRow{.preset = P::PopupS, .name = "portamentTimeMode", .geometry = {328, 122, 54, 17},
                .address = "FEkVoiceCommonParam8/kPortamentoTimeMode"},
    PageFormRow{.preset = P::DialLIndicator, .name = "portamentTimeSlopeDial", .geometry = {453, 125, 31, 31},
                .address = "FEkVoiceCommonParam8/kLegatoSlope"},
    PageFormRow{.preset = P::ValueText, .name = "portamentTimeSlopeText", .geometry = {482, 126, 28, 10},
                .address = "FEkVoiceCommonParam8/kLegatoSlope", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "aegAttackTime", .geometry = {11, 346, 31, 31},
                .address = "FEkMultiPartParam8/kAegAttackTime"},
    PageFormRow{.preset = P::ValueText, .name = "textAegAttackTime", .geometry = {40, 347, 28, 10},
                .address = "FEkMultiPartParam8/kAegAttackTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "aegDecay", .geometry = {73, 346, 31, 31},
                .address = "FEkMultiPartParam8/kAegDecayTime"},
    PageFormRow{.preset = P::ValueText, .name = "textAegDecay", .geometry = {102, 347, 28, 10},
                .address = "FEkMultiPartParam8/kAegDecayTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "aegSustainLevel", .geometry = {135, 346, 31, 31},
                .address = "FEkMultiPartParam8/kAegSustainLevel"},
    PageFormRow{.preset = P::ValueText, .name = "textAegSustainLevel", .geometry = {164, 347, 28, 10},
                .address = "FEkMultiPartParam8/kAegSustainLevel", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "aegRelease", .geometry = {197, 346, 31, 31},
                .address = "FEkMultiPartParam8/kAegReleaseTime"},
    PageFormRow{.preset = P::ValueText, .name = "textAegRelease", .geometry = {226, 347, 28, 10},
                .address = "FEkMultiPartParam8/kAegReleaseTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterAttackTime", .geometry = {11, 425, 31, 31},
                .address = "FEkMultiPartParam8/kFegAttackTime"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterAttackTime", .geometry = {40, 426, 28, 10},
                .address = "FEkMultiPartParam8/kFegAttackTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterDecay", .geometry = {73, 425, 31, 31},
                .address = "FEkMultiPartParam8/kFegDecayTime"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterDecay", .geometry = {102, 426, 28, 10},
                .address = "FEkMultiPartParam8/kFegDecayTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterSustainLevel", .geometry = {135, 425, 31, 31},
                .address = "FEkMultiPartParam8/kFegSustainLevel"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterSustainLevel", .geometry = {164, 426, 28, 10},
                .address = "FEkMultiPartParam8/kFegSustainLevel", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterRelease", .geometry = {197, 425, 31, 31},
                .address = "FEkMultiPartParam8/kFegReleaseTime"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterRelease", .geometry = {226, 426, 28, 10},
                .address = "FEkMultiPartParam8/kFegReleaseTime", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterCutoff", .geometry = {11, 487, 31, 31},
                .address = "FEkMultiPartParam8/kFilterCutoffFrequency"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterCutoff", .geometry = {40, 488, 28, 10},
                .address = "FEkMultiPartParam8/kFilterCutoffFrequency", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterResonance", .geometry = {73, 487, 31, 31},
                .address = "FEkMultiPartParam8/kFilterResonanceWidth"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterResonance", .geometry = {102, 488, 28, 10},
                .address = "FEkMultiPartParam8/kFilterResonanceWidth", .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre, .name = "filterDepth", .geometry = {135, 487, 31, 31},
                .address = "FEkMultiPartParam8/kFegDepth"},
    PageFormRow{.preset = P::ValueText, .name = "textFilterDepth", .geometry = {164, 488, 28, 10},
                .address = "FEkMultiPartParam8/kFegDepth", .format = "%.0f"},
    PageFormRow{.preset = P::PopupSM5, .name = "outputSelect", .geometry = {329, 472, 72, 17},
                .address = "FEkMultiPartParam8/kOutputSelect"},
    PageFormRow{.preset = P::SwitchL, .name = "voiceELPan", .geometry = {476, 475, 28, 11},
                .address = "FEkMultiPartParam8/kVoicePanOnOff", .options = UndoNoFocus},
    PageFormRow{.preset = P::DialSLeft, .name = "volume", .geometry = {267, 505, 23, 23},
                .address = "FEkVoiceCommonParam8/kVolume"},
    PageFormRow{.preset = P::ValueText, .name = "textVolume", .geometry = {288, 505, 28, 10},
                .address = "FEkVoiceCommonParam8/kVolume", .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft, .name = "dryLevel", .geometry = {329, 505, 23, 23},
                .address = "FEkMultiPartParam8/kDryLevel"},
    PageFormRow{.preset = P::ValueText, .name = "textDryLevel", .geometry = {350, 505, 28, 10},
                .address = "FEkMultiPartParam8/kDryLevel", .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft, .name = "choSend", .geometry = {391, 505, 23, 23},
                .address = "FEkMultiPartParam8/kChorusSend"},
    PageFormRow{.preset = P::ValueText, .name = "textChoSend", .geometry = {412, 505, 28, 10},
                .address = "FEkMultiPartParam8/kChorusSend", .format = "%.0f"},
    PageFormRow{.preset = P::DialSLeft, .name = "revSend", .geometry = {453, 505, 23, 23},
                .address = "FEkMultiPartParam8/kReverbSend"},
    PageFormRow{.preset = P::ValueText, .name = "textRevSend", .geometry = {474, 505, 28, 10},
                .address = "FEkMultiPartParam8/kReverbSend", .format = "%.0f"},
};

// Shortens the picture calls below, which pass plain literals. The graph's handle picture is
// fetched through it at once, the cursor pictures only when the deferred step further down runs.
QPixmap generalPicture(const char* path)
{
    // QLatin1String only wraps the pointer, so the path has to stay valid for the length of the
    // call, which a literal does. It also reads each byte as one Latin-1 character, so a path with
    // other characters would come out wrong.
    return PagePictures::picture(QLatin1String(path));
}

} // namespace

// Has to stay below the table: objects of one source file are initialised from top to bottom, and
// the table is already filled when the spec takes it. The extern declaration in the header gives
// this constant external linkage; without it a const at namespace scope would be private to this
// source file and the page could not link to it.
const PageFormSpec Spec{"PartCommonGeneral", ":/img/editor/srdn_bak_general.png", rows};

// Needs a page already built from the spec, since both controls are looked up by their row names.
// It is meant to run once for a page: it renames the graph on the way, so a second run would look
// for a name the graph no longer has. Code that wants the graph afterwards has to ask for the new
// name.
void setUpNameAndEq(QWidget* page)
{
    // The row binds this control to the voice name address; the calls that follow only change how
    // the text looks and how much of it may be typed, not where it is stored.
    auto* name = pageControl<CNameEditor_vst_kelta_keltb>(page, "voiceNameEdit");
    name->setFont(knobFont());
    name->setTrancateMode(CNameEditor_vst_kelta_keltb::TrancateBothSpaces);
    // At most 20 characters of name. The row gives the field 206 pixels of width, so a full name
    // has about 10 pixels for each character; a larger font or a higher limit has to be checked
    // against that width.
    name->setMaxLength(20);
    // Four colours make two pairs that have to be readable together: the base with the text, and
    // the highlight with the highlighted text. Here light red text stands on black. The fourth
    // number is the alpha, and 255 makes the field fully opaque, so the page's background picture
    // doesn't show through.
    name->setBaseColor(QColor(0, 0, 0, 255));
    name->setTextColor(QColor(255, 102, 102, 255));
    // The second pair, for selected text: cyan on dark blue. Change it together with the next
    // line, or selected characters may become hard to tell from their background.
    name->setHighlightColor(QColor(0, 51, 153, 255));
    name->setHighlightedTextColor(QColor(0, 255, 255, 255));
    // Without a frame the whole rectangle of the row, 206 by 15, is left to the text; at a height
    // of 15 pixels a border would take a noticeable share.
    name->setFrame(false);

    // This lookup still uses the row's name. It has to come before the renaming on the next line;
    // after that the local pointer is what the rest of the function works with.
    auto* eq = pageControl<C3BandEqCurve_vst_kelta_keltb>(page, "c3BandEqCurve");
    // From here on the form's name for the graph is gone, and only the new one finds it. The
    // string is part of the contract with other code that looks the graph up, so change it only
    // together with the header's note and those lookups.
    eq->setObjectName(QStringLiteral("band3Equalizer"));
    // Unlike the cursors, the handle picture is given at once, because the handles are part of the
    // drawn graph and are visible without the pointer being over it.
    eq->setHandleImage(generalPicture(":/img/editor/srdn_mkr_eq_3.png"));
    // Says how many handle images the one picture holds, one for each of the three bands. A new
    // picture with another number of images needs this number changed with it.
    eq->setProperty("nHandleImages", 3);
    // The curve's cursors show only under the pointer: a page never pointed
    // at draws none.
    Pictures_vst_kelta_keltb::giveAtFirstPointer(eq, [eq] {
        // This body runs later, when the set-up function has long returned. The capture therefore
        // copies the pointer; a capture by reference would refer to a local variable that no
        // longer exists. Nothing here may rely on the page's state during set-up, and anything
        // needed for the first drawing of the graph belongs outside this block.
        eq->setCrossLrCursorPixmap(generalPicture(":/img/editor/srdn_cur_crs_x.png"));
        eq->setCrossUpDownCursorPixmap(generalPicture(":/img/editor/srdn_cur_crs_y.png"));
        eq->setUpDownCursorPixmap(generalPicture(":/img/editor/srdn_cur_up_dow.png"));
        eq->setCrossCursorPixmap(generalPicture(":/img/editor/srdn_cur_crs_scale.png"));
    });
    // The image counts are plain numbers that load no picture, so they are set straight away and
    // are in place before the cursor pictures arrive. Each count belongs to the picture of the
    // same name above. They go in by property name, and Qt reports a misspelt name only through
    // the return value, which is not looked at here, so check the spelling when editing.
    eq->setProperty("crossLrCursorPixmapCount", 3);
    eq->setProperty("crossUpDownCursorPixmapCount", 3);
    eq->setProperty("upDownCursorPixmapCount", 3);
    // The scale cursor differs from the other three: its picture counts as 16 images, not 3. Don't
    // level the four numbers when tidying up.
    eq->setProperty("crossCursorPixmapCount", 16);
    // Three bands, low, mid and high, as in the graph's row, whose addresses give a frequency and
    // a gain for each and a resonance for the mid band only. The marker code of the page likewise
    // counts bands from 0 to 2, so a fourth band would need changes in all these places.
    eq->setBandCount(3);
    // The gain range in the graph's own steps, equal on both sides, so 0 lies exactly in the
    // middle. It belongs with the real range set below; changing one of the two alone changes how
    // much gain a step stands for.
    eq->setProperty("gainMin", -64);
    eq->setProperty("gainMax", 64);
    // Counted from the graph's own corner, as x, y, width and height. In the control of 242 by 103
    // this leaves 18 on the left, 10 above, and 14 on the right and below (242 - 18 - 210 and 103
    // - 10 - 79). If the row's size changes, this rectangle has to be worked out again.
    eq->setProperty("graphArea", QRect(18, 10, 210, 79));
    // The same span in real gain: 64 units against 128 steps, so one step is worth 0.5 and step 32
    // stands for a gain of 16. Both ranges are centred on 0, which keeps a flat band flat in
    // either scale.
    eq->setProperty("realgainMin", -32);
    eq->setProperty("realgainMax", 32);
    eq->setProperty("ratioValue", 0.9);
}

} // namespace PartCommon_vst_kelta_keltb::PartCommonGeneralForm
