/*
 * Drives the row of bars through real mouse, key and wheel events and through its preset slots,
 * then checks what reached the parameters of a fake memory API. The main fixture builds sixteen
 * bound bars at 0 and forgets the writes made by its own setup, so a test counts only the writes
 * it causes. Since an edit writes all bars, writes are counted in rounds of sixteen. Two tests set
 * up their own widget instead: one with fewer bars built than addressed, one with no memory API.
 * The bars come into being at the first polish, so the geometry and count must be set before the
 * widget is shown.
 */
#include "widgets/pluralsliders/CPluralSliders.h"

#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/WidgetFace.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;

namespace {

constexpr short kStepElement = 5;
constexpr int kBars = 16;
// Bar i starts at x = 9 + 29 i; the sixteenth starts at 444 and ends at 454, inside the 464 pixels
// the fixture gives the widget.
constexpr int kPitch = 29; // an 11-pixel bar and an 18-pixel gap
// The joining line and the line that wraps round get different colours so that the drawing test
// can tell them apart.
const QColor kLineColour(255, 102, 102);
const QColor kWrapColour(153, 102, 102);

// The names count from 1 but the bars and params from 0: Step1 belongs to bar 0.
QString stepAddresses(int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses << addressOf(QStringLiteral("UserLfo/Step%1").arg(i + 1));
    return addresses.join(QLatin1Char(';'));
}

// The hot spot's point for bar i at value v: Qt reports one pixel right and
// three down of it.
QPoint onBar(int bar, int value, int dx = 5)
{
    // Higher values lie further up: 127 is at row 3 and 0 at row 130 before the pointer offset. A
    // dx from 0 to 10 is on the bar, 5 is its middle, and a negative dx falls in the gap to its
    // left.
    return QPoint(9 + kPitch * bar + dx, 127 - value + 3) + QPoint(1, 3);
}

// The bar geometry of the LFO page for a row of `bars`.
void layOutAsUserLfo(CPluralSliders& steps, int bars)
{
    steps.setRange(0, 127);
    // The first polish builds as many bars as are set here, so this must run before the widget is
    // shown.
    steps.setSliderCount(bars);
    steps.setSliderInterval(18);
    steps.setStartSliderPoint({9, 0});
    // A QRect made from two points includes both corners, so this one is 11 by 133 pixels.
    steps.setSliderRect(QRect(QPoint(0, 0), QPoint(10, 132)));
    steps.setSliderRange(QRect(QPoint(0, 4), QPoint(10, 130)));
    steps.setKnobSlider(QRect(QPoint(0, 0), QPoint(10, 6)));
    steps.setFlipValues(true);
}

// The fake memory API, counting the undo steps saved.
class UndoCountingMemAPI : public FakeMemAPI {
public:
    int MAPI_save4undo(MemAPI_vst_kelta_keltb::TMemProxy*) override
    {
        ++undoSteps;
        return 0;
    }
    int undoSteps = 0;
};

// The user LFO's sixteen steps as the LFO page lays them out, each bound to
// its own parameter (element 5, params 0 to 15), all at 0.
class UserLfoSteps : public testing::Test {
protected:
    void SetUp() override { build(kBars); }

    void build(int bars)
    {
        steps = std::make_unique<CPluralSliders>(&page, "userLfo");
        layOutAsUserLfo(*steps, bars);
        steps->setSteps(1, 8);
        steps->setLineColor(kLineColour);
        steps->setFirstAuxLineColor(kWrapColour);
        steps->setGeometry(0, 0, kPitch * kBars, 133);
        steps->setNamedAddress(stepAddresses(kBars));
        // Each address is named in the fake and given the value 0 before any channel is assigned,
        // so the binding starts from known values.
        for (int i = 0; i < kBars; ++i) {
            api.name(addressOf(QStringLiteral("UserLfo/Step%1").arg(i + 1)), kStepElement, static_cast<short>(i));
            api.values[{kStepElement, static_cast<short>(i), 0}] = 0;
        }
        for (auto* notifier : steps->findChildren<CSimpleNotifier*>())
            api.MAPI_assignServerChannel(notifier, 0);
        api.MAPI_assignServerChannel(steps.get(), 0);
        page.resize(kPitch * kBars, 133);
        // Showing the page polishes the widget, which builds the bars; without it there would be
        // nothing to press.
        page.show();
        api.writes.clear();
    }

    std::vector<int> stored() const
    {
        // Reads the fake's parameters, not the widget's own values, so an edit that was not
        // written does not pass.
        std::vector<int> values;
        for (int i = 0; i < kBars; ++i)
            values.push_back(api.values.value({kStepElement, static_cast<short>(i), 0}));
        return values;
    }
    // Integer division: 16 writes are one round, and an incomplete round is dropped.
    int writeRounds() const { return static_cast<int>(api.writes.size()) / kBars; }

    QWidget page;
    UndoCountingMemAPI api;
    // Declared last and so destroyed first: the widget leaves its parent page before the page
    // goes, and the fake outlives it.
    std::unique_ptr<CPluralSliders> steps;
};

std::vector<int> withBars(std::initializer_list<std::pair<int, int>> set)
{
    // Bars that are not named are expected at 0, the value the fixture starts them with.
    std::vector<int> values(kBars, 0);
    for (const auto& [bar, value] : set)
        values[static_cast<std::size_t>(bar)] = value;
    return values;
}

} // namespace

TEST_F(UserLfoSteps, AClickSetsTheBarUnderThePointerFromItsHeightAndWritesEveryBar)
{
    press(*steps, onBar(2, 100));
    release(*steps, onBar(2, 100));
    EXPECT_EQ(stored(), withBars({{2, 100}}));
    // One round for the whole click: the press and the release together write each bar once.
    EXPECT_EQ(api.writes.size(), static_cast<std::size_t>(kBars));
    press(*steps, onBar(3, 127, -8)); // in the gap before bar 3, within its reach
    EXPECT_EQ(stored(), withBars({{2, 100}, {3, 127}}));
}

TEST_F(UserLfoSteps, AFastDragFillsTheBarsItSkipsAlongTheStraightLine)
{
    press(*steps, onBar(2, 20));
    dragTo(*steps, onBar(6, 60));
    // The line rises 40 over four bars, so each skipped bar gets 10 more than the one before.
    EXPECT_EQ(stored(), withBars({{2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}}));
}

TEST_F(UserLfoSteps, ADragBetweenNeighbouringBarsSetsOnlyTheBarUnderThePointer)
{
    press(*steps, onBar(2, 20));
    dragTo(*steps, onBar(3, 60));
    // No bar lies between 2 and 3, so nothing is interpolated and bar 2 keeps the 20 of the press.
    EXPECT_EQ(stored(), withBars({{2, 20}, {3, 60}}));
}

TEST_F(UserLfoSteps, AShiftLineSetsTheBarsItSpansOnRelease)
{
    press(*steps, onBar(0, 10), Qt::ShiftModifier);
    dragTo(*steps, onBar(1, 50), Qt::ShiftModifier);
    EXPECT_TRUE(api.writes.empty()) << "nothing is set while the line is drawn";
    release(*steps, onBar(1, 50), Qt::ShiftModifier);
    EXPECT_EQ(stored(), withBars({{0, 10}, {1, 50}}));
}

TEST_F(UserLfoSteps, AShiftLineFromOneGapToTheNextSetsNothing)
{
    // Both ends lie 7 pixels left of a bar. The line crosses the whole of bar 1 between them, and
    // still no bar is set.
    press(*steps, onBar(1, 10, -7), Qt::ShiftModifier);
    dragTo(*steps, onBar(2, 50, -7), Qt::ShiftModifier);
    release(*steps, onBar(2, 50, -7), Qt::ShiftModifier);
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(UserLfoSteps, KeysChangeTheBarUnderThePointer)
{
    // The page step is 8: 10 goes to 18 or 2, and 5 stops at 0 instead of going below. Home at 0
    // and End at 127 still write a round, while Up at 127 and Down at 0 write none.
    const struct {
        Qt::Key key;
        int start;
        int value;
        int rounds;
    } cases[] = {
        {Qt::Key_Up, 10, 11, 1},   {Qt::Key_Right, 10, 11, 1}, {Qt::Key_Down, 10, 9, 1},
        {Qt::Key_PageUp, 10, 18, 1}, {Qt::Key_PageDown, 10, 2, 1}, {Qt::Key_PageDown, 5, 0, 1},
        {Qt::Key_Home, 0, 0, 1},   {Qt::Key_End, 127, 127, 1},   {Qt::Key_Up, 127, 127, 0},
        {Qt::Key_Down, 0, 0, 0},   {Qt::Key_A, 10, 10, 0},
    };
    for (const auto& c : cases) {
        // The click gives bar 4 its start value and also leaves the pointer over it, which is what
        // selects the bar for the key.
        press(*steps, onBar(4, c.start));
        release(*steps, onBar(4, c.start));
        // Drops the round written by the click, so that only the key's writes are counted.
        api.writes.clear();
        QTest::keyClick(steps.get(), c.key);
        EXPECT_EQ(stored()[4], c.value) << c.key << " from " << c.start;
        EXPECT_EQ(writeRounds(), c.rounds) << c.key << " from " << c.start;
    }
}

TEST_F(UserLfoSteps, KeysWithThePointerOffTheBarsGoToTheParent)
{
    press(*steps, onBar(4, 10, -7));
    // The event is built and sent by hand so that its accepted flag can be read afterwards.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(steps.get(), &key);
    EXPECT_FALSE(key.isAccepted());
}

TEST_F(UserLfoSteps, AWheelNotchOverABarChangesItAndLeavesTheEventToTheParent)
{
    const QPoint over(9 + kPitch * 5 + 5, 60);
    // A delta of 240 is two notches of 120. With a line step of 1 the bar goes from 0 to 2,
    // whatever the height of the pointer.
    QWheelEvent event(over, steps->mapToGlobal(over), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(steps.get(), &event);
    EXPECT_EQ(stored()[5], 2);
    EXPECT_FALSE(event.isAccepted()) << "unaccepted, the window system hands it on to the parent";
}

struct PresetCase {
    const char* name;
    // A pointer to the slot lets one test body run all the presets from the table.
    void (CPluralSliders::*slot)();
    int stepIndex; // the bar count chosen before, by its index
    std::vector<int> values;
};

const PresetCase kPresets[] = {
    {"all to maximum", &CPluralSliders::sliderAll63, 6, std::vector<int>(kBars, 127)},
    {"all to minimum", &CPluralSliders::sliderAllMinus64, 6, std::vector<int>(kBars, 0)},
    {"all to the middle", &CPluralSliders::sliderDefault, 6, std::vector<int>(kBars, 64)},
    {"saw up over three bars", &CPluralSliders::sliderSawup, 1,
     {0, 64, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
    {"saw up over sixteen bars", &CPluralSliders::sliderSawup, 6,
     {0, 8, 17, 25, 34, 42, 51, 59, 68, 76, 85, 93, 102, 110, 119, 127}},
    {"saw down over three bars", &CPluralSliders::sliderSawdown, 1, {127, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"even steps high", &CPluralSliders::sliderEvenstep, 6,
     {127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0}},
    {"odd steps high", &CPluralSliders::sliderOddstep, 6,
     {0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127}},
};

class UserLfoPresets : public UserLfoSteps, public testing::WithParamInterface<PresetCase> {};

TEST_P(UserLfoPresets, WriteEveryBarAfterOneUndoStep)
{
    const PresetCase& c = GetParam();
    // Index 1 chooses three bars and index 6 sixteen. The count decides the shape of the saw, but
    // all sixteen bars are written either way.
    steps->sliderStepChange(c.stepIndex);
    (steps.get()->*c.slot)();
    EXPECT_EQ(stored(), c.values);
    EXPECT_EQ(writeRounds(), 1);
    // The counter has run since the fixture was built, so choosing the bar count must not save an
    // undo step of its own.
    EXPECT_EQ(api.undoSteps, 1);
}

INSTANTIATE_TEST_SUITE_P(Presets, UserLfoPresets, testing::ValuesIn(kPresets), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so the spaces of the readable
    // names are replaced.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_F(UserLfoSteps, AFiveBarSawUsesTheSixteenBarRow)
{
    // Set directly, because no index passed to sliderStepChange leads to 5.
    steps->setSliderCount(5);
    steps->sliderSawup();
    // The sixteen-bar row has 127 / 15 = 8.47, rounded to 8, at entry 1; a row made for five bars
    // would have 32 there.
    EXPECT_EQ(stored()[1], 8);
    EXPECT_EQ(stored()[15], 127);
}

TEST_F(UserLfoSteps, RandomValuesStayInRangeAndPickASlope)
{
    QSignalSpy slopes(steps.get(), &CPluralSliders::slopeChanged);
    steps->sliderRandom();
    ASSERT_EQ(slopes.size(), 1);
    // The slope is random, so the signal is compared with the property and not with a fixed value.
    EXPECT_EQ(slopes.first().first().toInt(), static_cast<int>(steps->sliderSlope()));
    for (int value : stored()) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 127);
    }
    EXPECT_EQ(writeRounds(), 1);
}

TEST_F(UserLfoSteps, TheStepAndSlopeChoicesMapTheirIndicesAndSignalThemUnchanged)
{
    QSignalSpy stepsChosen(steps.get(), &CPluralSliders::stepChanged);
    QSignalSpy slopes(steps.get(), &CPluralSliders::slopeChanged);
    const struct {
        int index;
        int count;
    } counts[] = {{0, 2}, {3, 6}, {5, 12}, {9, 16}, {-1, 16}};
    // Indices outside the table, here 9 and -1, give sixteen bars, yet the signal carries the
    // index as it was passed.
    for (const auto& c : counts) {
        steps->sliderStepChange(c.index);
        EXPECT_EQ(steps->sliderCount(), c.count) << c.index;
        // Takes the signal out of the spy, so the next round of the loop looks at its own.
        EXPECT_EQ(stepsChosen.takeLast().first().toInt(), c.index);
    }
    steps->sliderSlopeChange(2);
    EXPECT_EQ(steps->sliderSlope(), CPluralSliders::kDown);
    // An index past the last slope selects kUpandDown, while the signal still reports 7.
    steps->sliderSlopeChange(7);
    EXPECT_EQ(steps->sliderSlope(), CPluralSliders::kUpandDown);
    EXPECT_EQ(slopes.takeLast().first().toInt(), 7);
}

TEST_F(UserLfoSteps, ABurstOfParameterChangesIsShownOnceTenMillisecondsLater)
{
    QSignalSpy shown(steps.get(), &CPluralSliders::sliderValueChanged);
    // Children are found in the order they were added, so notifier i belongs to bar i.
    const auto notifiers = steps->findChildren<CSimpleNotifier*>();
    for (int i = 0; i < kBars; ++i) {
        api.values[{kStepElement, static_cast<short>(i), 0}] = i * 8;
        notifiers.at(i)->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    }
    // The display is deferred to a timer, and no event loop has run yet to fire it.
    EXPECT_EQ(shown.size(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() > 0; }, 1000));
    // Waits well past another 10 ms, so that a second display from the same burst would be caught.
    QTest::qWait(30);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(steps->values().at(15), 120);
    // Taking over changes that come from the parameters must not write them back.
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(UserLfoSteps, ACopyRecordsEveryBarAndOtherRequestsChangeNothing)
{
    // Changed in the fake without telling the notifier, so finding 99 in the copy shows that the
    // record holds the parameter's current value.
    api.values[{kStepElement, 3, 0}] = 99;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    // For a copy request the data pointer is really the stream the records are written to.
    steps->process(reinterpret_cast<const quint8*>(&out), MemAPI_vst_kelta_keltb::kProcessCopy, 0);
    // Writing left the buffer at its end; reading has to start from the beginning.
    buffer.seek(0);
    QDataStream in(&buffer);
    std::vector<int> records;
    while (!in.atEnd())
        records.push_back(MemAPI_vst_kelta_keltb::TParamInfoReader(&in).value);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kBars));
    EXPECT_EQ(records[3], 99);
    // None of these is the copy request, the one operation process() acts on, so they need no
    // stream.
    for (int operation : {0, 1, 2, 4})
        steps->process(nullptr, operation, 0);
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(UserLfoSteps, TheInformationAddressIsTheBarUnderThePointer)
{
    // Moving the pointer without a button is enough to choose the bar. Bar i is bound to param i,
    // so bar 7 must report param 7.
    QTest::mouseMove(steps.get(), onBar(7, 40));
    const auto addresses = steps->getAddressList();
    ASSERT_EQ(addresses.size(), 1);
    EXPECT_EQ(addresses.first()->param, 7);
}

TEST(UserLfoBuiltSmall, MoreBarsChosenThanBuiltStayUnbuilt)
{
    FakeMemAPI api;
    QWidget page;
    CPluralSliders steps(&page, "userLfo");
    // Six bars get built while sixteen addresses are bound, so there are more notifiers than bars.
    layOutAsUserLfo(steps, 6);
    steps.setGeometry(0, 0, kPitch * kBars, 133);
    steps.setNamedAddress(stepAddresses(kBars));
    for (int i = 0; i < kBars; ++i)
        api.name(addressOf(QStringLiteral("UserLfo/Step%1").arg(i + 1)), kStepElement, static_cast<short>(i));
    for (auto* notifier : steps.findChildren<CSimpleNotifier*>())
        api.MAPI_assignServerChannel(notifier, 0);
    api.MAPI_assignServerChannel(&steps, 0);
    page.show();
    api.writes.clear();

    // Raises the count to 16 after the build; loops that trusted it would run past the six values.
    steps.sliderStepChange(6);
    EXPECT_EQ(steps.sliderCount(), 16);
    (void)faceOf(steps); // draws the six bars only
    // Bar 10 would lie here if it had been built, so the click and the key after it have no bar to
    // act on.
    press(steps, onBar(10, 90));
    release(steps, onBar(10, 90));
    QTest::keyClick(&steps, Qt::Key_Up);
    steps.sliderSawup();
    EXPECT_EQ(steps.values().size(), 6);
    EXPECT_EQ(api.writes.size() % 6, 0u) << "only the six bars built are written";
    for (const auto& write : api.writes)
        EXPECT_LT(write.param, 6);

    // Sends a further polish by hand, since showing the page has already caused the first.
    QEvent polish(QEvent::Polish);
    QApplication::sendEvent(&steps, &polish);
    EXPECT_EQ(steps.values().size(), 6) << "a second polish does not append";
    EXPECT_EQ(steps.bars().count(), 6);
}

TEST_F(UserLfoSteps, ASecondAddressListReplacesTheNotifiers)
{
    steps->setNamedAddress(stepAddresses(4));
    // Counted without returning to the event loop, so the sixteen earlier notifiers must be gone
    // at once, not at some later deletion.
    EXPECT_EQ(steps->findChildren<CSimpleNotifier*>().size(), 4);
    // For a list, namedAddress gives back its first address.
    EXPECT_EQ(steps->namedAddress(), addressOf(QStringLiteral("UserLfo/Step1")));
}

TEST(UnboundUserLfo, EditsChangeOnlyTheLocalValuesAndPresetsDoNothing)
{
    CPluralSliders steps(nullptr, "userLfo");
    layOutAsUserLfo(steps, 4);
    steps.resize(kPitch * 4, 133);
    steps.show();
    press(steps, onBar(1, 77));
    // A bar can still be edited with no memory API; its value then stays in the widget.
    EXPECT_EQ(steps.values(), (QList<int>{0, 77, 0, 0}));
    steps.sliderAll63();
    EXPECT_EQ(steps.values(), (QList<int>{0, 77, 0, 0}));
}

TEST_F(UserLfoSteps, StepsAreJoinedInTheLineColourAndTheLastBackToTheFirstInItsOwn)
{
    steps->sliderDefault();
    // Passing false shows the values at once instead of after the 10 ms timer, so the picture is
    // up to date.
    steps->valueChange(false);
    const QImage face = faceOf(*steps);
    // With all bars at 64 the joining line is level, so row 66 serves both samples.
    const int level = 127 - 64 + 3;
    // Bar 0 ends at x = 19 and bar 1 starts at 38; x = 28 is in the gap, where only the joining
    // line is drawn.
    EXPECT_TRUE(looksLike(face.pixelColor(9 + 11 + 8, level), kLineColour)) << "between bars 0 and 1";
    EXPECT_TRUE(looksLike(face.pixelColor(3, level), kWrapColour)) << "before bar 0";
    // Ten rows above the line the picture is transparent, so the match before bar 0 comes from the
    // line and not from a filled background.
    EXPECT_EQ(face.pixelColor(3, level - 10).alpha(), 0);
}
