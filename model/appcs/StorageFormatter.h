#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/ShellCommand.h"
#include "servers/contsrv/server/StorageDevice.h"

#include <cstdint>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// Formats a storage device of the instrument: a flash device (file system
// kind 3) is erased between an unmount and a remount of its mount point; any
// other device gets a FAT32 file system and is then registered with the
// automounter.
//
// The tools exist on the instrument only. Without a runner (a desktop host)
// every format is refused with a log line and ContRes_PermissionDenied,
// before any command is built.
class ORV_APPCS_EXPORT StorageFormatter {
public:
    // `runner` null: a desktop host.
    explicit StorageFormatter(CommandRunner* runner);
    virtual ~StorageFormatter() = default;

    // A null device: ContRes_InvalidParameter. A format tool that fails:
    // ContRes_WriteError (a flash device is remounted all the same, a FAT32
    // device is not registered).
    uint32_t format(const char* device, const char* mountPoint, const char* label,
                    StorageDevice::_FileSystem fileSystem);

    // The flash device behind a block device: the first "mtdblock" becomes "mtd".
    static CommandLine makeYaffs2FormatCommand(const std::string& device);
    static CommandLine makeSectorSizeCommand(const std::string& device);
    // An empty label leaves the "-n" option out.
    static CommandLine makeVfatFormatCommand(const std::string& device, const std::string& sectorSize,
                                             const std::string& label);
    static CommandLine makeUnmountCommand(const std::string& mountPoint);
    static CommandLine makeRemountCommand(const std::string& mountPoint);
    // The mount point's name: without a leading "/media/".
    static CommandLine makeAutofsRegisterCommand(const std::string& device, const std::string& mountPoint);

private:
    uint32_t executeLogicalFormat(const std::string& device, const std::string& label,
                                  StorageDevice::_FileSystem fileSystem);
    CommandRunner* m_runner;
};

} // namespace ContSrv_vst_kelta_keltb
