#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const Param8Spec systemParam8Spec[55];
ORV_CMA_EXPORT extern const Param16Spec systemParam16Spec[1];
ORV_CMA_EXPORT extern const std::array<Param8Spec, 7> systemAudioInputPartParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec systemMicroTuningParam8Spec[12];
ORV_CMA_EXPORT extern const Param8Spec systemSeqParam8Spec[7];
ORV_CMA_EXPORT extern const Param8Spec systemQuickSetupParam8Spec[2];
ORV_CMA_EXPORT extern const Param8Spec systemRemoteParam8Spec[5];

} // namespace CMA_vst_kelta_keltb
