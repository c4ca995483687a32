/*
 * Looks up a host window over the application's X11 connection, then climbs to its top-level
 * window and reads that window's state and title from its properties. Each question is a blocking
 * round trip whose reply is owned and may be null, so a window that vanishes midway yields false
 * or an empty title instead of an error.
 */
#include "framework/appserver/X11HostWindow.h"

#include "framework/appserver/XcbCalls.h"

#include <xcb/xcb.h>

#include <cstring>

namespace QtOptServer_vst_kelta_keltb {

namespace {

using XcbCalls::own;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks only for an atom that exists already; an unknown name gives XCB_ATOM_NONE rather
    // than a new atom on the server.
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool isKeptAbove(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t above = atom(connection, "_NET_WM_STATE_ABOVE");
    // If either name was never interned, no window can carry that state.
    if (state == XCB_ATOM_NONE || above == XCB_ATOM_NONE)
        return false;
    // Lengths count 32-bit units, so this reads at most the first 64 atoms of the list.
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    // A window without the property still gets a reply, with format 0.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 12 bytes make 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == above)
            return true;
    return false;
}

// The window manager's name of a window: _NET_WM_NAME (UTF-8), else
// WM_NAME (Latin-1); empty when it has neither.
QString titleOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto read = [&](xcb_atom_t name, xcb_atom_t type) {
        // 1024 units of 32 bits limit a title to 4096 bytes.
        return own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    };
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    // A missing, empty or differently typed _NET_WM_NAME has no value here and falls through to
    // WM_NAME.
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        if (const auto reply = read(netName, utf8); reply && reply->format == 8 && reply->value_len > 0)
            return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     xcb_get_property_value_length(reply.get()));
    // A WM_NAME of another type, such as COMPOUND_TEXT, comes back without a value and gives an
    // empty title.
    if (const auto reply = read(XCB_ATOM_WM_NAME, XCB_ATOM_STRING); reply && reply->format == 8)
        return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
    return {};
}

} // namespace

std::optional<X11HostWindow> X11HostWindow::find(unsigned long window)
{
    xcb_connection_t* const connection = XcbCalls::applicationConnection();
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window);
    // A window that is there answers its geometry (its size is not the
    // editor's concern).
    if (!own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr)))
        return std::nullopt;
    // The state and the title are read from the top-level window because a host's view is usually
    // a child that carries neither.
    const xcb_window_t topLevel = XcbCalls::topLevelOf(connection, id);
    return X11HostWindow{isKeptAbove(connection, topLevel), titleOf(connection, topLevel)};
}

} // namespace QtOptServer_vst_kelta_keltb
