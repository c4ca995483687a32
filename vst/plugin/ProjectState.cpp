#include "vst/plugin/ProjectState.h"

#include "vst/abi/StreamIo.h"

namespace VstPlugin_vst_kelta_keltb::ProjectState {

namespace StreamIo = VstAbi_vst_kelta_keltb::StreamIo;

namespace {
constexpr std::int32_t kVersion = 0;
}

Read read(v3_bstream** stream)
{
    Read result;
    auto const version = StreamIo::readInt32(stream);
    if (!version)
        return result;
    if (*version != kVersion) {
        result.outcome = Outcome::Ignored;
        return result;
    }
    auto const length = StreamIo::readInt32(stream);
    if (!length || *length < 1 || *length > kMaxDocumentSize)
        return result;
    // A stream that can tell its end saves allocating for a length it cannot hold.
    if (auto const left = StreamIo::remaining(stream); left && *left < *length)
        return result;
    std::vector<char> document(static_cast<std::size_t>(*length));
    if (!StreamIo::readExactly(stream, document.data(), *length))
        return result;
    result.outcome = Outcome::Loaded;
    result.document = std::move(document);
    return result;
}

bool write(v3_bstream** stream, const std::vector<char>& document)
{
    if (document.size() > static_cast<std::size_t>(kMaxDocumentSize))
        return false;
    auto const length = static_cast<std::int32_t>(document.size());
    return StreamIo::writeInt32(stream, kVersion) && StreamIo::writeInt32(stream, length) &&
           StreamIo::writeAll(stream, document.data(), length);
}

} // namespace VstPlugin_vst_kelta_keltb::ProjectState
