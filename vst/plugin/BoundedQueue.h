#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace VstPlugin_vst_kelta_keltb {

// A bounded queue without locks for any number of producers and consumers
// (each cell carries a sequence number that tells whose turn it is). Push
// and pop never wait and never allocate: a push into a full queue fails, a
// pop from an empty one gives nothing. T must be trivially copyable.
template <class T>
class BoundedQueue {
public:
    // capacity is rounded up to a power of two.
    explicit BoundedQueue(std::size_t capacity) : m_mask(roundUp(capacity) - 1), m_cells(new Cell[m_mask + 1])
    {
        for (std::size_t i = 0; i <= m_mask; ++i)
            m_cells[i].sequence.store(i, std::memory_order_relaxed);
    }

    std::size_t capacity() const { return m_mask + 1; }
    // An estimate while others push and pop.
    std::size_t size() const
    {
        std::size_t const tail = m_tail.load(std::memory_order_acquire);
        std::size_t const head = m_head.load(std::memory_order_acquire);
        return tail > head ? tail - head : 0;
    }

    bool push(const T& value)
    {
        std::size_t position = m_tail.load(std::memory_order_relaxed);
        for (;;) {
            Cell& cell = m_cells[position & m_mask];
            std::size_t const sequence = cell.sequence.load(std::memory_order_acquire);
            auto const lag = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position);
            if (lag == 0) {
                if (m_tail.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                    cell.value = value;
                    cell.sequence.store(position + 1, std::memory_order_release);
                    return true;
                }
            } else if (lag < 0) {
                return false;
            } else {
                position = m_tail.load(std::memory_order_relaxed);
            }
        }
    }

    std::optional<T> pop()
    {
        std::size_t position = m_head.load(std::memory_order_relaxed);
        for (;;) {
            Cell& cell = m_cells[position & m_mask];
            std::size_t const sequence = cell.sequence.load(std::memory_order_acquire);
            auto const lag = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position + 1);
            if (lag == 0) {
                if (m_head.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                    T value = cell.value;
                    cell.sequence.store(position + m_mask + 1, std::memory_order_release);
                    return value;
                }
            } else if (lag < 0) {
                return std::nullopt;
            } else {
                position = m_head.load(std::memory_order_relaxed);
            }
        }
    }

private:
    struct Cell {
        std::atomic<std::size_t> sequence;
        T value;
    };
    static std::size_t roundUp(std::size_t n)
    {
        std::size_t p = 2;
        while (p < n)
            p <<= 1;
        return p;
    }

    std::size_t const m_mask;
    std::unique_ptr<Cell[]> m_cells;
    alignas(64) std::atomic<std::size_t> m_tail{0};
    alignas(64) std::atomic<std::size_t> m_head{0};
};

} // namespace VstPlugin_vst_kelta_keltb
