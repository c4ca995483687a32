/*
 * Builds an adapted copy of an entry's bytes: the requested form is checked first, then the kept
 * parts of the data are joined with the added bytes.
 */
#include "console/project/ModelImage.h"

#include <cstddef>

namespace Console_vst_kelta_keltb {

bool adaptModelImage(const std::vector<char>& data, int length, int offset, const char* bytes,
                     std::vector<char>& image)
{
    // In long long a length of INT_MIN can be negated without overflow.
    const auto size = static_cast<long long>(data.size());
    if (length > 0 && bytes == nullptr)
        return false;
    if (length < 0 && -static_cast<long long>(length) > size)
        return false;
    // For a removal the whole gap must fit: with 6 bytes and length -2 the largest offset is 4.
    if (offset >= 0 && length != 0 && offset > size - (length < 0 ? -static_cast<long long>(length) : 0))
        return false;
    const auto at = [&](long long position) { return data.begin() + static_cast<std::ptrdiff_t>(position); };
    // Built apart from image, so data and image may be the same vector.
    std::vector<char> made;
    if (length == 0) {
        made = data;
    } else if (offset < 0) {
        made.assign(data.begin(), length < 0 ? at(size + length) : data.end());
        if (length > 0)
            made.insert(made.end(), bytes, bytes + length);
    } else {
        made.assign(data.begin(), at(offset));
        if (length > 0) {
            made.insert(made.end(), bytes, bytes + length);
            made.insert(made.end(), at(offset), data.end());
        } else {
            made.insert(made.end(), at(offset - static_cast<long long>(length)), data.end());
        }
    }
    image = std::move(made);
    return true;
}

} // namespace Console_vst_kelta_keltb
