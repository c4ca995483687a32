/*
 * Runs the named-pipe carrier against real pipes, links, key files and semaphores inside a private
 * runtime folder. Some tests fork a second process, as echo server or as another user. The others
 * keep one manager here and alter its folder by hand or write raw event bytes into its pipe. The
 * folder and the environment are set up before a fork or a manager, so both sides work with the
 * same values. Where a forked echo server is used, its key file is the sign that it can be
 * connected to.
 */
#include "EchoServer.h"
#include "ForkedPeer.h"

#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/FifoCarrierManager.h"
#include "servers/evtsrv/IpcFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/sem.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

using namespace EvtSrvTest;

namespace {

// Clears one bit of the "nothing" mask, so the carrier between processes stays on. Tests that cast
// the first carrier manager to FifoCarrierManager depend on this mask.
constexpr unsigned int fifoOnly = ConBehave_UseNothing & ~ConBehave_DisableOtherProcess;

// Two connect tries keep the refused connections quick. The sync time-out is long, fifty times the
// 200 of the silent peer test, so a slow machine does not fail the ordinary exchanges.
struct FifoEnv : ScopedEnv {
    FifoEnv()
        : ScopedEnv({{"EVTSRV_STOP_FIFO", std::nullopt},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "2"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SEND_SYNC_RETRY_TIMES", "2"},
                     {"EVTSRV_SYNC_TIME_OUT_TIME", "10000"}})
    {
    }
};

// Uses lstat so that a link is judged itself and not its target. A missing path gives 0, which
// matches none of the modes expected here and so fails the check.
mode_t modeOf(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An echo server "Echo" in a forked process and a client "Cli" here.
struct FifoCarrierTest : testing::Test, EchoConnection {
    PrivateRuntimeDir dir;
    FifoEnv env;

    void SetUp() override
    {
        // The fork comes before the client's manager exists, so the child inherits the environment
        // but no carrier state of this process.
        peer = std::make_unique<ForkedPeer>([] { return runEchoServer(fifoOnly, "Echo"); });
        // Connecting before the server is public could use up the two tries. A failure here skips
        // the test body, but TearDown still runs.
        ASSERT_TRUE(waitForFile(dir.path() + "/evtsrv/Echo.key"));
        connectClient(fifoOnly);
    }
    // TearDown runs before the members are destroyed, so finish() still has the folder and the
    // environment.
    void TearDown() override { finish(); }
};

} // namespace

TEST_F(FifoCarrierTest, SendsBothWaysBetweenProcesses)
{
    expectEchoBothWays(*client, *manager);
}

TEST_F(FifoCarrierTest, RefusedAndUnknownServersLeaveNoConnection)
{
    // The second name leads back to the live server's own files if it is pasted into a path, so it
    // has to be refused as a name and not for want of a server.
    expectRefusedAndUnknownLeaveNoConnection({"Nobody", "../evtsrv/Echo"});
}

TEST_F(FifoCarrierTest, EventsReachingAWaitingProcessFollowTheirFlags)
{
    expectWaitingClientFollowsFlags(*client, *manager);
}

TEST_F(FifoCarrierTest, ServerGoingLocalDropsItsClients)
{
    expectGoingLocalDropsTheClient();
    EXPECT_EQ(access((dir.path() + "/evtsrv/Echo.key").c_str(), F_OK), -1);
}

TEST(FifoCarrierPeerTest, SilentAndDeadPeersEndInTimeOutAndBrokenPipe)
{
    PrivateRuntimeDir dir;
    FifoEnv env;
    // Must come after env, because it overrides the same variable, and before the fork, so that
    // the child sees it too.
    ScopedEnv shortWait({{"EVTSRV_SYNC_TIME_OUT_TIME", "200"}});
    ForkedPeer peer([] { return runEchoServer(fifoOnly, "Echo"); });
    ASSERT_TRUE(waitForFile(dir.path() + "/evtsrv/Echo.key"));
    EventPortManager manager(fifoOnly);
    RecordingPort client(&manager);
    ASSERT_EQ(client.connect("Echo", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    expectSilenceTimesOutThenThePeerEnds(client, peer);
    MemoryHolder out(0);
    testing::internal::CaptureStderr();
    // Writing to a pipe whose reader is gone raises SIGPIPE by default, which would end the whole
    // test program; the send has to come back with a result instead.
    EXPECT_EQ(sendValue(client, Echo_Reply, 0, &out), EvtRes_IpcPortError); // no SIGPIPE
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Fifo write buffer broke"), std::string::npos);

    // A process that ends without cleaning up leaves its semaphore behind:
    // the one whose key its key file holds. (Every semaphore of the keys it
    // might have taken would include those of other processes whose
    // numbers lie close to its own, tests running beside this one.)
    int key = 0;
    std::ifstream keyFile(dir.path() + "/evtsrv/Echo.key", std::ios::binary);
    ASSERT_TRUE(keyFile.read(reinterpret_cast<char*>(&key), sizeof key));
    // Without IPC_CREAT this only looks the semaphore up, so a wrong key fails the next check
    // instead of making a new one.
    const int id = semget(key, 1, 0600);
    ASSERT_GE(id, 0);
    EXPECT_EQ(semctl(id, 0, IPC_RMID), 0);
}

TEST(FifoCarrierManagerTest, ObjectsAreOurUsersOnlyWhateverTheUmask)
{
    PrivateRuntimeDir dir;
    FifoEnv env;
    // With no mask, the modes seen below are exactly those the carrier asks for. The mask belongs
    // to the whole process, so it is put back afterwards.
    const mode_t oldMask = umask(0);
    {
        EventPortManager manager(fifoOnly);
        RecordingPort server(&manager);
        ASSERT_EQ(server.makePublic("Open", nullptr), EvtRes_Success);
        auto* fifo = static_cast<FifoCarrierManager*>(*manager.beginCarrierManagerIterator());
        EXPECT_EQ(modeOf(dir.path() + "/evtsrv"), 0700u);
        EXPECT_EQ(modeOf(fifo->getPipePath()), 0600u);
        EXPECT_EQ(modeOf(fifo->getKeyPath()), 0600u);
        semid_ds info{};
        ASSERT_EQ(semctl(fifo->getSemaphoreId(), 0, IPC_STAT, &info), 0);
        EXPECT_EQ(info.sem_perm.mode & 0777, 0600);
    }
    umask(oldMask);

    // A folder that others may enter is tightened; one of another kind is refused.
    chmod((dir.path() + "/evtsrv").c_str(), 0777);
    EXPECT_EQ(IpcFolder::path(), dir.path() + "/evtsrv");
    EXPECT_EQ(modeOf(dir.path() + "/evtsrv"), 0700u);
    // rmdir works on an empty folder only. If the manager above had left a file behind, the folder
    // would stay and the symlink call would fail.
    rmdir((dir.path() + "/evtsrv").c_str());
    ASSERT_EQ(symlink("/tmp", (dir.path() + "/evtsrv").c_str()), 0);
    testing::internal::CaptureStderr();
    // The link's target is a real folder, so a check that followed the link could accept it. The
    // empty path stands for the refusal.
    EXPECT_EQ(IpcFolder::path(), "");
    testing::internal::GetCapturedStderr();

    for (const char* bad : {"", ".", "..", "a/b"})
        EXPECT_EQ(IpcFolder::entry("/x", bad, ".fifo"), "") << bad;
    EXPECT_EQ(IpcFolder::entry("/x", "Port", ".fifo"), "/x/Port.fifo");
}

TEST(FifoCarrierManagerTest, LinksOfOthersAndNonLinksAreNeverRemoved)
{
    PrivateRuntimeDir dir;
    FifoEnv env;
    EventPortManager manager(fifoOnly);
    RecordingPort server(&manager);
    const std::string folder = IpcFolder::path();
    const std::string stranger = folder + "/Taken.fifo";
    // Occupies the name the port needs for its link, with something that is not a link.
    ASSERT_EQ(mkfifo(stranger.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    server.makePublic("Taken", nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("make symbolic link"), std::string::npos);
    server.makeLocal(nullptr);
    struct stat info {};
    ASSERT_EQ(lstat(stranger.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A link another process took over in the meantime stays.
    ASSERT_EQ(server.makePublic("Moved", nullptr), EvtRes_Success);
    // Same name, other target: makeLocal has to look at where the link leads before removing it.
    // The check uses lstat because the target need not exist.
    unlink((folder + "/Moved.fifo").c_str());
    ASSERT_EQ(symlink("/elsewhere", (folder + "/Moved.fifo").c_str()), 0);
    server.makeLocal(nullptr);
    EXPECT_EQ(lstat((folder + "/Moved.fifo").c_str(), &info), 0);
}

TEST(FifoCarrierManagerTest, SwappedHeadersForgedAndOversizedEventsAreHandled)
{
    PrivateRuntimeDir dir;
    FifoEnv env;
    EventPortManager manager(fifoOnly);
    RecordingPort server(&manager);
    ASSERT_EQ(server.makePublic("Swapped", nullptr), EvtRes_Success);
    auto* fifo = static_cast<FifoCarrierManager*>(*manager.beginCarrierManagerIterator());
    // A non-blocking open for writing fails unless a reader has the pipe open, so this also shows
    // that the manager is listening.
    const int writer = open(fifo->getPipePath().c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    // A big-endian peer: header fields and payload most significant byte first.
    const unsigned char swapped[] = {1, 0, 0, 7, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 4, 0, 0, 0, 9,  0x12, 0x34, 0x56, 0x78};
    // Byte 0 is 1 for big-endian, bytes 24 to 27 give the payload length 4 and bytes 28 to 31 the
    // type 9, so 32 + 4 = 36 bytes are sent.
    ASSERT_EQ(write(writer, swapped, sizeof(swapped)), ssize_t(sizeof(swapped)));
    ASSERT_TRUE(pumpUntil(manager, [&] { return !server.received.empty(); }));
    EXPECT_EQ(server.received[0].type, 9u);
    EXPECT_EQ(server.received[0].value, 0x12345678u);

    // A registration deferred in this process cannot be made up from outside.
    unsigned char forged[48] = {0, 0, 2, 0};
    // The length 16 matches the bytes sent, 32 + 16 = 48, so the event is complete and has to be
    // refused for what it asks.
    forged[24] = 16;
    forged[32] = 1; // "descriptor" 1
    ASSERT_EQ(write(writer, forged, sizeof(forged)), ssize_t(sizeof(forged)));

    unsigned char oversized[32] = {0, 0, 7, 0};
    const uint32_t huge = 0x7FFFFFF0;
    std::memcpy(oversized + 24, &huge, 4);
    ASSERT_EQ(write(writer, oversized, sizeof(oversized)), ssize_t(sizeof(oversized)));
    testing::internal::CaptureStderr();
    {
        std::unique_lock lock(manager.getMutex());
        // The mutex must be held here, as in pumpUntil. The pipe keeps its order, so the forged
        // event has been taken once the oversized one is reported.
        manager.receiveEvent(50);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("exceeds"), std::string::npos);
    EXPECT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    close(writer);
}

TEST(FifoCarrierPeerTest, APeerOfAnotherUserIsRefused)
{
    PrivateRuntimeDir dir;
    FifoEnv env;
    EventPortManager manager(fifoOnly);
    RecordingPort server(&manager);
    ASSERT_EQ(server.makePublic("Guarded", nullptr), EvtRes_Success);
    const std::string link = IpcFolder::path() + "/Guarded.fifo";
    // The child holds copies of the server and its manager, but ends through _exit, so their
    // destructors do not run there and the parent's link stays.
    ForkedPeer stranger([&link] {
        // Groups and group id go first, since after setuid the process may no longer change them.
        // Exit code 20 cannot be mistaken for a sum of the bits below.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 20;
        int refused = 0;
        if (open(link.c_str(), O_WRONLY | O_NONBLOCK) < 0)
            refused |= 1;
        EventPortManager theirs(fifoOnly);
        RecordingPort port(&theirs);
        if (port.connect("Guarded", "Stranger", nullptr, nullptr, 0) == EvtRes_CanNotConnect)
            refused |= 2;
        return refused;
    });
    // 1 for the pipe that could not be opened plus 2 for the refused connection.
    EXPECT_EQ(stranger.wait(), 3);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}
