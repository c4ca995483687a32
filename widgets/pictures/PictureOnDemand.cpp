/*
 * Puts off a callback until a widget gets its first event of a chosen type. An event filter, owned
 * by the widget as its child, runs the callback once and then removes itself; if the widget goes
 * first, the callback never runs.
 */
#include "widgets/pictures/PictureOnDemand.h"

#include <QEvent>
#include <QWidget>

#include <initializer_list>

#include <algorithm>
#include <utility>
#include <vector>

namespace Pictures_vst_kelta_keltb {

namespace {

// Watches its widget, whose child it is, until the first of the events,
// gives the picture and goes.
class GiveAtFirst : public QObject {
public:
    GiveAtFirst(QWidget* widget, std::initializer_list<QEvent::Type> events, std::function<void()> give)
        : QObject(widget), m_events(events.begin(), events.end()), m_give(std::move(give))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && m_give &&
            std::find(m_events.begin(), m_events.end(), event->type()) != m_events.end()) {
            watched->removeEventFilter(this);
            // The member is emptied before the call, so an event arriving while the callback runs
            // cannot start it again.
            std::exchange(m_give, nullptr)();
            // Deletion waits for the event loop because this object's own eventFilter is still
            // running.
            deleteLater();
        }
        // The event still reaches the widget, so a first paint already sees what the callback set.
        return false;
    }

private:
    std::vector<QEvent::Type> m_events;
    std::function<void()> m_give;
};

} // namespace

void giveAtFirstPaint(QWidget* widget, std::function<void()> give)
{
    new GiveAtFirst(widget, {QEvent::Paint}, std::move(give));
}

void giveAtFirstPointer(QWidget* widget, std::function<void()> give)
{
    new GiveAtFirst(widget, {QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
                    std::move(give));
}

} // namespace Pictures_vst_kelta_keltb
