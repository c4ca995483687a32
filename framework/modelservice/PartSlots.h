#pragma once

#include "framework/modelservice/FlatKeyMap.h"
#include "modelservice_export.h"

#include <cstdint>
#include <vector>

namespace ModelService_vst_kelta_keltb {

// A model part or node as an address table names it: its number in the
// order in which the table's builder first met it. Tables that name parts
// by slot hold no pointer into any model, so one table serves every memory
// API whose model has the same shape; each memory API binds the slots to
// its own parts.
using PartSlot = uint32_t;

// One memory API's binding of slots to the parts of its model, both ways.
// Filled on one thread before the memory API is used; read-only afterwards.
class MODELSERVICE_EXPORT PartSlots {
public:
    static constexpr PartSlot NoSlot = ~PartSlot(0);

    // Room for count parts without growing.
    void reserve(std::size_t count)
    {
        m_parts.reserve(count);
        m_slots.reserve(count);
    }
    // The slot of part; a part met for the first time takes the next one.
    PartSlot slotOf(const void* part);
    // The slot of part, or NoSlot for a part never met.
    PartSlot find(const void* part) const;
    // The part bound to a slot below size().
    void* part(PartSlot slot) const { return m_parts[slot]; }
    std::size_t size() const { return m_parts.size(); }

private:
    static uint64_t keyOf(const void* part) { return reinterpret_cast<uintptr_t>(part); }

    std::vector<void*> m_parts;
    // Every received change looks its part up here: a flat map reads one
    // or two neighbouring entries where a node map divides and chases a node.
    FlatKeyMap<PartSlot> m_slots;
};

} // namespace ModelService_vst_kelta_keltb
