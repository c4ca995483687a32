#pragma once

#include "console_export.h"

#include <functional>
#include <string>
#include <vector>

namespace ConsoleNames_vst_kelta_keltb {

// The favourite file of an instance's user contents, moved whole as opaque
// bytes (for the editor project file). After a write the content server
// reloads its configuration, so that the favourite marks of all contents
// follow the file.
class CONSOLE_EXPORT FavoriteFile {
public:
    // `contentRoot` is the instance's root ("/KELTA_KELTB VST1"); `reload`
    // reloads the content server's configuration (empty without a server).
    FavoriteFile(std::string contentRoot, std::function<void()> reload);

    const std::string& path() const { return m_path; }
    // The file's bytes; empty when there is no file.
    std::vector<char> read() const;
    // Empty bytes remove the file, others replace it; then the configuration
    // is reloaded. False, without a reload, when the store refuses the bytes.
    bool write(const std::vector<char>& bytes);

private:
    std::string m_path;
    std::function<void()> m_reload;
};

} // namespace ConsoleNames_vst_kelta_keltb
