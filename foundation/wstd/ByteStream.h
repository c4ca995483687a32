#pragma once

#include "orv_wstd_export.h"

#include "foundation/wstd/DoubleEndedByteVector.h"

namespace WSTD_vst_kelta_keltb {

// A double-ended byte vector that texts and bytes are appended to.
class ORV_WSTD_EXPORT ByteStream : public DoubleEndedByteVector {
public:
    ByteStream();
    explicit ByteStream(unsigned long back);
    ByteStream(unsigned long front, unsigned long back);

    // The characters of `text` without its terminating NUL.
    ByteStream& operator=(const char* text);
    ByteStream& operator<<(const char* text);
    ByteStream& operator<<(unsigned char c);

    virtual void dump(const char* title, unsigned long offset, unsigned long length) const;
};

} // namespace WSTD_vst_kelta_keltb
