/*
 * Tests how a model change travels to a proxy and how a reply travels to a waiting thread. The
 * fixture registers one recording proxy with a fake memory API. Helper threads are joined before
 * the event loop runs, so a test can look at what is pending first and at what was delivered
 * afterwards. Tests that involve a running task use bounded waits, so a failure there ends instead
 * of hanging.
 */
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "framework/memapi/tests/support/RecordingProxy.h"

#include "framework/memapi/ObserverEvents.h"
#include "framework/memapi/TMemSilentHelper.h"
#include "framework/memapi/TObserverProxy.h"
#include "framework/memapi/TResponseHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>
#include <memory>
#include <thread>

using namespace MemAPITest;

namespace {

class Delivery : public testing::Test {
protected:
    void SetUp() override
    {
        proxy->m_memapi = &api;
        // Registered by hand under the proxy's own id, which the alert test addresses as 1, 2, 3.
        api.MAPI_registerObserver(proxy.get(), proxy->observerIdOfAddress(), nullptr);
    }

    // Runs fn on a thread of its own and waits for it.
    template <typename Fn> void offGuiThread(Fn&& fn) { std::thread(std::forward<Fn>(fn)).join(); }

    // Declared before the proxy and so destroyed after it: the proxy's m_memapi stays valid
    // throughout its destructor.
    FakeMemAPI api;
    std::unique_ptr<RecordingProxy> proxy = std::make_unique<RecordingProxy>();
};

// Records what an observer proxy's trigger carries.
struct TriggerRecord {
    quint16 word = 0;
    // No operation code is -1, so reading 0 later proves that the signal arrived.
    int operation = -1;
    int count = 0;
};

} // namespace

TEST_F(Delivery, CallsFromOtherThreadsReachTheProxyOnceOnTheGuiThread)
{
    offGuiThread([this] {
        for (int i = 0; i < 3; ++i)
            MAPI_postObserverEvent(&api, proxy.get());
    });
    // All three posts are done and the event loop has not run yet: one event stands for them all.
    EXPECT_EQ(1, proxy->m_pendingEvents);
    ASSERT_TRUE(runEventsUntil([&] { return proxy->calls > 0; }));
    // A further turn would deliver a surplus event, so the count of 1 below also rules out a late
    // second call.
    runPendingEvents();
    EXPECT_EQ(1, proxy->calls);
    EXPECT_EQ(0, proxy->callsOffGuiThread);
    EXPECT_EQ(0, proxy->m_pendingEvents);
    EXPECT_EQ(kProcessModelChanged, proxy->lastOperation);
}

TEST_F(Delivery, ProxyDestroyedWithAnEventPendingIsSkipped)
{
    offGuiThread([this] { MAPI_postObserverEvent(&api, proxy.get()); });
    proxy.reset();
    runPendingEvents(); // the guard finds no target, and nothing touches the freed proxy
    // Getting here without touching freed memory is the whole test.
    SUCCEED();
}

TEST_F(Delivery, NothingIsPostedWhileClosingDown)
{
    api.MAPI_closingDown(true);
    offGuiThread([this] { MAPI_postObserverEvent(&api, proxy.get()); });
    runPendingEvents();
    EXPECT_EQ(0, proxy->calls);
    // The counter has to stay 0 as well; a raised count with no event behind it would claim a
    // delivery that never comes.
    EXPECT_EQ(0, proxy->m_pendingEvents);
}

TEST_F(Delivery, AlertReachesTheObserversOfAnAddressWhileNotificationsFlow)
{
    MemAPITask task(&api);
    EXPECT_TRUE(task.alertProxy(1, 2, 3));
    // Checked without running the event loop: an alert from the GUI thread calls the proxy before
    // it returns.
    EXPECT_EQ(1, proxy->calls);
    EXPECT_FALSE(task.alertProxy(1, 2, 4)); // an id nobody registered

    api.MAPI_suspendNotifications(true);
    EXPECT_FALSE(task.alertProxy(1, 2, 3));
    EXPECT_EQ(1, proxy->calls);
    EXPECT_FALSE(MemAPITask(nullptr).alertProxy(1, 2, 3));
}

TEST_F(Delivery, ObserverProxyAnswersOnlyItsDataEvent)
{
    TObserverProxy observer;
    TriggerRecord record;
    QObject::connect(&observer, &TObserverProxy::trigger, [&](const quint8* data, int operation, quint32) {
        record.word = *reinterpret_cast<const quint16*>(data);
        record.operation = operation;
        ++record.count;
    });
    // Only the low 16 bits travel, so 0xABCD0012 arrives as 0x0012.
    TObserverDataEvent dataEvent(0xABCD0012);
    EXPECT_TRUE(observer.event(&dataEvent));
    EXPECT_EQ(0x0012, record.word);
    EXPECT_EQ(0, record.operation);

    QEvent other(QEvent::Timer);
    EXPECT_FALSE(observer.event(&other));
    EXPECT_FALSE(observer.event(nullptr));
    // Still the one call from the data event: neither the timer event nor the null one emitted.
    EXPECT_EQ(1, record.count);
}

TEST(SilentHelper, SilencesNotificationsOnly)
{
    for (int operation : {0, 1, 2, 3, 4}) {
        // Starting at 1 tells restoring from clearing: operation 0 goes 1, 2, 1, and the other
        // operations leave the counter at 1.
        unsigned char counter = 1;
        {
            TMemSilentHelper const silence(counter, operation);
            EXPECT_EQ(operation == 0 ? 2 : 1, counter) << operation;
        }
        EXPECT_EQ(1, counter) << operation;
    }
}

TEST_F(Delivery, PollingTaskNotifiesAndSendsTheDirtyParametersOfAnElement)
{
    api.elements = 3;
    api.dirtyElement = 1;
    api.dirtyAddress = {1, 1, 0};
    api.values[{1, 1, 0}] = 42;
    // Observers hear of changes on the GUI thread only: none is registered here.
    api.MAPI_unregisterObserver(proxy.get(), proxy->observerIdOfAddress());
    MemAPITask* task = api.MAPI_memApiTaskObject();
    task->alert();
    ASSERT_TRUE(runEventsUntil([&] {
        // The task's own thread appends to the list, so it is read under the lock here and again
        // below.
        api.MAPI_lock(true);
        bool const sent = !api.sent.empty();
        api.MAPI_lock(false);
        return sent;
    }));
    api.MAPI_lock(true);
    EXPECT_EQ((FakeMemAPI::Write{1, 1, 0, 42}), api.sent.front());
    api.MAPI_lock(false);
}

TEST_F(Delivery, TerminationEndsAWaitingTaskWithinOneCycle)
{
    MemAPITask task(&api);
    task.start();
    task.requestTermination();
    // The limit is an upper bound for a slow machine; the wait returns as soon as the thread ends.
    EXPECT_TRUE(task.wait(10000));
    EXPECT_TRUE(task.terminationRequested());
}

TEST(PollingTask, WaitAnswersFalseWhileTheThreadStillRuns)
{
    // A task held inside its run: nobody may free it yet.
    class HeldTask : public MemAPITask {
    public:
        HeldTask() : MemAPITask(nullptr) {}
        std::promise<void> release;

    protected:
        // Blocks until the test sets the promise, which keeps the thread running for as long as
        // the checks need.
        void run() override { release.get_future().wait(); }
    };
    HeldTask task;
    task.start();
    EXPECT_FALSE(task.wait(20));
    EXPECT_TRUE(task.isRunning());
    task.release.set_value();
    // The thread must have ended before the task leaves scope, because run() uses its promise
    // member.
    EXPECT_TRUE(task.wait(10000));
    EXPECT_FALSE(task.isRunning());
}

TEST_F(Delivery, ResponseHandlerAnswersTheDeliveredCodeOrTheTimeOut)
{
    {
        TResponseHandler handler(api);
        EXPECT_EQ(&handler, api.responseHandler);
        // Length 0 sends nothing, so this call just waits out its 20 ms; afterwards the handler is
        // no longer registered.
        EXPECT_EQ(MemAPI_TimeOut, handler.wait(nullptr, 0, 20));
        EXPECT_EQ(nullptr, api.responseHandler);
    }
    {
        TResponseHandler handler(api);
        // No start-up delay is needed. If this thread is first, it blocks on the handler's mutex
        // until wait() sleeps, and the 5 is still delivered.
        std::thread reply([&] { handler.msgReceived(5); });
        EXPECT_EQ(5, handler.wait("\xF0\xF7", 2, -1));
        // Joined before the handler goes out of scope, since msgReceived() may still be releasing
        // its mutex.
        reply.join();
    }
    {
        api.writeAnswer = MemAPI_Failure; // not sent: no waiting
        TResponseHandler handler(api);
        EXPECT_EQ(MemAPI_TimeOut, handler.wait("\xF0\xF7", 2, -1));
    }
}
