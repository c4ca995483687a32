/*
 * Provides the user's private folder and builds the paths of entries in it. Both methods report
 * failure as an empty string, and entry refuses an empty folder, so a failed path() carries over
 * to the entries built from it.
 */
#include "servers/evtsrv/IpcFolder.h"

#include "foundation/wstd/WDebug.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

std::string folderPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value is ignored because the folder would then depend on each process's working
    // directory.
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/evtsrv";
    return "/tmp/evtsrv-" + std::to_string(geteuid());
}

} // namespace

std::string IpcFolder::path()
{
    const std::string folder = folderPath();
    // EEXIST is no error: another process may have created the folder first, and the checks below
    // decide whether it is used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        WDebug::dumpError("IpcFolder:: can't create %s / error = %s.\n", folder.c_str(), std::strerror(errno));
        return "";
    }
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        WDebug::dumpError("IpcFolder:: %s is not a folder of this user; refused.\n", folder.c_str());
        return "";
    }
    if ((info.st_mode & 07777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
        WDebug::dumpError("IpcFolder:: can't restrict %s to its owner; refused.\n", folder.c_str());
        return "";
    }
    return folder;
}

std::string IpcFolder::entry(const std::string& folder, const char* name, const char* suffix)
{
    // The suffix counts towards the limit: with a NAME_MAX of 255, a 250-character name still fits
    // with ".fifo", but 251 does not.
    if (folder.empty() || !name || name[0] == '\0' || std::strchr(name, '/') || std::strcmp(name, ".") == 0 ||
        std::strcmp(name, "..") == 0 || std::strlen(name) + std::strlen(suffix) > NAME_MAX)
        return "";
    return folder + "/" + name + suffix;
}

} // namespace EvtSrv_vst_kelta_keltb
