#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// What the editor's window asks of the X server over the Qt application's
// own X11 connection, in the host's window tree. GUI thread only.
namespace QtOptServer_vst_kelta_keltb::XcbCalls {

// The Qt application's X11 connection; null without one.
xcb_connection_t* applicationConnection();

// Replies of xcb are malloc'ed; a failed request gives none (its error is
// handed back to us, not to the application's error handler).
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The top-level window that holds `window` (itself when it is one).
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window);

} // namespace QtOptServer_vst_kelta_keltb::XcbCalls
