/*
 * Numbers parts in the order they are first met, keeping a pointer-to-slot map and a
 * slot-to-pointer array in step.
 */
#include "framework/modelservice/PartSlots.h"

namespace ModelService_vst_kelta_keltb {

PartSlot PartSlots::slotOf(const void* part)
{
    if (const PartSlot* known = m_slots.find(keyOf(part)))
        return *known;
    // The slot is the part's index in m_parts, so it is taken before the push_back.
    auto const slot = static_cast<PartSlot>(m_parts.size());
    m_slots.tryEmplace(keyOf(part), slot);
    m_parts.push_back(const_cast<void*>(part));
    return slot;
}

PartSlot PartSlots::find(const void* part) const
{
    const PartSlot* found = m_slots.find(keyOf(part));
    return found == nullptr ? NoSlot : *found;
}

} // namespace ModelService_vst_kelta_keltb
