/*
 * Describes the oscillator and pitch page as rows and adds the pictures and graphs that rows
 * cannot express. The rows hold the controls of a normal voice and of a drum key together, in
 * partly overlapping places, and the page decides later which set is visible. spec() keeps the
 * rows for the life of the program; setupUi builds them first and then looks controls up by name
 * to replace pictures and fill the envelope frame. A renamed row therefore has to be renamed in
 * every such lookup, the page's lists included.
 */
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitchForm.h"

#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"
#include "addons/maineditor/element/pitchfilter/FormRows.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"

#include <array>

namespace PitchFilter_vst_kelta_keltb::ElementOscillatorPitchForm {

namespace {

using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::PageFormSpec;
using PartCommon_vst_kelta_keltb::UndoNoFocus;
using P = PartCommon_vst_kelta_keltb::Preset;

constexpr char FormName[] = "ElementOscillatorPitch";
constexpr char EnvelopeFrame[] = "PEGFrame";
// Used for the group's row and as the radio rows' parent; the page's list of drum key controls
// spells the same name out again.
constexpr char OutputGroup[] = "elementOutBtnGroup";

// Where a button sits in the group, the parameter value it stands for and its picture while the
// element is off.
struct OutputButton {
    const char* name;
    int x;
    int onValue;
    const char* picture;
};
// The values do not follow the button order: A writes 1, B writes 2 and Thru, the last button,
// writes 0. The buttons are 11 wide and start 14 apart, at 2, 16 and 30, so the last ends at 41
// inside the 47 wide group.
constexpr std::array outputButtons{
    OutputButton{"btnElementOutA", 2, 1, ":/img/editor/srdn_efc_arw_gre_off.png"},
    OutputButton{"btnElementOutB", 16, 2, ":/img/editor/srdn_efc_arw_blu_off.png"},
    OutputButton{"btnElementOutThru", 30, 0, ":/img/editor/srdn_efc_arw_ore_off.png"},
};

// The pitch envelope in front of the filter envelope in front of the
// amplitude envelope, in the frame's creation order.
constexpr std::array envelopeGraphs{
    EnvelopeGraphRow{"filterEG", Envelope::Filter, 0xff4162a2, false},
    EnvelopeGraphRow{"voiceAmplitude", Envelope::Amplitude, 0xffb80000, false},
    EnvelopeGraphRow{"pitchEG", Envelope::Pitch, 0xffe267e2, true},
};

// Controls that share a place belong to different voice types. The drum key's assignMode at x 9 to
// 81, for example, covers the spot of the normal voice's keyOnDelay dial at x 16. Before moving a
// row, check it against the controls shown with it, not against all rows.
class OscillatorPitchRows : public FormRows {
public:
    OscillatorPitchRows()
    {
        // The picture that marks an open wave library has the same rectangle as labelWaveLibrary,
        // so the mark fills the strip exactly.
        add({.preset = P::Image, .name = "openWaveLibrary", .geometry = {10, 43, 343, 11}});
        add({.preset = P::Caption, .name = "labelWaveBank", .geometry = {21, 44, 78, 10}});
        add({.preset = P::Caption, .name = "labelCategory", .geometry = {108, 44, 52, 10}});
        add({.preset = P::Caption, .name = "labelWaveNumber", .geometry = {169, 44, 52, 10}});
        add({.preset = P::Caption, .name = "labelWaveName", .geometry = {230, 44, 120, 10}});
        // Spans the whole strip, captions included, so that a single label receives the click that
        // opens the wave library.
        add({.preset = P::LabelPlain, .name = "labelWaveLibrary", .geometry = {10, 43, 343, 11}});
        add({.preset = P::PopupM, .name = "saModePopup", .geometry = {354, 40, 94, 17}, .address = element("kSaMode")});
        add({.preset = P::PopupS, .name = "elmGroup", .geometry = {451, 40, 54, 17},
             .address = element("kElementGroupNumber")});
        // A picture slider: its note-value strip replaces the curve strip.
        add({.preset = P::CurveSelector, .name = "pixmapTempo", .geometry = {229, 71, 59, 31},
             .address = element("kKeyOnDelayTempo")});
        add({.preset = P::SwitchL, .name = "tempoSyncButton", .geometry = {90, 81, 28, 11},
             .address = element("kKeyOnDelayTempoSync"), .options = UndoNoFocus});
        // The stem is completed by limits: this slider spans kVelocityLimitLow and
        // kVelocityLimitHigh, and the two texts below show the same two parameters.
        limits("velocityLimit", {79, 120, 123, 17}, "kVelocityLimit");
        valueText("textLowVelocityLimit", {83, 144, 52, 10}, "kVelocityLimitLow");
        valueText("textHighVelocityLimit", {145, 144, 52, 10}, "kVelocityLimitHigh");
        // Sets the same parameter as pixmapTempo; the popup and the picture are shown and hidden
        // as a pair.
        add({.preset = P::PopupM, .name = "tempoPopup", .geometry = {132, 78, 94, 17},
             .address = element("kKeyOnDelayTempo")});
        limits("noteLimit", {203, 120, 123, 17}, "kNoteLimit");
        noteText("textLowNoteLimit", {207, 144, 52, 10}, "kNoteLimitLow");
        noteText("textHighNoteLimit", {269, 144, 52, 10}, "kNoteLimitHigh");
        dial(P::DialLLeft, "keyOnDelay", {16, 71}, "kKeyOnDelay");
        valueText("textKeyonDelay", {44, 72, 29, 10}, "kKeyOnDelay");
        valueText("textVeloCrossFade", {44, 124, 29, 10}, "kVelocityCrossFade");
        dial(P::DialLLeft, "velocityCrossFade", {16, 123}, "kVelocityCrossFade");
        add({.preset = P::PopupSM5, .name = "assignMode", .geometry = {9, 78, 72, 17},
             .address = element("kKeyAssignMode")});
        add({.preset = P::SwitchL, .name = "receiveNoteOffButton", .geometry = {160, 81, 28, 11},
             .address = element("kReciveNoteOff"), .options = UndoNoFocus});
        dial(P::DialLLeft, "alternateGroup", {231, 71}, "kAlternateGroup");
        valueText("textAlternateGroup", {259, 72, 29, 10}, "kAlternateGroup");
        // A frame for the three output buttons alone, which lets the page show or hide them with
        // one call. It overlaps the normal voice's velocityCrossFade dial.
        add({.preset = P::BareFrame, .name = OutputGroup, .geometry = {13, 131, 47, 15}});
        // The send controls overlap the velocity limit slider, which a drum key does not show.
        dial(P::DialLLeft, "dialChorusSend", {107, 123}, "kChorusSendLevel");
        valueText("textChorusSend", {135, 124, 29, 10}, "kChorusSendLevel");
        dial(P::DialLLeft, "dialReverbSend", {169, 123}, "kReverbSendLevel");
        valueText("textReverbSend", {197, 124, 29, 10}, "kReverbSendLevel");
        dial(P::DialLCentre, "coarseTune", {16, 190}, "kCoarseTune");
        dial(P::DialLCentre, "fineTune", {78, 190}, "kFineTune");
        dial(P::DialLCentre, "velocitySensitivity", {140, 190}, "kPitchVelocitySensitivity");
        dial(P::DialLCentre, "fineScalingSensitivity", {202, 190}, "kPitchFineScalingSensitivity");
        dial(P::DialLLeft, "randomPitchDepth", {264, 190}, "kRandomPitchDepth");
        // The null parent keeps the text on the page; it is spelled out only because the last
        // argument follows it.
        valueText("textCoarseTune", {44, 191, 29, 10}, "kCoarseTune", nullptr, "semi$");
        valueText("textFineTune", {106, 191, 29, 10}, "kFineTune", nullptr, "cent$");
        valueText("textVeloSenseTune", {168, 191, 29, 10}, "kPitchVelocitySensitivity");
        valueText("textFineScalingTune", {230, 191, 29, 10}, "kPitchFineScalingSensitivity");
        valueText("textRandomTune", {292, 191, 29, 10}, "kRandomPitchDepth");
        // Has no address: the page drives it from the positions of pitchCenterKey and
        // pitchKeyFollowSens.
        add({.preset = P::FollowGraph, .name = "pitchFollowGraph", .geometry = {362, 79, 113, 76}});
        add({.preset = P::SliderS, .name = "pitchCenterKey", .geometry = {353, 158, 131, 17},
             .address = element("kPitchKeyFollowCenterNote")});
        add({.preset = P::Fader, .name = "pitchKeyFollowSens", .geometry = {477, 70, 17, 95},
             .address = element("kPitchKeyFollowSensitivity")});
        noteText("textCenterKey", {362, 188, 52, 10}, "kPitchKeyFollowCenterNote");
        valueText("textKeyFollow", {425, 188, 52, 10}, "kPitchKeyFollowSensitivity");
        add({.preset = P::BgFrame, .name = EnvelopeFrame, .geometry = {0, 235, 515, 297}});

        // The three buttons share one address and differ in onValue, so the parameter's value
        // picks the button that is on. Positions are relative to the group: button B at x 16, y 1
        // lies at 13 + 16 = 29 and 131 + 1 = 132 on the page.
        for (const OutputButton& button : outputButtons)
            add({.preset = P::Radio, .name = button.name, .parent = OutputGroup, .geometry = {button.x, 1, 11, 13},
                 .address = element("kInsertionEffectSwitch"), .onValue = button.onValue});

        // From here on the rows belong to the envelope frame, and their coordinates count from its
        // corner at y 235 of the page.
        envelopePointRows("Peg", EnvelopeFrame);
        dial(P::DialLCentre, "timeVelocitySensitivity", {45, 252}, "kPegTimeVelocitySensitivity", EnvelopeFrame);
        valueText("textTimeVelocitySensitivity", {73, 253, 29, 10}, "kPegTimeVelocitySensitivity", EnvelopeFrame);
        dial(P::DialLCentre, "pegDepth", {231, 252}, "kPegDepth", EnvelopeFrame);
        valueText("textPegDepth", {259, 253, 29, 10}, "kPegDepth", EnvelopeFrame);
        dial(P::DialLCentre, "pegLevelVelocitySensitivity", {293, 252}, "kPegLevelVelocitySensitivity", EnvelopeFrame);
        valueText("textPegLevelVelocitySensitivity", {321, 253, 29, 10}, "kPegLevelVelocitySensitivity",
                  EnvelopeFrame);
        // The dial, its text and the curve picture all follow this one parameter.
        dial(P::DialLIndicator, "pegLevelSensVelocityCurve", {355, 252}, "kPegLevelSensVelocityCurve", EnvelopeFrame);
        valueText("textPegLevelSensVelocityCurve", {383, 253, 29, 10}, "kPegLevelSensVelocityCurve", EnvelopeFrame);
        add({.preset = P::CurveSelector, .name = "pixmapPegLevelSensVelocityCurve", .parent = EnvelopeFrame,
             .geometry = {417, 252, 59, 31}, .address = element("kPegLevelSensVelocityCurve")});
        // Like the pitch graph it has no address and depends on the two faders that the page
        // connects to it.
        add({.preset = P::FollowGraph, .name = "timeFollowGraph", .parent = EnvelopeFrame,
             .geometry = {362, 22, 113, 76}});
        add({.preset = P::SliderS, .name = "timeCenterKey", .parent = EnvelopeFrame, .geometry = {353, 101, 131, 17},
             .address = element("kPegTimeKeyFollowCenterNote")});
        add({.preset = P::Fader, .name = "timeKeyFollowSens", .parent = EnvelopeFrame, .geometry = {477, 13, 17, 95},
             .address = element("kPegTimeKeyFollowSensitivity")});
        noteText("textTimeKeyFollowCenterNote", {362, 131, 52, 10}, "kPegTimeKeyFollowCenterNote", EnvelopeFrame);
        add({.preset = P::PopupM, .name = "segment", .parent = EnvelopeFrame, .geometry = {104, 259, 94, 17},
             .address = element("kPegTimeVelocitySegment")});
        valueText("textTimeKeyFollowSensitivity", {425, 131, 52, 10}, "kPegTimeKeyFollowSensitivity", EnvelopeFrame);
    }

private:
    // A range slider whose own address is its low parameter.
    void limits(const char* name, const QRect& geometry, const std::string& stem)
    {
        // With the stem "kNoteLimit" the slider's own and low addresses are both kNoteLimitLow and
        // the high one is kNoteLimitHigh. Both parameters must exist under exactly these endings.
        add({.preset = P::RangeSlider, .name = name, .geometry = geometry, .address = element(stem + "Low"),
             .lowAddress = element(stem + "Low"), .highAddress = element(stem + "High")});
    }
    // A text for a key parameter, using the StringText preset. Without a parent it lies on the
    // page; the centre key of the time key follow passes the envelope frame.
    void noteText(const char* name, const QRect& geometry, const std::string& parameter,
                  const char* parent = nullptr)
    {
        add({.preset = P::StringText, .name = name, .parent = parent, .geometry = geometry,
             .address = element(parameter)});
    }
};

} // namespace

const PageFormSpec& spec()
{
    // Built on the first call and kept from then on, the rows before the spec that is made from
    // them.
    static const OscillatorPitchRows rows;
    // The spec names the normal voice's background whatever the voice is; the page's
    // widgetShowHide changes it for a drum key.
    static const PageFormSpec formSpec{FormName, NormalBackground, rows.rows};
    return formSpec;
}

void setupUi(QWidget* page)
{
    // Creates every control that the lookups below rely on, so nothing may be moved ahead of it.
    PartCommon_vst_kelta_keltb::buildPageForm(page, spec());
    // For a page that is not a CBgFrame the cast gives null and only the background is left out.
    if (auto* frame = qobject_cast<CBgFrame_vst_kelta_keltb*>(page))
        frame->setBackgroundPixmap(PitchFilterPictures::picture(QLatin1String(NormalBackground)));
    formControl<CExpress>(page, "openWaveLibrary")
        ->setBackgroundPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_bak_wave_select.png")));
    auto* tempo = formControl<CPixmapSlider_vst_kelta_keltb>(page, "pixmapTempo");
    // The picture and the count of 17 go together: the slider divides the strip by that number, so
    // a strip with another number of note values needs a new count.
    tempo->setCombinedImage(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_txt_tempo_osc.png")));
    tempo->setProperty("nSubImages", 17);
    // The off pictures fit a page whose element is not yet known to be on; elementSwChanged
    // exchanges them later.
    for (const OutputButton& button : outputButtons) {
        auto* radio = formControl<CRadioButton_vst_kelta_keltb>(page, button.name);
        radio->setCombinedImage(PitchFilterPictures::picture(QLatin1String(button.picture)));
        radio->setProperty("nSubImages", 2);
        // Limits the drawing to the middle of the 11 by 13 button: 7 rows starting at 3, which
        // leaves 3 free above and 3 below.
        radio->setRadioDrawWidgetRect(QRect(0, 3, 11, 7));
    }
    // Creation order alone would leave the amplitude graph above the filter graph. The page's
    // constructor settles the final stacking with stackEnvelopeGraphs once this function has
    // returned.
    auto* frame = formControl<QWidget>(page, EnvelopeFrame);
    for (const EnvelopeGraphRow& graph : envelopeGraphs)
        buildEnvelopeGraph(frame, graph, FormName);
}

} // namespace PitchFilter_vst_kelta_keltb::ElementOscillatorPitchForm
