// A proxy made while no JACK server runs says why to the window, and says
// nothing of it once a server of the test's own starts: its receiver is
// told each change on the GUI thread, by the service's own keeper.
#include "framework/transport/tests/LibjackAndTheThreadChecker.h"
#include "genericeditor/midiports/tests/ProxyTestSupport.h"

#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/JackSession.h"
#include "framework/transport/tests/integration/JackTestSupport.h"
#include "framework/transport/tests/integration/PrivateJackServer.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>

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

TEST(ServiceProblemJackTest, AServerStartedAfterTheProxyTakesTheProblemAway)
{
    SKIP_WHERE_LIBJACK_MEETS_THE_THREAD_CHECKER();
    if (!TransportTest::PrivateJackServer::installed())
        GTEST_SKIP() << "jackd is not installed";
    int argc = 1;
    char name[] = "service_problem_jack_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TransportTest::PrivateJackServer server{"problem"};
    const PortStore location{QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128),
                             QStringLiteral("Proxies")};
    auto service = std::make_shared<JackMidiDriver>(server.name());
    auto io = std::make_unique<TInputOutput>(1, location, service);
    RecordingReceiver memapi;
    connectTo(*io, memapi);

    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() >= 1 || !io->serviceProblem().isEmpty(); }));
    EXPECT_EQ(io->serviceName(), QStringLiteral("JACK"));
    EXPECT_TRUE(io->serviceProblem().contains(QStringLiteral("no JACK server"))) << io->serviceProblem().toStdString();

    const int before = memapi.serviceChanges();
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() > before && io->serviceProblem().isEmpty(); }))
        << io->serviceProblem().toStdString();
    io->connect(std::unique_ptr<ProxyReceiver>());
    io.reset();
    // The service's client is closed before the server stops: a server that
    // ends while a client of it is being closed can leave libjack waiting
    // for ever, and the process's exit behind it.
    service.reset();
    EXPECT_TRUE(Transport_vst_kelta_keltb::JackSession::closingsEnded(std::chrono::seconds(20)));
    QSettings(QSettings::UserScope, location.organisation, location.application).clear();
}

} // namespace
