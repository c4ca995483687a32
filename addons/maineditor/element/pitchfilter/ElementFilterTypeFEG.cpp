#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"

#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEGForm.h"
#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"
#include "addons/maineditor/element/pitchfilter/FormRows.h"
#include "addons/maineditor/element/pitchfilter/ShownControls.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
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

using PartCommon_vst_kelta_keltb::formControl;
using G = FilterLayout::Group;

constexpr char textResonance[] = "Resonance";
constexpr char textWidth[] = "Width";

// The filter types by their layout.
constexpr int WidthType = 9;           // a band pass whose resonance is a width
constexpr int LowHighPassType = 4;     // low pass with a high pass
constexpr int LowPass6HighPassType = 5; // the same without resonance
constexpr int FirstDualType = 13;
constexpr int LastDualType = 17;
constexpr int ThruType = 18;

constexpr std::array cutoffGroup{"filterCutoff", "textCutoffFrequency", "filterCutoffVeloSense",
                                 "textFilterCutoffVelocitySensitivity"};
constexpr std::array distanceGroup{"filterDistance", "textFilterDistance"};
constexpr std::array resonanceGroup{"filterResonance", "textFilterResonance"};
constexpr std::array resonanceVelocityFirst{"filterResonanceVeloSensitivity", "textFilterResonanceVeloSensitivity"};
constexpr std::array gainControls{"filterGain", "textFilterGain"};
constexpr std::array highPassGroup{"hpfCutoffFrequency", "textHpfCutoff"};
constexpr std::array resonanceVelocityRest{"cutoffkeyFollowGraph", "textCutoffKeyFollowSensitivity",
                                           "cutoffKeyFollowSens"};
constexpr std::array highPassKeyFollowGroup{"hpfkeyFollowGraph", "hpfkeyFollow", "textHpfCutoffKeyFollowSensitivity"};

struct TypeTarget {
    const char* dial;
    const char* text;
    int handle;
};
// Cutoff and resonance move the graph's first handle, distance its second.
constexpr std::array typeTargetRows{TypeTarget{"filterCutoff", "textCutoffFrequency", 0},
                                    TypeTarget{"filterResonance", "textFilterResonance", 0},
                                    TypeTarget{"filterDistance", "textFilterDistance", 1}};

FilterLayout layoutOf(int graphType, std::initializer_list<G> shownGroups)
{
    FilterLayout layout;
    layout.graphType = graphType;
    for (const G group : shownGroups)
        layout.shown[group] = true;
    return layout;
}

} // namespace

FilterLayout ElementFilterTypeFEG::filterLayout(int type, bool drumVoice)
{
    if (drumVoice)
        return layoutOf(0, {G::Cutoff, G::Resonance, G::HighPass});
    if (type == WidthType) {
        FilterLayout layout = layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity});
        layout.width = true;
        return layout;
    }
    if (type == LowHighPassType)
        return layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity, G::HighPass, G::HighPassKeyFollow});
    if (type == LowPass6HighPassType)
        return layoutOf(type, {G::Cutoff, G::ResonanceVelocity, G::HighPass, G::HighPassKeyFollow});
    if (type >= FirstDualType && type <= LastDualType)
        return layoutOf(type, {G::Cutoff, G::Distance, G::Resonance, G::ResonanceVelocity});
    if (type == ThruType)
        return layoutOf(type, {});
    if (type > ThruType)
        return layoutOf(type, {G::Cutoff, G::Distance, G::Resonance, G::ResonanceVelocity, G::HighPass,
                               G::HighPassKeyFollow});
    return layoutOf(type, {G::Cutoff, G::Resonance, G::ResonanceVelocity});
}

ElementFilterTypeFEG::ElementFilterTypeFEG(PartPageWindow* window) : CElementEditor_vst_kelta_keltb(window)
{
    m_keepWhenReplaced = true;
    ElementFilterTypeFEGForm::setupUi(this);
    auto* filterEG = formControl<CEnvelopeEdit_vst_kelta_keltb>(this, "filterEG");
    stackEnvelopeGraphs(formControl<QWidget>(this, "voiceAmplitude"), formControl<QWidget>(this, "pitchEG"),
                        filterEG);

    connect(formControl<CVPopup_vst_kelta_keltb>(this, "filterType"), &QAbstractSlider::valueChanged, this,
            &ElementFilterTypeFEG::updateVoiceType);
    const auto follow = [this](const char* fader, const char* graph, void (CFollow_vst_kelta_keltb::*slot)(int)) {
        connect(formControl<CFader_vst_kelta_keltb>(this, fader), &CSlider_vst_kelta_keltb::changePos,
                formControl<CFollow_vst_kelta_keltb>(this, graph), slot);
    };
    follow("cutoffKeyFollowSens", "cutoffkeyFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    follow("hpfkeyFollow", "hpfkeyFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    follow("timeCenterKey", "timeFollowGraph", &CFollow_vst_kelta_keltb::centerNotePos);
    follow("timeKeyFollowSens", "timeFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);

    auto* filterGraph = formControl<CFilterEdit_vst_kelta_keltb>(this, "filterGraph");
    m_typeTargets = new PartCommon_vst_kelta_keltb::HandleTargets(
        this, [filterGraph](int handle) { filterGraph->setSpotlight(handle); });
    for (const TypeTarget& target : typeTargetRows) {
        m_typeTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, target.dial), target.handle);
        m_typeTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, target.text), target.handle);
    }
    m_fegTargets = new PartCommon_vst_kelta_keltb::HandleTargets(
        this, [filterEG](int handle) { filterEG->setSpotlight(handle); });
    for (std::size_t handle = 0; handle < envelopePoints.size(); ++handle) {
        const EnvelopePointNames names = envelopePointNames("Feg", envelopePoints[handle]);
        const int index = static_cast<int>(handle);
        m_fegTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, names.timeDial.c_str()), index);
        m_fegTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, names.timeText.c_str()),
                                         index);
        m_fegTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, names.levelDial.c_str()),
                                         index);
        m_fegTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, names.levelText.c_str()),
                                         index);
    }
}

void ElementFilterTypeFEG::setPartElement(int part, int element)
{
    CElementEditor_vst_kelta_keltb::setPartElement(part, element);
    widgetShowHide();
}

void ElementFilterTypeFEG::updateVoiceType()
{
    CElementEditor_vst_kelta_keltb::updateVoiceType();
    widgetShowHide();
}

void ElementFilterTypeFEG::widgetShowHide()
{
    LateUpdater late(this);
    CEditor::widgetShowHide();
    const FilterLayout layout =
        filterLayout(formControl<CVPopup_vst_kelta_keltb>(this, "filterType")->value(), m_drumVoice);
    formControl<CLabelDisplay_vst_kelta_keltb>(this, "resonanseWidth")
        ->setText(QLatin1String(layout.width ? textWidth : textResonance));
    formControl<CFilterEdit_vst_kelta_keltb>(this, "filterGraph")->setType(layout.graphType);

    formControl<QWidget>(this, "filterType")->setVisible(!m_drumVoice);
    setControlsShown(this, cutoffGroup, layout.shown[G::Cutoff]);
    setControlsShown(this, distanceGroup, layout.shown[G::Distance]);
    setControlsShown(this, resonanceGroup, layout.shown[G::Resonance]);
    setControlsShown(this, resonanceVelocityFirst, layout.shown[G::ResonanceVelocity]);
    setControlsShown(this, gainControls, !m_drumVoice);
    setControlsShown(this, highPassGroup, layout.shown[G::HighPass]);
    setControlsShown(this, resonanceVelocityRest, layout.shown[G::ResonanceVelocity]);
    setControlsShown(this, highPassKeyFollowGroup, layout.shown[G::HighPassKeyFollow]);
    formControl<QWidget>(this, "FEGFrame")->setVisible(!m_drumVoice);
    formControl<QWidget>(this, "filterEG")->raise();
}

} // namespace PitchFilter_vst_kelta_keltb
