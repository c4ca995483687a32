#pragma once

#include <QRect>

class QWidget;

// What the page bases need of the main window that shows them. GUI thread.
class PageWindow {
public:
    // The compare that ran last: mixing, voice, or none yet.
    enum CompareKind { MixingCompare = 0, VoiceCompare = 1, NoCompareYet = 2 };

    virtual ~PageWindow() = default;

    virtual int compareKind() const = 0;
    // Takes key input from widget and every widget below it (disable true)
    // or gives it back; rect limits the screen it belongs to (null: none).
    virtual void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) = 0;
};
