#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ModelSrv_vst_kelta_keltb {

// A zeroed scratch buffer for one value of a part: on the stack up to a small
// size, on the heap beyond it.
class ScratchValue {
public:
    explicit ScratchValue(uint32_t size)
        : m_heap(size > sizeof(m_local) ? new unsigned char[size]() : nullptr)
    {
    }

    ScratchValue(const ScratchValue&) = delete;
    ScratchValue& operator=(const ScratchValue&) = delete;

    void* get() { return m_heap ? m_heap.get() : static_cast<void*>(m_local); }

private:
    alignas(std::max_align_t) unsigned char m_local[64] = {};
    std::unique_ptr<unsigned char[]> m_heap;
};

} // namespace ModelSrv_vst_kelta_keltb
