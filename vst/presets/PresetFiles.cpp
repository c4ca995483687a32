/*
 * Does the file system work for presets: names the user's preset folder, creates it, replaces
 * files in it and reads files within a size limit. replaceFile fills a temporary file and renames
 * it over the target only when each step before has succeeded, so a reader finds the old content
 * or the new, not a half-written mix. Failures come back as values, not exceptions raised here.
 */
#include "vst/presets/PresetFiles.h"

#include "vst/presets/PresetMetaInfo.h"
#include "vst/presets/VoiceText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace VstPresets_vst_kelta_keltb {

namespace {

std::string failure(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now; the error number of a failed close, 0 otherwise.
    int close()
    {
        const int result = ::close(m_fd);
        // Cleared even when the close failed, so the destructor won't close a number that may
        // belong to another file by then.
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// The error number of the first failed write, 0 when all bytes went out.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A short write is normal and the loop goes on with the rest. A result of 0 becomes EIO,
        // since retrying might never end.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

std::optional<std::string> userPresetFolder(std::string_view home)
{
    if (home.empty() || home.front() != '/')
        return std::nullopt;
    return std::string(home) + "/.vst3/presets/" + kPluginVendor + "/" + fileSafeName(kPluginName);
}

bool makeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Judges by the outcome: a folder that already existed is a success, a plain file of that name
    // is not.
    return std::filesystem::is_directory(folder, error);
}

std::optional<std::string> replaceFile(const std::string& folder, const std::string& name,
                                       std::string_view bytes)
{
    const std::string target = folder + "/" + name;
    // Placed in the target's folder because rename can't cross file systems. mkstemp replaces the
    // X characters in place, so pattern then holds the real name.
    std::string pattern = folder + "/." + name + ".XXXXXX";
    Descriptor temporary(::mkstemp(pattern.data()));
    if (temporary.get() < 0)
        return failure("cannot make a temporary file for", target, errno);

    // mkstemp makes the file private; a preset is read like any document.
    int error = ::fchmod(temporary.get(), 0644) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(temporary.get(), bytes);
    // Flushed before the rename, so the target's name doesn't move to data still waiting to be
    // written.
    if (error == 0 && ::fsync(temporary.get()) != 0)
        error = errno;
    // Closes in any case, but an earlier error number is kept.
    if (const int closed = temporary.close(); error == 0)
        error = closed;
    if (error == 0 && ::rename(pattern.c_str(), target.c_str()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlink(pattern.c_str());
    return failure("cannot write", target, error);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        // Repeats the limit because the file may grow after fstat.
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
}

} // namespace VstPresets_vst_kelta_keltb
