#pragma once

#include "vst/abi/CApi.h"

#include <cstdint>
#include <optional>
#include <string>

// Whole reads and writes on a host's or plug-in's stream (v3_bstream):
// short transfers count as failures. Integers travel in the byte order of
// this machine, as project state does.
namespace VstAbi_vst_kelta_keltb::StreamIo {

bool readExactly(v3_bstream** stream, void* buffer, std::int32_t count);
bool writeAll(v3_bstream** stream, const void* buffer, std::int32_t count);
// The bytes from the current position to the end of the stream, or the
// first `limit` of them when it holds more; a failed read ends the bytes.
std::string readUpTo(v3_bstream** stream, std::size_t limit);
std::optional<std::int32_t> readInt32(v3_bstream** stream);
bool writeInt32(v3_bstream** stream, std::int32_t value);
// The number of bytes from the current position to the end, with the
// position left where it was; nothing when the stream cannot seek.
std::optional<std::int64_t> remaining(v3_bstream** stream);

} // namespace VstAbi_vst_kelta_keltb::StreamIo
