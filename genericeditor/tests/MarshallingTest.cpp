// Host calls carried to the GUI thread and back.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/components/Component.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/marshal/MarshalledCall.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;

// A component whose count the posted calls raise and give back.
class CountedTarget final : public Component<MemAPI_vst_kelta_keltb::IUnknown> {
public:
    CountedTarget() : Component(MemAPI_vst_kelta_keltb::IUnknownUUID) {}
    ~CountedTarget() override = default;

private:
    void destroy() override {}
};

template <typename F> void onHostThread(F work)
{
    QThread* host = QThread::create(std::move(work));
    host->start();
    while (!host->wait(5))
        QCoreApplication::processEvents();
    delete host;
}

TEST(MarshalledCall, AHostThreadsCallRunsOnTheGuiThreadAndItsWaiterGetsTheResult)
{
    CountedTarget target;
    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<int> countDuringCall{0};
    int status = 0;
    onHostThread([&] {
        auto completion = postCall(&target, [&] {
            ranOn = QThread::currentThread();
            countDuringCall = target.count();
            return 42;
        });
        status = completion->wait();
    });
    EXPECT_EQ(status, 42);
    EXPECT_EQ(ranOn.load(), QCoreApplication::instance()->thread());
    // The record holds a reference until its call has run (the GUI thread may
    // run it before the host thread looks, so it is read inside the call) and
    // goes right after it, with its reference.
    EXPECT_EQ(countDuringCall.load(), 2);
    EXPECT_EQ(target.count(), 1);
}

TEST(MarshalledCall, ACallNobodyWaitsForStillRunsAndIsDeleted)
{
    CountedTarget target;
    bool ran = false;
    onHostThread([&] { postCall(&target, [&] { return int(ran = true); }); });
    ASSERT_TRUE(waitFor([&] { return ran; }));
    EXPECT_EQ(target.count(), 1);
}

TEST(MarshalledCall, AWaiterWhoseCallDoesNotRunInTimeGetsAFailure)
{
    CountedTarget target;
    int status = 0;
    std::shared_ptr<const CallCompletion> completion;
    QThread* host = QThread::create([&] {
        completion = postCall(&target, [] { return 7; });
        status = completion->wait(50);
    });
    host->start();
    host->wait();
    delete host;
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(completion->statusNow(), 0);
    ASSERT_TRUE(waitFor([&] { return completion->done(); }));
    EXPECT_EQ(completion->statusNow(), 7);
}

TEST(MarshalledCall, TheGuiThreadNeverWaitsForItself)
{
    CountedTarget target;
    auto completion = postCall(&target, [] { return 1; });
    EXPECT_EQ(completion->wait(), MemAPI_Failure);
    ASSERT_TRUE(waitFor([&] { return completion->done(); }));
}

} // namespace
