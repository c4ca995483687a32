// The simulated instrument as a library that the standalone host loads when
// asked (vst/standalone/InstrumentLibrary.h): the in-process MIDI service
// installed for the whole process, the instrument plugged in on it with a
// heartbeat, and its port 4 chosen as the editor port in the editor's
// preferences. It tells on standard error when it is plugged in, when the
// editor first asks for its mode (the editor is online then) and, at its
// stop, how many messages went each way.
#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/SimulatedInstrument.h"

#include "framework/transport/MidiDrivers.h"

#include "vst/standalone/InstrumentLibrary.h"

#include <QSettings>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

using InstrumentSim::SimulatedInstrument;
using namespace std::chrono_literals;

constexpr auto kHeartbeatPeriod = 1000ms;
constexpr InstrumentSim::InstrumentAddress kModeAddress{0x0A, 0x00, 0x01};

// The standalone host's editor port, both ways: the ports' lists of the
// settings store and the preference items of the input, the output and
// their names.
void chooseEditorPort()
{
    const QString identifier = SimulatedInstrument::port(SimulatedInstrument::kEditorPort).identifier();
    const QUuid ports[2] = {QUuid::createUuid(), QUuid::createUuid()};
    QSettings portLists(QSettings::UserScope, QStringLiteral("orvane.com"), QStringLiteral("KeltaKeltbEditor"));
    for (bool output : {false, true}) {
        const QString direction = output ? QStringLiteral("Output") : QStringLiteral("Input");
        const QString marker = output ? QStringLiteral("<[Out]>") : QStringLiteral("<[Inp]>");
        portLists.setValue(QStringLiteral("/preferences/SystemPorts/%1/portNames").arg(direction),
                           QStringList{QStringLiteral("4;") + identifier + marker});
        portLists.setValue(QStringLiteral("/preferences/SystemPorts/%1/portIds").arg(direction),
                           QStringList{ports[output ? 1 : 0].toString()});
    }
    QSettings preferences(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("KeltaKeltbEditor"));
    preferences.setValue(QStringLiteral("/preferences/enum574"), ports[0].toString());
    preferences.setValue(QStringLiteral("/preferences/enum575"), ports[1].toString());
    preferences.setValue(QStringLiteral("/preferences/enum576"), identifier);
    preferences.setValue(QStringLiteral("/preferences/enum577"), identifier);
}

bool asksForMode(const QByteArray& message)
{
    const auto parsed = InstrumentSim::parse(message);
    return parsed && parsed->status == 0x30 && parsed->address == kModeAddress;
}

// The service and the instrument on it, and a watcher that tells when the
// editor is online. Made and destroyed on the host's GUI thread.
class PlayedInstrument {
public:
    PlayedInstrument()
    {
        Transport_vst_kelta_keltb::MidiDrivers::use(m_service);
        m_instrument.setHeartbeatPeriod(kHeartbeatPeriod);
        std::fprintf(stderr, "simulated instrument: plugged in\n");
        m_watcher = std::thread([this] { watch(); });
    }
    ~PlayedInstrument()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_watcher.join();
        m_instrument.unplug();
        const SimulatedInstrument::Traffic traffic = m_instrument.traffic();
        std::fprintf(stderr, "simulated instrument: unplugged after %d messages in, %d out\n", traffic.messagesIn,
                     traffic.messagesOut);
        Transport_vst_kelta_keltb::MidiDrivers::use(nullptr);
    }

private:
    void watch()
    {
        while (!m_instrument.waitForReceived(
            [](const std::vector<QByteArray>& in) { return std::any_of(in.begin(), in.end(), asksForMode); },
            100ms)) {
            std::unique_lock lock(m_mutex);
            if (m_stopped.wait_for(lock, 100ms, [this] { return m_stop; }))
                return;
        }
        std::fprintf(stderr, "simulated instrument: the editor is online\n");
    }

    std::shared_ptr<Transport_vst_kelta_keltb::VirtualMidiDriver> m_service =
        std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>();
    SimulatedInstrument m_instrument{m_service};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_watcher;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* kelta_instrument_start()
{
    chooseEditorPort();
    return new PlayedInstrument;
}

extern "C" __attribute__((visibility("default"))) void kelta_instrument_stop(void* instrument)
{
    delete static_cast<PlayedInstrument*>(instrument);
}
