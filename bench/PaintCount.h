#pragma once

// Counts the paint events of the widgets it is installed on as an event
// filter; it lets every event pass.
#include <QEvent>
#include <QObject>

class PaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};
