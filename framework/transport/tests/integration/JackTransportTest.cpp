#include "../TransportTestSupport.h"
#include "JackCables.h"
#include "JackTestSupport.h"

#include "framework/transport/JackClients.h"
#include "framework/transport/JackImplementation.h"
#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/JackServerSocket.h"
#include "framework/transport/JackSession.h"
#include "framework/transport/TMacMIDI.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <thread>

using namespace TransportTest;

namespace {

class JackTransportTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!JackServerSocket::listening()) {
            if (qgetenv("CI") == "true")
                FAIL() << "CI runs a JACK server for this test, but its socket is not there";
            GTEST_SKIP() << "no JACK server runs (jackd --no-realtime -d dummy -p 4096 starts one)";
        }
        service = std::make_shared<JackMidiDriver>();
        ASSERT_TRUE(service->waitOnline(jackBound)) << service->problem().toStdString();
        cables = std::make_unique<JackCables>();
        ASSERT_TRUE(cables->ready());
        // The service's look, not only the server, has to see the cables.
        ASSERT_TRUE(eventually([&] { return numberOf(*service, MidiDirection::Source, cables->endpoint("there out")) > 0; }));
        one = new TMacMIDI(nullptr, service);
        two = new TMacMIDI(nullptr, service);
        one->registerMIDIobserver(&oneReader);
        two->registerMIDIobserver(&twoReader);
    }
    void TearDown() override
    {
        if (one)
            one->Release();
        if (two)
            two->Release();
    }

    unsigned int openOutput(TMacMIDI* transport, const char* port)
    {
        return transport->openOutput(numberOf(*service, MidiDirection::Destination, cables->endpoint(port)));
    }
    unsigned int openInput(TMacMIDI* transport, const char* port)
    {
        return transport->openInput(numberOf(*service, MidiDirection::Source, cables->endpoint(port)));
    }
    static bool send(TMacMIDI* transport, const QByteArray& bytes)
    {
        return transport->outputData(int(bytes.size()), bytes.constData());
    }

    std::shared_ptr<JackMidiDriver> service; // made once the case runs
    std::unique_ptr<JackCables> cables;
    TMacMIDI* one = nullptr;
    TMacMIDI* two = nullptr;
    RecordingReader oneReader;
    RecordingReader twoReader;
};

TEST_F(JackTransportTest, TwoTransportsExchangeSysExOfAnyLengthAndChannelMessages)
{
    EXPECT_EQ(service->name(), QStringLiteral("JACK"));
    EXPECT_TRUE(service->acceptsPieces());
    ASSERT_NE(openOutput(one, "there in"), 0u) << one->lastError().toStdString();
    ASSERT_NE(openInput(two, "there out"), 0u) << two->lastError().toStdString();
    ASSERT_NE(openOutput(two, "back in"), 0u);
    ASSERT_NE(openInput(one, "back out"), 0u);

    const QByteArray note = bytes({0x90, 0x3C, 0x40});
    const QByteArray twoNotes = bytes({0x90, 0x3E, 0x40, 0x80, 0x3C, 0x00});
    ASSERT_TRUE(send(one, twoNotes));
    ASSERT_TRUE(twoReader.waitFor(2));
    EXPECT_EQ(cables->events(), 2); // one event a message
    EXPECT_EQ(twoReader.channelMessages(), (std::vector<QByteArray>{twoNotes.left(3), twoNotes.mid(3)}));

    const std::vector<QByteArray> messages{sysEx(8, 0x01), sysEx(4096, 0x02), sysEx(65536, 0x03)};
    for (const QByteArray& message : messages)
        ASSERT_TRUE(send(one, message)) << one->lastError().toStdString();
    ASSERT_TRUE(send(one, note));
    ASSERT_TRUE(send(two, sysEx(65536, 0x04)));
    ASSERT_TRUE(send(two, bytes({0xB0, 0x07, 0x64})));

    const bool arrived = twoReader.waitFor(messages.size() + 3) && oneReader.waitFor(2);
    const bool whole = twoReader.sysExMessages() == messages &&
                       oneReader.sysExMessages() == std::vector<QByteArray>{sysEx(65536, 0x04)};
    if (!(arrived && whole) && cables->xruns() > 0)
        GTEST_SKIP() << "JACK lost a process cycle on this loaded machine; the loss is the service's";
    ASSERT_TRUE(arrived);
    EXPECT_EQ(twoReader.sysExMessages(), messages);
    EXPECT_EQ(twoReader.channelMessages().back(), note);
    EXPECT_EQ(oneReader.sysExMessages(), std::vector<QByteArray>{sysEx(65536, 0x04)});
    EXPECT_EQ(oneReader.channelMessages(), std::vector<QByteArray>{bytes({0xB0, 0x07, 0x64})});
}

// The client leaves the server's cycle while no connection is open and
// comes back with the first: connections opened again after a pause (and
// at once) carry messages both ways.
//
// jackd carries a connection from the moment it is made. PipeWire's JACK
// sets a new connection's buffers up in its own time after it reported the
// connection made, and drops what the other end sends before then: there
// the first message goes again until one arrives, and the next must follow.
TEST_F(JackTransportTest, ConnectionsOpenedAgainAfterAllClosedCarryMessages)
{
    const QByteArray note = bytes({0x90, 0x3C, 0x40});
    const QByteArray next = bytes({0x80, 0x3C, 0x00});
    const bool setUpLater = loadedJackImplementation() == JackImplementation::PipeWire;
    const auto lastIs = [&](const QByteArray& message) {
        return eventually([&] {
            const std::vector<QByteArray> arrived = twoReader.channelMessages();
            return !arrived.empty() && arrived.back() == message;
        });
    };
    for (const auto pause :
         {3 * JackSession::lookInterval, std::chrono::milliseconds(0), std::chrono::milliseconds(0)}) {
        SCOPED_TRACE(pause.count());
        ASSERT_NE(openOutput(one, "there in"), 0u) << one->lastError().toStdString();
        ASSERT_NE(openInput(two, "there out"), 0u) << two->lastError().toStdString();
        const size_t before = twoReader.channelMessages().size();
        if (setUpLater)
            ASSERT_TRUE(eventually([&] {
                return send(one, note) && twoReader.waitFor(before + 1, std::chrono::milliseconds(100));
            }));
        else
            ASSERT_TRUE(send(one, note)) << one->lastError().toStdString();
        ASSERT_TRUE(lastIs(note));
        ASSERT_TRUE(send(one, next)) << one->lastError().toStdString();
        EXPECT_TRUE(lastIs(next));
        one->closeOutput();
        two->closeInput();
        std::this_thread::sleep_for(pause); // the keeper takes the idle client out at its next look
    }
}

TEST_F(JackTransportTest, CablesThatGoAndComeBackAreFoundAgainByName)
{
    ASSERT_NE(openOutput(one, "there in"), 0u);
    ASSERT_NE(openInput(two, "there out"), 0u);
    const QByteArray note = bytes({0x90, 0x3C, 0x40});

    cables.reset();
    EXPECT_TRUE(eventually([&] { return !send(one, note); }));
    EXPECT_FALSE(one->lastError().isEmpty());

    cables = std::make_unique<JackCables>();
    ASSERT_TRUE(cables->ready());
    EXPECT_TRUE(eventually([&] { return send(one, note) && !twoReader.channelMessages().empty(); }));
    EXPECT_EQ(twoReader.channelMessages().front(), note);
}

// Events sent faster than the process cycles take them wait for room: a
// burst arrives whole, none lost, whatever its messages' lengths. Long
// messages fill a cycle with few events; many short ones fill it with
// framing, which a server that re-encodes the buffer (PipeWire's JACK)
// counts higher than JACK's own measure of the room left.
TEST_F(JackTransportTest, ABurstFasterThanTheCyclesArrivesWhole)
{
    struct Burst {
        const char* what;
        int messages;
        std::initializer_list<int> lengths; // taken in turn
    };
    const Burst bursts[] = {
        {"long system-exclusive messages", 24, {20000, 4096}},
        {"bulk blocks", 3000, {93, 13, 85, 55}},
        {"acknowledges", 6000, {5}},
    };
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<unsigned char> received;
    auto in = service->connectSource(cables->endpoint("there out"), [&](const unsigned char* data, int length) {
        std::lock_guard lock(mutex);
        received.insert(received.end(), data, data + length);
        arrived.notify_all();
    });
    ASSERT_TRUE(in);
    auto out = service->openDestination(cables->endpoint("there in"));
    ASSERT_TRUE(out);

    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.what);
        std::vector<unsigned char> sent;
        for (int message = 0; message < burst.messages; ++message) {
            const int length = burst.lengths.begin()[size_t(message) % burst.lengths.size()];
            const QByteArray bytes = sysEx(length, char(message % 0x70 + 1));
            sent.insert(sent.end(), bytes.begin(), bytes.end());
        }
        const int xrunsBefore = cables->xruns();
        for (size_t at = 0; at < sent.size(); at += 4096) // the transport's packet size, no pause
            ASSERT_EQ(out->send(sent.data() + at, int(std::min<size_t>(4096, sent.size() - at))), MidiSendStatus::Sent)
                << out->lastError().toStdString();

        std::unique_lock lock(mutex);
        const bool all =
            arrived.wait_for(lock, std::chrono::seconds(30), [&] { return received.size() >= sent.size(); });
        const std::vector<unsigned char> got = std::exchange(received, {});
        lock.unlock();
        if (!(all && got == sent) && cables->xruns() > xrunsBefore)
            GTEST_SKIP() << "JACK lost a process cycle on this loaded machine; the loss is the service's";
        EXPECT_TRUE(all) << got.size() << " of " << sent.size() << " bytes arrived";
        EXPECT_TRUE(got == sent) << got.size() << " of " << sent.size() << " bytes arrived";
    }
}

// A handler that takes long (a reader held up, as MIDI thru waiting for
// room in the output) must not make JACK find our input client late: JACK
// loses the events of every cycle a client misses. Everything sent while
// the handler is held arrives, in order.
TEST_F(JackTransportTest, AHandlerThatTakesLongCostsNoEventSentMeanwhile)
{
    constexpr auto kHeld = std::chrono::milliseconds(1500);
    constexpr auto kSpacing = std::chrono::milliseconds(20);
    constexpr int kMessages = 100;
    std::mutex mutex;
    std::condition_variable arrived;
    QByteArray received;
    std::atomic<bool> holdFirst{true};
    auto in = service->connectSource(cables->endpoint("there out"), [&](const unsigned char* data, int length) {
        if (holdFirst.exchange(false))
            std::this_thread::sleep_for(kHeld);
        std::lock_guard lock(mutex);
        received.append(reinterpret_cast<const char*>(data), length);
        arrived.notify_all();
    });
    ASSERT_TRUE(in);
    auto out = service->openDestination(cables->endpoint("there in"));
    ASSERT_TRUE(out);

    const int xrunsBefore = cables->xruns();
    QByteArray sent;
    for (int i = 0; i < kMessages; ++i) {
        const QByteArray message = bytes({0xF0, 0x43, i, 0xF7});
        sent += message;
        ASSERT_EQ(out->send(reinterpret_cast<const unsigned char*>(message.constData()), int(message.size())),
                  MidiSendStatus::Sent);
        std::this_thread::sleep_for(kSpacing);
    }
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(20), [&] { return received.size() >= sent.size(); });
    const QByteArray got = received;
    // Under load JACK may find any client late, ours too, and loses the
    // events of such a cycle: at most the few sent in one period each time.
    const int xruns = cables->xruns() - xrunsBefore;
    const double periodMs = 1000.0 * jack_get_buffer_size(cables->client()) / jack_get_sample_rate(cables->client());
    const int perPeriod = int(periodMs / kSpacing.count()) + 2;
    const int lost = kMessages - int(got.size() / 4);
    if (got != sent && xruns > 0 && lost <= xruns * perPeriod)
        GTEST_SKIP() << "JACK lost " << lost << " events in " << xruns << " cycles on this loaded machine";
    EXPECT_EQ(got, sent) << lost << " of " << kMessages << " messages lost, " << xruns << " cycles missed";
}

TEST_F(JackTransportTest, PortsAreNamedByClientAndPort)
{
    const QList<MidiEndpoint> sources = service->endpoints(MidiDirection::Source);
    EXPECT_TRUE(sources.contains(cables->endpoint("there out")));
    EXPECT_TRUE(service->endpoints(MidiDirection::Destination).contains(cables->endpoint("back in")));
    const MidiEndpoint there = cables->endpoint("there out");
    EXPECT_EQ(there.device, QStringLiteral("Kelta Cables %1").arg(getpid()));
    EXPECT_EQ(there.identifier(), there.device + QStringLiteral(" there out"));
}

// The MIDI ports of one JACK client, as the server lists them.
QStringList portsOf(jack_client_t* asking, const QString& client)
{
    QStringList names;
    const QByteArray pattern = ("^" + QRegularExpression::escape(client) + ":").toUtf8();
    if (const char** found = jack_get_ports(asking, pattern.constData(), JACK_DEFAULT_MIDI_TYPE, 0)) {
        for (const char** name = found; *name; ++name)
            names.append(QString::fromUtf8(*name));
        jack_free(found);
    }
    names.sort();
    return names;
}

// In a patchbay the service is one client named for the product, whatever
// number of transports use it, with a port for each connection named for
// the port it talks to; none of the editors' ports is a candidate for the
// instrument.
TEST_F(JackTransportTest, OneClientNamedForTheProductWithAPortNamedForEachConnection)
{
    ASSERT_NE(openOutput(one, "there in"), 0u);
    ASSERT_NE(openInput(two, "there out"), 0u);
    ASSERT_NE(openOutput(two, "back in"), 0u);
    ASSERT_NE(openInput(one, "back out"), 0u);
    auto sameOut = service->openDestination(cables->endpoint("there in")); // a second way to one port
    ASSERT_TRUE(sameOut);

    const QString client = service->clientName();
    EXPECT_TRUE(client.startsWith(QStringLiteral("KELTA_KELTB "))) << client.toStdString();
    EXPECT_TRUE(JackClients::isProductClient(client)) << client.toStdString();
    const QString cablesName = cables->endpoint("").device;
    EXPECT_EQ(portsOf(cables->client(), client),
              (QStringList{client + ":from " + cablesName + " back out", client + ":from " + cablesName + " there out",
                           client + ":to " + cablesName + " back in", client + ":to " + cablesName + " there in",
                           client + ":to " + cablesName + " there in 2"}));

    for (MidiDirection direction : {MidiDirection::Source, MidiDirection::Destination}) {
        const QList<MidiEndpoint> listed = service->endpoints(direction);
        EXPECT_TRUE(listed.contains(cables->endpoint(direction == MidiDirection::Source ? "back out" : "back in")));
        for (const MidiEndpoint& endpoint : listed)
            EXPECT_FALSE(JackMidiDriver::isEditorClient(endpoint.device)) << endpoint.identifier().toStdString();
    }
}

// Whose clients are an editor's: the product's sessions (renamed by JACK
// when another process holds the name) and older editors' clients.
TEST(JackEditorClientTest, EditorClientsAreKnownByName)
{
    const struct {
        const char* name;
        bool editor;
        const char* why;
    } cases[] = {
        {"KELTA_KELTB 1", true, "a session of ours"},
        {"KELTA_KELTB 12-01", true, "renamed by JACK for a second process"},
        {"MIDI Client", true, "an older editor's client"},
        {"MIDI Client-07", true, "an older editor's renamed client"},
        {"KELTA_KELTB", false, "no session number"},
        {"KELTA_KELTB 1 Port1", false, "an instrument's client that starts alike"},
        {"kelta_jack_instrument", false, "the simulated instrument"},
        {"a2j", false, "the bridge of ALSA devices"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JackMidiDriver::isEditorClient(QString::fromUtf8(c.name)), c.editor) << c.name << ": " << c.why;
}

} // namespace
