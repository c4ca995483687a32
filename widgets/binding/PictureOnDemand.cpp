/*
 * Hangs a one-shot event filter on a widget, as its child, and runs the caller's function when the
 * first awaited event arrives, before the widget handles it. Nothing else records a pending
 * function: the paint entry points find it by searching the widget's children. Firing and dropping
 * both go through leave(), which ends the watch at once and leaves the deletion to the event loop.
 */
#include "widgets/binding/PictureOnDemand.h"

#include <QEvent>
#include <QWidget>

#include <initializer_list>

#include <algorithm>
#include <utility>
#include <vector>

namespace Pictures_vst_kelta_keltb {

namespace {

// Watches its widget, whose child it is, until the first of the events,
// gives the picture and goes; or gives it, or goes without giving it, when
// told to first.
class GiveAtFirst : public QObject {
public:
    GiveAtFirst(QWidget* widget, std::initializer_list<QEvent::Type> events, std::function<void()> give)
        : QObject(widget), m_events(events.begin(), events.end()), m_give(std::move(give))
    {
        widget->installEventFilter(this);
    }

    bool awaitsPaint() const
    {
        return m_give && std::find(m_events.begin(), m_events.end(), QEvent::Paint) != m_events.end();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && m_give &&
            std::find(m_events.begin(), m_events.end(), event->type()) != m_events.end())
            giveNow();
        return false;
    }

    void giveNow() { leave()(); }
    void drop() { leave(); }

private:
    // Empties m_give before the caller runs the function, so a giveAwaitedNow() from inside it
    // finds nothing left to run. The deletion is deferred because eventFilter() may still be on
    // the stack.
    std::function<void()> leave()
    {
        parent()->removeEventFilter(this);
        deleteLater();
        return std::exchange(m_give, nullptr);
    }

    std::vector<QEvent::Type> m_events;
    std::function<void()> m_give;
};

GiveAtFirst* awaitedAtPaint(const QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            continue;
        if (auto* awaited = dynamic_cast<GiveAtFirst*>(child); awaited != nullptr && awaited->awaitsPaint())
            return awaited;
    }
    return nullptr;
}

} // namespace

void giveAtFirstPaint(QWidget* widget, std::function<void()> give)
{
    dropAwaited(widget);
    new GiveAtFirst(widget, {QEvent::Paint}, std::move(give));
}

void giveAtFirstPointer(QWidget* widget, std::function<void()> give)
{
    // These watchers fail awaitsPaint(), so giveAwaitedNow() and dropAwaited() pass them over, and
    // repeated calls add up.
    new GiveAtFirst(widget, {QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
                    std::move(give));
}

void giveAwaitedNow(const QWidget* widget)
{
    if (GiveAtFirst* awaited = awaitedAtPaint(widget))
        awaited->giveNow();
}

void dropAwaited(const QWidget* widget)
{
    if (GiveAtFirst* awaited = awaitedAtPaint(widget))
        awaited->drop();
}

} // namespace Pictures_vst_kelta_keltb
