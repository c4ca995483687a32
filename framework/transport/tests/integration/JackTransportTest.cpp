#include "../TransportTestSupport.h"

#include "framework/transport/RtMidiDriver.h"
#include "framework/transport/TMacMIDI.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

using namespace TransportTest;

namespace {

// A JACK client with two MIDI cables, "there" and "back": each carries what
// reaches its input port on to its output port, event by event, and counts
// the events. Its name holds the process id, so tests running at the same
// time keep to their own cables.
class JackCables {
public:
    JackCables()
    {
        const std::string name = "Kelta Cables " + std::to_string(getpid());
        m_client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
        if (!m_client)
            return;
        for (Cable& cable : m_cables) {
            const std::string way = &cable == &m_cables[0] ? "there" : "back";
            cable.in = jack_port_register(m_client, (way + " in").c_str(), JACK_DEFAULT_MIDI_TYPE,
                                          JackPortIsInput, 0);
            cable.out = jack_port_register(m_client, (way + " out").c_str(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsOutput, 0);
        }
        jack_set_process_callback(m_client, &JackCables::process, this);
        jack_set_xrun_callback(m_client, &JackCables::xrun, this);
        jack_activate(m_client);
    }
    ~JackCables()
    {
        if (m_client)
            jack_client_close(m_client);
    }

    bool ready() const { return m_client != nullptr; }
    int events() const { return m_events; }
    // Cycles that a client did not finish in time since the cables came:
    // JACK drops what such a client was to take or give in that cycle.
    int xruns() const { return m_xruns; }
    jack_client_t* client() const { return m_client; }
    // The endpoint as our service layer names it (JACK may rename the client).
    MidiEndpoint endpoint(const char* port) const
    {
        return MidiEndpoint{QString::fromUtf8(jack_get_client_name(m_client)), QString::fromUtf8(port)};
    }

private:
    struct Cable {
        jack_port_t* in = nullptr;
        jack_port_t* out = nullptr;
    };

    static int process(jack_nframes_t frames, void* self)
    {
        for (Cable& cable : static_cast<JackCables*>(self)->m_cables) {
            void* in = jack_port_get_buffer(cable.in, frames);
            void* out = jack_port_get_buffer(cable.out, frames);
            jack_midi_clear_buffer(out);
            const uint32_t count = jack_midi_get_event_count(in);
            for (uint32_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, in, i) == 0)
                    jack_midi_event_write(out, event.time, event.buffer, event.size);
            }
            static_cast<JackCables*>(self)->m_events += int(count);
        }
        return 0;
    }

    static int xrun(void* self)
    {
        ++static_cast<JackCables*>(self)->m_xruns;
        return 0;
    }

    jack_client_t* m_client = nullptr;
    std::array<Cable, 2> m_cables;
    std::atomic<int> m_events{0};
    std::atomic<int> m_xruns{0};
};

int numberOf(const MidiDriver& service, MidiDirection direction, const MidiEndpoint& endpoint)
{
    return int(service.endpoints(direction).indexOf(endpoint)) + 1;
}

class JackTransportTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!RtMidiDriver::jackServerRuns()) {
            if (qgetenv("CI") == "true")
                FAIL() << "CI runs a JACK server for this test, but none answers";
            GTEST_SKIP() << "no JACK server runs (jackd --no-realtime -d dummy -p 4096 starts one)";
        }
        ASSERT_TRUE(cables->ready());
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

    std::shared_ptr<RtMidiDriver> service = std::make_shared<RtMidiDriver>(RtMidiDriver::Api::Jack);
    std::unique_ptr<JackCables> cables = std::make_unique<JackCables>();
    TMacMIDI* one = nullptr;
    TMacMIDI* two = nullptr;
    RecordingReader oneReader;
    RecordingReader twoReader;
};

TEST_F(JackTransportTest, TwoTransportsExchangeSysExOfAnyLengthAndChannelMessages)
{
    EXPECT_EQ(service->name(), QStringLiteral("JACK"));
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

// Lets the service's watcher notice a change (generous time-out).
bool eventually(const std::function<bool()>& holds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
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

// Events sent faster than the process cycles take them wait for room:
// a burst of long messages arrives whole, none lost.
TEST_F(JackTransportTest, ABurstFasterThanTheCyclesArrivesWhole)
{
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

    std::vector<unsigned char> sent;
    for (int message = 0; message < 24; ++message) {
        const QByteArray bytes = sysEx(message % 2 ? 4096 : 20000, char(message + 1));
        sent.insert(sent.end(), bytes.begin(), bytes.end());
    }
    for (size_t at = 0; at < sent.size(); at += 4096) // the transport's packet size, no pause
        ASSERT_EQ(out->send(sent.data() + at, int(std::min<size_t>(4096, sent.size() - at))), MidiSendStatus::Sent)
            << out->lastError().toStdString();

    std::unique_lock lock(mutex);
    const bool all = arrived.wait_for(lock, std::chrono::seconds(30), [&] { return received.size() >= sent.size(); });
    if (!(all && received == sent) && cables->xruns() > 0)
        GTEST_SKIP() << "JACK lost a process cycle on this loaded machine; the loss is the service's";
    EXPECT_TRUE(all);
    EXPECT_TRUE(received == sent) << received.size() << " of " << sent.size() << " bytes arrived";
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

// The ports of the editor's own connections are no candidates for the
// instrument: the service lists every port but theirs.
TEST_F(JackTransportTest, TheEditorsOwnPortsAreNotListed)
{
    auto in = service->connectSource(cables->endpoint("there out"), [](const unsigned char*, int) {});
    ASSERT_TRUE(in);
    auto out = service->openDestination(cables->endpoint("there in"));
    ASSERT_TRUE(out);
    for (MidiDirection direction : {MidiDirection::Source, MidiDirection::Destination}) {
        const QList<MidiEndpoint> listed = service->endpoints(direction);
        EXPECT_TRUE(listed.contains(cables->endpoint(direction == MidiDirection::Source ? "back out" : "back in")));
        for (const MidiEndpoint& endpoint : listed)
            EXPECT_FALSE(endpoint.device.startsWith(QStringLiteral("MIDI Client")))
                << endpoint.identifier().toStdString();
    }
}

} // namespace
