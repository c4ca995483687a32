/*
 * Places a frameless main window inside a host's window given by its native handle. mySetParent()
 * picks the route: the handle of a widget in this process makes that widget the Qt parent, whose
 * resizes are followed, while another handle is wrapped as a foreign QWindow and brings keyboard
 * handling. leaveHost() ends the tie to the host.
 */
#include "framework/appserver/CForeignWindowWrapper.h"

#include "framework/appserver/EmbeddedKeyboard.h"
#include "framework/appserver/X11HostWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

namespace QtOptServer_vst_kelta_keltb {

namespace {

constexpr Qt::WindowFlags embeddedFlags = Qt::CustomizeWindowHint | Qt::FramelessWindowHint;

} // namespace

CForeignWindowWrapper::CForeignWindowWrapper(long view, const QPoint* position, const QSize* size)
    : QMainWindow(nullptr, Qt::FramelessWindowHint)
{
    // mySetParent() takes the same mutex again, so it has to be recursive.
    QMutexLocker lock(&m_mutex);
    mySetParent(view, position, size, false);
    setAcceptDrops(false);
    setAcceptDrops(true);
}

CForeignWindowWrapper::~CForeignWindowWrapper()
{
    m_keyboard.reset();
    // Destroying a QWindow also destroys its children, so this window is detached before m_host
    // goes.
    if (windowHandle() && m_host)
        windowHandle()->setParent(nullptr);
}

void CForeignWindowWrapper::mySetParent(long view, const QPoint*, const QSize* size, bool)
{
    QMutexLocker lock(&m_mutex);
    // Repeating the current handle changes nothing, not even the size.
    if (view == m_hostView)
        return;
    if (view == 0) {
        leaveHost();
        return;
    }
    QWidget* widget = QWidget::find(WId(view));
    if (widget && widget != this) {
        leaveHost();
        fill(widget);
        m_hostView = view;
        return;
    }
    embedIn(view, size != nullptr ? *size : QSize(0, 0));
}

void CForeignWindowWrapper::fill(QWidget* widget)
{
    // Clearing the window type bits makes this a plain child instead of a top-level window.
    setParent(widget, windowFlags() & ~Qt::WindowType_Mask);
    setGeometry(QRect(QPoint(0, 0), widget->size()));
    m_hostWidget = widget;
    widget->installEventFilter(this);
}

bool CForeignWindowWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed; the event still goes on to its receiver.
    if (watched == m_hostWidget && event->type() == QEvent::Resize)
        resize(m_hostWidget->size());
    return QMainWindow::eventFilter(watched, event);
}

void CForeignWindowWrapper::embedIn(long view, QSize size)
{
    m_hostView = view;
    const std::optional<X11HostWindow> host = X11HostWindow::find(static_cast<unsigned long>(view));
    if (!host)
        return;
    setParent(nullptr);
    setWindowFlags(embeddedFlags | (host->keptAbove ? Qt::Tool : Qt::Widget));
    // The editor's own size, whatever the host's window measures now: a
    // host may make its window before it knows the view's size and fit it
    // to the view only after the view is in it.
    setGeometry(0, 0, size.width(), size.height());
    setFixedSize(size);
    m_host.reset(QWindow::fromWinId(WId(view)));
    // Forces the native window into being; before that windowHandle() may be null.
    winId();
    windowHandle()->setParent(m_host.get());
    windowHandle()->setPosition(0, 0);
    m_keyboard = std::make_unique<EmbeddedKeyboard>(*this);
}

void CForeignWindowWrapper::keyPressEvent(QKeyEvent* event)
{
    // Qt's own handling runs only when there is no keyboard helper or it did not take the key.
    if (!m_keyboard || !m_keyboard->passOn(*event))
        QMainWindow::keyPressEvent(event);
}

void CForeignWindowWrapper::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_keyboard || !m_keyboard->passOn(*event))
        QMainWindow::keyReleaseEvent(event);
}

void CForeignWindowWrapper::leaveHost()
{
    m_keyboard.reset();
    if (m_hostWidget)
        m_hostWidget->removeEventFilter(this);
    m_hostWidget = nullptr;
    m_hostView = 0;
    if (m_host && windowHandle())
        windowHandle()->setParent(nullptr);
    m_host.reset();
    // After fill() the Qt parent is still set, so visibility is left alone there.
    if (!parentWidget())
        setVisible(false); // counts as explicitly hidden
}

void CForeignWindowWrapper::hide()
{
    // Directly connected slots run while the window is still visible.
    emit aboutToHide();
    setVisible(false);
}

} // namespace QtOptServer_vst_kelta_keltb
