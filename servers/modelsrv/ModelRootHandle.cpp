#include "servers/modelsrv/ModelRootHandle.h"

#include "servers/modelsrv/ModelRoot.h"

namespace ModelSrv_vst_kelta_keltb {

void ModelRootRelease::operator()(ModelRoot* root) const
{
    root->stop(true);
    ModelRoot::releaseModel(root);
}

} // namespace ModelSrv_vst_kelta_keltb
