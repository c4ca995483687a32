#pragma once

// A widget's picture given to it when it is first needed rather than when
// the widget is made: a picture the first frame does not show is not drawn
// for it. The caller's give() sets the picture (taking it from the picture
// maker, which draws it once a process) just before the widget first sees
// one of the events: a widget first painted (on screen or grabbed) gets its
// face, one the pointer first comes over the picture it shows while
// pressed. Either way the widget handles that event with its picture in
// place. GUI thread only.

#include "widgets_export.h"

#include <functional>

class QWidget;

namespace Pictures_vst_kelta_keltb {

// give() runs once, just before the widget's next paint (on screen or
// grabbed), or before the pointer first enters it or presses a button on
// it; it never runs if the widget goes first. The pointer's entering comes
// first because a bound widget's presses may be handed to it by an event
// filter installed later than this one (the memory API's), which this one
// then never sees; a pointer always enters a widget before it presses it.
// A widget awaits one picture at its paint: a later giveAtFirstPaint
// replaces a give still awaited, which then never runs.
WIDGETS_EXPORT void giveAtFirstPaint(QWidget* widget, std::function<void()> give);
WIDGETS_EXPORT void giveAtFirstPointer(QWidget* widget, std::function<void()> give);

// The give awaiting the widget's paint, if any, run now (for a widget that
// draws its face or is asked for its picture before it paints) or dropped
// unrun (for a picture given at once that replaces it).
WIDGETS_EXPORT void giveAwaitedNow(const QWidget* widget);
WIDGETS_EXPORT void dropAwaited(const QWidget* widget);

} // namespace Pictures_vst_kelta_keltb
