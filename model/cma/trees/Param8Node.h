#pragma once

#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/modelsrv/ModelNode.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// A node holding one "param8" block over the first N rows of Table.
template <auto Table, uint16_t N> class Param8Node : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    Param8Node(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name)
        : ModelNode(parent, name), param8(spec8, this, "param8")
    {
    }

    void initialize(bool force) { param8.setInitialValues(0, N - 1, force); }

    ParamSpecInterface<unsigned char, Table, N> spec8;
    ModelParams<unsigned char> param8;
};

} // namespace CMA_vst_kelta_keltb
