/*
 * Runs the amplitude page of one element: the constructor builds the controls from the form table,
 * nests the graphs and wires the faders to the follow curves. From then on widgetShowHide decides
 * what is seen, from the voice type, the mode, the voice-pan switch and the half-damper button. It
 * works out the whole page afresh on each run, so its triggers may come in any order. Controls are
 * found by object name, so the strings here must match those of the form table. The release curve
 * is fed separately, from two remembered fader positions.
 */
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"

#include "addons/maineditor/element/common/ElementHandleTargets.h"
#include "addons/maineditor/element/common/ElementVisibility.h"
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEGForm.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/lines/CFollow.h"
#include "widgets/sliders/CFader.h"

#include <array>

namespace ElementPages_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::HandleTargets;

// The time and level controls of a stage share one handle, as the attack pair does with 1. These
// are the handles of the normal envelope; widgetShowHide lowers some of them for a drum voice.
constexpr std::array envelopeTargetRows{
    HandleTargetRow{"aegInitLevel", "textAegInitLevel", 0},
    HandleTargetRow{"aegAttackTime", "textAttackTime", 1},
    HandleTargetRow{"aegAttackLevel", "textAegAttackLevel", 1},
    HandleTargetRow{"aegDecay1Time", "textDecay1Time", 2},
    HandleTargetRow{"aegDecay1Level", "textAegDecay1Level", 2},
    HandleTargetRow{"aegDecay2Time", "textDecay2Time", 3},
    HandleTargetRow{"aegDecay2Level", "textAegDecay2Level", 3},
    HandleTargetRow{"aegReleaseTime", "textReleaseTime", 4},
    HandleTargetRow{"aegSustainTime", "textAegSustainTime", 5},
};

// The targets whose handle is one lower on the drum envelope, which has no
// initial level.
constexpr std::array drumShiftedTargets{
    HandleTargetRow{"aegAttackTime", "textAttackTime", 1},
    HandleTargetRow{"aegDecay1Time", "textDecay1Time", 2},
    HandleTargetRow{"aegDecay1Level", "textAegDecay1Level", 2},
    HandleTargetRow{"aegDecay2Time", "textDecay2Time", 3},
};

constexpr const char* PanSwitchAddress = "FEkMultiPartParam8/kVoicePanOnOff";

} // namespace

ElementAmplitudeLevelPanAEG::ElementAmplitudeLevelPanAEG(PageWindow* window) : ElementGraphPage(window)
{
    // The form comes first: setUpGraphs and the formControl calls below look up widgets that
    // buildPageForm creates.
    buildPageForm(this, ElementAmplitudeLevelPanAEGForm::spec());
    ElementAmplitudeLevelPanAEGForm::setUpGraphs(this);

    // Both graphs have the same size, so with filterEG as parent, (0, 0) puts pitchEG exactly over
    // it, and hiding filterEG hides both. setParent hides the widget, hence the show.
    auto* pitchGraph = formControl<QWidget>(this, "pitchEG");
    pitchGraph->setParent(formControl<QWidget>(this, "filterEG"));
    pitchGraph->move(0, 0);
    pitchGraph->show();

    auto* levelSens = formControl<CFader_vst_kelta_keltb>(this, "levelKeyFollowSens");
    auto* centerKey = formControl<CFader_vst_kelta_keltb>(this, "timeCenterKey");
    auto* timeSens = formControl<CFader_vst_kelta_keltb>(this, "timeKeyFollowSens");
    auto* timeFollow = formControl<CFollow_vst_kelta_keltb>(this, "timeKeyFollowGraph");
    auto* releaseFollow = formControl<CFollow_vst_kelta_keltb>(this, "timeKeyFollowGraph2");
    connect(levelSens, &CSlider_vst_kelta_keltb::changePos,
            formControl<CFollow_vst_kelta_keltb>(this, "levelkeyFollowGraph"),
            &CFollow_vst_kelta_keltb::sensitivityParam);
    connect(centerKey, &CSlider_vst_kelta_keltb::changePos, timeFollow,
            &CFollow_vst_kelta_keltb::centerNotePos);
    // The sensitivity feeds the time curve before the release curve, which
    // so ends on top.
    connect(timeSens, &CSlider_vst_kelta_keltb::changePos, timeFollow,
            &CFollow_vst_kelta_keltb::sensitivityParam);
    // The centre note goes to both time curves directly. Only the sensitivity of the release curve
    // takes the way through this page, which adds the adjustment.
    connect(centerKey, &CSlider_vst_kelta_keltb::changePos, releaseFollow,
            &CFollow_vst_kelta_keltb::centerNotePos);
    connect(timeSens, &CSlider_vst_kelta_keltb::changePos, this,
            &ElementAmplitudeLevelPanAEG::timeKeyFollowSensitivityChanged);
    connect(formControl<CFader_vst_kelta_keltb>(this, "timeKeyFollowReleaseAdj"),
            &CSlider_vst_kelta_keltb::changePos, this,
            &ElementAmplitudeLevelPanAEG::timeKeyFollowReleaseAdjChanged);
    // The slot takes no argument and reads the button's state again itself.
    connect(formControl<COnOffButton_vst_kelta_keltb>(this, "halfDamper"), &QAbstractButton::toggled, this,
            &ElementAmplitudeLevelPanAEG::widgetShowHide);

    auto* amplitude = formControl<CEnvelopeEdit_vst_kelta_keltb>(this, "voiceAmplitude");
    // widgetShowHide uses this pointer without a check, so it must be set before the first
    // show/hide run.
    m_handleTargets = new HandleTargets(this, [amplitude](int handle) { amplitude->setSpotlight(handle); });
    appendHandleTargets(*m_handleTargets, this, envelopeTargetRows);
}

void ElementAmplitudeLevelPanAEG::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    ElementGraphPage::initialize(memapi);
    if (memapi == nullptr)
        return;
    // SLOT turns the slot's name into text that the compiler does not check, so renaming
    // widgetShowHide means changing it here too.
    m_panSwitch = CSimpleNotifier::Create(*memapi, this, QLatin1String(PanSwitchAddress), m_part,
                                          SLOT(widgetShowHide()));
}

void ElementAmplitudeLevelPanAEG::updateMode()
{
    CEditor::updateMode();
    // panAllowed depends on the mode, so a mode change can show or hide the pan controls.
    widgetShowHide();
}

bool ElementAmplitudeLevelPanAEG::panAllowed() const
{
    if (m_voiceMode)
        return true;
    // Without a notifier, as before initialize, the switch counts as off in mixing mode.
    if (m_panSwitch == nullptr)
        return false;
    // A switch not read yet counts as off.
    const int value = m_panSwitch->getValue();
    return value != 0 && value != CSimpleNotifier::NoValue;
}

void ElementAmplitudeLevelPanAEG::widgetShowHide()
{
    CEditor::widgetShowHide();
    const bool drum = m_drumVoice;
    const bool pan = panAllowed();

    // The handle is worked out from the table and not from its current value, so repeated runs do
    // not lower it again: attack time has 1, or 0 for a drum voice. The envelope controls that are
    // not in this table are hidden for a drum voice, so their handles can stay.
    for (const HandleTargetRow& row : drumShiftedTargets) {
        const int handle = drum ? row.handle - 1 : row.handle;
        m_handleTargets->changeTargetHandle(formControl<QWidget>(this, row.dial), handle);
        m_handleTargets->changeTargetHandle(formControl<QWidget>(this, row.text), handle);
    }

    setControlsVisible(this,
                       {"ampVelocityCurve", "pixmapAmpCurve", "textAmpVelocityCurve", "ampOffset",
                        "textAmpOffset", "levelkeyFollowGraph", "levelKeyFollowSens",
                        "textLevelKeyFollowSensitivity"},
                       !drum);
    setControlsVisible(this,
                       {"ampPan", "textAmpPan", "ampAlternatePan", "textAmpAlternatePan", "ampRandomPan",
                        "textAmpRandomPan"},
                       pan);
    setControlsVisible(this, {"ampScallingPan", "textAmpScallingPan"}, pan && !drum);
    // For a drum voice the amplitude graph must leave pitchEG, because a hidden parent hides its
    // children and the next line hides filterEG with all it holds.
    placeAmplitudeGraph();
    setControlsVisible(this, {"filterEG", "pitchEG"}, !drum);
    formControl<CEnvelopeEdit_vst_kelta_keltb>(this, "voiceAmplitude")
        ->setEnvelopeType(drum ? CEnvelopeEdit_vst_kelta_keltb::kDrumAmplitudeEnv
                               : CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv);
    setControlsVisible(this,
                       {"aegReleaseTime", "textReleaseTime", "aegInitLevel", "textAegInitLevel",
                        "aegAttackLevel", "textAegAttackLevel", "aegDecay2Level", "textAegDecay2Level",
                        "halfDamper"},
                       !drum);
    // The button keeps its checked state while it is hidden for a drum voice, so the sustain pair
    // has to test the voice type as well.
    const bool halfDamper = formControl<COnOffButton_vst_kelta_keltb>(this, "halfDamper")->isChecked();
    setControlsVisible(this, {"aegSustainTime", "textAegSustainTime"}, halfDamper && !drum);
    setControlsVisible(this,
                       {"aegTimeVeloSense", "textAegTimeVeloSense", "aegTimeVelocitySegment",
                        "timeKeyFollowGraph", "timeKeyFollowGraph2", "timeCenterKey", "timeKeyFollowSens",
                        "timeKeyFollowReleaseAdj", "textTimeKeyFollowCenterNote",
                        "textTimeKeyFollowSensitivity", "textTimeKeyFollowReleaseAdjustment"},
                       !drum);
}

// The amplitude graph covers the other two: inside pitchEG for a normal
// voice, on the page at filterEG's place for a drum voice. Qt hides a
// widget it re-parents, so the graph is shown again after each move.
void ElementAmplitudeLevelPanAEG::placeAmplitudeGraph()
{
    auto* amplitude = formControl<QWidget>(this, "voiceAmplitude");
    QWidget* host = m_drumVoice ? static_cast<QWidget*>(this) : formControl<QWidget>(this, "pitchEG");
    // filterEG's position is in page coordinates, which suits the page as host. pitchEG's position
    // has been (0, 0) since the constructor, and inside pitchEG that is the top left corner.
    const QPoint place = m_drumVoice ? formControl<QWidget>(this, "filterEG")->pos()
                                     : formControl<QWidget>(this, "pitchEG")->pos();
    amplitude->setParent(host);
    amplitude->move(place);
    amplitude->show();
}

void ElementAmplitudeLevelPanAEG::timeKeyFollowSensitivityChanged(int position)
{
    m_sensitivityPosition = position;
    feedReleaseCurve();
}

void ElementAmplitudeLevelPanAEG::timeKeyFollowReleaseAdjChanged(int position)
{
    m_releaseAdjustmentPosition = position;
    feedReleaseCurve();
}

void ElementAmplitudeLevelPanAEG::feedReleaseCurve()
{
    // Sensitivity 64 with adjustment 38 gives 64 + 38 - 38 = 64, the same value as the time curve;
    // adjustment 48 gives 74. Until a fader reports a position its start value counts, 0 for the
    // sensitivity and 38 for the adjustment.
    formControl<CFollow_vst_kelta_keltb>(this, "timeKeyFollowGraph2")
        ->sensitivityParam(m_sensitivityPosition + m_releaseAdjustmentPosition - NeutralReleaseAdjustment);
}

} // namespace ElementPages_vst_kelta_keltb
