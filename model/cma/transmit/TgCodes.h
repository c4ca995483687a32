#pragma once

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

} // namespace CMA_vst_kelta_keltb::TG
