// The bridge in a host without a Qt application: a host call's trip to the
// bridge's own GUI thread and back, one more bridge made and initialised
// there, the first read of every host parameter's facts, and the CPU the
// GUI thread takes while the editor sits idle (no view).
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/GuiThreadCall.h"

#include "vst/plugin/ParameterTable.h"

#include "genericeditor/factory/ShellFactory.h"

#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

using VstServer_vst_kelta_keltb::CVSTEditorConnect;

// One bridge for the whole program, made as a plug-in instance makes it.
CVSTEditorConnect& bridge()
{
    static CVSTEditorConnect* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        Transport_vst_kelta_keltb::MidiDrivers::use(std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>());
        static QTemporaryDir module;
        GenericEditor_vst_kelta_keltb::DocumentParts parts = GenericEditor_vst_kelta_keltb::productDocumentParts();
        parts.moduleFolder = module.path();
        CVSTEditorConnect* bridge = CVSTEditorConnect::create(std::move(parts));
        if (bridge == nullptr || bridge->initialize() != 0)
            std::abort();
        return bridge;
    }();
    return *made;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// An empty call carried to the GUI thread and waited for.
void BM_HostCallGuiThreadTrip(benchmark::State& state)
{
    bridge();
    for (auto _ : state)
        benchmark::DoNotOptimize(VstServer_vst_kelta_keltb::callOnGuiThread<int>([] { return 1; }, 0));
}
BENCHMARK(BM_HostCallGuiThreadTrip)->UseRealTime();

// One more bridge once the process's GUI thread runs: the editor document
// with its model servers and memory API, made and initialised as a plug-in
// instance's controller makes its own, then released.
void BM_BridgeMadeAndInitialised(benchmark::State& state)
{
    bridge();
    static QTemporaryDir module;
    for (auto _ : state) {
        GenericEditor_vst_kelta_keltb::DocumentParts parts = GenericEditor_vst_kelta_keltb::productDocumentParts();
        parts.moduleFolder = module.path();
        CVSTEditorConnect* made = CVSTEditorConnect::create(std::move(parts));
        if (made == nullptr || made->initialize() != 0) {
            state.SkipWithError("no bridge");
            return;
        }
        state.PauseTiming();
        made->release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BridgeMadeAndInitialised)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A host value read through the bridge (GUI thread and memory API).
void BM_HostValueRead(benchmark::State& state)
{
    CVSTEditorConnect& host = bridge();
    for (auto _ : state)
        benchmark::DoNotOptimize(host.getVSTValue(37012000));
}
BENCHMARK(BM_HostValueRead)->UseRealTime();

// The limits, values and value texts of every host parameter in the one
// call a plug-in instance makes at start. The texts are kept for the process
// after the first read, so only one iteration reads them: run it alone in a
// fresh process (under callgrind, collect '*readParameterFacts*').
void BM_FirstParametersFacts(benchmark::State& state)
{
    namespace Table = VstPlugin_vst_kelta_keltb::ParameterTable;
    CVSTEditorConnect& host = bridge();
    std::vector<unsigned int> ids;
    for (int part = 0; part < Table::kParts; ++part)
        for (VstPlugin_vst_kelta_keltb::PartParameterRow const& row : Table::kPartRows)
            ids.push_back(Table::parameterId(row.element, row.index, part));
    ids.push_back(Table::parameterId(Table::kEditFlagElement, Table::kEditFlagIndex, 0));
    std::vector<VstIEditorConnect_vst_kelta_keltb::ParameterFacts> facts(ids.size());
    for (auto _ : state)
        host.getParametersFacts(ids.data(), ids.size(), 4096, facts.data());
    std::size_t texts = 0;
    for (auto const& one : facts)
        texts += one.texts.size();
    state.counters["texts"] = double(texts);
}
BENCHMARK(BM_FirstParametersFacts)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's CPU per second of wall time while the host only waits:
// reported as the counter "core_share" (1.0 is one core).
void BM_IdleCpuWithoutView(benchmark::State& state)
{
    bridge();
    std::this_thread::sleep_for(std::chrono::seconds(2)); // start-up's own work settles
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.counters["core_share"] = (processCpuSeconds() - cpuBefore) / wall;
    }
}
BENCHMARK(BM_IdleCpuWithoutView)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
