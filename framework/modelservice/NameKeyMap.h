#pragma once

#include "framework/modelservice/HugePageAllocator.h"
#include "modelservice_export.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ModelService_vst_kelta_keltb {

// A map from a name within a scope (a 16-bit number, such as the element
// a parameter name belongs to) to a 16-bit value, in two arrays: the
// names' UTF-16 code units one after another in one arena, and the
// entries (hash, place in the arena, scope, value) open-addressed with
// linear probing, at most three quarters full. An entry costs no
// allocation of its own, so a map of many thousand names lies in a few
// blocks rather than a node and a string per name. Names compare as
// QString compares them (code unit by code unit: a null name is the empty
// name); no erase.
//
// Not synchronised: const operations may run on several threads at once,
// an insertion on one thread with no other access.
class MODELSERVICE_EXPORT NameKeyMap {
public:
    // Room for count names of units code units in all without growing.
    void reserve(std::size_t count, std::size_t units);
    // Stores value under (scope, name) unless that key is there already; true when stored.
    bool tryEmplace(short scope, QStringView name, short value);
    // The value of (scope, name), or null.
    const short* find(short scope, QStringView name) const;
    std::size_t size() const { return m_size; }

private:
    static constexpr uint32_t EmptyOffset = ~uint32_t(0);

    struct Entry {
        uint64_t hash = 0;
        uint32_t offset = EmptyOffset;
        uint32_t length = 0;
        short scope = 0;
        short value = 0;
    };

    static uint64_t hashOf(short scope, QStringView name);
    static std::size_t homeOf(uint64_t hash) { return static_cast<std::size_t>(hash >> 32); }
    std::size_t mask() const { return m_entries.size() - 1; }
    bool matches(const Entry& entry, uint64_t hash, short scope, QStringView name) const;
    // The entry of the key, or the empty entry where it would go.
    std::size_t slotOf(uint64_t hash, short scope, QStringView name) const;
    void rehash(std::size_t capacity);

    std::vector<Entry, HugePageAllocator<Entry>> m_entries;
    std::vector<char16_t, HugePageAllocator<char16_t>> m_arena;
    std::size_t m_size = 0;
};

} // namespace ModelService_vst_kelta_keltb
