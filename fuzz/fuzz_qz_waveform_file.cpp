// Older companion waveform files: the wave info list, each waveform's image
// sizes and the extraction of its images into a record and wave memory.
#include "fuzz/LegacyFuzz.h"
#include "fuzz/QuietErrors.h"
#include "model/appcs/QzWaveformFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace LegacyFuzz;
    const std::string path = scratch().write("fuzz.T5", data, size);
    uint32_t result = ContRes_Void;
    QzWaveformFile file(path.c_str(), result);
    // The station's wave memory keeps nothing, whatever offsets a file names.
    StationServer& host = *scratch().station;
    for (uint32_t w = 0; w <= file.waveInfoList().size(); ++w) {
        ProjectFile::EntryElement entry;
        if (file.setWaveInfoList(w, entry) != ContRes_Success)
            continue;
        for (ProjectFile::_WaveInfo& wave : entry.waveInfos)
            wave.waveId = w;
        Data images(OpenMode_Write, 0);
        file.extractWaveImage(entry, host, images);
    }
    return 0;
}
