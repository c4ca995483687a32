#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The values that the table-bound system parameters may take, the initial
// quick setups and the initial micro tuning names.
inline constexpr uint8_t systemBasicReceiveChannelValueTable[] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                                                  9, 10, 11, 12, 13, 14, 15, 16, 127};
inline constexpr uint8_t sizeofSystemBasicReceiveChannelValueTable = 18;
inline constexpr uint8_t systemKeyboardTransmitChannelValueTable[] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                                                      9, 10, 11, 12, 13, 14, 15, 127};
inline constexpr uint8_t sizeofSystemKeyboardTransmitChannelValueTable = 17;
inline constexpr uint8_t systemADPartOutputSelectValueTable[] = {0};
inline constexpr uint8_t systemFenlinkPartOutputSelectValueTable[] = {0};
inline constexpr uint8_t systemSeqClickOutputSelectValueTable[] = {1};
inline constexpr uint8_t systemQuickSetupParam8InitValueTavle0[] = {0, 2};
inline constexpr uint8_t systemQuickSetupParam8InitValueTavle1[] = {1, 2};
inline constexpr uint8_t systemQuickSetupParam8InitValueTavle2[] = {1, 0};
// Micro tunings take their initial names by position; the model holds at most eight.
inline constexpr const char* microTuningName[] = {"Init Tuning 1", "Init Tuning 2", "Init Tuning 3",
                                                  "Init Tuning 4", "Init Tuning 5", "Init Tuning 6",
                                                  "Init Tuning 7", "Init Tuning 8"};

} // namespace CMA_vst_kelta_keltb
