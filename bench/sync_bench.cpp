// The full automatic synchronisation of an editor with the simulated
// instrument over the in-process MIDI service: every group on, everything
// from the instrument (the global settings, the current multi, all user
// voices and favourite flags), from the first heartbeat to the ready state.
//  - paced at 31,250 baud: the wall time against the time the bytes of
//    both directions take on a MIDI cable (10 bits a byte), and against the
//    busier direction alone (the two overlap), and where the rest goes: the
//    identity handshake before the first step, the drains of the receive
//    queue after each step (which wait for 500 ms of quiet, the GUI thread
//    serving its events meanwhile), the transport's 100 ms pauses between
//    4,096-byte packets of long messages (counted by both proxies'
//    transports), and what is left (the turns between a reply and the next
//    request);
//  - unpaced: the CPU time of the process (editor and instrument) per byte;
//  - both: the longest the GUI thread went without serving its events
//    (longest_gui_stall_ms; the goal is below 100 ms).
#include "bench/SyncBenchRun.h"

#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <ctime>
#include <functional>
#include <optional>

using namespace SyncBench;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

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
