#include "vst/abi/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

std::vector<std::int16_t> units(std::initializer_list<int> list)
{
    std::vector<std::int16_t> out;
    for (int const u : list)
        out.push_back(static_cast<std::int16_t>(u));
    return out;
}

TEST(Utf16, WritesTextIntoABufferThatEndsInZero)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t capacity;
        std::vector<std::int16_t> expected; // including the zero
    };
    const Case cases[] = {
        {"ASCII", "Volume 1", 16, units({'V', 'o', 'l', 'u', 'm', 'e', ' ', '1', 0})},
        {"two-byte letters", "\xC3\xA9", 4, units({0xE9, 0})},
        {"a pair of surrogates", "\xF0\x9F\x8E\xB9", 4, units({0xD83C - 0x10000, 0xDFB9 - 0x10000, 0})},
        {"cut to the capacity", "abcdef", 4, units({'a', 'b', 'c', 0})},
        {"a pair is never split", "a\xF0\x9F\x8E\xB9", 3, units({'a', 0})},
        {"malformed bytes", "a\xFF" "b", 8, units({'a', 0xFFFD - 0x10000, 'b', 0})},
        {"a cut-off sequence", "a\xE2\x82", 8, units({'a', 0xFFFD - 0x10000, 0})},
        {"an encoded surrogate", "\xED\xA0\x80", 8, units({0xFFFD - 0x10000, 0})},
        {"room for the zero only", "abc", 1, units({0})},
    };
    for (Case const& c : cases) {
        std::vector<std::int16_t> buffer(c.capacity, 0x55);
        Utf16::fromUtf8(c.text, buffer.data(), buffer.size());
        buffer.resize(c.expected.size());
        EXPECT_EQ(buffer, c.expected) << c.what;
    }
}

TEST(Utf16, ReadsTextUpToItsZeroOrTheBufferEnd)
{
    v3_str_128 title{};
    Utf16::fromUtf8("Part1 / Voice \xC3\xA9\xF0\x9F\x8E\xB9", title);
    EXPECT_EQ(Utf16::toUtf8(title), "Part1 / Voice \xC3\xA9\xF0\x9F\x8E\xB9");

    auto const full = units({'a', 'b', 'c'});
    EXPECT_EQ(Utf16::toUtf8(full.data(), full.size()), "abc");
    auto const lone = units({'a', 0xD800 - 0x10000, 'b', 0xDC00 - 0x10000});
    EXPECT_EQ(Utf16::toUtf8(lone.data(), lone.size()), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    auto const highAtEnd = units({'a', 0xD800 - 0x10000, 0xDC00 - 0x10000});
    EXPECT_EQ(Utf16::toUtf8(highAtEnd.data(), 2), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::toUtf8(nullptr, 4), "");
}

TEST(Utf16, FixedFieldsAreCutAndTerminated)
{
    char field[8];
    Utf16::copyAscii("Orvane Corporation", field);
    EXPECT_EQ(Utf16::fieldText(field), "Orvane ");
    Utf16::copyAscii("1.6.6", field);
    EXPECT_EQ(Utf16::fieldText(field), "1.6.6");
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(Utf16::fieldText(unterminated), "abcd");
}

} // namespace
