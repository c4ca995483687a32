#include "framework/modelservice/PartSlots.h"

namespace ModelService_vst_kelta_keltb {

PartSlot PartSlots::slotOf(const void* part)
{
    auto [entry, added] = m_slots.try_emplace(part, static_cast<PartSlot>(m_parts.size()));
    if (added)
        m_parts.push_back(const_cast<void*>(part));
    return entry->second;
}

PartSlot PartSlots::find(const void* part) const
{
    auto const found = m_slots.find(part);
    return found == m_slots.end() ? NoSlot : found->second;
}

} // namespace ModelService_vst_kelta_keltb
