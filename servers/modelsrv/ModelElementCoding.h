#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelResults.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <type_traits>

namespace ModelSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;

// The transfer forms of one numeric element: a 4-byte slot in an event
// buffer, an unsigned decimal number and a line feed in text.
template <typename T> struct ModelElementCoding {
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= 4, "8-, 16- or 32-bit unsigned elements");

    // The number type that text is read through: 8-bit elements keep the low
    // 8 bits of a 16-bit number.
    using TextNumber = std::conditional_t<sizeof(T) == 4, unsigned int, unsigned short>;

    static T load(void const* element)
    {
        T value;
        std::memcpy(&value, element, sizeof(T));
        return value;
    }

    static void store(void* element, T value) { std::memcpy(element, &value, sizeof(T)); }

    static uint32_t encode(MemoryHolder& holder, void const* element)
    {
        holder.write<T>(load(element));
        return ModelRes_Success;
    }

    // Truncated data leave the element as it was.
    static uint32_t decode(MemoryHolder& holder, void* element)
    {
        T value{};
        if (!holder.read(value))
            return ModelRes_StructureFailed;
        store(element, value);
        return ModelRes_Success;
    }

    static void writeNumber(std::ostream& stream, T value)
    {
        stream << static_cast<unsigned long>(value) << delmtr;
    }

    static uint32_t toString(std::ostream& stream, void const* element)
    {
        writeNumber(stream, load(element));
        return ModelRes_Success;
    }

    // Text without a number leaves the stream failed and the element as it was.
    static uint32_t fromString(std::istream& stream, void* element)
    {
        TextNumber number = 0;
        if (stream >> number)
            store(element, static_cast<T>(number));
        return ModelRes_Success;
    }

    // Parses a whole word as a number of the text width; false when it is not one.
    static bool parseNumber(std::string const& word, T& value)
    {
        if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 10)
            return false;
        unsigned long long const number = std::stoull(word);
        if (number > static_cast<unsigned long long>(static_cast<TextNumber>(~TextNumber{0})))
            return false;
        value = static_cast<T>(number);
        return true;
    }
};

// Bounds a value by a limit policy: Limit clamps it into [low, high], Cut
// refuses a value outside (false), any other policy takes it as it is.
template <typename T> bool applyLimitPolicy(uint8_t policy, T& value, T low, T high)
{
    if (policy == ModelLimitPolicy_Limit)
        value = value < low ? low : (value > high ? high : value);
    else if (policy == ModelLimitPolicy_Cut && (value < low || value > high))
        return false;
    return true;
}

} // namespace ModelSrv_vst_kelta_keltb
