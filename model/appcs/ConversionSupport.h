#pragma once

// What every record conversion shares: checked access to an older record,
// the value encodings of the older instruments, writing values into a model
// and appending node image blocks to content data.

#include "orv_appcs_export.h"

#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/modelsrv/ModelPart.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

using CMA_vst_kelta_keltb::ModelParams;
using ModelSrv_vst_kelta_keltb::ModelPart;

// A value into a parameter array: the index goes to the array's current
// index first, so its value spec corrects the value; force off unless asked.
inline void put(ModelParams<unsigned char>& params, uint16_t index, unsigned value, bool force = false)
{
    params.currentIndex = index;
    params.set(static_cast<unsigned char>(value), index, force);
}

inline void put(ModelParams<unsigned short>& params, uint16_t index, unsigned value, bool force = false)
{
    params.currentIndex = index;
    params.set(static_cast<unsigned short>(value), index, force);
}

template <typename T> T fetch(ModelParams<T>& params, uint16_t index)
{
    params.currentIndex = index;
    T value{};
    params.get(value, index, false);
    return value;
}

// Two 7-bit bytes, high first: a 14-bit value.
inline unsigned paired(const uint8_t* bytes)
{
    return (bytes[0] & 0x7Fu) << 7 | (bytes[1] & 0x7Fu);
}

// Two bytes, bit 7 in the first byte's lowest bit: an 8-bit value. Paired
// bytes written into an 8-bit parameter keep the same low eight bits.
inline unsigned split(const uint8_t* bytes)
{
    return (bytes[0] & 1u) << 7 | (bytes[1] & 0x7Fu);
}

inline unsigned littleEndian16(const uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8;
}

inline unsigned bit(uint8_t byte, unsigned n)
{
    return byte >> n & 1u;
}

// The text of a field of `width` bytes, ended by a zero byte or the field's end.
ORV_APPCS_EXPORT std::string fieldText(const uint8_t* field, size_t width);
// A record's name: trailing blanks and zero bytes cut, then every "/" and ":"
// replaced by "_".
ORV_APPCS_EXPORT std::string cleanName(const uint8_t* field, size_t width);

// Sets a whole string leaf of N bytes to at most N - 1 characters of text,
// zero-padded, force off.
template <uint32_t N> void putName(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, const std::string& text)
{
    CMA_vst_kelta_keltb::writeText(leaf, text.c_str(), false);
}

// Appends the node's memory image as a u32 big-endian byte count and the
// bytes; answers false (and appends nothing) when the count cannot be written.
ORV_APPCS_EXPORT bool writeImage(Data& destination, ModelPart& node);

// Writes a count word, u32 big-endian.
ORV_APPCS_EXPORT bool writeCount(Data& destination, uint32_t count);

// An older fixed-layout record: the source's payload from position 0. Null
// when the payload holds fewer than `size` bytes.
ORV_APPCS_EXPORT uint8_t* fixedRecord(Data& source, size_t size);

// Takes the next size-prefixed block of the previous generation: a u32
// big-endian size that must equal `expected`, then that many bytes.
// ContRes_ReadError when the size or the bytes are missing,
// ContRes_BadFileFormat for another size.
ORV_APPCS_EXPORT uint32_t takeBlock(Data& source, uint32_t expected, uint8_t*& block);

// Takes the next block of `size` bytes, lets `set` fill the node from it and
// appends the node's image.
template <typename Set>
uint32_t convertBlock(Data& source, Data& destination, uint32_t size, ModelPart& node, Set&& set)
{
    uint8_t* block = nullptr;
    const uint32_t result = takeBlock(source, size, block);
    if (result == ContRes_Success) {
        set(block);
        writeImage(destination, node);
    }
    return result;
}

// Skips `count` bytes from the position; false when they are not there.
ORV_APPCS_EXPORT bool skipBytes(Data& source, uint32_t count);

} // namespace ContSrv_vst_kelta_keltb::Conversion_
