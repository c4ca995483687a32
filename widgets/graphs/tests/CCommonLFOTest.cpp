/*
 * Checks the LFO graph from the bare tables up to the widget. Some tests call the wave functions
 * directly and compare samples or polygon points. The others drive a CCommonLFO through its slots,
 * a fake parameter source and mouse events, then read back its state, its count of redraws or a
 * grabbed image. Where handles matter, four addresses are bound first, and the same index then
 * names a stage in the fake source and in the point list.
 */
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/LfoWaveShape.h"
#include "widgets/graphs/tests/GraphTestSupport.h"

#include "widgets/binding/tests/PointerInput.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

using namespace GraphTest;
using namespace Widgets_vst_kelta_keltb::Lfo;

namespace {

// Counts the redraws the graph asks for.
class CountingLFO : public CCommonLFO {
public:
    using CCommonLFO::CCommonLFO;
    // Only calls with true count as a redraw, but every call goes on to the base class, so the
    // graph works as it does without the counter.
    void setDoubleBufferUpdate(bool stale) override
    {
        if (stale)
            ++redraws;
        CCommonLFO::setDoubleBufferUpdate(stale);
    }
    // Tests set this back to 0 after their set-up, so redraws asked for until then do not count.
    int redraws = 0;
};

// The order gives the part numbers used below: 0 delay, 1 fade-in, 2 hold, 3 fade-out.
const QStringList commonAddresses = {"Delay", "FadeIn", "Hold", "FadeOut"};

} // namespace

TEST(LfoWaves, TheTablesHoldTheirNamedSamples)
{
    struct Case {
        int wave, sample, value;
    };
    // The samples lie at the turns and edges of the waves, where an index one off shows at once:
    // kSquare14 is 256 at sample 63 and -256 at 64.
    const Case cases[] = {
        {kTriangle, 64, 256},
        {kTriangle, 128, 0},
        {kTriangle, 192, -256},
        {kTriangle, 255, -4},
        {kHalfTriangle, 128, 256},
        {kHalfTriangle, 255, 2},
        {kSawUp, 44, 44},
        {kSawUp, 45, 46},
        {kSawUp, 255, 256},
        {kSawDown, 255, -256},
        {kSquare14, 63, 256},
        {kSquare14, 64, -256},
        {kSquare13, 85, -256},
        {kSquare23, 169, 256},
        {kSquare34, 192, -256},
        {kTrapezoid, 31, 248},
        {kTrapezoid, 96, 256},
        {kTrapezoid, 128, 0},
        {kTrapezoid, 159, -248},
        {kTrapezoid, 255, -8},
        {kElementSaw, 127, -254},
        {kElementSaw, 128, -256},
        {kElementSaw, 129, 254},
        {kElementSaw, 255, 2},
        {kElementTriangle, 64, -256},
        {kRandom1, 7, -219},
        {kRandom2, 0, -177},
        {kNoWave, 10, 0},
    };
    for (const auto& c : cases) {
        // The trace number packs both indices: 4064 is wave 4, sample 64.
        SCOPED_TRACE(c.wave * 1000 + c.sample);
        EXPECT_EQ(c.value, waveTable(c.wave)[static_cast<size_t>(c.sample)]);
    }
}

TEST(LfoWaves, TheRandomSetsAreFixedLevelsInRangeThatShare174Samples)
{
    const Cycle& first = waveTable(kRandom1);
    const Cycle& second = waveTable(kRandom2);
    EXPECT_EQ((std::vector<int>{25, 111, 183, 76, 182, 25, -22, -219}),
              std::vector<int>(first.begin(), first.begin() + 8));
    // Adds 1 for each position at which both sets hold the same level: 256 samples less the 82
    // that differ leave 174.
    EXPECT_EQ(174, std::inner_product(first.begin(), first.end(), second.begin(), 0, std::plus<>(),
                                      [](int a, int b) { return a == b ? 1 : 0; }));
    for (const Cycle* set : {&first, &second}) {
        EXPECT_GE(*std::min_element(set->begin(), set->end()), -252);
        EXPECT_LE(*std::max_element(set->begin(), set->end()), 255);
        EXPECT_GT(std::set<int>(set->begin(), set->end()).size(), 150u) << "levels, not a pattern";
    }
}

TEST(LfoUserWave, StepsShareTheCycleAndTheLastTakesTheRest)
{
    UserWave user;
    user.stepCount = 3;
    user.values = {-256, 0, 256};
    Cycle const table = userTable(user);
    EXPECT_EQ(85, std::count(table.begin(), table.end(), -256));
    EXPECT_EQ(85, std::count(table.begin(), table.end(), 0));
    EXPECT_EQ(86, std::count(table.begin(), table.end(), 256));

    user.slopeMode = 1; // rising steps ramp
    Cycle const ramped = userTable(user);
    // Sample 10 lies in the first step, which rises from -256 to 0 over 85 samples: -256 + 30 =
    // -226.
    EXPECT_EQ(-256 + (10 * 256) / 85, ramped[10]);
    // Sample 200 belongs to the last step, samples 170 to 255. Its next level is the first step's
    // -256, so it falls, and slope mode 1 ramps only rising steps.
    EXPECT_EQ(256, ramped[200]) << "the falling last step stays flat";
    EXPECT_EQ(Cycle{}, userTable(UserWave{})) << "no steps: flat at 0";
}

TEST(LfoSlots, TempoSpeedsGiveIntervalsAndOutOfRangeOnesAreIgnored)
{
    CCommonLFO lfo;
    lfo.changeSpeed(true);
    EXPECT_EQ(1.0F, lfo.interval()) << "no tempo accepted yet: the interval stays";
    struct Case {
        int speed;
        float interval;
    };
    // The order matters: 4 and 25 are out of range and follow 24, so the 1 expected for them is
    // the interval that 24 left behind.
    const Case cases[] = {{5, 32}, {6, 16}, {7, 10}, {13, 3}, {14, 3}, {15, 2}, {24, 1}, {4, 1}, {25, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        lfo.changeTempoSpeed(c.speed);
        EXPECT_EQ(c.interval, lfo.interval());
    }
    // The two ignored speeds must not replace the stored one either.
    EXPECT_EQ(24, lfo.tempoSpeed());
    // The free interval and the tempo speed are remembered side by side: switching the tempo off
    // brings 40, switching it on again brings the 1 of speed 24.
    lfo.changeInterval(40);
    lfo.changeSpeed(false);
    EXPECT_EQ(40.0F, lfo.interval());
    lfo.changeSpeed(true);
    EXPECT_EQ(1.0F, lfo.interval());
}

TEST(LfoSlots, PhasesWavesStepsAndStepValues)
{
    CCommonLFO lfo;
    // Unlike the tempo speeds, a phase out of range is not ignored: 6 comes right after 5 has set
    // 191 and must bring the offset back to 0.
    const int phases[][2] = {{0, 0}, {1, 63}, {2, 84}, {3, 127}, {4, 169}, {5, 191}, {6, 0}, {-1, 0}};
    for (const auto& p : phases) {
        lfo.changePhase(p[0]);
        EXPECT_EQ(p[1], lfo.phaseOffset());
    }
    // The slot takes an index into the possible step counts, not the count itself: 3 means six
    // steps.
    const int steps[][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 6}, {4, 8}, {5, 12}, {6, 16}};
    for (const auto& s : steps) {
        lfo.userStep(s[0]);
        EXPECT_EQ(s[1], lfo.userWave().stepCount);
    }
    // Twenty entries are four more than the wave has room for. The values cover both ends and the
    // centre: 0 gives -256, 63 gives 0, and 62, one below the centre, gives -8.
    QList<int> values(20, 127);
    values[0] = 0;
    values[1] = 62;
    values[2] = 63;
    lfo.userValues(values);
    EXPECT_EQ(-256, lfo.userWave().values[0]);
    EXPECT_EQ(-8, lfo.userWave().values[1]);
    EXPECT_EQ(0, lfo.userWave().values[2]);
    EXPECT_EQ(256, lfo.userWave().values[15]) << "entries beyond 16 are ignored";

    lfo.setHandleCount(CCommonLFO::k2Handle);
    // With two handles the same slot maps its numbers to other waves; 2 and 3 both give the
    // square.
    const int elementWaves[][2] = {{0, kElementSaw}, {1, kElementTriangle}, {2, kSquare}, {3, kSquare}};
    for (const auto& w : elementWaves) {
        lfo.changeWave(w[0]);
        EXPECT_EQ(w[1], lfo.wave());
    }
}

TEST(LfoSlots, SixteenStepValuesWithinTenMillisecondsRedrawOnce)
{
    CountingLFO lfo;
    QCoreApplication::processEvents(); // the polish of a new window
    lfo.redraws = 0;
    QList<int> values(16, 64);
    for (int i = 0; i < 16; ++i) {
        // Each call changes one more entry from 64, so none of the sixteen repeats the values
        // before it.
        values[i] = i;
        lfo.userValues(values);
    }
    // The event loop has not run since the first call, so a redraw counted here could only be an
    // immediate one.
    EXPECT_EQ(0, lfo.redraws) << "no immediate redraw";
    // The deferred redraw fires from the event loop; a loaded machine may take
    // longer than its interval to get there, so wait for it, then for any second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lfo.redraws > 0; }, 5000));
    // A second deferred redraw would arrive during this wait, so a count still at 1 shows that all
    // sixteen calls share one.
    QTest::qWait(40);
    EXPECT_EQ(1, lfo.redraws);
}

TEST(LfoSlots, AValueTheGraphShowsAlreadyAsksForNoRedrawAndANewOneForOne)
{
    // A part switch feeds every slot and reads every handle again: only
    // what differs from the shown wave may cost a face.
    GraphFakeMemAPI api;
    CountingLFO lfo;
    lfo.resize(306, 80);
    bindGraph(api, lfo, commonAddresses);
    // The widget is never shown, so its polish is forced here, before any redraw is counted.
    lfo.ensurePolished();
    lfo.changeTempoSpeed(8);
    QList<int> steps(16, 30);
    lfo.userValues(steps);
    lfo.graphUpdate();
    // shown is the value fed twice in a row; other must differ from it, or the later counts could
    // not rise.
    struct Case {
        const char* slot;
        std::function<void(int)> feed;
        int shown, other;
    };
    const Case cases[] = {
        {"changeWave", [&](int v) { lfo.changeWave(v); }, kTriangle, kSawUp},
        {"changePhase", [&](int v) { lfo.changePhase(v); }, 2, 4},
        {"changePlaymode", [&](int v) { lfo.changePlaymode(v); }, 0, 1},
        {"userSlope", [&](int v) { lfo.userSlope(v); }, 1, 3},
        {"userStep", [&](int v) { lfo.userStep(v); }, 3, 5},
        {"changeTempoSpeed", [&](int v) { lfo.changeTempoSpeed(v); }, 8, 12},
        {"changeInterval", [&](int v) { lfo.changeInterval(v); }, 40, 90},
        {"userValues then graphUpdate",
         [&](int v) {
             // No events are processed in this test, so a deferred redraw could not fire;
             // graphUpdate is called directly instead.
             steps[5] = v;
             lfo.userValues(steps);
             lfo.graphUpdate();
         },
         30, 100},
        {"a handle's value read again",
         [&](int v) {
             api.setValue(1, v);
             lfo.getValues();
         },
         20, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // This first feed only brings the graph to the shown value; the redraws it may cause are
        // dropped by the reset that follows.
        c.feed(c.shown);
        lfo.redraws = 0;
        c.feed(c.shown);
        EXPECT_EQ(0, lfo.redraws) << "the value shown already";
        c.feed(c.other);
        EXPECT_EQ(1, lfo.redraws) << "a new value";
        // The count runs on from the step before: one redraw for the other value and one for the
        // return make 2.
        c.feed(c.shown);
        EXPECT_EQ(2, lfo.redraws) << "and back";
    }
}

TEST(LfoPicture, TheFaceFollowsEveryChangeOfWhatTheCurveIsDrawnFrom)
{
    // The curve is kept between faces: a face drawn for a hovered handle
    // reuses it, any change of the wave, the handles or the size draws it
    // anew, and a state met before looks as it did then.
    GraphFakeMemAPI api;
    for (short part = 0; part < 4; ++part)
        api.setValue(part, 40);
    CCommonLFO lfo;
    lfo.resize(306, 80);
    lfo.setIsShowHideHandle(false);
    lfo.setHandleColor(Qt::white);
    bindGraph(api, lfo, commonAddresses);
    lfo.ensurePolished();
    lfo.changeWave(kTriangle);
    lfo.changeInterval(2);
    // The reference picture: every undo below must bring back exactly these pixels.
    const QImage first = lfo.grab().toImage();
    struct Case {
        const char* change;
        std::function<void()> apply, undo;
    };
    // Each undo restores the starting state, so every case differs from the first picture by its
    // own change alone.
    const Case cases[] = {
        {"the wave", [&] { lfo.changeWave(kSquare); }, [&] { lfo.changeWave(kTriangle); }},
        {"the phase", [&] { lfo.changePhase(3); }, [&] { lfo.changePhase(0); }},
        {"the speed", [&] { lfo.changeInterval(9); }, [&] { lfo.changeInterval(2); }},
        {"a handle",
         [&] {
             api.setValue(1, 90);
             lfo.getValues();
         },
         [&] {
             api.setValue(1, 40);
             lfo.getValues();
         }},
        {"the size", [&] { lfo.resize(250, 80); }, [&] { lfo.resize(306, 80); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_NE(first, lfo.grab().toImage());
        c.undo();
        EXPECT_EQ(first, lfo.grab().toImage());
    }
    const auto& hold = lfo.pointList()[2];
    // A move without a button only hovers, so no value changes and the curve must stay as it is.
    WidgetTest::sendMouse(lfo, QEvent::MouseMove, QPoint(hold.screenX + 1, hold.screenY + 3), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(2, lfo.hovered());
    QImage const hovered = lfo.grab().toImage();
    EXPECT_NE(first, hovered) << "the hovered handle is drawn open";
    // Only the leftmost 60 columns are compared, because the open handle changes the pixels around
    // itself.
    EXPECT_EQ(first.copy(0, 0, 60, 80), hovered.copy(0, 0, 60, 80)) << "the curve away from it as before";
}

TEST(LfoPicture, ASquareWaveDrawsVerticalEdgesAndRandomWavesOneLevelPerCycle)
{
    WaveShape shape;
    shape.wave = kSquare;
    shape.interval = 2.0F; // one sample a column
    Cycle const square = cycleArray(kSquare, 0, Cycle{});
    QPolygon const wave = wavePolygon(shape, square, Cycle{}, 300, 40);
    EXPECT_EQ(QPoint(2, 20), wave.first());
    // With the centre at 40, y 60 is level -256, so this finds the first low point; the point
    // before it is the last high one.
    auto edge = std::find_if(wave.begin(), wave.end(), [](QPoint p) { return p.y() == 60; });
    ASSERT_NE(wave.end(), edge);
    EXPECT_EQ((edge - 1)->x(), edge->x()) << "the jump stays in one column";
    // At one sample a column, sample 127 lies at x = 127 + 2 = 129, and that column stays open for
    // sample 128.
    EXPECT_EQ(129, edge->x());

    shape.wave = kRandom1;
    QPolygon const random = wavePolygon(shape, cycleArray(kRandom1, 0, Cycle{}), Cycle{}, 300, 40);
    std::set<int> firstCycle;
    for (QPoint p : random)
        if (p.x() < 258)
            firstCycle.insert(p.y());
    // 25 is sample 0 of the first random set, and 111, expected for the next cycle, is sample 1.
    EXPECT_EQ(std::set<int>{levelY(40, 25)}, firstCycle);
    EXPECT_EQ(levelY(40, 111), random.last().y()) << "the next cycle takes the next sample";
}

TEST(LfoPicture, PlayModeOneHoldsTheFirstOrLastSampleAfterOneCycle)
{
    struct Case {
        int wave, phase, held;
    };
    // The phase is applied before the hold level is taken: at phase 127 the triangle starts at 256
    // - 4 * 63 = 4 and holds that. The saw holds its last sample, 256.
    const Case cases[] = {{kTriangle, 0, 0}, {kTriangle, 127, 4}, {kSawUp, 0, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Cycle const cycle = cycleArray(c.wave, c.phase, Cycle{});
        Cycle const hold = holdArray(c.wave, 1, cycle);
        EXPECT_EQ(c.held, hold[100]);
        WaveShape shape;
        shape.wave = c.wave;
        shape.interval = 2.0F;
        shape.playMode = 1;
        // A width of 400 reaches well past column 257, where the first cycle ends, so the last
        // point belongs to the hold level.
        EXPECT_EQ(levelY(40, c.held), wavePolygon(shape, cycle, hold, 400, 40).last().y());
    }
}

TEST(LfoPicture, AnIntervalOfZeroDrawsNoWave)
{
    WaveShape shape;
    shape.wave = kTriangle;
    // Zero keeps wavePolygon from entering its loop over the cycles, so not even the first point
    // is added.
    shape.interval = 0.0F;
    EXPECT_TRUE(wavePolygon(shape, waveTable(kTriangle), Cycle{}, 300, 40).isEmpty());
}

TEST(LfoHandles, AHoldAtItsMaximumHidesTheFadeOutHandleAndShowsHoldWhileDragged)
{
    GraphFakeMemAPI api;
    api.setRange(2, 0, 63);
    // One below the maximum, so the fade-out handle is still listed at the start and the drag has
    // a step left to the limit.
    api.setValue(2, 62);
    api.setValue(3, 127);
    CCommonLFO lfo;
    lfo.resize(306, 80);
    lfo.setIsShowHideHandle(false);
    bindGraph(api, lfo, commonAddresses);
    lfo.ensurePolished();
    ASSERT_EQ(4u, lfo.pointList().size());
    lfo.grab();
    const auto& hold = lfo.pointList()[2];
    // A copy of the position, because the point list changes its length during the drag; all drag
    // targets are measured from it.
    QPoint const at(hold.screenX + 1, hold.screenY + 3);
    WidgetTest::press(lfo, at);
    ASSERT_EQ(2, lfo.pressed());
    WidgetTest::dragTo(lfo, at + QPoint(40, 0));
    // The drag goes further than the one step left, and the value stops at the maximum.
    EXPECT_EQ(63, api.valueOf(2));
    EXPECT_EQ(3u, lfo.pointList().size()) << "the fade-out handle is gone";
    QString text;
    lfo.createValueText(lfo.pointList()[2], text);
    EXPECT_EQ(QStringLiteral("HOLD"), text);
    WidgetTest::dragTo(lfo, at + QPoint(10, 0));
    EXPECT_EQ(4u, lfo.pointList().size()) << "lowered, it comes back";
    WidgetTest::release(lfo, at + QPoint(10, 0));

    // The same hiding must follow when the maximum is read from the parameter source instead of
    // being dragged to.
    api.setValue(2, 63);
    lfo.getValues();
    ASSERT_EQ(3u, lfo.pointList().size());
    lfo.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    // Only three handles are listed now, yet four writes of the default value are expected, one
    // for each bound address.
    EXPECT_EQ(4, std::count_if(api.writes.begin(), api.writes.end(),
                               [&api](const auto& w) { return w.value == api.defaultValue; }))
        << "a reset reaches the hidden fade-out time too";
}

TEST(LfoHandles, StagesAreAQuarterOfTheWidthEachAndTheWaveFadesInAndOut)
{
    GraphFakeMemAPI api;
    // Only the hold is 0, so the fade-in and the hold end at the same place, while the other
    // stages have their full length.
    for (short part = 0; part < 4; ++part)
        api.setValue(part, part == 2 ? 0 : 127);
    CCommonLFO lfo;
    lfo.resize(306, 80);
    bindGraph(api, lfo, commonAddresses);
    lfo.ensurePolished();
    lfo.changeWave(kSquare);
    lfo.changeInterval(2);
    lfo.grab();
    std::vector<QPoint> handles;
    for (const auto& point : lfo.pointList())
        handles.emplace_back(point.screenX, point.screenY);
    // Each full stage is 75 pixels: 2 + 75 = 77, then 152, then 227 for the fade-out, since the
    // empty hold adds nothing. The y of 20 is full level, 40 the centre line.
    EXPECT_EQ((std::vector<QPoint>{{77, 40}, {152, 20}, {152, 20}, {227, 40}}), handles);
    QPolygon const enveloped = lfo.envelopedPolygon();
    ASSERT_FALSE(enveloped.isEmpty());
    EXPECT_EQ(77, enveloped.first().x()) << "nothing during the delay";
    // The first column of the fade-in has the factor 0, which puts any level of the wave on the
    // centre line.
    EXPECT_EQ(40, enveloped.first().y()) << "the fade-in starts at nothing";
    EXPECT_LE(enveloped.last().x(), 227) << "the wave ends with the fade-out";
}
