// Writing an all-data project file (every stored content type, waveforms with
// their wave images) and reading it back into the in-memory store, at three
// sizes to show the time growing linearly; beside it a plain memcpy of the
// same number of bytes.
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/contsrv/project/tests/ScriptedProjectHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr uint32_t MiB = 1024 * 1024;
// Frames of one keybank: an image of 2 × this many bytes.
constexpr uint32_t FramesPerImage = 32 * 1024;

struct Project {
    ScriptedProjectHost host{"/bench/project/"};
    std::map<uint32_t, std::vector<_ContentInfo>> records;
};

// Contents of every stored type; waveforms fill the rest up to `bytes`.
std::unique_ptr<Project> makeProject(uint32_t bytes)
{
    auto project = std::make_unique<Project>();
    ScriptedProjectHost& host = project->host;
    const std::vector<unsigned char> small(2048, 0x33);
    uint32_t used = 0;
    for (uint32_t type : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u, 18u, 19u, 20u}) {
        for (uint32_t number = 0; number < 16; ++number) {
            const std::string name = "c" + std::to_string(type) + "-" + std::to_string(number);
            host.putFile(type, name, small);
            project->records[type].push_back({number, name, name, 0, {}});
            used += small.size();
        }
    }
    for (uint32_t type : {14u, 15u, 16u, 17u}) {
        host.putFile(type, "single", small);
        project->records[type].push_back({0, "single", "single", 0, {}});
        used += small.size();
    }
    const uint32_t waveforms = (bytes - used) / (2 * 2 * FramesPerImage);
    for (uint32_t n = 1; n <= waveforms; ++n) {
        const uint32_t waveId = 2 * n;
        const std::string name = std::to_string(n) + "-Waveform.wfm";
        host.putFile(ContType_Waveform, name, waveformBytes(waveId, {FramesPerImage, FramesPerImage}));
        host.waveMemory[waveId].assign(2 * FramesPerImage, static_cast<unsigned char>(n));
        host.waveMemory[waveId + 1].assign(2 * FramesPerImage, static_cast<unsigned char>(n + 1));
        project->records[ContType_Waveform].push_back({n, name, name, 0, {}});
        project->records[ContType_WaveImage].push_back({n, name, name, 0, {}});
    }
    return project;
}

// Writes the project into `file`, then reads it back and extracts every
// entry into the store; answers the file's size.
uint32_t roundTrip(Project& project)
{
    Data file(OpenMode_Write, 0);
    uint32_t result = ContRes_Void;
    {
        ProjectFile writer(file, OpenMode_Write, &project.host, 1, result);
        for (const auto& [type, list] : project.records)
            writer.saveContentData(type, list);
    }
    ProjectFile reader(file, OpenMode_Read, &project.host, 2, result);
    std::vector<ProjectFile::EntryElement> waveforms, images;
    reader.getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    reader.getEntryList(images, ContType_WaveImage, ContentNumber_All);
    // Back to the wave ids they came from, as the server would reserve them.
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t k = 0; k < images[i].waveInfos.size(); ++k)
            images[i].waveInfos[k].waveId = static_cast<uint32_t>(2 * (i + 1) + k);
    result = reader.loadWaveData(waveforms, images);
    for (const auto& [type, info] : reader.table())
        if (type != ContType_Waveform && type != ContType_WaveImage && result == ContRes_Success)
            result = reader.loadContentData(type, info.entries);
    if (result != ContRes_Success)
        throw std::runtime_error("project round trip failed");
    return file.payloadSize();
}

void BM_ProjectFileWriteAndRead(benchmark::State& state)
{
    const auto project = makeProject(static_cast<uint32_t>(state.range(0)) * MiB);
    uint32_t size = 0;
    for (auto _ : state)
        size = roundTrip(*project);
    // Every byte is written once and read once.
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * size);
    state.counters["file_MB"] = double(size) / MiB;
    File::remove("/bench/project/*");
}
BENCHMARK(BM_ProjectFileWriteAndRead)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_ProjectFileMemcpy(benchmark::State& state)
{
    const size_t size = static_cast<size_t>(state.range(0)) * MiB;
    std::vector<unsigned char> source(size, 0x5A), destination(size);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), size);
        std::memcpy(source.data(), destination.data(), size);
        benchmark::DoNotOptimize(source.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * size);
}
BENCHMARK(BM_ProjectFileMemcpy)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
