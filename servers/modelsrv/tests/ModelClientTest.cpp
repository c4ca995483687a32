#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/MemoryPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace ModelSrvTest;
using EvtSrv_vst_kelta_keltb::MemoryPool;

namespace {

class ClientOfServedTree : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ModelRes_Success, server.startAsServer("Sample", false, MemoryPool::HeapMemory()));
        ASSERT_EQ(ModelRes_Success, client.startAsClient("Sample", ModelRoot::CachePeriod_Stop, 0));
    }

    std::unique_ptr<EventPortManager> manager = makeManager();
    SampleRoot server{manager.get()};
    SampleRoot client{manager.get()};
    std::vector<std::string> log;
};

} // namespace

TEST_F(ClientOfServedTree, ValuesAreWrittenAndReadThroughTheServer)
{
    EXPECT_EQ(1, client.getClientId());
    EXPECT_EQ(1u, server.getPortInfos().size());
    EXPECT_EQ(ModelRes_Success, client.level.set(5, false));
    unsigned char v = 0;
    server.level.get(v, false);
    EXPECT_EQ(5, v);
    v = 0;
    EXPECT_EQ(ModelRes_Success, client.level.get(v, false));
    EXPECT_EQ(5, v);
    unsigned short word = 0;
    EXPECT_EQ(ModelRes_Success, client.values.set(300, 2, false));
    EXPECT_EQ(ModelRes_Success, client.values.get(word, 2, false));
    EXPECT_EQ(300, word);
}

TEST_F(ClientOfServedTree, TheServedRootCountsEveryValueTakenInWhoeverSetsIt)
{
    char text[8] = "Organ";
    const struct {
        const char* write;
        std::function<void()> apply;
        bool counts;
    } writes[] = {
        {"a leaf set on the server", [&] { server.level.set(5, false); }, true},
        {"the same value again", [&] { server.level.set(5, false); }, false},
        {"the same value forced", [&] { server.level.set(5, true); }, true},
        {"an array element", [&] { server.values.set(9, 1, false); }, true},
        {"a text", [&] { server.title.setToServer(text, ModelPartIndex_All, &server, false); }, true},
        {"a leaf set by the client", [&] { client.count.set(77, false); }, true},
        {"the client's value again", [&] { client.count.set(77, false); }, false},
    };
    for (const auto& [write, apply, counts] : writes) {
        const uint64_t before = server.changeCount();
        apply();
        EXPECT_EQ(server.changeCount() != before, counts) << write;
    }
}

TEST_F(ClientOfServedTree, SubscriptionFollowsTheUpdaters)
{
    server.level.set(4, false);
    EXPECT_EQ(ModelRes_Success,
              client.level.subscribe(new RecordingUpdater<unsigned char>(log), true, ModelPartIndex_All));
    EXPECT_TRUE(server.level.hasSubscriber(1));
    EXPECT_EQ((std::vector<std::string>{"u:4@65534"}), log);

    server.level.set(6, false);
    EXPECT_EQ((std::vector<std::string>{"u:4@65534", "u:6@65534"}), log);

    EXPECT_EQ(ModelRes_Success, client.level.unsubscribe(nullptr, true));
    EXPECT_FALSE(server.level.hasSubscriber(1));
    EXPECT_EQ(0u, client.level.getUpdaterSum());
    EXPECT_NE(0, client.level.status & ModelPartStatus_InProcessUnsubscribe);
    server.level.set(7, false);
    EXPECT_EQ(2u, log.size());

    // Re-subscribing before the unsubscription is complete asks for a confirmation.
    client.level.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    EXPECT_TRUE(server.level.hasSubscriber(1));
    EXPECT_EQ(0, client.level.pendingCompleteCount);
    EXPECT_EQ(0, client.level.status & ModelPartStatus_InProcessUnsubscribe);
    server.level.set(8, false);
    EXPECT_EQ("u:8@65534", log.back());
}

TEST_F(ClientOfServedTree, ClientSeesTheTreeAndItsTransferForms)
{
    std::vector<std::string> names;
    EXPECT_EQ(ModelRes_Success, client.getChildNamesFromServer(&client, names));
    EXPECT_EQ((std::vector<std::string>{"level", "values", "title", "group"}), names);
    EXPECT_EQ(ModelRes_Success, client.getChildNamesFromServer(&client.level, names));
    EXPECT_TRUE(names.empty());
    std::vector<uint16_t> ids;
    EXPECT_EQ(ModelRes_Success, client.getChildIdsFromServer(&client.group, ids));
    EXPECT_EQ((std::vector<uint16_t>{0}), ids);
    EXPECT_EQ(6u, client.getMemorySizeFromServer(&client.values, ModelPartIndex_All));
    EXPECT_EQ(3, client.getElementSumFromServer(&client.values));

    server.count.set(1234, false);
    std::ostringstream text;
    EXPECT_EQ(ModelRes_Success, client.group.save(text, ModelPartIndex_All));
    EXPECT_EQ(std::string("\x01\ncount\n1234\n\x00\n", 15), text.str());
    std::istringstream newText(std::string("\x01\ncount\n99\n\x00\n", 13));
    EXPECT_EQ(ModelRes_Success, client.group.load(newText, false, ModelPartIndex_All));
    unsigned int count = 0;
    server.count.get(count, false);
    EXPECT_EQ(99u, count);

    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    EXPECT_EQ(ModelRes_Success, client.group.save(holder, ModelPartIndex_All));
    server.count.set(1, false);
    EXPECT_EQ(ModelRes_Success, client.group.load(holder, false, ModelPartIndex_All));
    server.count.get(count, false);
    EXPECT_EQ(99u, count);

    uint32_t size = 0;
    void* image = client.createMemoryImage(size, nullptr, ModelPartIndex_All);
    EXPECT_EQ(server.getMemorySize(ModelPartIndex_All), size);
    server.count.set(2, false);
    client.setMemoryImage(image, size, false, ModelPartIndex_All);
    ModelPart::destroyMemoryImage(image);
    server.count.get(count, false);
    EXPECT_EQ(99u, count);
}

TEST_F(ClientOfServedTree, RequestUpdateReachesOnlyTheAskingClientUnlessToAll)
{
    client.level.subscribe(new RecordingUpdater<unsigned char>(log, "client"), false, ModelPartIndex_All);
    server.level.subscribe(new RecordingUpdater<unsigned char>(log, "server"), false, ModelPartIndex_All);
    server.level.set(3, false);
    log.clear();
    unsigned char stale = 1;
    client.level.requestUpdateToServer(&client, ModelPartIndex_All, false, &stale);
    EXPECT_EQ((std::vector<std::string>{"client:3@65534"}), log);
    log.clear();
    client.level.requestUpdateToServer(&client, ModelPartIndex_All, true, nullptr);
    EXPECT_EQ((std::vector<std::string>{"server:3@65534", "client:3@65534"}), log);
}

TEST(ModelClients, FailedRequestsLeaveDefinedResults)
{
    auto manager = makeManager();
    SampleRoot client(manager.get()); // connected to no server
    uint16_t newId = 7;
    unsigned long offset = 7;
    EXPECT_NE(ModelRes_Success, client.increaseToServer(&client, newId, offset));
    EXPECT_EQ(ModelPartId_Void, newId);
    EXPECT_EQ(0u, offset);
    unsigned int count = 5;
    EXPECT_NE(ModelRes_Success, client.getFromServer(&client.count, &count, ModelPartIndex_All));
    EXPECT_EQ(0u, count);
    void* buffer = nullptr;
    uint32_t size = 9;
    EXPECT_NE(ModelRes_Success, client.serializeFromServer(&client, buffer, size, ModelPartIndex_All));
    EXPECT_EQ(0u, size);
    EXPECT_EQ(0u, client.getMemorySizeFromServer(&client, ModelPartIndex_All));
}

TEST(ModelClients, IdsAndPortIndexesFollowConnections)
{
    auto manager = makeManager();
    SampleRoot server(manager.get());
    server.startAsServer("Sample", false, MemoryPool::HeapMemory());
    std::vector<std::unique_ptr<SampleRoot>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<SampleRoot>(manager.get()));
        ASSERT_EQ(ModelRes_Success, clients.back()->startAsClient("Sample", ModelRoot::CachePeriod_Stop, 0));
        EXPECT_EQ(i + 1, clients.back()->getClientId());
    }
    clients[1]->stop(true);
    ASSERT_EQ(2u, server.getPortInfos().size());
    EXPECT_EQ(0u, server.getPortInfos().at(1).portIndex);
    EXPECT_EQ(1u, server.getPortInfos().at(3).portIndex);
}

TEST(ModelClients, PrivateImageIsPushedAtItsPeriod)
{
    auto manager = makeManager();
    SampleRoot server(manager.get());
    server.startAsServer("Sample", false, MemoryPool::HeapMemory());
    SampleRoot client(manager.get());
    client.startAsLocalClient(false);
    ASSERT_EQ(ModelRes_Success, client.startAsClient("Sample", 100, 0));
    EXPECT_TRUE(client.hasPrivateImage());

    server.level.set(9, false);
    unsigned char v = 0;
    server.finishActiveTerm(50);
    client.level.get(v, false);
    EXPECT_EQ(0, v);
    server.finishActiveTerm(50);
    client.level.get(v, false);
    EXPECT_EQ(9, v);
}
