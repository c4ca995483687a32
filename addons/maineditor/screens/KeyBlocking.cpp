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

// rect: the mask in widget's own coordinates, invalid for the whole tree. A
// child lies under the mask when its geometry, in widget's coordinates,
// does; underMask says so for widget itself.
void blockKeys(QWidget& widget, bool disable, const QRect& rect, bool underMask, QObject& filter)
{
    for (QWidget* child : childWidgets(widget)) {
        if (!rect.isValid())
            blockKeys(*child, disable, QRect(), true, filter);
        else if (rect.intersects(child->geometry()))
            blockKeys(*child, disable, rect.translated(-child->pos()), rect.contains(child->geometry()), filter);
    }
    if (!underMask)
        return;
    if (disable)
        widget.installEventFilter(&filter);
    else
        widget.removeEventFilter(&filter);
}

} // namespace

void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect, QObject* filter)
{
    if (widget != nullptr && filter != nullptr)
        blockKeys(*widget, disable, rect, !rect.isValid() || rect.contains(widget->geometry()), *filter);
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
