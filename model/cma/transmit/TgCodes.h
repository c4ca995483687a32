#pragma once

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/specs/WaveSpecTables.h"
#include "model/cma/transmit/TgiTable.h"

// Tone-generator parameter codes of the records that the command road
// builds. Only that road, which goes nowhere in this product, uses them.
// Blocks whose codes follow their parameter order take them from a run
// (TgiTable.h): the first byte names the group, the last two the number.
namespace CMA_vst_kelta_keltb::TG {

inline constexpr TgCode S_MASTER_VOLUME{0x00, 0x00, 0x00, 0x00};
inline constexpr TgCode S_MASTER_TRANSPOSE{0x00, 0x00, 0x00, 0x01};
inline constexpr TgCode S_CONTROLLER_RESET{0x00, 0x00, 0x00, 0x02};
inline constexpr TgCode S_STEREO_L_R_OUTPUT_GAIN{0x00, 0x00, 0x00, 0x03};
inline constexpr TgCode S_ASSIGN_OUT_L_R_OUTPUT_GAIN{0x00, 0x00, 0x00, 0x04};
inline constexpr TgCode S_SUSTAIN_PEDAL_SELECT{0x00, 0x00, 0x00, 0x05};
inline constexpr TgCode S_MASTER_TUNE{0x00, 0x00, 0x00, 0x06};
inline constexpr TgCode SQ_OUTPUT_SELECT{0x00, 0x00, 0x01, 0x00};

// Wave element common and keybank parameters; a keybank record keeps only
// the last byte of its code, so the three keybank runs do not overlap there.
inline constexpr auto WC_PARAMETERS = tgCodeRun<WaveCommonParam16::Sum>(0x08);
inline constexpr auto WK_PARAMETERS8 = tgCodeRun<WaveKeybankParam8::Sum>(0x08, 0x40);
inline constexpr auto WK_PARAMETERS16 = tgCodeRun<WaveKeybankParam16::Sum>(0x08, 0x60);
inline constexpr auto WK_PARAMETERS32 = tgCodeRun<WaveKeybankParam32::Sum>(0x08, 0x70);

// Voice common and element parameters, by parameter index.
inline constexpr auto VC_PARAMETERS = tgCodeRun<VoiceCommonParam8::Sum>(0x07);
inline constexpr auto VE_PARAMETERS8 = tgCodeRun<VoiceElementParam8::Sum>(0x07, 0x100);
inline constexpr auto VE_PARAMETERS16 = tgCodeRun<VoiceElementParam16::Sum>(0x07, 0x200);

// Insertion units: the connection type, then the long insertion's and
// blocks A and B's parameters. An insertion record carries its unit's
// code in the second byte.
inline constexpr TgCode EI_INSERTION_CONNECT_TYPE{0x06, 0x00, 0x03, 0x00};
inline constexpr TgCode EI_INSERTION_SWITCH{0x06, 0x00, 0x04, 0x00};
inline constexpr auto EI_PARAMETERS_L = tgCodeRun<37>(0x06, 0x000);
inline constexpr auto EI_PARAMETERS_A = tgCodeRun<21>(0x06, 0x100);
inline constexpr auto EI_PARAMETERS_B = tgCodeRun<21>(0x06, 0x200);

// Reverb, chorus, master effect and master EQ.
inline constexpr auto ER_PARAMETERS8 = tgCodeRun<EffectReverbParam8::Sum>(0x05, 0x000);
inline constexpr auto ER_PARAMETERS16 = tgCodeRun<21>(0x05, 0x100);
inline constexpr auto EC_PARAMETERS8 = tgCodeRun<EffectChorusParam8::Sum>(0x05, 0x200);
inline constexpr auto EC_PARAMETERS16 = tgCodeRun<21>(0x05, 0x300);
inline constexpr auto EM_PARAMETERS8 = tgCodeRun<EffectMasterParam8::Sum>(0x05, 0x400);
inline constexpr auto EM_PARAMETERS16 = tgCodeRun<21>(0x05, 0x500);
inline constexpr auto EQ_PARAMETERS = tgCodeRun<MasterEqParam8::Sum>(0x05, 0x600);

// The audio-input part (Mode to Insertion Switch) and the multi parts,
// with the second records of the AEG and FEG decay times.
inline constexpr auto MA_PARAMETERS = tgCodeRun<AudioInputPartParam8::Sum>(0x03);
inline constexpr auto MP_PARAMETERS = tgCodeRun<MultiPartParam8::Sum>(0x02, 0x000);
inline constexpr auto MP_EQ_PARAMETERS = tgCodeRun<MultiPartEqParam8::Sum>(0x02, 0x100);
inline constexpr TgCode MP_AEG_DECAY2_TIME{0x02, 0x00, 0x02, 0x00};
inline constexpr TgCode MP_FEG_DECAY2_TIME{0x02, 0x00, 0x02, 0x01};

} // namespace CMA_vst_kelta_keltb::TG
