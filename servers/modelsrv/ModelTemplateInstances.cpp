#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelParameters.h"

namespace ModelSrv_vst_kelta_keltb {

template class ModelUpdateManager<ModelPart, unsigned char>;
template class ModelUpdateManager<ModelPart, unsigned short>;
template class ModelUpdateManager<ModelPart, unsigned int>;
template class ModelUpdateManager<ModelPart, char*>;

template class ModelLeavesBase<unsigned char>;
template class ModelLeavesBase<unsigned short>;
template class ModelLeavesBase<unsigned int>;

template class ModelParameters<unsigned char>;
template class ModelParameters<unsigned short>;
template class ModelParameters<unsigned int>;

template class ModelLeafBase<unsigned char>;
template class ModelLeafBase<unsigned short>;
template class ModelLeafBase<unsigned int>;

template class ModelLeaf<unsigned char>;
template class ModelLeaf<unsigned short>;
template class ModelLeaf<unsigned int>;

} // namespace ModelSrv_vst_kelta_keltb
