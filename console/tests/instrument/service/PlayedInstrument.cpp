// The simulated instrument as a library that the standalone host loads when
// asked (vst/standalone/InstrumentLibrary.h): the in-process MIDI service
// installed for the whole process and the instrument plugged in on it with
// a heartbeat. The editor finds it by its port names, as it finds an
// instrument it meets over ALSA or JACK, and keeps the ports it chose in its
// settings. It tells on standard error when it is plugged in, what the
// editor sends it (InstrumentReport: when the editor is online, its
// parameter changes) and, at its stop, how many messages went each way.
#include "console/tests/instrument/SimulatedInstrument.h"
#include "console/tests/instrument/service/InstrumentReport.h"

#include "framework/transport/MidiDrivers.h"

#include "vst/standalone/InstrumentLibrary.h"

#include <cstdio>
#include <memory>

namespace {

using InstrumentSim::SimulatedInstrument;
using namespace std::chrono_literals;

constexpr auto kHeartbeatPeriod = 1000ms;
// What the instrument keeps of what the editor sent, for its report: the
// editor's probes alone come twice a second for as long as it runs.
constexpr std::size_t kReceivedKept = 1024;

// The service and the instrument on it, and the report of what the editor
// sends it. Made and destroyed on the host's GUI thread.
class PlayedInstrument {
public:
    PlayedInstrument()
    {
        Transport_vst_kelta_keltb::MidiDrivers::use(m_service);
        m_service->keepNoRecords();
        m_instrument.keepReceived(kReceivedKept);
        m_instrument.setHeartbeatPeriod(kHeartbeatPeriod);
        std::fprintf(stderr, "simulated instrument: plugged in\n");
        m_report = std::make_unique<InstrumentSim::InstrumentReport>(m_instrument, "simulated instrument");
    }
    ~PlayedInstrument()
    {
        m_report.reset();
        m_instrument.unplug();
        const SimulatedInstrument::Traffic traffic = m_instrument.traffic();
        std::fprintf(stderr, "simulated instrument: unplugged after %d messages in, %d out\n", traffic.messagesIn,
                     traffic.messagesOut);
        Transport_vst_kelta_keltb::MidiDrivers::use(nullptr);
    }

private:
    std::shared_ptr<Transport_vst_kelta_keltb::VirtualMidiDriver> m_service =
        std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>();
    SimulatedInstrument m_instrument{m_service};
    std::unique_ptr<InstrumentSim::InstrumentReport> m_report;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* kelta_instrument_start()
{
    return new PlayedInstrument;
}

extern "C" __attribute__((visibility("default"))) void kelta_instrument_stop(void* instrument)
{
    delete static_cast<PlayedInstrument*>(instrument);
}
