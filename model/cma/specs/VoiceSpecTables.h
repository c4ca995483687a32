#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>

// The voice's tables of value specs in pairs, one for normal and one for drum voices,
// and the tables of tables that the voice type chooses from.
namespace CMA_vst_kelta_keltb {

constexpr uint16_t voiceTypeSum = 2;
constexpr uint16_t voiceCommonParam8Sum = 93;
constexpr uint16_t voiceElementParam8Sum = 137;

ORV_CMA_EXPORT extern const std::array<Param8Spec, voiceCommonParam8Sum> normalVoiceCommonParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, voiceCommonParam8Sum> drumVoiceCommonParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceCommonParam8SpecTable[voiceTypeSum];

ORV_CMA_EXPORT extern const std::array<Param8Spec, voiceElementParam8Sum> normalVoiceElementParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, voiceElementParam8Sum> drumVoiceElementParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceElementParam8SpecTable[voiceTypeSum];

ORV_CMA_EXPORT extern const Param16Spec normalVoiceElementParam16Spec[1];
ORV_CMA_EXPORT extern const Param16Spec drumVoiceElementParam16Spec[1];
ORV_CMA_EXPORT extern const Param16Spec* const voiceElementParam16SpecTable[voiceTypeSum];

ORV_CMA_EXPORT extern const std::array<Param8Spec, 2> normalVoiceAuditionParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, 2> drumVoiceAuditionParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceAuditionParam8SpecTable[voiceTypeSum];

ORV_CMA_EXPORT extern const std::array<Param16Spec, 1> normalVoiceAuditionParam16Spec;
ORV_CMA_EXPORT extern const std::array<Param16Spec, 1> drumVoiceAuditionParam16Spec;
ORV_CMA_EXPORT extern const Param16Spec* const voiceAuditionParam16SpecTable[voiceTypeSum];

ORV_CMA_EXPORT extern const Param8Spec normalEffectInsertionParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec drumEffectInsertionParam8Spec[1];
ORV_CMA_EXPORT extern const Param8Spec* const effectInsertionParam8ParameterSpec[voiceTypeSum];

// Names by position in the value tables of the element filter type and by
// value of the element mode, in full and in the short forms of the
// non-default variant.
ORV_CMA_EXPORT extern const ValueNames FilterTypeStrings;
ORV_CMA_EXPORT extern const ValueNames FilterTypeStringsShort;
ORV_CMA_EXPORT extern const ValueNames RuvModeStrings;
ORV_CMA_EXPORT extern const ValueNames RuvModeStringsShort;

} // namespace CMA_vst_kelta_keltb
