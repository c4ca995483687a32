/*
 * Checks KeyGeometry's arithmetic with plain numbers, without a widget. The panel tests start from
 * panelKeys() and either use it as it is or change one size to reach an edge case. Expected
 * rectangles, keys and velocities stand in tables, and the failure message names the row. The last
 * test covers the static helpers that turn a note within the octave into a colour and a white-key
 * index.
 */
#include "widgets/keyboards/KeyGeometry.h"

#include <gtest/gtest.h>

using Widgets_vst_kelta_keltb::KeyGeometry;

namespace {

KeyGeometry panelKeys()
{
    KeyGeometry keys;
    keys.noteMin = 21;
    keys.noteMax = 108;
    keys.white = {13, 55};
    keys.black = {10, 32};
    keys.octaveWidth = 91;
    keys.firstWhite = KeyGeometry::firstWhiteOf(21, 108);
    return keys;
}

// The corners are inclusive, as QRect(QPoint, QPoint) takes them: x from 0 to 8 is nine columns. A
// black key has no lower part, so its row expects a default QRect().
struct RectCase {
    int note;
    QRect upper;
    QRect lower;
};

// A0 is the lowest key (no left cut), C8 the highest (no right cut).
const RectCase kRects[] = {
    {21, QRect(QPoint(0, 0), QPoint(8, 31)), QRect(QPoint(0, 32), QPoint(12, 54))},
    {22, QRect(QPoint(8, 0), QPoint(17, 31)), QRect()},
    {23, QRect(QPoint(17, 0), QPoint(25, 31)), QRect(QPoint(13, 32), QPoint(25, 54))},
    {60, QRect(QPoint(299, 0), QPoint(307, 31)), QRect(QPoint(299, 32), QPoint(311, 54))},
    {61, QRect(QPoint(307, 0), QPoint(316, 31)), QRect()},
    {62, QRect(QPoint(316, 0), QPoint(320, 31)), QRect(QPoint(312, 32), QPoint(324, 54))},
    {108, QRect(QPoint(663, 0), QPoint(675, 31)), QRect(QPoint(663, 32), QPoint(675, 54))},
};

} // namespace

TEST(PanelKeyGeometry, KeysTileTheSixHundredSeventySixPixelsFromTheLowestToTheHighest)
{
    const KeyGeometry keys = panelKeys();
    // Note 21 is 9 within its octave, which is white key 5. Five white keys of 13 pixels are
    // therefore missing on the left: note 60, four octaves above note 12, starts at 4 * 91 - 5 *
    // 13 = 299.
    EXPECT_EQ(keys.firstWhite, 5);
    for (const RectCase& c : kRects) {
        QRect upper;
        QRect lower;
        ASSERT_TRUE(keys.keyRectangles(c.note, upper, lower)) << c.note;
        EXPECT_EQ(upper, c.upper) << c.note;
        EXPECT_EQ(lower, c.lower) << c.note;
    }
    QRect upper;
    QRect lower;
    EXPECT_FALSE(keys.keyRectangles(20, upper, lower));
    EXPECT_FALSE(keys.keyRectangles(109, upper, lower));
}

TEST(PanelKeyGeometry, APointFindsItsKeyAndAColumnFindsItsKeyAboveAndBelow)
{
    const KeyGeometry keys = panelKeys();
    // keyAt needs the point inside the key, while keyOfColumn also accepts points above and below
    // the keys. Neighbouring upper parts share a column: 307 belongs to both 60 and 61, and the
    // lower note is expected.
    struct {
        QPoint point;
        int key;
        int column;
    } const cases[] = {
        {{3, 40}, 21, 21},    {{12, 10}, 22, 22},   {{20, 10}, 23, 23},   {{307, 10}, 60, 60},
        {{310, 10}, 61, 61},  {{310, 40}, 60, 60},  {{12, -20}, -1, 22},  {{3, 80}, -1, 21},
        {{675, 40}, 108, 108}, {{700, 40}, -1, -1}, {{-5, 40}, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys.keyAt(c.point), c.key) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(keys.keyOfColumn(c.point), c.column) << c.point.x() << "," << c.point.y();
    }
}

TEST(PanelKeyGeometry, DegenerateKeySizesFindNoKeyAndGiveNoVelocity)
{
    KeyGeometry narrow = panelKeys();
    narrow.white = {0, 55};
    EXPECT_EQ(narrow.keyAt({3, 40}), -1);
    EXPECT_EQ(narrow.keyOfColumn({3, 40}), -1);

    KeyGeometry flat = panelKeys();
    flat.black = {10, 0};
    EXPECT_EQ(flat.keyOfColumn({3, 40}), -1);
    // The result is 0 although the least velocity asked for is 10, so 0 stands apart from the
    // requested range.
    EXPECT_EQ(flat.velocityAt({3, 40}, 10, 127), 0);

    // One row of black keys leaves no span to divide: the top gives the
    // least velocity, anything below the most.
    KeyGeometry thin = panelKeys();
    thin.black = {10, 1};
    EXPECT_EQ(thin.velocityAt({3, 0}, 10, 127), 10);
    EXPECT_EQ(thin.velocityAt({3, 5}, 10, 127), 127);
}

TEST(PanelKeyGeometry, VelocityRunsFromTheTopRowToTheBlackKeysEndAndStaysWithinItsBounds)
{
    const KeyGeometry keys = panelKeys();
    // The rise is not a straight line: that would give about 45 at row 10, where 32 is expected.
    // The huge y would overflow a 32-bit int if it were scaled by the range of 80 before being
    // limited.
    struct {
        int y;
        int velocity;
    } const cases[] = {{0, 20}, {1, 20}, {5, 20}, {10, 32}, {31, 100}, {60, 100}, {-4, 20}, {2000000000, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(keys.velocityAt({3, c.y}, 20, 100), c.velocity) << c.y;
}

TEST(KeyCodes, BlackKeysAndWhiteKeyIndices)
{
    // A black key takes the index of the white key on its left, so codes 5 and 6 both give 3.
    const int white[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    for (int code = 0; code < 12; ++code) {
        EXPECT_EQ(KeyGeometry::whiteKeyNumber(code), white[code]) << code;
        EXPECT_EQ(KeyGeometry::isBlackKey(code), code == 1 || code == 3 || code == 6 || code == 8 || code == 10);
    }
    EXPECT_EQ(KeyGeometry::whiteKeyNumber(12), -1);
    EXPECT_EQ(KeyGeometry::firstWhiteOf(60, 59), -1);
    EXPECT_EQ(KeyGeometry::firstWhiteOf(-1, 59), -1);
}
