// One edit of the user's, from MAPI_setIndParam to the bytes handed to the
// MIDI service's driver: the address table, the model and its
// transmission, the memory API's MIDI output and the shell's transport (a
// driver that takes the bytes and does nothing more). In nanoseconds an
// edit, in per cent of the time the message takes on a USB MIDI link, and
// in heap allocations an edit (those of the editing thread, on which the
// whole path runs; the process's other threads allocate on their own).
#include "console/protocol/tests/AllocationCount.h"

#include "console/protocol/tests/EditingMemAPI.h"
#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <chrono>

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

constexpr double kUsbMidiBytesPerSecond = 48000;

void editToTheMidiDriver(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    {
        EditPathTest::EditingMemAPI editing;
        for (int i = 0; i < 100; ++i)
            editing.edit();
        long const packetsBefore = editing.driver->packets.load();
        long const bytesBefore = editing.driver->bytes.load();
        std::uint64_t const allocationsBefore = AllocationCount::allocationsOnThisThread();
        auto const start = std::chrono::steady_clock::now();
        for (auto _ : state)
            editing.edit();
        double const elapsedNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        auto const edits = double(state.iterations());
        double const bytes = double(editing.driver->bytes.load() - bytesBefore) / edits;
        if (editing.driver->packets.load() - packetsBefore != long(state.iterations()))
            state.SkipWithError("an edit did not reach the driver");
        state.counters["allocs/edit"] = double(AllocationCount::allocationsOnThisThread() - allocationsBefore) / edits;
        state.counters["bytes/edit"] = bytes;
        // The share of the message's time on the wire that an edit takes.
        state.counters["%ofWire"] = 100.0 * (elapsedNs / edits) / (1e9 * bytes / kUsbMidiBytesPerSecond);
    }
    server->release();
}
BENCHMARK(editToTheMidiDriver);

} // namespace
