#include "EchoServer.h"
#include "FilePortFinder.h"
#include "ForkedPeer.h"

#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/PeerCredentials.h"
#include "servers/evtsrv/SocketAdapter.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/TcpAdapter.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <grp.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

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

// A server that speaks just enough of the wire, on a thread: it accepts one
// connection, answers its connect event and ends the connection when the
// next event has arrived, without answering it.
class ServerEndingAfterConnect {
public:
    ServerEndingAfterConnect()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(m_listener, 1) == 0 &&
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ServerEndingAfterConnect()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    uint16_t port() const { return m_port; }

private:
    static bool readEvent(int fd, unsigned char (&header)[MemoryHolder::Header_Size])
    {
        uint32_t length = 0;
        if (recv(fd, header, sizeof(header), MSG_WAITALL) != ssize_t(sizeof(header)))
            return false;
        std::memcpy(&length, header + EventHeader::Length_Offset, sizeof(length));
        std::vector<unsigned char> payload(length);
        return length == 0 || recv(fd, payload.data(), length, MSG_WAITALL) == ssize_t(length);
    }
    void serve()
    {
        const int fd = accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            return;
        unsigned char header[MemoryHolder::Header_Size];
        if (readEvent(fd, header)) {
            // The return of the connect event: this server's id, then the client's.
            unsigned char reply[MemoryHolder::Header_Size + 16] = {2};
            reply[EventHeader::Command_Offset] = CarrierCommand_Return;
            std::memcpy(reply + EventHeader::Receiver_Offset, header + EventHeader::Receiver_Offset, 8);
            const uint32_t length = 16;
            const uint32_t result = EvtRes_Success;
            std::memcpy(reply + EventHeader::Length_Offset, &length, sizeof(length));
            std::memcpy(reply + EventHeader::Type_Offset, &result, sizeof(result));
            const uint64_t ids[2] = {7, 9};
            std::memcpy(reply + MemoryHolder::Header_Size, ids, sizeof(ids));
            if (send(fd, reply, sizeof(reply), MSG_NOSIGNAL) == ssize_t(sizeof(reply)))
                readEvent(fd, header);
        }
        close(fd);
    }

    int m_listener = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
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

TEST_P(SocketCarrierTest, EveryEventOfAThousandExchangesArrives)
{
    // Each exchange sends an event the server answers with one of its own,
    // then waits for the server's return, which may arrive before or after
    // that event: any of them could arrive while the other side has just
    // looked for the next one.
    constexpr uint32_t exchanges = 1000;
    for (uint32_t i = 0; i < exchanges; ++i) {
        ASSERT_EQ(sendValue(*client, Echo_Back, i, nullptr), EvtRes_Success) << i;
        MemoryHolder out(0);
        ASSERT_EQ(sendValue(*client, Echo_Reply, i, &out), EvtRes_Success) << i;
        ASSERT_EQ(firstValue(out), i + 1);
    }
    ASSERT_TRUE(pumpUntil(*manager, [&] { return client->received.size() == exchanges; }));
    for (uint32_t i = 0; i < exchanges; ++i)
        EXPECT_EQ(client->received[i].value, i + 100) << i;
}

TEST_P(SocketCarrierTest, AnOversizedEventFromOnePeerLeavesTheOthersServed)
{
    // A peer of the server announces a payload beyond the limit: over TCP
    // its connection ends, over UDP its datagram is dropped; the socket that
    // carries every other UDP peer stays.
    unsigned short port = 0;
    char address[64];
    ASSERT_TRUE(finder.getAddress("Echo", address, port));
    const bool udp = GetParam() == udpOnly;
    const int fd = socket(AF_INET, udp ? SOCK_DGRAM : SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 0);
    unsigned char header[MemoryHolder::Header_Size] = {2};
    const uint32_t length = CarrierManager::Payload_Max + 1;
    std::memcpy(header + EventHeader::Length_Offset, &length, sizeof(length));
    ASSERT_EQ(send(fd, header, sizeof(header), MSG_NOSIGNAL), ssize_t(sizeof(header)));

    MemoryHolder out(0);
    EXPECT_EQ(sendValue(*client, Echo_Reply, 1, &out), EvtRes_Success);
    EXPECT_EQ(firstValue(out), 2u);
    close(fd);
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

TEST(SocketCarrierPeerTest, AConnectionEndingWhileItsCarrierWaitsIsToldAfterTheWait)
{
    // The end of the connection is found inside the carrier's wait for a
    // return; the carrier lives on to the end of its send and hears of the
    // end at the loop's next turn.
    struct Case {
        const char* what;
        std::function<unsigned int(RecordingPort&)> send;
        std::vector<std::string> droppedBy;
    };
    const Case cases[] = {
        {"a synchronous event",
         [](RecordingPort& client) {
             MemoryHolder out(0);
             return sendValue(client, Echo_Reply, 1, &out);
         },
         {"Ending"}},
        {"a disconnection", [](RecordingPort& client) { return client.disconnect("Ending", nullptr); }, {}},
    };
    for (const Case& c : cases) {
        PrivateRuntimeDir dir;
        SocketEnv env;
        ScopedEnv shortWait({{"EVTSRV_SYNC_TIME_OUT_TIME", "1000"}});
        FilePortFinder finder(dir.path());
        ServerEndingAfterConnect server;
        finder.addPort("Ending", server.port());
        EventPortManager manager(tcpOnly);
        manager.setPortFinder(&finder);
        RecordingPort client(&manager);
        ASSERT_EQ(client.connect("Ending", "Cli", nullptr, nullptr, 0), EvtRes_Success) << c.what;
        testing::internal::CaptureStderr();
        EXPECT_NE(c.send(client), EvtRes_Success) << c.what;
        ASSERT_TRUE(pumpUntil(manager, [&] { return client.getServerPortsSum() == 0; })) << c.what;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(client.droppedBy, c.droppedBy) << c.what;
        auto* sockets = static_cast<SocketCarrierManager*>(*manager.beginCarrierManagerIterator());
        EXPECT_EQ(sockets->getRecordSum(), 0u) << c.what;
    }
}

TEST(SocketCarrierPeerTest, AConnectionNotYetTakenInBelongsToItsListenersUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a listener of another user needs root to start";
    // The listener takes a connection in only with its first data; until
    // then the connection's far end is a request without an owner.
    struct Case {
        uid_t listenerUser;
        bool ours;
    };
    for (const Case c : {Case{0, true}, Case{65534, false}}) {
        int ready[2];
        int done[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(done), 0);
        ForkedPeer listener([&] {
            close(done[1]);
            if (c.listenerUser != 0 && (setgroups(0, nullptr) != 0 || setgid(c.listenerUser) != 0 ||
                                        setuid(c.listenerUser) != 0))
                return 20;
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof(address);
            const int seconds = 10;
            if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                setsockopt(fd, IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof(seconds)) != 0 || listen(fd, 4) != 0 ||
                getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                return 21;
            const uint16_t port = ntohs(address.sin_port);
            char end = 0;
            return write(ready[1], &port, sizeof(port)) == ssize_t(sizeof(port)) && read(done[0], &end, 1) == 0 ? 0 : 22;
        });
        close(ready[1]);
        close(done[0]);
        uint16_t port = 0;
        ASSERT_EQ(read(ready[0], &port, sizeof(port)), ssize_t(sizeof(port))) << c.listenerUser;
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 0);
        EXPECT_EQ(PeerCredentials::isOwnTcpPeer(fd), c.ours) << c.listenerUser;
        close(fd);
        close(done[1]);
        close(ready[0]);
        EXPECT_EQ(listener.wait(), 0) << c.listenerUser;
    }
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
