// Sizes of stored contents on the real file system, counted in whole
// 512-byte blocks and reported in kilobytes rounded up. Directory walks do
// not follow symbolic links.
#include "servers/contsrv/clients/Interface.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr unsigned long BlockBytes = 512;

unsigned long kilobytes(unsigned long bytes)
{
    // Adding 1023 before the division rounds up: 0 stays 0, 1 and 1024 give 1, and 1025 gives 2.
    return (bytes + 1023) / 1024;
}

bool isDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Replaces the first occurrence of `from` in `path` by `to`.
void replaceExtension(std::string& path, const char* from, const char* to)
{
    if (const size_t at = path.find(from); at != std::string::npos)
        path.replace(at, std::strlen(from), to);
}

// An open directory, closed (clearing errno) when it goes.
class DirectoryScan {
public:
    // A failed opendir leaves m_dir null. Callers test isOpen before next, because readdir needs
    // an open stream.
    explicit DirectoryScan(const std::string& path) : m_dir(opendir(path.c_str()))
    {
        if (!m_dir)
            errno = 0;
    }
    ~DirectoryScan()
    {
        if (m_dir && closedir(m_dir) != 0)
            errno = 0;
    }
    DirectoryScan(const DirectoryScan&) = delete;
    DirectoryScan& operator=(const DirectoryScan&) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    // The next entry other than "." and "..", or nullptr.
    const char* next()
    {
        // The name belongs to the stream's entry, which a later readdir may overwrite, so a caller
        // copies it before asking for the next one. End of directory and a read error both come
        // back as nullptr.
        while (const dirent* entry = readdir(m_dir))
            if (!isDotEntry(entry->d_name))
                return entry->d_name;
        return nullptr;
    }

private:
    DIR* m_dir;
};

} // namespace

// A non-zero m_blockSizeMode counts the blocks the file system has allocated; otherwise the length
// is rounded up to whole blocks, so 513 bytes count as 1024 and an empty file as 0.
unsigned long Interface::getAlignmentFileSize(const struct stat& record) const
{
    if (m_blockSizeMode != 0)
        return static_cast<unsigned long>(record.st_blocks) * BlockBytes;
    const auto size = static_cast<unsigned long>(record.st_size);
    return (size + BlockBytes - 1) / BlockBytes * BlockBytes;
}

unsigned long Interface::getFileSize(const char* path) const
{
    struct stat record;
    if (Utility_vst_kelta_keltb::stat(path, &record) != ContRes_Success || !S_ISREG(record.st_mode))
        return 0;
    return kilobytes(getAlignmentFileSize(record));
}

// Adds bytes first and converts once: three files of 512 bytes make 1536 bytes, reported as 2 and
// not 3. path is changed in place, so a pattern's a.ptn comes back as a.pmt and a song's a.sng as
// a.smt. A file for which stat fails adds nothing.
unsigned long Interface::getContentSize(uint32_t type, std::string& path) const
{
    unsigned long total = 0;
    const auto add = [&] {
        struct stat record;
        if (Utility_vst_kelta_keltb::stat(path.c_str(), &record) == ContRes_Success)
            total += getAlignmentFileSize(record);
    };
    add();
    if (type == ContType_Pattern) {
        replaceExtension(path, ".ptn", ".pch");
        add();
        replaceExtension(path, ".pch", ".pmt");
        add();
    } else if (type == ContType_Song) {
        replaceExtension(path, ".sng", ".smt");
        add();
    }
    return kilobytes(total);
}

// directory has to end in a slash, because entry names are appended to it directly; the recursive
// call adds the slash itself.
unsigned long Interface::getContentsFileSize(const char* directory) const
{
    DirectoryScan scan(directory);
    struct stat record;
    if (!scan.isOpen() || Utility_vst_kelta_keltb::stat(directory, &record) != ContRes_Success ||
        !S_ISDIR(record.st_mode))
        return 0;
    unsigned long sum = 0;
    while (const char* name = scan.next()) {
        const std::string full = std::string(directory) + name;
        // lstat reports a link as a link, which is neither of the two kinds below, so it adds
        // nothing and cannot lead the walk into a loop. A failure ends the walk with the sum so
        // far.
        if (Utility_vst_kelta_keltb::lstat(full.c_str(), &record) != ContRes_Success)
            break;
        // The recursive result is in kilobytes and goes back to bytes here, so a subdirectory
        // holding one 512-byte block adds 1024 bytes to its parent.
        if (S_ISREG(record.st_mode))
            sum += getAlignmentFileSize(record);
        else if (S_ISDIR(record.st_mode))
            sum += getContentsFileSize((full + "/").c_str()) * 1024;
    }
    return kilobytes(sum);
}

unsigned long Interface::getFixedDataFileSize(uint32_t type, const std::string& directory) const
{
    const std::string folder = directory + getSubDirectoryName(type);
    DirectoryScan scan(folder);
    if (!scan.isOpen())
        return 0;
    const char* extension = getDataFileExtension(type);
    while (const char* name = scan.next()) {
        struct stat record;
        if (std::strstr(name, extension) &&
            Utility_vst_kelta_keltb::stat((folder + name).c_str(), &record) == ContRes_Success)
            return kilobytes(getAlignmentFileSize(record));
    }
    return 0;
}

unsigned long Interface::getContentsSize(uint32_t type, const std::string& directory) const
{
    // Both parts are rounded before they are added: 512 bytes in each give 1 + 1 = 2.
    return getFileSize((directory + getConfigurationName(type)).c_str()) +
           getContentsFileSize((directory + getSubDirectoryName(type)).c_str());
}

unsigned long Interface::getContentsCapacity(uint32_t type) const
{
    switch (type) {
    case ContType_MultiTemplate:
    case ContType_Master:
    case ContType_Performance:
    case ContType_Voice:
    case ContType_Waveform:
    case ContType_Remote:
        return 4096;
    case ContType_Arpeggio:
    case ContType_Pattern:
    case ContType_Song:
        return 1024;
    default:
        return 0;
    }
}

} // namespace ContSrv_vst_kelta_keltb
