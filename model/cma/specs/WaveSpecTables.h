#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param16Spec waveCommonParam16Spec[2];
ORV_CMA_EXPORT extern const Param8Spec waveKeybankParam8Spec[19];
ORV_CMA_EXPORT extern const Param16Spec waveKeybankParam16Spec[6];
ORV_CMA_EXPORT extern const Param32Spec waveKeybankParam32Spec[9];

} // namespace CMA_vst_kelta_keltb
