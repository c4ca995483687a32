#pragma once

#include "model/cma/transmit/MeassageSpecInterface.h"
#include "servers/modelsrv/ModelPart.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The number of the node that holds the changed leaf (a zone, a part, an
// element, a quick setup): its index in its node array.
inline uint8_t holderNumber(ModelSrv_vst_kelta_keltb::ModelPart* leaf)
{
    ModelSrv_vst_kelta_keltb::ModelPart* node = leaf == nullptr ? nullptr : leaf->getParentNode();
    return node == nullptr ? 0 : static_cast<uint8_t>(node->getId());
}

// A spec interface whose mid byte is the table's plus the number of the
// node that holds the changed leaf (40 + audio-input part, 50 + quick
// setup, 00 + zone).
template <typename Base> class NodeNumberedMid : public Base {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    void init(ModelPart* part, uint32_t state) override
    {
        Base::init(part, state);
        m_number = holderNumber(part);
    }

    uint8_t midNumber(uint16_t) override { return m_number; }

private:
    uint8_t m_number = 0;
};

} // namespace CMA_vst_kelta_keltb
