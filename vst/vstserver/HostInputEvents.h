#pragma once

#include "vstserver_export.h"

#include <QEvent>

class QWidget;

namespace VstServer_vst_kelta_keltb {

// Keys, wheel and focus that a host hands the plug-in's view, delivered as
// Qt events to the editor's widgets. GUI thread; events are sent at once
// (not spontaneous) and no lock is taken.

// A key press or release for the focus widget; true when the editor used
// it (an arrow key counts as used whether a widget took it or not). False,
// with nothing sent, while a popup or modal widget is active, without a
// focus widget, for the host's space key or another event type, and for a
// key that comes back while one is on its way to the focus widget (a host
// whose windows share the editor's Qt application hands on what the
// editor's widgets leave): each key reaches the editor once.
VSTSERVER_EXPORT bool sendHostKeyEvent(QEvent::Type type, char character, short virtualKey, short modifiers);

// A wheel movement (distance in notches, delta = distance x 120 truncated)
// for the child of `container` under the cursor; true when it was taken.
VSTSERVER_EXPORT bool sendHostWheelEvent(QWidget* container, float distance);

// Focus given: `editor` becomes the active window and takes the focus.
// Taken away: the active popup closes and no window is active.
VSTSERVER_EXPORT void setHostFocus(QWidget* editor, bool active);

} // namespace VstServer_vst_kelta_keltb
