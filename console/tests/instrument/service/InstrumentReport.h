#pragma once

#include "console/tests/instrument/SimulatedInstrument.h"

#include <atomic>
#include <string>
#include <thread>

namespace InstrumentSim {

// What a played instrument tells on standard error, for a person or a test
// that watches the editor from outside: "<name>: the editor is online" when
// the editor first asks for the instrument's mode, and
// "<name>: parameter change <address> <data>" (hexadecimal bytes) for every
// parameter change the editor sends. A thread of its own reads what the
// instrument received, woken only when it received more; it stops before
// the report is destroyed, having told everything received until then.
class InstrumentReport {
public:
    InstrumentReport(const SimulatedInstrument& instrument, std::string name);
    ~InstrumentReport();

    InstrumentReport(const InstrumentReport&) = delete;
    InstrumentReport& operator=(const InstrumentReport&) = delete;

private:
    void watch();
    void tell(const QByteArray& message);

    const SimulatedInstrument& m_instrument;
    const std::string m_name;
    bool m_online = false; // the watcher's own
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};

} // namespace InstrumentSim
