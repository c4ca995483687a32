// The main window's blocking of key input below the masks of panels and pages.
#include "addons/maineditor/window/MainEditorWindow.h"

namespace {

// rect: the mask in widget's own coordinates, invalid for the whole
// subtree. A child lies under the mask when its geometry does; underMask
// says so for widget itself.
void blockKeys(QObject* filter, QWidget* widget, bool disable, const QRect& rect, bool underMask)
{
    const QObjectList children = widget->children();
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr)
            continue;
        if (!rect.isValid())
            blockKeys(filter, child, disable, QRect(), true);
        else if (rect.intersects(child->geometry()))
            blockKeys(filter, child, disable, rect.translated(-child->pos()), rect.contains(child->geometry()));
    }
    if (!underMask)
        return;
    if (disable)
        widget->installEventFilter(filter);
    else
        widget->removeEventFilter(filter);
}

} // namespace

void MainEditorIEditorExtensions_vst_kelta_keltb::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    if (widget != nullptr)
        blockKeys(this, widget, disable, rect, !rect.isValid() || rect.contains(widget->geometry()));
}
