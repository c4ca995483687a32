#pragma once

#include "model/cma/transmit/MeassageSpecInterface.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// An effect unit's type goes out with its category as the high 7 bits:
// index 1 (the type) as category * 128 + type, read from the leaf.
template <typename Base> class EffectTypeWithCategory : public Base {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned short value) override
    {
        auto* leaf = static_cast<ModelParams<unsigned short>*>(part);
        if (index == effectTypeIndex)
            return leaf->value(effectCategoryIndex) * 128u + value;
        if (index == effectCategoryIndex)
            return value * 128u + leaf->value(effectTypeIndex);
        return Base::convertValue(part, state, index, value);
    }

    static constexpr uint16_t effectCategoryIndex = 0;
    static constexpr uint16_t effectTypeIndex = 1;
};

} // namespace CMA_vst_kelta_keltb
