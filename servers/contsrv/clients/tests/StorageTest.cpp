#include "servers/contsrv/clients/MessageReceiver.h"
#include "servers/contsrv/clients/tests/StorageFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace StorageTest {
namespace {

TEST_F(StorageClientTest, PathsAreMadeAbsoluteAndNormal)
{
    ASSERT_EQ(free->currentDirectory(), storage());
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"a/../b/./c//d", root + "/b/c/d"},
        {"/x/y/..", "/x"},
        {"/x/.", "/x"},
        {"/x/y/", "/x/y"},
        {"/", ""},
        {"/a", "/a"},
        {"..", root.substr(0, root.rfind('/'))},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(free->convertPath(c.path.c_str(), out), ContRes_Success) << c.path;
        EXPECT_EQ(out, c.expected) << c.path;
    }
}

TEST_F(StorageClientTest, ARestrictedClientSendsOnlyPathsInsideTheStorageDirectory)
{
    struct Case {
        std::string path;
        bool inside;
    };
    const Case cases[] = {
        {"sub/file", true},       {root, true},          {root + "/", true},
        {"/t/u", false},          {"..", false},         {"/t" + root + "/u", false},
        {root + "/../etc", false}, {root + "x/y", false}, {"/../" + root.substr(1), false},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(restricted->convertPath(c.path.c_str(), out), c.inside ? ContRes_Success : ContRes_IllegalFileName)
            << c.path;
    }
    EXPECT_EQ(restricted->makeDirectory("/tmp/outside", 0700), ContRes_IllegalFileName);
    EXPECT_FALSE(std::filesystem::exists("/tmp/outside"));
    EXPECT_EQ(restricted->renameDirectory("a", "../../escaped"), ContRes_IllegalFileName);
}

TEST_F(StorageClientTest, DirectoriesAreMadeListedEnteredRenamedAndRemoved)
{
    EXPECT_EQ(restricted->changeDirectory("."), ContRes_Success);
    EXPECT_EQ(restricted->makeDirectory("songs", 0700), ContRes_Success);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/songs"));
    EXPECT_EQ(restricted->makeDirectory("..", 0700), ContRes_IllegalFileName);

    std::vector<_FileListElement> list(1);
    EXPECT_EQ(restricted->getFileList(list, nullptr), ContRes_Success);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name, "songs");
    EXPECT_EQ(list[1].kind, 12u);

    EXPECT_EQ(restricted->changeDirectory("songs"), ContRes_Success);
    EXPECT_EQ(restricted->currentDirectory(), root + "/songs/");
    EXPECT_NE(restricted->changeDirectory("missing"), ContRes_Success);
    EXPECT_EQ(restricted->currentDirectory(), root + "/songs/");
    EXPECT_EQ(restricted->changeDirectory(".."), ContRes_Success);
    EXPECT_EQ(restricted->currentDirectory(), root + "/");

    EXPECT_EQ(restricted->renameDirectory("songs", "tunes"), ContRes_Success);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/tunes"));
    EXPECT_EQ(restricted->removeDirectory("tunes"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("removed 1"));
    EXPECT_FALSE(std::filesystem::exists(root + "/tunes"));
    EXPECT_EQ(restricted->removeDirectory(nullptr), ContRes_IllegalFileName);
}

TEST_F(StorageClientTest, RequestsCheckTheirArgumentsBeforeSending)
{
    struct Case {
        uint32_t source;
        uint32_t destination;
        bool sent;
    };
    const Case cases[] = {
        {ContentNumber_Bank2, ContentNumber_Bank4, true},   {ContentNumber_Bank2, ContentNumber_BankDrum, false},
        {ContentNumber_All, ContentNumber_All, true},       {ContentNumber_All, 3, false},
        {ContentNumber_BankDrum, ContentNumber_Bank1, false}, {7, ContentNumber_All, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restricted->loadContent(5, 1, c.source, c.destination),
                  c.sent ? ContRes_DoNothing : ContRes_InvalidParameter)
            << c.source << " " << c.destination;
    EXPECT_EQ(restricted->loadContent(ProjectId_Void, 1, 1, 1), ContRes_InvalidParameter);

    unsigned int requestId = 0;
    EXPECT_EQ(restricted->loadGenericFormat("a.wav", 9, requestId, 0, 0, 0), ContRes_InvalidParameter);
    EXPECT_EQ(requestId, 0xFFFFFFFFu);
    EXPECT_EQ(restricted->saveGenericFormat(nullptr, 7, requestId, 0, 0), ContRes_IllegalFileName);
    EXPECT_EQ(restricted->saveGenericFormat("a.wav", 11, requestId, 0, 0), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->requestSharedDirectoryList("host", nullptr, "pw"), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->mountSharedDirectory("h", "s", "u", nullptr), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->cancelLoadContent(ProjectId_Void), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->closeProject(ProjectId_Void), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->openProject(nullptr), ProjectId_Void);
    EXPECT_EQ(restricted->openProject("missing.V2B", requestId), ContRes_FileNotFound);
    EXPECT_EQ(requestId, ProjectId_Void);
    std::vector<_ContentListElement> contents;
    EXPECT_EQ(restricted->requestContentsList(ProjectId_Void, ContType_Voice, contents), ContRes_InvalidParameter);
    EXPECT_EQ(restricted->requestContentsList(9, ContType_Voice, contents), ContRes_Success);
    EXPECT_TRUE(contents.empty());
}

TEST_F(StorageClientTest, DevicesAndBackgroundAnswersReachTheHooks)
{
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(restricted->requestStorageDeviceList(names), ContRes_Success);
    EXPECT_EQ(names.front(), "kept");
    unsigned long capacity = 1, used = 1;
    EXPECT_NE(restricted->getStorageDeviceCapacity("nothing", capacity, used), ContRes_Success);
    EXPECT_EQ(restricted->formatStorageDevice("nothing", "LABEL", ""), ContRes_DoNothing);

    server->hostListHook = [](std::vector<std::string>& hosts) {
        hosts = {"alpha", "beta"};
        return ContRes_Success;
    };
    EXPECT_EQ(restricted->requestHostList(), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("hosts 2 1"));
    EXPECT_EQ(restricted->reflectNetworkSetup(), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("network"));

    client->ask(EvtTyp_ChangedStorageDevice, Request().text("connect").text("/dev/sdz").text("/mnt/z"));
    EXPECT_TRUE(restricted->waitFor("device"));
}

TEST_F(StorageClientTest, SharesAreMountedRemountedAndUnmountedThroughTheInstrumentHooks)
{
    EXPECT_EQ(restricted->requestSharedDirectoryList("studio", "guest", "pw"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("shares 0 1"));
    EXPECT_EQ(server->hostsAsked(), (std::vector<std::string>{"studio"}));

    EXPECT_EQ(restricted->mountSharedDirectory("studio", "samples", "guest", "pw"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("mounted 1"));
    EXPECT_EQ(restricted->unmountSharedDirectory("studio", "samples"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("unmounted 1"));
    EXPECT_EQ(server->shareCalls(), (std::vector<std::string>{"mount studio samples", "unmount studio samples"}));

    // Nothing mounted: the "all" forms touch no share, and unmounting all
    // has nothing to do.
    EXPECT_EQ(restricted->remountAllSharedDirectory(), ContRes_Success);
    EXPECT_EQ(restricted->unmountAllSharedDirectory(), ContRes_DoNothing);
    EXPECT_EQ(server->shareCalls().size(), 2u);

    // A mounted share is an entry of the storage directory; plain folders
    // beside it are never remounted or unmounted.
    const std::string mounted = "__smbAguestAAstudioAsamples";
    std::filesystem::create_directory(root + "/" + mounted);
    std::filesystem::create_directory(root + "/plain");
    EXPECT_EQ(restricted->remountSharedDirectory(mounted.c_str()), ContRes_Success);
    EXPECT_EQ(restricted->remountSharedDirectory("plain"), ContRes_Success);
    EXPECT_EQ(restricted->remountAllSharedDirectory(), ContRes_Success);
    server->shareResult = ContRes_CanNotConnect;
    EXPECT_EQ(restricted->unmountAllSharedDirectory(), ContRes_CanNotConnect);
    EXPECT_EQ(server->shareCalls(),
              (std::vector<std::string>{"mount studio samples", "unmount studio samples", "remount " + mounted,
                                        "remount " + mounted, "unmount studio samples"}));

    // A refused mount reaches the hook as a failure.
    EXPECT_EQ(restricted->mountSharedDirectory("studio", "other", "guest", "pw"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("mounted 0"));
}

// Every file below `directory` with its size.
std::map<std::string, uintmax_t> snapshot(const std::string& directory)
{
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
        files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return files;
}

TEST_F(StorageClientTest, FactoryAndDemoDataAreRefusedWithoutTheirProjectAndChangeNothing)
{
    const auto before = snapshot(base);
    EXPECT_NE(restricted->loadDemoData(1), ContRes_Success);
    ASSERT_EQ(restricted->loadFactoryData(1), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor(
        [](const std::string& note) { return note.starts_with("load ") && note.ends_with(" error 0"); }));
    EXPECT_EQ(snapshot(base), before);
}

TEST_F(StorageClientTest, ProjectsAreCopiedRenamedAndRemoved)
{
    const std::string bytes = "project";
    std::ofstream(root + "/a.V2B", std::ios::binary) << bytes;
    auto read = [&](const std::string& name) {
        std::ifstream in(root + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    EXPECT_EQ(restricted->copyProject("a.V2B", "b.V2B"), ContRes_Success);
    EXPECT_EQ(read("b.V2B"), bytes);
    EXPECT_NE(restricted->copyProject("missing.V2B", "c.V2B"), ContRes_Success);
    EXPECT_FALSE(std::filesystem::exists(root + "/c.V2B"));
    EXPECT_EQ(restricted->copyProject("a.V2B", "/tmp/escaped.V2B"), ContRes_IllegalFileName);
    EXPECT_EQ(free->copyProject("a.V2B", "/tmp/escaped.V2B"), ContRes_PermissionDenied);
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped.V2B"));

    EXPECT_EQ(restricted->renameProject("b.V2B", "c.V2B"), ContRes_Success);
    EXPECT_FALSE(std::filesystem::exists(root + "/b.V2B"));
    EXPECT_EQ(read("c.V2B"), bytes);
    EXPECT_NE(restricted->renameProject("b.V2B", "d.V2B"), ContRes_Success);
    EXPECT_EQ(free->renameProject("c.V2B", "/tmp/escaped.V2B"), ContRes_PermissionDenied);

    EXPECT_EQ(restricted->removeProject("c.V2B"), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("removed 1"));
    EXPECT_FALSE(std::filesystem::exists(root + "/c.V2B"));
    EXPECT_EQ(read("a.V2B"), bytes);
}

TEST_F(StorageClientTest, ASaveEndsWithItsFinalProgressAndCancelsAnswerForUnknownRequests)
{
    unsigned int requestId = 0;
    ASSERT_EQ(restricted->saveContent("all.V2B", 1, requestId), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("save " + std::to_string(requestId) + " end 1"));
    EXPECT_TRUE(std::filesystem::exists(root + "/all.V2B"));

    EXPECT_EQ(restricted->saveContent(".", 1, requestId), ContRes_IllegalFileName);
    EXPECT_EQ(restricted->saveContent("/tmp/escaped.V2B", 1, requestId), ContRes_IllegalFileName);
    EXPECT_EQ(requestId, 0xFFFFFFFFu);
    EXPECT_EQ(restricted->cancelSaveContent(ProjectId_Void), ContRes_InvalidParameter);
    EXPECT_NE(restricted->cancelSaveContent(12345), ContRes_Success);
}

TEST_F(StorageClientTest, ASampleFileLoadPutsItsSamplesIntoWaveMemory)
{
    // A WAV of 4 mono 16-bit frames.
    const unsigned char wav[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                 1,   0,   1,   0,   0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                                 'd', 'a', 't', 'a', 8, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    File::setFile((root + "/take.wav").c_str(), wav, sizeof wav);
    server->readsWaveImages = true;
    unsigned int requestId = 0;
    ASSERT_EQ(restricted->loadGenericFormat("take.wav", 12, requestId, 3, 0, 0), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("load " + std::to_string(requestId) + " end 1"));
    ASSERT_EQ(server->waveMemory.size(), 1u);
    EXPECT_EQ(server->waveMemory.begin()->second, (std::vector<unsigned char>{1, 0, 2, 0, 3, 0, 4, 0}));
    File::remove((root + "/take.wav").c_str());
}

class RecordingReceiver : public MessageReceiver {
public:
    using MessageReceiver::MessageReceiver;
    void updateMessageId(unsigned short id) override { ids.push_back(id); }
    std::vector<unsigned short> ids;
};

TEST_F(StorageClientTest, TheMessageReceiverSeesEveryMessageIdTheServerSets)
{
    RecordingReceiver receiver(manager.get());
    client->ask(EvtTyp_ChangedStorageDevice, Request().text("connect").text(""));
    client->ask(EvtTyp_ChangedStorageDevice, Request().text("disconnect").text("/dev/none"));
    client->ask(EvtTyp_ChangedStorageDevice, Request().text("disconnect").text("/dev/none"));
    EXPECT_EQ(receiver.ids, (std::vector<unsigned short>{1, 2, 2}));
}

} // namespace
} // namespace StorageTest
