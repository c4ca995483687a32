#include "servers/contsrv/clients/WorkManager.h"
#include "servers/contsrv/clients/tests/WorkFixture.h"

#include <thread>

namespace WorkTest {
namespace {

using WorkManagerTest = WorkFixture;

TEST_F(WorkManagerTest, OneWorkPerManagerAlsoFromSeveralThreads)
{
    Work* works[4] = {};
    std::vector<std::thread> threads;
    for (Work*& found : works)
        threads.emplace_back([&] { found = WorkManager::getWork(manager.get()); });
    for (std::thread& thread : threads)
        thread.join();
    for (Work* found : works)
        EXPECT_EQ(found, works[0]);
    EXPECT_NE(works[0]->model(), nullptr);
}

TEST(WorkManagerRegistry, AManagerThatWentLeavesNoWorkForItsSuccessor)
{
    using EvtSrv_vst_kelta_keltb::EventPortManager;
    // A manager with a content service in it, gone in the right order.
    struct Station {
        std::unique_ptr<EventPortManager> manager = std::make_unique<EventPortManager>(0x1E);
        std::unique_ptr<Interface> service = std::make_unique<Interface>(manager.get(), 4, 2, 3, 4, 2, 3, 4, 5, 2,
                                                                          3, 4, 2, "/nowhere", true);
        ~Station() { service.reset(); }
    };
    for (int round = 0; round < 3; ++round) {
        auto station = std::make_unique<Station>();
        Work* work = WorkManager::getWork(station->manager.get());
        ASSERT_EQ(work->getManager(), station->manager.get());
        station.reset();
        // A new manager, often at the same address, gets a Work of its own.
        Station next;
        EXPECT_EQ(WorkManager::getWork(next.manager.get())->getManager(), next.manager.get());
    }
}

} // namespace
} // namespace WorkTest
