#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The values a value-table parameter may take, in stepping order.
struct ValueTable {
    const uint8_t* values;
    uint16_t size;

    // Position of value, or size when the table does not hold it.
    uint16_t indexOf(uint8_t value) const
    {
        for (uint16_t i = 0; i < size; ++i) {
            if (values[i] == value)
                return i;
        }
        return size;
    }

    bool contains(uint8_t value) const { return indexOf(value) < size; }

    // The next (previous) table value while value is below maximum (above
    // minimum); unchanged otherwise or when value is not in the table.
    void increase(uint8_t& value, uint8_t maximum) const
    {
        uint16_t const i = indexOf(value);
        if (value < maximum && i + 1 < size)
            value = values[i + 1];
    }

    void decrease(uint8_t& value, uint8_t minimum) const
    {
        uint16_t const i = indexOf(value);
        if (value > minimum && i > 0 && i < size)
            value = values[i - 1];
    }
};

template <uint16_t N> constexpr ValueTable makeValueTable(const uint8_t (&values)[N])
{
    return ValueTable{values, N};
}

} // namespace CMA_vst_kelta_keltb
