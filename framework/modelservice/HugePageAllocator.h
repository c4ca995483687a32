#pragma once

#include "modelservice_export.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace ModelService_vst_kelta_keltb {

// Storage for large arrays that are filled at once: an array of 2 MiB or
// more is aligned to 2 MiB and offered to the kernel for transparent huge
// pages, so that filling it takes one page fault per 2 MiB instead of one
// per 4 KiB. Smaller arrays come from the ordinary heap. Stateless; any
// thread.
//
// allocateHugePageBytes: memory from malloc, or aligned and advised when
// bytes reach hugePageSize; freed with free.
MODELSERVICE_EXPORT void* allocateHugePageBytes(std::size_t bytes, std::size_t hugePageSize);

template <typename T> struct HugePageAllocator {
    using value_type = T;

    static constexpr std::size_t HugePageSize = std::size_t(2) << 20;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* const memory = allocateHugePageBytes(count * sizeof(T), HugePageSize);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace ModelService_vst_kelta_keltb
