#pragma once

#include "vst/abi/Object.h"

namespace VstPlugin_vst_kelta_keltb {

class BridgeLoader;
using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The plug-in's class factory: the processor and the controller, in that
// order, with the factory's vendor. Controllers it makes get their bridge
// from the loader given; processors ask it whether a bridge can be had.
class Factory final : public Object {
public:
    static Factory* create(BridgeLoader& loader) { return new Factory(loader); }
    v3_plugin_factory** factory() { return pointer<v3_plugin_factory>(m_face); }

    v3_result factoryInfo(v3_factory_info* info) const;
    std::int32_t classCount() const;
    v3_result classInfo(std::int32_t index, v3_class_info* info) const;
    v3_result classInfo2(std::int32_t index, v3_class_info_2* info) const;
    v3_result classInfo3(std::int32_t index, v3_class_info_3* info) const;
    v3_result createInstance(const v3_tuid classId, const v3_tuid iid, void** out);

private:
    explicit Factory(BridgeLoader& loader);
    Face* faceFor(const v3_tuid iid) override;

    BridgeLoader& m_loader;
    Face m_face;
};

} // namespace VstPlugin_vst_kelta_keltb
