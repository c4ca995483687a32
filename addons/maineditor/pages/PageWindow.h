#pragma once

#include <QRect>
#include <QString>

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
    // Shows text in the window's information area for an element the page
    // draws itself (no widget of its own tells the area); an empty text
    // gives the area back to what the pointer is over.
    virtual void explain(const QString& text) = 0;
};
