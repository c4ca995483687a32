#include "framework/modelservice/tests/support/ServedModel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace ModelServiceTest;

namespace {

// A view that keeps part 1's volume in the level leaf, as a mode keeps a
// multi address's value in another model's leaf.
class AddressView : public testing::Test {
protected:
    AddressView() { pairs[{&root.volumes, 0}] = {&root.level, 0}; }

    int value(short element, short param, short channel)
    {
        return api.MAPI_getIndParam(element, param, channel, false, nullptr);
    }

    ServedFixture served;
    ServedMemAPI& api = served.api;
    ServedRoot& root = served.root;
    ModelServiceIMemAPI::LeafPairs pairs;
};

// Takes the changes of model leaves instead of the model service.
class RecordingRoute : public LeafChangeRoute {
public:
    void updateLeaf(void* part, int index) override { updated.emplace_back(part, index); }
    void initializeLeaves(void* part) override { initialized.push_back(part); }

    std::vector<std::pair<void*, int>> updated;
    std::vector<void*> initialized;
};

} // namespace

// Each address is read twice in a row and the paired address last before
// every switch and first after it, so that a lookup remembered from before
// a switch would show here.
TEST_F(AddressView, EachAddressReadsTheLeafOfTheViewSetWhenItIsRead)
{
    struct Case {
        const char* why;
        short element, param, channel;
        TMemLeaf plain, viewed;
    };
    const Case cases[] = {
        {"a paired address reads its pair's leaf", kMultiPartParam8, kVolume, 0, {&root.volumes, 0}, {&root.level, 0}},
        {"the same leaf's other channel is not paired", kMultiPartParam8, kVolume, 1, {&root.volumes, 1},
         {&root.volumes, 1}},
        {"the pair's own address keeps its leaf", kCommon, kLevel, 0, {&root.level, 0}, {&root.level, 0}},
        {"an inside value stays without a leaf", kEditorState, 0, 0, {}, {}},
        {"an address nothing serves stays without a leaf", 99, 1, 1, {}, {}},
    };
    for (bool viewed : {false, true, false, true, false}) {
        api.viewLeavesAs(viewed ? &pairs : nullptr);
        for (std::size_t i = 0; i <= std::size(cases); ++i) {
            const Case& c = cases[i % std::size(cases)];
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(api.leafFromAddress(c.element, c.param, c.channel), viewed ? c.viewed : c.plain)
                    << c.why << (viewed ? " (viewed)" : " (plain)");
            EXPECT_EQ(api.tableLeafOf(c.element, c.param, c.channel), c.plain) << c.why;
        }
    }
}

TEST_F(AddressView, ValuesOfAPairedAddressAreReadAndWrittenAtItsPair)
{
    int const volume = value(kMultiPartParam8, kVolume, 0);
    api.viewLeavesAs(&pairs);
    ASSERT_EQ(MemAPI_Success, api.MAPI_setIndParam(kMultiPartParam8, kVolume, 0, volume + 7, 0, IMemAPI::kPostDefault));
    EXPECT_EQ(volume + 7, value(kMultiPartParam8, kVolume, 0));
    EXPECT_EQ(volume + 7, value(kCommon, kLevel, 0));

    api.viewLeavesAs(nullptr);
    EXPECT_EQ(volume, value(kMultiPartParam8, kVolume, 0)) << "the plain leaf kept its value";
    EXPECT_EQ(volume + 7, value(kCommon, kLevel, 0));
}

TEST_F(AddressView, ARouteTakesTheLeafChangesUntilItIsRemoved)
{
    RecordingRoute route;
    api.routeLeafChanges(&route);
    root.volumes.set(42, 3, false);
    api.initializeLeaves(&root.c);
    EXPECT_EQ(route.updated, (std::vector<std::pair<void*, int>>{{&root.volumes, 3}}));
    EXPECT_EQ(route.initialized, (std::vector<void*>{&root.c}));

    api.routeLeafChanges(nullptr);
    root.volumes.set(43, 3, false);
    api.initializeLeaves(&root.c);
    EXPECT_EQ(route.updated.size(), 1u);
    EXPECT_EQ(route.initialized.size(), 1u);
}
