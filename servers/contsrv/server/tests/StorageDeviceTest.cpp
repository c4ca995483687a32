/*
 * Tests storage devices without real hardware: how a device gets its display name and file system
 * kind, how the manager keeps a symbolic link for each mounted device in its storage directory,
 * and how hotplug log lines turn into connection records. Each test works in a temporary directory
 * of its own, whose path ends in a slash so that link names can simply be appended.
 */
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/server/StorageDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ContSrv_vst_kelta_keltb;
namespace fs = std::filesystem;

namespace {

class StorageDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // result is read from that same string.
        std::string pattern = (fs::temp_directory_path() / "contsrv-devices-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern + "/";
    }
    // remove_all deletes symbolic links themselves and does not follow them, so the /media targets
    // of the links stay untouched.
    void TearDown() override { fs::remove_all(directory); }

    std::string directory;
};

TEST_F(StorageDeviceTest, TheManagerStartsWithTheInternalStorage)
{
    StorageDeviceManager manager(directory.c_str());
    ASSERT_EQ(manager.devices().size(), 1u);
    const StorageDevice* internal = manager.getDeviceFromName("internal");
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(internal->devicePath, "/dev/mtdblock7");
    EXPECT_EQ(internal->mountPoint, directory + "internal");
    EXPECT_EQ(internal->fileSystem, StorageDevice::FileSystem_Yaffs2);
    EXPECT_FALSE(internal->removable);
    // The built-in device keeps its label; a change is turned down.
    EXPECT_EQ(manager.changeVolumeLabel("/dev/mtdblock7", "X"), ContRes_DoNothing);
}

TEST_F(StorageDeviceTest, DisplayNamesFollowLabelAndMountPoint)
{
    struct Case {
        const char* fileSystem;
        const char* label;
        const char* name;
        StorageDevice::_FileSystem kind;
    };
    // Trailing blanks are cut from a label before it is joined to "sdb1", and "NO NAME" counts as
    // having no label. A file system outside the known kinds, or none at all, makes the device
    // unformatted, and then even a given label such as "DISK" is not shown.
    const Case cases[] = {
        {"vfat", "MYSTICK  ", "MYSTICK_sdb1", StorageDevice::FileSystem_Vfat},
        {"vfat", "NO NAME", "sdb1", StorageDevice::FileSystem_Vfat},
        {"mac_partition_map", "", "sdb1", StorageDevice::FileSystem_Iso9660},
        {"ntfs", "DISK", "unformatted device (sdb1)", StorageDevice::FileSystem_None},
        {nullptr, nullptr, "unformatted device (sdb1)", StorageDevice::FileSystem_None},
    };
    for (const Case& c : cases) {
        StorageDevice device("/dev/sdb1", "/media/sdb1", c.fileSystem, c.label, true);
        EXPECT_EQ(device.displayName, c.name) << c.name;
        EXPECT_EQ(device.fileSystem, c.kind) << c.name;
    }
}

TEST_F(StorageDeviceTest, DevicesAreLinkedReplacedRelabelledAndRemoved)
{
    StorageDeviceManager manager(directory.c_str());
    EXPECT_EQ(manager.addDevice("/dev/sda1", "/media/sda1", "vfat", "STICK"), ContRes_Success);
    EXPECT_TRUE(fs::is_symlink(directory + "STICK_sda1"));
    EXPECT_EQ(manager.changeVolumeLabel("/dev/sda1", "RENAMED"), ContRes_Success);
    // The link is named after the display name, so a new label has to remove the old link as well
    // as make a new one.
    EXPECT_FALSE(fs::is_symlink(directory + "STICK_sda1"));
    EXPECT_TRUE(fs::is_symlink(directory + "RENAMED_sda1"));

    // The same path again replaces the device; no mount point removes it.
    EXPECT_EQ(manager.addDevice("/dev/sda1", "/media/sda1", "vfat", "OTHER"), ContRes_Success);
    // Two devices are the internal storage and sda1; the repeated path added no third.
    EXPECT_EQ(manager.devices().size(), 2u);
    EXPECT_EQ(manager.addDevice("/dev/sda1", nullptr, "vfat", "OTHER"), ContRes_DoNothing);
    EXPECT_EQ(manager.devices().size(), 1u);
    // The call without a mount point has already removed the device, so there is nothing left to
    // remove.
    EXPECT_EQ(manager.removeDevice("/dev/sda1"), ContRes_DoNothing);

    // A label cannot lead the link out of the storage directory.
    manager.addDevice("/dev/sdc1", "/media/sdc1", "vfat", "../../escape");
    EXPECT_FALSE(fs::exists(directory + "../../escape_sdc1"));
    // Success shows that the device was registered in spite of its label.
    EXPECT_EQ(manager.removeDevice("/dev/sdc1"), ContRes_Success);
}

TEST_F(StorageDeviceTest, HotplugLogLinesBecomeConnectionRecords)
{
    struct Case {
        const char* line;
        bool connect;
        const char* device;
        const char* fileSystem;
        const char* label;
    };
    // An item counts only once a comma closes it: the second line lacks the last comma and so
    // loses its label. A "connect" without a device path does not count as a connection, and
    // missing items leave their fields empty.
    const Case cases[] = {
        {"connect,/dev/sda1,/media/sda1,vfat,STICK,", true, "/dev/sda1", "vfat", "STICK"},
        {"connect,/dev/sda1,/media/sda1,vfat,STICK", true, "/dev/sda1", "vfat", ""},
        {"disconnect,/dev/sda1,", false, "/dev/sda1", "", ""},
        {"connect,", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        StorageDeviceManager::getHotplugLogLineItems(nullptr, items, c.line);
        StorageDeviceManager::DeviceConnectionRecord record;
        StorageDeviceManager::setConnectionRecordFromHotplugLogLineItems(record, items);
        EXPECT_EQ(record.connect, c.connect) << c.line;
        EXPECT_EQ(record.devicePath, c.device) << c.line;
        EXPECT_EQ(record.fileSystem, c.fileSystem) << c.line;
        EXPECT_EQ(record.volumeLabel, c.label) << c.line;
    }
    StorageDeviceManager manager(directory.c_str());
    StorageDeviceManager::DeviceConnectionRecord record;
    // Without a log path there is nothing to read, which is reported as a code.
    EXPECT_EQ(manager.getConnectionRecordFromHotplugLog(record, nullptr), ContRes_DoNothing);
}

} // namespace
