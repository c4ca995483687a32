/*
 * Builds the page from its form, connects the controls to the two graphs and decides what shows.
 * The wave buttons and the speed dial drive the LFO graph directly. A change of eqType reaches the
 * curve first and widgetShowHide second, which then sets the frequency range and the visible
 * bands. Two HandleTargets objects turn pointer events on the controls into spotlights, and
 * showStateHandle moves one marker for both the EQ controls and the curve's own handle signal.
 */
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"

#include "addons/maineditor/element/common/ElementHandleTargets.h"
#include "addons/maineditor/element/common/ElementVisibility.h"
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQForm.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/popups/CVPopup.h"

#include <array>

namespace ElementPages_vst_kelta_keltb {

namespace {

using PartCommon_vst_kelta_keltb::formControl;
using PartCommon_vst_kelta_keltb::HandleTargets;

// The band marker: one square per EQ handle, above its frequency knob.
struct BandMarker {
    int handle;
    QPoint point;
    QRgb colour;
};
constexpr QSize BandMarkerSize(5, 5);
// Points are page coordinates, tied to the form: lowFreq stands at (294, 373), so its marker is 10
// pixels right and 10 up, which leaves a 5 pixel gap below the square. highFreq at (436, 373)
// gives (446, 363) the same way.
constexpr std::array bandMarkers{BandMarker{0, {304, 363}, 0xffff0000},
                                 BandMarker{1, {446, 363}, 0xffcc00ff}};

constexpr std::array lfoTargetRows{HandleTargetRow{"lfoDelay", "textLfoDelay", 0},
                                   HandleTargetRow{"lfoFadein", "textFadein", 1}};
// A knob and its text share a handle, so the pointer may rest on either. Resonance belongs to
// handle 0 because type 1, which shows it, has no second band.
constexpr std::array eqTargetRows{
    HandleTargetRow{"lowFreq", "textLowFreq", 0},     HandleTargetRow{"lowGain", "textLowGain", 0},
    HandleTargetRow{"resonance", "textResonance", 0}, HandleTargetRow{"highFreq", "textHighFreq", 1},
    HandleTargetRow{"highGain", "textHighGain", 1},
};

struct EqTypeRange {
    int type;
    int lowestFrequency;
    int highestFrequency;
    bool resonance;
    bool secondBand;
};
constexpr std::array eqTypeRanges{EqTypeRange{0, 46, 182, false, true}, EqTypeRange{1, 83, 251, true, false}};

const char* const waveButtons[] = {"lfoButton1", "lfoButton2", "lfoButton3"};

} // namespace

ElementLFOEQ::ElementLFOEQ(PageWindow* window) : ElementGraphPage(window)
{
    buildPageForm(this, ElementLFOEQForm::spec());
    ElementLFOEQForm::setUpGraphs(this);

    m_stateMarker = new CExpress(this);
    m_stateMarker->setGeometry(QRect(QPoint(0, 0), BandMarkerSize));
    m_stateMarker->hide();

    auto* eqType = formControl<CVPopup_vst_kelta_keltb>(this, "eqType");
    auto* curve = formControl<C2BandEqCurve_vst_kelta_keltb>(this, "band2Equalizer");
    auto* graph = formControl<CCommonLFO_vst_kelta_keltb>(this, "lfoGraph");
    // The curve takes its type before the page sets its frequency range.
    connect(eqType, &QAbstractSlider::valueChanged, curve, &C2BandEqCurve_vst_kelta_keltb::setTypeParameter);
    for (const char* wave : waveButtons)
        connect(formControl<CRadioButton_vst_kelta_keltb>(this, wave),
                &CRadioButton_vst_kelta_keltb::valueChanged, graph, &CCommonLFO_vst_kelta_keltb::changeWave);
    connect(formControl<CPopupDial_vst_kelta_keltb>(this, "lfoSpeed"),
            &CDial_vst_kelta_keltb::memoryAPIValueChange, graph, &CCommonLFO_vst_kelta_keltb::changeInterval);
    // Qt runs slots in the order of their connection, so this must stay after the curve's own
    // connection to eqType; otherwise the range would be set while the curve still has the old
    // type.
    connect(eqType, &QAbstractSlider::valueChanged, this, &ElementLFOEQ::widgetShowHide);
    connect(curve, &CEqCurve_vst_kelta_keltb::mouseOnHandle, this, &ElementLFOEQ::showStateHandle);

    m_lfoTargets = new HandleTargets(this, [graph](int handle) { graph->setSpotlight(handle); });
    m_eqTargets = new HandleTargets(
        this, [curve](int handle) { curve->setSpotlight(handle); },
        [this](int handle) { showStateHandle(handle); });
    appendHandleTargets(*m_lfoTargets, this, lfoTargetRows);
    appendHandleTargets(*m_eqTargets, this, eqTargetRows);
}

// Type 1, for example, sets 83 to 251 and shows the low band and resonance. A type without a row
// leaves the three flags false and never reaches setCustomMinMax.
void ElementLFOEQ::widgetShowHide()
{
    CEditor::widgetShowHide();
    const int type = formControl<CVPopup_vst_kelta_keltb>(this, "eqType")->value();
    bool firstBand = false;
    bool resonance = false;
    bool secondBand = false;
    for (const EqTypeRange& range : eqTypeRanges)
        if (range.type == type) {
            formControl<C2BandEqCurve_vst_kelta_keltb>(this, "band2Equalizer")
                ->setCustomMinMax(true, range.lowestFrequency, range.highestFrequency);
            firstBand = true;
            resonance = range.resonance;
            secondBand = range.secondBand;
        }
    // Hiding the frame hides its children too; the EQ controls are children of the page and stay.
    formControl<QWidget>(this, "LFOFrame")->setVisible(!m_drumVoice);
    setControlsVisible(this, {"lowFreq", "textLowFreq", "lowGain", "textLowGain"}, firstBand);
    setControlsVisible(this, {"resonance", "textResonance"}, resonance);
    setControlsVisible(this, {"highFreq", "textHighFreq", "highGain", "textHighGain"}, secondBand);
}

// Handle 1 moves the marker to (446, 363); a value such as -1 matches no row and falls through to
// hide().
void ElementLFOEQ::showStateHandle(int handle)
{
    for (const BandMarker& marker : bandMarkers)
        if (marker.handle == handle) {
            QPixmap square(BandMarkerSize);
            square.fill(QColor::fromRgba(marker.colour));
            m_stateMarker->setColorConversionHue(colorConversionHue());
            m_stateMarker->setBackgroundPixmap(square);
            m_stateMarker->setGeometry(QRect(marker.point, m_stateMarker->geometry().size()));
            if (m_stateMarker->isHidden())
                m_stateMarker->show();
            return;
        }
    m_stateMarker->hide();
}

} // namespace ElementPages_vst_kelta_keltb
