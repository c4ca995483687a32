/*
 * Runs the LFO page of a part: it builds the form, then wires the wave, speed, phase, slope and
 * step controls to a graph that redraws the LFO as they move. The step sliders take their
 * templates, step count and slope from the same controls and feed their values to the graph. One
 * show-and-hide pass, run again after a part switch, a voice type change or a change of sync, step
 * count or destination, decides from the controls' present values what is visible and which speed
 * the graph uses.
 */
#include "addons/maineditor/partcommon/PartCommonLFO.h"

#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PartCommonLFOForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/pluralsliders/CPluralSliders.h"
#include "widgets/pluralsliders/SawTemplates.h"
#include "widgets/popups/CVPopup.h"

#include <algorithm>
#include <array>

namespace PartCommon_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using PartCommonLFOForm::BoxCount;
using PartCommonLFOForm::StepCount;

// The range of tempo speeds handed to the graph, both ends included. The popup may hold values
// outside it.
constexpr int LowestTempoSpeed = 5;
constexpr int HighestTempoSpeed = 24;
// Destinations up to and including this one have no element switches: 31 hides the box's element
// frame, 32 shows it.
constexpr int LastDestinationWithoutElements = 31;

// Ties a template button to its info text and to the slider method that fills the steps. The
// method must take no arguments, as it is connected directly as a slot.
struct Template {
    const char* button;
    const char* info;
    void (CPluralSliders_vst_kelta_keltb::*fill)();
};
const std::array templates{
    Template{"templateAll0", "User LFO Template\n  all 0", &CPluralSliders_vst_kelta_keltb::sliderDefault},
    Template{"templateAllMinus64", "User LFO Template\n  all -64", &CPluralSliders_vst_kelta_keltb::sliderAllMinus64},
    Template{"templateAll63", "User LFO Template\n  all 63", &CPluralSliders_vst_kelta_keltb::sliderAll63},
    Template{"templateSawup", "User LFO Template\n  saw Up", &CPluralSliders_vst_kelta_keltb::sliderSawup},
    Template{"templateSawdown", "User LFO Template\n  saw down", &CPluralSliders_vst_kelta_keltb::sliderSawdown},
    Template{"templateEvenstep", "User LFO Template\n  even step", &CPluralSliders_vst_kelta_keltb::sliderEvenstep},
    Template{"templateOddstep", "User LFO Template\n  odd step", &CPluralSliders_vst_kelta_keltb::sliderOddstep},
    Template{"templateRandom", "User LFO Template\n  random", &CPluralSliders_vst_kelta_keltb::sliderRandom},
};

// The order has no meaning here: each button is connected to the same graph slot, and the wave
// comes with the signal.
constexpr std::array waveButtonNames{"triRadio",   "triPlusRadio", "sawupRadio", "sawdownRadio", "squ14Radio",
                                     "squ132Radio", "squRadio",    "squ23Radio", "squ34Radio",   "trpzdRadio",
                                     "sh1Radio",   "sh2Radio",     "userRadio"};

struct TimeTarget {
    const char* dial;
    const char* text;
};
// The position is the handle number given to the graph, so lfoHold lights handle 2. Reordering the
// entries would light the wrong handle.
constexpr std::array timeTargets{TimeTarget{"lfoDelay", "textDelay"}, TimeTarget{"lfoFadein", "textFadein"},
                                 TimeTarget{"lfoHold", "textHold"}, TimeTarget{"lfoFadeout", "textFadeout"}};

constexpr std::array insertionTypes{"FEkVoiceInsertionParam16/kTypeIndex",
                                    "FE00kVoiceInsertionBlockParam16/kTypeIndex",
                                    "FE01kVoiceInsertionBlockParam16/kTypeIndex"};

// Joins the parts of a numbered control name: "lfoBox", 2 and "Destination" give
// "lfoBox2Destination". Boxes count from 1.
QByteArray boxName(const char* stem, int box, const char* tail) { return stem + QByteArray::number(box) + tail; }

} // namespace

// Limits only what the graph is given, not the popup or its parameter: 3 becomes 5, 10 stays 10
// and 30 becomes 24.
int PartCommonLFO::graphTempoSpeed(int value) { return std::clamp(value, LowestTempoSpeed, HighestTempoSpeed); }

// The form has to be built first, since everything after it finds controls by name. The window may
// be null; then only the info texts are left out.
PartCommonLFO::PartCommonLFO(PartPageWindow* window) : CPartEditor_vst_kelta_keltb(window), m_window(window)
{
    m_keepWhenReplaced = true;
    buildPageForm(this, PartCommonLFOForm::spec());
    PartCommonLFOForm::setUpGraphAndSteps(this);

    auto* graph = formControl<CCommonLFO_vst_kelta_keltb>(this, "lfoGraph");
    auto* steps = formControl<CPluralSliders_vst_kelta_keltb>(this, "userLfo");
    auto* slope = formControl<CVPopup_vst_kelta_keltb>(this, "lfoSlope");
    auto* totalStep = formControl<CVPopup_vst_kelta_keltb>(this, "lfoTotalStep");
    // The graph starts from the lowest tempo speed, not from none.
    graph->changeTempoSpeed(LowestTempoSpeed);

    connect(slope, &QAbstractSlider::valueChanged, graph, &CCommonLFO_vst_kelta_keltb::userSlope);
    connect(totalStep, &QAbstractSlider::valueChanged, graph, &CCommonLFO_vst_kelta_keltb::userStep);
    connect(steps, &CPluralSliders_vst_kelta_keltb::sliderValueChanged, graph, &CCommonLFO_vst_kelta_keltb::userValues);
    connect(formControl<CPopupDial_vst_kelta_keltb>(this, "lfoPhase"), &CDial_vst_kelta_keltb::memoryAPIValueChange,
            graph, &CCommonLFO_vst_kelta_keltb::changePhase);
    connect(slope, &QAbstractSlider::valueChanged, steps, &CPluralSliders_vst_kelta_keltb::sliderSlopeChange);
    for (const Template& fill : templates)
        connect(formControl<COnOffButton_vst_kelta_keltb>(this, fill.button), &QAbstractButton::clicked, steps,
                fill.fill);
    connect(totalStep, &QAbstractSlider::valueChanged, steps, &CPluralSliders_vst_kelta_keltb::sliderStepChange);
    connect(formControl<CPopupDial_vst_kelta_keltb>(this, "lfoSpeed"), &CDial_vst_kelta_keltb::memoryAPIValueChange,
            graph, &CCommonLFO_vst_kelta_keltb::changeInterval);
    for (const char* wave : waveButtonNames)
        connect(formControl<CRadioButton_vst_kelta_keltb>(this, wave), &CRadioButton_vst_kelta_keltb::valueChanged,
                graph, &CCommonLFO_vst_kelta_keltb::changeWave);
    connect(formControl<CVPopup_vst_kelta_keltb>(this, "playMode"), &QAbstractSlider::valueChanged, graph,
            &CCommonLFO_vst_kelta_keltb::changePlaymode);
    connect(formControl<CVPopup_vst_kelta_keltb>(this, "tempoSpeed"), &QAbstractSlider::valueChanged, graph,
            [graph](int speed) { graph->changeTempoSpeed(graphTempoSpeed(speed)); });
    // Closes a circle, as the slope popup also drives the steps. QAbstractSlider reports a value
    // only when it differs, so an equal value coming back ends the round.
    connect(steps, &CPluralSliders_vst_kelta_keltb::slopeChanged, slope, &CVPopup_vst_kelta_keltb::valueChange);
    connect(formControl<COnOffButton_vst_kelta_keltb>(this, "lfoSync"), &QAbstractButton::toggled, this,
            &PartCommonLFO::widgetShowHide);
    connect(totalStep, &QAbstractSlider::valueChanged, this, &PartCommonLFO::widgetShowHide);
    for (int box = 1; box <= BoxCount; ++box)
        connect(formControl<CVPopup_vst_kelta_keltb>(this, boxName("lfoBox", box, "Destination")),
                &QAbstractSlider::valueChanged, this, &PartCommonLFO::widgetShowHide);

    // Gets the number of the handle to light and passes it to the graph. A dial and its text share
    // one number, so either lights the same handle.
    m_handleTargets = new HandleTargets(this, [graph](int handle) { graph->setSpotlight(handle); });
    for (int handle = 0; handle < static_cast<int>(timeTargets.size()); ++handle) {
        m_handleTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, timeTargets[handle].dial),
                                            handle);
        m_handleTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, timeTargets[handle].text),
                                            handle);
    }
    if (m_window != nullptr)
        for (const Template& fill : templates)
            m_window->appendInfoMessageList(formControl<COnOffButton_vst_kelta_keltb>(this, fill.button),
                                            QString::fromLatin1(fill.info));
}

// The buttons are children of the page and still exist while this body runs; Qt deletes them
// later, in the base destructor. Their info texts therefore have to be taken out here.
PartCommonLFO::~PartCommonLFO()
{
    if (m_window != nullptr)
        for (const Template& fill : templates)
            m_window->removeInfoMessageList(formControl<COnOffButton_vst_kelta_keltb>(this, fill.button));
}

void PartCommonLFO::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    // SLOT finds the method by its name at run time, so renaming updateInsertionParam breaks this
    // link without a compile error.
    for (const char* address : insertionTypes)
        CSimpleNotifier::Create(*memapi, this, QLatin1String(address), 0, SLOT(updateInsertionParam()));
}

// Brings the steps and graph in line by hand. If the new part has the same step count as the old
// one, the popup sends no valueChanged and the connections alone would do nothing.
void PartCommonLFO::setPart(int part)
{
    CPartEditor_vst_kelta_keltb::setPart(part);
    auto* steps = formControl<CPluralSliders_vst_kelta_keltb>(this, "userLfo");
    const int totalStep = formControl<CVPopup_vst_kelta_keltb>(this, "lfoTotalStep")->value();
    auto* graph = formControl<CCommonLFO_vst_kelta_keltb>(this, "lfoGraph");
    steps->valueChange(false);
    // The new part's wave is drawn with the rest of the page, not a run of step edits later.
    graph->graphUpdate();
    graph->userStep(totalStep);
    steps->sliderStepChange(totalStep);
    widgetShowHide();
}

void PartCommonLFO::widgetShowHide()
{
    CEditor::widgetShowHide();
    formControl<QWidget>(this, "partCommonLFODrum")->setVisible(!m_drumVoice);
    // The popup holds a setting, not the number of steps, so it is converted first. With 8 steps,
    // textUserLFO1 to textUserLFO8 show and the rest hide.
    const int shownSteps =
        Widgets_vst_kelta_keltb::SawTemplates::stepCount(formControl<CVPopup_vst_kelta_keltb>(this, "lfoTotalStep")->value());
    for (int step = 0; step < StepCount; ++step)
        formControl<QWidget>(this, "textUserLFO" + QByteArray::number(step + 1))->setVisible(step < shownSteps);
    for (int box = 1; box <= BoxCount; ++box)
        formControl<QWidget>(this, boxName("frameLFO", box, "ElementSwMod"))
            ->setVisible(formControl<CVPopup_vst_kelta_keltb>(this, boxName("lfoBox", box, "Destination"))->value() >
                         LastDestinationWithoutElements);
    // Sync swaps the tempo popup for the speed and random speed controls; the two sets are never
    // shown together by this pass.
    const bool sync = formControl<COnOffButton_vst_kelta_keltb>(this, "lfoSync")->isChecked();
    formControl<QWidget>(this, "tempoSpeed")->setVisible(sync);
    for (const char* name : {"lfoSpeed", "textLFOSpeed", "randomSpeed", "textRandomSpeed"})
        formControl<QWidget>(this, name)->setVisible(!sync);
    // The graph gets the speed from the control that is now visible, since the other may have
    // moved meanwhile. The tempo value passes through the same limit as in the popup's connection.
    auto* graph = formControl<CCommonLFO_vst_kelta_keltb>(this, "lfoGraph");
    if (sync)
        graph->changeTempoSpeed(graphTempoSpeed(formControl<CVPopup_vst_kelta_keltb>(this, "tempoSpeed")->value()));
    else
        graph->changeInterval(formControl<CPopupDial_vst_kelta_keltb>(this, "lfoSpeed")->value());
    graph->changeSpeed(sync);
}

// The destinations are processed before the show-and-hide pass, because that pass reads their
// values to decide on the element frames.
void PartCommonLFO::updateVoiceType()
{
    CPartEditor_vst_kelta_keltb::updateVoiceType();
    refreshDestinations();
    widgetShowHide();
}

void PartCommonLFO::updateInsertionParam() { refreshDestinations(); }

// Processes the popup of every box again, so both a new voice type and a new insertion type reach
// all the destinations.
void PartCommonLFO::refreshDestinations()
{
    for (int box = 1; box <= BoxCount; ++box)
        formControl<CVPopup_vst_kelta_keltb>(this, boxName("lfoBox", box, "Destination"))->process(nullptr, 0, 0);
}

} // namespace PartCommon_vst_kelta_keltb
