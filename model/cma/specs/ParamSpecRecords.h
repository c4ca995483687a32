#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace CMA_vst_kelta_keltb {

// A value-name list: entry v names the raw value v. An entry may be null
// (that value has no name); values at or beyond size have no name either.
struct ValueNames {
    const char* const* names;
    uint32_t size;

    // The name of a value, or an empty text when the list has none for it.
    constexpr const char* nameOf(uint32_t value) const
    {
        if (value >= size || names[value] == nullptr)
            return "";
        return names[value];
    }
};

template <std::size_t N> constexpr ValueNames valueNames(const char* const (&names)[N])
{
    return ValueNames{names, static_cast<uint32_t>(N)};
}

// One parameter of a block: its display name, the number of selectable
// values, its bounds, reference and initial values and optional value names.
// A row with count 0 stands for a parameter that the table does not have.
template <typename T> struct ParamSpecRecord {
    const char* name;
    uint32_t count;
    T maximum;
    T minimum;
    T center;
    T initial;
    const ValueNames* valueNames;
};

// True when two records give a parameter the same count and bounds.
template <typename T> constexpr bool sameBounds(const ParamSpecRecord<T>& a, const ParamSpecRecord<T>& b)
{
    return a.count == b.count && a.maximum == b.maximum && a.minimum == b.minimum;
}

// True when two records describe a parameter alike (value-name lists alike
// only when they are the same list).
template <typename T> constexpr bool sameRecord(const ParamSpecRecord<T>& a, const ParamSpecRecord<T>& b)
{
    const bool sameName = a.name == nullptr || b.name == nullptr ? a.name == b.name
                                                                 : std::string_view(a.name) == b.name;
    return sameName && sameBounds(a, b) && a.center == b.center && a.initial == b.initial &&
           a.valueNames == b.valueNames;
}

// True when every row of a table is written. A table declared with its row
// count fills rows left out with empty ones, which have no name.
template <typename Rows> constexpr bool everyRowWritten(const Rows& rows)
{
    for (const auto& row : rows) {
        if (row.name == nullptr)
            return false;
    }
    return true;
}

using Param8Spec = ParamSpecRecord<unsigned char>;
using Param16Spec = ParamSpecRecord<unsigned short>;
using Param32Spec = ParamSpecRecord<unsigned int>;

} // namespace CMA_vst_kelta_keltb
