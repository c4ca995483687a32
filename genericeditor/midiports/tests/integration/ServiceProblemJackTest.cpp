// A proxy made while no JACK server runs says why to the window, and says
// nothing of it once a server of the test's own starts: its receiver is
// told each change on the GUI thread, by the service's own keeper. A server
// that stops is told at once, and its return after it, however short the
// outage.
#include "genericeditor/midiports/tests/ProxyTestSupport.h"

#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/JackClients.h"
#include "framework/transport/tests/integration/JackTestSupport.h"
#include "framework/transport/tests/integration/PrivateJackServer.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace ProxyTest;

namespace {

// Lets the proxy's posted calls run until `holds` does.
bool untilPosted(const std::function<bool()>& holds)
{
    const auto until = std::chrono::steady_clock::now() + TransportTest::jackBound;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A proxy of the test's own over a JACK server of its own, with its
// receiver, on an application of the test's own.
class ServiceProblemJackTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = TransportTest::PrivateJackServer::whyUnusable(); !why.empty())
            GTEST_SKIP() << why;
        QStandardPaths::setTestModeEnabled(true);
    }
    // The service's client is closed before the server stops: a server that
    // ends while a client of it is being closed can leave libjack waiting
    // for ever, and the process's exit behind it.
    void TearDown() override
    {
        if (io)
            io->connect(std::unique_ptr<ProxyReceiver>());
        io.reset();
        if (service) {
            service.reset();
            EXPECT_TRUE(Transport_vst_kelta_keltb::JackClients::closingsEnded(std::chrono::seconds(20)));
        }
        QSettings(QSettings::UserScope, location.organisation, location.application).clear();
    }
    void makeService() { service = std::make_shared<JackMidiDriver>(server.name()); }
    // On the service made before, else on one made now.
    void makeProxy()
    {
        if (!service)
            makeService();
        io = std::make_unique<TInputOutput>(1, location, service);
        connectTo(*io, memapi);
    }

    int argc = 1;
    char name[26] = "service_problem_jack_test";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    TransportTest::PrivateJackServer server{"problem"};
    const PortStore location{QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128),
                             QStringLiteral("Proxies")};
    std::shared_ptr<JackMidiDriver> service;
    std::unique_ptr<TInputOutput> io;
    RecordingReceiver memapi;
};

TEST_F(ServiceProblemJackTest, AServerStartedAfterTheProxyTakesTheProblemAway)
{
    makeProxy();
    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() >= 1 || !io->serviceProblem().isEmpty(); }));
    EXPECT_EQ(io->serviceName(), QStringLiteral("JACK"));
    EXPECT_TRUE(io->serviceProblem().contains(QStringLiteral("no JACK server"))) << io->serviceProblem().toStdString();

    const int before = memapi.serviceChanges();
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() > before && io->serviceProblem().isEmpty(); }))
        << io->serviceProblem().toStdString();
}

// The outages of a server restarted: its end is told within a second, its
// return after that, each once.
TEST_F(ServiceProblemJackTest, AServerRestartedIsToldGoneAtOnceAndBackAfterEveryOutage)
{
    ASSERT_TRUE(server.start());
    makeService();
    ASSERT_TRUE(service->waitOnline(TransportTest::jackBound)) << service->problem().toStdString();
    makeProxy(); // on a service that runs: nothing to tell yet

    std::string told;
    for (const std::chrono::seconds outage : {std::chrono::seconds(1), std::chrono::seconds(5), std::chrono::seconds(30)}) {
        SCOPED_TRACE(outage.count());
        server.stop();
        told += 'w';
        const auto stopped = std::chrono::steady_clock::now();
        ASSERT_TRUE(untilPosted([&] { return memapi.comingsAndGoings() == told; })) << memapi.comingsAndGoings();
        // Within the session's half-second look; the bound leaves room for a
        // loaded machine.
        EXPECT_LE(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5));
        std::this_thread::sleep_for(outage); // the outage itself, not a wait for an event
        ASSERT_TRUE(server.start());
        told += 'c';
        ASSERT_TRUE(untilPosted([&] { return memapi.comingsAndGoings() == told; })) << memapi.comingsAndGoings();
    }
}

} // namespace
