#include "vst/standalone/PluginWindow.h"

#include "vst/standalone/HostPlaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace VstStandalone_vst_kelta_keltb {

PluginWindow::PluginWindow(PluginView& view, QSize viewSize, bool resizable)
    : m_view(view), m_area(new QWidget(this))
{
    setWindowTitle(QStringLiteral("KELTA/KELTB Editor"));
    m_area->setAttribute(Qt::WA_NativeWindow);
    setCentralWidget(m_area);
    // The view takes the size of its native window when it attaches, which
    // is before this window shows and lays out its central widget. Its size
    // is in the screen's pixels, as a host measures; the window's are Qt's,
    // the screen's at its device pixel ratio.
    const qreal ratio = devicePixelRatioF();
    const QSize size = ratio == 1.0 ? viewSize : (QSizeF(viewSize) / ratio).toSize();
    m_area->resize(size);
    if (resizable)
        resize(size);
    else
        setFixedSize(size);
}

bool PluginWindow::keyForView() const
{
    if (m_keyToView)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || !m_area->isAncestorOf(focus);
}

void PluginWindow::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+W is no shortcut of this window: the editor's Windows menu
    // carries it, and Qt gives a key that two shortcuts of one window share
    // to neither. What reaches the window as a key closes it.
    if (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    if (!keyForView())
        return;
    const QScopedValueRollback<bool> toView(m_keyToView, true);
    m_view.keyDown(hostKey(event->key(), event->modifiers()));
}

void PluginWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyForView())
        return;
    const QScopedValueRollback<bool> toView(m_keyToView, true);
    m_view.keyUp(hostKey(event->key(), event->modifiers()));
}

void PluginWindow::wheelEvent(QWheelEvent* event)
{
    m_view.wheel(wheelDistance(event->angleDelta().y()));
}

void PluginWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !m_viewGone)
        m_view.focus(QApplication::activeWindow() != nullptr);
    QMainWindow::changeEvent(event);
}

void PluginWindow::closeEvent(QCloseEvent* event)
{
    if (!m_viewGone && !m_view.close()) {
        event->ignore();
        return;
    }
    m_viewGone = true;
    event->accept();
}

void PluginWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    keepFrameOnScreens();
}

void PluginWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    keepFrameOnScreens();
}

void PluginWindow::keepFrameOnScreens()
{
    // The window is placed before it is shown, when its frame is not known:
    // the frame arrives with the window manager's move of the framed window.
    const QRect frame = frameGeometry();
    if (m_frameKept || !isVisible() || frame == geometry())
        return;
    m_frameKept = true;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    if (const QPoint place = placeOnScreens(frame, screens); place != frame.topLeft())
        move(place);
}

} // namespace VstStandalone_vst_kelta_keltb
