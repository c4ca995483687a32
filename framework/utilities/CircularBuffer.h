#pragma once

#include "utilities_export.h"

#include <QRecursiveMutex>

#include <memory>

namespace NS_Utilities_vst_kelta_keltb {

// A byte ring of fixed capacity that carries data from one writer thread to
// one reader thread without a lock. Only the writer moves the write position
// (head), only the reader the read position (tail); both change the stored
// count with atomic adds, the writer after its bytes are copied and the
// reader after it copied them out, so neither side sees half a transfer.
//
// Writes take what fits and reads deliver what is there: callers see from the
// result how much moved. Records stay whole when the capacity is a multiple of
// the record size and records are written and read whole. Negative counts
// move nothing; a capacity below 1 gives a buffer that holds nothing.
//
// Two writers or two readers must share a lock of their own; lock() offers
// one, which the buffer itself never takes.
class UTILITIES_EXPORT CircularBuffer {
public:
    explicit CircularBuffer(int capacity);
    ~CircularBuffer();

    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;

    int avail() const;
    int space() const;
    int size() const { return m_capacity; }
    int head() const;
    int tail() const;

    // Copies up to n bytes in (at most two pieces: to the end, then from the
    // start) and returns how many were taken; 0 when the buffer is full.
    int write(const unsigned char* data, int n);

    // Copies up to n stored bytes out and returns how many; a null dst skips
    // them instead.
    int read(unsigned char* dst, int n);

    // The address of the next n stored bytes when they lie without a wrap,
    // else null. Nothing is consumed.
    unsigned char* contiguous(int n);

    QRecursiveMutex& lock() { return m_lock; }

private:
    int m_head = 0;
    int m_tail = 0;
    int m_count = 0;
    std::unique_ptr<unsigned char[]> m_storage;
    const int m_capacity;
    QRecursiveMutex m_lock;
};

} // namespace NS_Utilities_vst_kelta_keltb
