#include "vst/host/ParameterChanges.h"

#include "vst/abi/Results.h"

namespace VstHost_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
using VstAbi_vst_kelta_keltb::Ref;

namespace {

const v3_param_value_queue_cpp kQueueTable{
    Object::kUnknown,
    {
        [](void* s) { return Object::of<ParameterQueue>(s).id(); },
        [](void* s) { return Object::of<ParameterQueue>(s).pointCount(); },
        [](void* s, std::int32_t i, std::int32_t* offset, double* value) {
            return Object::of<ParameterQueue>(s).point(i, offset, value);
        },
        [](void* s, std::int32_t offset, double value, std::int32_t* index) {
            return Object::of<ParameterQueue>(s).addPoint(offset, value, index);
        },
    }};

const v3_param_changes_cpp kChangesTable{
    Object::kUnknown,
    {
        [](void* s) { return Object::of<ParameterChanges>(s).count(); },
        [](void* s, std::int32_t i) { return Object::of<ParameterChanges>(s).queueAt(i); },
        [](void* s, v3_param_id* id, std::int32_t* index) {
            return id != nullptr ? Object::of<ParameterChanges>(s).add(*id, index) : nullptr;
        },
    }};

} // namespace

ParameterQueue::ParameterQueue(v3_param_id id) : m_id(id), m_face(makeFace(&kQueueTable)) {}

Face* ParameterQueue::faceFor(const v3_tuid iid)
{
    return find({{v3_param_value_queue_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_result ParameterQueue::point(std::int32_t index, std::int32_t* offset, double* value) const
{
    if (index < 0 || index >= pointCount() || offset == nullptr || value == nullptr)
        return Result::kInvalidArgument;
    *offset = m_points[static_cast<std::size_t>(index)].first;
    *value = m_points[static_cast<std::size_t>(index)].second;
    return Result::kOk;
}

v3_result ParameterQueue::addPoint(std::int32_t offset, double value, std::int32_t* index)
{
    m_points.emplace_back(offset, value);
    if (index != nullptr)
        *index = pointCount() - 1;
    return Result::kOk;
}

ParameterChanges::ParameterChanges() : m_face(makeFace(&kChangesTable)) {}

Face* ParameterChanges::faceFor(const v3_tuid iid)
{
    return find({{v3_param_changes_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_param_value_queue** ParameterChanges::queueAt(std::int32_t index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return static_cast<v3_param_value_queue**>(m_queues[static_cast<std::size_t>(index)].get());
}

v3_param_value_queue** ParameterChanges::add(v3_param_id id, std::int32_t* index)
{
    for (std::size_t i = 0; i < m_queues.size(); ++i) {
        if (Object::of<ParameterQueue>(m_queues[i].get()).id() == id) {
            if (index != nullptr)
                *index = static_cast<std::int32_t>(i);
            return queueAt(static_cast<std::int32_t>(i));
        }
    }
    m_queues.push_back(Ref<v3_param_value_queue_cpp>::adopt(ParameterQueue::create(id)->queue()));
    if (index != nullptr)
        *index = count() - 1;
    return queueAt(count() - 1);
}

} // namespace VstHost_vst_kelta_keltb
