#include "model/cma/trees/EffectNodes.h"

namespace CMA_vst_kelta_keltb {

template class EffectNodelParams<unsigned short>;

BlockNode::BlockNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : EffectNodeBase(parent, name)
{
}

BlockNode::~BlockNode() = default;

void BlockNode::initialize(bool)
{
    initializeType();
}

ReverbNode::ReverbNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : SystemEffectNode(parent, name)
{
}

ReverbNode::~ReverbNode() = default;

ChorusNode::ChorusNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : SystemEffectNode(parent, name)
{
}

ChorusNode::~ChorusNode() = default;

MasterEffectNode::MasterEffectNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
    : SystemEffectNode(parent, name)
{
}

MasterEffectNode::~MasterEffectNode() = default;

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
