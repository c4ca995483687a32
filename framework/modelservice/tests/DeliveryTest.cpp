/*
 * Makes changes to a served model on the GUI thread, on another thread and with updates disabled,
 * and checks which observers hear of them, how often and in what order. The proxies append their
 * letters to one shared log, so its order is the order of delivery across observers. A change on
 * the GUI thread arrives at once when nothing is queued or held back; otherwise it waits for a
 * later commit, which the tests bring about by enabling updates or by running events.
 */
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/memapi/tests/support/QuietPollingTask.h"
#include "LoggingProxy.h"
#include "framework/modelservice/tests/support/ServedModel.h"

#include "framework/memapi/MemAPITask.h"
#include "framework/memapi/TObserverProxy.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>
#include <thread>

using namespace ModelServiceTest;
using MemAPITest::runEventsUntil;
using MemAPITest::runPendingEvents;

namespace {

// Observers of the volumes of parts 1 ("A") and 2 ("B") and of the hue ("H").
class Delivery : public testing::Test {
protected:
    void SetUp() override
    {
        // The volume address takes its part from the channel assigned below, so the same text
        // serves parts 1 and 2.
        for (LoggingProxy* proxy : {&partA, &partB, &hue})
            proxy->setNamedAddress(proxy == &hue ? "00kEditorState/kColorHue" : "FEkMultiPartParam8/kVolume");
        api.MAPI_assignServer(&partA, 1);
        api.MAPI_assignServer(&partB, 2);
        api.MAPI_assignServer(&hue, 0);
        // Cleared last, so that nothing logged while the observers are set up counts in a test.
        log.clear();
    }

    void change(uint16_t part, unsigned char value) { served.root.volumes.set(value, part, false); }
    void changeHue(int value) { api.MAPI_setIndParam(kEditorState, 0, 0, value, 0xFFFFFFFF, IMemAPI::kPostDefault); }
    // Joins before it returns: the change has been made when the test goes on, but the GUI thread
    // has not yet run any event for it.
    template <typename Fn> void onReceiveThread(Fn&& fn) { std::thread(std::forward<Fn>(fn)).join(); }
    // Runs the GUI thread until the log holds count entries, then a little longer.
    bool deliveredUntil(std::size_t count)
    {
        bool const reached = runEventsUntil([&] { return log.size() >= count; });
        // Without this further run a surplus notification arriving just after the awaited ones
        // would go unnoticed.
        runPendingEvents();
        return reached;
    }

    ServedFixture served;
    ServedMemAPI& api = served.api;
    // Declared before the proxies, which are constructed with it, so it also outlives them.
    std::vector<std::string> log;
    LoggingProxy partA{log, "A"};
    LoggingProxy partB{log, "B"};
    LoggingProxy hue{log, "H"};
};

} // namespace

TEST_F(Delivery, ChangeOnTheGuiThreadReachesItsObserverAtOnce)
{
    change(1, 10);
    EXPECT_EQ((std::vector<std::string>{"A"}), log);
    change(1, 10); // no change, no notification
    EXPECT_EQ(1u, log.size());
}

TEST_F(Delivery, ChangesFromAnotherThreadReachTheGuiThreadOncePerLeafInOrder)
{
    onReceiveThread([this] {
        change(1, 1);
        change(2, 2);
        change(1, 3);
    });
    // The GUI thread has run no events since the changes, so nothing can have been delivered yet.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(deliveredUntil(2));
    // Part 1's second change leaves a gap at its first place and queues it again behind part 2, so
    // three changes give B, then A.
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), log);
    EXPECT_EQ(0, partA.offGuiThread + partB.offGuiThread);
}

TEST_F(Delivery, DisabledUpdatesQueueUntilEnabledAgain)
{
    EXPECT_EQ(MemAPI_Success, api.MAPI_setUpdatesEnabled(false));
    EXPECT_FALSE(api.MAPI_isUpdatesEnabled());
    change(1, 1);
    change(2, 2);
    change(1, 3);
    runPendingEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(MemAPI_Success, api.MAPI_setUpdatesEnabled(true));
    // No events are run in between: enabling updates delivers the queue before the call returns.
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), log);
    // Enabling what is already enabled fails, and the event run after it shows that the batch does
    // not go out a second time.
    EXPECT_EQ(MemAPI_Failure, api.MAPI_setUpdatesEnabled(true));
    runPendingEvents();
    EXPECT_EQ(2u, log.size());
}

TEST_F(Delivery, EachBatchKeepsTheOrderOfItsOwnChanges)
{
    // The first batch leaves B first and A second; the second queues them
    // the other way round, so neither finds itself where it stood before.
    api.MAPI_setUpdatesEnabled(false);
    change(2, 1);
    change(1, 1);
    api.MAPI_setUpdatesEnabled(true);
    api.MAPI_setUpdatesEnabled(false);
    change(1, 2);
    change(2, 2);
    change(1, 3);
    change(2, 3);
    api.MAPI_setUpdatesEnabled(true);
    // The first batch gives B, A. In the second the changes come as 1, 2, 1, 2; the first two
    // become gaps, which leaves A, B.
    EXPECT_EQ((std::vector<std::string>{"B", "A", "A", "B"}), log);
}

TEST_F(Delivery, ALongRunOfChangesDeliversEachLeafOnceAtItsLatestChange)
{
    // Far more changes than leaves: the queue closes up the places the
    // earlier changes left, and the leaves' places move with them.
    api.MAPI_setUpdatesEnabled(false);
    for (int i = 0; i < 100; ++i) {
        change(1, static_cast<unsigned char>(i));
        change(2, static_cast<unsigned char>(i));
        changeHue(20 + i);
    }
    // Differs from the 99 of the last round, so it counts as a change and moves part 1 behind
    // everything else.
    change(1, 100);
    api.MAPI_setUpdatesEnabled(true);
    // All 100 hue changes are delivered, as inside values are not merged. The last round queues A,
    // B, H, so B's final place is just before the last H, while A's moves to the end with the
    // change after the loop: 102 entries in all.
    std::vector<std::string> expected(100, "H");
    expected.insert(expected.end() - 1, "B");
    expected.push_back("A");
    EXPECT_EQ(expected, log);
}

TEST_F(Delivery, ChangeOnTheGuiThreadQueuesBehindEarlierOnes)
{
    onReceiveThread([this] { change(1, 1); });
    // Delivering this at once would let it overtake part 1's change, which is still waiting for
    // the GUI thread.
    change(2, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(deliveredUntil(2));
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), log);
}

TEST_F(Delivery, InsideValueChangedTwiceWhileQueuedIsDeliveredTwice)
{
    api.MAPI_setUpdatesEnabled(false);
    changeHue(1);
    changeHue(2);
    change(1, 1);
    change(1, 2);
    api.MAPI_setUpdatesEnabled(true);
    EXPECT_EQ((std::vector<std::string>{"H", "H", "A"}), log);
}

TEST_F(Delivery, ChangeMadeByAnObserverDuringACommitGoesOutWithTheNextCommit)
{
    // An observer of part 1 writes part 2 while the commit delivers to it.
    struct Case {
        const char* reason;
        bool disablesUpdates;
    };
    const Case cases[] = {
        {"the write queues behind the batch and asks for the next commit", false},
        {"with updates disabled the write asks for no commit; enabling them again does, which the running "
         "batch cannot serve, so the batch asks for it once it is out",
         true},
    };
    std::optional<Case> writing;
    bool wrote = false;
    unsigned char value = 5;
    QObject::connect(api.MAPI_findObserver(observerId(kMultiPartParam8, kVolume, 1)),
                     &MemAPI_vst_kelta_keltb::TObserverProxy::trigger, [&] {
                         // The handler writes once per case, and not while the cases are being
                         // prepared.
                         if (!writing || wrote)
                             return;
                         wrote = true;
                         if (writing->disablesUpdates)
                             api.MAPI_setUpdatesEnabled(false);
                         change(2, value);
                         if (writing->disablesUpdates)
                             api.MAPI_setUpdatesEnabled(true);
                     });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        log.clear();
        wrote = false;
        // A write of the value already held notifies nobody, so each case needs a new one: 6, then
        // 7.
        ++value;
        api.MAPI_setUpdatesEnabled(false);
        change(1, value);
        writing = c;
        api.MAPI_setUpdatesEnabled(true);
        EXPECT_TRUE(wrote);
        // The write to part 2 has been made by now, but the commit that was running did not take
        // it along.
        EXPECT_EQ((std::vector<std::string>{"A"}), log);
        EXPECT_TRUE(deliveredUntil(2));
        EXPECT_EQ((std::vector<std::string>{"A", "B"}), log);
        writing.reset();
    }
}

// While a commit activates an observer, a facts read of the observer's
// address answers with what the commit read under its one take; once a
// change was queued since (here an observer that writes), a read takes the
// lock again and sees the change.
TEST_F(Delivery, ACommitHandsItsObserverWhatItReadUnlessAChangeWasQueuedSince)
{
    struct Read {
        MemAPI_vst_kelta_keltb::TParamFacts facts;
        uint64_t takes = 0;
    };
    const auto readFacts = [this](short part) {
        Read read;
        uint64_t const before = api.lockTakes();
        api.MAPI_getIndParamFacts(kMultiPartParam8, kVolume, part, MemAPI_vst_kelta_keltb::TParamFacts::kAll, 0,
                                  read.facts);
        read.takes = api.lockTakes() - before;
        return read;
    };
    ASSERT_TRUE(MemAPITest::endPollingTask(api)) << "its takes would count with the reads'";
    std::optional<Read> readA;
    std::optional<Read> readB;
    QObject::connect(api.MAPI_findObserver(observerId(kMultiPartParam8, kVolume, 1)),
                     &MemAPI_vst_kelta_keltb::TObserverProxy::trigger, [&] {
                         // Reads before it writes: the change to part 2 is what makes later reads
                         // take the lock again, so the other order would spoil the count of 0.
                         readA = readFacts(1);
                         change(2, 50);
                     });
    QObject::connect(api.MAPI_findObserver(observerId(kMultiPartParam8, kVolume, 2)),
                     &MemAPI_vst_kelta_keltb::TObserverProxy::trigger, [&] {
                         // B is activated twice, for 20 and for the 50 that A's observer wrote.
                         // Only the first read is kept, the one made within the same commit as
                         // A's; it already sees 50.
                         if (!readB)
                             readB = readFacts(2);
                     });
    onReceiveThread([this] {
        change(1, 10);
        change(2, 20);
    });
    // A and B in one commit, then B again with the write A's observer made.
    ASSERT_TRUE(deliveredUntil(3));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "B"}), log);
    ASSERT_TRUE(readA && readB);
    EXPECT_EQ(0u, readA->takes) << "the commit's read answers";
    EXPECT_EQ(10, readA->facts.value);
    EXPECT_EQ(unsigned(MemAPI_vst_kelta_keltb::TParamFacts::kAll), readA->facts.read);
    EXPECT_EQ(1u, readB->takes) << "a change was queued since the commit read";
    EXPECT_EQ(50, readB->facts.value);
}

TEST_F(Delivery, SuspendedNotificationsPostTheChangeAndDropItWhenStillSuspended)
{
    api.MAPI_suspendNotifications(true);
    change(1, 1);
    EXPECT_TRUE(log.empty());
    // The posted change comes up while notifications are still suspended and is dropped, so the
    // single A further down stems from the value 2 alone.
    runPendingEvents();
    EXPECT_TRUE(log.empty());
    api.MAPI_suspendNotifications(false);
    change(1, 2);
    EXPECT_EQ((std::vector<std::string>{"A"}), log);

    api.MAPI_suspendNotifications(true);
    change(1, 3);
    // Lifted before any event has run, so this time the posted change finds notifications allowed
    // and is delivered as the second A.
    api.MAPI_suspendNotifications(false);
    EXPECT_TRUE(deliveredUntil(2));
    EXPECT_EQ(2u, log.size());
}

TEST_F(Delivery, NothingReachesThePollingTaskWhenClosingDown)
{
    api.MAPI_closingDown(true);
    change(1, 1);
    onReceiveThread([this] { change(2, 2); });
    runPendingEvents();
    // A second run gives anything posted during the first its turn as well.
    runPendingEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(Delivery, InformationSignalsAreHeldBackWhileIntermediateChangesAreIgnored)
{
    QObject* qtObject = api.MAPI_qself();
    QSignalSpy shown(qtObject, SIGNAL(showInformation(TMemProxy*)));
    QSignalSpy hidden(qtObject, SIGNAL(hideInformation()));
    EXPECT_EQ(MemAPI_Success, api.MAPI_showInformation(&partA));
    EXPECT_EQ(MemAPI_Success, api.MAPI_hideInformation());
    api.MAPI_setIgnoreIntermediateChanges(true);
    // The refused call must not emit either: the count of shown stays at the 1 from the call
    // before.
    EXPECT_EQ(MemAPI_Failure, api.MAPI_showInformation(&partA));
    EXPECT_EQ(1, shown.count());
    EXPECT_EQ(1, hidden.count());

    // Built without a Qt object, this api has nothing to emit the signal from and reports failure.
    ServedFixture withoutQtObject(false);
    EXPECT_EQ(MemAPI_Failure, withoutQtObject.api.MAPI_showInformation(&partA));
}

TEST(DeliveryQtObject, MadeOffTheGuiThreadItLivesOnTheGuiThread)
{
    std::unique_ptr<ModelServiceQObject> object;
    // The constructing thread has ended by the time the object is examined, so the object must
    // have been moved to the application's thread rather than left with its maker's.
    std::thread([&] { object = std::make_unique<ModelServiceQObject>(nullptr); }).join();
    EXPECT_EQ(QCoreApplication::instance()->thread(), object->thread());
    EXPECT_EQ(QStringLiteral("KELTA/KELTB Editor"), object->DSL_moduleName());
}

TEST_F(Delivery, TerminationStopsThePollingTask)
{
    MemAPITask* task = api.MAPI_memApiTaskObject();
    ASSERT_NE(nullptr, task);
    // Asking again returns the same task instead of starting another.
    EXPECT_EQ(task, api.MAPI_memApiTaskObject());
    EXPECT_TRUE(task->isRunning());
    api.terminate();
    EXPECT_EQ(nullptr, api.assistant());
}
