#pragma once

#include "qtoptserver_export.h"

#include <QString>

#include <optional>

namespace QtOptServer_vst_kelta_keltb {

// What the wrapper needs to know of a host's X11 window, asked over the Qt
// application's own X11 connection.
struct QTOPTSERVER_EXPORT X11HostWindow {
    bool keptAbove = false; // its top-level window is kept above others
    QString title;          // its top-level window's name; empty when it has none

    // Nothing when there is no X11 connection or no such window.
    static std::optional<X11HostWindow> find(unsigned long window);
};

} // namespace QtOptServer_vst_kelta_keltb
