#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of effectReverbParam8Spec, by parameter index.
namespace EffectReverbParam8 {
enum Index : uint16_t { ReverbReturn, ReverbPan, Sum };
} // namespace EffectReverbParam8

ORV_CMA_EXPORT extern const Param8Spec effectReverbParam8Spec[EffectReverbParam8::Sum];

// The rows of effectChorusParam8Spec, by parameter index.
namespace EffectChorusParam8 {
enum Index : uint16_t { ChorusReturn, ChorusPan, ChorusToReverb, Sum };
} // namespace EffectChorusParam8

ORV_CMA_EXPORT extern const Param8Spec effectChorusParam8Spec[EffectChorusParam8::Sum];

// The rows of effectMasterParam8Spec, by parameter index.
namespace EffectMasterParam8 {
enum Index : uint16_t { MasterEffectOnOff, Sum };
} // namespace EffectMasterParam8

ORV_CMA_EXPORT extern const Param8Spec effectMasterParam8Spec[EffectMasterParam8::Sum];

// The rows of masterEqParam8Spec, by parameter index.
namespace MasterEqParam8 {
enum Index : uint16_t {
    EQLowGain,
    EQLowFrequency,
    EQLowQ,
    EQLowShape,
    EQLowMidGain,
    EQLowMidFrequency,
    EQLowMidQ,
    EQLowMidShape,
    EQMidGain,
    EQMidFrequency,
    EQMidQ,
    EQHighMidGain,
    EQHighMidFrequency,
    EQHighMidQ,
    EQHighGain,
    EQHighFrequency,
    EQHighQ,
    EQHighShape,
    Sum
};
} // namespace MasterEqParam8

ORV_CMA_EXPORT extern const Param8Spec masterEqParam8Spec[MasterEqParam8::Sum];

ORV_CMA_EXPORT extern const ValueNames MasterEqFrequencyStrings; // "Thru", "22Hz" .. "16kHz"

} // namespace CMA_vst_kelta_keltb
