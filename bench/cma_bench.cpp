#include "model/cma/core/CoreModelServer.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace CMA_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Stands in for a transmit updater: the first updater of a leaf.
class CountingUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
public:
    explicit CountingUpdater(uint64_t& count) : m_count(count) {}
    void update(ModelSrv_vst_kelta_keltb::ModelPart*, const unsigned char&, uint16_t) override { ++m_count; }

private:
    uint64_t& m_count;
};

// A "Vm..." line of /proc/self/status in KiB, or -1.
long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    }
    return -1;
}

// Starts a new peak at the current resident size.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

// The plug-in's start-up cost: building, serving and initialising every tree.
static void BM_BuildCoreModelServer(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    for (auto _ : state) {
        CoreModelServer server(&manager, CoreModelSpec::instrument());
        benchmark::DoNotOptimize(server.multi());
    }
}
BENCHMARK(BM_BuildCoreModelServer)->Unit(benchmark::kMillisecond);

// Memory of building the server once, measured in a forked child so that
// earlier runs leave nothing behind: its peak resident size while building
// (from a peak reset just before) and the growth over the size it started at.
static void BM_CoreModelServerPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        pid_t const child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            resetPeakResident();
            long sizes[2] = {statusKiB("VmRSS:"), 0};
            {
                EventPortManager manager(ConBehave_UseDirectOnly);
                CoreModelServer server(&manager, CoreModelSpec::instrument());
                benchmark::DoNotOptimize(server.multi());
            }
            sizes[1] = statusKiB("VmHWM:");
            ssize_t const written = write(pipeEnds[1], sizes, sizeof(sizes));
            _exit(written == sizeof(sizes) ? 0 : 1);
        }
        close(pipeEnds[1]);
        long sizes[2] = {0, 0};
        ssize_t const got = read(pipeEnds[0], sizes, sizeof(sizes));
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        if (got != sizeof(sizes) || sizes[0] < 0 || sizes[1] < 0) {
            state.SkipWithError("child failed");
            return;
        }
        state.counters["peak_KiB"] = static_cast<double>(sizes[1]);
        state.counters["growth_KiB"] = static_cast<double>(sizes[1] - sizes[0]);
    }
}
BENCHMARK(BM_CoreModelServerPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// One edit of a part voice's common parameter through the served model, with a
// transmit-like updater first and the core model server's correct updaters.
static void BM_PartVoiceEdit(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    CoreModelServer server(&manager, CoreModelSpec::instrument());
    uint64_t told = 0;
    auto* voice = static_cast<VoiceParameterModel*>(
        ModelSrv_vst_kelta_keltb::ModelRoot::getModelClientProxy(&manager, "Model_VoiceParameterPart1"));
    voice->common.param8.subscribe(new CountingUpdater(told), false,
                                   ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    server.initParameterCorrect(nullptr, nullptr);
    unsigned char value = 0;
    for (auto _ : state) {
        value = value == 3 ? 4 : 3;
        voice->common.param8.set(value, VoiceCommonParam8::VoiceCategoryMain, false);
    }
    benchmark::DoNotOptimize(told);
    ModelSrv_vst_kelta_keltb::ModelRoot::releaseModel(voice);
}
BENCHMARK(BM_PartVoiceEdit);

// A document's multi image taken into the hub's model, as a project file
// loads it: every element corrected, compared, written and announced to the
// transmit updaters one by one. Two images take turns, so that each load
// changes the elements in which they differ.
static void BM_LoadMultiImageIntoTheHub(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    SendMessageBridge bridge;
    Assistant hub(&manager, CoreModelSpec::instrument(), &bridge, nullptr, nullptr, nullptr);
    MultiParameterModel& multi = *hub.getCoreModel().multi();
    uint32_t size = 0;
    void* first = multi.createMemoryImage(size, nullptr, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    std::vector<unsigned char> images[2];
    images[0].assign(static_cast<unsigned char*>(first), static_cast<unsigned char*>(first) + size);
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(first);
    images[1] = images[0];
    for (unsigned char& byte : images[1])
        byte ^= 1;
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        multi.setMemoryImage(images[turn].data(), size, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_LoadMultiImageIntoTheHub)->Unit(benchmark::kMicrosecond);
