#include "vst/abi/StreamIo.h"

#include "vst/abi/Tables.h"

#include <algorithm>

namespace VstAbi_vst_kelta_keltb::StreamIo {

namespace {

const v3_bstream& table(v3_bstream** stream)
{
    return tableOf<StreamTable>(stream).stream;
}

} // namespace

bool readExactly(v3_bstream** stream, void* buffer, std::int32_t count)
{
    if (stream == nullptr || count < 0)
        return false;
    std::int32_t done = 0;
    return table(stream).read(stream, buffer, count, &done) == V3_OK && done == count;
}

std::string readUpTo(v3_bstream** stream, std::size_t limit)
{
    std::string bytes;
    if (stream == nullptr)
        return bytes;
    // Grown a piece at a time, so a short stream never costs the whole limit.
    constexpr std::size_t kPiece = 64 << 10;
    while (bytes.size() < limit) {
        std::size_t const have = bytes.size();
        auto const want = static_cast<std::int32_t>(std::min(kPiece, limit - have));
        bytes.resize(have + static_cast<std::size_t>(want));
        std::int32_t done = 0;
        bool const read = table(stream).read(stream, bytes.data() + have, want, &done) == V3_OK;
        if (!read || done < 0 || done > want)
            done = 0;
        bytes.resize(have + static_cast<std::size_t>(done));
        if (!read || done < want)
            break;
    }
    return bytes;
}

bool writeAll(v3_bstream** stream, const void* buffer, std::int32_t count)
{
    if (stream == nullptr || count < 0)
        return false;
    std::int32_t done = 0;
    return table(stream).write(stream, const_cast<void*>(buffer), count, &done) == V3_OK && done == count;
}

std::optional<std::int32_t> readInt32(v3_bstream** stream)
{
    std::int32_t value = 0;
    if (!readExactly(stream, &value, sizeof value))
        return std::nullopt;
    return value;
}

bool writeInt32(v3_bstream** stream, std::int32_t value)
{
    return writeAll(stream, &value, sizeof value);
}

std::optional<std::int64_t> remaining(v3_bstream** stream)
{
    if (stream == nullptr)
        return std::nullopt;
    v3_bstream const& calls = table(stream);
    std::int64_t here = 0;
    std::int64_t end = 0;
    if (calls.tell(stream, &here) != V3_OK || calls.seek(stream, 0, V3_SEEK_END, &end) != V3_OK)
        return std::nullopt;
    std::int64_t back = 0;
    if (calls.seek(stream, here, V3_SEEK_SET, &back) != V3_OK || end < here)
        return std::nullopt;
    return end - here;
}

} // namespace VstAbi_vst_kelta_keltb::StreamIo
