/*
 * Checks connections between ports of one process that share a manager, where a call reaches the
 * other port directly. Some tests go through the ports; others create bare carriers to see ids and
 * error results that the ports would hide. The last test has one thread broadcast while another
 * connects and disconnects a client, and relies on the broadcaster being joined before the
 * recorded results are compared.
 */
#include "EvtSrvTestSupport.h"

#include "servers/evtsrv/DirectCarrier.h"
#include "servers/evtsrv/DirectCarrierManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <thread>

using namespace EvtSrvTest;

namespace {

// Members are built in this order for a reason: the manager reads the environment when
// constructed, and the ports need the manager, which they must not outlive.
struct DirectCarrierTest : testing::Test {
    DirectOnlyEnv env;
    EventPortManager manager{ConBehave_Default};
    // The downcast holds only because DirectOnlyEnv leaves the direct carrier manager as the sole
    // one, and thus the first.
    DirectCarrierManager& direct =
        *static_cast<DirectCarrierManager*>(*manager.beginCarrierManagerIterator());
    RecordingPort first{&manager};
    RecordingPort second{&manager};
    RecordingPort client{&manager};
};

} // namespace

TEST_F(DirectCarrierTest, PublicNamesAreFoundInCreationOrder)
{
    ASSERT_EQ(first.makePublic("Same", nullptr), EvtRes_Success);
    ASSERT_EQ(second.makePublic("Same", nullptr), EvtRes_Success);
    EXPECT_TRUE(direct.canConnectCarrier("Same", 0));
    EXPECT_FALSE(direct.canConnectCarrier("Same", ConBehave_DisableSameAddressArea));
    EXPECT_FALSE(direct.canConnectCarrier("Other", 0));

    // Both servers are called "Same"; the one made public first gets the client, and the second
    // hears nothing.
    ASSERT_EQ(client.connect("Same", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(first.connections, std::vector<std::string>{"Cli"});
    EXPECT_TRUE(second.connections.empty());
    EXPECT_EQ(client.getManager()->getServerOrClientPort("Same"), &first);
}

TEST_F(DirectCarrierTest, IdsStartAtOneAndAreNeverReused)
{
    // The fixture's ports have used up no id yet, as carriers are not created with them, so "a"
    // gets 1.
    auto a = std::unique_ptr<Carrier>(direct.createCarrier(&first, "a"));
    auto b = std::unique_ptr<Carrier>(direct.createCarrier(&first, "b"));
    auto* carrierA = static_cast<DirectCarrier*>(a.get());
    EXPECT_EQ(direct.getCarrierId(carrierA), 1u);
    EXPECT_EQ(direct.getCarrierId(static_cast<DirectCarrier*>(b.get())), 2u);
    // Destroying carrier 1 must not free its number: "c" gets 3, so a stale id 1 finds nothing
    // instead of some newer carrier.
    a.reset();
    auto c = std::unique_ptr<Carrier>(direct.createCarrier(&first, "c"));
    EXPECT_EQ(direct.getCarrierId(static_cast<DirectCarrier*>(c.get())), 3u);
    EXPECT_EQ(direct.findCarrierInfo(1), nullptr);
    EXPECT_STREQ(direct.getCarrierName(nullptr), "");
    EXPECT_EQ(direct.makePublicCarrier(nullptr), EvtRes_LpcPortError);
}

TEST_F(DirectCarrierTest, MissingPartnersAreLpcPortErrors)
{
    std::unique_ptr<Carrier> server(direct.createCarrier(&first, "Srv"));
    std::unique_ptr<Carrier> lone(direct.createCarrier(&client, "Cli"));
    MemoryHolder holder(0);
    EXPECT_EQ(server->disconnectRegisteredCarrier(0, &holder), EvtRes_OutOfIndex);
    EXPECT_EQ(server->sendRegisteredCarrier(0, 1, &holder, nullptr, 0), EvtRes_OutOfIndex);
    // "Srv" exists as a carrier but is not public yet, so it cannot be connected to. The same call
    // succeeds below, after makePublic.
    EXPECT_EQ(lone->connect("Srv", &holder, nullptr, 0), EvtRes_LpcPortError);
    EXPECT_EQ(lone->disconnect(&holder), EvtRes_LpcPortError);
    EXPECT_EQ(lone->sendConnectedCarrier(1, &holder, nullptr, 0), EvtRes_LpcPortError);

    ASSERT_EQ(server->makePublic(&holder), EvtRes_Success);
    ASSERT_EQ(lone->connect("Srv", &holder, nullptr, 0), EvtRes_Success);
    EXPECT_STREQ(lone->getConnectedCarrierName(), "Srv");
    EXPECT_STREQ(server->getRegisteredCarrierName(0), "Cli");
    // A disconnection naming a server other than the connected one is refused and leaves the
    // connection alone, which is why the real disconnect that follows still succeeds.
    EXPECT_EQ(static_cast<DirectCarrier*>(lone.get())->receiveDisconnectedCarrier("Other", &holder),
              EvtRes_LpcPortError);
    EXPECT_EQ(lone->disconnect(&holder), EvtRes_Success);
    EXPECT_EQ(first.disconnections, std::vector<std::string>{"Cli"});
    EXPECT_EQ(server->getRegisteredCarriersSum(), 0u);
}

TEST_F(DirectCarrierTest, DeliveryRewindsBothHolders)
{
    ASSERT_EQ(first.makePublic("Srv", nullptr), EvtRes_Success);
    ASSERT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    MemoryHolder in(8);
    // The position is left behind the written value on purpose: the server reads 5 only if
    // delivery rewinds `in`.
    in.write<uint32_t>(5);
    MemoryHolder out(8);
    out.write<uint32_t>(1);
    EXPECT_EQ(client.sendServerPort(0, 3, &in, &out, 0), EvtRes_Success);
    EXPECT_EQ(first.received.at(0).value, 5u);
    EXPECT_EQ(out.getPosition(), 32u);
    uint32_t reply = 0;
    // The test does not rewind `out` either. It reads the reply, 5 + 1 = 6, in place of the 1
    // written before the call.
    ASSERT_TRUE(out.read(reply));
    EXPECT_EQ(reply, 6u);
}

TEST_F(DirectCarrierTest, ClientsLeaveSafelyWhileAnotherThreadBroadcasts)
{
    ASSERT_EQ(first.makePublic("Srv", nullptr), EvtRes_Success);
    MemoryHolder stayIn(8);
    MemoryHolder stayOut(8);
    ASSERT_EQ(second.connect("Srv", "Stay", &stayIn, &stayOut, 0), EvtRes_Success);
    std::atomic<unsigned int> delivered{0};
    // Runs in the broadcasting thread while the main thread reads the counter, hence the atomic.
    second.onReceive = [&](unsigned int) { ++delivered; };

    // Declared after the holders and the counter it works with, so if an ASSERT returns early, the
    // jthread's destructor stops and joins it before they are destroyed.
    std::jthread broadcaster([&](std::stop_token stop) {
        MemoryHolder in(8);
        while (!stop.stop_requested()) {
            // Without the clear, each round would append another value to the same holder.
            in.clear();
            in.write<uint32_t>(7);
            // This form takes no client index: 1 is the event type, and the event goes to the
            // server's clients, "Stay" among them.
            first.sendClientPort(1, &in, nullptr, 0);
        }
    });
    // Waits for two deliveries, because the first may belong to a broadcast already under way when
    // `seen` was read; the second belongs to one begun later. With seen = 5 it waits for 7, or
    // gives up after ten seconds.
    const auto waitForMoreDeliveries = [&] {
        const unsigned int seen = delivered;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (delivered < seen + 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return delivered >= seen + 2;
    };

    // The client comes and goes while the server's clients are being served.
    MemoryHolder in(8);
    MemoryHolder out(8);
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_EQ(client.connect("Srv", "Cli", &in, &out, 0), EvtRes_Success);
        // Rounds 0, 20, up to 180 hold the connection until broadcasts have run, so that some
        // certainly meet a connected client; the other rounds leave it to chance.
        if (round % 20 == 0) {
            ASSERT_TRUE(waitForMoreDeliveries());
        }
        ASSERT_EQ(client.disconnect("Srv", &in), EvtRes_Success);
    }
    // Nothing reaches a client once its disconnection returned.
    const std::size_t reachedClient = client.received.size();
    // The result is kept and checked after the join, so that the broadcaster has ended before the
    // ports' records are compared.
    const bool broadcastGoesOn = waitForMoreDeliveries();
    broadcaster.request_stop();
    broadcaster.join();

    EXPECT_TRUE(broadcastGoesOn);
    EXPECT_EQ(client.received.size(), reachedClient);
    EXPECT_EQ(first.disconnections.size(), static_cast<std::size_t>(rounds));
    EXPECT_EQ(first.getClientPortsSum(), 1u);
    EXPECT_STREQ(first.getClientPortName(0), "Stay");
}
