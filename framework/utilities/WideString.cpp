/*
 * Measures zero-terminated 16-bit strings and copies them into malloc'ed memory.
 */
#include "framework/utilities/WideString.h"

#include <cstdlib>
#include <cstring>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

unsigned short* copyUnits(const void* units, int count)
{
    // Two bytes a unit plus two for the terminator: 3 units take 8 bytes.
    auto* copy = static_cast<unsigned short*>(std::malloc(2 * static_cast<size_t>(count) + 2));
    if (!copy)
        return nullptr;
    // units may be null when count is 0, and memcpy must not get a null pointer.
    if (count > 0)
        std::memcpy(copy, units, 2 * static_cast<size_t>(count));
    copy[count] = 0;
    return copy;
}

} // namespace

int wideStrLen(const unsigned short* s)
{
    int n = 0;
    if (s)
        while (s[n])
            ++n;
    return n;
}

unsigned short* CreateOLEString(const unsigned short* s)
{
    return copyUnits(s, wideStrLen(s));
}

unsigned short* CreateOLEString(const QString& s)
{
    return copyUnits(s.utf16(), static_cast<int>(s.size()));
}

} // namespace NS_Utilities_vst_kelta_keltb
