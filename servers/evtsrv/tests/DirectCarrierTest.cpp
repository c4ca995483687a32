#include "EvtSrvTestSupport.h"

#include "servers/evtsrv/DirectCarrier.h"
#include "servers/evtsrv/DirectCarrierManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace EvtSrvTest;

namespace {

struct DirectCarrierTest : testing::Test {
    DirectOnlyEnv env;
    EventPortManager manager{ConBehave_Default};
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

    ASSERT_EQ(client.connect("Same", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(first.connections, std::vector<std::string>{"Cli"});
    EXPECT_TRUE(second.connections.empty());
    EXPECT_EQ(client.getManager()->getServerOrClientPort("Same"), &first);
}

TEST_F(DirectCarrierTest, IdsStartAtOneAndAreNeverReused)
{
    auto a = std::unique_ptr<Carrier>(direct.createCarrier(&first, "a"));
    auto b = std::unique_ptr<Carrier>(direct.createCarrier(&first, "b"));
    auto* carrierA = static_cast<DirectCarrier*>(a.get());
    EXPECT_EQ(direct.getCarrierId(carrierA), 1u);
    EXPECT_EQ(direct.getCarrierId(static_cast<DirectCarrier*>(b.get())), 2u);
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
    EXPECT_EQ(lone->connect("Srv", &holder, nullptr, 0), EvtRes_LpcPortError);
    EXPECT_EQ(lone->disconnect(&holder), EvtRes_LpcPortError);
    EXPECT_EQ(lone->sendConnectedCarrier(1, &holder, nullptr, 0), EvtRes_LpcPortError);

    ASSERT_EQ(server->makePublic(&holder), EvtRes_Success);
    ASSERT_EQ(lone->connect("Srv", &holder, nullptr, 0), EvtRes_Success);
    EXPECT_STREQ(lone->getConnectedCarrierName(), "Srv");
    EXPECT_STREQ(server->getRegisteredCarrierName(0), "Cli");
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
    in.write<uint32_t>(5);
    MemoryHolder out(8);
    out.write<uint32_t>(1);
    EXPECT_EQ(client.sendServerPort(0, 3, &in, &out, 0), EvtRes_Success);
    EXPECT_EQ(first.received.at(0).value, 5u);
    EXPECT_EQ(out.getPosition(), 32u);
    uint32_t reply = 0;
    ASSERT_TRUE(out.read(reply));
    EXPECT_EQ(reply, 6u);
}
