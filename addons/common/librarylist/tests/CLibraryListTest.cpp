/*
 * The tests drive a real, shown list with synthetic mouse and key events as well as direct calls,
 * and check its lines, cursor, selection and signals. makeList() builds the window, then fill() or
 * a test's own addItem() calls between clearItem() and restoreCondition() supply the content. Two
 * numberings run side by side: items count from 0 in the order of adding, while lines count the
 * folder and item rows now listed, from the top. Closing a folder or filtering therefore changes
 * lines but not item numbers.
 */
#include "addons/common/librarylist/CLibraryList.h"

#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A list the size the libraries give it, shown so that events reach it.
class CLibraryListTest : public testing::Test {
protected:
    // May be called again within a test: the new parent replaces the old one, whose destruction
    // also deletes the old list.
    void makeList(bool multiSelect, int sortColumn = -1)
    {
        parent = std::make_unique<QWidget>();
        parent->resize(500, 500);
        list =
            new CLibraryList_vst_kelta_keltb(parent.get(), "Bank/Name", 135, Qt::AlignLeft | Qt::AlignVCenter,
                                             multiSelect, sortColumn, true, true);
        list->addColumn("No.", 40, Qt::AlignRight);
        // The height is 27 + 13 * 20 = 287, which gives exactly the 20 shown lines that the scroll
        // tests count on.
        list->setGeometry(12, 31, 476, libraryListHeight(20));
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
    }

    // Folders of the given sizes named "F0", "F1" ..., items "F<f>-<k>" in group f % 2.
    void fill(const std::vector<int>& sizes, bool open = true)
    {
        list->clearItem();
        for (size_t f = 0; f < sizes.size(); ++f)
            for (int k = 0; k < sizes[f]; ++k)
                list->addItem(QString("F%1").arg(f), QString("F%1-%2").arg(f).arg(k), {QString::number(k)},
                              int(f % 2), false, false, true);
        list->restoreCondition();
        // Folders that were open before a refill come back open by themselves, so a test about
        // restored folders passes open = false to keep allOpen() from hiding that.
        if (open)
            list->allOpen();
    }

    // A heading of 27 pixels, then 13 per line. The pixel positions in the tests repeat these
    // numbers and must change with them.
    static int libraryListHeight(int rows) { return 27 + 13 * rows; }

    // The middle of the name of the given line, as it is shown now.
    QPoint lineNamePoint(int line) const { return {60, 27 + 13 * (line - list->scrollOffset()) + 6}; }

    // The point follows the current scroll offset, so the line must be among the shown ones to be
    // hit.
    void click(int line, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list, Qt::LeftButton, modifiers, lineNamePoint(line));
    }

    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = {})
    {
        list->setFocus();
        QTest::keyClick(list, which, modifiers);
    }

    std::unique_ptr<QWidget> parent;
    // Owned by parent through Qt's object tree, so it must not be deleted here.
    CLibraryList_vst_kelta_keltb* list = nullptr;
};

} // namespace

TEST_F(CLibraryListTest, HeightDecidesTheShownRowsAndPositionsHitLinesOnlyInsideTheLineArea)
{
    makeList(false);
    fill({30});
    list->resize(476, libraryListHeight(10));
    EXPECT_EQ(list->visibleLines(), 10);
    list->resize(476, libraryListHeight(10) - 1);
    EXPECT_EQ(list->visibleLines(), 9);

    const int width = list->width();
    struct Case {
        QPoint pos;
        int line;
    };
    const std::vector<Case> cases = {
        {{2, 30}, -1},           {{3, 30}, 0},   {{width - 4, 30}, 0},
        {{width - 3, 30}, -1},   {{50, 26}, -1}, {{50, 27}, 0},
        {{50, 39}, 0},           {{50, 40}, 1},  {{50, 27 + 13 * 9 - 1}, 8},
        {{50, 27 + 13 * 9}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->getLine(c.pos), c.line) << c.pos.x() << "," << c.pos.y();
}

// The largest offset is the line count less the shown lines, but at least 0: 30 - 20 = 10, while
// 12 lines fit in 20 and leave 0.
TEST_F(CLibraryListTest, TheScrollOffsetIsClampedToTheLinesThatAreLeft)
{
    makeList(false);
    ASSERT_EQ(list->visibleLines(), 20);
    fill({29}); // 30 lines with its folder line
    list->setScrollOffset(1000);
    EXPECT_EQ(list->scrollOffset(), 10);
    list->setScrollOffset(-5);
    EXPECT_EQ(list->scrollOffset(), 0);
    fill({11});
    list->setScrollOffset(1000);
    EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(CLibraryListTest, ItemsAreSortedByCodeUnitsAndEqualKeysKeepTheirOrder)
{
    struct Case {
        int sortColumn;
        QStringList expected;
    };
    // Column 0 is the name and column 1 the first column text; -1 and 2, which is past the last
    // column, keep the order of adding. Capitals come first because "B" is 0x42 and "a" is 0x61.
    const std::vector<Case> cases = {
        {0, {"A", "B", "B", "a"}},
        {1, {"a", "A", "B", "B"}}, // by the column texts "1", "2", "3", "4"
        {-1, {"B", "a", "A", "B"}},
        {2, {"B", "a", "A", "B"}},
    };
    for (const Case& c : cases) {
        makeList(false, c.sortColumn);
        list->clearItem();
        const QStringList names = {"B", "a", "A", "B"};
        const QStringList texts = {"3", "1", "2", "4"};
        for (int i = 0; i < names.size(); ++i)
            list->addItem("F", names[i], {texts[i]}, 0, false, false, false);
        list->restoreCondition();
        QStringList order;
        // A folder holds indices into items(), so sorting reorders these and leaves the item
        // numbers alone.
        for (int index : list->folders().front().items)
            order << list->items()[index].name;
        EXPECT_EQ(order, c.expected) << c.sortColumn;
        // The first "B" stays before the second.
        if (c.sortColumn == 0) {
            EXPECT_EQ(list->folders().front().items[1], 0);
            EXPECT_EQ(list->folders().front().items[2], 3);
        }
    }
}

TEST_F(CLibraryListTest, SearchAndTheCheckedFilterNarrowTheLines)
{
    makeList(false);
    list->clearItem();
    list->addItem("Organ", "35:Jazz Organ", {"1"}, 0, false, false, true);
    list->addItem("Organ", "Full Drawbar", {"jazz"}, 0, false, true, true);
    list->addItem("Synth", "Saw Lead", {"3"}, 0, false, true, true);
    list->restoreCondition();
    list->allOpen();
    ASSERT_EQ(list->lineCount(), 5);

    list->moveCursor(2); // "Saw Lead"
    list->search("  JAZZ ");
    // Both organs match (by name and by column text); "Synth" loses its line and the cursor.
    EXPECT_EQ(list->lineCount(), 3);
    EXPECT_EQ(list->cursorLine(), -1);
    // The search text is trimmed and its case ignored, so blanks alone count as no search.
    list->search("   ");
    EXPECT_EQ(list->lineCount(), 5);
    // Only "Full Drawbar" and "Saw Lead" were added with a check mark, so two folders and two
    // items remain.
    list->narrowChecked(true);
    EXPECT_EQ(list->lineCount(), 4);
    EXPECT_FALSE(list->items()[0].matched);
    // Both filters apply together: of the two jazz matches only the checked one stays, below its
    // folder line.
    list->search("jazz");
    EXPECT_EQ(list->lineCount(), 2);
}

TEST_F(CLibraryListTest, ARefillReopensTheFoldersThatWereOpenAndKeepsTheScrollOffset)
{
    makeList(false);
    fill({10, 10, 10}, false);
    list->decision(); // no cursor: asks to close
    // Item 12 lies in F1, so this opens that folder alone: 3 folder lines and 10 items make the 13
    // lines expected below.
    list->moveCursor(12);
    list->setScrollOffset(5);
    ASSERT_TRUE(list->folders()[1].open);
    ASSERT_FALSE(list->folders()[0].open);
    // The spy starts only now, so its count speaks for the refill alone.
    QSignalSpy committed(list, &CLibraryList_vst_kelta_keltb::committed);
    fill({10, 10, 10}, false);
    EXPECT_FALSE(list->folders()[0].open);
    EXPECT_TRUE(list->folders()[1].open);
    EXPECT_EQ(list->lineCount(), 13);
    EXPECT_EQ(list->scrollOffset(), 0); // 13 lines fit in 20
    EXPECT_EQ(list->cursorLine(), -1);
    EXPECT_EQ(list->committedItem(), -1);
    EXPECT_EQ(committed.count(), 0);
}

TEST_F(CLibraryListTest, MovingTheCursorOpensTheFolderSelectsOnlyTheItemAndCommitsSilently)
{
    makeList(true);
    fill({30, 30}, false);
    QSignalSpy committed(list, &CLibraryList_vst_kelta_keltb::committed);
    list->moveCursor(45);
    EXPECT_TRUE(list->folders()[1].open);
    EXPECT_EQ(list->cursorLine(), 17);
    EXPECT_EQ(list->getCursorItem(), 45);
    EXPECT_EQ(list->getSelectItemList(), QList<int>{45});
    EXPECT_EQ(list->committedItem(), 45);
    EXPECT_EQ(committed.count(), 0);
    EXPECT_LE(list->scrollOffset(), 17);
    EXPECT_GT(list->scrollOffset() + list->visibleLines(), 17);

    // Item 5 of the closed first folder: the line it would have if it were open.
    EXPECT_EQ(list->getItemLine(5), 6);

    // The -1 is skipped, the cursor lands on item 5, and like moveCursor() the call emits no
    // committed signal.
    list->selectItems({5, -1, 7});
    EXPECT_EQ(list->getSelectItemList(), (QList<int>{5, 7}));
    EXPECT_EQ(list->getCursorItem(), 5);
    EXPECT_EQ(list->selectCount(), 2);
    EXPECT_EQ(committed.count(), 0);
}

TEST_F(CLibraryListTest, ShiftExtendsOverTheFirstGroupAndControlTogglesItems)
{
    makeList(true);
    list->clearItem();
    // One folder whose items alternate between two groups.
    for (int k = 0; k < 6; ++k)
        list->addItem("F", QString("V%1").arg(k), {QString::number(k)}, k % 2, false, false, false);
    list->restoreCondition();
    list->allOpen();

    click(1); // item 0, group 0
    click(5, Qt::ShiftModifier);
    EXPECT_EQ(list->getSelectItemList(), (QList<int>{0, 2, 4}));
    click(3, Qt::ControlModifier); // item 2 leaves the selection
    EXPECT_EQ(list->getSelectItemList(), (QList<int>{0, 4}));
    click(4, Qt::ControlModifier); // group 1 does not join group 0
    EXPECT_EQ(list->getSelectItemList(), (QList<int>{0, 4}));
    click(0, Qt::ControlModifier); // the folder line takes the cursor, the selection stays
    EXPECT_EQ(list->cursorLine(), 0);
    EXPECT_EQ(list->getSelectItemList(), (QList<int>{0, 4}));
    click(2); // a plain click selects one
    EXPECT_EQ(list->getSelectItemList(), QList<int>{1});
}

TEST_F(CLibraryListTest, KeysMoveTheCursorAndSpaceTogglesTheCheckMark)
{
    makeList(false);
    fill({15, 15});
    QSignalSpy committed(list, &CLibraryList_vst_kelta_keltb::committed);
    QSignalSpy toggled(list, &CLibraryList_vst_kelta_keltb::toggled);

    struct Step {
        Qt::Key key;
        int line;
    };
    const std::vector<Step> steps = {
        {Qt::Key_Up, 0},        {Qt::Key_Down, 1},  {Qt::Key_PageDown, 11},
        {Qt::Key_PageDown, 21}, {Qt::Key_End, 31},  {Qt::Key_PageDown, 31},
        {Qt::Key_PageUp, 21},   {Qt::Key_Left, 16}, {Qt::Key_Home, 0},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(list->cursorLine(), step.line) << QTest::toString(step.key);
    }
    EXPECT_GE(committed.count(), 5);

    key(Qt::Key_Down);
    key(Qt::Key_Space);
    // An ASSERT, because toggled[0] below needs the signal to exist. It carries the item number
    // and the new state.
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled[0][0].toInt(), 0);
    EXPECT_TRUE(toggled[0][1].toBool());
    EXPECT_TRUE(list->items()[0].checked);

    // Left closes the open folder of the cursor line; Right opens it again.
    key(Qt::Key_Home);
    // Closing F0 takes its 15 items out of the 32 lines, which leaves 17.
    key(Qt::Key_Left);
    EXPECT_EQ(list->lineCount(), 17);
    key(Qt::Key_Right);
    EXPECT_EQ(list->lineCount(), 32);
}

TEST_F(CLibraryListTest, UnhandledKeysReachTheParent)
{
    makeList(false);
    fill({3});
    struct KeyCatcher : QObject {
        int keys = 0;
        // Qt hands a key that a widget ignores on to its parent, so a filter there counts just the
        // keys the list did not use. Returning false lets the event continue.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++keys;
            return false;
        }
    } catcher;
    parent->installEventFilter(&catcher);
    key(Qt::Key_Return);
    EXPECT_EQ(catcher.keys, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(catcher.keys, 1);
}

TEST_F(CLibraryListTest, DoubleClickOnTheCursorItemAsksToCloseWithoutRenaming)
{
    makeList(false);
    fill({5});
    QSignalSpy close(list, &CLibraryList_vst_kelta_keltb::requestClose);
    QSignalSpy rename(list, &CLibraryList_vst_kelta_keltb::nameSelected);
    click(2);
    // The first click already put the cursor on item 1, so the double click strikes a selected
    // name, where a single click would ask for a rename.
    QTest::mouseDClick(list, Qt::LeftButton, {}, lineNamePoint(2));
    EXPECT_EQ(close.count(), 1);
    // Waiting past the double-click interval would bring out a rename that was merely delayed.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    EXPECT_EQ(rename.count(), 0);

    // A later single click on the selected item's name asks for a rename.
    click(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rename.count() == 1; }, 3000));
    EXPECT_EQ(rename[0][0].toInt(), 1);
}

TEST_F(CLibraryListTest, TheCheckBoxTogglesWithoutMovingTheCursor)
{
    makeList(false);
    fill({5});
    QSignalSpy toggled(list, &CLibraryList_vst_kelta_keltb::toggled);
    click(1);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(28, 27 + 13 * 3 + 6));
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(list->items()[2].checked);
    EXPECT_EQ(list->cursorLine(), 1);
}

TEST_F(CLibraryListTest, FlashMarksTheSelectedLinesOrTheCursorFolderForHalfASecond)
{
    makeList(true);
    fill({5, 5});
    list->moveCursor(2);
    list->flashSelect();
    EXPECT_EQ(list->flashLines(), QList<int>{3});
    // Two seconds is only the upper limit; the wait ends as soon as the lines are cleared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->flashLines().isEmpty(); }, 2000));

    // This takes an item number too: item 7 lies in F1, whose line is 6, after F0 and its 5 items.
    // getCursorFolder() then answers with 5, the number of the folder's first item, not with the
    // folder's index 1.
    list->selectFolder(7);
    list->flashSelect();
    EXPECT_EQ(list->flashLines(), QList<int>{6});
    EXPECT_EQ(list->getCursorFolder(), 5);

    list->release();
    list->moveCursor(1);
    list->clearSelect();
    // Cursor on an item with nothing selected: nothing flashes.
    list->flashSelect();
    EXPECT_TRUE(list->flashLines().isEmpty());
}
