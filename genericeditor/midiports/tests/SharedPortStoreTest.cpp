/*
 * Runs the transport's own port accessor and a proxy in turn on one settings store and compares
 * the port maps, which hold identities as well as names. Equal maps mean that the second took the
 * identities the first had stored, since new ones would differ.
 */
#include "genericeditor/midiports/tests/ProxyTestSupport.h"

#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/StoredPortLists.h"

using namespace ProxyTest;

namespace {

// The transport's own accessor and the proxies keep the ports' identities
// in one store: what either wrote, the other reads.
class SharedPortStoreTest : public ProxyFixture {
protected:
    void SetUp() override
    {
        // Two sources bear the same names on purpose: they share an identifier and are told apart
        // by their numbers, 1 and 2, so each must get its own identity back.
        service->addSource({QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port1")});
        service->addSource({QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port1")});
        service->addDestination({QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port4")});
    }
    // The maps of a transport accessor's run: made, filled, released.
    std::pair<TMIDIPortMap, TMIDIPortMap> accessorRun() const
    {
        // Held by a raw pointer because it is let go through Release(); the maps are copied out
        // before that.
        auto* accessor = new MacIMIDIPortAccessor(location.organisation, location.application, service);
        accessor->init();
        std::pair<TMIDIPortMap, TMIDIPortMap> maps{*accessor->plugs(false), *accessor->plugs(true)};
        accessor->Release();
        return maps;
    }
};

TEST_F(SharedPortStoreTest, TheProxiesTakeTheIdentitiesTheTransportsAccessorStored)
{
    const auto [inputs, outputs] = accessorRun();
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)),
              (QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port1<[Inp]>"),
                           QStringLiteral("2;Orvane KELTA/KELTB Port1<[Inp]>")}));

    auto io = proxy();
    EXPECT_EQ(*io->plugs(false), inputs);
    EXPECT_EQ(*io->plugs(true), outputs);
    EXPECT_EQ(stored(StoredPortLists::idsKey(false)).size(), 2);
}

TEST_F(SharedPortStoreTest, TheTransportsAccessorTakesTheIdentitiesTheProxiesStored)
{
    auto io = proxy();
    const TMIDIPortMap inputs = *io->plugs(false);
    const TMIDIPortMap outputs = *io->plugs(true);
    // The proxy goes before the accessor is made, so its identities can reach the accessor only
    // through the store.
    io.reset();

    const auto [accessorInputs, accessorOutputs] = accessorRun();
    EXPECT_EQ(accessorInputs, inputs);
    EXPECT_EQ(accessorOutputs, outputs);
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)).size(), 2);
    EXPECT_EQ(stored(StoredPortLists::namesKey(true)),
              QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port4<[Out]>")});
}

} // namespace
