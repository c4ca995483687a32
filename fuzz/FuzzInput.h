#pragma once

#include "servers/contsrv/files/File.h"

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a read-only file of the store for one run.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
    {
        ContSrv_vst_kelta_keltb::File::setFixedFile(Path, data, size);
    }
    ~FuzzInput() { ContSrv_vst_kelta_keltb::File::remove(Path); }

    static constexpr const char* Path = "/fuzz/input";
};
