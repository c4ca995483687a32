// The full automatic synchronisation of an editor with the simulated
// instrument over the in-process MIDI service: every group on, everything
// from the instrument (the global settings, the current multi, all user
// voices and favourite flags), from the first heartbeat to the ready state.
//  - paced at 31,250 baud: the wall time against the time the bytes of
//    both directions take on a MIDI cable (10 bits a byte), and against the
//    busier direction alone (the two overlap), and where the rest goes: the
//    identity handshake before the first step, the drains of the receive
//    queue after each step (MAPI_allReceivedBulkProcess, which waits for
//    500 ms of quiet), the transport's 100 ms pauses between 4,096-byte
//    packets of long messages (counted by both proxies' transports), and
//    what is left (the turns between a reply and the next request);
//  - unpaced: the CPU time of the process (editor and instrument) per byte.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/syncmanagers/CAutoSyncManager.h"

#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <ctime>
#include <functional>
#include <optional>

using namespace InstrumentSimTest;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

using Clock = std::chrono::steady_clock;

// The memory API that times its drains of the receive queue.
class DrainTimingMemAPI : public J7RIMemAPI {
public:
    explicit DrainTimingMemAPI(J7RStartupOptions_vst_kelta_keltb options)
        : J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options))
    {
    }
    int MAPI_allReceivedBulkProcess() override
    {
        const Clock::time_point start = Clock::now();
        const int result = J7RIMemAPI::MAPI_allReceivedBulkProcess();
        std::lock_guard lock(m_mutex);
        m_drained += Clock::now() - start;
        ++m_drains;
        return result;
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

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Serves the GUI thread's events until `done`, looking every 10 ms,
// without spinning (the CPU time is measured); false after `timeout`.
bool waitIdly(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const Clock::time_point end = Clock::now() + timeout;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || Clock::now() >= end)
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
        : joined({}, [this](J7RStartupOptions_vst_kelta_keltb options) {
              watched = new DrainTimingMemAPI(std::move(options));
              return ConsoleMemAPITest::MemAPIHolder(watched);
          })
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        joined.instrument.setMode(
            static_cast<unsigned char>(joined.memapi->MAPI_getIndParam(State::element, State::kMode, 0, false)));
        for (int item : {566, 560, 561, 562, 563, 564, 565})
            joined.preferences.setProperty(item, 1);
        seeded = joined.seedInstrument();
        // The main editor's start-up delay is over: the dialog may open by itself.
        joined.memapi->qObject()->callOffPreventOpenSyncDialog();
        joined.instrument.setPacing(paced ? SimulatedInstrument::kByteTime : std::chrono::nanoseconds{0});
    }

    // Runs `work` until `done`; false when it did not end in an hour.
    bool measure(benchmark::State& state, const std::function<void()>& work, const std::function<bool()>& done)
    {
        joined.instrument.resetTraffic();
        const double cpuStart = processCpuSeconds();
        const auto pausesBefore = pauses();
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> synchronising;
        work();
        const bool ended = waitIdly(
            [&] {
                const auto* manager = joined.memapi->MAPI_getAutoSyncManager();
                if (!synchronising && manager != nullptr && manager->state() == Midi::CAutoSyncManager::kSynchronising)
                    synchronising = Clock::now();
                return done();
            },
            std::chrono::hours(1));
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
        if (state.range(0) == 0)
            return true;
        const double wire = seconds(SimulatedInstrument::kByteTime * bytes);
        const double busier = seconds(SimulatedInstrument::kByteTime * std::max(traffic.bytesIn, traffic.bytesOut));
        const double handshake = synchronising ? seconds(*synchronising - start) : 0.0;
        const auto [drains, drained] = watched->drains();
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

    DrainTimingMemAPI* watched = nullptr;
    EditorAndInstrument joined;
    bool seeded = false;
};

// state.range(0): 1 paced at MIDI speed, 0 as fast as it goes.
void fullAutomaticSync(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    for (auto _ : state) {
        Run run(state.range(0) != 0);
        if (!run.joined.memapi->protocolObjects()->hasAutoSyncManager()) {
            state.SkipWithError("the memory API has no automatic synchronisation manager");
            break;
        }
        if (!run.seeded) {
            state.SkipWithError("the instrument could not be given the editor's multi");
            break;
        }
        const bool ready = run.measure(
            state, [&] { run.joined.instrument.setHeartbeatPeriod(std::chrono::milliseconds(1000)); },
            [&] { return run.joined.online() == ConsoleAddresses_vst_kelta_keltb::Online::Ready; });
        if (!ready)
            state.SkipWithError("the synchronisation did not end ready");
    }
    server->release();
}
BENCHMARK(fullAutomaticSync)->Arg(1)->Arg(0)->ArgName("paced")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One part of it alone: the current multi (the multi, 16 part voices and 16
// mixing voices) from the instrument, as the editor asks for it when ready.
void currentMultiFromInstrument(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    for (auto _ : state) {
        Run run(state.range(0) != 0);
        run.joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        bool complete = false;
        const bool ended = run.measure(
            state, [&] { complete = run.joined.transfer(Bulk_vst_kelta_keltb::kCurrentMulti, false); },
            [] { return true; });
        if (!run.seeded || !ended || !complete)
            state.SkipWithError("the transfer did not end complete");
    }
    server->release();
}
BENCHMARK(currentMultiFromInstrument)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("paced")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
