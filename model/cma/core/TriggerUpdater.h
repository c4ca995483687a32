#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelUpdateManager.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <vector>

namespace CMA_vst_kelta_keltb {

// An updater that runs exec for every change of the leaves it watches while
// enabled. It subscribes to its leaves when built and withdraws from them when
// destroyed, so its owner destroys it before those leaves' trees (the rule in
// ModelUpdater.h).
template <typename T> class TriggerUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<T> {
public:
    using ModelSrv_vst_kelta_keltb::ModelUpdater<T>::update;

    ~TriggerUpdater() override
    {
        for (Watched* leaf : m_watched)
            leaf->unsubscribe(this, false);
    }

    void update(ModelSrv_vst_kelta_keltb::ModelPart* part, T const& value, uint16_t idx) override
    {
        if (m_enabled)
            exec(part, value, idx);
    }

    void enable(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

protected:
    using Watched = ModelSrv_vst_kelta_keltb::ModelUpdateManager<ModelSrv_vst_kelta_keltb::ModelPart, T>;

    virtual void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, T const& value, uint16_t idx) = 0;

    // Subscribes to the changes of the given indexes of leaf (every index
    // unless named).
    void watch(Watched& leaf, ModelSrv_vst_kelta_keltb::WatchedIndexes indexes = {})
    {
        leaf.subscribe(this, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, indexes);
        m_watched.push_back(&leaf);
    }

private:
    std::vector<Watched*> m_watched;
    bool m_enabled = true;
};

} // namespace CMA_vst_kelta_keltb
