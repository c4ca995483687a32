/*
 * Measures how fast events travel between two processes over one carrier at a time and fails when
 * a run stalls or loses events. Each test sets up a private directory and environment, starts an
 * echo server as a separate peer, waits for the file that shows the server is up, and then
 * connects a client to it. The shared load routine sends one-way events and then request-reply
 * events at two payload sizes. The order in the tests matters: environment first, then peer, then
 * client.
 */
#include "../EchoServer.h"
#include "../FilePortFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace EvtSrvTest;

namespace {

using Clock = std::chrono::steady_clock;

// Server and client of a test are built with the same mask, so both ends agree on the carrier.
constexpr unsigned int fifoOnly = ConBehave_UseNothing & ~ConBehave_DisableOtherProcess;
constexpr unsigned int tcpOnly = ConBehave_UseOverNetwork | ConBehave_DisableIPv6 | ConBehave_DisableUdp;
constexpr uint32_t asyncEvents = 100000;
constexpr uint32_t syncEvents = 20000;
// A bound that catches a stalled carrier, with room for a machine busy with
// the rest of the test run (the figures themselves are printed).
constexpr auto timeBudget = std::chrono::seconds(60);

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void fill(MemoryHolder& holder, uint32_t bytes)
{
    std::vector<unsigned char> filler(bytes, 0x5A);
    holder.writeBytes(filler.data(), bytes);
}

struct LoadEnv : ScopedEnv {
    LoadEnv()
        : ScopedEnv({{"EVTSRV_STOP_FIFO", std::nullopt},
                     {"EVTSRV_STOP_SOCKET", std::nullopt},
                     {"EVTSRV_SOCKET_PORT", "0"},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "2"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SYNC_TIME_OUT_TIME", "20000"},
                     {"EVTSRV_DISPATCH_EVENT_COUNT", "1000000"}})
    {
    }
};

// Sends the load to the echo server "Echo" and reports the figures.
void runLoad(const char* carrier, RecordingPort& client)
{
    const Clock::time_point begin = Clock::now();
    // Runs on across both payload sizes because the server's count does too: 100000 is expected
    // after the 64-byte pass and 200000 after the 4096-byte pass.
    uint32_t counted = 0;
    for (const uint32_t bytes : {64u, 4096u}) {
        MemoryHolder in(bytes);
        fill(in, bytes);
        MemoryHolder out(0);
        testing::internal::CaptureStderr(); // a full pipe reports each wait for room
        Clock::time_point start = Clock::now();
        for (uint32_t i = 0; i < asyncEvents; ++i)
            ASSERT_EQ(client.sendServerPort(0, Echo_Counted, &in, nullptr, 0), EvtRes_Success);
        // Asking for the count waits for an answer, so the measured time covers the handling of
        // the events and not just their sending.
        ASSERT_EQ(sendValue(client, Echo_Count, 0, &out), EvtRes_Success);
        const double asyncSeconds = secondsSince(start);
        testing::internal::GetCapturedStderr();
        counted += asyncEvents;
        EXPECT_EQ(firstValue(out), counted);

        std::vector<double> roundTrips;
        // Reserved up front so that no reallocation falls inside the timed loop.
        roundTrips.reserve(syncEvents);
        start = Clock::now();
        for (uint32_t i = 0; i < syncEvents; ++i) {
            const Clock::time_point sent = Clock::now();
            ASSERT_EQ(client.sendServerPort(0, Echo_Reply, &in, &out, 0), EvtRes_Success);
            roundTrips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
        const double syncSeconds = secondsSince(start);
        // Only the middle element has to be in place, so a full sort is not needed; with 20000
        // samples this is index 10000, the upper of the two middle values.
        std::nth_element(roundTrips.begin(), roundTrips.begin() + roundTrips.size() / 2, roundTrips.end());
        const double median = roundTrips[roundTrips.size() / 2];
        const uint32_t eventBytes = bytes + MemoryHolder::Header_Size;
        std::printf("%s %5u B: async %9.0f events/s %8.1f MB/s | sync %8.0f events/s, round trip median %.1f us\n",
                    carrier, bytes, asyncEvents / asyncSeconds, asyncEvents * double(eventBytes) / asyncSeconds / 1e6,
                    syncEvents / syncSeconds, median);
    }
    // One budget covers both payload sizes together, from the first buffer to the last figure.
    EXPECT_LT(Clock::now() - begin, timeBudget) << carrier;
}

} // namespace

TEST(CarrierLoad, FifoCarriesTheLoadWithinItsBudget)
{
    PrivateRuntimeDir dir;
    LoadEnv env;
    EchoConnection echo;
    echo.peer = std::make_unique<ForkedPeer>([] { return runEchoServer(fifoOnly, "Echo"); });
    ASSERT_TRUE(waitForFile(dir.path() + "/evtsrv/Echo.key"));
    echo.manager = std::make_unique<EventPortManager>(fifoOnly);
    echo.client = std::make_unique<RecordingPort>(echo.manager.get());
    ASSERT_EQ(echo.client->connect("Echo", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    runLoad("FIFO", *echo.client);
    // Reached even when an assertion in runLoad fails, because that only returns from runLoad.
    echo.finish();
}

TEST(CarrierLoad, TcpCarriesTheLoadWithinItsBudget)
{
    PrivateRuntimeDir dir;
    LoadEnv env;
    FilePortFinder finder(dir.path());
    // The lambda copies this pointer; the finder is declared before echo and so outlives the peer
    // and the manager that use it.
    FilePortFinder* shared = &finder;
    EchoConnection echo;
    echo.peer = std::make_unique<ForkedPeer>([shared] {
        return runEchoServer(tcpOnly, "Echo", [shared](EventPortManager& m) { m.setPortFinder(shared); });
    });
    ASSERT_TRUE(waitForFile(finder.path("Echo")));
    echo.manager = std::make_unique<EventPortManager>(tcpOnly);
    echo.manager->setPortFinder(&finder);
    echo.client = std::make_unique<RecordingPort>(echo.manager.get());
    ASSERT_EQ(echo.client->connect("Echo", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    runLoad("TCP ", *echo.client);
    echo.finish();
}
