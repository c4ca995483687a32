#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The points of one parameter in one processing block (v3_param_value_queue).
class ParameterQueue final : public Object {
public:
    static ParameterQueue* create(v3_param_id id) { return new ParameterQueue(id); }
    v3_param_value_queue** queue() { return pointer<v3_param_value_queue>(m_face); }

    v3_param_id id() const { return m_id; }
    std::int32_t pointCount() const { return static_cast<std::int32_t>(m_points.size()); }
    v3_result point(std::int32_t index, std::int32_t* offset, double* value) const;
    v3_result addPoint(std::int32_t offset, double value, std::int32_t* index);

private:
    explicit ParameterQueue(v3_param_id id);
    Face* faceFor(const v3_tuid iid) override;

    v3_param_id m_id;
    std::vector<std::pair<std::int32_t, double>> m_points;
    Face m_face;
};

// The parameter changes of one processing block (v3_param_changes): one
// queue per parameter, in the order they were added.
class ParameterChanges final : public Object {
public:
    static ParameterChanges* create() { return new ParameterChanges; }
    v3_param_changes** changes() { return pointer<v3_param_changes>(m_face); }

    std::int32_t count() const { return static_cast<std::int32_t>(m_queues.size()); }
    v3_param_value_queue** queueAt(std::int32_t index) const;
    // The queue of id, made when missing.
    v3_param_value_queue** add(v3_param_id id, std::int32_t* index);

private:
    ParameterChanges();
    Face* faceFor(const v3_tuid iid) override;

    std::vector<VstAbi_vst_kelta_keltb::Ref<v3_param_value_queue_cpp>> m_queues;
    Face m_face;
};

} // namespace VstHost_vst_kelta_keltb
