#pragma once

#include "orv_wstd_export.h"

#include <vector>

namespace WSTD_vst_kelta_keltb {

// A byte container that grows at both ends: its storage keeps a reserve in
// front of the data and one behind it, so that most insertions at either end
// move nothing. begin + size never exceeds the storage's capacity.
class ORV_WSTD_EXPORT DoubleEndedByteVector {
public:
    static constexpr unsigned long kDefaultFrontReserve = 12;
    static constexpr unsigned long kDefaultBackReserve = 100;

    // A reserve of 0 takes the default.
    explicit DoubleEndedByteVector(unsigned long back);
    DoubleEndedByteVector(unsigned long front, unsigned long back);
    DoubleEndedByteVector(const DoubleEndedByteVector& other) = default;
    virtual ~DoubleEndedByteVector() = default;
    // Assigning an object to itself is refused with a message.
    DoubleEndedByteVector& operator=(const DoubleEndedByteVector& other);

    bool empty() const;
    unsigned long size() const;
    void clear();

    unsigned char* begin();
    const unsigned char* begin() const;
    unsigned char* end();
    const unsigned char* end() const;
    // Throw std::out_of_range only when the position lies outside the storage.
    unsigned char* front();
    const unsigned char* front() const;
    unsigned char* back();
    const unsigned char* back() const;

    // An index at or beyond the size is reported and gives a zero byte that
    // is not part of the data (writes to it are discarded).
    unsigned char& at(unsigned long i);
    const unsigned char& at(unsigned long i) const;
    unsigned char& operator[](unsigned long i);
    const unsigned char& operator[](unsigned long i) const;

    // Bytes that come into view keep what the storage held.
    void resize(unsigned long n);
    // Fresh storage with both reserves around n bytes: the data (cut to n
    // bytes, zero-extended) moves to the front reserve's end. Throws
    // std::length_error when that size cannot be represented.
    void reallocation(unsigned long n);
    void reallocation();

    void push_front(unsigned char c, unsigned long n);
    void push_back(unsigned char c);
    // Return the new size; 0 and no change without data.
    unsigned long pop_front();
    unsigned long pop_back();

    static void copyBuffer(unsigned char* to, const unsigned char* from, unsigned long n);

    // Same bytes; reserves and positions do not matter.
    bool operator==(const DoubleEndedByteVector& other) const;
    bool operator!=(const DoubleEndedByteVector& other) const;

protected:
    unsigned long m_frontReserve;
    unsigned long m_backReserve;
    std::vector<unsigned char> m_storage;
    unsigned long m_begin;
    unsigned long m_size;

private:
    bool reachesStorageEnd() const;
    bool holds(unsigned long i) const; // reports an index beyond the data
    unsigned long storageSizeFor(unsigned long n) const;

    unsigned char m_outOfRange = 0;
};

} // namespace WSTD_vst_kelta_keltb
