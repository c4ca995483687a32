#pragma once

#include "model/cma/transmit/TGInterfaceBuffer.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// A block's tone-generator interface table: the block's command word (the
// form F000xx00) and, per parameter index, its TG code or null.
template <uint16_t N> struct TgiTable {
    uint32_t command;
    std::array<const TgCode*, N> codes;
};

// Builds a table whose listed indices carry the given codes.
struct TgiRow {
    uint16_t index;
    const TgCode* code;
};

template <uint16_t N, std::size_t R> consteval TgiTable<N> tgiTable(uint32_t command, const TgiRow (&rows)[R])
{
    TgiTable<N> table{command, {}};
    for (const TgiRow& row : rows) {
        if (row.index >= N || table.codes[row.index] != nullptr)
            throw "TG row for a missing or repeated index";
        table.codes[row.index] = row.code;
    }
    return table;
}

// The command words by block.
inline constexpr uint32_t TgCommand_System = 0xF0000100;
inline constexpr uint32_t TgCommand_Multi = 0xF0000200;
inline constexpr uint32_t TgCommand_AudioInput = 0xF0000300;
inline constexpr uint32_t TgCommand_Effect = 0xF0000500;
inline constexpr uint32_t TgCommand_Insertion = 0xF0000600;
inline constexpr uint32_t TgCommand_Voice = 0xF0000700;

} // namespace CMA_vst_kelta_keltb
