#include "addons/maineditor/screens/KeyBlocking.h"

#include <QRect>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

QList<QWidget*> childWidgets(const QWidget& widget)
{
    QList<QWidget*> widgets;
    for (QObject* child : widget.children())
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            widgets.append(childWidget);
    return widgets;
}

} // namespace

void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect, QObject* filter)
{
    if (widget == nullptr || filter == nullptr)
        return;
    const bool whole = !rect.isValid();
    for (QWidget* child : childWidgets(*widget)) {
        if (whole) {
            disableKeyEvent(child, disable, QRect(), filter);
        } else if (rect.intersects(child->geometry())) {
            QRect inside = rect;
            inside.setTopLeft(rect.topLeft() - child->pos());
            disableKeyEvent(child, disable, inside, filter);
        }
    }
    if (!whole && !rect.contains(widget->geometry()))
        return;
    if (disable)
        widget->installEventFilter(filter);
    else
        widget->removeEventFilter(filter);
}

void eventFilterInstall(QWidget* widget, QObject* filter)
{
    if (widget == nullptr || filter == nullptr)
        return;
    for (QWidget* child : childWidgets(*widget))
        eventFilterInstall(child, filter);
    widget->installEventFilter(filter);
}

} // namespace MainEditor_vst_kelta_keltb
