#pragma once

#include "orv_cma_export.h"

#include <array>
#include <cstdint>
#include <span>

namespace CMA_vst_kelta_keltb {

// Where one parameter goes in the instrument's parameter map: three 7-bit
// address bytes (high the block, mid a sub-block or a number, low the
// parameter) and the number of data bytes (1 to 4 for a value; a text sent
// in one message has a byte per character).
// A parameter that is never sent has `sent` false. Some bytes of the map
// carry several parameters at once: the members after the first are marked
// `packed` and share the first member's address.
struct SysExAddress {
    uint8_t high = 0;
    uint8_t mid = 0;
    uint8_t low = 0;
    uint8_t dataSize = 0;
    bool sent = false;
    bool packed = false;

    constexpr bool sameAddress(const SysExAddress& other) const
    {
        return high == other.high && mid == other.mid && low == other.low;
    }
};

// A block's table, one entry per parameter index.
template <uint16_t N> using SysExAddressTable = std::array<SysExAddress, N>;

// One row of a table as written in the source: the parameter index, its
// address and data bytes.
struct SysExAddressRow {
    uint16_t index;
    uint8_t high;
    uint8_t mid;
    uint8_t low;
    uint8_t dataSize = 1;
    bool packed = false;
};

// A row for a parameter that shares the byte at its address with the
// parameter named in an earlier row.
constexpr SysExAddressRow packedRow(uint16_t index, uint8_t high, uint8_t mid, uint8_t low)
{
    return {index, high, mid, low, 1, true};
}

// Builds a table from its rows; indices without a row are never sent. A
// repeated or out-of-range index stops the compilation.
template <uint16_t N, std::size_t R> consteval SysExAddressTable<N> sysExTable(const SysExAddressRow (&rows)[R])
{
    SysExAddressTable<N> table{};
    for (const SysExAddressRow& row : rows) {
        if (row.index >= N || table[row.index].sent)
            throw "address row for a missing or repeated index";
        table[row.index] = {row.high, row.mid, row.low, row.dataSize, true, row.packed};
    }
    return table;
}

// A run of consecutive parameters first..last at low, low + step, ...; the
// members after the first of a packed run share the first one's address.
struct SysExAddressRun {
    uint16_t first;
    uint16_t last;
    uint8_t high;
    uint8_t mid;
    uint8_t low;
    uint8_t step = 1;
    uint8_t dataSize = 1;
    bool packed = false;
};

template <uint16_t N, std::size_t R> consteval SysExAddressTable<N> sysExRunTable(const SysExAddressRun (&runs)[R])
{
    SysExAddressTable<N> table{};
    for (const SysExAddressRun& run : runs) {
        for (uint16_t index = run.first; index <= run.last; ++index) {
            if (index >= N || table[index].sent)
                throw "address run over a missing or repeated index";
            const uint8_t low = static_cast<uint8_t>(run.low + (run.packed ? 0 : run.step * (index - run.first)));
            table[index] = {run.high, run.mid, low, run.dataSize, true, run.packed && index != run.first};
        }
    }
    return table;
}

// A table with `count` consecutive characters at high mid low + k, one byte each.
template <uint16_t N> consteval SysExAddressTable<N> sysExNameTable(uint8_t high, uint8_t mid, uint8_t low)
{
    SysExAddressTable<N> table{};
    for (uint16_t k = 0; k < N; ++k)
        table[k] = {high, mid, static_cast<uint8_t>(low + k), 1, true, false};
    return table;
}

// Every address table of the transmission, named, for the checks that the
// receive side relies on (each address decodes back to one parameter).
struct NamedSysExTable {
    const char* name;
    std::span<const SysExAddress> entries;
};
ORV_CMA_EXPORT std::span<const NamedSysExTable> allSysExTables();

// The parameter index whose address this is in `entries` (a packed group
// answers its first member), or -1 when no parameter has it.
ORV_CMA_EXPORT int findSysExParameter(std::span<const SysExAddress> entries, uint8_t high, uint8_t mid,
                                      uint8_t low);

} // namespace CMA_vst_kelta_keltb
