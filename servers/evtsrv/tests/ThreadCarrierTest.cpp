#include "PortThread.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/ThreadCarrier.h"
#include "servers/evtsrv/ThreadCarrierManager.h"

#include <gtest/gtest.h>

using namespace EvtSrvTest;

namespace {

struct ThreadEnv : ScopedEnv {
    ThreadEnv()
        : ScopedEnv({{"EVTSRV_STOP_THREAD", std::nullopt},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "3"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SEND_SYNC_RETRY_TIMES", "2"},
                     {"EVTSRV_SYNC_TIME_OUT_TIME", "10000"}})
    {
    }
};

// A public server thread "Srv" and a client thread connected to it as "Cli".
struct ThreadCarrierTest : testing::Test {
    ThreadEnv env;
    PortThread server{threadsOnly};
    PortThread client{threadsOnly};

    void SetUp() override
    {
        ASSERT_EQ(server.run([](RecordingPort& p) { return p.makePublic("Srv", nullptr); }), EvtRes_Success);
    }
    unsigned int connectClient()
    {
        return client.run([](RecordingPort& p) { return p.connect("Srv", "Cli", nullptr, nullptr, 0); });
    }
    static unsigned int sendValue(RecordingPort& p, uint32_t value, MemoryHolder* out, unsigned int behave = 0)
    {
        MemoryHolder in(8);
        in.write(value);
        return p.sendServerPort(0, 3, &in, out, behave);
    }
};

} // namespace

TEST_F(ThreadCarrierTest, ConnectsSendsBothWaysAndDisconnects)
{
    ASSERT_EQ(connectClient(), EvtRes_Success);
    EXPECT_EQ(server.run([](RecordingPort& p) { return p.connections; }), std::vector<std::string>{"Cli"});
    EXPECT_EQ(server.run([](RecordingPort& p) { return std::string(p.getClientPortName(0)); }), "Cli");

    const auto [result, reply] = client.run([](RecordingPort& p) {
        MemoryHolder out(0);
        const unsigned int r = sendValue(p, 41, &out);
        return std::make_pair(r, firstValue(out));
    });
    EXPECT_EQ(result, EvtRes_Success);
    EXPECT_EQ(reply, 42u);

    EXPECT_EQ(client.run([](RecordingPort& p) { return sendValue(p, 7, nullptr); }), EvtRes_Success);
    ASSERT_TRUE(server.waitFor([](RecordingPort& p) { return p.received.size() == 2; }));
    const Received last = server.run([](RecordingPort& p) { return p.received.back(); });
    EXPECT_EQ(last.sender, "Cli");
    EXPECT_EQ(last.value, 7u);
    EXPECT_FALSE(last.sync);

    server.run([](RecordingPort& p) {
        MemoryHolder in(8);
        in.write<uint32_t>(99);
        return p.sendClientPort(0, 4, &in, nullptr, 0);
    });
    ASSERT_TRUE(client.waitFor([](RecordingPort& p) { return p.received.size() == 1; }));
    EXPECT_EQ(client.run([](RecordingPort& p) { return p.received[0].sender; }), "Srv");

    EXPECT_EQ(client.run([](RecordingPort& p) { return p.disconnect("Srv", nullptr); }), EvtRes_Success);
    ASSERT_TRUE(server.waitFor([](RecordingPort& p) { return p.disconnections.size() == 1; }));
    EXPECT_EQ(server.run([](RecordingPort& p) { return p.getClientPortsSum(); }), 0u);
}

TEST_F(ThreadCarrierTest, RefusedAndUnknownServersLeaveNoConnection)
{
    server.run([](RecordingPort& p) { return p.connectionAnswer = EvtRes_DenyConnect; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(connectClient(), EvtRes_DenyConnect);
    EXPECT_EQ(client.run([](RecordingPort& p) { return p.connect("Nobody", "Cli", nullptr, nullptr, 0); }),
              EvtRes_CanNotConnect);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(server.run([](RecordingPort& p) { return p.getClientPortsSum(); }), 0u);
    EXPECT_EQ(client.run([](RecordingPort& p) { return p.getServerPortsSum(); }), 0u);

    ThreadCarrierManager same(&server.manager());
    EXPECT_FALSE(same.canConnectCarrier("Srv", ConBehave_DisableOtherThread));
    EXPECT_TRUE(same.canConnectCarrier("Srv", 0));
}

TEST_F(ThreadCarrierTest, DelayableEventsWaitForAWakeUpOrFlush)
{
    ASSERT_EQ(connectClient(), EvtRes_Success);
    client.run([](RecordingPort& p) {
        sendValue(p, 1, nullptr, EvtBehave_CanDelay);
        return sendValue(p, 2, nullptr, EvtBehave_CanDelay);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.run([](RecordingPort& p) { return p.received.empty(); }));
    client.run([](RecordingPort& p) {
        p.flush(0);
        return 0;
    });
    ASSERT_TRUE(server.waitFor([](RecordingPort& p) { return p.received.size() == 2; }));

    // An ordinary event wakes the thread for the delayed ones before it.
    client.run([](RecordingPort& p) {
        sendValue(p, 3, nullptr, EvtBehave_CanDelay);
        return sendValue(p, 4, nullptr);
    });
    ASSERT_TRUE(server.waitFor([](RecordingPort& p) { return p.received.size() == 4; }));
    EXPECT_EQ(server.run([](RecordingPort& p) { return p.received[2].value * 10 + p.received[3].value; }), 34u);
}

TEST_F(ThreadCarrierTest, EventsReachingAWaitingThreadFollowTheirFlags)
{
    // The server, while it serves the client's synchronous event, sends one
    // back to the client, which is waiting for its reply.
    struct Case {
        unsigned int behave;
        bool sync;
        unsigned int serverSees;      // result of the nested send
        bool handledDuringTheWait;
    };
    const Case cases[] = {
        {EvtBehave_Void, true, EvtRes_Retry, false},
        {EvtBehave_DiscardSync, true, EvtRes_Discard, false},
        {EvtBehave_BypassSync, true, EvtRes_Success, true},
        {EvtBehave_Void, false, EvtRes_Success, false},
    };
    ASSERT_EQ(connectClient(), EvtRes_Success);
    for (const Case& c : cases) {
        unsigned int nested = 0;
        server.run([&](RecordingPort& p) {
            p.onReceive = [&p, &c, &nested](unsigned int type) {
                if (type != 3)
                    return;
                MemoryHolder in(8);
                in.write<uint32_t>(5);
                MemoryHolder out(0);
                nested = p.sendClientPort(0, 9, &in, c.sync ? &out : nullptr, c.behave);
            };
            return 0;
        });
        testing::internal::CaptureStderr();
        const auto [result, seenInWait] = client.run([](RecordingPort& p) {
            MemoryHolder out(0);
            const unsigned int r = sendValue(p, 1, &out);
            return std::make_pair(r, p.received.size());
        });
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, EvtRes_Success) << c.behave;
        EXPECT_EQ(server.run([&](RecordingPort& p) {
            p.onReceive = nullptr;
            return nested;
        }),
                  c.serverSees)
            << c.behave << " " << c.sync;
        EXPECT_EQ(seenInWait == 1, c.handledDuringTheWait) << c.behave << " " << c.sync;
        // A kept event is delivered after the wait.
        const std::size_t expected = c.handledDuringTheWait || (!c.sync && c.behave == EvtBehave_Void) ? 1 : 0;
        ASSERT_TRUE(client.waitFor([&](RecordingPort& p) { return p.received.size() == expected; }));
        client.run([](RecordingPort& p) {
            p.received.clear();
            return 0;
        });
    }
}

TEST_F(ThreadCarrierTest, ServerGoingLocalDropsItsClients)
{
    ASSERT_EQ(connectClient(), EvtRes_Success);
    EXPECT_EQ(server.run([](RecordingPort& p) { return p.makeLocal(nullptr); }), EvtRes_Success);
    ASSERT_TRUE(client.waitFor([](RecordingPort& p) { return p.getServerPortsSum() == 0; }));
    EXPECT_EQ(client.run([](RecordingPort& p) { return p.droppedBy; }), std::vector<std::string>{"Srv"});
}

TEST_F(ThreadCarrierTest, AnUnansweredEventTimesOutAndAnEndingThreadDropsItsClients)
{
    ScopedEnv shortWait({{"EVTSRV_SYNC_TIME_OUT_TIME", "100"}});
    PortThread impatient{threadsOnly};
    ASSERT_EQ(impatient.run([](RecordingPort& p) { return p.connect("Srv", "Cli", nullptr, nullptr, 0); }),
              EvtRes_Success);
    server.run([](RecordingPort& p) { return p.answer = EvtRes_DiscardReturn; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(impatient.run([](RecordingPort& p) {
        MemoryHolder out(0);
        return sendValue(p, 1, &out);
    }),
              EvtRes_TimeOut);

    server.stop();
    ASSERT_TRUE(impatient.waitFor([](RecordingPort& p) { return p.getServerPortsSum() == 0; }));
    EXPECT_EQ(impatient.run([](RecordingPort& p) { return sendValue(p, 2, nullptr); }), EvtRes_OutOfIndex);
    testing::internal::GetCapturedStderr();
}

TEST(ThreadCarrierManagerTest, PublicNamesAreUniquePerThread)
{
    ThreadEnv env;
    PortThread owner{threadsOnly};
    testing::internal::CaptureStderr();
    const auto results = owner.run([](RecordingPort& p) {
        RecordingPort second(p.getManager());
        std::vector<unsigned int> r;
        r.push_back(p.makePublic("Twice", nullptr));
        r.push_back(second.makePublic("Twice", nullptr));
        ThreadCarrierManager manager(p.getManager());
        ThreadCarrier* notPublic = static_cast<ThreadCarrier*>(manager.createCarrier(&p, "Never"));
        r.push_back(manager.makeLocal(notPublic));
        delete notPublic;
        second.finish();
        return r;
    });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(results, (std::vector<unsigned int>{EvtRes_Success, EvtRes_AlreadyPublic, EvtRes_AlreadyLocal}));
    // Both lines are written on the owner's thread before run() returns.
    EXPECT_NE(log.find("already public [ Twice ]"), std::string::npos) << "captured: " << log;
    EXPECT_NE(log.find("already local [ Never ]"), std::string::npos) << "captured: " << log;
}
