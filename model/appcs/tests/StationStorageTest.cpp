/*
 * Runs the server's shared-directory, capacity and format calls against real directories of the
 * fixture, while a scripted runner answers the external commands. A test prepares directories,
 * login entries or runner replies, calls the server, and compares the result code with what is
 * left on disk and in the runner's command list. An empty command list proves that a call was
 * answered without starting any tool. Paths inside the storage are formed by appending a bare
 * name, so the storage path has to end in a slash.
 */
#include "model/appcs/tests/StationFixture.h"

#include "servers/contsrv/server/Netpath.h"

#include <fstream>

namespace StationTest {

using StationStorageTest = StationFixture;

TEST_F(StationStorageTest, MountsAreRefusedWithoutTouchingTheStorage)
{
    const std::string storage = server->storageDirectoryPath();
    // The empty braces become a default directory_iterator, which is the end iterator, so this
    // counts the direct entries of the storage. The same count afterwards shows that no mount
    // point was created.
    const auto before = std::distance(std::filesystem::directory_iterator(storage), {});
    EXPECT_EQ(server->mountSharedDirectory("host", "share", storage.c_str(), "user", "pass\"word"),
              ContRes_MountError);
    EXPECT_EQ(server->mountSharedDirectory("host", nullptr, storage.c_str(), "user", ""), ContRes_DoNothing);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), before);

    // Without a login entry for the host there is nothing to do. The entry added next stays in the
    // browser, so this check has to come first.
    EXPECT_EQ(server->unmountSharedDirectory("host", "share", storage.c_str()), ContRes_DoNothing);
    server->browser().addLoginEntry("host", "user", "secret");
    EXPECT_EQ(server->unmountSharedDirectory("host", "share", storage.c_str()), ContRes_MountError);
    EXPECT_TRUE(runner.commands.empty());
}

TEST_F(StationStorageTest, ARemountWithoutLoginRemovesOnlyAnEmptyMountPointOfTheStorage)
{
    // Both directories get the same generated name, so only their place, inside or outside the
    // storage, can explain the different outcome.
    std::string name;
    Netpath::generate("user", "pw", "host", "share", name);
    const std::string inside = server->storageDirectoryPath() + name;
    std::filesystem::create_directories(inside);
    EXPECT_EQ(server->remountSharedDirectory(inside.c_str()), ContRes_DoNothing);
    EXPECT_FALSE(std::filesystem::exists(inside));

    const std::string outside = base + "/" + name;
    std::filesystem::create_directories(outside);
    EXPECT_EQ(server->remountSharedDirectory(outside.c_str()), ContRes_DoNothing);
    EXPECT_TRUE(std::filesystem::exists(outside));

    server->browser().addLoginEntry("host", "user", "pw");
    // The first remount removed this directory, so it is created again. With a login the call ends
    // in a mount error and keeps the directory, although it is empty.
    std::filesystem::create_directories(inside);
    EXPECT_EQ(server->remountSharedDirectory(inside.c_str()), ContRes_MountError);
    EXPECT_TRUE(std::filesystem::exists(inside));
}

TEST_F(StationStorageTest, CapacityComesFromTheDfLineOfTheDirectoryTheLastLineToo)
{
    const std::string directory = server->storageDirectoryPath() + "usb";
    std::filesystem::create_directories(directory);
    // The df line has no newline at its end, so an unterminated last line must be read too. Its
    // second and third columns give 1000 and 200.
    runner.answer(0, "Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sdb1 1000 200 800 20% " + directory);
    unsigned long total = 1, used = 1;
    EXPECT_EQ(server->getStorageDeviceCapacity(directory.c_str(), total, used), ContRes_Success);
    EXPECT_EQ(total, 1000u);
    EXPECT_EQ(used, 200u);
    ASSERT_EQ(runner.commands.size(), 1u);
    EXPECT_EQ(runner.commands[0].arguments, (std::vector<std::string>{"df", "--", directory}));

    // A failing df must not leave the earlier figures behind: 1000 and 200 both become 0.
    runner.answer(1, "");
    EXPECT_EQ(server->getStorageDeviceCapacity(directory.c_str(), total, used), ContRes_DoNothing);
    EXPECT_EQ(total, 0u);
    EXPECT_EQ(used, 0u);
}

TEST_F(StationStorageTest, CapacityOfWhatIsNotADirectoryRunsNoCommand)
{
    unsigned long total = 1, used = 1;
    EXPECT_EQ(server->getStorageDeviceCapacity((base + "/missing").c_str(), total, used), ContRes_FileNotFound);
    EXPECT_EQ(server->getStorageDeviceCapacity("relative", total, used), ContRes_InvalidParameter);
    EXPECT_EQ(server->getStorageDeviceCapacity(nullptr, total, used), ContRes_InvalidParameter);
    EXPECT_EQ(total + used, 0u);
    EXPECT_TRUE(runner.commands.empty());
}

TEST_F(StationStorageTest, TheFactoryFormatEmptiesTheInternalStorageWithoutFollowingLinks)
{
    const std::string internal = server->storageDirectoryPath() + StorageDeviceManager::SubdirName_Internal;
    const std::string kept = base + "/kept";
    std::filesystem::create_directories(internal + "/folder");
    std::filesystem::create_directories(kept);
    std::ofstream(internal + "/folder/file") << "x";
    std::ofstream(kept + "/precious") << "y";
    // The link leads out of the internal storage, so deleting through it would take the precious
    // file along.
    std::filesystem::create_directory_symlink(kept, internal + "/link");

    EXPECT_EQ(server->executeStorageDeviceFormat(StorageDeviceManager::DeviceName_Internal, internal.c_str(), "",
                                                 StorageDevice::FileSystem_Yaffs2),
              ContRes_Success);
    EXPECT_TRUE(std::filesystem::is_directory(internal));
    EXPECT_FALSE(std::filesystem::exists(internal + "/folder/file"));
    // is_symlink looks at the link itself, whereas exists would follow it to the kept directory.
    EXPECT_FALSE(std::filesystem::is_symlink(internal + "/link"));
    EXPECT_TRUE(std::filesystem::exists(kept + "/precious"));
    EXPECT_TRUE(runner.commands.empty());
}

TEST_F(StationStorageTest, FormattingAnyOtherDeviceIsRefused)
{
    EXPECT_EQ(server->executeStorageDeviceFormat("/dev/sdb1", "/media/usb", "LABEL", StorageDevice::FileSystem_Vfat),
              ContRes_PermissionDenied);
    // The device name is the accepted one here, so the refusal comes from the mount point, which
    // is not the server's internal directory.
    EXPECT_EQ(server->executeStorageDeviceFormat(StorageDeviceManager::DeviceName_Internal, "/media/internal", "",
                                                 StorageDevice::FileSystem_Yaffs2),
              ContRes_PermissionDenied);
    EXPECT_EQ(server->executeStorageDeviceFormat(nullptr, "/media/usb", "", StorageDevice::FileSystem_Vfat),
              ContRes_InvalidParameter);
    EXPECT_TRUE(runner.commands.empty());
}

} // namespace StationTest
