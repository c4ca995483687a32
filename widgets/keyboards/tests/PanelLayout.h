#pragma once

// The keyboard as the main window's keyboard panel lays it out: 88 keys
// from note 21 to 108 on 677 x 59 pixels.
#include "widgets/keyboards/CKeyboard.h"

#include "widgets/binding/tests/WidgetFace.h"

namespace KeyboardTest {

using WidgetTest::faceOf;

inline const QColor kPushColour(255, 0, 30);
inline const QColor kSelectColour(153, 51, 51);
inline const QColor kSelectOnColour(255, 102, 102);
inline const QColor kDisabledColour(51, 51, 51);
inline const QColor kElementOnColour(252, 215, 100);

inline void layOutAsPanel(CKeyboard& keyboard)
{
    keyboard.resize(677, 59);
    keyboard.setNoteNumMin(21);
    keyboard.setNoteNumMax(108);
    keyboard.setWhiteKeySize({13, 55});
    keyboard.setBlackKeySize({10, 32});
    keyboard.setOctaveWidth(91);
    keyboard.setVelocityMin(0);
    keyboard.setVelocityMax(127);
    keyboard.setPushKeyColor(kPushColour);
    keyboard.setElementSelectKeyColor(kSelectColour);
    keyboard.setElementSelectOnKeyColor(kSelectOnColour);
    keyboard.setDisableKeyColor(kDisabledColour);
    keyboard.setDisableKeyColorAlpha(179);
    keyboard.setElementOnKeyColor(kElementOnColour);
    keyboard.setElementOnKeyColorAlpha(127);
}

// Where Qt must report the pointer for the keyboard to work with point
// (it takes one pixel left and three up off the report).
inline QPoint reported(const QPoint& point)
{
    return point + QPoint(1, 3);
}

// A point inside a key: on the white keys' lower part, on a black key's middle.
inline QPoint pointOnKey(const CKeyboard& keyboard, int note)
{
    QRect upper;
    QRect lower;
    keyboard.getKeyRectangles(note, upper, lower);
    return lower.isValid() ? lower.center() : upper.center();
}

} // namespace KeyboardTest
