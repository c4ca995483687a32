#include "servers/modelsrv/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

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

TEST_F(Updaters, AnUpdaterThatNamesItsIndexesIsToldOnlyOfTheirChangesInRegistrationOrder)
{
    using Told = RecordingUpdater<unsigned short>;
    root.values.subscribe(new Told(log, "every"), false, ModelPartIndex_All);
    root.values.subscribe(new Told(log, "middle"), false, ModelPartIndex_All, {1});
    root.values.subscribe(new Told(log, "ends"), false, ModelPartIndex_All, {2, 0});
    // More indexes than a subscription can name: it watches every index.
    root.values.subscribe(new Told(log, "many"), false, ModelPartIndex_All, {5, 6, 7, 8, 9});

    struct Case {
        uint16_t index;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {0, {"every:7@0", "ends:7@0", "many:7@0"}},
        {1, {"every:7@1", "middle:7@1", "many:7@1"}},
        {2, {"every:7@2", "ends:7@2", "many:7@2"}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(ModelRes_Success, root.values.set(7, c.index, false));
        EXPECT_EQ(c.told, log) << "element " << c.index;
    }

    // A change of the whole array, element by element.
    log.clear();
    unsigned short whole[3] = {4, 5, 6};
    EXPECT_EQ(ModelRes_Success, root.values.update(whole, ModelPartIndex_All));
    EXPECT_EQ((std::vector<std::string>{"every:4@0", "ends:4@0", "many:4@0", "every:5@1", "middle:5@1", "many:5@1",
                                        "every:6@2", "ends:6@2", "many:6@2"}),
              log);
}

namespace {

// Records the change, then does something to the part's updaters once.
class ActingUpdater : public RecordingUpdater<unsigned short> {
public:
    ActingUpdater(std::vector<std::string>& log, std::string tag) : RecordingUpdater(log, std::move(tag)) {}

    void update(ModelPart* part, unsigned short const& value, uint16_t idx) override
    {
        RecordingUpdater::update(part, value, idx);
        if (act)
            std::exchange(act, nullptr)();
    }

    std::function<void()> act;
};

} // namespace

TEST_F(Updaters, UpdatersSubscribedOrWithdrawnWhileAChangeIsToldAreToldAsTheyStandThen)
{
    using Told = RecordingUpdater<unsigned short>;
    auto* first = new ActingUpdater(log, "first");
    auto* third = new Told(log, "third");
    root.values.subscribe(first, false, ModelPartIndex_All);
    root.values.subscribe(new Told(log, "second"), false, ModelPartIndex_All);
    root.values.subscribe(third, false, ModelPartIndex_All);

    first->act = [&] {
        root.values.unsubscribe(third, true);
        root.values.subscribe(new Told(log, "fourth"), false, ModelPartIndex_All);
    };
    root.values.set(1, 0, false);
    EXPECT_EQ((std::vector<std::string>{"first:1@0", "second:1@0", "fourth:1@0"}), log);

    log.clear();
    first->act = [&] { root.values.unsubscribe(first, true); };
    root.values.set(2, 0, false);
    EXPECT_EQ((std::vector<std::string>{"first:2@0", "second:2@0", "fourth:2@0"}), log);
}

namespace {

// The indexes the updater at a position watches, in turn: every index,
// element 1, elements 2 and 0.
WatchedIndexes watchedAt(std::size_t place)
{
    switch (place % 3) {
    case 0:
        return {};
    case 1:
        return {1};
    default:
        return {2, 0};
    }
}

bool watches(std::size_t place, uint16_t index)
{
    return place % 3 == 0 || (place % 3 == 1 ? index == 1 : index != 1);
}

} // namespace

TEST_F(Updaters, EveryListLengthTellsTheUpdatersThatWatchAnIndexInRegistrationOrder)
{
    struct Case {
        std::size_t updaters;
        const char* reason;
    };
    const Case cases[] = {
        {8, "the longest list whose updaters are asked one by one"},
        {9, "the shortest list that keeps the watchers of each index"},
        {64, "the longest list whose watchers fit one word"},
        {65, "too long for one word: asked one by one again"},
    };
    for (const Case& c : cases) {
        SampleRoot part{manager.get()};
        part.startAsLocalServer(("Many" + std::to_string(c.updaters)).c_str(), false);
        for (std::size_t place = 0; place < c.updaters; ++place)
            part.values.subscribe(new RecordingUpdater<unsigned short>(log, std::to_string(place)), false,
                                  ModelPartIndex_All, watchedAt(place));
        for (uint16_t index = 0; index < 3; ++index) {
            std::vector<std::string> told;
            for (std::size_t place = 0; place < c.updaters; ++place)
                if (watches(place, index))
                    told.push_back(std::to_string(place) + ":9@" + std::to_string(index));
            log.clear();
            part.values.set(9, index, false);
            EXPECT_EQ(told, log) << c.reason << ", element " << index;
        }
    }
}

TEST_F(Updaters, ALongListStaysInOrderWhenUpdatersComeAndGo)
{
    using Told = RecordingUpdater<unsigned short>;
    auto* first = new ActingUpdater(log, "first");
    root.values.subscribe(first, false, ModelPartIndex_All, {1});
    std::vector<Told*> others;
    for (int i = 0; i < 9; ++i) {
        others.push_back(new Told(log, "o" + std::to_string(i)));
        root.values.subscribe(others.back(), false, ModelPartIndex_All, {static_cast<uint16_t>(i % 2)});
    }

    // Withdrawn while told: the change goes on after the acting updater.
    first->act = [&] {
        root.values.unsubscribe(others[1], true);
        root.values.subscribe(new Told(log, "late"), false, ModelPartIndex_All, {1});
    };
    root.values.set(5, 1, false);
    EXPECT_EQ((std::vector<std::string>{"first:5@1", "o3:5@1", "o5:5@1", "o7:5@1", "late:5@1"}), log);

    // The positions after a withdrawal from the middle.
    root.values.unsubscribe(others[4], true);
    log.clear();
    root.values.set(6, 0, false);
    EXPECT_EQ((std::vector<std::string>{"o0:6@0", "o2:6@0", "o6:6@0", "o8:6@0"}), log);

    // The acting updater withdraws itself: the one now in its place goes on.
    first->act = [&] { root.values.unsubscribe(first, true); };
    log.clear();
    root.values.set(7, 1, false);
    EXPECT_EQ((std::vector<std::string>{"first:7@1", "o3:7@1", "o5:7@1", "o7:7@1", "late:7@1"}), log);
}
