#include "model/cma/trees/CustomModelRoot.h"

namespace CMA_vst_kelta_keltb {

CustomModelRoot::CustomModelRoot(EvtSrv_vst_kelta_keltb::EventPortManager* manager) : ModelRoot(manager) {}

CustomModelRoot::~CustomModelRoot() = default;

template <typename Load> uint32_t CustomModelRoot::loadWhole(Load&& load)
{
    suspendRules(true);
    uint32_t const result = load();
    suspendRules(false);
    afterImageLoad();
    return result;
}

uint32_t CustomModelRoot::deserialize(const void* src, uint16_t idx, ModelRoot* root, bool force)
{
    return loadWhole([&] { return ModelRoot::deserialize(src, idx, root, force); });
}

uint32_t CustomModelRoot::deserialize(EvtSrv_vst_kelta_keltb::MemoryHolder& holder, uint16_t idx,
                                      ModelRoot* root, bool force)
{
    return loadWhole([&] { return ModelRoot::deserialize(holder, idx, root, force); });
}

uint32_t CustomModelRoot::deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force)
{
    return loadWhole([&] { return ModelRoot::deserialize(stream, idx, root, force); });
}

} // namespace CMA_vst_kelta_keltb
