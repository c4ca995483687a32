#pragma once

#include "vst/abi/CApi.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The processor's state in a host project: int32 version 0, int32 length N,
// then the N bytes of the editor document (integers in this machine's byte
// order). Documents are bounded, and read whole before anyone sees them.
namespace VstPlugin_vst_kelta_keltb::ProjectState {

inline constexpr std::int32_t kMaxDocumentSize = 16 << 20;
// The largest whole state: both integers and the largest document.
inline constexpr std::size_t kMaxStateSize = kMaxDocumentSize + 8;

enum class Outcome {
    Loaded,  // the document is in `document`
    Ignored, // another version: nothing to load, not an error
    Refused, // unreadable, empty or too long
};

struct Read {
    Outcome outcome = Outcome::Refused;
    std::vector<char> document;
    // Why a state was ignored or refused, in words for the host's user.
    std::string reason;
};

Read read(v3_bstream** stream);

// The standalone host's state instead: the UTF-16 path of an editor
// document, whole 16-bit units of at most kMaxPathBytes bytes, given back
// with a terminating zero after them; nothing for any other stream.
inline constexpr std::int64_t kMaxPathBytes = 8192;
std::optional<std::vector<std::int16_t>> readPath(v3_bstream** stream);
// False when the document is too long or the stream refuses a write.
bool write(v3_bstream** stream, const std::vector<char>& document);

} // namespace VstPlugin_vst_kelta_keltb::ProjectState
