/*
 * Sends synthetic keys, presses and wheel events to a spin button and checks its value, its row
 * and its signals. Every test starts from a fresh fixture: a button 16 wide and 32 high on a shown
 * page, with the range 0 to 10. The tests about the memory API also bind the button to a fake, so
 * that process() brings the model's value in and steps show up in the recorded writes.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/PreferencesFakeMemAPI.h"

#include "widgets/fields/CSpinButton.h"

#include "framework/memapi/tests/support/EventLoop.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::kProcessModelChanged;

namespace {

constexpr short kOctaveElement = 8;
constexpr short kOctaveParam = 1;

class SpinButton : public testing::Test {
protected:
    void SetUp() override
    {
        spin.setGeometry(0, 0, 16, 32);
        spin.setRange(0, 10);
        spin.setPageStep(5);
        page.show();
    }

    // The increment (upper) and decrement (lower) halves, past the 3-pixel offset.
    QPoint upper() const { return {8, 6}; }
    QPoint lower() const { return {8, 28}; }

    // The button is destroyed before the page, which would otherwise delete it as its child, and
    // before the fake it may be bound to.
    PreferencesFakeMemAPI api;
    QWidget page;
    CSpinButton spin{&page};
};

} // namespace

TEST_F(SpinButton, PageKeysStopAtTheEndsOrWrapWithLoop)
{
    // With the page step of 5, Page Up from 8 aims at 13: held to 10 without loop, or wrapped over
    // the 11 values to 2. Page Down from 3 aims at -2, which gives 0 or 9.
    const struct {
        bool loop;
        Qt::Key key;
        int from;
        int to;
    } cases[] = {
        {false, Qt::Key_PageUp, 8, 10}, {true, Qt::Key_PageUp, 8, 2}, {false, Qt::Key_PageDown, 3, 0},
        {true, Qt::Key_PageDown, 3, 9}, {false, Qt::Key_Up, 10, 10},  {true, Qt::Key_Up, 10, 0},
        {false, Qt::Key_Down, 4, 3},
    };
    for (const auto& c : cases) {
        spin.setLoop(c.loop);
        spin.setValue(c.from);
        QTest::keyClick(&spin, c.key);
        EXPECT_EQ(c.to, spin.value()) << c.loop << " " << c.key << " " << c.from;
    }
}

TEST_F(SpinButton, AnAutoRepeatedKeyStopsAtTheEndEvenWithLoop)
{
    spin.setLoop(true);
    spin.setValue(8);
    // The last argument marks the key as auto-repeated, so 8 stops at 10 where a first press would
    // wrap to 2.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&spin, &repeated);
    EXPECT_EQ(10, spin.value());
}

TEST_F(SpinButton, AClickAtTheEndWrapsWithLoopAndOtherwiseOnlySignals)
{
    QSignalSpy clicks(&spin, &CSpinButton::clicked);
    spin.setValue(10);
    press(spin, upper());
    release(spin, upper());
    EXPECT_EQ(10, spin.value());
    // The row stays 0 when the press cannot move the value; the wrapping press below leaves it at
    // 1 even after the release.
    EXPECT_EQ(0, spin.currentRow());
    spin.setLoop(true);
    press(spin, upper());
    release(spin, upper());
    EXPECT_EQ(0, spin.value());
    EXPECT_EQ(1, spin.currentRow());
    EXPECT_EQ(2, clicks.count());
}

TEST_F(SpinButton, AHeldArrowRepeatsWithoutWrappingAndTurnsWithThePointer)
{
    spin.setLoop(true);
    spin.setValue(8);
    press(spin, upper());
    EXPECT_EQ(9, spin.value());
    ASSERT_TRUE(MemAPITest::runEventsUntil([&] { return spin.value() == 10; }));
    // Waits long enough for further repeats: a wrap would show as a value other than 10.
    QTest::qWait(250);
    EXPECT_EQ(10, spin.value());
    sendMouse(spin, QEvent::MouseMove, lower(), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(10, spin.value()); // turning round makes no step of its own
    ASSERT_TRUE(MemAPITest::runEventsUntil([&] { return spin.value() == 8; }));
    release(spin, lower());
    // Compared with the value read after the release, so the test asks only that the repeating has
    // stopped.
    const int released = spin.value();
    QTest::qWait(250);
    EXPECT_EQ(released, spin.value());
}

TEST_F(SpinButton, TheMemoryAPIsIncrementModeTurnsTheHalvesAndKeysRound)
{
    bindWidget(api, spin, "Part/Octave", kOctaveElement, kOctaveParam);
    api.values[{kOctaveElement, kOctaveParam, 0}] = 5;
    spin.process(nullptr, kProcessModelChanged, 0);
    // Both modes reverse the direction: the lower half takes 5 to 6 and the Up key takes it back.
    // Row 2 follows the half pressed, not the direction of the step.
    for (const int mode : {2, 3}) {
        api.incDecMode = mode;
        spin.setValue(5);
        press(spin, lower());
        release(spin, lower());
        EXPECT_EQ(6, spin.value());
        EXPECT_EQ(2, spin.currentRow());
        QTest::keyClick(&spin, Qt::Key_Up);
        EXPECT_EQ(5, spin.value());
    }
}

TEST_F(SpinButton, TheWheelStepsOncePerEventAndNoDeltaDecrements)
{
    spin.setValue(5);
    // 240 is two wheel notches of 120, yet it makes one step.
    wheel(spin, {8, 10}, 240);
    EXPECT_EQ(6, spin.value());
    wheel(spin, {8, 10}, 0);
    EXPECT_EQ(5, spin.value());
}

TEST_F(SpinButton, StepsAreWrittenAndTheModelsValueIsAlwaysAnnounced)
{
    api.maximum = 10;
    api.values[{kOctaveElement, kOctaveParam, 0}] = 4;
    bindWidget(api, spin, "Part/Octave", kOctaveElement, kOctaveParam);
    QSignalSpy texts(&spin, qOverload<const QString&>(&CSpinButton::valueChanged));
    spin.process(nullptr, kProcessModelChanged, 0); // unchanged: announced anyway
    ASSERT_EQ(1, texts.count());
    EXPECT_EQ(QStringLiteral("4"), texts.at(0).at(0).toString());
    press(spin, upper());
    release(spin, upper());
    // Only the step is written; announcing the model's 4 wrote nothing back.
    EXPECT_EQ(std::vector{5}, writtenValues(api));
    spin.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    EXPECT_EQ((std::vector{5, 10}), writtenValues(api)); // the default 64 held to the range
}
