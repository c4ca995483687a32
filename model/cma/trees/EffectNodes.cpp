#include "model/cma/trees/EffectNodes.h"

namespace CMA_vst_kelta_keltb {

BlockNode::BlockNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : EffectNodeBase(parent, name)
{
}

BlockNode::~BlockNode() = default;

void BlockNode::initialize(bool)
{
    initializeType();
}

ADInsertionNode::ADInsertionNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name,
                                 uint16_t blockSum)
    : ModelNode(parent, name), blocks(this, "blocks", blockSum)
{
}

ADInsertionNode::~ADInsertionNode() = default;

void ADInsertionNode::initialize(bool force)
{
    for (uint16_t id = 0; id < blocks.size(); ++id)
        blocks[id].initialize(force);
}

} // namespace CMA_vst_kelta_keltb
