/*
 * Gets the X11 connection from Qt, null without an application or on another platform, and climbs
 * the window tree parent by parent.
 */
#include "framework/appserver/XcbCalls.h"

#include <QGuiApplication>

namespace QtOptServer_vst_kelta_keltb::XcbCalls {

xcb_connection_t* applicationConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window)
{
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        // With root > frame > view, a view gives frame; a failed query ends the climb at the last
        // window reached.
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

} // namespace QtOptServer_vst_kelta_keltb::XcbCalls
