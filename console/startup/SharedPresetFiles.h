#pragma once

#include "console_export.h"

#include "console/content/ContentSet.h"

#include <string>

namespace ConsoleStartup_vst_kelta_keltb {

// The preset files of a content set, registered read-only once for every
// memory API of the process that starts with that set, under a folder of
// their own, and read below each memory API's root through a link: a
// later memory API installs no preset file. The registration stands while
// a root holds it; the last root to let go removes it (the set outlives
// its memory APIs). Any thread may hold or let go: one mutex guards the
// process's registrations, and the file store's lock is taken within it,
// never the other way round.
//
// Links `root` (ending in '/') to the set's preset files, registering
// them first when no root holds them.
CONSOLE_EXPORT void holdPresetFiles(const ConsoleContent_vst_kelta_keltb::ContentSet& set, const std::string& root);
// Lets go of what `root` holds, if anything; the caller removes the link
// with the root's files.
CONSOLE_EXPORT void releasePresetFiles(const std::string& root);

} // namespace ConsoleStartup_vst_kelta_keltb
