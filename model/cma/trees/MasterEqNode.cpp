#include "model/cma/trees/MasterEqNode.h"

namespace CMA_vst_kelta_keltb {

bool MasterEqNode::ExceptionalParam8::correctMemoryChild(void* memory, uint16_t p)
{
    constexpr unsigned char peak = 1;
    constexpr unsigned char lowestPeakFrequency = 10;
    auto& value = *static_cast<unsigned char*>(memory);
    if (m_correctType && p == MasterEqParam8::EQLowFrequency && value < lowestPeakFrequency &&
        this->value(MasterEqParam8::EQLowShape) == peak)
        value = lowestPeakFrequency;
    return ModelParams::correctMemoryChild(memory, p);
}

MasterEqNode::MasterEqNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

MasterEqNode::~MasterEqNode() = default;

void MasterEqNode::initialize(bool force)
{
    param8.setInitialValues(0, MasterEqParam8::Sum - 1, force);
}

} // namespace CMA_vst_kelta_keltb
