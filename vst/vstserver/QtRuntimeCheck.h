#pragma once

#include "vstserver_export.h"

#include <optional>
#include <string>

namespace VstServer_vst_kelta_keltb {

// Whether the Qt a process runs is the one this library was built against,
// as far as Qt's private classes go: OwnContextDispatcher calls into them
// (the GUI application's platform integration and a virtual function of
// it), and their layout holds for the exact version built against only. A
// newer Qt beneath the bundle keeps the library's soname, so the loader
// takes it; only the version tells. Why the two differ, in the words of the
// plug-in's log line; nothing when they are the same.
VSTSERVER_EXPORT std::optional<std::string> qtVersionFault(const std::string& running, const std::string& built);

// The same for this process: qVersion() against the version built against.
VSTSERVER_EXPORT std::optional<std::string> runningQtFault();

} // namespace VstServer_vst_kelta_keltb
