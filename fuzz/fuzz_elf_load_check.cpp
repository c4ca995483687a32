#include "framework/loadcheck/ElfLoadCheck.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using LoadCheck_vst_kelta_keltb::elfLoadFault;

// Reads the input as the head of a shared object whose file is as long as
// the input; a second pass claims a file twice as long, of which only the
// input can be read. Neither may read outside what it was given; an object
// found whole must at least hold its header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto read = [data, size](std::uint64_t offset, void* to, std::size_t length) {
        if (offset > size || length > size - offset)
            return false;
        std::memcpy(to, data + offset, length);
        return true;
    };
    if (!elfLoadFault(read, size) && size < 64)
        std::abort();
    elfLoadFault(read, std::uint64_t(size) * 2);
    return 0;
}
