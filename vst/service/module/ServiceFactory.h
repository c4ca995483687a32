#pragma once

#include "vst/abi/Object.h"
#include "vst/service/SharedBridge.h"

namespace VstService_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The service bundle's class factory (vendor "Orvane Corporation"): the
// service class, then the service-getter class, each of cardinality 1.
// Services it makes load the bridge with the loader it was given.
class ServiceFactory final : public Object {
public:
    static ServiceFactory* create(BridgeLoader load) { return new ServiceFactory(std::move(load)); }
    v3_plugin_factory** factory() { return pointer<v3_plugin_factory>(m_face); }

    v3_result factoryInfo(v3_factory_info* info) const;
    v3_result classInfo(std::int32_t index, v3_class_info* info) const;
    v3_result classInfo2(std::int32_t index, v3_class_info_2* info) const;
    v3_result classInfo3(std::int32_t index, v3_class_info_3* info) const;
    v3_result createInstance(const v3_tuid classId, const v3_tuid iid, void** out);

private:
    explicit ServiceFactory(BridgeLoader load);
    Face* faceFor(const v3_tuid iid) override;

    const BridgeLoader m_load;
    Face m_face;
};

} // namespace VstService_vst_kelta_keltb
