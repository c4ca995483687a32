#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec multiCommonParam8Spec[41];
ORV_CMA_EXPORT extern const Param8Spec multiPartVoiceSpec[3];
ORV_CMA_EXPORT extern const Param8Spec multiPartParam8Spec[58];
ORV_CMA_EXPORT extern const Param8Spec multiPartEqParam8Spec[7];
ORV_CMA_EXPORT extern const std::array<Param8Spec, 8> audioInputPartParam8Spec;

ORV_CMA_EXPORT extern const ValueNames DetuneHzStrings; // "-12.8Hz" .. "+0.0Hz" (128) .. "+12.7Hz"

} // namespace CMA_vst_kelta_keltb
