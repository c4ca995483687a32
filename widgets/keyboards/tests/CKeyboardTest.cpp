/*
 * Checks a keyboard from two sides: mouse input, which has to send keyOn and keyOff, and received
 * notes, which light keys without sending anything. Received notes take effect in two delayed
 * steps: the key states change when the event loop handles the queued request, and the painted
 * face follows at most once per repaint interval. That is why tests call processEvents() before
 * they expect a received note in isPressed(), and read colours through faceOf().
 */
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include "widgets/binding/tests/PointerInput.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace KeyboardTest;

namespace {

class PanelKeyboard : public testing::Test {
protected:
    void SetUp() override
    {
        layOutAsPanel(keyboard);
        keyboard.show();
    }

    // The colour drawn in the middle of a key.
    QColor colourOn(int note)
    {
        return faceOf(keyboard).pixelColor(pointOnKey(keyboard, note));
    }
    void press(int note, int y = -1)
    {
        QPoint point = pointOnKey(keyboard, note);
        if (y >= 0)
            point.setY(y);
        QTest::mousePress(&keyboard, Qt::LeftButton, {}, reported(point));
    }
    void releaseAt(int note) { QTest::mouseRelease(&keyboard, Qt::LeftButton, {}, reported(pointOnKey(keyboard, note))); }

    // Must come before the spies: they connect to it when built and are destroyed before it.
    CKeyboard keyboard{nullptr, "keyboardInstrument"};
    QSignalSpy ons{&keyboard, &CKeyboard::keyOn};
    QSignalSpy offs{&keyboard, &CKeyboard::keyOff};
};

QList<QVariant> note(int key, int velocity)
{
    return {key, velocity};
}

} // namespace

TEST_F(PanelKeyboard, ThePressHeightGivesTheVelocity)
{
    // Widget rows 3, 4 and 34 are rows 0, 1 and 31 after the pointer's offset.
    const struct {
        // With black keys 32 rows high, row 1 gives 127 / 31, about 4.1, cut to 4; widget row 50
        // is row 47, below them, and is held at 127.
        int widgetY;
        int velocity;
    } cases[] = {{3, 0}, {4, 4}, {34, 127}, {50, 127}};
    for (const auto& c : cases) {
        QTest::mousePress(&keyboard, Qt::LeftButton, {}, QPoint(5, c.widgetY));
        ASSERT_FALSE(ons.isEmpty()) << c.widgetY;
        // Taking the record out leaves the spy empty, so the next round's check sees just its own
        // press.
        EXPECT_EQ(ons.takeLast(), note(21, c.velocity)) << c.widgetY;
        QTest::mouseRelease(&keyboard, Qt::LeftButton, {}, QPoint(5, c.widgetY));
    }
}

TEST_F(PanelKeyboard, APressSoundsTheKeyAndLightsItUntilTheRelease)
{
    press(60);
    ASSERT_EQ(ons.size(), 1);
    EXPECT_EQ(ons.first().first().toInt(), 60);
    EXPECT_TRUE(keyboard.isPressed(60));
    EXPECT_EQ(colourOn(60), kPushColour);
    EXPECT_EQ(colourOn(62).alpha(), 0) << "the picture behind shows through";
    releaseAt(60);
    ASSERT_EQ(offs.size(), 1);
    EXPECT_EQ(offs.first().first().toInt(), 60);
    EXPECT_FALSE(keyboard.isPressed(60));
    EXPECT_EQ(colourOn(60).alpha(), 0);
}

TEST_F(PanelKeyboard, PressingTheSoundingKeyAgainReleasesAndSoundsItWhileMovingWithinAKeySendsNothing)
{
    press(60);
    // No release came between, so this press has to end the sounding note itself and then start it
    // again.
    press(60);
    EXPECT_EQ(ons.size(), 2);
    EXPECT_EQ(offs.size(), 1);
    QTest::mouseMove(&keyboard, reported(pointOnKey(keyboard, 60) + QPoint(1, 1)));
    EXPECT_EQ(ons.size(), 2);
    EXPECT_EQ(offs.size(), 1);
}

TEST_F(PanelKeyboard, DraggingAcrossKeysHandsTheNoteOnAndOffTheKeyboardEnds)
{
    press(60);
    WidgetTest::dragTo(keyboard, reported(pointOnKey(keyboard, 62)));
    EXPECT_EQ(offs.size(), 1);
    ASSERT_EQ(ons.size(), 2);
    EXPECT_EQ(ons.last().first().toInt(), 62);
    // x 700 is past the last key, so the note ends with no key to take over.
    WidgetTest::dragTo(keyboard, QPoint(700, 40));
    EXPECT_EQ(offs.size(), 2);
    EXPECT_FALSE(keyboard.isPressed(62));
}

TEST_F(PanelKeyboard, OnlyTheLeftButtonPlays)
{
    QTest::mousePress(&keyboard, Qt::RightButton, {}, reported(pointOnKey(keyboard, 60)));
    EXPECT_TRUE(ons.isEmpty());
    EXPECT_FALSE(keyboard.isPressed(60));
}

TEST_F(PanelKeyboard, AReceivedNoteLightsItsKeyOnTheGuiThreadAndItsNoteOffClearsIt)
{
    QSignalSpy requests(&keyboard, &CKeyboard::emitRecieveNoteOn);
    keyboard.receiveNoteOn(0, 64, 100);
    // Joins the batch of the pending request; handling that one request lights both keys.
    keyboard.receiveNoteOn(0, 65, 100);
    EXPECT_EQ(requests.size(), 1) << "one request while one is pending";
    EXPECT_FALSE(keyboard.isPressed(64)) << "nothing changes inside the caller";
    QCoreApplication::processEvents();
    EXPECT_TRUE(keyboard.isPressed(64));
    EXPECT_TRUE(keyboard.isPressed(65));
    EXPECT_EQ(colourOn(65), kPushColour);
    EXPECT_TRUE(ons.isEmpty()) << "received notes are not sent back";

    keyboard.receiveNoteOff(0, 64, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(keyboard.isPressed(64));
    EXPECT_TRUE(keyboard.isPressed(65));
}

TEST_F(PanelKeyboard, AReceivedNoteThatIsAlreadyLitDrawsNothingNew)
{
    keyboard.receiveNoteOn(0, 64, 100);
    QCoreApplication::processEvents();
    (void)faceOf(keyboard);
    // Painting the face clears the flag; from here a set flag would mean that one of the next
    // notes asked for a redraw.
    ASSERT_FALSE(keyboard.doubleBufferUpdate());
    keyboard.receiveNoteOn(0, 64, 100);
    // Note 12 is below the lowest key, 21, and 70 is not lit, so neither changes a key.
    keyboard.receiveNoteOn(0, 12, 100);
    keyboard.receiveNoteOff(0, 70, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(keyboard.doubleBufferUpdate());
    EXPECT_FALSE(keyboard.isPressed(12)) << "below the keyboard";
}

// What the face shows is what was last painted: faceOf draws the face again
// only when the keyboard asked for a repaint.
TEST_F(PanelKeyboard, ReceivedNotesRepaintAtMostOnceAnIntervalAndTheLastStateIsPainted)
{
    keyboard.receiveNoteOn(0, 60, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(colourOn(60), kPushColour) << "the first change paints at once";
    QElapsedTimer sinceRepaint;
    // Started after the first repaint, so the time measured can fall short of the interval; the
    // check below allows 50 ms for that.
    sinceRepaint.start();

    for (int i = 0; i < 1000; ++i) {
        // Cycles through 61, 62 and 63, switching each off again, so the burst leaves them unlit;
        // events are handled ten times on the way.
        keyboard.receiveNoteOn(0, 61 + i % 3, 100);
        keyboard.receiveNoteOff(0, 61 + i % 3, 0);
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    keyboard.receiveNoteOff(0, 60, 0);
    keyboard.receiveNoteOn(0, 62, 100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keyboard.isPressed(62)) << "the keys' state follows at once";
    EXPECT_FALSE(keyboard.isPressed(60));
    EXPECT_EQ(colourOn(60), kPushColour) << "changes within the interval wait";
    EXPECT_NE(colourOn(62), kPushColour);

    // Waiting runs the event loop, which lets the delayed repaint happen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return colourOn(62) == kPushColour; }, 2000));
    EXPECT_GE(sinceRepaint.elapsed(), CKeyboard::ReceivedRepaintIntervalMs - 50);
    EXPECT_NE(colourOn(60), kPushColour) << "the last state is painted";
    EXPECT_NE(colourOn(61), kPushColour);
}

TEST_F(PanelKeyboard, AllNoteOffClearsMouseAndReceivedKeysWithoutKeyOff)
{
    press(60);
    keyboard.receiveNoteOn(0, 72, 100);
    QCoreApplication::processEvents();
    // Still queued when allNoteOff() runs: if the queue were kept, the next processEvents() would
    // light 74.
    keyboard.receiveNoteOn(0, 74, 100);
    keyboard.allNoteOff();
    QCoreApplication::processEvents();
    for (int key : {60, 72, 74})
        EXPECT_FALSE(keyboard.isPressed(key)) << key;
    EXPECT_TRUE(offs.isEmpty());
}

TEST(UnpolishedKeyboard, DropsNotesThatArriveBeforeItsFirstPolish)
{
    CKeyboard keyboard(nullptr, "keyboardInstrument");
    layOutAsPanel(keyboard);
    // Not shown yet, so not polished: the note is dropped here, not kept until show().
    keyboard.receiveNoteOn(0, 60, 100);
    QCoreApplication::processEvents();
    keyboard.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(keyboard.isPressed(60));
    keyboard.receiveNoteOn(0, 61, 100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keyboard.isPressed(61));
}

TEST(UnpolishedKeyboard, APolishAgainKeepsTheKeysLit)
{
    CKeyboard keyboard(nullptr, "keyboardInstrument");
    layOutAsPanel(keyboard);
    keyboard.show();
    keyboard.receiveNoteOn(0, 61, 100);
    QCoreApplication::processEvents();
    QEvent polish(QEvent::Polish);
    // Sent directly, so it is handled before the next line; a handler that reset the keys at each
    // polish would put 61 out.
    QApplication::sendEvent(&keyboard, &polish);
    EXPECT_TRUE(keyboard.isPressed(61));
}
