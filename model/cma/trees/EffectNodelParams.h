#pragma once

#include "model/cma/trees/ModelParams.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

// The 16-bit block of an effect node: initialising it always notifies, so a
// type selection that already holds its initial value is announced again.
template <typename T> class EffectNodelParams : public ModelParams<T> {
public:
    using ModelParams<T>::ModelParams;

    void initilalize(ModelSrv_vst_kelta_keltb::ModelRoot* root, uint16_t first, uint16_t last) override
    {
        for (uint32_t p = first; p <= last; ++p) {
            T const value = this->spec.initial(static_cast<uint16_t>(p));
            this->setToServer(&value, static_cast<uint16_t>(p), root, true);
        }
    }
};

// Instantiated once, in the library, for the effect blocks.
extern template class ORV_CMA_EXPORT EffectNodelParams<unsigned short>;

} // namespace CMA_vst_kelta_keltb
