/*
 * Checks that texts and single bytes reach a ByteStream unchanged, and that a PartOfByteStream
 * keeps to its own bytes while the stream grows around them. RecordingStream overrides dump, so
 * the range a part asks for can be compared as numbers instead of printed text.
 */
#include "foundation/wstd/ByteStream.h"
#include "foundation/wstd/PartOfByteStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace WSTD_vst_kelta_keltb;

namespace {

std::string bytesOf(const ByteStream& s)
{
    return std::string(s.begin(), s.end());
}

// Records the range that dump is asked for.
struct RecordingStream : ByteStream {
    using ByteStream::operator=;
    // Mutable because dump is const and still has to record its arguments.
    mutable std::string title;
    mutable unsigned long offset = 0;
    mutable unsigned long length = 0;
    void dump(const char* t, unsigned long o, unsigned long l) const override
    {
        title = t;
        offset = o;
        length = l;
    }
};

} // namespace

TEST(ByteStream, TextsAndBytesAreAppendedWithoutTerminator)
{
    ByteStream s;
    s = "abc";
    s << "de";
    EXPECT_EQ("abcde", bytesOf(s));
    s << static_cast<unsigned char>(0);
    // The explicit length of 6 keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(std::string("abcde\0", 6), bytesOf(s));
    s = "x";
    EXPECT_EQ("x", bytesOf(s));
}

TEST(ByteStream, LongTextsGrowTheStorage)
{
    ByteStream s(4, 4);
    const std::string text(300, 't');
    s << "a" << text.c_str() << "b";
    EXPECT_EQ("a" + text + "b", bytesOf(s));
}

TEST(PartOfByteStream, DumpsItsRangeWithinTheStream)
{
    RecordingStream stream;
    stream = "abcd";
    PartOfByteStream part(stream);
    part.dump("whole");
    EXPECT_EQ("whole", stream.title);
    EXPECT_EQ(0u, stream.offset);
    EXPECT_EQ(4u, stream.length);

    // Three bytes go in front and two behind, so the part's four bytes now start at offset 3.
    stream.push_front('x', 3);
    stream << "ef";
    part.dump("old range");
    EXPECT_EQ(3u, stream.offset);
    EXPECT_EQ(4u, stream.length);

    PartOfByteStream copy(stream);
    copy = part;
    // Widens part alone, to 3 + 4 + 2 = 9 bytes; the copy must keep its own range.
    part.selectAll();
    copy.dump("copied range");
    EXPECT_EQ(3u, stream.offset);
    EXPECT_EQ(4u, stream.length);
    part.dump("all again");
    EXPECT_EQ(0u, stream.offset);
    EXPECT_EQ(9u, stream.length);
}
