// The simulated instrument as a JACK client of its own, a process apart
// from the editor, as an instrument behind a JACK server meets it:
//
//     kelta_jack_instrument <client name>
//
// Its ports are "<client>:in Orvane KELTA/KELTB Port1" to "Port4" (what the
// editor sends) and "<client>:out Orvane KELTA/KELTB Port1" to "Port4" (what
// the instrument sends), so that the instrument's own port names stand
// after a client name and a word of the service's. It sends a heartbeat
// every second. It tells on standard error when its ports are there
// ("<client>: plugged in"), what the editor sends (InstrumentReport) and, at
// its end, how many messages went each way; it ends when its standard input
// closes or it is asked to (SIGTERM, SIGINT). A server still removing the
// clients of processes that ended refuses new ones for a moment: the open
// is tried again for up to kOpenBound. Exit code 1 when no JACK server takes
// it by then.
#include "console/tests/instrument/SimulatedInstrument.h"
#include "console/tests/instrument/service/InstrumentReport.h"
#include "framework/transport/JackCycleBudget.h"
#include "framework/transport/JackRing.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using InstrumentSim::SimulatedInstrument;
using Transport_vst_kelta_keltb::MidiDestinationLink;
using Transport_vst_kelta_keltb::MidiEndpoint;
using Transport_vst_kelta_keltb::MidiSourceLink;
using Transport_vst_kelta_keltb::VirtualMidiDriver;
using namespace std::chrono_literals;

constexpr std::size_t kRingBytes = 1 << 20;
constexpr auto kHeartbeatPeriod = 1000ms;
constexpr auto kOpenBound = 20s;

std::atomic<bool> g_stop{false};

// Bytes of one MIDI port in a lock-free ring, one writer and one reader:
// each packet as its length (32 bits) and its bytes.
class PacketRing {
public:
    // False (nothing written) when there is no room.
    bool put(const unsigned char* data, std::uint32_t length)
    {
        if (m_ring.writeSpace() < sizeof length + length)
            return false;
        m_ring.write(&length, sizeof length);
        m_ring.write(data, length);
        return true;
    }
    // The length of the next packet once all its bytes are in; 0 before
    // and when there is none.
    std::uint32_t nextLength() const
    {
        std::uint32_t length = 0;
        const std::size_t queued = m_ring.readSpace();
        if (queued < sizeof length)
            return 0;
        m_ring.peek(&length, sizeof length);
        return queued < sizeof length + length ? 0 : length;
    }
    // Takes the next packet (of nextLength() bytes) into `data`.
    void take(unsigned char* data, std::uint32_t length)
    {
        m_ring.skip(sizeof length);
        m_ring.read(data, length);
    }

private:
    Transport_vst_kelta_keltb::JackRing m_ring{kRingBytes};
};

// One of the instrument's ports both ways: the JACK ports, and the rings
// between the JACK process cycle and the instrument's service.
struct Port {
    jack_port_t* in = nullptr;
    jack_port_t* out = nullptr;
    PacketRing fromEditor;
    PacketRing toEditor;
    std::unique_ptr<MidiDestinationLink> instrumentIn;
    std::unique_ptr<MidiSourceLink> instrumentOut;
};

class JackInstrument {
public:
    explicit JackInstrument(const std::string& name) : m_name(name)
    {
        const auto until = std::chrono::steady_clock::now() + kOpenBound;
        while ((m_client = jack_client_open(name.c_str(), JackNoStartServer, nullptr)) == nullptr) {
            if (g_stop || std::chrono::steady_clock::now() >= until)
                return;
            std::this_thread::sleep_for(100ms); // the server's refusal passes
        }
        m_name = jack_get_client_name(m_client);
        for (int number = 1; number <= SimulatedInstrument::kPortCount; ++number) {
            Port& port = m_ports[std::size_t(number - 1)];
            const MidiEndpoint endpoint = SimulatedInstrument::port(number);
            const std::string own = endpoint.identifier().toStdString();
            port.in = jack_port_register(m_client, ("in " + own).c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            port.out =
                jack_port_register(m_client, ("out " + own).c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
            port.instrumentIn = m_service->openDestination(endpoint);
            port.instrumentOut = m_service->connectSource(endpoint, [&port](const unsigned char* data, int length) {
                while (!port.toEditor.put(data, std::uint32_t(length)) && !g_stop)
                    std::this_thread::sleep_for(1ms);
            });
        }
        jack_set_process_callback(m_client, &JackInstrument::process, this);
        m_feeder = std::thread([this] { feed(); });
        m_instrument.setHeartbeatPeriod(kHeartbeatPeriod);
        m_report = std::make_unique<InstrumentSim::InstrumentReport>(m_instrument, m_name);
        jack_activate(m_client);
        std::fprintf(stderr, "%s: plugged in\n", m_name.c_str());
    }
    ~JackInstrument()
    {
        if (m_client == nullptr)
            return;
        jack_deactivate(m_client);
        g_stop = true;
        m_feeder.join();
        m_report.reset();
        const SimulatedInstrument::Traffic traffic = m_instrument.traffic();
        m_instrument.unplug();
        for (Port& port : m_ports)
            port.instrumentOut.reset();
        jack_client_close(m_client);
        std::fprintf(stderr, "%s: unplugged after %d messages in, %d out\n", m_name.c_str(), traffic.messagesIn,
                     traffic.messagesOut);
    }

    bool plugged() const { return m_client != nullptr; }

private:
    // JACK's process thread: what the editor sent goes to the rings, what
    // the instrument sent leaves as far as the cycle has room.
    static int process(jack_nframes_t frames, void* self)
    {
        for (Port& port : static_cast<JackInstrument*>(self)->m_ports) {
            void* in = jack_port_get_buffer(port.in, frames);
            const std::uint32_t count = jack_midi_get_event_count(in);
            for (std::uint32_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, in, i) == 0)
                    port.fromEditor.put(event.buffer, std::uint32_t(event.size));
            }
            void* out = jack_port_get_buffer(port.out, frames);
            jack_midi_clear_buffer(out);
            Transport_vst_kelta_keltb::JackCycleBudget budget(out);
            for (std::uint32_t length = port.toEditor.nextLength(); length > 0 && length <= budget.longestEvent();
                 length = port.toEditor.nextLength()) {
                jack_midi_data_t* event = jack_midi_event_reserve(out, 0, length);
                if (event == nullptr)
                    break;
                budget.spend(length);
                port.toEditor.take(event, length);
            }
        }
        return 0;
    }

    // What the editor sent, handed to the instrument as it comes.
    void feed()
    {
        std::vector<unsigned char> bytes;
        while (!g_stop) {
            bool fed = false;
            for (Port& port : m_ports) {
                for (std::uint32_t length = port.fromEditor.nextLength(); length > 0;
                     length = port.fromEditor.nextLength()) {
                    bytes.resize(length);
                    port.fromEditor.take(bytes.data(), length);
                    if (port.instrumentIn)
                        port.instrumentIn->send(bytes.data(), int(length));
                    fed = true;
                }
            }
            if (!fed)
                std::this_thread::sleep_for(1ms);
        }
    }

    std::string m_name;
    std::shared_ptr<VirtualMidiDriver> m_service = std::make_shared<VirtualMidiDriver>();
    SimulatedInstrument m_instrument{m_service};
    std::array<Port, SimulatedInstrument::kPortCount> m_ports;
    std::unique_ptr<InstrumentSim::InstrumentReport> m_report;
    jack_client_t* m_client = nullptr;
    std::thread m_feeder;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string name = argc > 1 ? argv[1] : "KELTA instrument";
    std::signal(SIGTERM, [](int) { g_stop = true; });
    std::signal(SIGINT, [](int) { g_stop = true; });
    JackInstrument instrument(name);
    if (!instrument.plugged()) {
        std::fprintf(stderr, "%s: no JACK server takes it\n", name.c_str());
        return 1;
    }
    // Standard input closes when whoever started it goes.
    std::thread input([] {
        char byte = 0;
        while (!g_stop && ::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        g_stop = true;
    });
    input.detach();
    while (!g_stop)
        std::this_thread::sleep_for(50ms);
    return 0;
}
