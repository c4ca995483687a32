#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec effectReverbParam8Spec[2];
ORV_CMA_EXPORT extern const Param8Spec effectChorusParam8Spec[3];
ORV_CMA_EXPORT extern const Param8Spec effectMasterParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec masterEqParam8Spec[18];

ORV_CMA_EXPORT extern const ValueNames MasterEqFrequencyStrings; // "Thru", "22Hz" .. "16kHz"

} // namespace CMA_vst_kelta_keltb
