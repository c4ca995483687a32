// Creating the instrument memory API through its factory, whole and by
// stage: the neutral content set (once per process), its files installed
// below an instance's root (the preset files registered once per process), the server stack, the address table, and the
// whole start-up (content, server stack, address table, Qt object), each
// as the first of its process and beside one that already stands, with the
// resident size it adds and the process's peak. Every case times a single
// run: what happens once per process shows only in a fresh one, so run
// each case in a process of its own (bench/fresh_process_medians.py).
#include "console/addresses/tests/InstrumentTables.h"
#include "console/content/NeutralContentSet.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/startup/ContentFiles.h"
#include "console/startup/J7RAssistantPrivate.h"
#include "console/startup/SharedPresetFiles.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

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

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Times one run of made() and records the resident size it added; what
// made() returns lives until the case ends.
template <typename Make> void timeOnce(benchmark::State& state, Make&& made)
{
    for (auto _ : state) {
        double const before = residentMiB();
        auto const start = std::chrono::steady_clock::now();
        auto kept = made();
        auto const end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["rss_added_MiB"] = residentMiB() - before;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

// One timed run as the first of its kind in the process (running:0) and
// beside one that already stands (running:1).
void singleRuns(benchmark::internal::Benchmark* bench)
{
    bench->Arg(0)->Arg(1)->ArgName("running")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The neutral content set, made at its first use in the process.
void contentSet(benchmark::State& state)
{
    timeOnce(state, [] { return &ConsoleContent_vst_kelta_keltb::neutralContentSet(); });
}
BENCHMARK(contentSet)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Installs the neutral content below a root of its own, as each memory API
// does: the preset files, registered by the first root of the process,
// linked; the user-template files copied.
std::string installContents()
{
    static int instance = 0;
    std::string const root = "/bench-startup-" + std::to_string(++instance);
    const ConsoleContent_vst_kelta_keltb::ContentSet& content =
        ConsoleContent_vst_kelta_keltb::neutralContentSet();
    ConsoleStartup_vst_kelta_keltb::holdPresetFiles(content, root + "/");
    ConsoleContent_vst_kelta_keltb::ContentTable const table = content.userTemplateTable();
    for (uint32_t i = 0; i < table.count; ++i)
        ConsoleStartup_vst_kelta_keltb::appendContents(root + "/" + table.files[i].path, table.files[i].data,
                                                       table.files[i].size, false);
    return root;
}

// state.range(0) in each case: how many already stand beside the one made.
void contentInstall(benchmark::State& state)
{
    ConsoleContent_vst_kelta_keltb::neutralContentSet();
    if (state.range(0) > 0)
        installContents();
    timeOnce(state, [] { return installContents(); });
}
BENCHMARK(contentInstall)->Apply(singleRuns);

class SilentOutput : public ConsoleStartup_vst_kelta_keltb::EditorOutput {
public:
    bool isOnline() const override { return false; }
    bool isBulkTransmitting() const override { return false; }
    bool writeMIDI(const void*, int) const override { return true; }
    void emitBulkError(int) const override {}
};

std::unique_ptr<J7RAssistantPrivate_vst_kelta_keltb> makeServerStack(const SilentOutput& output)
{
    std::string const root = installContents();
    return std::make_unique<J7RAssistantPrivate_vst_kelta_keltb>(output, root + "/Preset",
                                                                 root + "/UserTemplate");
}

// The server stack over installed content: station, hub and trees.
void serverStack(benchmark::State& state)
{
    SilentOutput const output;
    std::unique_ptr<J7RAssistantPrivate_vst_kelta_keltb> running =
        state.range(0) > 0 ? makeServerStack(output) : nullptr;
    std::string const root = installContents();
    timeOnce(state, [&] {
        return std::make_unique<J7RAssistantPrivate_vst_kelta_keltb>(output, root + "/Preset",
                                                                     root + "/UserTemplate");
    });
}
BENCHMARK(serverStack)->Apply(singleRuns);

// The instrument's address table given to a memory API over the trees of
// a core model, as start-up gives it.
void addressTable(benchmark::State& state)
{
    std::unique_ptr<AddressTableTest::InstrumentTables> running =
        state.range(0) > 0 ? std::make_unique<AddressTableTest::InstrumentTables>() : nullptr;
    auto manager = std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
        EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(),
                                               CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    timeOnce(state, [&] { return std::make_unique<AddressTableTest::TableMemAPI>(model); });
}
BENCHMARK(addressTable)->Apply(singleRuns);

// The whole start-up through the factory.
void createMemoryApi(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    auto* factory = static_cast<IUnknown*>(MemAPI_Factory());
    IMemAPI* running = state.range(0) > 0 ? createMemAPI(*factory) : nullptr;
    IMemAPI* made = nullptr;
    timeOnce(state, [&] {
        made = createMemAPI(*factory);
        return made;
    });
    if (made == nullptr)
        state.SkipWithError("start-up failed");
    else
        made->Release();
    if (running != nullptr)
        running->Release();
    factory->Release();
    server->release();
}
BENCHMARK(createMemoryApi)->Apply(singleRuns);

} // namespace
