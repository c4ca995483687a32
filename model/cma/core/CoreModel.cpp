#include "model/cma/core/CoreModel.h"

namespace CMA_vst_kelta_keltb {

CoreModel::~CoreModel() = default;

} // namespace CMA_vst_kelta_keltb
