#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "model/cma/specs/ValueNameLists.h"

#include <cstdint>

// Shorthands for writing tables of value specs: a row whose count is the width of its
// range, and the row of a parameter that a table does not have.
namespace CMA_vst_kelta_keltb::SpecRows {

template <typename T>
constexpr ParamSpecRecord<T> row(const char* name, uint32_t minimum, uint32_t maximum, uint32_t initial,
                                 const ValueNames* names = nullptr, uint32_t center = 0)
{
    return ParamSpecRecord<T>{name,
                              maximum - minimum + 1,
                              static_cast<T>(maximum),
                              static_cast<T>(minimum),
                              static_cast<T>(center),
                              static_cast<T>(initial),
                              names};
}

template <typename T> constexpr ParamSpecRecord<T> absent()
{
    return ParamSpecRecord<T>{"--", 0, 0, 0, 0, 0, nullptr};
}

constexpr Param8Spec row8(const char* name, uint32_t minimum, uint32_t maximum, uint32_t initial,
                          const ValueNames* names = nullptr, uint32_t center = 0)
{
    return row<unsigned char>(name, minimum, maximum, initial, names, center);
}

constexpr Param16Spec row16(const char* name, uint32_t minimum, uint32_t maximum, uint32_t initial,
                            const ValueNames* names = nullptr, uint32_t center = 0)
{
    return row<unsigned short>(name, minimum, maximum, initial, names, center);
}

// An "off"/"on" switch.
constexpr Param8Spec offOn(const char* name, uint32_t initial)
{
    return row8(name, 0, 1, initial, &OffOnSwitchStrings);
}

// 0..127 named by value − 64 with a sign, centred on 64.
constexpr Param8Spec signed64(const char* name, uint32_t center = 0)
{
    return row8(name, 0, 127, 64, &Value64Strings, center);
}

} // namespace CMA_vst_kelta_keltb::SpecRows
