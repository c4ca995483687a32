#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of remoteCommonParam8Spec, by parameter index.
namespace RemoteCommonParam8 {
enum Index : uint16_t { KnobSliderOutSelect, SliderRemotePolarity, Sum };
} // namespace RemoteCommonParam8

ORV_CMA_EXPORT extern const Param8Spec remoteCommonParam8Spec[RemoteCommonParam8::Sum];

// The rows of remoteControllerParam8Spec, by parameter index.
namespace RemoteControllerParam8 {
enum Index : uint16_t { ControlChangeNumber, ParameterDisplayType, Sum };
} // namespace RemoteControllerParam8

ORV_CMA_EXPORT extern const Param8Spec remoteControllerParam8Spec[RemoteControllerParam8::Sum];

} // namespace CMA_vst_kelta_keltb
