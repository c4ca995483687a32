#pragma once

// The curve tables of the band types, generated at build time from the
// formulas of EqResponseFormulas.h. Every set is an array of pointers to
// tables (null: the row has no table); a table is 16-bit words: the form,
// a length word, then the entries.
//   - kSymmetricTable: word 1 is the first stored position P0; the entries
//     hold positions P0 to 240, the last one the centre.
//   - kOneSidedTable: word 1 is the entry count N; entry t is the response
//     at signed distance t - 240 from the corner.

#include "widgets_export.h"

#include <cstdint>

namespace EqMath_vst_kelta_keltb {

// The form word of a table.
enum TableForm : std::int16_t { kSymmetricTable = 0, kOneSidedTable = 2 };

inline constexpr int kPeakingRows = 62;
inline constexpr int kPeakingTableCount = kPeakingRows * 32;
inline constexpr int kHighPassRows = 89;
inline constexpr int kHighPassTableCount = 2 * kHighPassRows;
inline constexpr int kNotchTableCount = 114;
inline constexpr int kBandPassTableCount = 90;
inline constexpr int kShelfTableCount = 36;
inline constexpr int kShelf2TableCount = 70;
inline constexpr int kPowTableLast = 1800;

} // namespace EqMath_vst_kelta_keltb

extern "C" {

// Row q x 32 + s: peaking of (s + 1) dB.
WIDGETS_EXPORT extern const std::int16_t* const peq_table[EqMath_vst_kelta_keltb::kPeakingTableCount];
// Row kind x 89 + q: kind 0 first order (one table), kind 1 second order.
WIDGETS_EXPORT extern const std::int16_t* const hpf_table[EqMath_vst_kelta_keltb::kHighPassTableCount];
// Row q (0 to 112); row 113 has no table.
WIDGETS_EXPORT extern const std::int16_t* const notch_table[EqMath_vst_kelta_keltb::kNotchTableCount];
// Row q (0 to 88); row 89 has no table. The response per dB of gain.
WIDGETS_EXPORT extern const std::int16_t* const bpf_parallel_table[EqMath_vst_kelta_keltb::kBandPassTableCount];
// Row s: first-order low shelf of (s + 1) x 0.5 dB.
WIDGETS_EXPORT extern const std::int16_t* const low_shelving_table[EqMath_vst_kelta_keltb::kShelfTableCount];
// Row s: second-order low shelf of (s + 1) x 0.5 dB.
WIDGETS_EXPORT extern const std::int16_t* const low_shelving2_table[EqMath_vst_kelta_keltb::kShelf2TableCount];
// Entry i = 2^(i / 600): the amplitude of i hundredths of a dB, 6 dB per doubling.
WIDGETS_EXPORT extern const float fPowDBtoLinForParallel[EqMath_vst_kelta_keltb::kPowTableLast + 1];

} // extern "C"
