// Shared directories and storage devices of the station.
#include "model/appcs/StationServer.h"

#include "foundation/wstd/WDebug.h"
#include "model/appcs/DfReport.h"
#include "model/appcs/StorageFormatter.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/server/Netpath.h"

#include <dirent.h>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

using WSTD_vst_kelta_keltb::WDebug;

// Null arguments end the call before anything is logged. The log line names the host and the share
// but leaves out the user and the password.
uint32_t StationServer::mountSharedDirectory(const char* host, const char* share, const char* storageDirectory,
                                             const char* user, const char* password)
{
    if (!host || !share || !storageDirectory || !user || !password)
        return ContRes_DoNothing;
    WDebug::dumpError("StationServer: mounting //%s/%s is refused on a desktop host\n", host, share);
    return ContRes_MountError;
}

uint32_t StationServer::remountSharedDirectory(const char* path)
{
    if (!path)
        return ContRes_DoNothing;
    std::string user, password, host, share;
    // The parse fills four strings, but only host and share are used below; the login entry of the
    // browser is looked up by host alone.
    Netpath::parse(path, user, password, host, share);
    // A host without a login entry has nothing to mount again, so the answer is ContRes_DoNothing
    // whether or not rmdir removed the directory.
    if (!m_browser->getLoginEntry(host)) {
        // A mount point left behind: only an empty directory of the storage.
        if (isInStorage(path))
            ::rmdir(path);
        return ContRes_DoNothing;
    }
    WDebug::dumpError("StationServer: mounting //%s/%s again is refused on a desktop host\n", host.c_str(),
                      share.c_str());
    return ContRes_MountError;
}

uint32_t StationServer::unmountSharedDirectory(const char* host, const char* share, const char*)
{
    // The null tests come first, so the lookup gets a real host. The third argument is ignored.
    if (!host || !share || !m_browser->getLoginEntry(host))
        return ContRes_DoNothing;
    WDebug::dumpError("StationServer: unmounting //%s/%s is refused on a desktop host\n", host, share);
    return ContRes_MountError;
}

uint32_t StationServer::getHostList(std::vector<std::string>& hosts)
{
    return m_browser->getHostList(hosts);
}

uint32_t StationServer::getSharedDirectoryList(const char* host, const char* user, const char* password,
                                               std::vector<std::string>& shares)
{
    // An empty user name is passed on as null, so the browser gets one form for "no user"; the
    // password goes through unchanged.
    return m_browser->getSharedDirectoryList(host, user && *user ? user : nullptr, password, shares);
}

uint32_t StationServer::getStorageDeviceCapacity(const char* directory, unsigned long& total, unsigned long& used)
{
    // Both sizes are cleared before the first check, so the early returns below leave zeros and
    // not the caller's old values.
    total = 0;
    used = 0;
    if (!directory || directory[0] != '/')
        return ContRes_InvalidParameter;
    // The directory is opened only to prove that it can be, and is closed at once. One that fails
    // here gets its own error code, and df is not run for it.
    DIR* opened = ::opendir(directory);
    if (!opened)
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    ::closedir(opened);
    // "--" ends the options of df, so the directory is read as an operand. The output lines exist
    // only after execute(), and takeoutSize() picks the directory's sizes from them.
    ShellCommand command({{"df", "--", directory}, {}}, m_runner);
    command.execute();
    return DfReport::takeoutSize(command.outputLines(), directory, total, used);
}

uint32_t StationServer::executeStorageDeviceFormat(const char* devicePath, const char* mountPoint,
                                                   const char* volumeLabel, StorageDevice::_FileSystem fileSystem)
{
    const std::string internal = storageDirectoryPath() + StorageDeviceManager::SubdirName_Internal;
    // The null tests must stay in front, since a std::string cannot be built from null. Device
    // name and mount point must both match, and the mount point exactly: one with a trailing "/"
    // goes to StorageFormatter instead.
    if (devicePath && mountPoint && std::string(devicePath) == StorageDeviceManager::DeviceName_Internal &&
        internal == mountPoint) {
        // The internal storage is a folder of the storage directory here.
        if (::access(mountPoint, F_OK) != 0)
            return ContRes_Success;
        return removeAllFile(internal + "/", true);
    }
    // The null runner marks a desktop host, so a device ends in ContRes_PermissionDenied and a
    // null device in ContRes_InvalidParameter.
    return StorageFormatter(nullptr).format(devicePath, mountPoint, volumeLabel, fileSystem);
}

} // namespace ContSrv_vst_kelta_keltb
