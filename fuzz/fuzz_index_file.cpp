#include "fuzz/FuzzInput.h"
#include "fuzz/QuietErrors.h"
#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/formats/IndexReadings.h"

#include <cstdlib>

using namespace ContSrv_vst_kelta_keltb;

// Reads the input as an index file, counts it and writes the records back.
// A reading kept for reuse gives what the file's own reading gives, and the
// same bytes read again give the kept reading.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    uint16_t count = 0;
    ConfigurationEntrySum_vst_kelta_keltb sum(FuzzInput::Path, count);
    std::vector<_ContentInfo> records;
    {
        Configuration_vst_kelta_keltb file(FuzzInput::Path, OpenMode_Read);
        std::vector<_ContentInfo>* read = nullptr;
        file.getContentInfo(read);
        records = *read;
    }
    IndexReadings readings;
    const auto first = readings.read(FuzzInput::Path);
    const auto again = readings.read(FuzzInput::Path);
    if (*first != records || *again != records || (!records.empty() && again != first))
        std::abort();
    Configuration_vst_kelta_keltb copy("/fuzz/copy", OpenMode_Write, &records);
    copy.setContentInfo(nullptr);
    File::remove("/fuzz/copy");
    return 0;
}
