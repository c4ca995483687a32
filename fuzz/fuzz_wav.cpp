/*
 * Runs the shared sample-file fuzz routine on the input as WavFile.
 */
#include "fuzz/SampleFileFuzz.h"
#include "servers/contsrv/formats/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSampleFile<ContSrv_vst_kelta_keltb::WavFile>(data, size);
    return 0;
}
