#include "framework/appserver/EmbeddedKeyboard.h"

#include "framework/appserver/XcbCalls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace QtOptServer_vst_kelta_keltb {

namespace {

using XcbCalls::own;
using XcbCalls::topLevelOf;

// Whether a press at `position` goes to a control that a click gives the
// keyboard focus, as Qt looks for one: the widget there or a parent.
bool editsByKeys(QWidget& window, const QPoint& position)
{
    for (QWidget* widget = window.childAt(position); widget != nullptr && widget != &window;
         widget = widget->parentWidget()) {
        const QWidget* const focused = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
        if ((focused->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && focused->isEnabled())
            return true;
    }
    return false;
}

} // namespace

EmbeddedKeyboard::EmbeddedKeyboard(QWidget& editor) : m_editor(editor)
{
    if (QWindow* window = editor.windowHandle())
        window->installEventFilter(this);
}

EmbeddedKeyboard::~EmbeddedKeyboard()
{
    if (QWindow* window = m_editor.windowHandle())
        window->removeEventFilter(this);
    giveBack();
}

void EmbeddedKeyboard::take()
{
    xcb_connection_t* const x = XcbCalls::applicationConnection();
    if (x == nullptr)
        return;
    // Asked each time: a window of the host's may have taken the focus
    // since the editor last took it.
    const auto own_ = xcb_window_t(m_editor.winId());
    const auto focus = own(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    if (!focus || focus->focus == own_)
        return;
    // Without a window of the host's to give it back to (none, or the
    // pointer's), the editor's top-level frame takes it back.
    m_hostFocus = focus->focus > XCB_INPUT_FOCUS_POINTER_ROOT ? focus->focus : topLevelOf(x, own_);
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, own_, XCB_CURRENT_TIME);
    xcb_flush(x);
}

void EmbeddedKeyboard::giveBack()
{
    xcb_connection_t* const x = XcbCalls::applicationConnection();
    const xcb_window_t to = m_hostFocus;
    m_hostFocus = 0;
    if (x == nullptr || to == 0)
        return;
    // Not when another window took the focus meanwhile (a click in the
    // host's own window).
    const xcb_window_t own_ = xcb_window_t(m_editor.winId());
    const auto focus = own(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    if (!focus || focus->focus != own_)
        return;
    // The window may be gone meanwhile: then the editor's top-level frame.
    if (auto* error = xcb_request_check(x, xcb_set_input_focus_checked(x, XCB_INPUT_FOCUS_PARENT, to, XCB_CURRENT_TIME))) {
        std::free(error);
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, topLevelOf(x, own_), XCB_CURRENT_TIME);
    }
    xcb_flush(x);
}

bool EmbeddedKeyboard::passOn(const QKeyEvent& event) const
{
    xcb_connection_t* const x = XcbCalls::applicationConnection();
    if (x == nullptr || !holding() || event.nativeScanCode() == 0 || event.key() == Qt::Key_Escape)
        return false;
    const xcb_setup_t* const setup = xcb_get_setup(x);
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(setup).data;
    xcb_key_press_event_t key{};
    key.response_type = event.type() == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    key.detail = xcb_keycode_t(event.nativeScanCode());
    key.time = XCB_CURRENT_TIME;
    key.root = screen != nullptr ? screen->root : XCB_WINDOW_NONE;
    key.event = m_hostFocus;
    key.child = XCB_WINDOW_NONE;
    key.state = uint16_t(event.nativeModifiers());
    key.same_screen = 1;
    const uint32_t mask = event.type() == QEvent::KeyPress ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
    xcb_send_event(x, 1, m_hostFocus, mask, reinterpret_cast<const char*>(&key));
    xcb_flush(x);
    return true;
}

bool EmbeddedKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor.windowHandle())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (editsByKeys(m_editor, static_cast<QMouseEvent*>(event)->position().toPoint()))
            take();
        break;
    case QEvent::Leave:
        if (QApplication::activePopupWidget() == nullptr)
            giveBack();
        break;
    case QEvent::KeyPress:
        // After the editor has seen it (it closes a field it had open).
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            QMetaObject::invokeMethod(this, &EmbeddedKeyboard::giveBack, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace QtOptServer_vst_kelta_keltb
