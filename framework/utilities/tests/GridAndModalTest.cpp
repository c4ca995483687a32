/*
 * Runs the grid layout and the modal dialog observer against real widgets. The grid test swaps in
 * a createItem that records positions, then checks those, the frame's geometry and the signal
 * count for a table of layouts. The observer test drives an open dialog from timers, since exec()
 * blocks the test until something closes the dialog.
 */
#include "framework/utilities/GridLayout.h"
#include "framework/utilities/ModalDialogObserver.h"

#include <QDialog>
#include <QFrame>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Makes 10 x 10 items and remembers where they went; item skip makes none.
class SquareGrid : public CGridLayout {
public:
    int skip = 0;
    std::vector<QPoint> placed;

protected:
    QWidget* createItem(QWidget* frame, QPoint* position, int number, int) override
    {
        // The table counts on no item being numbered 0, so skip = 0 makes them all. With skip = 2,
        // item 3 takes the place at x = 12 that item 2 left.
        if (number == skip)
            return nullptr;
        auto* item = new QWidget(frame);
        item->setGeometry(QRect(*position, QSize(10, 10)));
        placed.push_back(*position);
        return item;
    }
};

} // namespace

TEST(GridLayoutTest, ItemsFillLinesAndTheFrameTakesTheirSize)
{
    struct Case {
        bool horizontal;
        int count;
        int perLine;
        int skip;
        std::vector<QPoint> placed;
        // Two 10-pixel items with a gap of 2 make 22, three make 34. After three items in an
        // unfinished line the next place is at 36, and 10 more give 46.
        QSize frame;
    } cases[] = {
        {true, 5, 2, 0, {{0, 0}, {12, 0}, {0, 12}, {12, 12}, {0, 24}}, {22, 34}},
        {false, 5, 2, 0, {{0, 0}, {0, 12}, {12, 0}, {12, 12}, {24, 0}}, {34, 22}},
        // Without a full line the frame reaches one item beyond the next place.
        {true, 3, 5, 0, {{0, 0}, {12, 0}, {24, 0}}, {46, 10}},
        {true, 3, 0, 0, {{0, 0}, {12, 0}, {24, 0}}, {46, 10}},
        {true, 3, 2, 2, {{0, 0}, {12, 0}}, {34, 10}},
    };
    for (const Case& c : cases) {
        QWidget parent;
        SquareGrid grid;
        grid.skip = c.skip;
        QSignalSpy created(&grid, &CGridLayout::widgetCreated);
        QFrame* frame =
            grid.createGroup(&parent, QPoint(5, 7), 0, c.count, c.perLine, 2, 2, c.horizontal, QPoint(0, 0));
        EXPECT_EQ(grid.placed, c.placed) << c.horizontal << " " << c.count << " " << c.perLine;
        EXPECT_EQ(frame->geometry(), QRect(QPoint(5, 7), c.frame)) << c.horizontal << " " << c.perLine;
        EXPECT_EQ(frame->parentWidget(), &parent);
        EXPECT_EQ(frame->frameShape(), QFrame::NoFrame);
        // The signal comes for a skipped item too.
        EXPECT_EQ(created.size(), c.count);
    }
}

TEST(ModalDialogObserverTest, AnOpenModalDialogIsRejectedOnTheGuiThreadOnly)
{
    TModalDialogObserver observer(nullptr);
    EXPECT_FALSE(observer.moreProcessingNeeded());
    observer.cancelAllDialogs(); // nothing open: nothing happens

    QDialog dialog;
    bool seen = false;
    // The zero timer fires once exec() runs its event loop. The 50 ms after the join let anything
    // the worker may have posted take effect before visibility is checked.
    QTimer::singleShot(0, &dialog, [&] {
        seen = observer.moreProcessingNeeded();
        std::thread([&] { observer.cancelAllDialogs(); }).join();
        QTimer::singleShot(50, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible()); // the other thread closed nothing
            observer.cancelAllDialogs();
        });
    });
    // accept() ends exec() with Accepted, so a cancel that did nothing shows as a failure below.
    QTimer::singleShot(30000, &dialog, &QDialog::accept); // never block the run
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(observer.moreProcessingNeeded());
}
