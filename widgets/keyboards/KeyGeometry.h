#pragma once

#include "widgets_export.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Widgets_vst_kelta_keltb {

// Where the keys of a piano keyboard picture lie. Notes are MIDI note
// numbers; within an octave a key code runs from C (0) to B (11), and a
// white-key index from C (0) to B (6), a black key taking the index of the
// white key below it. Keys are laid out from noteMin: the white keys
// `white` apart, octaves `octaveWidth` apart, black keys over the upper part
// of the white ones (whose upper parts are narrowed where a black key sits
// beside them). Rectangles name their first and last pixel.
struct WIDGETS_EXPORT KeyGeometry {
    static constexpr int NoKey = -1;

    int noteMin = 0;
    int noteMax = 127;
    QSize white;
    QSize black;
    int octaveWidth = 0;
    // White-key index of noteMin within its octave; -1 for an empty range.
    int firstWhite = 0;

    static bool isBlackKey(int keyCode);
    // The white-key index of a key code; -1 above 11.
    static int whiteKeyNumber(int keyCode);
    // The white-key index of noteMin, or -1 for an empty or negative range.
    static int firstWhiteOf(int noteMin, int noteMax);

    bool inRange(int note) const { return noteMin <= note && note <= noteMax; }
    // note mod 12, or -1 outside the range.
    int keyCode(int note) const;
    // The black key's rectangle (lower empty), or a white key's upper and
    // lower parts; false outside the range.
    bool keyRectangles(int note, QRect& upper, QRect& lower) const;
    // The key under a point: the lowest note of the point's octave whose
    // rectangles hold it; -1 for none (and for a white width below 1).
    int keyAt(const QPoint& point) const;
    // The key of the point's column (its height only chooses between the
    // black and white rows, so a point above or below the keys still finds
    // one); -1 for none, a white width below 1 or a black height below 1.
    int keyOfColumn(const QPoint& point) const;
    // The velocity of a press at point: from velocityMin at the top row to
    // velocityMax at the black keys' bottom row and below; 0 without black
    // keys.
    int velocityAt(const QPoint& point, int velocityMin, int velocityMax) const;

private:
    // The first note of the octave under x; false when past the notes.
    bool octaveStart(int x, int& start) const;
};

} // namespace Widgets_vst_kelta_keltb
