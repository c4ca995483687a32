#pragma once

#include "widgets_export.h"

#include <QCursor>
#include <QPoint>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// What the widgets do to the pointer beyond their own cursor: move it, hide
// it over a widget, and push and pop the application's override cursor.
// The Qt implementation is the default; tests install their own for the
// lifetime of a ScopedCursorService. GUI thread only.
class WIDGETS_EXPORT CursorService {
public:
    virtual ~CursorService() = default;

    virtual QPoint pointerPosition() const = 0;
    // Moves the pointer to a global position.
    virtual void warpPointer(const QPoint& global) = 0;
    // Hides the pointer over the widget (blank true) or shows its own cursor again.
    virtual void setBlankCursor(QWidget& widget, bool blank) = 0;
    virtual void pushOverrideCursor(const QCursor& cursor) = 0;
    virtual void popOverrideCursor() = 0;
};

// The service in use: the installed one, else the one over Qt.
WIDGETS_EXPORT CursorService& cursorService();

// Installs a service until the scope ends (the one before it is back then).
class WIDGETS_EXPORT ScopedCursorService {
public:
    explicit ScopedCursorService(CursorService& service);
    ~ScopedCursorService();
    ScopedCursorService(const ScopedCursorService&) = delete;
    ScopedCursorService& operator=(const ScopedCursorService&) = delete;

private:
    CursorService* m_previous;
};

// One widget's entry on the override-cursor stack: push() pushes once, and
// pop() and the destructor pop only what this holder pushed, so a widget
// never takes away another's override cursor.
class WIDGETS_EXPORT OverrideCursor {
public:
    OverrideCursor() = default;
    ~OverrideCursor() { pop(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;

    // Pushes cursor unless this holder's is on the stack already.
    void push(const QCursor& cursor);
    void pop();
    bool isPushed() const { return m_pushed; }

private:
    bool m_pushed = false;
};

} // namespace Widgets_vst_kelta_keltb
