/*
 * Decides which controls of the filter page are visible for a filter type and voice kind, and
 * connects the page's controls to its graphs. The constructor builds the form, then makes the
 * connections and the spotlight targets, which need the finished widgets. filterLayout turns type
 * and voice kind into a set of groups without touching the page, and widgetShowHide applies that
 * set. The type is not stored here: widgetShowHide reads it from the filterType popup each time,
 * while the voice kind comes from m_drumVoice.
 */
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"

#include "addons/maineditor/element/common/ElementHandleTargets.h"
#include "addons/maineditor/element/common/ElementVisibility.h"
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEGForm.h"
#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"
#include "addons/maineditor/element/pitchfilter/FormRows.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CFollow.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include <array>
#include <initializer_list>

namespace PitchFilter_vst_kelta_keltb {

namespace {

using ElementPages_vst_kelta_keltb::HandleTargetRow;
using ElementPages_vst_kelta_keltb::appendHandleTargets;
using ElementPages_vst_kelta_keltb::setControlsVisible;
using PartCommon_vst_kelta_keltb::formControl;
using G = FilterLayout::Group;

constexpr char textResonance[] = "Resonance";
constexpr char textWidth[] = "Width";

// The filter types by their layout.
constexpr int WidthType = 9;           // a band pass whose resonance is a width
constexpr int LowHighPassType = 4;     // low pass with a high pass
constexpr int LowPass6HighPassType = 5; // the same without resonance
// Both ends of the dual range belong to it, so types 13, 14, 15, 16 and 17 get the distance
// controls.
constexpr int FirstDualType = 13;
constexpr int LastDualType = 17;
constexpr int ThruType = 18;

// These groups hold form names that are looked up at run time, so renaming a control in the form
// means changing it here too.
constexpr std::array cutoffGroup{"cutoffCaption", "filterCutoff", "textCutoffFrequency", "filterCutoffVeloSense",
                                 "textFilterCutoffVelocitySensitivity"};
constexpr std::array distanceGroup{"filterDistance", "textFilterDistance"};
constexpr std::array resonanceGroup{"filterResonance", "textFilterResonance"};
constexpr std::array resonanceVelocityFirst{"filterResonanceVeloSensitivity", "textFilterResonanceVeloSensitivity"};
constexpr std::array gainControls{"filterGain", "textFilterGain"};
constexpr std::array highPassGroup{"hpfCutoffFrequency", "textHpfCutoff"};
// Despite the name, these are the cutoff key follow controls. They share the ResonanceVelocity
// flag with the pair above, so the two arrays appear and vanish together.
constexpr std::array resonanceVelocityRest{"cutoffkeyFollowGraph", "textCutoffKeyFollowSensitivity",
                                           "cutoffKeyFollowSens"};
constexpr std::array highPassKeyFollowGroup{"hpfkeyFollowGraph", "hpfkeyFollow", "textHpfCutoffKeyFollowSensitivity"};

// Cutoff and resonance move the graph's first handle, distance its second.
constexpr std::array typeTargetRows{HandleTargetRow{"filterCutoff", "textCutoffFrequency", 0},
                                    HandleTargetRow{"filterResonance", "textFilterResonance", 0},
                                    HandleTargetRow{"filterDistance", "textFilterDistance", 1}};

// Sets only the listed groups; the others keep the value that a new FilterLayout gives them.
FilterLayout layoutOf(int graphType, std::initializer_list<G> shownGroups)
{
    FilterLayout layout;
    layout.graphType = graphType;
    for (const G group : shownGroups)
        layout.shown[group] = true;
    return layout;
}

} // namespace

// The tests run from special to general, and the last return takes what is left, such as types 0
// to 3, 6 to 8 and 10 to 12.
FilterLayout ElementFilterTypeFEG::filterLayout(int type, bool drumVoice)
{
    // Comes first because a drum voice overrides the type: type 18 would show no group, but under
    // a drum voice it still gives cutoff, resonance and high pass, with graph type 0.
    if (drumVoice)
        return layoutOf(0, {G::Cutoff, G::Resonance, G::HighPass});
    // Shows the same groups as the default case; the branch exists for the width flag, which
    // changes the caption.
    if (type == WidthType) {
        FilterLayout layout = layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity});
        layout.width = true;
        return layout;
    }
    if (type == LowHighPassType)
        return layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity, G::HighPass, G::HighPassKeyFollow});
    // Leaves out Resonance but keeps ResonanceVelocity, since that flag also governs the cutoff
    // key follow controls.
    if (type == LowPass6HighPassType)
        return layoutOf(type, {G::Cutoff, G::ResonanceVelocity, G::HighPass, G::HighPassKeyFollow});
    if (type >= FirstDualType && type <= LastDualType)
        return layoutOf(type, {G::Cutoff, G::Distance, G::Resonance, G::ResonanceVelocity});
    // An empty list hides every layout group. The gain controls are not part of the layout and
    // stay visible for a normal voice.
    if (type == ThruType)
        return layoutOf(type, {});
    // Has no upper limit: 19 and anything above it gets both the distance and the high pass
    // groups.
    if (type > ThruType)
        return layoutOf(type, {G::Cutoff, G::Distance, G::Resonance, G::ResonanceVelocity, G::HighPass,
                               G::HighPassKeyFollow});
    return layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity});
}

// setupUi has to run first, because each formControl call below looks for a widget that it
// creates.
ElementFilterTypeFEG::ElementFilterTypeFEG(PartPageWindow* window) : ElementGraphPage(window)
{
    ElementFilterTypeFEGForm::setupUi(this);
    auto* filterEG = formControl<CEnvelopeEdit_vst_kelta_keltb>(this, "filterEG");
    stackEnvelopeGraphs(formControl<QWidget>(this, "voiceAmplitude"), formControl<QWidget>(this, "pitchEG"),
                        filterEG);

    connect(formControl<CVPopup_vst_kelta_keltb>(this, "filterType"), &QAbstractSlider::valueChanged, this,
            &ElementFilterTypeFEG::updateVoiceType);
    // Joins a fader's position to one slot of a follow graph. The slot is a parameter because
    // timeFollowGraph takes two faders, one for its centre note and one for its sensitivity.
    const auto follow = [this](const char* fader, const char* graph, void (CFollow_vst_kelta_keltb::*slot)(int)) {
        connect(formControl<CFader_vst_kelta_keltb>(this, fader), &CSlider_vst_kelta_keltb::changePos,
                formControl<CFollow_vst_kelta_keltb>(this, graph), slot);
    };
    follow("cutoffKeyFollowSens", "cutoffkeyFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    follow("hpfkeyFollow", "hpfkeyFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    follow("timeCenterKey", "timeFollowGraph", &CFollow_vst_kelta_keltb::centerNotePos);
    follow("timeKeyFollowSens", "timeFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);

    auto* filterGraph = formControl<CFilterEdit_vst_kelta_keltb>(this, "filterGraph");
    // The lambda copies the graph pointer, since the local variable ends with the constructor
    // while the targets go on calling it. The filter graph and the envelope have separate targets,
    // so each lights only its own handles.
    m_typeTargets = new PartCommon_vst_kelta_keltb::HandleTargets(
        this, [filterGraph](int handle) { filterGraph->setSpotlight(handle); });
    appendHandleTargets(*m_typeTargets, this, typeTargetRows);
    m_fegTargets = new PartCommon_vst_kelta_keltb::HandleTargets(
        this, [filterEG](int handle) { filterEG->setSpotlight(handle); });
    appendEnvelopeTargets(*m_fegTargets, this, "Feg");
}

// The base class runs first, so the visibility set here has the last word. Every group is set on
// each call, shown or hidden, so nothing is left over from the previous type.
void ElementFilterTypeFEG::widgetShowHide()
{
    CEditor::widgetShowHide();
    const FilterLayout layout =
        filterLayout(formControl<CVPopup_vst_kelta_keltb>(this, "filterType")->value(), m_drumVoice);
    formControl<CLabelDisplay_vst_kelta_keltb>(this, "resonanseWidth")
        ->setText(QLatin1String(layout.width ? textWidth : textResonance));
    // Takes the layout's graph type, not the popup's value: under a drum voice the graph gets 0
    // whatever the popup holds.
    formControl<CFilterEdit_vst_kelta_keltb>(this, "filterGraph")->setType(layout.graphType);

    formControl<QWidget>(this, "filterType")->setVisible(!m_drumVoice);
    setControlsVisible(this, cutoffGroup, layout.shown[G::Cutoff]);
    setControlsVisible(this, distanceGroup, layout.shown[G::Distance]);
    setControlsVisible(this, resonanceGroup, layout.shown[G::Resonance]);
    setControlsVisible(this, resonanceVelocityFirst, layout.shown[G::ResonanceVelocity]);
    // Like filterType and FEGFrame, the gain pair depends on the voice kind alone and not on the
    // filter type.
    setControlsVisible(this, gainControls, !m_drumVoice);
    setControlsVisible(this, highPassGroup, layout.shown[G::HighPass]);
    setControlsVisible(this, resonanceVelocityRest, layout.shown[G::ResonanceVelocity]);
    setControlsVisible(this, highPassKeyFollowGroup, layout.shown[G::HighPassKeyFollow]);
    formControl<QWidget>(this, "FEGFrame")->setVisible(!m_drumVoice);
    // Puts the filter envelope above its sibling widgets, as it was stacked with two other
    // envelope graphs in the constructor.
    formControl<QWidget>(this, "filterEG")->raise();
}

} // namespace PitchFilter_vst_kelta_keltb
