#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

namespace CMA_vst_kelta_keltb::ADD {

ORV_CMA_EXPORT extern const Param8Spec commonParam8Spec[7];
ORV_CMA_EXPORT extern const Param8Spec elementParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec partParam8Spec[9];
ORV_CMA_EXPORT extern const Param8Spec voiceParam8Spec[7];
// Holds a sixth record beyond the five of the performance block.
ORV_CMA_EXPORT extern const Param8Spec perfParam8Spec[6];
ORV_CMA_EXPORT extern const Param8Spec multiParam8Spec[6];
ORV_CMA_EXPORT extern const Param8Spec demoParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec masterParam8Spec[10];
ORV_CMA_EXPORT extern const Param8Spec remoteParam8Spec[4];
ORV_CMA_EXPORT extern const Param8Spec utilityParam8Spec[6];
ORV_CMA_EXPORT extern const Param8Spec systemParam8Spec[14];
ORV_CMA_EXPORT extern const Param8Spec hvmMonitorParam8Spec[11];
ORV_CMA_EXPORT extern const Param8Spec hvmParam8Spec[3];
ORV_CMA_EXPORT extern const Param8Spec bypassParam8Spec[4];
ORV_CMA_EXPORT extern const Param8Spec dialogResultParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec tempoParam8Spec[1];
ORV_CMA_EXPORT extern const Param16Spec tempoParam16Spec[1];
ORV_CMA_EXPORT extern const Param8Spec favoriteParam8Spec[4];

} // namespace CMA_vst_kelta_keltb::ADD

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const ValueNames LastOperatedControllerStrings;

} // namespace CMA_vst_kelta_keltb
