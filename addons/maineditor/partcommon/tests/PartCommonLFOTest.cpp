// The common LFO page as the part tree drives it: what tempo sync, step
// count, destinations and a drum voice show, the graph's tempo speed, the
// templates and the spotlight of the time controls.
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CCommonLFO.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;
using PartCommonTest::PartPageInstrument;
using PartCommonTest::RecordingPartPageWindow;

// Drives a PartCommonLFO page through the instrument's memory: a test writes voice parameters or
// sends events to a control, then checks what the page shows, what its graph holds or what was
// written back. The helpers address part 2, so tests using them open page 2; the repaint test
// writes parts 4 to 6 itself. The instrument is shared by the suite, so values one test writes are
// still there for the next, while window and page are made anew.
class PartCommonLFOPage : public PartCommonTest::PartPageFixture<PartCommonLFO> {
protected:

    void setVoice(const char* parameter, int value)
    {
        // The zero wait runs the event loop, so that updates the write has queued can reach an
        // open page before the next check.
        instrument.setNamed(QStringLiteral("02kVoiceCommonParam8/") + QLatin1String(parameter), value);
        QTest::qWait(0);
    }
    int voice(const char* parameter) const
    {
        return instrument.named(QStringLiteral("02kVoiceCommonParam8/") + QLatin1String(parameter));
    }
    CCommonLFO_vst_kelta_keltb* graph() const { return control<CCommonLFO_vst_kelta_keltb>("lfoGraph"); }

};

TEST_F(PartCommonLFOPage, TempoSyncSwapsTheSpeedControlsAndTheGraphTakesAClampedTempoSpeed)
{
    // The tempo speed is held between 5 and 24: 0 rises to 5, 30 falls to 24 and 12 passes
    // unchanged.
    EXPECT_EQ(PartCommonLFO::graphTempoSpeed(0), 5);
    EXPECT_EQ(PartCommonLFO::graphTempoSpeed(30), 24);
    EXPECT_EQ(PartCommonLFO::graphTempoSpeed(12), 12);

    {
        // This page has had neither initialize nor setPart, so its graph can only show the value
        // it was constructed with.
        const PartCommonLFO unbound(&window);
        EXPECT_EQ(pageControl<CCommonLFO_vst_kelta_keltb>(&unbound, "lfoGraph")->tempoSpeed(), 5)
            << "the graph starts from a defined tempo speed";
    }
    setVoice("kLfoTempoSync", 0);
    openPage(2);
    EXPECT_FALSE(shown("tempoSpeed"));
    for (const char* name : {"lfoSpeed", "textLFOSpeed", "randomSpeed", "textRandomSpeed"})
        EXPECT_TRUE(shown(name)) << name;

    // Zero lies below the graph's range, so an unclamped value would fail the lower bound checked
    // after the click.
    setVoice("kLfoTempoSpeed", 0);
    QTest::mouseClick(control<QWidget>("lfoSync"), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::qWait(0);
    EXPECT_EQ(voice("kLfoTempoSync"), 1);
    EXPECT_TRUE(shown("tempoSpeed"));
    for (const char* name : {"lfoSpeed", "textLFOSpeed", "randomSpeed", "textRandomSpeed"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_GE(graph()->tempoSpeed(), 5);
    EXPECT_LE(graph()->tempoSpeed(), 24);
}

TEST_F(PartCommonLFOPage, StepTextsFollowTheStepCountAndElementFramesTheDestinations)
{
    openPage(2);
    // The parameter is an index, not the count: 3 means six steps. Ending on two steps after
    // sixteen also checks that texts already shown are hidden again.
    for (const auto& [index, steps] : {std::pair{3, 6}, std::pair{6, 16}, std::pair{0, 2}}) {
        setVoice("kUserWaveTotalStep", index);
        for (int step = 1; step <= 16; ++step)
            EXPECT_EQ(shown("textUserLFO" + QByteArray::number(step)), step <= steps) << index << " " << step;
    }
    for (const auto& [destination, frame] : {std::pair{31, false}, std::pair{32, true}}) {
        setVoice("kLfoBox2Destination", destination);
        EXPECT_EQ(shown("frameLFO2ElementSwMod"), frame) << destination;
    }
    // True selects a drum voice, which hides this control; going back to a normal voice must bring
    // it back.
    page->setVoiceType(true);
    EXPECT_FALSE(shown("partCommonLFODrum"));
    page->setVoiceType(false);
    EXPECT_TRUE(shown("partCommonLFODrum"));
}

TEST_F(PartCommonLFOPage, TheSawUpTemplateFillsEightStepsAndTheRestAtTheTop)
{
    openPage(2);
    setVoice("kUserWaveTotalStep", 4); // eight steps
    QTest::mouseClick(control<QWidget>("templateSawup"), Qt::LeftButton, {}, QPoint(16, 8));
    QTest::qWait(50);
    // The ramp is 127 * step / 7 rounded, counting steps from 0: step 4 gives 72.57, hence 73.
    // Steps past the eighth hold 127.
    const int expected[16] = {0, 18, 36, 54, 73, 91, 109, 127, 127, 127, 127, 127, 127, 127, 127, 127};
    for (int step = 0; step < 16; ++step)
        EXPECT_EQ(voice(qPrintable(QStringLiteral("kUserWaveStepValue%1").arg(step + 1))), expected[step]) << step;
    EXPECT_EQ(window.info.value(control<COnOffButton_vst_kelta_keltb>("templateSawup")),
              "User LFO Template\n  saw Up");
    auto* random = control<COnOffButton_vst_kelta_keltb>("templateRandom");
    // Destroying the page must withdraw its info messages. The pointer taken before is now only a
    // lookup key and must not be dereferenced.
    page.reset();
    EXPECT_FALSE(window.info.contains(random));
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the event go on to the widget, so counting doesn't stop it from
        // painting.
        return false;
    }
    int paints = 0;
};

TEST_F(PartCommonLFOPage, APartSwitchPaintsTheGraphInItsOwnPassOnlyWhenTheWaveDiffers)
{
    // The step values reach the graph through the step sliders, whose runs
    // of edits the graph draws 10 ms after their first: a switch drew the
    // new part's wave a second time that late, and drew it for a part whose
    // wave was the one shown.
    const auto setPart = [&](int part, const char* parameter, int value) {
        instrument.setNamed(QStringLiteral("%1kVoiceCommonParam8/").arg(part, 2, 10, QLatin1Char('0')) +
                                QLatin1String(parameter),
                            value);
    };
    for (int part : {4, 5, 6})
        setPart(part, "kUserWaveStepValue3", 40);
    // Parts 4 and 5 now agree in step 3 and only part 6 differs.
    setPart(6, "kUserWaveStepValue3", 100);
    openPage(4);
    // Lets the paints of opening the page finish before the counter is installed.
    QTest::qWait(50);
    PaintCounter graphPaints(graph());
    struct Case {
        int part;
        int paints;
    };
    // Each case starts from the part the last one left, so the order matters: 4 to 5 keeps the
    // wave, 5 to 6 and 6 to 4 change it.
    for (const Case& c : {Case{5, 0}, Case{6, 1}, Case{4, 1}}) {
        SCOPED_TRACE(c.part);
        graphPaints.paints = 0;
        page->setPart(c.part);
        page->setVoiceType(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(graphPaints.paints, c.paints) << "in the switch's own pass";
        // Well past the graph's 10 ms delay, so a late second paint would be counted.
        QTest::qWait(60);
        EXPECT_EQ(graphPaints.paints, c.paints) << "and nothing later";
    }
}

TEST_F(PartCommonLFOPage, TheTimeControlsSpotlightTheirHandles)
{
    openPage(2);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control<QWidget>("textHold"), &enter);
    EXPECT_EQ(graph()->spotlight(), 2);
    auto* delay = control<CPopupDial_vst_kelta_keltb>("lfoDelay");
    emit delay->popupOpened(delay);
    EXPECT_EQ(graph()->spotlight(), 0);
    // Leaving the hold text while the delay popup is open must not clear the popup's spotlight;
    // only closing the popup brings it to -1, no handle.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control<QWidget>("textHold"), &leave);
    EXPECT_EQ(graph()->spotlight(), 0);
    emit delay->popupClosed(delay);
    EXPECT_EQ(graph()->spotlight(), -1);
    EXPECT_FALSE(control<CTextSlider_vst_kelta_keltb>("textHold")->editable());
    EXPECT_TRUE(control<CTextSlider_vst_kelta_keltb>("textDelay")->editable());
}

} // namespace
