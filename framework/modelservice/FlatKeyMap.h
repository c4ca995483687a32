#pragma once

#include "framework/modelservice/HugePageAllocator.h"
#include "framework/modelservice/OpenAddressing.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace ModelService_vst_kelta_keltb {

// A map from 64-bit keys to small trivially copyable values in one array:
// open addressing with linear probing, at most three quarters full, never
// shrinking, no erase. Inserting costs no allocation of its own (only the
// array grows), and a lookup reads a few neighbouring entries; an array
// twice as large would read fewer, but fresh memory is what filling a large
// map costs most. The key ~0 marks an empty entry and cannot be stored.
//
// Not synchronised: const operations may run on several threads at once,
// an insertion on one thread with no other access.
template <typename Value> class FlatKeyMap {
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    static constexpr uint64_t EmptyKey = ~uint64_t(0);

    // Room for count keys without growing.
    void reserve(std::size_t count)
    {
        std::size_t const wanted = OpenAddressing::capacityFor(count);
        if (wanted > m_entries.size())
            rehash(wanted);
    }

    // The value of key, or null.
    const Value* find(uint64_t key) const
    {
        if (m_entries.empty())
            return nullptr;
        const Entry& entry = m_entries[placeOf(key)];
        return entry.key == key ? &entry.value : nullptr;
    }

    bool contains(uint64_t key) const { return find(key) != nullptr; }

    // Asks the processor to fetch the entry where a lookup or insertion of
    // key starts, so that a caller about to insert many keys waits for
    // their misses together rather than one after another.
    void prefetch(uint64_t key) const
    {
        if (!m_entries.empty())
            __builtin_prefetch(&m_entries[home(key)], 1);
    }

    // Stores value under key unless the key is there already; true when stored.
    bool tryEmplace(uint64_t key, const Value& value)
    {
        auto [entry, added] = slotFor(key);
        if (added)
            entry->value = value;
        return added;
    }

    // Stores value under key, replacing a value there.
    void assign(uint64_t key, const Value& value) { slotFor(key).first->value = value; }

    // The value of key, value stored under it first when the key is not
    // there, and whether it was; valid until the next insertion.
    std::pair<Value*, bool> findOrInsert(uint64_t key, const Value& value)
    {
        auto [entry, added] = slotFor(key);
        if (added)
            entry->value = value;
        return {&entry->value, added};
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Calls fn(key, value) for every entry, in no particular order.
    template <typename Fn> void forEach(Fn&& fn) const
    {
        for (const Entry& entry : m_entries)
            if (entry.key != EmptyKey)
                fn(entry.key, entry.value);
    }

private:
    struct Entry {
        uint64_t key = EmptyKey;
        Value value{};
    };

    std::size_t mask() const { return m_entries.size() - 1; }

    // Fibonacci hashing: the high bits of the product spread neighbouring keys.
    std::size_t home(uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // The entry of key, or the empty entry where it would go.
    std::size_t placeOf(uint64_t key) const
    {
        return OpenAddressing::probe(home(key), mask(), [&](std::size_t i) {
            return m_entries[i].key == key || m_entries[i].key == EmptyKey;
        });
    }

    std::pair<Entry*, bool> slotFor(uint64_t key)
    {
        if (std::size_t const grown = OpenAddressing::grownCapacity(m_size, m_entries.size()))
            rehash(grown);
        Entry& entry = m_entries[placeOf(key)];
        if (entry.key == key)
            return {&entry, false};
        entry.key = key;
        ++m_size;
        return {&entry, true};
    }

    void rehash(std::size_t capacity)
    {
        std::vector<Entry, HugePageAllocator<Entry>> old(capacity);
        old.swap(m_entries);
        m_shift = 64 - std::countr_zero(capacity);
        m_size = 0;
        for (const Entry& entry : old)
            if (entry.key != EmptyKey)
                tryEmplace(entry.key, entry.value);
    }

    std::vector<Entry, HugePageAllocator<Entry>> m_entries;
    int m_shift = 64;
    std::size_t m_size = 0;
};

} // namespace ModelService_vst_kelta_keltb
