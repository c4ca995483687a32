/*
 * Builds the filter page in two passes. FilterRows collects one row per ordinary control, spec()
 * wraps those rows with the form name and background, and setupUi hands them to buildPageForm. The
 * second pass makes the graphs by hand and parents the envelope graphs to the frame that the rows
 * created, so it cannot run first. Object names are the link between the passes and to the page
 * that looks the controls up later.
 */
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEGForm.h"

#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"
#include "addons/maineditor/element/pitchfilter/FormRows.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "widgets/frames/CBgFrame.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/lines/CFollow.h"

#include <QCoreApplication>

#include <array>

namespace PitchFilter_vst_kelta_keltb::ElementFilterTypeFEGForm {

namespace {

using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::PageFormSpec;
using P = PartCommon_vst_kelta_keltb::Preset;

// Doubles as the translation context for the filter graph's address and is passed on to
// buildEnvelopeGraph, so renaming it affects more than the form's title.
constexpr char FormName[] = "ElementFilterTypeFEG";
constexpr char Background[] = ":/img/editor/srdn_bak_filter.png";
// Names the frame's own row, the parent of the rows inside it and the lookup in setupUi; one
// constant keeps the three equal.
constexpr char EnvelopeFrame[] = "FEGFrame";
const QColor FilterRed(255, 102, 102, 255);

// The filter envelope in front of the pitch envelope in front of the
// amplitude envelope, in the frame's creation order.
constexpr std::array envelopeGraphs{
    EnvelopeGraphRow{"voiceAmplitude", Envelope::Amplitude, 0xffb80000, false},
    EnvelopeGraphRow{"pitchEG", Envelope::Pitch, 0xff7b377b, false},
    EnvelopeGraphRow{"filterEG", Envelope::Filter, 0xff68a4ff, true},
};

// The object name the faders' graph is found by, and its line colour as alpha, red, green, blue:
// 0xffff0000 is opaque red.
struct KeyFollowGraph {
    const char* name;
    QRgb line;
};
constexpr std::array keyFollowGraphs{KeyFollowGraph{"cutoffkeyFollowGraph", 0xffe267e2},
                                     KeyFollowGraph{"hpfkeyFollowGraph", 0xffff0000}};
// Both graphs get this fixed centre because the form has only sensitivity faders for them; the
// time key follow, in contrast, has its own centre key slider.
constexpr int KeyFollowCentre = 53;

// Each dial is paired with a value text on the same parameter, so a control and its readout must
// change address together. Rows without a parent use page coordinates.
class FilterRows : public FormRows {
public:
    FilterRows()
    {
        add({.preset = P::PopupM, .name = "filterType", .geometry = {13, 127, 94, 17},
             .address = element("kFilterType")});
        add({.preset = P::LabelLeft, .name = "cutoffCaption", .geometry = {15, 145, 46, 8}, .text = "Cutoff"});
        dial(P::DialLLeft, "filterCutoff", {16, 155}, "kFilterCutoffFrequency");
        valueText("textCutoffFrequency", {44, 156, 29, 10}, "kFilterCutoffFrequency");
        dial(P::DialLCentre, "filterCutoffVeloSense", {45, 190}, "kFilterCutoffVelocitySensitivity");
        dial(P::DialLLeft, "filterDistance", {107, 190}, "kDistance");
        // Has no fixed text because the caption depends on the filter type: FilterLayout::width
        // selects "Width".
        add({.preset = P::LabelLeft, .name = "resonanseWidth", .geometry = {168, 145, 46, 8}});
        dial(P::DialLLeft, "filterResonance", {169, 155}, "kFilterResonance");
        dial(P::DialLCentre, "filterResonanceVeloSensitivity", {198, 190}, "kFilterResonanceVelocitySensitivity");
        dial(P::DialLLeft, "filterGain", {264, 155}, "kFilterGain");
        valueText("textFilterCutoffVelocitySensitivity", {72, 191, 31, 10}, "kFilterCutoffVelocitySensitivity");
        valueText("textFilterDistance", {134, 191, 29, 10}, "kDistance");
        valueText("textFilterResonance", {197, 156, 29, 10}, "kFilterResonance");
        valueText("textFilterResonanceVeloSensitivity", {225, 191, 29, 10}, "kFilterResonanceVelocitySensitivity");
        valueText("textFilterGain", {292, 156, 29, 10}, "kFilterGain");
        dial(P::DialLLeft, "hpfCutoffFrequency", {361, 190}, "kHpfCutoffFrequency");
        valueText("textHpfCutoff", {389, 191, 29, 10}, "kHpfCutoffFrequency");
        // The two key-follow faders stand side by side without a gap: this one starts at x 477 and
        // is 17 wide, so the next starts at 494.
        add({.preset = P::Fader, .name = "cutoffKeyFollowSens", .geometry = {477, 30, 17, 95},
             .address = element("kFilterCutoffKeyFollowSensitivity")});
        add({.preset = P::Fader, .name = "hpfkeyFollow", .geometry = {494, 30, 17, 95},
             .address = element("kHpfCutoffKeyFollowSensitivity")});
        valueText("textCutoffKeyFollowSensitivity", {425, 149, 52, 10}, "kFilterCutoffKeyFollowSensitivity");
        valueText("textHpfCutoffKeyFollowSensitivity", {425, 191, 52, 10}, "kHpfCutoffKeyFollowSensitivity");
        // Rows that name this frame as parent are placed relative to its corner, not the page's. A
        // dial at y 252 in the frame therefore sits at 235 + 252 = 487 on the page.
        add({.preset = P::BgFrame, .name = EnvelopeFrame, .geometry = {0, 235, 515, 297}});

        // The pitch page calls the same helper with "Peg", so a change to the helper reaches both
        // forms.
        envelopePointRows("Feg", EnvelopeFrame);
        dial(P::DialLCentre, "timeVelocitySensitivity", {45, 252}, "kFegTimeVelocitySensitivity", EnvelopeFrame);
        valueText("textTimeVelocitySensitivity", {73, 253, 29, 10}, "kFegTimeVelocitySensitivity", EnvelopeFrame);
        dial(P::DialLCentre, "fegDepth", {231, 252}, "kFegDepth", EnvelopeFrame);
        valueText("textFegDepth", {259, 253, 29, 10}, "kFegDepth", EnvelopeFrame);
        dial(P::DialLCentre, "fegLevelVelocitySensitivity", {293, 252}, "kFegLevelVelocitySensitivity", EnvelopeFrame);
        valueText("textFegLevelVelocitySensitivity", {321, 253, 29, 10}, "kFegLevelVelocitySensitivity",
                  EnvelopeFrame);
        // The memory API spells the curve parameter so.
        dial(P::DialLIndicator, "fegLevelSensVelocityCurve", {355, 252}, "kFegLevelVelocityCurbe", EnvelopeFrame);
        // The curve has three controls on one parameter: the dial, this picture and the value
        // text.
        add({.preset = P::CurveSelector, .name = "pixmapFegLevelVelocityCurve", .parent = EnvelopeFrame,
             .geometry = {417, 252, 59, 31}, .address = element("kFegLevelVelocityCurbe")});
        valueText("textFegLevelSensVelocityCurve", {383, 253, 29, 10}, "kFegLevelVelocityCurbe", EnvelopeFrame);
        add({.preset = P::FollowGraph, .name = "timeFollowGraph", .parent = EnvelopeFrame,
             .geometry = {362, 22, 113, 76}});
        add({.preset = P::SliderS, .name = "timeCenterKey", .parent = EnvelopeFrame, .geometry = {353, 101, 131, 17},
             .address = element("kFegTimeKeyFollowCenterNote")});
        add({.preset = P::Fader, .name = "timeKeyFollowSens", .parent = EnvelopeFrame, .geometry = {477, 13, 17, 95},
             .address = element("kFegTimeKeyFollowSensitivity")});
        add({.preset = P::StringText, .name = "textTimeKeyFollowCenterNote", .parent = EnvelopeFrame,
             .geometry = {362, 131, 52, 10}, .address = element("kFegTimeKeyFollowCenterNote")});
        valueText("textTimeKeyFollowSensitivity", {425, 131, 52, 10}, "kFegTimeKeyFollowSensitivity", EnvelopeFrame);
        add({.preset = P::PopupM, .name = "fegSegment", .parent = EnvelopeFrame, .geometry = {104, 259, 94, 17},
             .address = element("kFegTimeVelocitySegment")});
    }
};

// Makes the response graph as a direct child of the page. The object name has to be set here,
// since no row supplies it and the page's controls are looked up by name.
void buildFilterGraph(QWidget* page)
{
    auto* graph = new CFilterEdit_vst_kelta_keltb(page);
    graph->setObjectName(QStringLiteral("filterGraph"));
    graph->setGeometry(17, 39, 301, 80);
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->setIsAntialiasing(true);
    // Given with the widget's own origin rather than 0,0, and 3 pixels less high than the widget:
    // 77 against 80. Moving the graph means changing both rectangles.
    graph->setGraphRect(QRect(17, 39, 301, 77));
    graph->setHandleColor(FilterRed);
    graph->setLineColor(FilterRed);
    graph->setTextColor(FilterRed);
    // Each cursor picture is followed by its image count, 3 for the two straight cursors and 16
    // for the cross; replace a picture and its count together.
    graph->setLrCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_l_r.png")));
    graph->setLrCursorPixmapCount(3);
    graph->setUpDownCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_up_dow.png")));
    graph->setUpDownCursorPixmapCount(3);
    graph->setCrossCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_crs_scale.png")));
    graph->setCrossCursorPixmapCount(16);
    graph->setIsShowHideHandle(false);
    // One string carries three addresses separated by semicolons: resonance, cutoff, distance. It
    // passes through translate, which returns the source text when the context has no entry, and
    // an entry that altered it would bind the graph to other addresses.
    graph->setNamedAddress(QCoreApplication::translate(
        FormName, "FCkVoiceElementParam8/kFilterResonance;FCkVoiceElementParam8/kFilterCutoffFrequency;"
                  "FCkVoiceElementParam8/kDistance"));
}

} // namespace

const PageFormSpec& spec()
{
    // Both objects are static, and the rows come first because the spec is made from them. They
    // are built once, on the first call, and the returned reference stays valid afterwards.
    static const FilterRows rows;
    static const PageFormSpec formSpec{FormName, Background, rows.rows};
    return formSpec;
}

void setupUi(QWidget* page)
{
    // Has to come first: the envelope frame looked up further down exists only after the rows are
    // built.
    PartCommon_vst_kelta_keltb::buildPageForm(page, spec());
    // The cast gives null for a page of another widget class; the background is then skipped and
    // the rest of the form is still built.
    if (auto* frame = qobject_cast<CBgFrame_vst_kelta_keltb*>(page))
        frame->setBackgroundPixmap(PitchFilterPictures::picture(QLatin1String(Background)));
    buildFilterGraph(page);
    // Both graphs take the same rectangle, so the high-pass graph, created second, lies over the
    // cutoff graph.
    for (const KeyFollowGraph& row : keyFollowGraphs) {
        auto* graph = new CFollow_vst_kelta_keltb(page);
        graph->setObjectName(QLatin1String(row.name));
        graph->setGeometry(362, 39, 113, 76);
        graph->setLineColor(QColor::fromRgba(row.line));
        graph->setDrawCenterline(false);
        graph->setCenterPosition(KeyFollowCentre);
    }
    // The envelope graphs become children of the frame, so they move and hide with it.
    auto* frame = formControl<QWidget>(page, EnvelopeFrame);
    for (const EnvelopeGraphRow& graph : envelopeGraphs)
        buildEnvelopeGraph(frame, graph, FormName);
}

} // namespace PitchFilter_vst_kelta_keltb::ElementFilterTypeFEGForm
