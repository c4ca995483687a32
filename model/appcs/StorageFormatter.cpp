/*
 * Builds the command lines that format a storage device and runs them through the given
 * CommandRunner. format() checks its arguments, picks the order of steps for the file system and
 * leaves the formatting itself to executeLogicalFormat(). The static make functions only put
 * arguments together and run nothing. The exit status of the format tool, and for FAT32 also the
 * sector size reading before it, decides the result; the outcomes of the mount and registration
 * commands do not.
 */
#include "model/appcs/StorageFormatter.h"

#include "foundation/wstd/WDebug.h"
#include "servers/contsrv/files/ContResult.h"

namespace ContSrv_vst_kelta_keltb {

using WSTD_vst_kelta_keltb::WDebug;

namespace {

// The sector size the tool prints: its first line, digits only.
bool sectorSizeOf(const CommandOutcome& outcome, std::string& size)
{
    // Without a line break find() gives npos and the whole output is taken. "512" followed by a
    // line break gives "512", while "512 bytes" fails the digit test below.
    size = outcome.output.substr(0, outcome.output.find('\n'));
    return outcome.exitStatus == 0 && !size.empty() && size.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

StorageFormatter::StorageFormatter(CommandRunner* runner) : m_runner(runner)
{
}

uint32_t StorageFormatter::format(const char* device, const char* mountPoint, const char* label,
                                  StorageDevice::_FileSystem fileSystem)
{
    if (!device)
        return ContRes_InvalidParameter;
    // This comes after the device test, so a null device is reported as a bad parameter on a
    // desktop host too.
    if (!m_runner) {
        WDebug::dumpError("StorageFormatter: formatting %s is refused on a desktop host\n", device);
        return ContRes_PermissionDenied;
    }
    // Null texts become empty strings here, since a std::string must not be built from null; an
    // empty name later means no volume label.
    const std::string point = mountPoint ? mountPoint : "";
    const std::string name = label ? label : "";
    if (fileSystem == StorageDevice::FileSystem_Yaffs2) {
        m_runner->run(makeUnmountCommand(point), false);
        // The result is held back, not returned at once, so that the remount below runs after a
        // failed erase as well.
        const uint32_t result = executeLogicalFormat(device, name, fileSystem);
        m_runner->run(makeRemountCommand(point), false);
        return result;
    }
    if (const uint32_t result = executeLogicalFormat(device, name, fileSystem); result != ContRes_Success)
        return result;
    // Reached only after a successful format, so the automounter is not told of a device without
    // its new file system.
    m_runner->run(makeAutofsRegisterCommand(device, point), false);
    return ContRes_Success;
}

// Needs a runner: m_runner is used without a test here, and format() has already turned the null
// case away.
uint32_t StorageFormatter::executeLogicalFormat(const std::string& device, const std::string& label,
                                                StorageDevice::_FileSystem fileSystem)
{
    CommandLine command;
    if (fileSystem == StorageDevice::FileSystem_Yaffs2) {
        command = makeYaffs2FormatCommand(device);
    } else {
        std::string sectorSize;
        // An unusable sector size ends the call before the FAT32 command is built, so the device
        // is still untouched.
        if (!sectorSizeOf(m_runner->run(makeSectorSizeCommand(device), false), sectorSize))
            return ContRes_WriteError;
        command = makeVfatFormatCommand(device, sectorSize, label);
    }
    return m_runner->run(command, false).exitStatus == 0 ? ContRes_Success : ContRes_WriteError;
}

CommandLine StorageFormatter::makeYaffs2FormatCommand(const std::string& device)
{
    // "/dev/mtdblock3" becomes "/dev/mtd3", the 8 being the length of "mtdblock". A name without
    // that text is passed on as it is.
    std::string flash = device;
    if (const size_t at = flash.find("mtdblock"); at != std::string::npos)
        flash.replace(at, 8, "mtd");
    return {{"/usr/sbin/flash_eraseall", flash}, {}};
}

CommandLine StorageFormatter::makeSectorSizeCommand(const std::string& device)
{
    return {{"/usr/bin/orvane/sectorsize", device}, {}};
}

CommandLine StorageFormatter::makeVfatFormatCommand(const std::string& device, const std::string& sectorSize,
                                                    const std::string& label)
{
    // The sector size must be the digits that sectorSizeOf() accepted, since it goes onto the
    // command line unchanged. "-I" lets the tool use a whole device that has no partition table.
    CommandLine command{{"/sbin/mkfs.vfat", "-F32", "-I", "-S", sectorSize}, {}};
    if (!label.empty())
        command.arguments.insert(command.arguments.end(), {"-n", label});
    // The device is the operand and goes last, after the optional label.
    command.arguments.push_back(device);
    return command;
}

CommandLine StorageFormatter::makeUnmountCommand(const std::string& mountPoint)
{
    return {{"/bin/umount", mountPoint}, {}};
}

CommandLine StorageFormatter::makeRemountCommand(const std::string& mountPoint)
{
    return {{"/bin/mount", mountPoint}, {}};
}

CommandLine StorageFormatter::makeAutofsRegisterCommand(const std::string& device, const std::string& mountPoint)
{
    // "/media/usb1" is registered as "usb1"; "/mnt/usb1" lacks the prefix and is registered whole.
    const std::string prefix = "/media/";
    const std::string name = mountPoint.starts_with(prefix) ? mountPoint.substr(prefix.size()) : mountPoint;
    return {{"/usr/bin/orvane/autofs-register", device, name}, {}};
}

} // namespace ContSrv_vst_kelta_keltb
