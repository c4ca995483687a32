/*
 * Wraps each handled input event in a comparison of the proxy's saved parameters: an image is
 * taken before the widget reacts, and another once it has. One pending image is shared by all
 * widgets, together with the widget and proxy it belongs to. It outlives events that change
 * nothing, so a press can supply the image for a change that comes only with a later move.
 */
#include "console/qobject/WidgetEventFilter.h"

#include "console/undo/UndoHistory.h"

#include "framework/memapi/TMemProxy.h"

#include <QEvent>
#include <QMouseEvent>

namespace ConsoleQObject_vst_kelta_keltb {

namespace {

// A left-button click with Ctrl held on a control that has defaults.
bool isDefaultsClick(const QMouseEvent* mouse, const TMemProxy& proxy)
{
    return mouse != nullptr && mouse->button() == Qt::LeftButton &&
           (mouse->modifiers() & Qt::ControlModifier) != 0 && proxy.numDefaultKind() > 0;
}

// The widget's own answer to the event.
bool deliver(QObject* watched, QEvent* event)
{
    // Calls event() directly, because sending the event through QCoreApplication would run the
    // installed event filters again and come back here without end.
    return watched->event(event);
}

} // namespace

WidgetEventFilter::WidgetEventFilter(Console_vst_kelta_keltb::UndoHistory& history, WidgetEventHost& host)
    : m_history(history), m_host(host)
{
}

WidgetEventFilter::~WidgetEventFilter() = default;

bool WidgetEventFilter::filter(QObject* watched, QEvent* event)
{
    auto* proxy = dynamic_cast<TMemProxy*>(watched);
    if (proxy == nullptr || event == nullptr || proxy->disabledUI())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(watched, *proxy, event);
    case QEvent::MouseButtonDblClick:
        return doubleClick(watched, *proxy, event);
    case QEvent::MouseMove:
        return move(watched, *proxy, event);
    case QEvent::MouseButtonRelease:
        return release(watched, *proxy, event);
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return keyOrWheel(watched, *proxy, event);
    default:
        return false;
    }
}

bool WidgetEventFilter::press(QObject* watched, TMemProxy& proxy, QEvent* event)
{
    m_host.notifyHostOfInput(event->type(), proxy);
    // The press takes its own image below, so an earlier request for one at the next move is
    // dropped; otherwise the first move would replace the press image.
    m_history.setBeforeImageAtNextMove(false);
    if (proxy.isUndoEnable())
        takeSnapshot(watched, proxy);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    bool handled = false;
    if (isDefaultsClick(mouse, proxy)) {
        if ((mouse->modifiers() & Qt::ShiftModifier) != 0)
            proxy.reset2AltDefaults(0);
        else
            proxy.reset2defaults(0);
        handled = true;
    } else if (mouse != nullptr) {
        handled = deliver(watched, event);
    }
    settle(watched, proxy);
    return handled;
}

// Takes no image of its own: a change made here is recorded against the image of an earlier press,
// if that is still pending.
bool WidgetEventFilter::doubleClick(QObject* watched, TMemProxy& proxy, QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    bool handled = false;
    if (isDefaultsClick(mouse, proxy))
        handled = true;
    else if (mouse != nullptr)
        handled = deliver(watched, event);
    settle(watched, proxy);
    return handled;
}

bool WidgetEventFilter::move(QObject* watched, TMemProxy& proxy, QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Moves without a button held are hovering and are left to Qt.
    if (mouse == nullptr || mouse->buttons() == Qt::NoButton)
        return false;
    // The history can ask for a fresh image in the middle of a drag; the changes that follow then
    // form a new record.
    if (m_history.beforeImageAtNextMove()) {
        m_history.setBeforeImageAtNextMove(false);
        if (proxy.isUndoEnable())
            takeSnapshot(watched, proxy);
    }
    return release(watched, proxy, event);
}

bool WidgetEventFilter::release(QObject* watched, TMemProxy& proxy, QEvent* event)
{
    m_host.notifyHostOfInput(event->type(), proxy);
    const bool handled = deliver(watched, event);
    settle(watched, proxy);
    return handled;
}

bool WidgetEventFilter::keyOrWheel(QObject* watched, TMemProxy& proxy, QEvent* event)
{
    if (!proxy.isUndoEnable())
        return false;
    // Within a running group no image is taken. If keys step a value from 40 to 41 and 42, the
    // first pushes the image with 40 and the second finds none pending, so one undo returns to 40.
    if (m_history.startsNewKeyWheelRecord(watched))
        takeSnapshot(watched, proxy);
    const bool handled = deliver(watched, event);
    settle(watched, proxy);
    m_host.startUndoTimer();
    return handled;
}

// Replaces any image still pending, which is dropped without a record.
void WidgetEventFilter::takeSnapshot(QObject* watched, TMemProxy& proxy)
{
    m_pending = Console_vst_kelta_keltb::save4undo(&proxy);
    m_pendingWidget = watched;
    m_pendingProxy = &proxy;
}

void WidgetEventFilter::settle(QObject* watched, TMemProxy& proxy)
{
    // The widget is held in a QPointer, which turns null when it is destroyed, so a new widget at
    // the same address does not match the old image.
    if (m_pending == nullptr || m_pendingWidget != watched || m_pendingProxy != &proxy)
        return;
    const std::unique_ptr<QBuffer> after = Console_vst_kelta_keltb::save4undo(&proxy);
    // Equal bytes leave the image pending for the next event.
    if (after->data() == m_pending->data())
        return;
    // The move empties m_pending, so later moves of the same drag return at the first test and add
    // no further record.
    m_history.pushUndoObject(std::move(m_pending), true, true);
    m_pendingWidget.clear();
    m_pendingProxy = nullptr;
}

} // namespace ConsoleQObject_vst_kelta_keltb
