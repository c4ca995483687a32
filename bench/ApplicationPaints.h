#pragma once

// Counts the paints of every widget of the application, installed as the
// application's event filter; it lets every event pass. A window-less
// element (CExpress) hands the paint event its widget was sent to the
// widget once more, from inside its own filter, so that the widget paints
// beneath it: that second delivery, the same event to the same widget with
// no event between, is the same paint and is counted once. A paint that
// `apart` names (a widget and the region it paints) is counted in `apart`
// paints instead, such as the pulse of a dialog's enter frame, which goes
// on as long as the dialog is open; `apart` is told when a paint is the
// first since another event, so that what it looks up in the widget tree
// it may keep for the paints of one repaint. GUI thread only.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>

class ApplicationPaints : public QObject {
public:
    using Apart = std::function<bool(const QWidget&, const QRegion&, bool firstOfRun)>;

    explicit ApplicationPaints(Apart apart = {}) : m_apart(std::move(apart)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) {
            m_lastPaint = nullptr;
            return false;
        }
        if (event == m_lastPaint && watched == m_lastPainted)
            return false;
        const bool firstOfRun = m_lastPaint == nullptr;
        m_lastPaint = event;
        m_lastPainted = watched;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && m_apart && m_apart(*widget, static_cast<QPaintEvent*>(event)->region(), firstOfRun))
            ++apartPaints;
        else
            ++paints;
        return false;
    }

    long paints = 0;      // every paint but those apart
    long apartPaints = 0; // the paints that `apart` names

private:
    const Apart m_apart;
    const QEvent* m_lastPaint = nullptr;
    const QObject* m_lastPainted = nullptr;
};
