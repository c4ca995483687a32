#pragma once

#include "servers/modelsrv/ModelRoot.h"

namespace CMA_vst_kelta_keltb {

// The root a client proxy lookup found, when it is a Model; otherwise the
// reference is given back and null answered.
template <typename Model> Model* servedModel(ModelSrv_vst_kelta_keltb::ModelRoot* root)
{
    auto* model = dynamic_cast<Model*>(root);
    if (model == nullptr)
        ModelSrv_vst_kelta_keltb::ModelRoot::releaseModel(root);
    return model;
}

} // namespace CMA_vst_kelta_keltb
