// Creating the instrument memory API through its factory: the whole
// start-up (content, server stack, address table, Qt object) and teardown,
// alone and beside an instance that is already running, with the process's
// peak resident size.
#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <sys/resource.h>

using namespace MemAPI_vst_kelta_keltb;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

IMemAPI* createMemAPI(IUnknown& factory)
{
    void* made = nullptr;
    factory.QueryInterface(IMemAPIUUID, &made);
    return static_cast<IMemAPI*>(made);
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// state.range(0): how many instances already run beside the one created.
void createMemoryApi(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    auto* factory = static_cast<IUnknown*>(MemAPI_Factory());
    IMemAPI* running = state.range(0) > 0 ? createMemAPI(*factory) : nullptr;
    for (auto _ : state) {
        IMemAPI* memapi = createMemAPI(*factory);
        if (memapi == nullptr) {
            state.SkipWithError("start-up failed");
            break;
        }
        memapi->Release();
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    if (running != nullptr)
        running->Release();
    factory->Release();
    server->release();
}
BENCHMARK(createMemoryApi)->Arg(0)->Arg(1)->ArgName("running")->Unit(benchmark::kMillisecond);

} // namespace
