#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of waveCommonParam16Spec, by parameter index.
namespace WaveCommonParam16 {
enum Index : uint16_t { KeybankTotalCount, NotePitchOffsetTableNumber, Sum };
} // namespace WaveCommonParam16

ORV_CMA_EXPORT extern const Param16Spec waveCommonParam16Spec[WaveCommonParam16::Sum];

// The rows of waveKeybankParam8Spec, by parameter index.
namespace WaveKeybankParam8 {
enum Index : uint16_t {
    NoteLimitLow,
    NoteLimitHigh,
    VelocityLimitLow,
    VelocityLimitHigh,
    Volume,
    Pan,
    Protect,
    PitchFixed,
    CenterNote,
    TuneCoarse,
    TuneFine,
    SampleBlockCount,
    LoopTune,
    Format,
    PlayMode,
    LoopFraction,
    LPCCoef,
    PitchUpLimit,
    WXCWaveLoop,
    Sum
};
} // namespace WaveKeybankParam8

ORV_CMA_EXPORT extern const Param8Spec waveKeybankParam8Spec[WaveKeybankParam8::Sum];

// The rows of waveKeybankParam16Spec, by parameter index.
namespace WaveKeybankParam16 {
enum Index : uint16_t { WXCZ1, WXCZ2, WXCZ3, WXCCOEF1, WXCCOEF2, WXCCOEF3, Sum };
} // namespace WaveKeybankParam16

ORV_CMA_EXPORT extern const Param16Spec waveKeybankParam16Spec[WaveKeybankParam16::Sum];

// The rows of waveKeybankParam32Spec, by parameter index.
namespace WaveKeybankParam32 {
enum Index : uint16_t {
    SampleRate,
    StartSamplePoint,
    LoopStartSamplePoint,
    LoopEndSamplePoint,
    SampleLength,
    WaveStartAddressMonoStereoL,
    WaveStartAddressStereoR,
    WMDIDStartAddressMonoStereoL,
    WMDIDStartAddressStereoR,
    Sum
};
} // namespace WaveKeybankParam32

ORV_CMA_EXPORT extern const Param32Spec waveKeybankParam32Spec[WaveKeybankParam32::Sum];

} // namespace CMA_vst_kelta_keltb
