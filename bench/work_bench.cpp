// The content server's work client against a running server that holds N
// stored voices (N = 100, 300, 1,000): listing the voices, reading one
// voice's data, and storing one voice with its budget check. The budget
// check reads running totals of the store; beside it, what one walk over
// the voice folder would cost instead.
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/server/Server.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr size_t VoiceBytes = 1024;

// A server with `voices` normal voice slots, each holding a stored voice,
// and a Work connected to it.
struct Station {
    explicit Station(uint16_t voices)
        : base("/bench/work" + std::to_string(voices)),
          manager(std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
              EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly)),
          server(std::make_unique<Server>(manager.get(), 4, 2, 3, voices, 2, 3, 4, 8, 2, 3, 4, 2, base.c_str(),
                                          base.c_str(), true)),
          work(std::make_unique<Work>(manager.get(), "Port_Bench"))
    {
        for (const auto& [number, id] : work->voiceIdMap()) {
            if (id >= voices)
                continue;
            numbers.push_back(number);
            work->setContentName(ContType_Voice, number, "272:Bench", false);
            store(number);
        }
    }
    ~Station()
    {
        work.reset();
        server.reset();
        File::remove((base + "*").c_str());
    }

    uint32_t store(uint32_t number)
    {
        std::string path;
        work->getDataFilePath(ContType_Voice, number, path);
        DataFile* file = work->openDataFile(path.c_str(), OpenMode_Write);
        auto data = std::make_unique<Data>(OpenMode_Write, static_cast<uint32_t>(VoiceBytes));
        const std::vector<unsigned char> bytes(VoiceBytes, 0x42);
        data->write(bytes.data(), bytes.size());
        file->closeData(std::move(data));
        return work->closeDataFile(file, ContType_Voice);
    }

    std::string base;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager;
    std::unique_ptr<Server> server;
    std::unique_ptr<Work> work;
    std::vector<uint32_t> numbers;
};

void BM_WorkListVoices(benchmark::State& state)
{
    Station station(static_cast<uint16_t>(state.range(0)));
    std::vector<_ContentInfo> list;
    for (auto _ : state) {
        list.clear();
        station.work->getContentInfoList(ContType_Voice, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["contents"] = static_cast<double>(list.size());
}
BENCHMARK(BM_WorkListVoices)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WorkReadVoice(benchmark::State& state)
{
    Station station(static_cast<uint16_t>(state.range(0)));
    const uint32_t number = station.numbers[station.numbers.size() / 2];
    for (auto _ : state) {
        std::string path;
        station.work->getDataFilePath(ContType_Voice, number, path);
        DataFile* file = station.work->openDataFile(path.c_str(), OpenMode_Read);
        std::unique_ptr<Data> data = file->openData();
        benchmark::DoNotOptimize(data->payload());
        station.work->closeDataFile(file, 0);
    }
}
BENCHMARK(BM_WorkReadVoice)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WorkStoreVoiceWithBudgetCheck(benchmark::State& state)
{
    Station station(static_cast<uint16_t>(state.range(0)));
    const uint32_t number = station.numbers.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(station.store(number));
}
BENCHMARK(BM_WorkStoreVoiceWithBudgetCheck)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What a budget check that walks the voice folder would cost.
void BM_WalkVoiceFolder(benchmark::State& state)
{
    Station station(static_cast<uint16_t>(state.range(0)));
    const std::string folder = station.work->workDirectory() + "voice/";
    for (auto _ : state) {
        uint64_t bytes = 0;
        for (const std::string& path : File::list((folder + "*").c_str()))
            bytes += (File::filesize(path.c_str()) + 511) / 512 * 512;
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WalkVoiceFolder)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
