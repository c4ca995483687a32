/*
 * Opens the popup's list with numbered labels and checks its rows, arrows, picking and scrolling
 * through mouse and wheel events and the colours of grabbed pixels. The fixture's open sets range,
 * loop and labels before it binds and opens the list. A step writes to the fake memory API; where
 * a test needs the popup to follow, notify tells it the new value, called by the test itself or
 * from api.afterWrite.
 */
#include "widgets/popups/tests/PopupFixture.h"

#include "framework/memapi/tests/support/EventLoop.h"

#include <QSignalSpy>

using namespace PopupTest;
using MemAPITest::runEventsUntil;
using List = CVPopupPrivatePopup_vst_kelta_keltb;

namespace {

class ListWindow : public PopupFixture {
protected:
    // Opens the list of count labels "item<i>" at value current.
    void open(int count, int current, bool loop = false)
    {
        QStringList labels;
        for (int i = 0; i < count; ++i)
            labels.append(QStringLiteral("item%1").arg(i));
        // The range has to match the labels: if they did not cover it, the list would show display
        // strings.
        api.maximum = count - 1;
        popup->setProperty("loop", loop);
        popup->setLabels(labels.join(QLatin1Char(';')));
        bind(current, 0, 0);
        QMetaObject::invokeMethod(popup, "openConfirm");
    }
    // The colour at the right end of row r, clear of its text.
    QColor rowColour(int r) const
    {
        const QRect row = list().rowRect(r);
        return list().grab().toImage().pixelColor(row.right() - 2, row.center().y());
    }
    void moveTo(QPoint at)
    {
        // No button is held, so the list sees a pointer passing over it and not a drag.
        WidgetTest::sendMouse(list(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    }
    void click(QPoint at)
    {
        WidgetTest::sendMouse(list(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        WidgetTest::sendMouse(list(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QPoint rowPoint(int r) const { return list().rowRect(r).center(); }
};

} // namespace

TEST_F(ListWindow, AShortListFillsTheRowsFromTheSelectionRowDownAndLaysOutNoArrows)
{
    open(3, 0);
    // Three items are not more than above + 1 = 7, so the list cannot move and both arrow
    // rectangles stay invalid.
    EXPECT_FALSE(list().itemUpRect().isValid());
    EXPECT_FALSE(list().itemDownRect().isValid());
    for (int r = 0; r < 13; ++r) {
        // Item 0 stands in row 6, item 1 in row 7 and item 2 in row 8. Rows 0 to 5 and 9 to 12 lie
        // beyond the ends and show the background.
        const QColor expected = r < 6 || r > 8 ? QColor(Qt::black)
                                : r == 6       ? QColor(Qt::blue)
                                : r == 7       ? QColor(Qt::lightGray)
                                               : QColor(Qt::white);
        EXPECT_EQ(expected, rowColour(r)) << "row " << r;
    }
}

TEST_F(ListWindow, ArrowsShowWhereTheListCanMoveAndALoopedListRepeatsItsItems)
{
    const struct {
        int count;
        int current;
        bool loop;
        bool up;
        // Without loop an arrow shows only where items are left on its side. With loop 20 items
        // show both, while 5 items fit into the 13 rows and show none.
        bool down;
    } cases[] = {{20, 0, false, false, true},
                 {20, 19, false, true, false},
                 {20, 7, false, true, true},
                 {20, 0, true, true, true},
                 {5, 0, true, false, false}};
    for (const auto& c : cases) {
        open(c.count, c.current, c.loop);
        EXPECT_EQ(c.up, list().itemUpShown()) << c.count << " " << c.current << " " << c.loop;
        EXPECT_EQ(c.down, list().itemDownShown()) << c.count << " " << c.current << " " << c.loop;
        list().hide();
    }
    open(5, 0, true);
    EXPECT_EQ(QColor(Qt::white), rowColour(0)) << "every row shows an item";
    // Row 0 shows item 4 and row 1 item 0, both even, yet the colours differ: the lines go on
    // alternating where the list wraps round.
    EXPECT_EQ(QColor(Qt::lightGray), rowColour(1));
    EXPECT_EQ(QColor(Qt::white), rowColour(12));
}

TEST_F(ListWindow, AClickOnARowPicksItsValueAndClosesButAPressReleasedElsewherePicksNothing)
{
    open(10, 4);
    QSignalSpy selected(popup, &CVPopup::selected);
    // Press and release lie in different rows, so the pair is no click: nothing is picked and the
    // list stays open.
    WidgetTest::sendMouse(list(), QEvent::MouseButtonPress, rowPoint(8), Qt::LeftButton, Qt::LeftButton);
    WidgetTest::sendMouse(list(), QEvent::MouseButtonRelease, rowPoint(9), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(0, selected.count());
    EXPECT_TRUE(popup->isListOpen());

    click(rowPoint(8));
    ASSERT_EQ(1, selected.count());
    // Row 8 is two below the selection row 6, so it shows item 4 + 2 = 6.
    EXPECT_EQ(6, selected.at(0).at(0).toInt());
    EXPECT_EQ(6, valueOf(kTypeParam));
    EXPECT_FALSE(popup->isListOpen());
}

TEST_F(ListWindow, TheReleaseOfThePressThatOpenedTheListPicksNothing)
{
    open(10, 4);
    QSignalSpy selected(popup, &CVPopup::selected);
    // A release alone, as the list gets it when the press went to the popup that opened it.
    WidgetTest::sendMouse(list(), QEvent::MouseButtonRelease, rowPoint(8), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(0, selected.count());
}

TEST_F(ListWindow, AClickOnACategoryPicksTheGroupsFirstValueAndKeepsTheListOpen)
{
    popup->setProperty("categorySplit", QStringLiteral(":"));
    popup->setProperty("categoryWidth", 30);
    popup->setProperty("categoryHSpacer", 2);
    // The select rectangle starts at x = 40, which leaves room on its left for the category column
    // of width 30.
    popup->setProperty("selectRect", QRect(40, 2, 60, kRowHeight));
    api.maximum = 5;
    popup->setLabels(QStringLiteral("A:1;A:2;B:1;B:2;A:3;C:1"));
    bind(0, 0, 0);
    QMetaObject::invokeMethod(popup, "openConfirm");
    ASSERT_EQ(QStringList({"A", "B", "A", "C"}), list().categories());
    // Four groups centred in 13 rows: offset of four rows.
    const QRect category = list().categoryRect();
    // (13 - 4) / 2 gives the offset 4, and the second group is one row further: 5 rows of 17
    // pixels are 85, and 2 more reach into the row.
    const QPoint secondGroup(category.center().x(), category.top() + (4 + 1) * (kRowHeight + 1) + 2);
    click(secondGroup);
    // The second group, B, begins at the third label, so its first value is 2.
    EXPECT_EQ(2, valueOf(kTypeParam));
    EXPECT_TRUE(popup->isListOpen());
    notify();
    EXPECT_EQ(2, list().currentIndex());
}

TEST_F(ListWindow, TheWheelStepsOneItemPerEventAndFlashesItsArrow)
{
    open(20, 5);
    // Each write notifies the popup before it returns, so the next wheel event starts from the
    // value just written.
    api.afterWrite = [this] { notify(); };
    // The memory API's increment mode 0: a turn away from the user is the next item.
    WidgetTest::wheel(list(), rowPoint(3), 120);
    EXPECT_EQ(6, valueOf(kTypeParam));
    EXPECT_EQ(List::kItemDown, list().arrowLook());
    WidgetTest::wheel(list(), rowPoint(3), -120);
    EXPECT_EQ(5, valueOf(kTypeParam));
    EXPECT_EQ(List::kItemUp, list().arrowLook());
    api.incDecMode = 1;
    WidgetTest::wheel(list(), rowPoint(3), -120);
    EXPECT_EQ(6, valueOf(kTypeParam)) << "increment mode 1 turns the wheel round";
    // The arrow goes back to its normal look by itself after a while, so the event loop has to
    // run.
    EXPECT_TRUE(runEventsUntil([&] { return list().arrowLook() == List::kNone; }));
}

// The first step after 300 ms, then every 100 ms; the whole run is one undo
// step. The steps come from Qt's coarse timers, which may fire up to 5 % of
// their interval early.
TEST_F(ListWindow, ThePointerRestingOnAnArrowScrollsAsOneUndoStep)
{
    // 5 % off the interval: 300 ms becomes 285 and 100 ms becomes 95.
    const auto earliest = [](int intervalMs) { return intervalMs - intervalMs / 20; };
    open(20, 5);
    QElapsedTimer clock;
    // Started before the pointer moves, so the time measured is never shorter than the timer's
    // own.
    clock.start();
    moveTo(list().itemDownRect().center());
    ASSERT_TRUE(list().isScrolling());
    for (int expected = 6; expected <= 8; ++expected) {
        ASSERT_TRUE(runEventsUntil([&] { return valueOf(kTypeParam) == expected; })) << expected;
        // The fake does not notify by itself here; the popup has to learn of each step before the
        // next one is due.
        notify();
        if (expected == 6) {
            EXPECT_GE(clock.elapsed(), earliest(List::kFirstScrollMs));
        }
    }
    // Three steps take at least 285 + 2 * 95 = 475 ms.
    EXPECT_GE(clock.elapsed(), earliest(List::kFirstScrollMs) + 2 * earliest(List::kScrollMs));
    moveTo(rowPoint(2));
    EXPECT_FALSE(list().isScrolling());
    // Three values were written, but the run left a single undo record.
    EXPECT_EQ(1u, api.undoRecords.size());
}

TEST_F(ListWindow, AStepByOneRowKeepsEveryItemsLineColour)
{
    open(20, 8);
    const QColor item10 = rowColour(10);
    const QColor row7 = rowColour(7);
    list().setDirection(List::upward);
    // Item 9 moves to the selection row, so row 7 changes from item 9 to item 10 and takes the
    // other line colour.
    list().select(9);
    EXPECT_EQ(item10, rowColour(7)) << "item 10 moved up a row with its colour";
    EXPECT_NE(row7, rowColour(7));
}

TEST_F(ListWindow, AnEmptyListDrawsNoRowsAndIgnoresSelect)
{
    open(3, 0);
    // Empties the list while it is open, so the calls below meet a visible window without items.
    list().initialize({}, 0, popup->spin(), false, true);
    list().select(2);
    EXPECT_EQ(0, list().currentIndex());
    // The selection row is black too: without an item it does not get its blue background.
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(QColor(Qt::black), rowColour(r)) << "row " << r;
    // Click, wheel and step all work from a current item; with none they must not write.
    click(rowPoint(6));
    WidgetTest::wheel(list(), rowPoint(6), -120);
    list().stepUp();
    EXPECT_TRUE(api.writes.empty());
}
