#include "framework/modelservice/NameKeyMap.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace ModelService_vst_kelta_keltb {

namespace {

constexpr std::size_t SmallestCapacity = 16;

std::size_t capacityFor(std::size_t count)
{
    return std::bit_ceil(std::max(SmallestCapacity, count + count / 3 + 1));
}

} // namespace

uint64_t NameKeyMap::hashOf(short scope, QStringView name)
{
    uint64_t const text = qHash(name, 0);
    return (text ^ (uint64_t(uint16_t(scope)) + 1)) * 0x9E3779B97F4A7C15ull;
}

void NameKeyMap::reserve(std::size_t count, std::size_t units)
{
    if (capacityFor(count) > m_entries.size())
        rehash(capacityFor(count));
    m_arena.reserve(units);
}

bool NameKeyMap::matches(const Entry& entry, uint64_t hash, short scope, QStringView name) const
{
    return entry.hash == hash && entry.scope == scope && entry.length == static_cast<std::size_t>(name.size()) &&
           std::equal(name.utf16(), name.utf16() + name.size(), m_arena.begin() + entry.offset);
}

std::size_t NameKeyMap::slotOf(uint64_t hash, short scope, QStringView name) const
{
    std::size_t i = static_cast<std::size_t>(hash >> 32) & mask();
    while (m_entries[i].offset != EmptyOffset && !matches(m_entries[i], hash, scope, name))
        i = (i + 1) & mask();
    return i;
}

bool NameKeyMap::tryEmplace(short scope, QStringView name, short value)
{
    if ((m_size + 1) * 4 > m_entries.size() * 3)
        rehash(m_entries.empty() ? SmallestCapacity : m_entries.size() * 2);
    uint64_t const hash = hashOf(scope, name);
    Entry& entry = m_entries[slotOf(hash, scope, name)];
    if (entry.offset != EmptyOffset)
        return false;
    if (m_arena.size() + static_cast<std::size_t>(name.size()) >= EmptyOffset)
        throw std::length_error("NameKeyMap: names too long");
    entry = {hash, static_cast<uint32_t>(m_arena.size()), static_cast<uint32_t>(name.size()), scope, value};
    m_arena.insert(m_arena.end(), name.utf16(), name.utf16() + name.size());
    ++m_size;
    return true;
}

const short* NameKeyMap::find(short scope, QStringView name) const
{
    if (m_entries.empty())
        return nullptr;
    uint64_t const hash = hashOf(scope, name);
    const Entry& entry = m_entries[slotOf(hash, scope, name)];
    return entry.offset == EmptyOffset ? nullptr : &entry.value;
}

void NameKeyMap::rehash(std::size_t capacity)
{
    std::vector<Entry, HugePageAllocator<Entry>> old(capacity);
    old.swap(m_entries);
    for (const Entry& entry : old) {
        if (entry.offset == EmptyOffset)
            continue;
        std::size_t i = static_cast<std::size_t>(entry.hash >> 32) & mask();
        while (m_entries[i].offset != EmptyOffset)
            i = (i + 1) & mask();
        m_entries[i] = entry;
    }
}

} // namespace ModelService_vst_kelta_keltb
