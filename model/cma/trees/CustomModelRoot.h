#pragma once

#include "orv_cma_export.h"

#include "servers/modelsrv/ModelRoot.h"

#include <cstdint>
#include <istream>

namespace CMA_vst_kelta_keltb {

// The root of every served parameter tree. A load of the whole tree (raw image, event
// buffer or text) runs with the tree's cross-parameter rules suspended, so
// that stored data arrives unchanged, and lets the tree settle afterwards.
class ORV_CMA_EXPORT CustomModelRoot : public ModelSrv_vst_kelta_keltb::ModelRoot {
public:
    explicit CustomModelRoot(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~CustomModelRoot() override;

    uint32_t deserialize(const void* src, uint16_t idx, ModelRoot* root, bool force) override;
    uint32_t deserialize(EvtSrv_vst_kelta_keltb::MemoryHolder& holder, uint16_t idx, ModelRoot* root,
                         bool force) override;
    uint32_t deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force) override;

protected:
    // Switches the tree's cross-parameter rules off (true) and on again.
    virtual void suspendRules(bool) {}
    // Brings values that count other values in line after a whole load.
    virtual void afterImageLoad() {}

private:
    template <typename Load> uint32_t loadWhole(Load&& load);
};

} // namespace CMA_vst_kelta_keltb
