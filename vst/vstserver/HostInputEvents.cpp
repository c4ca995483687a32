#include "vst/vstserver/HostInputEvents.h"

#include "vst/vstserver/HostKeyTable.h"

#include "framework/utilities/GuiThread.h"
#include "framework/utilities/InputState.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>

namespace VstServer_vst_kelta_keltb {

namespace {
bool inputBlocked()
{
    return QApplication::activePopupWidget() != nullptr || NS_Utilities_vst_kelta_keltb::isActiveModalWidget();
}
constexpr int kWheelStep = 120;

// A key on its way to the editor's focus widget on this (the GUI) thread. A
// host whose windows share the editor's Qt application gets back what the
// editor's widgets leave unused, and may hand it on to the view again: that
// key is not sent a second time.
thread_local bool t_keyUnderWay = false;
} // namespace

bool sendHostKeyEvent(QEvent::Type type, char character, short virtualKey, short modifiers)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (inputBlocked() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || static_cast<unsigned char>(virtualKey & 0xFF) == kHostSpaceKey)
        return false;
    if (t_keyUnderWay)
        return false;
    const TranslatedKey key = TranslatedKey::translate(type, character, virtualKey, modifiers);
    QKeyEvent event(type, key.key, key.modifiers, QString(key.text), false, 1);
    const QScopedValueRollback<bool> underWay(t_keyUnderWay, true);
    if (!QCoreApplication::instance()->notify(focus, &event))
        return false;
    return !isSendKeyEventToParent(key.key) || event.isAccepted();
}

bool sendHostWheelEvent(QWidget* container, float distance)
{
    if (container == nullptr || inputBlocked())
        return false;
    const QPoint global = QCursor::pos();
    QWidget* target = container->childAt(container->mapFromGlobal(global));
    if (target == nullptr)
        return false;
    const Qt::KeyboardModifiers held = NS_Utilities_vst_kelta_keltb::modifierState();
    const int delta = static_cast<int>(distance * kWheelStep);
    const QPoint angle = held.testFlag(Qt::AltModifier) ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), angle,
                      QApplication::mouseButtons(), held, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    return QCoreApplication::instance()->notify(target, &event) && event.isAccepted();
}

void setHostFocus(QWidget* editor, bool active)
{
    if (active) {
        if (editor == nullptr)
            return;
        // Another window of this application that is active (a file dialog,
        // a message box) keeps the keys and its popups: the host's focus
        // follows activation, it does not take it from that window.
        if (const QWidget* current = QApplication::activeWindow(); current != nullptr && current != editor->window())
            return;
        QApplication::setActiveWindow(editor);
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QApplication::setActiveWindow(nullptr);
}

} // namespace VstServer_vst_kelta_keltb
