#pragma once

// One editor with the simulated instrument over the in-process MIDI
// service, set up for a benchmark run of the automatic synchronisation:
// every group on, from the instrument; what a run costs in wall and CPU
// time, bytes on the wire and where the wall time goes.

#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/syncmanagers/CAutoSyncManager.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>

namespace SyncBench {

using namespace InstrumentSimTest;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

using Clock = std::chrono::steady_clock;

// The time the synchronisation objects spend draining the receive queue.
class DrainTimes {
public:
    void add(Clock::duration drained)
    {
        std::lock_guard lock(m_mutex);
        m_drained += drained;
        ++m_drains;
    }
    std::pair<int, Clock::duration> drains() const
    {
        std::lock_guard lock(m_mutex);
        return {m_drains, m_drained};
    }

private:
    mutable std::mutex m_mutex;
    int m_drains = 0;
    Clock::duration m_drained{};
};

// The synchronisation objects' port that times their drains of the
// receive queue, from the drain's beginning to the look that finds it over.
class DrainTimingSyncPort : public J7RSyncPort_vst_kelta_keltb {
public:
    DrainTimingSyncPort(J7RIMemAPI& memapi, DrainTimes& times) : J7RSyncPort_vst_kelta_keltb(memapi), m_times(times)
    {
    }
    void beginAllReceivedProcess() override
    {
        m_began = Clock::now();
        J7RSyncPort_vst_kelta_keltb::beginAllReceivedProcess();
    }
    bool isAllReceivedProcessed() override
    {
        const bool processed = J7RSyncPort_vst_kelta_keltb::isAllReceivedProcessed();
        if (processed && m_began) {
            m_times.add(Clock::now() - *m_began);
            m_began.reset();
        }
        return processed;
    }

private:
    DrainTimes& m_times;
    std::optional<Clock::time_point> m_began;
};

inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

inline double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Serves the GUI thread's events until `done`, looking every 10 ms,
// without spinning (the CPU time is measured); false after `timeout`.
// `longestStall`, when given, is the longest time between two looks
// beyond their period: the longest the GUI thread was kept from its events.
inline bool waitIdly(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                     Clock::duration* longestStall = nullptr)
{
    const Clock::time_point end = Clock::now() + timeout;
    QEventLoop loop;
    QTimer look;
    Clock::time_point looked = Clock::now();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        if (longestStall != nullptr)
            *longestStall = std::max(*longestStall, now - looked - std::chrono::milliseconds(10));
        looked = now;
        if (done() || now >= end)
            loop.quit();
    });
    look.start(10);
    if (!done())
        loop.exec();
    return done();
}

// One editor with the simulated instrument, set up for a run: every
// group of the automatic synchronisation on, from the instrument.
struct Run {
    explicit Run(bool paced)
        : joined({}, ConsoleMemAPITest::makeMemAPI,
                 [this](J7RIMemAPI& memapi) { return std::make_unique<DrainTimingSyncPort>(memapi, drainTimes); })
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        joined.instrument.setMode(static_cast<unsigned char>(
            joined.memapi->MAPI_getIndParam(State::element, State::kMode, 0, false)));
        for (int item : {566, 560, 561, 562, 563, 564, 565})
            joined.preferences.setProperty(item, 1);
        seeded = joined.seedInstrument();
        // The main editor's start-up delay is over: the dialog may open by itself.
        joined.memapi->qObject()->callOffPreventOpenSyncDialog();
        joined.instrument.setPacing(paced ? SimulatedInstrument::kByteTime : std::chrono::nanoseconds{0});
    }

    // Runs `work` until `done`; false when it did not end in an hour.
    bool measure(benchmark::State& state, const std::function<void()>& work,
                 const std::function<bool()>& done)
    {
        joined.instrument.resetTraffic();
        const double cpuStart = processCpuSeconds();
        const auto pausesBefore = pauses();
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> synchronising;
        Clock::duration longestStall{};
        work();
        const bool ended = waitIdly(
            [&] {
                const auto* manager = joined.memapi->MAPI_getAutoSyncManager();
                if (!synchronising && manager != nullptr &&
                    manager->state() == Midi::CAutoSyncManager::kSynchronising)
                    synchronising = Clock::now();
                return done();
            },
            std::chrono::hours(1), &longestStall);
        if (!ended)
            return false;
        const double wall = seconds(Clock::now() - start);
        const double cpu = processCpuSeconds() - cpuStart;
        const SimulatedInstrument::Traffic traffic = joined.instrument.traffic();
        const long long bytes = traffic.bytesIn + traffic.bytesOut;
        state.SetIterationTime(wall);
        state.counters["bytes"] = double(bytes);
        state.counters["bytes_to_instrument"] = double(traffic.bytesIn);
        state.counters["messages"] = double(traffic.messagesIn + traffic.messagesOut);
        state.counters["cpu_us_per_byte"] = cpu * 1e6 / double(bytes);
        // The goal: no stall of the GUI thread over 100 ms, the end of each
        // step (the drain of the receive queue) included.
        state.counters["longest_gui_stall_ms"] = seconds(longestStall) * 1000.0;
        if (state.range(0) == 0)
            return true;
        const double wire = seconds(SimulatedInstrument::kByteTime * bytes);
        const double busier =
            seconds(SimulatedInstrument::kByteTime * std::max(traffic.bytesIn, traffic.bytesOut));
        const double handshake = synchronising ? seconds(*synchronising - start) : 0.0;
        const auto [drains, drained] = drainTimes.drains();
        const auto [pauseCount, pausedMs] = pauses();
        const double paused = double(pausedMs - pausesBefore.second) / 1000.0;
        state.counters["wire_s"] = wire;
        state.counters["wall_per_wire"] = wall / wire;
        state.counters["busier_direction_s"] = busier;
        state.counters["wall_per_busier_direction"] = wall / busier;
        state.counters["handshake_s"] = handshake;
        state.counters["drains"] = drains;
        state.counters["drain_s"] = seconds(drained);
        state.counters["pauses_100ms"] = double(pauseCount - pausesBefore.first);
        state.counters["pause_s"] = paused;
        state.counters["rest_s"] = wall - busier - handshake - seconds(drained) - paused;
        return true;
    }

    // The pauses both proxies' transports took so far: count and milliseconds.
    std::pair<uint64_t, int64_t> pauses() const
    {
        const auto midi = joined.midiPort.outputPauses();
        const auto editor = joined.editorPort.outputPauses();
        return {midi.count + editor.count, midi.totalMs + editor.totalMs};
    }

    DrainTimes drainTimes;
    EditorAndInstrument joined;
    bool seeded = false;
};

} // namespace SyncBench
