/*
 * Turns an editor document into the bytes a host stores, and back. read takes version, length and
 * document in that order and sets the document and the Loaded outcome only once the last byte has
 * arrived, so an early return carries a reason and an empty document. readPath handles the
 * headerless state, whose size is known only from what the stream says is left.
 */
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
    // The outcome starts as Refused, so a refusal has only its reason to fill in; a foreign
    // version sets Ignored before calling this.
    auto const refused = [&](std::string reason) {
        result.reason = std::move(reason);
        return result;
    };
    auto const version = StreamIo::readInt32(stream);
    if (!version)
        return refused("it ends before its version number");
    if (*version != kVersion) {
        result.outcome = Outcome::Ignored;
        return refused("it is of version " + std::to_string(*version) + ", which this plug-in does not write");
    }
    auto const length = StreamIo::readInt32(stream);
    if (!length)
        return refused("it ends before its length");
    if (*length < 1)
        return refused("it holds no editor document");
    if (*length > kMaxDocumentSize)
        return refused("its length, " + std::to_string(*length) + " bytes, is more than any editor document has");
    std::string const cut = "it is cut short: its editor document has " + std::to_string(*length) + " bytes";
    // A stream that can tell its end saves allocating for a length it cannot hold.
    if (auto const left = StreamIo::remaining(stream); left && *left < *length)
        return refused(cut + ", the state " + std::to_string(*left));
    std::vector<char> document(static_cast<std::size_t>(*length));
    if (!StreamIo::readExactly(stream, document.data(), *length))
        return refused(cut + ", fewer could be read");
    result.outcome = Outcome::Loaded;
    result.document = std::move(document);
    return result;
}

std::optional<std::vector<std::int16_t>> readPath(v3_bstream** stream)
{
    // Without a header the remaining size is the only length there is, so a stream that cannot
    // tell it is turned down.
    auto const size = StreamIo::remaining(stream);
    if (!size || *size > kMaxPathBytes || *size % 2 != 0)
        return std::nullopt;
    // One unit more than is read, left at zero as the terminator: 10 bytes give six units, five of
    // them read.
    std::vector<std::int16_t> path(static_cast<std::size_t>(*size) / 2 + 1, 0);
    if (!StreamIo::readExactly(stream, path.data(), static_cast<std::int32_t>(*size)))
        return std::nullopt;
    return path;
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
