#include "foundation/wstd/ByteStream.h"

#include <cstring>

namespace WSTD_vst_kelta_keltb {

ByteStream::ByteStream() : DoubleEndedByteVector(0, 0) {}
ByteStream::ByteStream(unsigned long back) : DoubleEndedByteVector(back) {}
ByteStream::ByteStream(unsigned long front, unsigned long back) : DoubleEndedByteVector(front, back) {}

ByteStream& ByteStream::operator=(const char* text)
{
    clear();
    return *this << text;
}

ByteStream& ByteStream::operator<<(const char* text)
{
    const unsigned long length = std::strlen(text);
    const unsigned long old = size();
    resize(old + length);
    copyBuffer(begin() + old, reinterpret_cast<const unsigned char*>(text), length);
    return *this;
}

ByteStream& ByteStream::operator<<(unsigned char c)
{
    push_back(c);
    return *this;
}

void ByteStream::dump(const char*, unsigned long, unsigned long) const {}

} // namespace WSTD_vst_kelta_keltb
