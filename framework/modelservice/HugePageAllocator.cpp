#include "framework/modelservice/HugePageAllocator.h"

#include <sys/mman.h>

namespace ModelService_vst_kelta_keltb {

void* allocateHugePageBytes(std::size_t bytes, std::size_t hugePageSize)
{
    if (bytes < hugePageSize)
        return std::malloc(bytes == 0 ? 1 : bytes);
    std::size_t const rounded = (bytes + hugePageSize - 1) / hugePageSize * hugePageSize;
    void* const memory = std::aligned_alloc(hugePageSize, rounded);
    // Advice only: where the kernel offers no huge pages the array works the same.
    if (memory != nullptr)
        ::madvise(memory, rounded, MADV_HUGEPAGE);
    return memory;
}

} // namespace ModelService_vst_kelta_keltb
