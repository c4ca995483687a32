/*
 * Serves the stream interface from a byte vector. A C call arrives at a thunk, which finds the
 * object through its face and calls the method of the same purpose. The methods share one
 * position, which stays between 0 and the size; the arithmetic in read, write and seek relies on
 * that.
 */
#include "vst/abi/MemoryStream.h"

#include "vst/abi/Results.h"

#include <algorithm>
#include <cstring>

namespace VstAbi_vst_kelta_keltb {

namespace {

v3_result V3_API readThunk(void* self, void* buffer, std::int32_t count, std::int32_t* done)
{
    return Object::of<MemoryStream>(self).read(buffer, count, done);
}

v3_result V3_API writeThunk(void* self, void* buffer, std::int32_t count, std::int32_t* done)
{
    return Object::of<MemoryStream>(self).write(buffer, count, done);
}

v3_result V3_API seekThunk(void* self, std::int64_t offset, std::int32_t mode, std::int64_t* result)
{
    return Object::of<MemoryStream>(self).seek(offset, mode, result);
}

v3_result V3_API tellThunk(void* self, std::int64_t* position)
{
    return Object::of<MemoryStream>(self).tell(position);
}

// The entries must keep the order of the C tables, as callers reach them by place.
const StreamTable kTable{Object::kUnknown, {readThunk, writeThunk, seekThunk, tellThunk}};

void report(std::int32_t* out, std::int32_t value)
{
    if (out != nullptr)
        *out = value;
}

} // namespace

MemoryStream* MemoryStream::create(std::vector<std::uint8_t> bytes, std::size_t limit)
{
    return new MemoryStream(std::move(bytes), limit);
}

// The limit is raised to the size of the initial bytes if it is smaller. This reads m_bytes, which
// is declared and so initialised first.
MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes, std::size_t limit)
    : m_bytes(std::move(bytes)), m_limit(std::max(limit, m_bytes.size())), m_face(makeFace(&kTable))
{
}

Face* MemoryStream::faceFor(const v3_tuid iid)
{
    return find({{v3_bstream_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_result MemoryStream::read(void* buffer, std::int32_t count, std::int32_t* done)
{
    // Set first, so that a refused call also reports 0 bytes.
    report(done, 0);
    if (count < 0 || (buffer == nullptr && count > 0))
        return Result::kInvalidArgument;
    auto const available = static_cast<std::int64_t>(m_bytes.size()) - m_position;
    // With 10 bytes, position 8 and count 5, this takes 2; at the end it takes 0 and still
    // succeeds. The check above keeps clamp's bounds in order.
    auto const taken = static_cast<std::int32_t>(std::clamp<std::int64_t>(available, 0, count));
    if (taken > 0)
        std::memcpy(buffer, m_bytes.data() + m_position, static_cast<std::size_t>(taken));
    m_position += taken;
    report(done, taken);
    return Result::kOk;
}

v3_result MemoryStream::write(const void* buffer, std::int32_t count, std::int32_t* done)
{
    report(done, 0);
    if (count < 0 || (buffer == nullptr && count > 0))
        return Result::kInvalidArgument;
    // Neither operand is negative, so the unsigned sum cannot wrap.
    auto const end = static_cast<std::uint64_t>(m_position) + static_cast<std::uint64_t>(count);
    if (end > m_limit)
        return Result::kFalse;
    // Grows only past the end; overwriting in the middle keeps the size.
    if (end > m_bytes.size())
        m_bytes.resize(static_cast<std::size_t>(end));
    if (count > 0)
        std::memcpy(m_bytes.data() + m_position, buffer, static_cast<std::size_t>(count));
    m_position = static_cast<std::int64_t>(end);
    report(done, count);
    return Result::kOk;
}

v3_result MemoryStream::seek(std::int64_t offset, std::int32_t mode, std::int64_t* result)
{
    std::int64_t base = 0;
    switch (mode) {
    case V3_SEEK_SET:
        break;
    case V3_SEEK_CUR:
        base = m_position;
        break;
    case V3_SEEK_END:
        base = static_cast<std::int64_t>(m_bytes.size());
        break;
    default:
        return Result::kInvalidArgument;
    }
    // With size 10 and position 4, V3_SEEK_CUR accepts offsets from -4 to 6.
    auto const size = static_cast<std::int64_t>(m_bytes.size());
    // Offsets are checked before they are added, so no sum can overflow.
    if (offset < -base || offset > size - base)
        return Result::kInvalidArgument;
    m_position = base + offset;
    if (result != nullptr)
        *result = m_position;
    return Result::kOk;
}

v3_result MemoryStream::tell(std::int64_t* position)
{
    if (position == nullptr)
        return Result::kInvalidArgument;
    *position = m_position;
    return Result::kOk;
}

} // namespace VstAbi_vst_kelta_keltb
