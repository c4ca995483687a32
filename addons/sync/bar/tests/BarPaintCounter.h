#pragma once

// Counts the paints of a widget as its paintEvent sees them. A window-less
// element on the widget (CExpress) watches the widget's paint events
// itself and, seeing one first, sends it to the widget once more so that
// it can draw over the widget's own painting; a plain event filter
// installed after the element would see every paint twice. The counter
// therefore puts the widget's elements in front of itself, so that it sees
// only the event the widget paints from. GUI thread only.

#include "widgets/frames/CExpress.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace SyncAddOnTest {

class BarPaintCounter : public QObject {
public:
    explicit BarPaintCounter(QWidget& widget)
    {
        widget.installEventFilter(this);
        // The filter installed last sees an event first.
        for (CExpress* element : widget.findChildren<CExpress*>(Qt::FindDirectChildrenOnly)) {
            widget.removeEventFilter(element);
            widget.installEventFilter(element);
        }
    }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace SyncAddOnTest
