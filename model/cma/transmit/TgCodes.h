#pragma once

#include "model/cma/transmit/TGInterfaceBuffer.h"

// Tone-generator parameter codes of the records that the command road
// builds. Only that road, which goes nowhere in this product, uses them.
namespace CMA_vst_kelta_keltb::TG {

inline constexpr TgCode S_MASTER_VOLUME{0x00, 0x00, 0x00, 0x00};
inline constexpr TgCode S_MASTER_TRANSPOSE{0x00, 0x00, 0x00, 0x01};
inline constexpr TgCode S_CONTROLLER_RESET{0x00, 0x00, 0x00, 0x02};
inline constexpr TgCode S_STEREO_L_R_OUTPUT_GAIN{0x00, 0x00, 0x00, 0x03};
inline constexpr TgCode S_ASSIGN_OUT_L_R_OUTPUT_GAIN{0x00, 0x00, 0x00, 0x04};
inline constexpr TgCode S_SUSTAIN_PEDAL_SELECT{0x00, 0x00, 0x00, 0x05};
inline constexpr TgCode S_MASTER_TUNE{0x00, 0x00, 0x00, 0x06};
inline constexpr TgCode SQ_OUTPUT_SELECT{0x00, 0x00, 0x01, 0x00};

} // namespace CMA_vst_kelta_keltb::TG
