#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/EffectNodelParams.h"
#include "model/cma/trees/EffectSpecs.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/OwnedNodeArray.h"
#include "servers/modelsrv/ModelNode.h"

namespace CMA_vst_kelta_keltb {

// One effect unit: the type selection (0 MSB, 1 LSB, 2 type, 3 category,
// 4 preset) and the parameters of the selected type in one 16-bit block
// whose spec follows the type.
template <typename Spec> class EffectNodeBase : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    class ExceptionalParams : public EffectNodelParams<unsigned short> {
    public:
        using EffectNodelParams<unsigned short>::EffectNodelParams;
    };

    EffectNodeBase(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
        : ModelNode(parent, name), param16(spec16, this, "param16")
    {
        spec16.enableInitAtChangeType(true);
    }

    // Re-selects the default type: its MSB and LSB are written with force,
    // so the type's parameters are initialised even when they did not change.
    void initializeType() { param16.setInitialValues(0, 1, true); }

    Spec spec16;
    ExceptionalParams param16;
};

// An effect unit with a "param8" block of return, pan and switch values.
template <typename Spec, auto Table, uint16_t N> class SystemEffectNode : public EffectNodeBase<Spec> {
public:
    SystemEffectNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
        : EffectNodeBase<Spec>(parent, name), param8(spec8, this, "param8")
    {
    }

    void initialize(bool force)
    {
        param8.setInitialValues(0, N - 1, force);
        this->initializeType();
    }

    ParamSpecInterface<unsigned char, Table, N> spec8;
    ModelParams<unsigned char> param8;
};

class ORV_CMA_EXPORT BlockNode : public EffectNodeBase<InsertionEffectSpec> {
public:
    BlockNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
    ~BlockNode() override;
    void initialize(bool force);
};

// The effect nodes are built and torn down in EffectNodes.cpp only, so that
// their specs and blocks compile once.
class ORV_CMA_EXPORT ReverbNode
    : public SystemEffectNode<ReverbEffectSpec, &effectReverbParam8Spec, EffectReverbParam8::Sum> {
public:
    ReverbNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
    ~ReverbNode() override;
};

class ORV_CMA_EXPORT ChorusNode
    : public SystemEffectNode<ChorusEffectSpec, &effectChorusParam8Spec, EffectChorusParam8::Sum> {
public:
    ChorusNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
    ~ChorusNode() override;
};

class ORV_CMA_EXPORT MasterEffectNode
    : public SystemEffectNode<MasterEffectSpec, &effectMasterParam8Spec, EffectMasterParam8::Sum> {
public:
    MasterEffectNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
    ~MasterEffectNode() override;
};

// The insertion effect of the A/D input: blocks A and B.
class ORV_CMA_EXPORT ADInsertionNode : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    ADInsertionNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t blockSum);
    ~ADInsertionNode() override;
    void initialize(bool force);

    OwnedNodeArray<BlockNode> blocks;
};

} // namespace CMA_vst_kelta_keltb
