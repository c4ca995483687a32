/*
 * Checks how a port manager sets itself up from flags and environment variables, and how its event
 * loop treats what its carriers deliver. The first group builds managers under various settings
 * and looks at the carriers, tunables, signal handler and port finder that result. The second
 * group adds a fake carrier that reads events from a pipe: a test writes events into the pipe,
 * runs the loop or one of its waits, and then compares what was executed, kept or refused.
 */
#include "EvtSrvTestSupport.h"
#include "ForkedPeer.h"

#include "servers/evtsrv/CarrierManager.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/PollSet.h"
#include "servers/evtsrv/PortFinder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace EvtSrvTest;

namespace {

// Walks by count, as the manager offers a begin iterator and a sum. The order of the result is the
// order in which the manager holds its carriers.
std::vector<unsigned int> carrierKinds(EventPortManager& manager)
{
    std::vector<unsigned int> kinds;
    auto it = manager.beginCarrierManagerIterator();
    for (unsigned int i = 0; i < manager.getCarrierManagerSum(); ++i, ++it)
        kinds.push_back((*it)->getCarrierKind());
    return kinds;
}

// Gives a known start whatever the caller's environment holds. The stop variables must be absent,
// not empty, because an empty one already stops its carrier.
struct NoStopVariables : ScopedEnv {
    NoStopVariables()
        : ScopedEnv({{"EVTSRV_STOP_DIRECT", std::nullopt},
                     {"EVTSRV_STOP_THREAD", std::nullopt},
                     {"EVTSRV_STOP_FIFO", std::nullopt},
                     {"EVTSRV_STOP_SOCKET", std::nullopt},
                     {"EVTSRV_STOP_CGCP", std::nullopt},
                     {"EVTSRV_SOCKET_PORT", "0"},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "2"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"}})
    {
    }
};

} // namespace

TEST(EventPortManagerTest, CarrierManagersFollowFlagsAndVariables)
{
    struct Case {
        unsigned int conBehave;
        const char* stopVariable;
        const char* stopValue;
        std::vector<unsigned int> kinds;
    };
    // Default leaves out kind 5, which Void includes. The rows with "" and "0" show that a stop
    // variable works by being set, whatever its value.
    const Case cases[] = {
        {ConBehave_Default, nullptr, nullptr, {1, 2, 3, 4}},
        {ConBehave_Void, nullptr, nullptr, {1, 2, 3, 4, 5}},
        {ConBehave_UseNothing, nullptr, nullptr, {}},
        {ConBehave_UseOverNetwork, nullptr, nullptr, {4}},
        {ConBehave_UseCgcp, nullptr, nullptr, {5}},
        {ConBehave_Default, "EVTSRV_STOP_DIRECT", "", {2, 3, 4}},
        {ConBehave_Default, "EVTSRV_STOP_DIRECT", "0", {2, 3, 4}},
        {ConBehave_Void, "EVTSRV_STOP_CGCP", "1", {1, 2, 3, 4}},
    };
    PrivateRuntimeDir dir;
    for (const Case& c : cases) {
        NoStopVariables clean;
        // Made after `clean`, so it overrides it and is undone first at the end of each round.
        // Each row thus starts without stop variables.
        std::optional<ScopedEnv> stop;
        if (c.stopVariable)
            stop.emplace(std::initializer_list<std::pair<const char*, std::optional<std::string>>>{
                {c.stopVariable, std::string(c.stopValue)}});
        EventPortManager manager(c.conBehave);
        EXPECT_EQ(carrierKinds(manager), c.kinds)
            << std::hex << c.conBehave << " " << (c.stopVariable ? c.stopVariable : "");
    }

    DirectOnlyEnv product;
    EventPortManager manager(ConBehave_Default);
    EXPECT_EQ(carrierKinds(manager), std::vector<unsigned int>{1});
}

TEST(EventPortManagerTest, EveryTransportServesAPublicPort)
{
    NoStopVariables clean;
    PrivateRuntimeDir dir;
    EventPortManager manager(ConBehave_Default);
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    EXPECT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    // The server goes local while its client is still connected, and that succeeds across the four
    // default carriers.
    EXPECT_EQ(server.makeLocal(nullptr), EvtRes_Success);
}

TEST(EventPortManagerTest, ABrokerWithoutAStationReachesNothing)
{
    NoStopVariables clean;
    testing::internal::CaptureStderr();
    EventPortManager manager(ConBehave_UseCgcp);
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    // The broker carrier exists but has no station to go through, so both calls answer that
    // nothing was done. A manager with no carriers at all answers differently, as the next test
    // shows.
    EXPECT_EQ(server.makePublic("Srv", nullptr), EvtRes_DoNothing);
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_DoNothing);
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    testing::internal::GetCapturedStderr();
}

TEST(EventPortManagerTest, WithoutCarriersPortsArePublicButUnreachable)
{
    NoStopVariables clean;
    EventPortManager manager(ConBehave_UseNothing);
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    // With no carrier there is none that could fail, so going public succeeds although no client
    // can reach the port.
    EXPECT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.connect("Srv", nullptr, nullptr, nullptr, 0), EvtRes_CanNotConnect);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(manager.getPortFinder(CarrierKind_Socket), nullptr);
}

TEST(EventPortManagerTest, TunablesComeFromTheEnvironment)
{
    {
        // "abc" counts as 0 and not as the default, and -1 is taken over as it is. The block ends
        // before the variables are unset below, so the two environments do not overlap.
        ScopedEnv values({{"EVTSRV_CONNECT_RETRY_TIMES", "abc"},
                          {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "7"},
                          {"EVTSRV_SEND_SYNC_RETRY_TIMES", "3"},
                          {"EVTSRV_SYNC_TIME_OUT_TIME", "-1"},
                          {"EVTSRV_DISPATCH_EVENT_COUNT", "12"}});
        EventPortManager manager(ConBehave_UseNothing);
        EXPECT_EQ(manager.getConnectRetryTimes(), 0);
        EXPECT_EQ(manager.getConnectRetrySleepTime(), 7);
        EXPECT_EQ(manager.getSendSyncRetryTimes(), 3);
        EXPECT_EQ(manager.getSyncTimeOutTime(), -1);
        EXPECT_EQ(manager.getDispatchEventCount(), 12);
    }
    // A manager reads its tunables when constructed, so a new one is needed to see the defaults.
    ScopedEnv none({{"EVTSRV_CONNECT_RETRY_TIMES", std::nullopt},
                    {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", std::nullopt},
                    {"EVTSRV_SEND_SYNC_RETRY_TIMES", std::nullopt},
                    {"EVTSRV_SYNC_TIME_OUT_TIME", std::nullopt},
                    {"EVTSRV_DISPATCH_EVENT_COUNT", std::nullopt}});
    EventPortManager manager(ConBehave_UseNothing);
    EXPECT_EQ(manager.getConnectRetryTimes(), 10);
    EXPECT_EQ(manager.getConnectRetrySleepTime(), 100);
    EXPECT_EQ(manager.getSendSyncRetryTimes(), 10);
    EXPECT_EQ(manager.getSyncTimeOutTime(), 1000);
    EXPECT_EQ(manager.getDispatchEventCount(), 5000);
}

TEST(EventPortManagerTest, UnparsableRetryCountMeansOneAttempt)
{
    DirectOnlyEnv product;
    // Has to come after DirectOnlyEnv, so that this retry count is the one in force when the
    // manager is built.
    ScopedEnv noRetry({{"EVTSRV_CONNECT_RETRY_TIMES", "abc"}});
    EventPortManager manager(ConBehave_Default);
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    server.makePublic("Srv", nullptr);
    server.connectionAnswer = EvtRes_DenyConnect;
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_DenyConnect);
    testing::internal::GetCapturedStderr();
    // The server records each attempt, so one entry proves that the refused connection was not
    // tried again. A count of 0 still allows the first attempt.
    EXPECT_EQ(server.connections.size(), 1u);
}

TEST(EventPortManagerTest, WakeSignalHandlerIsInstalledOnlyWhenASignalIsSent)
{
    DirectOnlyEnv product;
    struct sigaction before {};
    // With a null new action, sigaction only reads the current one. The test needs a process in
    // which SIGUSR1 still has its default action, hence the ASSERT.
    sigaction(SIGUSR1, nullptr, &before);
    ASSERT_EQ(before.sa_handler, SIG_DFL);
    EventPortManager manager(ConBehave_Default);
    struct sigaction after {};
    sigaction(SIGUSR1, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);

    manager.sendSignal(pthread_self()); // would end the process without the handler
    sigaction(SIGUSR1, nullptr, &after);
    EXPECT_NE(after.sa_handler, SIG_DFL);
}

// One finder is held and handed out for its own kind only. Clearing takes effect only for the
// finder that is set, so the owner of another cannot remove it.
TEST(EventPortManagerTest, PortFinderIsUsedOnlyForItsKind)
{
    struct Finder : PortFinder {
        _CarrierKind getCarrierKind() override { return CarrierKind_Socket; }
        bool findPort(const char*) override { return false; }
        bool getAddress(const char*, char*, unsigned short&) override { return false; }
        bool addPort(const char*, unsigned short) override { return false; }
        bool removePort(const char*, unsigned short) override { return false; }
    } finder, other;
    EventPortManager manager(ConBehave_UseNothing);
    manager.setPortFinder(&finder);
    EXPECT_EQ(manager.getPortFinder(CarrierKind_Socket), &finder);
    EXPECT_EQ(manager.getPortFinder(CarrierKind_Fifo), nullptr);
    manager.clearPortFinder(&other);
    EXPECT_EQ(manager.getPortFinder(CarrierKind_Socket), &finder);
    manager.clearPortFinder(&finder);
    EXPECT_EQ(manager.getPortFinder(CarrierKind_Socket), nullptr);
}

namespace {

// A descriptor transport over a pipe, for the select loop.
class PipeCarrierManager : public CarrierManager {
public:
    PipeCarrierManager()
    {
        if (pipe(m_fds) == 0)
            fcntl(m_fds[0], F_SETFL, O_NONBLOCK);
    }
    ~PipeCarrierManager() override
    {
        close(m_fds[0]);
        close(m_fds[1]);
    }

    _CarrierKind getCarrierKind() const override { return CarrierKind_Fifo; }
    Carrier* createCarrier(EventPort*, const char*) override { return nullptr; }
    bool canConnectCarrier(const char*, unsigned int) override { return false; }
    // Called before the loop waits, to add the read end to the watched set; postSelect then
    // answers with it if it became readable, or Fd_Void if not.
    int preSelect(PollSet& set) override
    {
        set.add(m_fds[0]);
        return m_fds[0];
    }
    int postSelect(const PollSet& set) override { return set.isReadable(m_fds[0]) ? m_fds[0] : Fd_Void; }
    unsigned int readData(int fd, void* buffer, long size) override
    {
        // Anything short of the full size counts as no data. Each small event is written by one
        // write call, so it sits in the pipe whole and its parts can be read at their full size.
        return read(fd, buffer, size) == size ? EvtRes_Success : EvtRes_DoNothing;
    }
    unsigned int execEvent(MemoryHolder& holder) override
    {
        executed.push_back(EventHeader::getType(holder));
        // The test picks the answer; with EvtRes_Suspend the manager keeps the event instead of
        // finishing it.
        return answer;
    }
    unsigned int execEventInSync(unsigned short command, MemoryHolder& holder) override
    {
        inSync.push_back(command);
        // Called for events that arrive during a synchronous wait. Type 99 asks to be kept for
        // later; other types are done with here.
        return EventHeader::getType(holder) == 99 ? EvtRes_Delay : EvtRes_DoNothing;
    }

    // `announced` is the payload length written into the header. The payload really sent is always
    // the four bytes of `value`, so a test can make the header claim more. A failed write ends
    // only this helper, not the test.
    void send(uint16_t command, uint32_t type, uint32_t value, uint32_t announced = 4)
    {
        MemoryHolder event(8);
        event.write(value);
        EventHeader::setCommand(event, command);
        EventHeader::setPayloadLength(event, announced);
        EventHeader::setType(event, type);
        ASSERT_EQ(write(m_fds[1], event.getBuffer(), event.getUsedSize()), ssize_t(event.getUsedSize()));
    }

    // Moves the read end to a descriptor number of at least `minimum`.
    bool moveReadEndAbove(int minimum)
    {
        // Takes the lowest free number from `minimum` up. The duplicate shares the open pipe and
        // its non-blocking mode, so that need not be set again. On failure the old read end stays
        // in use.
        const int moved = fcntl(m_fds[0], F_DUPFD_CLOEXEC, minimum);
        if (moved < 0)
            return false;
        close(m_fds[0]);
        m_fds[0] = moved;
        return true;
    }

    // Bytes written and not yet read.
    int pending() const
    {
        int bytes = 0;
        ioctl(m_fds[0], FIONREAD, &bytes);
        return bytes;
    }

    std::vector<uint32_t> executed;
    std::vector<uint16_t> inSync;
    unsigned int answer = EvtRes_Success;

private:
    int m_fds[2] = {-1, -1};
};

struct LoopFixture : testing::Test {
    // Comes before the manager, which reads the time-out when constructed. The short value keeps
    // the test that runs into it quick.
    ScopedEnv timeOut{{"EVTSRV_SYNC_TIME_OUT_TIME", "20"}};
    EventPortManager manager{ConBehave_UseNothing};
    PipeCarrierManager* pipeCarrier = new PipeCarrierManager();

    void SetUp() override { manager.addCarrierManager(pipeCarrier); }
};

} // namespace

TEST_F(LoopFixture, ReceiveLoopExecutesEveryEventRead)
{
    // Both events are waiting before the loop runs, so a single receiveEvent call must take them
    // both. Each is answered with a suspend, which leaves two on the suspend stack.
    pipeCarrier->send(7, 1, 10);
    pipeCarrier->send(7, 2, 20);
    pipeCarrier->answer = EvtRes_Suspend;
    std::unique_lock lock(manager.getMutex());
    manager.receiveEvent(5);
    EXPECT_EQ(pipeCarrier->executed, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(manager.getSuspendStackSize(), 2u);
}

TEST_F(LoopFixture, DescriptorsBeyondTheSelectLimitAreWatched)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Where FD_SETSIZE is 1024, this asks for a limit of 1088, and the read end then moves to 1032
    // or above, a number that an fd_set cannot hold.
    const rlim_t wanted = FD_SETSIZE + 64;
    if (limit.rlim_cur < wanted) {
        // The soft limit can be raised only up to the hard one without privileges, so the test is
        // skipped if that is too low.
        if (limit.rlim_max < wanted)
            GTEST_SKIP() << "the descriptor limit is below " << wanted;
        limit.rlim_cur = wanted;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    ASSERT_TRUE(pipeCarrier->moveReadEndAbove(FD_SETSIZE + 8));
    pipeCarrier->send(7, 1, 10);
    std::unique_lock lock(manager.getMutex());
    manager.receiveEvent(5);
    EXPECT_EQ(pipeCarrier->executed, std::vector<uint32_t>{1});
}

TEST_F(LoopFixture, OversizedPayloadIsRefusedWithoutAllocating)
{
    // The header announces almost 2 GB while four bytes follow. The event must be refused on the
    // announced length alone, before a buffer of that size is made.
    pipeCarrier->send(7, 1, 10, 0x7FFFFFF0);
    testing::internal::CaptureStderr();
    std::unique_lock lock(manager.getMutex());
    manager.receiveEvent(5);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("exceeds"), std::string::npos);
    EXPECT_TRUE(pipeCarrier->executed.empty());
}

TEST_F(LoopFixture, SynchronousWaitTakesTheReturnAndKeepsWhatCameBefore)
{
    pipeCarrier->send(7, 99, 1);
    pipeCarrier->send(7, 5, 2);
    // Command 6 is the return being waited for: its type field carries the result and its payload
    // goes to `out`, so the wait ends with EvtRes_DoNothing and 1234.
    pipeCarrier->send(6, EvtRes_DoNothing, 1234);
    MemoryHolder out(0);
    EXPECT_EQ(manager.waitReturnEvent(out), EvtRes_DoNothing);
    EXPECT_EQ(firstValue(out), 1234u);
    // Both ordinary events were offered to the carrier during the wait. Only type 99 asked for a
    // delay, so one is left on the stack, and it runs when that stack is executed.
    EXPECT_EQ(pipeCarrier->inSync, (std::vector<uint16_t>{7, 7}));
    EXPECT_EQ(manager.getWaitReturnStackSize(), 1u);
    manager.executeWaitReturnEvent();
    EXPECT_EQ(pipeCarrier->executed, std::vector<uint32_t>{99});

    // The pipe is empty now, so this second wait can only end by its time-out.
    EXPECT_EQ(manager.waitReturnEvent(out), EvtRes_TimeOut);
}

TEST_F(LoopFixture, EventsFromOtherThreadsWakeTheLoop)
{
    std::atomic<bool> done{false};
    std::thread sender([&] {
        for (uint32_t type = 1; type <= 5; ++type) {
            {
                std::lock_guard lock(manager.getMutex());
                pipeCarrier->send(7, type, type);
            }
            // Called after the lock is released, so that the woken loop can take the mutex at
            // once. The sender can get the mutex at all only because receiveEvent gives it up
            // while it waits.
            manager.cancelSelect();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        done = true;
    });
    std::unique_lock lock(manager.getMutex());
    // Both conditions are needed: `done` is set after the last send, but that event may still be
    // in the pipe.
    while (!done || pipeCarrier->executed.size() < 5)
        manager.receiveEvent(10);
    lock.unlock();
    sender.join();
    EXPECT_EQ(pipeCarrier->executed, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(LoopFixture, WaitingToWriteKeepsTheEventsThatArrive)
{
    int full[2];
    ASSERT_EQ(pipe(full), 0);
    // Without this, the loop below would block on the full pipe instead of ending.
    fcntl(full[1], F_SETFL, O_NONBLOCK);
    char chunk[4096] = {};
    while (write(full[1], chunk, sizeof(chunk)) > 0) {
    }
    pipeCarrier->send(7, 3, 30);

    // Room is made only once the waiting manager has taken the event.
    std::thread reader([&] {
        // If the manager did not read events while waiting to write, this would never see an empty
        // pipe, no room would be made, and the write wait could not succeed.
        while (pipeCarrier->pending() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        read(full[0], chunk, sizeof(chunk));
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager.waitWriteAvailable(full[1]), EvtRes_Success);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("write ok!"), std::string::npos);
    reader.join();
    // The event was taken off the pipe but only stored. It runs when the stack is executed, not in
    // the middle of a send.
    EXPECT_EQ(manager.getWaitReturnStackSize(), 1u);
    EXPECT_TRUE(pipeCarrier->executed.empty());
    manager.executeWaitReturnEvent();
    EXPECT_EQ(pipeCarrier->executed, std::vector<uint32_t>{3});
    close(full[0]);
    close(full[1]);
}
