/*
 * Prints selected messages a simulated instrument receives, on a thread that runs from
 * construction to destruction. watch() copies out what is new and passes each message to tell(),
 * which parses it and drops what it does not report. The instrument is held by reference and must
 * outlive the report.
 */
#include "console/tests/instrument/service/InstrumentReport.h"

#include "console/tests/instrument/InstrumentMessages.h"

#include <cstdio>

namespace InstrumentSim {

namespace {

constexpr InstrumentAddress kReportedModeAddress{0x0A, 0x00, 0x01};
constexpr unsigned char kReportedRequest = 0x30;
constexpr unsigned char kReportedChange = 0x10;

std::string reportedHex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace

// m_watcher is declared last, so the other members are ready before watch() reads them.
InstrumentReport::InstrumentReport(const SimulatedInstrument& instrument, std::string name)
    : m_instrument(instrument), m_name(std::move(name)), m_watcher([this] { watch(); })
{
}

InstrumentReport::~InstrumentReport()
{
    // Set before the rouse, so that the woken predicate finds it true.
    m_stop.store(true);
    m_instrument.rouseReceivedWaiters();
    m_watcher.join();
}

void InstrumentReport::watch()
{
    std::size_t seen = 0;
    for (;;) {
        std::vector<QByteArray> unseen;
        bool stopping = false;
        m_instrument.waitForReceived([&](const std::vector<QByteArray>& in, std::size_t forgotten) {
            // `seen` counts forgotten messages too: with seen 10, forgotten 4 and 9 kept, first is
            // 6, three are new and seen becomes 13. When forgotten exceeds seen, it starts at the
            // oldest kept.
            const std::size_t first = seen > forgotten ? seen - forgotten : 0;
            if (in.size() > first)
                unseen.assign(in.begin() + std::ptrdiff_t(first), in.end());
            seen = forgotten + in.size();
            stopping = m_stop.load();
            return !unseen.empty() || stopping;
        });
        for (const QByteArray& message : unseen)
            tell(message);
        // Asked to stop, it ends only after a look that found nothing new:
        // what arrived while it told the last messages is told too.
        if (stopping && unseen.empty())
            return;
    }
}

void InstrumentReport::tell(const QByteArray& message)
{
    const std::optional<AddressedMessage> parsed = parse(message);
    if (!parsed)
        return;
    // Told once: m_online never returns to false.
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
