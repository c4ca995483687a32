/*
 * Describes the amplitude page as data and gives its graphs the settings that the table cannot
 * hold. The table lists a row for each control, with preset, object name, place and parameter
 * address, and spec hands it out together with the background picture. The page first builds its
 * widgets from spec and then calls setUpGraphs, which finds some of them by name and sets envelope
 * looks, pan number offsets and follow curve details. What depends on the voice type or the mode
 * is left to the page, which changes it later while this set-up is done once per page.
 */
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEGForm.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/lines/CFollow.h"

#include <array>

namespace ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEGForm {

namespace {

using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::PageFormRow;
using PartCommon_vst_kelta_keltb::PageFormSpec;
using PartCommon_vst_kelta_keltb::UndoNoFocus;
using P = PartCommon_vst_kelta_keltb::Preset;

// Adjacent string literals join, so AMP_PARAM("kPan") becomes "FCkVoiceElementParam8/kPan". The
// argument must therefore be a literal and not a variable. The envelope graphs spell their
// addresses out instead, as each of them lists ten in one string, parted by semicolons. The macro
// ends with the table so that its name does not reach further.
#define AMP_PARAM(name) "FCkVoiceElementParam8/" name

// Each row names its type so that the compiler can deduce the array's type and size. Fields left
// out take their defaults: the follow graphs have no address because the page feeds them from the
// faders' signals. A dial and its value text carry the same address and so stand for one
// parameter; the text starts 28 to the right of the dial and 1 below it, as {16, 67} and {44, 68}
// show. The object names are looked up as strings by the page and by setUpGraphs, so a name must
// be spelled alike in all places, "ampScallingPan" included.
const std::array amplitudeRows{
    PageFormRow{.preset = P::DialLLeft,
                .name = "ampElementLevel",
                .geometry = {16, 67, 31, 31},
                .address = AMP_PARAM("kElementLevel")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpElementLevel",
                .geometry = {44, 68, 29, 10},
                .address = AMP_PARAM("kElementLevel"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "ampVelocitySense",
                .geometry = {78, 67, 31, 31},
                .address = AMP_PARAM("kLevelVelocitySnesitivity")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpVelocitySense",
                .geometry = {106, 68, 29, 10},
                .address = AMP_PARAM("kLevelVelocitySnesitivity"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLIndicator,
                .name = "ampVelocityCurve",
                .geometry = {140, 67, 31, 31},
                .address = AMP_PARAM("kLevelSensKeyCurve")},
    PageFormRow{.preset = P::CurveSelector,
                .name = "pixmapAmpCurve",
                .geometry = {202, 67, 59, 31},
                .address = AMP_PARAM("kLevelSensKeyCurve")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpVelocityCurve",
                .geometry = {168, 68, 29, 10},
                .address = AMP_PARAM("kLevelSensKeyCurve"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "ampOffset",
                .geometry = {264, 67, 31, 31},
                .address = AMP_PARAM("kLevelVelocityOffset")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpOffset",
                .geometry = {292, 68, 29, 10},
                .address = AMP_PARAM("kLevelVelocityOffset"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "ampPan",
                .geometry = {45, 134, 31, 31},
                .address = AMP_PARAM("kPan")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpPan",
                .geometry = {73, 135, 29, 10},
                .address = AMP_PARAM("kPan"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "ampAlternatePan",
                .geometry = {107, 134, 31, 31},
                .address = AMP_PARAM("kAlternatePanDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpAlternatePan",
                .geometry = {135, 135, 29, 10},
                .address = AMP_PARAM("kAlternatePanDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "ampRandomPan",
                .geometry = {169, 134, 31, 31},
                .address = AMP_PARAM("kRandomPanDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpRandomPan",
                .geometry = {197, 135, 29, 10},
                .address = AMP_PARAM("kRandomPanDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "ampScallingPan",
                .geometry = {231, 134, 31, 31},
                .address = AMP_PARAM("kScalingPanDepth")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAmpScallingPan",
                .geometry = {259, 135, 29, 10},
                .address = AMP_PARAM("kScalingPanDepth"),
                .format = "%.0f"},
    PageFormRow{.preset = P::FollowGraph, .name = "levelkeyFollowGraph", .geometry = {362, 39, 113, 76}},
    PageFormRow{.preset = P::Fader,
                .name = "levelKeyFollowSens",
                .geometry = {477, 30, 17, 95},
                .address = AMP_PARAM("kLevelKeyFollowSensitivity")},
    PageFormRow{.preset = P::ValueText,
                .name = "textLevelKeyFollowSensitivity",
                .geometry = {424, 117, 52, 10},
                .address = AMP_PARAM("kLevelKeyFollowSensitivity"),
                .format = "%.0f"},
    PageFormRow{
        .preset = P::EnvelopeGraph,
        .name = "filterEG",
        .geometry = {17, 257, 301, 80},
        .address =
            "FCkVoiceElementParam8/kFegHoldTime;FCkVoiceElementParam8/kFegHoldLevel;FCkVoiceElementParam8/"
            "kFegAttackTime;FCkVoiceElementParam8/kFegAttackLevel;FCkVoiceElementParam8/"
            "kFegDecay1Time;FCkVoiceElementParam8/kFegDecay1Level;FCkVoiceElementParam8/"
            "kFegDecay2Time;FCkVoiceElementParam8/kFegDecay2Level;FCkVoiceElementParam8/"
            "kFegReleaseTime;FCkVoiceElementParam8/kFegReleaseLevel"},
    PageFormRow{
        .preset = P::EnvelopeGraph,
        .name = "pitchEG",
        .geometry = {17, 257, 301, 80},
        .address =
            "FCkVoiceElementParam8/kPegHoldTime;FCkVoiceElementParam8/kPegHoldLevel;FCkVoiceElementParam8/"
            "kPegAttackTime;FCkVoiceElementParam8/kPegAttackLevel;FCkVoiceElementParam8/"
            "kPegDecay1Time;FCkVoiceElementParam8/kPegDecay1Level;FCkVoiceElementParam8/"
            "kPegDecay2Time;FCkVoiceElementParam8/kPegDecay2Level;FCkVoiceElementParam8/"
            "kPegReleaseTime;FCkVoiceElementParam8/kPegReleaseLevel"},
    PageFormRow{
        .preset = P::EnvelopeGraph,
        .name = "voiceAmplitude",
        .geometry = {17, 257, 301, 80},
        .address =
            "FCkVoiceElementParam8/kAegInitLevel;FCkVoiceElementParam8/kAegAttackTime;FCkVoiceElementParam8/"
            "kAegAttackLevel;FCkVoiceElementParam8/kAegDecay1Time;FCkVoiceElementParam8/"
            "kAegDecay1Level;FCkVoiceElementParam8/kAegDecay2Time;FCkVoiceElementParam8/"
            "kAegDecay2Level;FCkVoiceElementParam8/kAegReleaseTime;FCkVoiceElementParam8/"
            "kAegSustainTime;FCkVoiceElementParam8/kHalfDamperSwitch"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegAttackTime",
                .geometry = {78, 368, 31, 31},
                .address = AMP_PARAM("kAegAttackTime")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAttackTime",
                .geometry = {106, 369, 29, 10},
                .address = AMP_PARAM("kAegAttackTime"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegDecay1Time",
                .geometry = {140, 368, 31, 31},
                .address = AMP_PARAM("kAegDecay1Time")},
    PageFormRow{.preset = P::ValueText,
                .name = "textDecay1Time",
                .geometry = {168, 369, 29, 10},
                .address = AMP_PARAM("kAegDecay1Time"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegDecay2Time",
                .geometry = {202, 368, 31, 31},
                .address = AMP_PARAM("kAegDecay2Time")},
    PageFormRow{.preset = P::ValueText,
                .name = "textDecay2Time",
                .geometry = {230, 369, 29, 10},
                .address = AMP_PARAM("kAegDecay2Time"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegReleaseTime",
                .geometry = {264, 368, 31, 31},
                .address = AMP_PARAM("kAegReleaseTime")},
    PageFormRow{.preset = P::ValueText,
                .name = "textReleaseTime",
                .geometry = {292, 369, 29, 10},
                .address = AMP_PARAM("kAegReleaseTime"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegInitLevel",
                .geometry = {16, 435, 31, 31},
                .address = AMP_PARAM("kAegInitLevel")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegInitLevel",
                .geometry = {44, 436, 29, 10},
                .address = AMP_PARAM("kAegInitLevel"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegAttackLevel",
                .geometry = {78, 435, 31, 31},
                .address = AMP_PARAM("kAegAttackLevel")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegAttackLevel",
                .geometry = {106, 436, 29, 10},
                .address = AMP_PARAM("kAegAttackLevel"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegDecay1Level",
                .geometry = {140, 435, 31, 31},
                .address = AMP_PARAM("kAegDecay1Level")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegDecay1Level",
                .geometry = {168, 436, 29, 10},
                .address = AMP_PARAM("kAegDecay1Level"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegDecay2Level",
                .geometry = {202, 435, 31, 31},
                .address = AMP_PARAM("kAegDecay2Level")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegDecay2Level",
                .geometry = {230, 436, 29, 10},
                .address = AMP_PARAM("kAegDecay2Level"),
                .format = "%.0f"},
    PageFormRow{.preset = P::SwitchL,
                .name = "halfDamper",
                .geometry = {214, 497, 28, 11},
                .address = AMP_PARAM("kHalfDamperSwitch"),
                .options = UndoNoFocus},
    PageFormRow{.preset = P::DialLLeft,
                .name = "aegSustainTime",
                .geometry = {264, 487, 31, 31},
                .address = AMP_PARAM("kAegSustainTime")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegSustainTime",
                .geometry = {292, 488, 29, 10},
                .address = AMP_PARAM("kAegSustainTime"),
                .format = "%.0f"},
    PageFormRow{.preset = P::DialLCentre,
                .name = "aegTimeVeloSense",
                .geometry = {45, 487, 31, 31},
                .address = AMP_PARAM("kAegTimeVelocitySensitivity")},
    PageFormRow{.preset = P::ValueText,
                .name = "textAegTimeVeloSense",
                .geometry = {73, 488, 29, 10},
                .address = AMP_PARAM("kAegTimeVelocitySensitivity"),
                .format = "%.0f"},
    PageFormRow{.preset = P::PopupM,
                .name = "aegTimeVelocitySegment",
                .geometry = {104, 494, 94, 17},
                .address = AMP_PARAM("kAegTimeVelocitySegment")},
    PageFormRow{.preset = P::FollowGraph, .name = "timeKeyFollowGraph", .geometry = {362, 257, 113, 76}},
    PageFormRow{.preset = P::FollowGraph, .name = "timeKeyFollowGraph2", .geometry = {362, 257, 113, 76}},
    PageFormRow{.preset = P::SliderS,
                .name = "timeCenterKey",
                .geometry = {353, 336, 131, 17},
                .address = AMP_PARAM("kAegTimeKeyFollowCenterNote")},
    PageFormRow{.preset = P::Fader,
                .name = "timeKeyFollowSens",
                .geometry = {477, 248, 17, 95},
                .address = AMP_PARAM("kAegTimeKeyFollowSensitivity")},
    PageFormRow{.preset = P::Fader,
                .name = "timeKeyFollowReleaseAdj",
                .geometry = {494, 248, 17, 95},
                .address = AMP_PARAM("kAegTimeKeyFollowAdjustment")},
    PageFormRow{.preset = P::StringText,
                .name = "textTimeKeyFollowCenterNote",
                .geometry = {362, 366, 52, 10},
                .address = AMP_PARAM("kAegTimeKeyFollowCenterNote")},
    PageFormRow{.preset = P::ValueText,
                .name = "textTimeKeyFollowSensitivity",
                .geometry = {425, 366, 52, 10},
                .address = AMP_PARAM("kAegTimeKeyFollowSensitivity"),
                .format = "%.0f"},
    PageFormRow{.preset = P::ValueText,
                .name = "textTimeKeyFollowReleaseAdjustment",
                .geometry = {425, 392, 52, 10},
                .address = AMP_PARAM("kAegTimeKeyFollowAdjustment"),
                .format = "%.0f"},
};

#undef AMP_PARAM

// Takes the path of a picture in the Qt resources, which the leading ":/" marks, and spares the
// callers the string conversion.
QPixmap amplitudePicture(const char* path)
{
    return PartCommon_vst_kelta_keltb::PagePictures::picture(QLatin1String(path));
}

// The settings in which the envelope graphs differ; what they have in common is written out in
// setUpEnvelope.
struct EnvelopeLook {
    const char* name;
    CEnvelopeEdit_vst_kelta_keltb::EnvType type;
    // Drives two opposite flags of the graph in setUpEnvelope, so one field is enough for both.
    bool handlesCanHide;
    // Alpha, red, green and blue from the highest byte down: 0xff4162a2 is opaque with red 65,
    // green 98 and blue 162.
    QRgb colour;
};
// The names must be those of the envelope rows above. voiceAmplitude starts with the type for a
// normal voice, and the page's widgetShowHide switches it between that and the drum type. It is
// also the one graph here that is set up with handlesCanHide false.
constexpr std::array envelopeLooks{
    EnvelopeLook{"filterEG", CEnvelopeEdit_vst_kelta_keltb::kFilterEnv, true, 0xff4162a2},
    EnvelopeLook{"pitchEG", CEnvelopeEdit_vst_kelta_keltb::kPitchEnv, true, 0xff7b377b},
    EnvelopeLook{"voiceAmplitude", CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv, false, 0xffff0000},
};

// Applies one look to the graph of that name on the page. The widget must exist already, since the
// result of the lookup is used without a check.
void setUpEnvelope(QWidget* page, const EnvelopeLook& look)
{
    auto* graph = formControl<CEnvelopeEdit_vst_kelta_keltb>(page, look.name);
    // The graph takes the keyboard focus on a mouse click but is passed over by the Tab key.
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->setEnvelopeType(look.type);
    // The graphs all get the same rectangle, so that their curves cover the same area. Left, top
    // and width repeat the numbers of their form rows, while the height is 77 against 80 there.
    // Moving or resizing the graphs in the table means looking at this line as well.
    graph->setGraphRect(QRect(17, 257, 301, 77));
    graph->setCrossCursorPixmap(amplitudePicture(":/img/editor/srdn_cur_crs_scale.png"));
    // The count belongs to the picture set just before, so the two have to change together.
    graph->setCrossCursorPixmapCount(16);
    graph->setIsAntialiasing(true);
    // filterEG and pitchEG get true here and false on the next line; voiceAmplitude gets false and
    // then true.
    graph->setIsShowHideHandle(look.handlesCanHide);
    graph->setShowHideHandle(!look.handlesCanHide);
    // fromRgba keeps the alpha byte, which the QColor constructor for a QRgb would ignore.
    // Handles, line and text share the colour, so each envelope can be told from the others where
    // they overlap.
    const QColor colour = QColor::fromRgba(look.colour);
    graph->setHandleColor(colour);
    graph->setLineColor(colour);
    graph->setTextColor(colour);
    // Only the amplitude envelope, which lies in front, gets the left-right and up-down cursors
    // and its own alpha value. The test is on the type in the look and not on the name. The page's
    // later switch to the drum type does not come through here, so these settings are made once
    // and hold for both voice types.
    if (look.type == CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv) {
        graph->setLrCursorPixmap(amplitudePicture(":/img/editor/srdn_cur_l_r.png"));
        graph->setLrCursorPixmapCount(3);
        graph->setUpDownCursorPixmap(amplitudePicture(":/img/editor/srdn_cur_up_dow.png"));
        graph->setUpDownCursorPixmapCount(3);
        graph->setAlpha(100);
    }
}

} // namespace

const PageFormSpec& spec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and all pages of this kind share one description. C++ makes sure that a local static
    // is set up only once, even when the first calls come at the same time.
    static const PageFormSpec formSpec{"ElementAmplitudeLevelPanAEG", ":/img/editor/srdn_bak_amp.png",
                                       amplitudeRows};
    return formSpec;
}

// Finishes the widgets that buildPageForm has made from spec, so it has to run after it. It finds
// them by object name and uses the results unchecked: renaming one of these rows in the table
// means renaming it here too.
void setUpGraphs(QWidget* page)
{
    for (const EnvelopeLook& look : envelopeLooks)
        setUpEnvelope(page, look);

    // Pan and alternate pan show their value as a number 64 below the stored one.
    for (const char* name : {"textAmpPan", "textAmpAlternatePan"}) {
        auto* text = formControl<CTextSlider_vst_kelta_keltb>(page, name);
        // The text is taken off its table so that it shows a plain number, to which the offset
        // applies.
        text->setUseTableId(false);
        // A stored 64 is shown as 0, a stored 0 as -64 and a stored 127 as 63. Only the shown
        // number is meant to shift; textAmpScallingPan is not in this list and keeps what the form
        // gave it.
        text->setRangeOffset(-64);
    }

    auto* levelFollow = formControl<CFollow_vst_kelta_keltb>(page, "levelkeyFollowGraph");
    levelFollow->setDrawCenterline(false);
    // This curve's centre is fixed here, because the page connects only a sensitivity fader to it.
    // The time curves get their centre from the timeCenterKey slider instead, which is why no
    // position is set for them.
    levelFollow->setCenterPosition(53);
    auto* releaseFollow = formControl<CFollow_vst_kelta_keltb>(page, "timeKeyFollowGraph2");
    // The release curve has the same geometry as timeKeyFollowGraph and is drawn over it, so it
    // needs a colour of its own to be told apart.
    releaseFollow->setLineColor(QColor(255, 0, 0));
    // Both time curves follow the same centre note, so a second centre line would fall on the one
    // of timeKeyFollowGraph, whose setting is left as it is.
    releaseFollow->setDrawCenterline(false);
}

} // namespace ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEGForm
