#pragma once

#include "model/cma/specs/EffectSpecRecords.h"
#include "model/cma/specs/EffectValueNameLists.h"
#include "model/cma/specs/ValueNameLists.h"

#include <array>
#include <cstddef>

// Writing the parameter rows of effect types: a row set starts with every
// slot empty and fills the slots a type has.
namespace CMA_vst_kelta_keltb::EffectRows {

constexpr EffectParameterSpec row(const char* name, uint16_t minimum, uint16_t maximum,
                                  const ValueNames* names = nullptr, uint16_t center = 0xFFFF)
{
    return EffectParameterSpec{name,
                               static_cast<uint32_t>(maximum - minimum + 1),
                               maximum,
                               minimum,
                               center == 0xFFFF ? minimum : center,
                               0,
                               names,
                               EffectDisplay_Names};
}

// A time in tenths of a millisecond, shown as a computed text.
constexpr EffectParameterSpec time(const char* name, uint16_t minimum, uint16_t maximum)
{
    EffectParameterSpec spec = row(name, minimum, maximum);
    spec.displayForm = EffectDisplay_Time;
    return spec;
}

constexpr EffectParameterSpec emptySlot()
{
    return EffectParameterSpec{"---", 0, 0, 0, 0, 0, &IsntEffectiveStrings, EffectDisplay_Names};
}

template <std::size_t S> struct RowSet {
    std::array<EffectParameterSpec, S> rows;

    constexpr RowSet()
    {
        for (auto& slot : rows)
            slot = emptySlot();
    }

    constexpr RowSet& at(std::size_t slot, const EffectParameterSpec& spec)
    {
        rows[slot] = spec;
        return *this;
    }

    constexpr RowSet& empty(std::size_t slot) { return at(slot, emptySlot()); }

    // "EQ Low Frequency", "EQ Low Gain", "EQ High Frequency", "EQ High Gain".
    constexpr RowSet& lowHighEq(std::size_t first)
    {
        return at(first, row("EQ Low Frequency", 4, 40, &effectDataAssignTable3))
            .at(first + 1, row("EQ Low Gain", 52, 76, &effectDataAssignTableGain))
            .at(first + 2, row("EQ High Frequency", 28, 58, &effectDataAssignTable3))
            .at(first + 3, row("EQ High Gain", 52, 76, &effectDataAssignTableGain));
    }

    // "EQ Mid Frequency", "EQ Mid Gain", "EQ Mid Width".
    constexpr RowSet& midEq(std::size_t first)
    {
        return at(first, row("EQ Mid Frequency", 14, 54, &effectDataAssignTable3))
            .at(first + 1, row("EQ Mid Gain", 52, 76, &effectDataAssignTableGain))
            .at(first + 2, row("EQ Mid Width", 1, 120, &ValueDivision10Strings));
    }

    constexpr RowSet& dryWet(std::size_t slot = 9)
    {
        return at(slot, row("Dry/Wet Balance", 1, 127, &effectDataAssignTableDWBalance));
    }
};

using RowSet16 = RowSet<16>;

} // namespace CMA_vst_kelta_keltb::EffectRows
