#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of arpeggioCommonParam8Spec, by parameter index.
namespace ArpeggioCommonParam8 {
enum Index : uint16_t {
    Switch,
    SynchroQuantizeValue,
    QuantizeStrengthOffset,
    GateTimeRateOffset,
    VelocityRateOffset,
    SwingOffset,
    Select,
    Sum
};
} // namespace ArpeggioCommonParam8

ORV_CMA_EXPORT extern const Param8Spec arpeggioCommonParam8Spec[ArpeggioCommonParam8::Sum];

// The rows of arpeggioCommonParam16Spec, by parameter index.
namespace ArpeggioCommonParam16 {
enum Index : uint16_t { Tempo, Sum };
} // namespace ArpeggioCommonParam16

ORV_CMA_EXPORT extern const Param16Spec arpeggioCommonParam16Spec[ArpeggioCommonParam16::Sum];

// The rows of arpeggioCommonFlagParam8Spec, by parameter index.
namespace ArpeggioCommonFlagParam8 {
enum Index : uint16_t { Reflect, Counter, Sum };
} // namespace ArpeggioCommonFlagParam8

ORV_CMA_EXPORT extern const Param8Spec arpeggioCommonFlagParam8Spec[ArpeggioCommonFlagParam8::Sum];

// The rows of arpeggioPartParam8Spec, by parameter index.
namespace ArpeggioPartParam8 {
enum Index : uint16_t {
    Switch,
    MidiOutSwitch,
    MidiOutChannel,
    Loop,
    Hold,
    UnitMultiply,
    NoteLimitLow,
    NoteLimitHigh,
    VelocityLimitLow,
    VelocityLimitHigh,
    KeyMode,
    VelocityMode,
    ChangeTiming,
    QuantizeValue,
    QuantizeStrength,
    VelocityRate,
    GateTimeRate,
    Swing,
    OctaveRange,
    OutputOctaveShift,
    AccentVelocityThreshold,
    AccentStartQuantize,
    TriggerMode,
    RandomSFX,
    RandomSFXKeyOnControl,
    RandomSFXVelocityOffset,
    VelocityRateOffsetARP1,
    GateTimeRateOffsetARP1,
    VelocityRateOffsetARP2,
    GateTimeRateOffsetARP2,
    VelocityRateOffsetARP3,
    GateTimeRateOffsetARP3,
    VelocityRateOffsetARP4,
    GateTimeRateOffsetARP4,
    VelocityRateOffsetARP5,
    GateTimeRateOffsetARP5,
    VelocityRateOffsetARP6,
    GateTimeRateOffsetARP6,
    ARPNoteMute,
    ARPFixedSDBD,
    Sum
};
} // namespace ArpeggioPartParam8

ORV_CMA_EXPORT extern const Param8Spec arpeggioPartParam8Spec[ArpeggioPartParam8::Sum];

// The rows of the normal and drum tables below, by parameter index.
namespace ArpeggioPartParam16 {
enum Index : uint16_t {
    AssignTypeSF1,
    AssignTypeSF2,
    AssignTypeSF3,
    AssignTypeSF4,
    AssignTypeSF5,
    AssignTypeSF6,
    Sum
};
} // namespace ArpeggioPartParam16

ORV_CMA_EXPORT extern const Param16Spec normalArpeggioPartParam16Spec[ArpeggioPartParam16::Sum];
// Only the initial values of this table are used (for a drum part).
ORV_CMA_EXPORT extern const Param16Spec drumArpeggioPartParam16Spec[ArpeggioPartParam16::Sum];

// The rows of arpeggioPartFlagParam8Spec, by parameter index.
namespace ArpeggioPartFlagParam8 {
enum Index : uint16_t { Next, HoldOffMode, Sum };
} // namespace ArpeggioPartFlagParam8

ORV_CMA_EXPORT extern const Param8Spec arpeggioPartFlagParam8Spec[ArpeggioPartFlagParam8::Sum];

} // namespace CMA_vst_kelta_keltb
