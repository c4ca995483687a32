/*
 * Serves as the event filter that swallows the key events of the widgets it is installed on, and
 * the context menu events of two registered screen labels.
 */
#include "addons/maineditor/screens/KeyInputMask.h"

#include "addons/maineditor/screens/KeyBlocking.h"

#include <QEvent>

namespace MainEditor_vst_kelta_keltb {

KeyInputMask::KeyInputMask(QObject* parent) : QObject(parent) {}

void KeyInputMask::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    MainEditor_vst_kelta_keltb::disableKeyEvent(widget, disable, rect, this);
}

bool KeyInputMask::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    case QEvent::ContextMenu: {
        // Only a screen that is up keeps its context menu to itself.
        auto* label = qobject_cast<QLabel*>(watched);
        // The null test matters: a watched object that is no label casts to null, which would
        // equal the empty pointer of a screen that is down.
        return label != nullptr && (label == m_labels.sync || label == m_labels.initialError);
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace MainEditor_vst_kelta_keltb
