#pragma once

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/SpecRows.h"

#include <array>
#include <cstddef>

namespace CMA_vst_kelta_keltb::SpecRows {

// The rows of an audio-input part as the multi (with its insertion switch)
// and the system (without) hold them.
template <std::size_t Rows> constexpr std::array<Param8Spec, Rows> audioInputPartRows()
{
    static_assert(Rows == AudioInputPartParam8::Sum || Rows == AudioInputPartParam8::InsertionSwitch);
    std::array<Param8Spec, AudioInputPartParam8::Sum> const rows{
        row8("Mode", 0, 3, 3, &AudioInputModeStrings),
        row8("Volume", 0, 127, 100),
        row8("Pan", 1, 127, 64, &PanValueStrings, 64),
        row8("Reverb Send", 0, 127, 12),
        row8("Chorus Send", 0, 127, 0),
        row8("Dry Level", 0, 127, 127),
        row8("USB Audio Output Select", 0, 0, 0, &AutoOutputSelectStrings),
        offOn("Insertion Switch", 0),
    };
    std::array<Param8Spec, Rows> used{};
    for (std::size_t p = 0; p < Rows; ++p)
        used[p] = rows[p];
    return used;
}

} // namespace CMA_vst_kelta_keltb::SpecRows
