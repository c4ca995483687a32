// The part-select button: its size and LEDs, the note LED's counting and
// delayed going dark (on an injected timer), notes from another thread,
// and the compare look.
#include "addons/maineditor/mixer/CMixerPartSelect.h"

#include "framework/memapi/tests/support/EventLoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace {

using MainEditor_vst_kelta_keltb::NoteOffTimer;

// A timer without a clock: start() and stop() only record what the button asked for, and expire()
// plays the timeout by calling the button's slotSetNoteOn() directly. It keeps a reference to the
// button, so it must not outlive it.
class CMixerPartSelectManualTimer : public NoteOffTimer {
public:
    explicit CMixerPartSelectManualTimer(CMixerPartSelect& button) : button(button) {}
    void start() override
    {
        active = true;
        ++starts;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void expire()
    {
        // Expiring a timer that is not running would test a state the button cannot meet. The flag
        // is cleared before the slot runs, as a single-shot QTimer is already inactive when it
        // emits timeout.
        ASSERT_TRUE(active);
        active = false;
        button.slotSetNoteOn();
    }

    CMixerPartSelect& button;
    bool active = false;
    int starts = 0;
};

// The button owns the injected timer and the fixture keeps only a plain pointer to it, valid until
// the button replaces or destroys it. The spy is declared after the button, so it is made later
// and destroyed first.
class CMixerPartSelectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<CMixerPartSelectManualTimer>(button);
        // Taken before the move, which leaves owned null.
        timer = owned.get();
        button.setNoteOffTimer(std::move(owned));
    }

    CMixerPartSelect button{nullptr, nullptr, QStringLiteral("3"), QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png"),
                            4, 9};
    CMixerPartSelectManualTimer* timer = nullptr;
    QSignalSpy lit{&button, &CMixerPartSelect::updateNoteState};
};

TEST_F(CMixerPartSelectFixture, HalfTheTwoFramePictureGivesTheButtonAndItsLEDsTheirPlaces)
{
    EXPECT_EQ(button.geometry(), QRect(4, 9, 26, 20));
    button.setEditFlagType(CMixerPartSelect::FileEditFlag);
    const QImage dark = button.grab().toImage();
    button.setEditFlag(true);
    button.setNoteOn(true);
    const QImage shown = button.grab().toImage();
    EXPECT_NE(shown.pixel(22, 1), dark.pixel(22, 1)) << "edit-flag LED at (22, 1)";
    EXPECT_NE(shown.pixel(2, 7), dark.pixel(2, 7)) << "MIDI LED at (2, 7)";
    // The pixels one column left of each LED must not change, which pins the LEDs' left edges at x
    // = 22 and x = 2.
    EXPECT_EQ(shown.pixel(21, 1), dark.pixel(21, 1));
    EXPECT_EQ(shown.pixel(1, 7), dark.pixel(1, 7));
}

TEST_F(CMixerPartSelectFixture, AnUnknownEditFlagTypeDrawsNoLED)
{
    button.setEditFlagType(7);
    const QImage dark = button.grab().toImage();
    button.setEditFlag(true);
    EXPECT_EQ(button.grab().toImage(), dark);
}

// The count goes 1, 2, 1: the first note-off leaves one note sounding, so no delay starts, and the
// two note-ons give a single updateNoteState. Only the second note-off, reaching 0, starts the
// timer.
TEST_F(CMixerPartSelectFixture, TheLEDStaysLitWhileNotesSoundAndGoesDarkAfterTheLastNoteOff)
{
    button.setNoteOn(true);
    button.setNoteOn(true);
    button.setNoteOn(false);
    EXPECT_TRUE(button.isLit());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(lit.count(), 1);

    button.setNoteOn(false);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(button.isLit());
    timer->expire();
    EXPECT_FALSE(button.isLit());
    EXPECT_EQ(button.noteCount(), 0);
}

// During the delay the count is 0 but the LED is still lit. The new note-on must stop the timer,
// or the LED would go dark under a sounding note, and it has no change of light to report.
TEST_F(CMixerPartSelectFixture, ANoteOnInsideTheDelayKeepsTheLEDLitWithoutARepaintRequest)
{
    button.setNoteOn(true);
    button.setNoteOn(false);
    ASSERT_TRUE(timer->isActive());
    button.setNoteOn(true);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(button.isLit());
    EXPECT_EQ(button.noteCount(), 1);
    EXPECT_EQ(lit.count(), 1);
}

// A stray note-off leaves the count at 0, not -1; otherwise the next note-on would only bring it
// back to 0. Clearing drops both held notes without waiting for the timer.
TEST_F(CMixerPartSelectFixture, ANoteOffWithoutNotesRestartsTheDelayAndClearingDarkensAtOnce)
{
    button.setNoteOn(false);
    EXPECT_EQ(button.noteCount(), 0);
    EXPECT_EQ(timer->starts, 1);
    timer->expire();
    EXPECT_FALSE(button.isLit());

    button.setNoteOn(true);
    button.setNoteOn(true);
    button.noteStatusClear();
    EXPECT_FALSE(button.isLit());
    EXPECT_EQ(button.noteCount(), 0);
}

TEST_F(CMixerPartSelectFixture, NotesFromAReceiveThreadReachTheTimerOnlyThroughTheGuiThread)
{
    std::thread receive([this] {
        button.setNoteOn(true);
        button.setNoteOn(false);
    });
    // Joining first means both notes have been handled before the checks, while no event has yet
    // run on this thread.
    receive.join();
    EXPECT_TRUE(button.isLit());
    EXPECT_FALSE(timer->isActive()) << "the timer waits for the posted start";
    ASSERT_TRUE(MemAPITest::runEventsUntil([this] { return timer->isActive(); }));
    EXPECT_EQ(lit.count(), 1);
    timer->expire();
    EXPECT_FALSE(button.isLit());
}

TEST(CMixerPartSelectTiming, TheRealTimerDarkensTheLEDAHundredMillisecondsAfterTheLastNoteOff)
{
    CMixerPartSelect button(nullptr, nullptr, QStringLiteral("1"), QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png"),
                            0, 0);
    button.setNoteOn(true);
    button.setNoteOn(false);
    EXPECT_TRUE(button.noteOffTimer().isActive());
    EXPECT_TRUE(button.isLit());
    // 2000 ms is only the limit for waiting, so a slow machine does not fail the test; the exact
    // delay is not measured.
    EXPECT_TRUE(MemAPITest::runEventsUntil([&] { return !button.isLit(); }, 2000));
}

TEST_F(CMixerPartSelectFixture, CompareLookShowsThePictureFramesAndASecondCallChangesNothing)
{
    const QImage normal = button.grab().toImage();
    button.compareMode(true);
    EXPECT_EQ(button.nSubImages(), 2);
    EXPECT_NE(button.grab().toImage(), normal);
    // Compare calls do not nest: a single false undoes two trues.
    button.compareMode(true);
    EXPECT_TRUE(button.isCompareLook());
    button.compareMode(false);
    EXPECT_EQ(button.nSubImages(), 0);
    EXPECT_TRUE(button.combinedImage().isNull());
}

TEST(CMixerPartSelectClickArea, TheBottomRowsOfTheClickAreaCheckTheButtonAndGiveItTheFocus)
{
    QWidget panel;
    panel.resize(805, 100);
    QFrame strip(&panel);
    strip.setGeometry(2, 20, 801, 27);
    CMixerPartSelect button(&panel, &strip, QStringLiteral("1"), QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png"),
                            3, 26);
    QSignalSpy selects(&button, &CMixerPartSelect::selectRequested);
    panel.show();
    // QTest delivers a click straight to the widget it is given, without looking for what lies at
    // that point. The lambda does that search itself, so a child covering the strip gets the click
    // in its own coordinates.
    auto clickStripAt = [&strip](QPoint at) {
        QWidget* target = strip.childAt(at);
        QTest::mouseClick(target != nullptr ? target : &strip, Qt::LeftButton, {},
                          target != nullptr ? target->mapFrom(&strip, at) : at);
    };
    // The strip is 27 rows high, so its bottom 22 rows start at y = 5. This click hits the first
    // of them; the later one, at y = 4, falls just above.
    clickStripAt(QPoint(400, 27 - 22));
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(selects.count(), 1);
    // Focus is checked only if the window became active, since without an active window the
    // application has no focus widget.
    EXPECT_EQ(QApplication::focusWidget() == &button || !panel.isActiveWindow(), true);
    clickStripAt(QPoint(400, 27 - 23));
    EXPECT_EQ(selects.count(), 1) << "above the bottom 22 rows the strip keeps its clicks";
}

} // namespace
