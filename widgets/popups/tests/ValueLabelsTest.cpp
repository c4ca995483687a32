/*
 * Checks label splitting and row arithmetic without a widget or a memory API. Most tests run a
 * table of cases through one call and add the input to the failure message, so a failing case can
 * be found.
 */
#include "widgets/popups/ValueLabels.h"
#include "widgets/popups/DrumRows.h"

#include <gtest/gtest.h>

using namespace Widgets_vst_kelta_keltb;

TEST(ValueLabels, LabelsSplitAtSemicolonsKeepingEmptyOnes)
{
    // The last case shows that a semicolon at the end opens one more, empty label.
    const struct {
        const char* text;
        QStringList labels;
    } cases[] = {
        {"", {""}},
        {"Off;On", {"Off", "On"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.labels, splitLabels(QString::fromLatin1(c.text))) << c.text;
}

TEST(ValueLabels, TheCategoryIsWhatStandsBeforeTheFirstSeparator)
{
    const struct {
        const char* label;
        const char* separator;
        const char* category; // "kept" stands for the category the caller held
        const char* text;
    } cases[] = {
        {"Reverb:Hall", ":", "Reverb", "Hall"},
        {"Delay:L:R", ":", "Delay", "L:R"},
        {"Thru", ":", "kept", "Thru"},
        {":Plain", ":", "", "Plain"},
        {"Reverb:Hall", "", "kept", "Reverb:Hall"},
        {"Chorus->Flanger", "->", "Chorus", "Flanger"},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so that a category left alone ("kept") can be told from one set
        // to empty, as by ":Plain".
        QString category = QStringLiteral("kept");
        QString text;
        splitCategory(QString::fromLatin1(c.label), QString::fromLatin1(c.separator), category, text);
        EXPECT_EQ(QString::fromLatin1(c.category), category) << c.label;
        EXPECT_EQ(QString::fromLatin1(c.text), text) << c.label;
    }
}

TEST(ValueLabels, GroupsAreRunsOfOneCategorySoANameThatComesBackStartsAnotherGroup)
{
    // "A:3" comes after B and so opens group 2 instead of joining group 0; "plain" has no
    // separator and opens group 3 with an empty name.
    const auto groups = CategoryGroups::of({"A:1", "A:2", "B:1", "A:3", "plain"}, QStringLiteral(":"));
    EXPECT_EQ(QStringList({"1", "2", "1", "3", "plain"}), groups.items);
    EXPECT_EQ(QStringList({"A", "B", "A", ""}), groups.categories);
    EXPECT_EQ(QList<int>({0, 0, 1, 2, 3}), groups.groupOf);
}

TEST(DrumRows, TheSelectionRowStandsInTheMiddleWithOneRowMoreBelowForAnEvenCount)
{
    // For 4 items (4 - 1) / 2 = 1 row lies above and 4 - 1 - 1 = 2 below; for 0 and -3 both counts
    // are held at 0.
    const struct {
        int popupItems;
        int above;
        int below;
    } cases[] = {{13, 6, 6}, {4, 1, 2}, {1, 0, 0}, {0, 0, 0}, {-3, 0, 0}};
    for (const auto& c : cases) {
        const DrumRows rows = DrumRows::forRows(c.popupItems);
        EXPECT_EQ(c.above, rows.above) << c.popupItems;
        EXPECT_EQ(c.below, rows.below) << c.popupItems;
    }
}

TEST(DrumRows, RowsBeyondTheEndsStayEmptyUnlessTheListLoops)
{
    // Six rows above and six below, so the selection row is row 6.
    const DrumRows rows = DrumRows::forRows(13);
    // With 20 items at 19 just one is left, so the last drawn row is 20 - 1 - 19 + 6 = 6.
    const struct {
        int count;
        int current;
        bool loop;
        int first;
        int last;
    } cases[] = {
        {3, 0, false, 6, 8}, // the first item in the selection row, the others below it
        {20, 0, false, 6, 12},  {20, 19, false, 0, 6},
        {20, 10, false, 0, 12}, {5, 0, true, 0, 12}, // the items repeat
        {0, 0, false, 0, -1},                        // an empty list draws no rows
        {0, 0, true, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, rows.firstDrawn(c.current, c.count, c.loop)) << c.count << " " << c.current;
        EXPECT_EQ(c.last, rows.lastDrawn(c.current, c.count, c.loop)) << c.count << " " << c.current;
    }
    EXPECT_EQ(0, rows.itemAt(6, 0, 3));
    EXPECT_EQ(2, rows.itemAt(8, 0, 3));
    EXPECT_EQ(4, rows.itemAt(5, 0, 5)); // one above the first, looped: the last
    // Six below the first of five items: 6 % 5 = 1.
    EXPECT_EQ(1, rows.itemAt(12, 0, 5));
}

TEST(DrumRows, ArrowsAreLaidOutOnlyWhenTheListCanMove)
{
    // Without loop the limit is above + 1 = 7 items. With loop it is the 13 rows: 13 items are all
    // in view, a 14th is not.
    const DrumRows rows = DrumRows::forRows(13);
    EXPECT_FALSE(rows.scrolls(3, false));
    EXPECT_TRUE(rows.scrolls(20, false));
    EXPECT_FALSE(rows.scrolls(5, true));
    EXPECT_FALSE(rows.scrolls(13, true));
    EXPECT_TRUE(rows.scrolls(14, true));
}
