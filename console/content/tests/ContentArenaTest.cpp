/*
 * Checks that kept copies stay intact while the arena opens further blocks and takes more data.
 */
#include "console/content/ContentArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ConsoleContent_vst_kelta_keltb {
namespace {

TEST(ContentArena, EveryKeptCopyHoldsItsBytesAndAZeroAfterThemWhileMoreAreKept)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The order matters: the first three take 26, 1 and 5 bytes, so the fourth still fits and
    // leaves 67. The 201 bytes of the fifth then open a second block, the sixth gets its own and
    // "tail" needs a fourth.
    const Case cases[] = {
        {"a path", "Preset/contents/voice.cfg"},
        {"nothing", ""},
        {"bytes with zeros inside", std::string("a\0b\0", 4)},
        {"a file that fills most of a block", std::string(ContentArena::BlockSize - 100, 'x')},
        {"one that no longer fits beside it", std::string(200, 'y')},
        {"a file larger than a block", std::string(ContentArena::BlockSize + 1, 'z')},
        {"a small file after it", "tail"},
    };
    ContentArena arena;
    std::vector<const char*> kept;
    for (const Case& c : cases)
        kept.push_back(arena.keep(c.bytes));
    // Another 2000 copies of 1001 bytes, zero included, follow to expose a write over the earlier
    // ones.
    for (int round = 0; round < 2000; ++round)
        arena.keep(std::string(1000, static_cast<char>(round)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& bytes = cases[i].bytes;
        EXPECT_EQ(std::memcmp(kept[i], bytes.data(), bytes.size()), 0) << cases[i].what;
        EXPECT_EQ(kept[i][bytes.size()], '\0') << cases[i].what;
    }
}

} // namespace
} // namespace ConsoleContent_vst_kelta_keltb
