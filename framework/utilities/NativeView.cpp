/*
 * Redraws or retitles a window given by number, which may belong to one of this process's widgets
 * or to a foreign X11 client. Both entry points ask QWidget::find first and talk to the X server,
 * over Qt's own connection, only when no widget matches. Titling a foreign view climbs to the
 * window just below the root, asks Qt about that one too, and only then writes X11 properties.
 */
#include "framework/utilities/NativeView.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// xcb hands replies and errors over as malloc'ed blocks that the caller must free; a null one is
// simply not freed.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The X11 connection of the Qt application, when it runs on X11.
xcb_connection_t* x11Connection()
{
    // The connection stays Qt's and must not be closed here. Without a GUI application, or on
    // another platform, the result is null and callers give up.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The child of the root window that holds window; 0 when there is none.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window)
{
    // Each step is a round trip to the server, and the tree may change between steps, so the climb
    // is bounded.
    for (int depth = 0; depth < 256; ++depth) {
        const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
    return 0;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE means that the
    // request itself failed.
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool setProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 const QByteArray& value)
{
    // The checked form waits for the server's verdict, so an error such as a vanished window is
    // returned here instead of reaching Qt's event queue. Format 8 makes the length a count of
    // bytes.
    const auto error = own(xcb_request_check(
        connection, xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                                                static_cast<uint32_t>(value.size()), value.constData())));
    return !error;
}

} // namespace

void flushScreen(long view)
{
    if (!view)
        return;
    if (QWidget* widget = QWidget::find(static_cast<WId>(view))) {
        widget->repaint();
        return;
    }
    // Width and height 0 reach to the window's edges. The error, if there is one, is freed unread.
    if (xcb_connection_t* connection = x11Connection())
        free(xcb_request_check(
            connection, xcb_clear_area_checked(connection, 1, static_cast<xcb_window_t>(view), 0, 0, 0, 0)));
}

bool setWindowTitle(long view, const QString& title)
{
    if (!view)
        return false;
    // A view inside one of this process's own windows (the standalone
    // host's): that window takes the title, wherever a window manager has
    // put its frame.
    if (QWidget* widget = QWidget::find(static_cast<WId>(view))) {
        widget->window()->setWindowTitle(title);
        return true;
    }
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t topLevel = topLevelOf(connection, static_cast<xcb_window_t>(view));
    if (!topLevel)
        return false;
    if (QWidget* own = QWidget::find(topLevel)) {
        own->setWindowTitle(title);
        return true;
    }
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    // The older WM_NAME is Latin-1 and cannot hold every title, so the UTF-8 name is written
    // first.
    return setProperty(connection, topLevel, atom(connection, "_NET_WM_NAME"), utf8, title.toUtf8()) &&
           setProperty(connection, topLevel, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title.toLatin1());
}

} // namespace NS_Utilities_vst_kelta_keltb
