#pragma once

#include <cstdint>

// A rectangle as it crosses the bridge: left, top, right, bottom.
struct tagRECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
