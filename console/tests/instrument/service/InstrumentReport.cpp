#include "console/tests/instrument/service/InstrumentReport.h"

#include "console/tests/instrument/InstrumentMessages.h"

#include <cstdio>

namespace InstrumentSim {

namespace {

using namespace std::chrono_literals;

constexpr InstrumentAddress kReportedModeAddress{0x0A, 0x00, 0x01};
constexpr unsigned char kReportedRequest = 0x30;
constexpr unsigned char kReportedChange = 0x10;

std::string reportedHex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace

InstrumentReport::InstrumentReport(const SimulatedInstrument& instrument, std::string name)
    : m_instrument(instrument), m_name(std::move(name)), m_watcher([this] { watch(); })
{
}

InstrumentReport::~InstrumentReport()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_stopped.notify_all();
    m_watcher.join();
}

void InstrumentReport::watch()
{
    std::size_t seen = 0;
    for (;;) {
        m_instrument.waitForReceived([seen](const std::vector<QByteArray>& in) { return in.size() > seen; }, 100ms);
        const std::vector<QByteArray> received = m_instrument.received();
        for (; seen < received.size(); ++seen)
            tell(received[seen]);
        std::unique_lock lock(m_mutex);
        if (m_stopped.wait_for(lock, 10ms, [this] { return m_stop; }))
            return;
    }
}

void InstrumentReport::tell(const QByteArray& message)
{
    const std::optional<AddressedMessage> parsed = parse(message);
    if (!parsed)
        return;
    if (!m_online && parsed->status == kReportedRequest && parsed->address == kReportedModeAddress) {
        m_online = true;
        std::fprintf(stderr, "%s: the editor is online\n", m_name.c_str());
    } else if (parsed->status == kReportedChange) {
        const QByteArray address(reinterpret_cast<const char*>(parsed->address.data()), int(parsed->address.size()));
        std::fprintf(stderr, "%s: parameter change %s %s\n", m_name.c_str(), reportedHex(address).c_str(),
                     reportedHex(parsed->data).c_str());
    }
}

} // namespace InstrumentSim
