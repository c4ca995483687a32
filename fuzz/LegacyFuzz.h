#pragma once

// What the fuzz targets of older project files share: a station server that
// copies records and registers nothing, a scratch directory for the files,
// and the extraction of every entry as a load would do it.

#include "fuzz/ProjectLoads.h"
#include "model/appcs/StationServer.h"
#include "model/appcs/tests/CopyingConversions.h"
#include "servers/contsrv/files/File.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace LegacyFuzz {

using namespace ContSrv_vst_kelta_keltb;

// One scratch directory and one station for the process; both live until
// its end.
struct Scratch {
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelta-legacy-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        directory = pattern;
        std::filesystem::create_directories(directory + "/contents/storage");
        manager = new EvtSrv_vst_kelta_keltb::EventPortManager(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
        const StationServer::Capacities capacities = {4, 2, 3, 4, 2, 3, 4, 8, 2, 3, 4, 2};
        station = new NamingStation(manager, capacities, directory.c_str(), directory.c_str(), true, 1,
                                  std::make_unique<CopyingConversions>());
    }

    std::string write(const std::string& name, const uint8_t* bytes, size_t size) const
    {
        const std::string path = directory + "/" + name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        return path;
    }

    // Forgets the data files a run wrote.
    void clear() const { File::remove((directory + "*").c_str()); }

    std::string directory;
    EvtSrv_vst_kelta_keltb::EventPortManager* manager;
    NamingStation* station;
};

inline Scratch& scratch()
{
    static Scratch* made = [] {
        auto* s = new Scratch;
        std::atexit([] { std::filesystem::remove_all(scratch().directory); });
        return s;
    }();
    return *made;
}

// Lists every type and extracts every entry, waveforms with their images,
// the way the content server's load does.
inline void extractAll(ProjectFile& file)
{
    loadAllWaveforms(file);
    std::vector<uint32_t> types;
    for (const auto& item : file.table())
        types.push_back(item.first);
    for (uint32_t type : types) {
        if (type == ContType_Waveform || type == ContType_WaveImage ||
            (type >= ContType_DrumVoice && type <= ContType_SongSampleVoice))
            continue;
        std::vector<ProjectFile::EntryElement> entries;
        file.getEntryList(entries, type, ContentNumber_All);
        if (type == ContType_Voice)
            file.loadVoiceData(entries, {{1, 2}});
        else if (type == ContType_Performance)
            file.loadPerformanceData(entries);
        else
            file.loadContentData(type, entries);
    }
}

} // namespace LegacyFuzz
