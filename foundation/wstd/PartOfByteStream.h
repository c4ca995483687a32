#pragma once

#include "orv_wstd_export.h"

namespace WSTD_vst_kelta_keltb {

class ByteStream;

// A range of bytes within a ByteStream. The range is taken from the stream as
// it is when selected; it is not moved along when the stream reallocates.
class ORV_WSTD_EXPORT PartOfByteStream {
public:
    explicit PartOfByteStream(ByteStream& stream);
    PartOfByteStream(const PartOfByteStream&) = default;
    PartOfByteStream& operator=(const PartOfByteStream&) = default;
    virtual ~PartOfByteStream() = default;

    // The whole stream as it is now.
    void selectAll();

    virtual void dump(const char* title) const;

private:
    ByteStream* m_stream;
    unsigned char* m_first;
    unsigned char* m_last; // behind the part's last byte
};

} // namespace WSTD_vst_kelta_keltb
