#include "console/addresses/ServerAssignment.h"
#include "console/addresses/tests/InstrumentTables.h"
#include "console/addresses/tests/PageProxy.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace AddressTableTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

using Bound = std::tuple<short, short, short>;

Bound boundTo(const PageProxy& proxy)
{
    return {proxy.element, proxy.param, proxy.channel};
}

class ServerAssignmentTest : public testing::Test {
protected:
    InstrumentTables tables;
    ServerAssignment assignment{tables.api};
    QObject page;
};

TEST_F(ServerAssignmentTest, PlaceholdersFollowPartBlockAndElement)
{
    auto* filter = new PageProxy(&page, "FCkVoiceElementParam8/kFilterType");
    auto* quickSetup = new PageProxy(&page, "FDkSystemQuickSetup/kName");
    auto* volume = new PageProxy(&page, "FEkMultiPartParam8/kVolume");
    auto* fixed = new PageProxy(&page, "03kMultiPartParam8/kVolume");
    struct Step {
        const char* what;
        int part, elementOffset;
        Bound filter, quickSetup, volume;
    };
    const Step steps[] = {
        {"part 4, element 6", 3, 5, {59, 85, 3}, {10, 1, 0}, {37, 12, 3}},
        {"part 8, element kept", 7, -1, {59, 85, 7}, {10, 1, 0}, {37, 12, 7}},
        {"block 3", 0, 2, {56, 85, 0}, {7, 1, 0}, {37, 12, 0}},
        {"part 16", 15, -1, {56, 85, 15}, {7, 1, 0}, {37, 12, 15}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(assignment.assignServer(&page, step.part, step.elementOffset, -1), MemAPI_Success) << step.what;
        EXPECT_EQ(boundTo(*filter), step.filter) << step.what;
        EXPECT_EQ(boundTo(*quickSetup), step.quickSetup) << step.what;
        EXPECT_EQ(boundTo(*volume), step.volume) << step.what;
        EXPECT_EQ(boundTo(*fixed), Bound(37, 12, 3)) << step.what;
        EXPECT_TRUE(filter->m_bound && quickSetup->m_bound && volume->m_bound && fixed->m_bound) << step.what;
    }
}

TEST_F(ServerAssignmentTest, TheConvenienceFormsPassTheirOffsets)
{
    auto* filter = new PageProxy(&page, "FCkVoiceElementParam8/kFilterType");
    auto* quickSetup = new PageProxy(&page, "FDkSystemQuickSetup/kName");
    assignment.assignServerPartElement(&page, 3, 5);
    EXPECT_EQ(boundTo(*filter), Bound(59, 85, 3));
    assignment.assignServerPart(&page, 7);
    EXPECT_EQ(boundTo(*filter), Bound(59, 85, 7));
    assignment.assignServerBlock(&page, 2);
    EXPECT_EQ(boundTo(*quickSetup), Bound(7, 1, 0));
    assignment.assignServerPartBlock(&page, 1, 4);
    EXPECT_EQ(boundTo(*quickSetup), Bound(9, 1, 0));
}

TEST_F(ServerAssignmentTest, ANegativePartBindsNothingNew)
{
    auto* volume = new PageProxy(&page, "FEkMultiPartParam8/kVolume");
    MemAPI_vst_kelta_keltb::TMemProxy* proxy = volume;
    assignment.assignServerPart(&page, 5);
    EXPECT_EQ(assignment.assignServerAddress(proxy, -1, -1, -2), MemAPI_Failure);
    EXPECT_EQ(boundTo(*volume), Bound(37, 12, 5));
    EXPECT_TRUE(volume->m_bound);
    // -1 keeps the proxy's channel.
    EXPECT_EQ(assignment.assignServerAddress(proxy, -1, -1, -1), MemAPI_Success);
    EXPECT_EQ(boundTo(*volume), Bound(37, 12, 5));
}

TEST_F(ServerAssignmentTest, ANumericRootProxyKeepsItsAddressAndIsNotified)
{
    PageProxy root(nullptr);
    root.element = 37;
    root.param = 12;
    root.channel = 4;
    EXPECT_EQ(assignment.assignServerPart(&root, 9), MemAPI_Success);
    EXPECT_EQ(boundTo(root), Bound(37, 12, 4));
    ASSERT_EQ(root.m_completeAddress.count, 1);
    EXPECT_EQ(root.m_completeAddress.address[0].serverCount, 16);
    int const before = root.notified;
    tables.api.MAPI_setIndParam(37, 12, 4, 21, 0, IMemAPI::kPostDefault);
    QCoreApplication::processEvents();
    EXPECT_GT(root.notified, before);
}

} // namespace
