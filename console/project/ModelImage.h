#pragma once

#include "console_export.h"

#include <vector>

namespace Console_vst_kelta_keltb {

// The image of S + length bytes made from an entry's S data bytes, so that
// a reader can adapt images whose layout grew or shrank:
//   length 0: the data itself;
//   length < 0, offset < 0: the first S + length bytes;
//   length > 0, offset < 0: the data followed by the given bytes;
//   length > 0, offset >= 0: the given bytes inserted at offset;
//   length < 0, offset >= 0: -length bytes removed at offset.
// False (image untouched) when the form reaches outside the data or the
// given bytes are missing.
CONSOLE_EXPORT bool adaptModelImage(const std::vector<char>& data, int length, int offset, const char* bytes,
                                    std::vector<char>& image);

} // namespace Console_vst_kelta_keltb
