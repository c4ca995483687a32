#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/TgiTable.h"
#include "model/cma/transmit/VoiceSysExTables.h"

namespace CMA_vst_kelta_keltb {

// Tone-generator tables of the effect units, the master EQ, the audio-input
// part and the multi parts, shared by the voice, system and multi blocks.
// Effect units: insertion (command F0000600, the connection type, the long
// insertion and blocks A and B), reverb, chorus and master effect (F0000500).
ORV_CMA_EXPORT extern const TgiTable<VoiceEffectInsertionParam8::Sum> tgiEffectInsertionParam8Table;
ORV_CMA_EXPORT extern const TgiTable<longInsertionParameterSum> tgiEffectInsertionLParam16Table;
ORV_CMA_EXPORT extern const TgiTable<21> tgiEffectInsertionAParam16Table;
ORV_CMA_EXPORT extern const TgiTable<21> tgiEffectInsertionBParam16Table;
ORV_CMA_EXPORT extern const TgiTable<EffectReverbParam8::Sum> tgiVoiceEffectReverbParam8Table;
ORV_CMA_EXPORT extern const TgiTable<21> tgiVoiceEffectReverbParam16Table;
ORV_CMA_EXPORT extern const TgiTable<EffectChorusParam8::Sum> tgiVoiceEffectChorusParam8Table;
ORV_CMA_EXPORT extern const TgiTable<21> tgiVoiceEffectChorusParam16Table;
ORV_CMA_EXPORT extern const TgiTable<EffectMasterParam8::Sum> tgiMasterEffectParam8Table;
ORV_CMA_EXPORT extern const TgiTable<21> tgiMasterEffectParam16Table;
// The master EQ (every parameter but EQ Low-Mid Shape).
ORV_CMA_EXPORT extern const TgiTable<MasterEqParam8::Sum> tgiMasterEqParam8Table;
// The audio-input part (F0000300).
ORV_CMA_EXPORT extern const TgiTable<AudioInputPartParam8::Sum> tgiAudioInputPartParam8Table;
// The multi parts and their EQ (F0000200).
ORV_CMA_EXPORT extern const TgiTable<MultiPartParam8::Sum> tgiMultiPartParam8Table;
ORV_CMA_EXPORT extern const TgiTable<MultiPartEqParam8::Sum> tgiMultiPartEqParam8Table;

} // namespace CMA_vst_kelta_keltb
