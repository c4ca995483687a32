#pragma once

#include "model/cma/transmit/TGInterfaceBuffer.h"

#include <array>
#include <cstdint>
#include <initializer_list>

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

// Codes for a block whose TG codes follow its parameter order: group, 00,
// then the 16-bit number first + i.
template <uint16_t N> consteval std::array<TgCode, N> tgCodeRun(uint8_t group, uint16_t first = 0)
{
    std::array<TgCode, N> run{};
    for (uint16_t i = 0; i < N; ++i) {
        const auto number = static_cast<uint16_t>(first + i);
        run[i] = TgCode{group, 0x00, static_cast<unsigned char>(number >> 8), static_cast<unsigned char>(number)};
    }
    return run;
}

// A table whose every index has the code of the same index in run, except
// the indices listed in `without`.
template <uint16_t N, std::size_t M>
consteval TgiTable<N> tgiTableOfRun(uint32_t command, const std::array<TgCode, M>& run,
                                    std::initializer_list<uint16_t> without = {})
{
    static_assert(M >= N, "TG code run shorter than the table");
    TgiTable<N> table{command, {}};
    for (uint16_t i = 0; i < N; ++i)
        table.codes[i] = &run[i];
    for (uint16_t index : without) {
        if (index >= N)
            throw "TG run exception for a missing index";
        table.codes[index] = nullptr;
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
inline constexpr uint32_t TgCommand_Wave = 0xF0000800;

} // namespace CMA_vst_kelta_keltb
