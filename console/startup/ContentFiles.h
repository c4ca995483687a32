#pragma once

#include "console_export.h"

#include <cstdint>
#include <string>

namespace ConsoleStartup_vst_kelta_keltb {

// Registers bytes as a file of the process-wide in-memory file store:
// fixed, served read-only from the caller's bytes (which must outlive the
// registration); otherwise as a writable copy. False when the store
// refuses the file.
CONSOLE_EXPORT bool appendContents(const std::string& path, const char* data, uint64_t size, bool fixed);
// Removes the file of that path; a path ending in "*" removes every file
// whose path begins with the text before it.
CONSOLE_EXPORT bool removeContents(const std::string& path);
// Lets the folder `directory` read the read-only files below `target` as
// its own (both ending in '/'); removing `directory`'s files removes the
// link. False when `directory` is, holds or lies in a linked folder.
CONSOLE_EXPORT bool linkContents(const std::string& directory, const std::string& target);

} // namespace ConsoleStartup_vst_kelta_keltb
