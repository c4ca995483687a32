#include "vst/host/EventList.h"

#include "vst/abi/Results.h"

namespace VstHost_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;

namespace {

const v3_event_list_cpp kTable{
    Object::kUnknown,
    {
        [](void* s) { return Object::of<EventList>(s).count(); },
        [](void* s, std::int32_t i, v3_event* out) { return Object::of<EventList>(s).event(i, out); },
        [](void* s, v3_event* event) { return Object::of<EventList>(s).add(event); },
    }};

} // namespace

EventList::EventList() : m_face(makeFace(&kTable)) {}

Face* EventList::faceFor(const v3_tuid iid)
{
    return find({{v3_event_list_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_result EventList::event(std::int32_t index, v3_event* out) const
{
    if (index < 0 || static_cast<std::uint32_t>(index) >= count() || out == nullptr)
        return Result::kInvalidArgument;
    *out = m_events[static_cast<std::size_t>(index)];
    return Result::kOk;
}

v3_result EventList::add(const v3_event* event)
{
    if (event == nullptr)
        return Result::kInvalidArgument;
    m_events.push_back(*event);
    return Result::kOk;
}

} // namespace VstHost_vst_kelta_keltb
