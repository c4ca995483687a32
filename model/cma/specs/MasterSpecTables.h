#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec masterCommonParam8Spec[8];
ORV_CMA_EXPORT extern const Param8Spec masterZoneParam8Spec[33];

} // namespace CMA_vst_kelta_keltb
