#pragma once

#include "vstserver_export.h"

namespace VstServer_vst_kelta_keltb {

// The thread on which Qt runs in this process (the GUI thread). When the
// process has an application already (a standalone or Qt host), its thread
// is the GUI thread and nothing is started. Otherwise the first call starts
// one thread for the whole process that makes the application through the
// application server and runs its event loop; it is then what
// mainThreadRunning() names, and it runs until the process ends (an exit
// handler stops its loop and joins it). Its loop uses no GLib main context
// the host could share: a host's GLib loop on its main thread and this one
// never wait for each other nor run each other's work. Without a reachable
// X display the application runs on the offscreen platform, so that a
// headless host never aborts; views are then refused (viewsPossible()).
//
// Any thread; the first call waits (bounded) until the application exists.
// False when no GUI thread could be had.
VSTSERVER_EXPORT bool ensureGuiThread();

// Why this library refuses to start a GUI thread of its own: the process
// has no Qt application and the Qt it runs is not the one the library was
// built against, whose private classes the thread's dispatcher reaches
// into (QtRuntimeCheck.h). Null when a GUI thread can be had; the text
// lives to the process's end. ensureGuiThread() fails while it is not null.
VSTSERVER_EXPORT const char* guiThreadRefusal();

// Whether the GUI thread is the one this library started.
VSTSERVER_EXPORT bool ownGuiThread();

// Whether editor views can be shown: the application runs on X11.
VSTSERVER_EXPORT bool viewsPossible();

} // namespace VstServer_vst_kelta_keltb
