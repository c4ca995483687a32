#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec arpeggioCommonParam8Spec[7];
ORV_CMA_EXPORT extern const Param16Spec arpeggioCommonParam16Spec[1];
ORV_CMA_EXPORT extern const Param8Spec arpeggioCommonFlagParam8Spec[2];
ORV_CMA_EXPORT extern const Param8Spec arpeggioPartParam8Spec[40];
ORV_CMA_EXPORT extern const Param16Spec normalArpeggioPartParam16Spec[6];
// Only the initial values of this table are used (for a drum part).
ORV_CMA_EXPORT extern const Param16Spec drumArpeggioPartParam16Spec[6];
ORV_CMA_EXPORT extern const Param8Spec arpeggioPartFlagParam8Spec[2];

} // namespace CMA_vst_kelta_keltb
