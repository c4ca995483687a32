/*
 * Emits the code of the three ModelParams instantiations that the header declares extern.
 */
#include "model/cma/trees/ModelParams.h"

namespace CMA_vst_kelta_keltb {

template class ModelParams<unsigned char>;
template class ModelParams<unsigned short>;
template class ModelParams<unsigned int>;

} // namespace CMA_vst_kelta_keltb
