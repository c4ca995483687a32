/*
 * Tests the application server inside a program that already owns a QApplication. The fixture
 * makes that application and a message handler, and the tests post marshalled calls, often from
 * other threads. The callbacks append what they received to a shared list, and waitForCalls()
 * turns the host's event loop until enough entries are there. The list is cleared before each
 * test, so indexes into it start at 0.
 */
#include "framework/appserver/CAppServer.h"
#include "framework/appserver/IWithoutProtection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace QtOptServer_vst_kelta_keltb;

namespace {

// What the marshalled callbacks saw, and on which thread.
struct Call {
    // Written by the callback itself, not read from the event, so it tells which callback ran.
    int type;
    QObject* object;
    std::vector<int> values;
    QObject* other = nullptr;
    QString text = {};
    bool onGuiThread = false;
};
// Guards calls, which record() fills and waitForCalls() counts.
std::mutex callsMutex;
std::vector<Call> calls;

void record(Call call)
{
    // Taken here, inside the callback, so it reflects the thread the event was run on.
    call.onGuiThread = QThread::currentThread() == qApp->thread();
    std::lock_guard lock(callsMutex);
    calls.push_back(std::move(call));
}
void plain(QObject* o)
{
    record({1256, o, {}});
}
void withInt(QObject* o, int a)
{
    record({1257, o, {a}});
}
void withUnsigned(QObject* o, unsigned int a)
{
    record({1258, o, {int(a)}});
}
void withObject(QObject* o, QObject* other)
{
    record({1259, o, {}, other});
}
void withThree(QObject* o, int a, int b, int c)
{
    record({1260, o, {a, b, c}});
}
void withText(QObject* o, QString* text)
{
    // Copies the text, because the event frees its own string after delivery.
    record({1261, o, {}, nullptr, *text});
}

QtMessageHandler previousHandler = nullptr;
std::vector<QString> messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.push_back(text);
}

// A host program with its own application and message handler.
class HostApplicationTest : public testing::Test {
protected:
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are members
    // declared before host and outlast it.
    int argc = 1;
    char name[8] = "host";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> host;

    void SetUp() override
    {
        calls.clear();
        messages.clear();
        // Installed before the application is made, so messages from its start are kept too.
        previousHandler = qInstallMessageHandler(keepMessage);
        host = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override
    {
        // The application goes first, so that messages from its end still reach keepMessage and
        // not the restored handler.
        host.reset();
        qInstallMessageHandler(previousHandler);
    }

    // Runs the host's loop until `count` calls arrived (generous time-out).
    static bool waitForCalls(size_t count)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            // Runs before the lock is taken: the callbacks lock callsMutex in record(), and
            // holding it here would deadlock.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::lock_guard lock(callsMutex);
            if (calls.size() >= count)
                return true;
        }
        return false;
    }
};

TEST_F(HostApplicationTest, ServerUsesTheHostsApplicationAndLeavesItAlone)
{
    CAppServer* server = CAppServer::Instance();
    EXPECT_EQ(server->app(), host.get());
    // There is no pump here, since the host's own Qt loop delivers posted events.
    EXPECT_EQ(CAppServer::pump(), nullptr);
    ASSERT_NE(CAppServer::s_marshallDispatcher.load(), nullptr);
    // Shows that the server left the host's message handler in place.
    qWarning("the host still hears Qt");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().toStdString(), "the host still hears Qt");

    EXPECT_EQ(CAppServer::Instance(), server);
    // The second Instance() returns the same server and counts one more user: 1, then 2, and after
    // the two releases 1 and 0.
    EXPECT_EQ(server->usageCount(), 2);
    server->release();
    EXPECT_EQ(server->usageCount(), 1);
    server->release();
    EXPECT_EQ(QCoreApplication::instance(), host.get());
    // The dispatcher lives as long as the host's application.
    EXPECT_TRUE(CAppServer::post(new TMarshallEvent(nullptr, plain)));
    EXPECT_TRUE(waitForCalls(1));
    // Ended early to see the dispatcher go with it; the reset in TearDown() then finds an empty
    // pointer and does nothing.
    host.reset();
    EXPECT_EQ(CAppServer::s_marshallDispatcher.load(), nullptr);
    EXPECT_FALSE(CAppServer::post(new TMarshallEvent(nullptr, plain)));
}

TEST_F(HostApplicationTest, LastReleaseOffTheGuiThreadKeepsTheServerForTheNextUser)
{
    CAppServer* server = CAppServer::Instance();
    // Joined at once, so the count of 0 is settled before it is read.
    std::thread([server] { server->release(); }).join();
    EXPECT_EQ(server->usageCount(), 0);
    EXPECT_EQ(CAppServer::Instance(), server);
    EXPECT_EQ(server->usageCount(), 1);
    server->release();
}

TEST_F(HostApplicationTest, EveryEventTypeRunsItsCallbackOnTheGuiThread)
{
    CAppServer* server = CAppServer::Instance();
    QObject target;
    QObject other;
    std::thread([&] {
        CAppServer::post(new TMarshallEvent(&target, plain));
        CAppServer::post(new TMarshallEvent(&target, withInt, -7));
        CAppServer::post(new TMarshallEvent(&target, withUnsigned, 7u));
        CAppServer::post(new TMarshallEvent(&target, withObject, &other));
        CAppServer::post(new TMarshallEvent(&target, withThree, 1, 2, 3));
        // The event takes this string over, so the test does not delete it.
        CAppServer::post(new TMarshallEvent(&target, withText, new QString(QStringLiteral("text"))));
    }).join();
    // The posting thread has ended and no event has run yet, so all six calls wait in the queue
    // and arrive in posting order; calls[i] therefore belongs to the i-th post.
    ASSERT_TRUE(waitForCalls(6));
    std::vector<int> types;
    for (const Call& call : calls) {
        types.push_back(call.type);
        EXPECT_EQ(call.object, &target);
        EXPECT_TRUE(call.onGuiThread);
    }
    EXPECT_EQ(types, (std::vector<int>{1256, 1257, 1258, 1259, 1260, 1261}));
    EXPECT_EQ(calls[1].values, std::vector<int>{-7});
    EXPECT_EQ(calls[2].values, std::vector<int>{7});
    EXPECT_EQ(calls[3].other, &other);
    EXPECT_EQ(calls[4].values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls[5].text, QStringLiteral("text"));
    server->release();
}

TEST_F(HostApplicationTest, ObjectsDestroyedBeforeDeliveryArriveAsNull)
{
    // Deriving from both bases lets the event's cross-cast from QObject find the marker.
    struct Unguarded : QObject, IWithoutProtection {};
    CAppServer* server = CAppServer::Instance();
    auto target = std::make_unique<QObject>();
    auto other = std::make_unique<QObject>();
    Unguarded unguarded;
    CAppServer::post(new TMarshallEvent(target.get(), withText, new QString(QStringLiteral("kept"))));
    CAppServer::post(new TMarshallEvent(&unguarded, withObject, other.get()));
    // Both objects go after posting but before the loop turns, which is the gap the guards must
    // cover.
    target.reset();
    other.reset();
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(calls[0].object, nullptr);
    EXPECT_EQ(calls[0].text, QStringLiteral("kept"));
    // The unguarded target arrives as it was given, while the second object beside it is still
    // guarded and arrives as null.
    EXPECT_EQ(calls[1].object, &unguarded);
    EXPECT_EQ(calls[1].other, nullptr);
    server->release();
}

TEST_F(HostApplicationTest, DispatcherAnswersOtherEventsAsHandledWithoutRunningThem)
{
    CAppServer* server = CAppServer::Instance();
    // 1000 is QEvent::User, outside the marshalled range of 1256 to 1261.
    QEvent other(static_cast<QEvent::Type>(1000));
    // Called directly rather than posted, so that the returned answer can be checked.
    EXPECT_TRUE(CAppServer::s_marshallDispatcher.load()->event(&other));
    EXPECT_FALSE(CAppServer::s_marshallDispatcher.load()->event(nullptr));
    server->release();
}

TEST_F(HostApplicationTest, CallsFromFourThreadsAllArriveInEachThreadsOrder)
{
    CAppServer* server = CAppServer::Instance();
    constexpr int perThread = 500;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([t] {
            // The thread's number and a running index travel as arguments, so each call can be
            // traced to its place in its own thread.
            for (int i = 0; i < perThread; ++i)
                CAppServer::post(new TMarshallEvent(nullptr, withThree, t, i, 0));
        });
    // The loop turns while the threads may still be posting, so posting and delivery can overlap.
    ASSERT_TRUE(waitForCalls(4 * perThread));
    for (std::thread& poster : posters)
        poster.join();
    std::vector<int> next(4, 0);
    for (const Call& call : calls) {
        ASSERT_TRUE(call.onGuiThread);
        // Order is checked per thread only, as the threads may interleave freely. For thread 2 the
        // indexes must come as 0, 1, 2 and so on, with next[2] moving one ahead each time; a lost,
        // repeated or swapped call breaks the match.
        EXPECT_EQ(call.values[1], next[call.values[0]]++) << "thread " << call.values[0];
    }
    // Each counter must end at 500, which makes 2000 calls in all.
    EXPECT_EQ(next, std::vector<int>(4, perThread));
    server->release();
}

TEST_F(HostApplicationTest, BusyCursorShowsUntilTheEventLoopTurns)
{
    CAppServer* server = CAppServer::Instance();
    CAppServer::PrepareForBusyAction();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    std::thread([] { CAppServer::PrepareForBusyAction(); }).join(); // off the GUI thread: nothing
    // One turn of the loop is enough to take the busy cursor away, without a call from the code
    // that asked for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    server->release();
}

} // namespace
