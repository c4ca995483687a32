#pragma once

#include "framework/transport/JackPortBufferHandOver.h"
#include "framework/transport/JackClients.h"
#include "framework/transport/MidiEndpoint.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace TransportTest {

// A JACK client with two MIDI cables, "there" and "back": each carries what
// reaches its input port on to its output port, event by event, and counts
// the events. Its name holds the process id, so tests running at the same
// time keep to their own cables. A server still removing the clients of
// processes that ended refuses new ones for a moment: the open is tried
// again for up to `openBound`.
class JackCables {
public:
    static constexpr auto openBound = std::chrono::seconds(20);

    // `server` empty: the server libjack would take.
    explicit JackCables(const std::string& server = {})
    {
        const std::string name = "Kelta Cables " + std::to_string(getpid());
        const auto until = std::chrono::steady_clock::now() + openBound;
        while (!m_client && std::chrono::steady_clock::now() < until) {
            std::unique_lock opening(Transport_vst_kelta_keltb::JackClients::lock());
            m_client = server.empty()
                           ? jack_client_open(name.c_str(), JackNoStartServer, nullptr)
                           : jack_client_open(name.c_str(), JackOptions(JackNoStartServer | JackServerName), nullptr,
                                              server.c_str());
            opening.unlock();
            if (!m_client)
                std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the server's refusal passes
        }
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
        std::lock_guard closing(Transport_vst_kelta_keltb::JackClients::lock());
        if (m_client)
            jack_client_close(m_client);
    }
    JackCables(const JackCables&) = delete;
    JackCables& operator=(const JackCables&) = delete;

    bool ready() const { return m_client != nullptr; }
    int events() const { return m_events; }
    // Cycles that a client did not finish in time since the cables came:
    // JACK drops what such a client was to take or give in that cycle.
    int xruns() const { return m_xruns; }
    jack_client_t* client() const { return m_client; }
    // The endpoint as our service layer names it (JACK may rename the client).
    Transport_vst_kelta_keltb::MidiEndpoint endpoint(const char* port) const
    {
        return {QString::fromUtf8(jack_get_client_name(m_client)), QString::fromUtf8(port)};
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
            Transport_vst_kelta_keltb::takePortBuffer(in);
            Transport_vst_kelta_keltb::takePortBuffer(out);
            jack_midi_clear_buffer(out);
            const uint32_t count = jack_midi_get_event_count(in);
            for (uint32_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, in, i) == 0)
                    jack_midi_event_write(out, event.time, event.buffer, event.size);
            }
            Transport_vst_kelta_keltb::givePortBuffer(out);
            Transport_vst_kelta_keltb::givePortBuffer(in);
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

} // namespace TransportTest
