// Older project files with their companion waveform files: the input's first
// four bytes (big-endian) give the length of the project file, the rest of
// the input after it is the waveform file. Both are read and every entry is
// extracted.
#include "fuzz/LegacyFuzz.h"
#include "fuzz/QuietErrors.h"
#include "model/appcs/QzProjectFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace LegacyFuzz;
    if (size < 4)
        return 0;
    const size_t rest = size - 4;
    const size_t split = std::min<size_t>(uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3], rest);
    Scratch& files = scratch();
    const std::string project = files.write("fuzz.T4", data + 4, split);
    files.write("fuzz.T5", data + 4 + split, rest - split);
    {
        uint32_t result = ContRes_Void;
        QzProjectFile file(project.c_str(), OpenMode_Read, *files.station, 1, result);
        extractAll(file);
    }
    files.clear();
    return 0;
}
