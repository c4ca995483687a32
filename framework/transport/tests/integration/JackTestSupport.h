#pragma once

#include "framework/transport/MidiDriver.h"

#include <chrono>
#include <functional>
#include <thread>

namespace TransportTest {

// Generous: the machine is busy, a server takes a while to start, and one
// may refuse a client for a moment while it removes those of processes
// that ended.
constexpr auto jackBound = std::chrono::seconds(20);

// Waits until `holds` does (the service's look every half second, a
// server's start), up to jackBound.
inline bool eventually(const std::function<bool()>& holds)
{
    const auto until = std::chrono::steady_clock::now() + jackBound;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The 1-based number of the endpoint in the service's list; 0 when absent.
inline int numberOf(const Transport_vst_kelta_keltb::MidiDriver& service,
                    Transport_vst_kelta_keltb::MidiDirection direction,
                    const Transport_vst_kelta_keltb::MidiEndpoint& endpoint)
{
    return int(service.endpoints(direction).indexOf(endpoint)) + 1;
}

} // namespace TransportTest
