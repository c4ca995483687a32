/*
 * Takes ProjectFile through both directions in memory. A reading pass loads the input's entries
 * through the scripted host and gathers their records by content type; a writing pass then saves
 * those records through the same host into a second buffer.
 */
#include "foundation/wstd/WDebug.h"
#include "fuzz/ProjectLoads.h"
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/contsrv/project/tests/ScriptedProjectHost.h"

#include <cstring>

using namespace ContSrv_vst_kelta_keltb;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    return 0;
}

// Reads the input as a project file, extracts every entry into data files and
// wave memory, and writes what was extracted into a new project file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bound keeps the casts of size to uint32_t lossless.
    if (size > UINT32_MAX / 2)
        return 0;
    Data input(OpenMode_Read, static_cast<uint32_t>(size));
    // memcpy needs valid pointers even for zero bytes, so an empty input skips it.
    if (size > 0)
        std::memcpy(input.payload(), data, size);
    ScriptedProjectHost host("/fuzz/project/");
    std::map<uint32_t, std::vector<_ContentInfo>> extracted;
    {
        uint32_t result = ContRes_Void;
        ProjectFile file(input, OpenMode_Read, &host, 1, result);
        loadAllWaveforms(file);
        for (const auto& [type, info] : file.table()) {
            // Waveform types never enter extracted, so the copy is not asked to save them.
            if (type == ContType_Waveform || type == ContType_WaveImage)
                continue;
            if (type == ContType_Voice)
                file.loadVoiceData(info.entries, {{1, 2}});
            else if (type == ContType_Performance)
                file.loadPerformanceData(info.entries);
            else
                file.loadContentData(type, info.entries);
            for (const ProjectFile::EntryElement& entry : info.entries)
                extracted[type].push_back({entry.number, entry.name, entry.fileName, entry.favoriteFlag, entry.relatedNames});
        }
    }
    Data output(OpenMode_Write, 0);
    {
        uint32_t result = ContRes_Void;
        ProjectFile copy(output, OpenMode_Write, &host, 2, result);
        for (const auto& [type, records] : extracted)
            copy.saveContentData(type, records);
    }
    // The process runs many inputs, so files left in the host's folder would carry over into the
    // next one.
    File::remove("/fuzz/project/*");
    return 0;
}
