/*
 * Wraps a handful of POSIX file calls and turns their failures into result codes. Each wrapper
 * makes its call and, when that fails, asks `getError` at once, because errno holds just the
 * latest failure and a later call may overwrite it. `copy` builds on `mkstemp` for its temporary
 * file and carries the first failure through its cleanup.
 */
#include "servers/contsrv/files/Utility.h"

#include "servers/contsrv/files/ContResult.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Takes off one slash and turns null into an empty path, which the system calls refuse as not
// found. With the slash kept, `lstat` on "link/" would follow the symbolic link instead of
// describing it.
std::string withoutTrailingSlash(const char* path)
{
    std::string copy = path ? path : "";
    if (!copy.empty() && copy.back() == '/')
        copy.pop_back();
    return copy;
}

uint32_t errnoToResult(int number, uint32_t fallback)
{
    switch (number) {
    case EPERM:
    case EACCES:
        return ContRes_PermissionDenied;
    case ENOENT:
        return ContRes_FileNotFound;
    case EIO:
        return ContRes_BadDisk;
    case EBADF:
    case EINVAL:
        return ContRes_InvalidParameter;
    // Systems may report either number when a directory to be removed still has entries, so both
    // give the same code.
    case EEXIST:
    case ENOTEMPTY:
        return ContRes_NotEmptyDirectory;
    case ENOTDIR:
        return ContRes_NotDirectory;
    case EISDIR:
        return ContRes_IllegalFileName;
    case ENOSPC:
        return ContRes_DiskFull;
    case EROFS:
        return ContRes_DiskWriteProtected;
    case ENAMETOOLONG:
        return ContRes_FileNameTooLong;
    default:
        return fallback;
    }
}

} // namespace

uint32_t Utility_vst_kelta_keltb::getError(uint32_t fallback)
{
    const uint32_t result = errnoToResult(errno, fallback);
    // Cleared so that a later call does not report this failure again.
    errno = 0;
    return result;
}

uint32_t Utility_vst_kelta_keltb::stat(const char* path, struct stat* status)
{
    if (::stat(withoutTrailingSlash(path).c_str(), status) != 0)
        return getError(ContRes_StatError);
    return ContRes_Success;
}

uint32_t Utility_vst_kelta_keltb::lstat(const char* path, struct stat* status)
{
    if (::lstat(withoutTrailingSlash(path).c_str(), status) != 0)
        return getError(ContRes_StatError);
    return ContRes_Success;
}

uint32_t Utility_vst_kelta_keltb::remove(const char* path)
{
    if (std::remove(withoutTrailingSlash(path).c_str()) != 0)
        return getError(ContRes_RemoveError);
    return ContRes_Success;
}

uint32_t Utility_vst_kelta_keltb::copy(const char* from, const char* to)
{
    FILE* source = std::fopen(from, "rb");
    if (!source)
        return getError(ContRes_OpenError);
    // The copy goes to a temporary file beside the target, reaches the disk,
    // and only then replaces the target: a failed or interrupted copy leaves
    // the old target whole.
    std::string temporary = to;
    // `mkstemp` creates the file readable and writable by its owner alone, hence the wider mode
    // set right after.
    const int fd = mkstemp(temporary);
    if (fd < 0) {
        // Taken before `fclose`, which may change errno.
        const uint32_t result = getError(ContRes_OpenError);
        std::fclose(source);
        return result;
    }
    ::fchmod(fd, 0644);
    std::vector<char> block(4096);
    uint32_t result = ContRes_Success;
    for (;;) {
        const size_t got = std::fread(block.data(), 1, block.size(), source);
        // A short block is either the end of the file or an error, and `ferror` tells which.
        if (got < block.size() && std::ferror(source)) {
            result = getError(ContRes_ReadError);
            break;
        }
        size_t put = 0;
        // `write` may take fewer bytes than asked, so the rest is offered again until the block is
        // out.
        while (put < got) {
            const ssize_t written = ::write(fd, block.data() + put, got - put);
            if (written <= 0)
                break;
            put += static_cast<size_t>(written);
        }
        if (put < got) {
            result = getError(ContRes_WriteError);
            break;
        }
        // A short block without an error is the last one. A source of exactly 4096 bytes takes a
        // second pass that reads nothing and ends here.
        if (got < block.size())
            break;
    }
    std::fclose(source);
    if (result == ContRes_Success && ::fsync(fd) != 0)
        result = getError(ContRes_WriteError);
    // The descriptor is closed whatever happened before, but a failed close counts only when
    // nothing failed earlier, so the first failure is the one reported.
    if (::close(fd) != 0 && result == ContRes_Success)
        result = getError(ContRes_WriteError);
    // Renaming within a directory replaces the target in one step, so readers find the old file or
    // the new one and no half-written mix.
    if (result == ContRes_Success && std::rename(temporary.c_str(), to) != 0)
        result = getError(ContRes_WriteError);
    if (result != ContRes_Success)
        ::unlink(temporary.c_str());
    return result;
}

int Utility_vst_kelta_keltb::mkstemp(std::string& path)
{
    const size_t slash = path.rfind('/');
    // "/a/b.txt" gives the pattern "/a/XXXXXX". `::mkstemp` writes the chosen name into that
    // buffer, so it has to be writable, and `path` is touched just on success.
    std::string pattern = (slash == std::string::npos ? std::string() : path.substr(0, slash)) + "/XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0)
        path = pattern;
    return fd;
}

} // namespace ContSrv_vst_kelta_keltb
