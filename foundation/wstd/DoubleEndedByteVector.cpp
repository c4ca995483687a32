#include "foundation/wstd/DoubleEndedByteVector.h"

#include "foundation/wstd/WDebug.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace WSTD_vst_kelta_keltb {

namespace {

// "Cannot assign to itself", in Shift_JIS.
constexpr char kSelfAssignment[] =
    "\x8e\xa9\x95\xaa\x82\xc9\x91\xe3\x93\xfc\x82\xcd\x82\xc5\x82\xab\x82\xc8\x82\xa2!\n";

constexpr unsigned char kZero = 0;

} // namespace

DoubleEndedByteVector::DoubleEndedByteVector(unsigned long back) : DoubleEndedByteVector(0, back) {}

DoubleEndedByteVector::DoubleEndedByteVector(unsigned long front, unsigned long back)
    : m_frontReserve(front != 0 ? front : kDefaultFrontReserve),
      m_backReserve(back != 0 ? back : kDefaultBackReserve), m_storage(storageSizeFor(0), 0),
      m_begin(m_frontReserve), m_size(0)
{
}

DoubleEndedByteVector& DoubleEndedByteVector::operator=(const DoubleEndedByteVector& other)
{
    if (&other == this) {
        WDebug::dumpError("%s", kSelfAssignment);
        return *this;
    }
    m_frontReserve = other.m_frontReserve;
    m_backReserve = other.m_backReserve;
    m_storage = other.m_storage;
    m_begin = other.m_begin;
    m_size = other.m_size;
    return *this;
}

bool DoubleEndedByteVector::empty() const
{
    return m_size == 0;
}
unsigned long DoubleEndedByteVector::size() const
{
    return m_size;
}
void DoubleEndedByteVector::clear()
{
    m_size = 0;
}

unsigned char* DoubleEndedByteVector::begin()
{
    return m_storage.data() + m_begin;
}
const unsigned char* DoubleEndedByteVector::begin() const
{
    return m_storage.data() + m_begin;
}
unsigned char* DoubleEndedByteVector::end()
{
    return begin() + m_size;
}
const unsigned char* DoubleEndedByteVector::end() const
{
    return begin() + m_size;
}

unsigned char* DoubleEndedByteVector::front()
{
    return &m_storage.at(m_begin);
}
const unsigned char* DoubleEndedByteVector::front() const
{
    return &m_storage.at(m_begin);
}
unsigned char* DoubleEndedByteVector::back()
{
    return &m_storage.at(m_begin + m_size - 1);
}
const unsigned char* DoubleEndedByteVector::back() const
{
    return &m_storage.at(m_begin + m_size - 1);
}

bool DoubleEndedByteVector::holds(unsigned long i) const
{
    if (i < m_size)
        return true;
    WDebug::dumpError("ByteStream subscript out of range\n");
    return false;
}

unsigned char& DoubleEndedByteVector::at(unsigned long i)
{
    if (holds(i))
        return m_storage[m_begin + i];
    m_outOfRange = 0;
    return m_outOfRange;
}

const unsigned char& DoubleEndedByteVector::at(unsigned long i) const
{
    return holds(i) ? m_storage[m_begin + i] : kZero;
}

unsigned char& DoubleEndedByteVector::operator[](unsigned long i)
{
    return at(i);
}
const unsigned char& DoubleEndedByteVector::operator[](unsigned long i) const
{
    return at(i);
}

void DoubleEndedByteVector::resize(unsigned long n)
{
    if (n <= m_storage.size() - m_begin)
        m_size = n;
    else
        reallocation(n);
}

void DoubleEndedByteVector::reallocation(unsigned long n)
{
    std::vector<unsigned char> storage(storageSizeFor(n), 0);
    copyBuffer(storage.data() + m_frontReserve, begin(), std::min(m_size, n));
    m_storage.swap(storage);
    m_begin = m_frontReserve;
    m_size = n;
}

unsigned long DoubleEndedByteVector::storageSizeFor(unsigned long n) const
{
    constexpr unsigned long limit = std::numeric_limits<std::ptrdiff_t>::max();
    if (m_frontReserve > limit || m_backReserve > limit - m_frontReserve ||
        n > limit - m_frontReserve - m_backReserve)
        throw std::length_error("DoubleEndedByteVector: size too large");
    return m_frontReserve + n + m_backReserve;
}

void DoubleEndedByteVector::reallocation()
{
    reallocation(m_size);
}

bool DoubleEndedByteVector::reachesStorageEnd() const
{
    return m_begin + m_size == m_storage.size();
}

void DoubleEndedByteVector::push_back(unsigned char c)
{
    if (reachesStorageEnd()) {
        if (m_size == 0) {
            m_begin = m_storage.size() - m_backReserve;
        } else if (m_begin > m_size) {
            copyBuffer(begin() - m_size, begin(), m_size);
            m_begin -= m_size;
        } else {
            reallocation();
        }
    }
    if (reachesStorageEnd())
        reallocation();
    m_storage[m_begin + m_size] = c;
    ++m_size;
}

void DoubleEndedByteVector::push_front(unsigned char c, unsigned long n)
{
    unsigned long remaining = n;
    while (remaining > 0) {
        if (m_begin == 0) {
            if (m_size == 0) {
                m_begin = m_frontReserve;
            } else if (m_size < m_storage.size() - m_size) {
                copyBuffer(begin() + m_size, begin(), m_size);
                m_begin = m_size;
            } else {
                reallocation();
            }
        }
        const unsigned long placed = std::min(m_begin, remaining);
        m_begin -= placed;
        std::memset(begin(), c, placed);
        m_size += placed;
        remaining -= placed;
    }
}

unsigned long DoubleEndedByteVector::pop_front()
{
    if (m_size == 0)
        return 0;
    ++m_begin;
    return --m_size;
}

unsigned long DoubleEndedByteVector::pop_back()
{
    if (m_size == 0)
        return 0;
    return --m_size;
}

void DoubleEndedByteVector::copyBuffer(unsigned char* to, const unsigned char* from, unsigned long n)
{
    if (n != 0)
        std::memmove(to, from, n);
}

bool DoubleEndedByteVector::operator==(const DoubleEndedByteVector& other) const
{
    return m_size == other.m_size && std::equal(begin(), end(), other.begin());
}

bool DoubleEndedByteVector::operator!=(const DoubleEndedByteVector& other) const
{
    return !(*this == other);
}

} // namespace WSTD_vst_kelta_keltb
