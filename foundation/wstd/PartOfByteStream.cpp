#include "foundation/wstd/PartOfByteStream.h"

#include "foundation/wstd/ByteStream.h"

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

PartOfByteStream::PartOfByteStream(ByteStream& stream) : m_stream(&stream), m_first(nullptr), m_last(nullptr)
{
    selectAll();
}

void PartOfByteStream::selectAll()
{
    m_first = m_stream->begin();
    m_last = m_stream->end();
}

void PartOfByteStream::dump(const char* title) const
{
    // Computed on addresses: the stream may have moved its storage since.
    const auto first = reinterpret_cast<uintptr_t>(m_first);
    m_stream->dump(title, first - reinterpret_cast<uintptr_t>(m_stream->begin()),
                   reinterpret_cast<uintptr_t>(m_last) - first);
}

} // namespace WSTD_vst_kelta_keltb
