#pragma once

#include "console_export.h"

#include <QBuffer>
#include <QPointer>

#include <memory>

class QEvent;
class QMouseEvent;
class QObject;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}
namespace Console_vst_kelta_keltb {
class UndoHistory;
}

namespace ConsoleQObject_vst_kelta_keltb {

using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb;

// What the widget event filter needs beyond the undo history.
class WidgetEventHost {
public:
    // The user presses, releases or drags on the control bound to proxy:
    // the host application hears of it when it is connected and the
    // address has a host parameter.
    virtual void notifyHostOfInput(int eventType, const TMemProxy& proxy) = 0;
    // (Re)starts the grouping interval of key and wheel edits.
    virtual void startUndoTimer() = 0;

protected:
    ~WidgetEventHost() = default;
};

// The event filter of the bound widgets: it takes undo snapshots around
// the user's input, resets a control to its defaults on a Ctrl-click and
// tells the host application which control the user touches.
//
// Only widgets that are memory-API proxies with their UI enabled are
// handled; every other event is left to Qt (filter() answers false).
// Mouse, key and wheel input is handed to the widget by the filter itself,
// between a before-image taken first and a second image taken after: when
// the two differ the before-image becomes an undo record. A drag yields one
// record (the image at the press); key and wheel input on one widget falls
// into one record until the grouping interval runs out.
//
// Ctrl + left click on a control with defaults resets it (Ctrl + Shift: to
// its alternative defaults); the widget does not see the click and the
// reset is undoable. A Ctrl double click is swallowed likewise.
//
// GUI thread only.
class CONSOLE_EXPORT WidgetEventFilter {
public:
    WidgetEventFilter(Console_vst_kelta_keltb::UndoHistory& history, WidgetEventHost& host);
    ~WidgetEventFilter();

    // Whether the event was handled (Qt then delivers it no further).
    bool filter(QObject* watched, QEvent* event);

    // A before-image waits for its proxy's input to settle.
    bool hasPendingSnapshot() const { return m_pending != nullptr; }

private:
    bool press(QObject* watched, TMemProxy& proxy, QEvent* event);
    bool doubleClick(QObject* watched, TMemProxy& proxy, QEvent* event);
    bool move(QObject* watched, TMemProxy& proxy, QEvent* event);
    bool release(QObject* watched, TMemProxy& proxy, QEvent* event);
    bool keyOrWheel(QObject* watched, TMemProxy& proxy, QEvent* event);

    void takeSnapshot(QObject* watched, TMemProxy& proxy);
    // The pending before-image of this proxy becomes an undo record when
    // the proxy's parameters changed since it was taken.
    void settle(QObject* watched, TMemProxy& proxy);

    Console_vst_kelta_keltb::UndoHistory& m_history;
    WidgetEventHost& m_host;
    std::unique_ptr<QBuffer> m_pending;
    // The widget and proxy the pending before-image belongs to.
    QPointer<QObject> m_pendingWidget;
    const TMemProxy* m_pendingProxy = nullptr;
};

} // namespace ConsoleQObject_vst_kelta_keltb
