#pragma once

#include "vst/abi/Object.h"

#include <vector>

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The events of one processing block (v3_event_list), in order.
class EventList final : public Object {
public:
    static EventList* create() { return new EventList; }
    v3_event_list** list() { return pointer<v3_event_list>(m_face); }

    const std::vector<v3_event>& events() const { return m_events; }
    std::uint32_t count() const { return static_cast<std::uint32_t>(m_events.size()); }
    v3_result event(std::int32_t index, v3_event* out) const;
    v3_result add(const v3_event* event);

private:
    EventList();
    Face* faceFor(const v3_tuid iid) override;

    std::vector<v3_event> m_events;
    Face m_face;
};

} // namespace VstHost_vst_kelta_keltb
