#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec remoteCommonParam8Spec[2];
ORV_CMA_EXPORT extern const Param8Spec remoteControllerParam8Spec[2];

} // namespace CMA_vst_kelta_keltb
