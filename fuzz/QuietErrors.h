#pragma once

#include "foundation/wstd/WDebug.h"

// Included by a target's one source: error messages of the code under test
// stay silent, as they would flood the fuzzer's output and slow it down.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    return 0;
}
