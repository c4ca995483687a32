/*
 * Turns a note into pixel rectangles, and a point back into a note or a velocity. keyRectangles
 * does the placing; keyAt and keyOfColumn find the octave with octaveStart, then try its twelve
 * notes from low to high and return the first hit, so the lower note wins where rectangles
 * overlap. The sizes are read from the struct on each call, and firstWhite has to match noteMin,
 * or the keys are placed shifted sideways.
 */
#include "widgets/keyboards/KeyGeometry.h"

#include <cstdint>
#include <limits>

namespace Widgets_vst_kelta_keltb {

namespace {

// How much of a white key's upper part a black neighbour takes, on the
// left and on the right.
struct Cuts {
    bool left;
    bool right;
};

Cuts cutsOf(int keyCode)
{
    switch (keyCode) {
    case 0:  // C
    case 5:  // F
        return {false, true};
    case 4:  // E
    case 11: // B
        return {true, false};
    default:
        return {true, true};
    }
}

} // namespace

bool KeyGeometry::isBlackKey(int keyCode)
{
    return keyCode == 1 || keyCode == 3 || keyCode == 6 || keyCode == 8 || keyCode == 10;
}

int KeyGeometry::whiteKeyNumber(int keyCode)
{
    if (keyCode < 0 || keyCode > 11)
        return -1;
    // No black key lies between E and F, so the count moves on by one from F: code 4 gives 2, code
    // 5 gives (5 + 1) / 2 = 3, code 11 gives 6.
    return keyCode >= 5 ? (keyCode + 1) / 2 : keyCode / 2;
}

int KeyGeometry::firstWhiteOf(int noteMin, int noteMax)
{
    return noteMax >= noteMin && noteMin >= 0 ? whiteKeyNumber(noteMin % 12) : -1;
}

int KeyGeometry::keyCode(int note) const
{
    return inRange(note) ? note % 12 : -1;
}

bool KeyGeometry::keyRectangles(int note, QRect& upper, QRect& lower) const
{
    if (!inRange(note))
        return false;
    const int code = note % 12;
    const int index = whiteKeyNumber(code);
    // Shifts left by the white keys missing before noteMin in its octave. For noteMin 21,
    // firstWhite is 5, so note 21 (index 5) starts at x 0.
    const int base = (note / 12 - noteMin / 12) * octaveWidth - firstWhite * white.width();
    const int half = black.width() / 2;
    // One less than half, so neighbouring upper parts share a column: with a black width of 8 and
    // a white edge at 20, C ends at 16, C sharp covers 16 to 23 and D starts at 23.
    const int cut = half - 1;
    if (isBlackKey(code)) {
        const int left = base + (index + 1) * white.width() - (note == noteMin ? 0 : half);
        upper = QRect(QPoint(left, 0), QPoint(left + black.width() - 1, black.height() - 1));
        lower = QRect();
        return true;
    }
    const int left = base + index * white.width();
    const Cuts cuts = cutsOf(code);
    int leftCut = cuts.left ? cut : 0;
    int rightCut = cuts.right ? cut : 0;
    if (note == noteMin)
        leftCut = 0;
    else if (note == noteMax)
        rightCut = 0;
    upper = QRect(QPoint(left + leftCut, 0), QPoint(left + white.width() - 1 - rightCut, black.height() - 1));
    lower = QRect(QPoint(left, black.height()), QPoint(left + white.width() - 1, white.height() - 1));
    return true;
}

bool KeyGeometry::octaveStart(int x, int& start) const
{
    const std::int64_t octave = (x / white.width() + firstWhite) / 7;
    const std::int64_t first = (noteMin / 12 + octave) * 12;
    // Keeps start + 11, the end of the callers' loops, within an int.
    if (first > std::numeric_limits<int>::max() - 12)
        return false;
    start = static_cast<int>(first);
    return true;
}

int KeyGeometry::keyAt(const QPoint& point) const
{
    int start = 0;
    if (white.width() < 1 || !octaveStart(point.x(), start))
        return NoKey;
    for (int note = start; note <= start + 11; ++note) {
        QRect upper;
        QRect lower;
        if (!keyRectangles(note, upper, lower))
            continue;
        if (upper.contains(point) || (!isBlackKey(note % 12) && lower.contains(point)))
            return note;
    }
    return NoKey;
}

int KeyGeometry::keyOfColumn(const QPoint& point) const
{
    int start = 0;
    if (white.width() < 1 || black.height() <= 0 || !octaveStart(point.x(), start))
        return NoKey;
    const bool whiteRow = point.y() > black.height();
    for (int note = start; note <= start + 11; ++note) {
        QRect upper;
        QRect lower;
        if (!keyRectangles(note, upper, lower))
            continue;
        if (whiteRow && isBlackKey(note % 12))
            continue;
        const QRect& row = whiteRow ? lower : upper;
        // Takes one column past the right edge too: a white key over 0 to 19 also claims x 20,
        // which keyAt gives to the next key.
        if (row.left() <= point.x() && point.x() <= row.right() + 1)
            return note;
    }
    return NoKey;
}

int KeyGeometry::velocityAt(const QPoint& point, int velocityMin, int velocityMax) const
{
    if (black.height() <= 0)
        return 0;
    // Compared before the conversion: a black height of 1 divides by zero,
    // and a point far below would not fit an int.
    const double velocity = point.y() * (static_cast<double>(velocityMax) / (black.height() - 1));
    if (velocity > velocityMax)
        return velocityMax;
    // Negated so that NaN ends here too: with a black height of 1, row 0 gives 0 times infinity.
    if (!(velocity >= velocityMin))
        return velocityMin;
    return static_cast<int>(velocity);
}

} // namespace Widgets_vst_kelta_keltb
