#include "EchoServer.h"
#include "FilePortFinder.h"
#include "ForkedPeer.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/SocketAdapter.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/TcpAdapter.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <grp.h>
#include <net/if.h>
#include <netinet/in.h>

#include <thread>

using namespace EvtSrvTest;

namespace {

constexpr unsigned int tcpOnly = ConBehave_UseOverNetwork | ConBehave_DisableIPv6 | ConBehave_DisableUdp;
constexpr unsigned int udpOnly = ConBehave_UseOverNetwork | ConBehave_DisableIPv6 | ConBehave_DisableTcp;

struct SocketEnv : ScopedEnv {
    SocketEnv()
        : ScopedEnv({{"EVTSRV_STOP_SOCKET", std::nullopt},
                     {"EVTSRV_SOCKET_PORT", "0"},
                     {"EVTSRV_SOCKET_BIND_ADDRESS", std::nullopt},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "2"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SEND_SYNC_RETRY_TIMES", "2"},
                     {"EVTSRV_SYNC_TIME_OUT_TIME", "10000"}})
    {
    }
};

// An echo server "Echo" in a forked process and a client "Cli" here, over
// TCP or UDP on loopback; ports are found through a file port finder.
struct SocketCarrierTest : testing::TestWithParam<unsigned int>, EchoConnection {
    PrivateRuntimeDir dir;
    SocketEnv env;
    FilePortFinder finder{dir.path()};

    void SetUp() override
    {
        const unsigned int behave = GetParam();
        FilePortFinder* shared = &finder;
        peer = std::make_unique<ForkedPeer>([behave, shared] {
            return runEchoServer(behave, "Echo", [shared](EventPortManager& m) { m.setPortFinder(shared); });
        });
        ASSERT_TRUE(waitForFile(finder.path("Echo")));
        connectClient(behave, &finder);
    }
    void TearDown() override { finish(); }
};

} // namespace

TEST_P(SocketCarrierTest, SendsBothWaysBetweenProcesses)
{
    expectEchoBothWays(*client, *manager);

    // A second client in this process shares the socket to the server.
    RecordingPort second(manager.get());
    ASSERT_EQ(second.connect("Echo", "Second", nullptr, nullptr, 0), EvtRes_Success);
    MemoryHolder out(0);
    EXPECT_EQ(sendValue(second, Echo_Reply, 1, &out), EvtRes_Success);
    EXPECT_EQ(firstValue(out), 2u);
    auto* sockets = static_cast<SocketCarrierManager*>(*manager->beginCarrierManagerIterator());
    const std::size_t records = sockets->getRecordSum();
    EXPECT_EQ(second.disconnect("Echo", nullptr), EvtRes_Success);
    EXPECT_EQ(sockets->getRecordSum(), records);
}

TEST_P(SocketCarrierTest, RefusedAndUnknownServersLeaveNoConnection)
{
    expectRefusedAndUnknownLeaveNoConnection({"Nobody"});
}

TEST_P(SocketCarrierTest, EventsReachingAWaitingProcessFollowTheirFlags)
{
    expectWaitingClientFollowsFlags(*client, *manager);
}

TEST_P(SocketCarrierTest, ServerGoingLocalDropsItsClients)
{
    expectGoingLocalDropsTheClient();
}

INSTANTIATE_TEST_SUITE_P(Protocols, SocketCarrierTest, testing::Values(tcpOnly, udpOnly),
                         [](const testing::TestParamInfo<unsigned int>& info) {
                             return info.param == tcpOnly ? std::string("Tcp") : std::string("Udp");
                         });

TEST(SocketCarrierPeerTest, SilentAndEndedPeersEndInTimeOutAndDrop)
{
    PrivateRuntimeDir dir;
    SocketEnv env;
    ScopedEnv shortWait({{"EVTSRV_SYNC_TIME_OUT_TIME", "200"}});
    FilePortFinder finder(dir.path());
    FilePortFinder* shared = &finder;
    ForkedPeer peer([shared] {
        return runEchoServer(tcpOnly, "Echo", [shared](EventPortManager& m) { m.setPortFinder(shared); });
    });
    ASSERT_TRUE(waitForFile(finder.path("Echo")));
    EventPortManager manager(tcpOnly);
    manager.setPortFinder(&finder);
    RecordingPort client(&manager);
    ASSERT_EQ(client.connect("Echo", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    expectSilenceTimesOutThenThePeerEnds(client, peer);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(pumpUntil(manager, [&] { return client.getServerPortsSum() == 0; }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("terminated = EOF"), std::string::npos);
    EXPECT_EQ(client.droppedBy, std::vector<std::string>{"Echo"});
}

TEST(SocketCarrierManagerTest, ListensOnLoopbackAndMovesPastPortsInUse)
{
    SocketEnv env;
    ScopedEnv fixedPort({{"EVTSRV_SOCKET_PORT", std::nullopt}});
    // Occupy a port, then start a manager there.
    const int blocker = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);
    const uint16_t taken = ntohs(address.sin_port);

    EventPortManager manager(ConBehave_UseNothing);
    SocketCarrierManager sockets(&manager, tcpOnly & ~ConBehave_DisableUdp, taken);
    ASSERT_EQ(sockets.getAdapters().size(), 2u);
    for (const auto& adapter : sockets.getAdapters())
        EXPECT_GT(adapter->getPort(), taken - 1) << adapter->getKind();
    EXPECT_NE(sockets.getAdapters()[0]->getPort(), taken);

    auto* tcp = static_cast<TcpAdapter*>(sockets.getAdapters()[0].get());
    sockaddr_storage bound{};
    length = sizeof(bound);
    ASSERT_EQ(getsockname(tcp->getListenFd(), reinterpret_cast<sockaddr*>(&bound), &length), 0);
    EXPECT_EQ(SocketAdapter::getIpFromSS(bound), "127.0.0.1");
    close(blocker);

    EXPECT_FALSE(sockets.canConnectCarrier("Any", ConBehave_DisableTcp | ConBehave_DisableUdp));
    EXPECT_FALSE(sockets.canConnectCarrier("Any", ConBehave_DisableIPv4));
    EXPECT_FALSE(sockets.canConnectCarrier("Any", ConBehave_DisableOverNetwork));
}

TEST(SocketCarrierManagerTest, AddressesComeFromVariablesWithTheirScope)
{
    SocketEnv env;
    EventPortManager manager(ConBehave_UseNothing);
    SocketCarrierManager sockets(&manager, tcpOnly, 0);
    char address[SocketRecord::Address_Size] = "::1%lo";
    EXPECT_TRUE(sockets.addAddress("Far", address, 4711));
    uint16_t port = 0;
    uint32_t scope = 0;
    ASSERT_TRUE(sockets.getAddress("Far", address, port, scope));
    EXPECT_STREQ(address, "::1");
    EXPECT_EQ(port, 4711);
    EXPECT_EQ(scope, if_nametoindex("lo"));
    EXPECT_TRUE(sockets.canConnectCarrier("Far", 0));
    EXPECT_FALSE(sockets.getAddress("Unknown", address, port, scope));
    unsetenv("EVTSRV_SOCKET_ADDRESS_Far");
    unsetenv("EVTSRV_SOCKET_PORT_Far");

    std::string text = "fe80::1%eth0";
    EXPECT_EQ(SocketAdapter::removeIfIndex(text), "eth0");
    EXPECT_EQ(text, "fe80::1");
}

TEST(SocketCarrierPeerTest, APeerOfAnotherUserIsRefused)
{
    PrivateRuntimeDir dir;
    SocketEnv env;
    FilePortFinder finder(dir.path());
    EventPortManager manager(tcpOnly);
    manager.setPortFinder(&finder);
    RecordingPort server(&manager);
    ASSERT_EQ(server.makePublic("Guarded", nullptr), EvtRes_Success);
    unsigned short port = 0;
    char address[64];
    ASSERT_TRUE(finder.getAddress("Guarded", address, port));

    testing::internal::CaptureStderr();
    ForkedPeer stranger([port] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 20;
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0)
            return 21;
        unsigned char event[64] = {2};
        event[24] = 32; // a connect event with 32 bytes of payload
        if (send(fd, event, sizeof(event), MSG_NOSIGNAL) != ssize_t(sizeof(event)))
            return 1; // already closed: refused
        unsigned char reply[32];
        return recv(fd, reply, sizeof(reply), 0) <= 0 ? 1 : 0;
    });
    EXPECT_EQ(stranger.wait(), 1);
    {
        std::unique_lock lock(manager.getMutex());
        manager.receiveEvent(50);
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused a connection"), std::string::npos);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}
