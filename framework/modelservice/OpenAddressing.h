#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>

namespace ModelService_vst_kelta_keltb::OpenAddressing {

// What the open-addressed maps of the address table share: a power-of-two
// array of entries, at most three quarters full, doubling when full, with
// linear probing from a key's home entry.

inline constexpr std::size_t SmallestCapacity = 16;

// The capacity that holds count entries without growing.
constexpr std::size_t capacityFor(std::size_t count)
{
    return std::bit_ceil(std::max(SmallestCapacity, count + count / 3 + 1));
}

// The capacity to grow to before one more entry joins size entries in
// capacity places, or 0 while there is room.
constexpr std::size_t grownCapacity(std::size_t size, std::size_t capacity)
{
    if ((size + 1) * 4 <= capacity * 3)
        return 0;
    return capacity == 0 ? SmallestCapacity : capacity * 2;
}

// The first place from home on, wrapping within mask, where stop(place)
// holds; the array must hold a place where it does (an empty one).
template <typename Stop> std::size_t probe(std::size_t home, std::size_t mask, Stop&& stop)
{
    std::size_t i = home & mask;
    while (!stop(i))
        i = (i + 1) & mask;
    return i;
}

} // namespace ModelService_vst_kelta_keltb::OpenAddressing
