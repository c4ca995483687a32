/*
 * Insertion and lookup share one path: hashOf mixes scope and text, slotOf walks the entries from
 * the hash's home place to the key or the first empty entry, and the caller tells the two apart by
 * the entry's offset. An entry holds its name only as a range of the arena, so names are compared
 * through offset and length. tryEmplace grows the table before it probes, because a rehash moves
 * the entries and a walk needs an empty entry to end at.
 */
#include "framework/modelservice/NameKeyMap.h"

#include "framework/modelservice/OpenAddressing.h"

#include <QHashFunctions>

#include <algorithm>
#include <stdexcept>

namespace ModelService_vst_kelta_keltb {

using OpenAddressing::capacityFor;

uint64_t NameKeyMap::hashOf(short scope, QStringView name)
{
    uint64_t const text = qHash(name, 0);
    // The cast to uint16_t keeps a negative scope from sign-extending over the upper bits, and the
    // added 1 lets scope 0 alter the hash too. The multiplication carries differences into the
    // upper 32 bits, which are the ones homeOf uses.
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
    return OpenAddressing::probe(homeOf(hash), mask(), [&](std::size_t i) {
        return m_entries[i].offset == EmptyOffset || matches(m_entries[i], hash, scope, name);
    });
}

bool NameKeyMap::tryEmplace(short scope, QStringView name, short value)
{
    // With 16 places the 12th entry still fits (48 <= 48) and the 13th doubles the table to 32. An
    // empty map gets its first 16 places here.
    if (std::size_t const grown = OpenAddressing::grownCapacity(m_size, m_entries.size()))
        rehash(grown);
    uint64_t const hash = hashOf(scope, name);
    Entry& entry = m_entries[slotOf(hash, scope, name)];
    if (entry.offset != EmptyOffset)
        return false;
    // An offset equal to EmptyOffset would make a stored entry read as empty, so the arena must
    // stay below it. The check comes before the entry is written, so a throw leaves the key
    // absent.
    if (m_arena.size() + static_cast<std::size_t>(name.size()) >= EmptyOffset)
        throw std::length_error("NameKeyMap: names too long");
    entry = {hash, static_cast<uint32_t>(m_arena.size()), static_cast<uint32_t>(name.size()), scope, value};
    m_arena.insert(m_arena.end(), name.utf16(), name.utf16() + name.size());
    ++m_size;
    return true;
}

const short* NameKeyMap::find(short scope, QStringView name) const
{
    // Without entries mask() would wrap to all ones and the probe would index an empty vector.
    if (m_entries.empty())
        return nullptr;
    uint64_t const hash = hashOf(scope, name);
    const Entry& entry = m_entries[slotOf(hash, scope, name)];
    // The pointer leads into m_entries, so a later rehash, by reserve or tryEmplace, invalidates
    // it.
    return entry.offset == EmptyOffset ? nullptr : &entry.value;
}

void NameKeyMap::rehash(std::size_t capacity)
{
    std::vector<Entry, HugePageAllocator<Entry>> old(capacity);
    old.swap(m_entries);
    for (const Entry& entry : old) {
        if (entry.offset == EmptyOffset)
            continue;
        // The stored keys are distinct, so the first empty place will do and no name is compared.
        // The arena is untouched, which keeps the copied offsets valid.
        m_entries[OpenAddressing::probe(homeOf(entry.hash), mask(), [&](std::size_t i) {
            return m_entries[i].offset == EmptyOffset;
        })] = entry;
    }
}

} // namespace ModelService_vst_kelta_keltb
