/*
 * Passes requests on the in-memory file store to File's static functions and hands their results
 * back unchanged.
 */
#include "console/startup/ContentFiles.h"

#include "servers/contsrv/files/File.h"

namespace ConsoleStartup_vst_kelta_keltb {

using ContSrv_vst_kelta_keltb::File;

bool appendContents(const std::string& path, const char* data, uint64_t size, bool fixed)
{
    // Only the pointer type changes; no bytes are copied here.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    return fixed ? File::setFixedFile(path.c_str(), bytes, size) : File::setFile(path.c_str(), bytes, size);
}

bool removeContents(const std::string& path)
{
    return File::remove(path.c_str());
}

bool linkContents(const std::string& directory, const std::string& target)
{
    return File::link(directory.c_str(), target.c_str());
}

} // namespace ConsoleStartup_vst_kelta_keltb
