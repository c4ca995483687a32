/*
 * Checks which external commands StorageFormatter runs for each kind of file system, in which
 * order, and how a failing step changes the result. Each case scripts the replies, calls format
 * once and compares the complete argument lists. Without a runner, every format tried here is
 * refused.
 */
#include "model/appcs/StorageFormatter.h"
#include "model/appcs/tests/StationFixture.h"

namespace StationTest {

using Arguments = std::vector<std::vector<std::string>>;

namespace {

// Keeps one inner list per command, in the order they ran, so a single comparison covers order,
// count and arguments.
Arguments argumentsOf(const ScriptedRunner& runner)
{
    Arguments arguments;
    for (const CommandLine& command : runner.commands)
        arguments.push_back(command.arguments);
    return arguments;
}

} // namespace

TEST(StorageFormatterTest, FormatsRunTheirToolsInOrder)
{
    struct Case {
        const char* name;
        const char* device;
        const char* mountPoint;
        const char* label;
        StorageDevice::_FileSystem fileSystem;
        // Exit status and output for each command in turn. The first flash case scripts nothing
        // and relies on unscripted commands succeeding.
        std::vector<std::pair<int, std::string>> answers;
        uint32_t result;
        Arguments commands;
    };
    // Flash is unmounted, erased and mounted again, and the mount also runs after a failed erase
    // so that the storage comes back. Only the first "mtdblock" is shortened:
    // /dev/mtdblock7mtdblock becomes /dev/mtd7mtdblock. FAT32, also chosen for FileSystem_None,
    // first asks for the sector size, so "512\n" becomes the argument "512", while "512; reboot"
    // stops before mkfs. An empty label drops the -n option, and a label with quotes stays one
    // unchanged argument. Registration uses "usb1" for /media/usb1 but the whole path for
    // /mnt/usb.
    const Case cases[] = {
        {"flash: first mtdblock becomes mtd, between unmount and remount",
         "/dev/mtdblock7mtdblock",
         "/media/internal",
         "",
         StorageDevice::FileSystem_Yaffs2,
         {},
         ContRes_Success,
         {{"/bin/umount", "/media/internal"},
          {"/usr/sbin/flash_eraseall", "/dev/mtd7mtdblock"},
          {"/bin/mount", "/media/internal"}}},
        {"flash: a failing erase is still remounted",
         "/dev/mtdblock3",
         "/mnt/flash",
         nullptr,
         StorageDevice::FileSystem_Yaffs2,
         {{0, ""}, {1, ""}},
         ContRes_WriteError,
         {{"/bin/umount", "/mnt/flash"}, {"/usr/sbin/flash_eraseall", "/dev/mtd3"}, {"/bin/mount", "/mnt/flash"}}},
        {"FAT32 with a label, registered by its media name",
         "/dev/sdb1",
         "/media/usb1",
         "MY \"DISK\"",
         StorageDevice::FileSystem_Vfat,
         {{0, "512\n"}},
         ContRes_Success,
         {{"/usr/bin/orvane/sectorsize", "/dev/sdb1"},
          {"/sbin/mkfs.vfat", "-F32", "-I", "-S", "512", "-n", "MY \"DISK\"", "/dev/sdb1"},
          {"/usr/bin/orvane/autofs-register", "/dev/sdb1", "usb1"}}},
        {"FAT32 without a label, registered by its whole mount point",
         "/dev/sdc",
         "/mnt/usb",
         "",
         StorageDevice::FileSystem_None,
         {{0, "4096"}},
         ContRes_Success,
         {{"/usr/bin/orvane/sectorsize", "/dev/sdc"},
          {"/sbin/mkfs.vfat", "-F32", "-I", "-S", "4096", "/dev/sdc"},
          {"/usr/bin/orvane/autofs-register", "/dev/sdc", "/mnt/usb"}}},
        {"FAT32 format failing: no registration",
         "/dev/sdb1",
         "/media/usb1",
         "",
         StorageDevice::FileSystem_Vfat,
         {{0, "512"}, {1, ""}},
         ContRes_WriteError,
         {{"/usr/bin/orvane/sectorsize", "/dev/sdb1"}, {"/sbin/mkfs.vfat", "-F32", "-I", "-S", "512", "/dev/sdb1"}}},
        {"FAT32 with a sector size that is no number: no format",
         "/dev/sdb1",
         "/media/usb1",
         "",
         StorageDevice::FileSystem_Vfat,
         {{0, "512; reboot"}},
         ContRes_WriteError,
         {{"/usr/bin/orvane/sectorsize", "/dev/sdb1"}}},
        {"no device", nullptr, "/media/usb1", "", StorageDevice::FileSystem_Vfat, {}, ContRes_InvalidParameter, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runner for each case keeps replies and recorded commands from carrying over into
        // the next one.
        ScriptedRunner runner;
        for (const auto& [status, output] : c.answers)
            runner.answer(status, output);
        StorageFormatter formatter(&runner);
        EXPECT_EQ(formatter.format(c.device, c.mountPoint, c.label, c.fileSystem), c.result);
        EXPECT_EQ(argumentsOf(runner), c.commands);
    }
}

TEST(StorageFormatterTest, ADesktopHostRefusesEveryFormat)
{
    // A null runner means that no commands can be run, and both the FAT32 and the flash path must
    // report this as a refusal.
    StorageFormatter formatter(nullptr);
    EXPECT_EQ(formatter.format("/dev/sdb1", "/media/usb", "", StorageDevice::FileSystem_Vfat),
              ContRes_PermissionDenied);
    EXPECT_EQ(formatter.format("/dev/mtdblock7", "/media/internal", "", StorageDevice::FileSystem_Yaffs2),
              ContRes_PermissionDenied);
}

} // namespace StationTest
