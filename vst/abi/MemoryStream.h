#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/Tables.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VstAbi_vst_kelta_keltb {

// A stream (v3_bstream) over bytes in memory that never grows beyond a
// given limit: a write that would pass it writes nothing and fails, reads
// stop at the end, seeks outside 0 to the size fail. Not shared between
// threads.
class MemoryStream final : public Object {
public:
    static constexpr std::size_t kDefaultLimit = 16u << 20;

    // A new stream with one reference, its position at 0.
    static MemoryStream* create(std::vector<std::uint8_t> bytes = {}, std::size_t limit = kDefaultLimit);

    // The interface pointer to hand to the C interfaces (no reference added).
    v3_bstream** stream() { return pointer<v3_bstream>(m_face); }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::int64_t position() const { return m_position; }

    v3_result read(void* buffer, std::int32_t count, std::int32_t* done);
    v3_result write(const void* buffer, std::int32_t count, std::int32_t* done);
    v3_result seek(std::int64_t offset, std::int32_t mode, std::int64_t* result);
    v3_result tell(std::int64_t* position);

private:
    MemoryStream(std::vector<std::uint8_t> bytes, std::size_t limit);
    Face* faceFor(const v3_tuid iid) override;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_limit;
    std::int64_t m_position = 0;
    Face m_face;
};

} // namespace VstAbi_vst_kelta_keltb
