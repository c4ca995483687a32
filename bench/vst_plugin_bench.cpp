// The plug-in as our test host meets it, from the test bundle beside the
// fake bridge: loading the bundle up to its factory (once per process: the
// loader keeps the shared object mapped after the first load, so later
// loads cost nothing; run it with fresh_process_medians.py), and one more
// instance beside a first. The peak resident size of the process is a counter.
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;

constexpr Tuid kProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BundleLoadToFactory(benchmark::State& state)
{
    std::string error;
    for (auto _ : state) {
        auto module = Module::load(KELTA_TEST_BUNDLE, error);
        if (!module) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(module->classes());
    }
    state.counters["peak_rss_mib"] = peakResidentMiB();
}
BENCHMARK(BM_BundleLoadToFactory)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Over the test bundle's fake bridge: the plug-in's own cost of an instance,
// without the editor's model behind it. The real editor's instances and
// their editors' first and second open to the last repaint are
// vst_bundle_bench's BM_RealBundleStages.
void BM_SecondInstanceOverFakeBridge(benchmark::State& state)
{
    std::string error;
    auto module = Module::load(KELTA_TEST_BUNDLE, error);
    if (!module) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto const host = Ref<v3_funknown>::adopt(HostApplication::create("Bench Host")->context());
    auto* const context = static_cast<v3_funknown**>(host.get());
    auto const first = PluginInstance::create(*module, kProcessor, context, error);
    for (auto _ : state) {
        auto second = PluginInstance::create(*module, kProcessor, context, error);
        benchmark::DoNotOptimize(second.get());
    }
    state.counters["peak_rss_mib"] = peakResidentMiB();
}
BENCHMARK(BM_SecondInstanceOverFakeBridge)->Unit(benchmark::kMicrosecond);

} // namespace
