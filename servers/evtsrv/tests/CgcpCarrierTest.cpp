/*
 * Runs a server port and a client port in separate threads whose brokers meet only at a station in
 * a third thread, and checks that connections, events, replies and disconnections get across. The
 * station keeps one map from carrier id to broker and name, and another from a pending request to
 * the broker that waits for its answer. A request is looked up in the first map and relayed to the
 * target's broker; the answer comes back later as a separate callback and finds its way through
 * the second map. The last test needs no station and only asks a broker manager which connections
 * it would take.
 */
#include "PortThread.h"

#include "servers/evtsrv/CgcpBroker.h"
#include "servers/evtsrv/CgcpCarrierManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace EvtSrvTest;

namespace {

// Clearing the disable bit lets the server and client threads run a broker; the station's own
// thread keeps plain threadsOnly.
constexpr unsigned int threadsAndBroker = threadsOnly & ~ConBehave_DisableCgcp;

// A station that grants carrier ids and relays between brokers, as the
// brokers expect of it.
class TestStation : public CgcpBrokerServer {
public:
    using CgcpBrokerServer::CgcpBrokerServer;

    unsigned int receiveCgcpMakePublic(const char* broker, const char* name, MemoryHolder*, uint32_t currentId,
                                       uint32_t& newId) override
    {
        // A carrier that already has an id keeps it, so publishing again under id 3 just rewrites
        // entry 3. New ids count up from 1 and are not handed out again after an erase.
        newId = currentId != CgcpBroker::CarrierId_Void ? currentId : m_next++;
        m_carriers[newId] = {broker, name};
        return EvtRes_Success;
    }
    // Erasing an unknown id does nothing. Events sent to the id afterwards find no target and are
    // dropped.
    void receiveCgcpMakeLocal(uint32_t id) override { m_carriers.erase(id); }
    void receiveCgcpConnection(const char* broker, const char* client, const char* server, MemoryHolder* in,
                               uint32_t clientId) override
    {
        for (const auto& [id, entry] : m_carriers) {
            // Entries of the asking broker are skipped, so a broker is not routed back to itself.
            // The map is ordered by id, so among several servers of one name the lowest id is
            // taken.
            if (entry.name != server || entry.broker == broker)
                continue;
            // The client becomes a carrier too, so that events from the server can later find its
            // broker. Both entries are made before the request is relayed, because the answer is
            // routed by m_waiting alone.
            const uint32_t assigned = clientId != CgcpBroker::CarrierId_Void ? clientId : m_next++;
            m_carriers[assigned] = {broker, client};
            m_waiting[assigned] = broker;
            sendCgcpRegisterCarrier(index(entry.broker), client, in, assigned, id);
            return;
        }
        // With no such server there is no later callback to answer from, so the waiting broker
        // gets its refusal here, with an empty payload.
        MemoryHolder empty(0);
        sendCgcpReturnEvent(index(broker), EvtRes_CanNotConnect, &empty);
    }
    void receiveCgcpRegisterCarrierReturn(const char*, uint32_t, uint32_t clientId, uint32_t result,
                                          MemoryHolder* holder) override
    {
        // The answer names only the client id, which leads to the broker that asked. Erasing the
        // entry afterwards means that a second answer for the same id is ignored.
        auto waiting = m_waiting.find(clientId);
        if (waiting == m_waiting.end())
            return;
        sendCgcpReturnEvent(index(waiting->second), result, holder);
        m_waiting.erase(waiting);
    }
    void receiveCgcpEvent(uint32_t sender, uint32_t receiver, uint32_t type, MemoryHolder* in, uint32_t flags,
                          bool sync) override
    {
        auto target = m_carriers.find(receiver);
        if (target == m_carriers.end())
            return;
        // Only a synchronous event has an answer to route. Receiver 1 and sender 2 give the key 1
        // << 16 | 2 = 65538, which cannot meet a connection's key, a plain client id, while ids
        // stay below 65536.
        if (sync)
            m_waiting[receiver << 16 | sender] = m_carriers[sender].broker;
        sendCgcpEvent(index(target->second.broker), sender, receiver, type, in, flags, sync);
    }
    void receiveCgcpEventSyncReturn(uint32_t receiver, uint32_t sender, uint32_t result, MemoryHolder* holder) override
    {
        // Receiver and sender must be combined in the same order as in receiveCgcpEvent, or the
        // waiting broker is not found and its sender gets no answer.
        auto waiting = m_waiting.find(receiver << 16 | sender);
        if (waiting == m_waiting.end())
            return;
        sendCgcpReturnEvent(index(waiting->second), result, holder);
        m_waiting.erase(waiting);
    }
    void receiveCgcpDisconnection(uint32_t client, uint32_t server, MemoryHolder* holder) override
    {
        // The server may have gone local already, in which case its id is gone and there is nobody
        // to tell.
        if (auto target = m_carriers.find(server); target != m_carriers.end())
            sendCgcpUnregisterCarrier(index(target->second.broker), holder, client, server);
    }
    // The opposite direction of receiveCgcpDisconnection: the server drops a client, so the
    // client's broker is the one looked up and told.
    void receiveCgcpDisconnectRegisteredCarrier(uint32_t server, uint32_t client, MemoryHolder* holder) override
    {
        if (auto target = m_carriers.find(client); target != m_carriers.end())
            sendCgcpDisconnectRegisteredCarrier(index(target->second.broker), holder, client, server);
    }

private:
    struct Entry {
        std::string broker;
        std::string name;
    };
    // Looked up by name at each send, so the maps hold no port index that a broker's leaving could
    // make stale.
    unsigned int index(const std::string& broker) { return getClientPortIndex(broker.c_str()); }

    std::map<uint32_t, Entry> m_carriers;
    // Holds two kinds of key: the client id while a connection is pending, and receiver << 16 |
    // sender while a synchronous event is.
    std::map<uint32_t, std::string> m_waiting;
    uint32_t m_next = 1;
};

// The stop variables are unset rather than emptied, since their mere presence switches a carrier
// off. Few, short connection retries keep failures quick, while the long synchronous time-out
// leaves room for three threads to be scheduled.
struct CgcpEnv : ScopedEnv {
    CgcpEnv()
        : ScopedEnv({{"EVTSRV_STOP_THREAD", std::nullopt},
                     {"EVTSRV_STOP_CGCP", std::nullopt},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "3"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SYNC_TIME_OUT_TIME", "10000"}})
    {
    }
};

// A station thread, a server thread publishing "Srv" and a client thread
// connected to it through the station (the thread carrier refused).
struct CgcpCarrierTest : testing::Test {
    // Declared first so that the variables are set before any port thread starts and are restored
    // after the station's thread has gone.
    CgcpEnv env;
    PortThread stationThread{threadsOnly};
    std::unique_ptr<PortThread> server;
    std::unique_ptr<PortThread> client;

    void SetUp() override
    {
        // The station is created in its own thread, on that thread's manager, and is public before
        // the other two threads exist, so that their brokers have something to connect to.
        stationThread.run([this](RecordingPort& p) {
            m_station = std::make_unique<TestStation>(p.getManager());
            return m_station->makePublic(CgcpBroker::CgcpStationName, nullptr);
        });
        server = std::make_unique<PortThread>(threadsAndBroker);
        client = std::make_unique<PortThread>(threadsAndBroker);
        ASSERT_EQ(server->run([](RecordingPort& p) { return p.makePublic("Srv", nullptr); }), EvtRes_Success);
        ASSERT_EQ(client->run([](RecordingPort& p) {
            return p.connect("Srv", "Cli", nullptr, nullptr, ConBehave_DisableOtherThread);
        }),
                  EvtRes_Success);
    }
    void TearDown() override
    {
        // Client and server go while the station can still relay their goodbyes. The station is
        // then destroyed in the thread that made it, before that thread and its manager end.
        client.reset();
        server.reset();
        stationThread.run([this](RecordingPort&) {
            m_station.reset();
            return 0;
        });
    }

    std::unique_ptr<TestStation> m_station;
};

} // namespace

TEST_F(CgcpCarrierTest, EventsTravelThroughTheStationBothWays)
{
    EXPECT_EQ(server->run([](RecordingPort& p) { return p.connections; }), std::vector<std::string>{"Cli"});
    const auto [result, reply] = client->run([](RecordingPort& p) {
        // Passing `out` makes the send synchronous: the request and its reply both cross the
        // station, and the server answers value + 1, here 41 + 1 = 42.
        MemoryHolder in(8), out(0);
        in.write<uint32_t>(41);
        const unsigned int r = p.sendServerPort(0, 3, &in, &out, 0);
        return std::make_pair(r, firstValue(out));
    });
    EXPECT_EQ(result, EvtRes_Success);
    EXPECT_EQ(reply, 42u);

    client->run([](RecordingPort& p) {
        MemoryHolder in(8);
        in.write<uint32_t>(7);
        // With a null `out` the call does not wait for the server, so the test has to wait until
        // the event shows up there as its second one, after the 41.
        return p.sendServerPort(0, 4, &in, nullptr, 0);
    });
    ASSERT_TRUE(server->waitFor([](RecordingPort& p) { return p.received.size() == 2; }));
    EXPECT_EQ(server->run([](RecordingPort& p) { return p.received[1].sender; }), "Cli");

    server->run([](RecordingPort& p) {
        MemoryHolder in(8);
        in.write<uint32_t>(9);
        return p.sendClientPort(0, 5, &in, nullptr, 0);
    });
    ASSERT_TRUE(client->waitFor([](RecordingPort& p) { return p.received.size() == 1; }));
    EXPECT_EQ(client->run([](RecordingPort& p) { return p.received[0].value; }), 9u);
}

TEST_F(CgcpCarrierTest, DisconnectionsAndAServerGoingLocalReachTheOtherSide)
{
    EXPECT_EQ(client->run([](RecordingPort& p) { return p.disconnect("Srv", nullptr); }), EvtRes_Success);
    ASSERT_TRUE(server->waitFor([](RecordingPort& p) { return p.disconnections.size() == 1; }));

    // Connecting again under the same names shows that the first connection left nothing in the
    // brokers or the station that blocks a new one.
    ASSERT_EQ(client->run([](RecordingPort& p) {
        return p.connect("Srv", "Cli", nullptr, nullptr, ConBehave_DisableOtherThread);
    }),
              EvtRes_Success);
    server->run([](RecordingPort& p) { return p.makeLocal(nullptr); });
    ASSERT_TRUE(client->waitFor([](RecordingPort& p) { return p.getServerPortsSum() == 0; }));
    EXPECT_EQ(client->run([](RecordingPort& p) { return p.droppedBy; }), std::vector<std::string>{"Srv"});
}

TEST(CgcpCarrierManagerTest, TheStationIsNeverReachedThroughItself)
{
    CgcpEnv env;
    EventPortManager manager(ConBehave_UseNothing);
    // Capturing stderr keeps what the broker prints when it finds no station out of the test's
    // output.
    testing::internal::CaptureStderr();
    CgcpCarrierManager broker(&manager);
    testing::internal::GetCapturedStderr();
    // Refused even with no flag set: the broker's path to the station cannot itself depend on the
    // station.
    EXPECT_FALSE(broker.canConnectCarrier(CgcpBroker::CgcpStationName, 0));
    EXPECT_FALSE(broker.canConnectCarrier("Any", ConBehave_DisableCgcp));
    EXPECT_TRUE(broker.canConnectCarrier("Any", 0));
}
