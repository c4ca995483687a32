#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/modelsrv/ModelNode.h"

namespace CMA_vst_kelta_keltb {

// The master EQ: five bands of gain, frequency, Q and shape.
class ORV_CMA_EXPORT MasterEqNode : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    // While its correct-type flag is on, a peaking low band keeps its
    // frequency at 10 ("63Hz") or above.
    class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
    public:
        using ModelParams<unsigned char>::ModelParams;
        bool correctMemoryChild(void* value, uint16_t p) override;
        void changeCorrectType(bool on) { m_correctType = on; }
        bool isCorrectType() const { return m_correctType; }

    private:
        bool m_correctType = true;
    };

    MasterEqNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
    ~MasterEqNode() override;
    void initialize(bool force);

    ParamSpecInterface<unsigned char, &masterEqParam8Spec, MasterEqParam8::Sum> spec8;
    ExceptionalParam8 param8;
};

} // namespace CMA_vst_kelta_keltb
