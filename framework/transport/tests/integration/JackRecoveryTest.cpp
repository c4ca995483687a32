#include "../TransportTestSupport.h"
#include "JackCables.h"
#include "JackTestSupport.h"
#include "PrivateJackServer.h"

#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/JackClients.h"
#include "framework/transport/TMacMIDI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace TransportTest;

namespace {

// A service on a server of the test's own, which the test starts, refuses
// and stops; the service's report lines are kept.
class JackRecoveryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skipped case captured nothing, and its teardown reads nothing.
        captured = true;
        if (const std::string why = PrivateJackServer::whyUnusable(); !why.empty())
            GTEST_SKIP() << why;
        testing::internal::CaptureStderr();
        captured = false;
    }
    // The service's client is closed before the server stops: a server that
    // ends while a client of it is being closed can leave libjack waiting for
    // ever, and the next case's opens behind it.
    void TearDown() override
    {
        transport.reset();
        service.reset();
        EXPECT_TRUE(Transport_vst_kelta_keltb::JackClients::closingsEnded(std::chrono::seconds(20)));
        log();
    }
    QString log()
    {
        if (!captured) {
            captured = true;
            logged = QString::fromStdString(testing::internal::GetCapturedStderr());
        }
        return logged;
    }

    // A transport whose output goes to the cables' "there in" and whose
    // input comes from their "there out", on the service's numbers now.
    void openOnCables(JackCables& cables)
    {
        ASSERT_TRUE(eventually([&] { return numberOf(*service, MidiDirection::Source, cables.endpoint("there out")) > 0; }));
        ASSERT_NE(transport->openOutput(numberOf(*service, MidiDirection::Destination, cables.endpoint("there in"))), 0u)
            << transport->lastError().toStdString();
        ASSERT_NE(transport->openInput(numberOf(*service, MidiDirection::Source, cables.endpoint("there out"))), 0u)
            << transport->lastError().toStdString();
    }
    // A message sent through the cables comes back to the reader.
    bool carries(const QByteArray& message)
    {
        const size_t before = reader.deliveries().size();
        return eventually([&] {
            return transport->outputData(int(message.size()), message.constData()) &&
                   reader.waitFor(before + 1, std::chrono::milliseconds(200));
        });
    }

    PrivateJackServer server{"recovery"};
    std::shared_ptr<JackMidiDriver> service;
    RecordingReader reader;
    struct Release {
        void operator()(TMacMIDI* transport) const { transport->Release(); }
    };
    std::unique_ptr<TMacMIDI, Release> transport;
    bool captured = false;
    QString logged;

    void makeService()
    {
        service = std::make_shared<JackMidiDriver>(server.name());
        transport.reset(new TMacMIDI(nullptr, service));
        transport->registerMIDIobserver(&reader);
    }
};

TEST_F(JackRecoveryTest, AServerStartedAfterTheServiceIsMetWithoutAnyCall)
{
    makeService();
    ASSERT_TRUE(eventually([&] { return !service->problem().isEmpty(); }));
    EXPECT_FALSE(service->available());
    EXPECT_TRUE(service->problem().contains(QStringLiteral("no JACK server"))) << service->problem().toStdString();
    EXPECT_EQ(transport->openOutput(1), 0u);
    EXPECT_EQ(transport->lastError(), QStringLiteral("no MIDI service runs"));

    ASSERT_TRUE(server.start());
    ASSERT_TRUE(service->waitOnline(jackBound)) << service->problem().toStdString();
    EXPECT_TRUE(service->problem().isEmpty());
    JackCables cables(server.name());
    ASSERT_TRUE(cables.ready());
    openOnCables(cables);
    EXPECT_TRUE(carries(bytes({0x90, 0x3C, 0x40})));

    const QString said = log();
    EXPECT_TRUE(said.contains(QStringLiteral(": the MIDI service is unreachable: no JACK server"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(": the JACK server answers again; online as"))) << said.toStdString();
}

// A server that takes no client at first (as one does for a moment while it
// removes the clients of processes that ended) does not leave the service
// offline: it comes online once the server answers.
TEST_F(JackRecoveryTest, AServerThatRefusesTheFirstOpenIsMetOnceItAnswers)
{
    ASSERT_TRUE(server.fakeRefusingSocket());
    makeService();
    ASSERT_TRUE(eventually([&] { return service->problem().contains(QStringLiteral("refused")); }))
        << service->problem().toStdString();
    EXPECT_FALSE(service->available());

    server.dropFakeSocket();
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(service->waitOnline(jackBound)) << service->problem().toStdString();
    JackCables cables(server.name());
    ASSERT_TRUE(cables.ready());
    openOnCables(cables);
    EXPECT_TRUE(carries(bytes({0x90, 0x3C, 0x40})));
    EXPECT_TRUE(log().contains(QStringLiteral("refused the editor's client"))) << log().toStdString();
}

// A server that goes away and comes back: the service says so, comes online
// again by itself, and the transport's ports, followed by their names, carry
// messages again.
TEST_F(JackRecoveryTest, AServerThatGoesAwayAndComesBackIsMetAgain)
{
    ASSERT_TRUE(server.start());
    makeService();
    ASSERT_TRUE(service->waitOnline(jackBound)) << service->problem().toStdString();
    {
        JackCables cables(server.name());
        ASSERT_TRUE(cables.ready());
        openOnCables(cables);
        ASSERT_TRUE(carries(bytes({0x90, 0x3C, 0x40})));
    } // the cables' client closes while its server runs: only ours meets the server's end
    server.stop();
    ASSERT_TRUE(eventually([&] { return !service->available(); }));
    EXPECT_FALSE(service->problem().isEmpty()); // went away, then no server runs
    EXPECT_TRUE(eventually([&] { return !transport->outputData(3, "\x90\x3C\x40"); }));

    ASSERT_TRUE(server.start());
    ASSERT_TRUE(service->waitOnline(jackBound)) << service->problem().toStdString();
    JackCables cables(server.name());
    ASSERT_TRUE(cables.ready());
    EXPECT_TRUE(carries(bytes({0x90, 0x3E, 0x40}))); // no open again: the ports are followed
    const QString said = log();
    EXPECT_TRUE(said.contains(QStringLiteral("went away"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the JACK server answers again"))) << said.toStdString();
}

} // namespace
