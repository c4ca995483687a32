#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace VstPlugin_vst_kelta_keltb {

// A bounded queue without locks for any number of producers and consumers
// (each cell carries a sequence number that tells whose turn it is). Push
// and pop never wait and never allocate: a push into a full queue fails, a
// pop from an empty one gives nothing, and one that meets a value claimed
// but not yet published says so. T must be trivially copyable.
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

    // A cell claimed for one value: until it is published, a pop finds the
    // queue not ready there (and the values behind it wait too, in order).
    class Claim {
        friend class BoundedQueue;
        explicit Claim(std::size_t position) : m_position(position) {}
        std::size_t m_position;
    };

    // A cell for the next value; none when the queue is full.
    std::optional<Claim> claim()
    {
        std::size_t position = m_tail.load(std::memory_order_relaxed);
        for (;;) {
            Cell& cell = m_cells[position & m_mask];
            std::size_t const sequence = cell.sequence.load(std::memory_order_acquire);
            auto const lag = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position);
            if (lag == 0) {
                if (m_tail.compare_exchange_weak(position, position + 1, std::memory_order_relaxed))
                    return Claim(position);
            } else if (lag < 0) {
                return std::nullopt;
            } else {
                position = m_tail.load(std::memory_order_relaxed);
            }
        }
    }

    void publish(Claim claimed, const T& value)
    {
        Cell& cell = m_cells[claimed.m_position & m_mask];
        cell.value = value;
        cell.sequence.store(claimed.m_position + 1, std::memory_order_release);
    }

    bool push(const T& value)
    {
        std::optional<Claim> const claimed = claim();
        if (!claimed)
            return false;
        publish(*claimed, value);
        return true;
    }

    enum class Popped { kValue, kEmpty, kNotReady };

    // The oldest value; kEmpty when nothing was pushed since, kNotReady
    // when a producer has claimed the next cell but not yet published it
    // (pre-empted in between: size() counts it, and the value comes later).
    Popped pop(T& value)
    {
        std::size_t position = m_head.load(std::memory_order_relaxed);
        for (;;) {
            Cell& cell = m_cells[position & m_mask];
            std::size_t const sequence = cell.sequence.load(std::memory_order_acquire);
            auto const lag = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position + 1);
            if (lag == 0) {
                if (m_head.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                    value = cell.value;
                    cell.sequence.store(position + m_mask + 1, std::memory_order_release);
                    return Popped::kValue;
                }
            } else if (lag < 0) {
                return m_tail.load(std::memory_order_acquire) == position ? Popped::kEmpty : Popped::kNotReady;
            } else {
                position = m_head.load(std::memory_order_relaxed);
            }
        }
    }

    // The oldest value, or nothing (empty or not ready).
    std::optional<T> pop()
    {
        T value;
        if (pop(value) == Popped::kValue)
            return value;
        return std::nullopt;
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
