// The element LFO and EQ page as the part tree drives it: what the EQ type
// and a drum voice show, the curve's band-1 range, the wave and speed that
// reach the LFO graph, the spotlights with the band marker, and controls
// that write their element and follow a rebinding.
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/element/lfoamplitude/tests/ElementPageFixture.h"
#include "addons/maineditor/partcommon/HandleTargets.h"

#include "widgets/binding/tests/PointerInput.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/LfoWaveTables.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using ElementPages_vst_kelta_keltb::ElementLFOEQ;

// Form names of the controls that the page shows or hides together, each dial next to its text
// field. The tests look them up by these strings, so the compiler does not check the spelling.
const QByteArrayList firstBand{"lowFreq", "textLowFreq", "lowGain", "textLowGain"};
const QByteArrayList resonanceControls{"resonance", "textResonance"};
const QByteArrayList secondBand{"highFreq", "textHighFreq", "highGain", "textHighGain"};

// The page does not exist until openElement builds it, so a test calls that first and the
// accessors after it. They fetch the widget anew on each call and keep nothing.
class ElementLFOEQPage : public ElementPagesTest::ElementPageFixture<ElementLFOEQ> {
protected:
    C2BandEqCurve_vst_kelta_keltb* curve() const
    {
        return control<C2BandEqCurve_vst_kelta_keltb>("band2Equalizer");
    }
    CCommonLFO_vst_kelta_keltb* graph() const { return control<CCommonLFO_vst_kelta_keltb>("lfoGraph"); }
    const CExpress& marker() const { return page->stateMarker(); }
    // Uses EXPECT rather than ASSERT, so one wrong control does not hide the state of the rest;
    // the reason and the name identify each failure.
    void expectShown(const QByteArrayList& names, bool visible, const char* why)
    {
        for (const QByteArray& name : names)
            EXPECT_EQ(shown(name), visible) << why << ": " << name.constData();
    }
};

// One page goes through all the cases in order, because the curve's range depends on the type
// chosen before as well as on the present one.
TEST_F(ElementLFOEQPage, TheEqTypeChoosesTheBandControlsAndTheFirstBandsRange)
{
    openElement(1, 2);
    struct Case {
        int type;
        bool first, resonance, second;
        int lowest, highest; // the curve's band-1 range after the change
    };
    // The order matters: type 3 comes after type 1 and must still have 83 to 251, while type 5
    // comes after type 0 and must still have 46 to 182. Sorting the rows would change the expected
    // ranges.
    const Case cases[] = {
        {0, true, false, true, 46, 182},   {1, true, true, false, 83, 251},
        {3, false, false, false, 83, 251}, // other types keep the last range
        {0, true, false, true, 46, 182},   {5, false, false, false, 46, 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Goes through the model, as a panel change would, and runs the event loop before the
        // checks read the widgets.
        store("eqType", c.type);
        EXPECT_EQ(curve()->getTypeParameter(), c.type) << "the curve has the type";
        expectShown(firstBand, c.first, "band 1");
        expectShown(resonanceControls, c.resonance, "resonance");
        expectShown(secondBand, c.second, "band 2");
        EXPECT_TRUE(shown("eqType"));
        EXPECT_TRUE(shown("band2Equalizer"));
        EXPECT_EQ(curve()->getFreqMinParameter(0), c.lowest);
        EXPECT_EQ(curve()->getFreqMaxParameter(0), c.highest);
    }
}

// Type 1 is stored so that the resonance pair belongs to the controls expected to stay. The voice
// type is then switched back on the same open page, which must bring the LFO section back without
// a rebinding.
TEST_F(ElementLFOEQPage, ADrumVoiceHidesTheWholeLfoSectionAndKeepsTheEq)
{
    openElement(0, 0, true);
    store("eqType", 1);
    EXPECT_FALSE(shown("LFOFrame"));
    // isVisible is also false when a parent is hidden, so this holds whether the page hides the
    // graph itself or a frame around it.
    EXPECT_FALSE(control<QWidget>("lfoGraph")->isVisible());
    EXPECT_FALSE(control<QWidget>("lfoButton2")->isVisible());
    expectShown(firstBand + resonanceControls, true, "EQ under a drum voice");
    page->setVoiceType(false);
    EXPECT_TRUE(shown("LFOFrame"));
    EXPECT_TRUE(control<QWidget>("textFadein")->isVisible());
}

// Checks both directions: a click must reach the model, the popup and the graph, and a model
// change must reach the buttons and the graph. Button numbers start at 1 and wave values at 0, so
// lfoButton3 stands for wave 2.
TEST_F(ElementLFOEQPage, WaveAndSpeedReachTheGraphAndTheWaveControlsAgree)
{
    openElement(2, 3);
    // Starts from another wave, so that the click on the third button is a real change.
    store("lfoWave", 0);
    QTest::mouseClick(control<QWidget>("lfoButton3"), Qt::LeftButton, {}, QPoint(9, 9));
    QTest::qWait(0);
    EXPECT_EQ(stored("lfoButton3"), 2) << "the click writes the element's wave";
    EXPECT_EQ(control<CVPopup_vst_kelta_keltb>("lfoWave")->value(), 2);
    EXPECT_EQ(graph()->wave(), Widgets_vst_kelta_keltb::Lfo::kSquare);

    store("lfoWave", 1);
    EXPECT_TRUE(control<CRadioButton_vst_kelta_keltb>("lfoButton2")->isChecked());
    EXPECT_FALSE(control<CRadioButton_vst_kelta_keltb>("lfoButton3")->isChecked());
    EXPECT_EQ(graph()->wave(), Widgets_vst_kelta_keltb::Lfo::kElementTriangle);

    // Only the difference between the two intervals is checked, so the test does not depend on the
    // formula from speed to interval.
    store("lfoSpeed", 10);
    const float slow = graph()->interval();
    store("lfoSpeed", 60);
    EXPECT_NE(graph()->interval(), slow) << "the speed from the model reaches the graph";
}

// Pointer events are sent directly and handled before sendEvent returns, so no wait is needed
// between enter and the checks. Each enter is paired with a leave, as a real pointer would do it.
TEST_F(ElementLFOEQPage, TargetsSpotlightTheirHandleAndTheMarkerFollowsTheEqSpotlight)
{
    openElement(0, 1);
    store("eqType", 0);
    EXPECT_TRUE(marker().isHidden());

    // Type 0 hides the resonance controls, but the event is sent straight to the field, which
    // still selects handle 0.
    enter("textResonance");
    EXPECT_EQ(curve()->spotlight(), 0);
    EXPECT_FALSE(marker().isHidden());
    EXPECT_EQ(marker().geometry(), QRect(304, 363, 5, 5));
    // Pixel (2, 2) is the centre of the 5 by 5 marker. Its colour tells the bands apart: red for
    // handle 0, violet for handle 1.
    EXPECT_EQ(marker().backgroundPixmap().toImage().pixelColor(2, 2), QColor(255, 0, 0));
    leave("textResonance");
    enter("highGain");
    EXPECT_EQ(curve()->spotlight(), 1);
    EXPECT_EQ(marker().geometry(), QRect(446, 363, 5, 5));
    EXPECT_EQ(marker().backgroundPixmap().toImage().pixelColor(2, 2), QColor(204, 0, 255));
    leave("highGain");
    EXPECT_EQ(curve()->spotlight(), -1);
    EXPECT_TRUE(marker().isHidden());

    enter("lfoFadein");
    EXPECT_EQ(graph()->spotlight(), 1);
    EXPECT_EQ(curve()->spotlight(), -1);
    EXPECT_TRUE(marker().isHidden()) << "the LFO section has no marker";
    leave("lfoFadein");
    EXPECT_EQ(graph()->spotlight(), -1);

    // The signals are emitted by hand, so no popup window opens. While lowFreq counts as open,
    // handle 0 stays lit although the pointer enters highFreq; after the close, handle 1 lights
    // without a new enter event, so the pointer's target has to be remembered meanwhile.
    auto* lowFreq = control<CPopupDial_vst_kelta_keltb>("lowFreq");
    emit lowFreq->popupOpened(lowFreq);
    enter("highFreq");
    EXPECT_EQ(curve()->spotlight(), 0) << "an open popup outranks the pointer";
    EXPECT_EQ(marker().geometry().topLeft(), QPoint(304, 363));
    emit lowFreq->popupClosed(lowFreq);
    EXPECT_EQ(curve()->spotlight(), 1);
    EXPECT_EQ(marker().geometry().topLeft(), QPoint(446, 363));
    leave("highFreq");
}

// No control is entered here; the curve's own signal drives the marker, with -1 meaning that the
// pointer is on no handle.
TEST_F(ElementLFOEQPage, WithoutEqTargetsTheMarkerFollowsTheHandleUnderThePointer)
{
    openElement(0, 0);
    emit curve()->mouseOnHandle(1);
    EXPECT_FALSE(marker().isHidden());
    EXPECT_EQ(marker().geometry().topLeft(), QPoint(446, 363));
    emit curve()->mouseOnHandle(-1);
    EXPECT_TRUE(marker().isHidden());
}

TEST_F(ElementLFOEQPage, ADraggedKnobWritesItsElementAndARebindingShowsTheOtherElement)
{
    openElement(1, 4);
    store("lfoDelay", 20);
    auto* delay = control<CPopupDial_vst_kelta_keltb>("lfoDelay");
    // Screen y grows downwards, so moving from 11 to -19 is a drag of 30 pixels up, which raises
    // the value.
    WidgetTest::press(*delay, {11, 11});
    WidgetTest::dragTo(*delay, {11, 1});
    WidgetTest::dragTo(*delay, {11, -19});
    WidgetTest::release(*delay, {11, -19});
    QTest::qWait(0);
    const int dragged = stored("lfoDelay");
    EXPECT_GT(dragged, 20) << "the drag reaches part 2, element 5";
    EXPECT_EQ(delay->value(), dragged);
    EXPECT_EQ(control<CTextSlider_vst_kelta_keltb>("textLfoDelay")->value(), dragged);

    const auto* before = proxy("lfoDelay");
    // Copied before the rebinding, because setPartElement changes the address inside the same
    // proxy object; reading it through the pointer afterwards would give the new one.
    const short oldChannel = before->channel;
    const short oldElement = before->element;
    page->setPartElement(3, 6);
    // A control fails only if both channel and element are unchanged; sharing one of them with the
    // old address is allowed.
    for (const QByteArray& name : {QByteArray("lfoDelay"), QByteArray("textLfoDelay"), QByteArray("eqType"),
                                   QByteArray("lfoButton1"), QByteArray("highGain")})
        EXPECT_FALSE(proxy(name)->channel == oldChannel && proxy(name)->element == oldElement)
            << name.constData() << " still bound to the old part and element";
    // store looks up the proxy again and so writes to the new address; the knob showing 7 proves
    // that it listens there.
    store("lfoDelay", 7);
    EXPECT_EQ(delay->value(), 7);
    EXPECT_EQ(page->lfoTargets().currentHandle(), -1);
}

} // namespace
