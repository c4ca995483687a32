// Previous-generation project files: read, category names renumbered, and
// every entry extracted.
#include "fuzz/LegacyFuzz.h"
#include "fuzz/QuietErrors.h"
#include "model/appcs/VjProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace LegacyFuzz;
    Scratch& files = scratch();
    const std::string path = files.write("fuzz.V2B", data, size);
    {
        // The inner block destroys file before files.clear() runs on the scratch files it was
        // opened from. Entries are converted and extracted only when the constructor reported
        // ContRes_Success.
        uint32_t result = ContRes_Void;
        VjProjectFile file(path.c_str(), OpenMode_Read, *files.station, 1, result);
        if (result == ContRes_Success) {
            file.convertCategoryString();
            extractAll(file);
        }
    }
    files.clear();
    return 0;
}
