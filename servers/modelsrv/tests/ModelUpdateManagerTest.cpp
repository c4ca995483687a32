#include "servers/modelsrv/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace ModelSrvTest;

namespace {

class CountedUpdater : public RecordingUpdater<unsigned char> {
public:
    CountedUpdater(std::vector<std::string>& log, int& alive) : RecordingUpdater(log), m_alive(alive)
    {
        ++m_alive;
    }
    ~CountedUpdater() override { --m_alive; }

private:
    int& m_alive;
};

class Updaters : public testing::Test {
protected:
    void SetUp() override { root.startAsLocalServer("Updaters", false); }

    std::vector<std::string> log;
    int alive = 0;
    std::unique_ptr<EventPortManager> manager = makeManager();
    SampleRoot root{manager.get()};
};

} // namespace

TEST_F(Updaters, TheServingSideSubscribesWhileUpdatersExist)
{
    auto* updater = new CountedUpdater(log, alive);
    root.level.subscribe(updater, false, ModelPartIndex_All);
    root.level.subscribe(updater, true, ModelPartIndex_All);
    EXPECT_EQ(2u, root.level.getUpdaterSum());
    EXPECT_TRUE(root.level.hasSubscriber(SubscriberId_Server));
    EXPECT_EQ((std::vector<std::string>{"u:0@65534"}), log);
    root.level.set(3, false);
    EXPECT_EQ(3u, log.size());

    EXPECT_EQ(ModelRes_Success, root.level.unsubscribe(updater, false));
    EXPECT_TRUE(root.level.hasSubscriber(SubscriberId_Server));
    EXPECT_EQ(ModelRes_Success, root.level.unsubscribe(updater, true));
    EXPECT_FALSE(root.level.hasSubscriber(SubscriberId_Server));
    EXPECT_EQ(0, alive);
    EXPECT_EQ(0, root.level.status);
}

TEST_F(Updaters, InitializeReachesEveryUpdaterUnlessUnsubscribing)
{
    EXPECT_EQ(ModelRes_Success, root.level.handleEvent(ModelRoot::EvtTyp_Model_Initialize));
    root.level.subscribe(new CountedUpdater(log, alive), false, ModelPartIndex_All);
    EXPECT_EQ(ModelRes_DoNothing, root.level.handleEvent(18));
    EXPECT_EQ(ModelRes_Success, root.level.sendEvent(&root, ModelRoot::EvtTyp_Model_Initialize));
    EXPECT_EQ((std::vector<std::string>{"u:init"}), log);
    root.level.status |= ModelPartStatus_InProcessUnsubscribe;
    EXPECT_EQ(ModelRes_Success, root.level.handleEvent(ModelRoot::EvtTyp_Model_Initialize));
    EXPECT_EQ(1u, log.size());
}

TEST_F(Updaters, TheManagerOwnsItsUpdaters)
{
    {
        ModelLeaf<unsigned char> detached(nullptr, "detached");
        EXPECT_EQ(ModelRes_StructureFailed,
                  detached.subscribe(new CountedUpdater(log, alive), true, ModelPartIndex_All));
        EXPECT_EQ(1u, detached.getUpdaterSum());
        EXPECT_TRUE(log.empty());
        detached.subscribe(new CountedUpdater(log, alive), false, ModelPartIndex_All);
        EXPECT_EQ(2, alive);
    }
    EXPECT_EQ(0, alive);
}
