#include "framework/appserver/CAppServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace QtOptServer_vst_kelta_keltb;

namespace {

std::atomic<int> delivered{0};
void count(QObject*)
{
    ++delivered;
}

bool heardQt = false;
void hear(QtMsgType, const QMessageLogContext&, const QString&)
{
    heardQt = true;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// No application in the process: the server makes it, as in a host that
// knows nothing of Qt.
class ServerApplicationTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        delivered = 0;
        heardQt = false;
        previous = qInstallMessageHandler(hear);
        server = CAppServer::Instance();
    }
    void TearDown() override
    {
        if (server)
            server->release();
        qInstallMessageHandler(previous);
    }

    QtMessageHandler previous = nullptr;
    CAppServer* server = nullptr;
};

TEST_F(ServerApplicationTest, ServerMakesAQuietApplicationAndEndsIt)
{
    ASSERT_NE(qobject_cast<QApplication*>(server->app()), nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_PluginApplication));
    qWarning("dropped");
    EXPECT_FALSE(heardQt);

    server->release();
    server = nullptr;
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(CAppServer::s_marshallDispatcher.load(), nullptr);
    qWarning("heard again");
    EXPECT_TRUE(heardQt);
}

TEST_F(ServerApplicationTest, HostLoopWokenByThePumpDeliversCallsFromOtherThreads)
{
    CPostedEventPump* pump = CAppServer::pump();
    ASSERT_NE(pump, nullptr);
    pollfd watched{pump->descriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&watched, 1, 0), 0); // nothing posted: not readable

    std::thread([] {
        for (int i = 0; i < 3; ++i)
            CAppServer::post(new TMarshallEvent(nullptr, count));
    }).join();
    // The host's loop: wait for the descriptor, then let the pump deliver.
    ASSERT_EQ(poll(&watched, 1, 20000), 1);
    pump->deliver();
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(poll(&watched, 1, 0), 0);
}

// An idle cost of the application (a timer too frequent, a thread that
// spins) shows in every window of two seconds; one-off work that a loaded
// machine delays (a thread's late start, page faults) falls into one window
// only. So the cheapest of up to three windows is the one compared.
TEST_F(ServerApplicationTest, IdleEditorCostsAtMostHalfAPercentOfACore)
{
    constexpr double kWindowSeconds = 2.0;
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit); // settle
    loop.exec();
    std::vector<double> costs;
    for (int window = 0; window < 3; ++window) {
        const double before = processSeconds();
        QTimer::singleShot(int(kWindowSeconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        costs.push_back(processSeconds() - before);
        if (costs.back() <= 0.005 * kWindowSeconds)
            break;
    }
    EXPECT_LE(*std::min_element(costs.begin(), costs.end()), 0.005 * kWindowSeconds)
        << "CPU seconds in each window: " << testing::PrintToString(costs);
}

} // namespace
