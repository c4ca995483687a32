/*
 * Checks the favourite file on the file system: what is written reads back byte for byte, empty
 * bytes delete the file, and a write calls the reload function once. Files under different roots
 * stay apart.
 */
#include "servers/contsrv/files/File.h"
#include "console/names/FavoriteFile.h"

#include <gtest/gtest.h>

using namespace ConsoleNames_vst_kelta_keltb;
using ContSrv_vst_kelta_keltb::File;

TEST(FavoriteFileTest, BytesGoInWholeComeBackWholeAndEmptyBytesRemoveTheFile)
{
    int reloads = 0;
    FavoriteFile file("/FavoriteFileTest VST1", [&] { ++reloads; });
    EXPECT_EQ(file.path(), "/FavoriteFileTest VST1/UserTemplate/contents/current/favorite.fvt");
    EXPECT_TRUE(file.read().empty());

    // The zero in the middle shows that the content is handled by length and not as a string.
    std::vector<char> const bytes = {'F', 'V', 0, 1, 2};
    ASSERT_TRUE(file.write(bytes));
    EXPECT_EQ(file.read(), bytes);
    EXPECT_EQ(reloads, 1);

    // Built with an empty function, so its write has to succeed without a reload.
    FavoriteFile other("/FavoriteFileTest VST2", {});
    EXPECT_TRUE(other.read().empty());
    ASSERT_TRUE(other.write({'X'}));

    ASSERT_TRUE(file.write({}));
    EXPECT_TRUE(file.read().empty());
    // Removing the file counts as a change too and reloads again.
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(other.read(), std::vector<char>{'X'});
    ContSrv_vst_kelta_keltb::File::remove("/FavoriteFileTest VST2*");
    EXPECT_TRUE(other.read().empty());
}

// Whatever the file held before, a write leaves it holding exactly the bytes
// written and has the configuration reloaded once.
TEST(FavoriteFileTest, AWriteReplacesWhatTheFileHeldAndReloads)
{
    using Bytes = std::vector<char>;
    struct Case {
        const char* what;
        Bytes before; // empty: no file
        Bytes written;
    };
    // The shorter write would expose a leftover tail, and the last case shows that identical bytes
    // still reload.
    const Case cases[] = {
        {"no file", {}, {'A', 1}},
        {"other bytes of the same length", {'A', 1}, {'B', 2}},
        {"shorter bytes", {'A', 1, 2, 3}, {'A'}},
        {"longer bytes", {'A', 1}, {'A', 1, 2, 3}},
        {"the same bytes", {'A', 1, 2}, {'A', 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int reloads = 0;
        FavoriteFile file("/FavoriteFileTest VST3", [&] { ++reloads; });
        if (!c.before.empty()) {
            // Seeded through a second object without a reload function, so the counter stays at 0
            // for the write under test.
            ASSERT_TRUE(FavoriteFile("/FavoriteFileTest VST3", {}).write(c.before));
        }
        ASSERT_TRUE(file.write(c.written));
        EXPECT_EQ(file.read(), c.written);
        EXPECT_EQ(reloads, 1);
        // The case without a file relies on nothing being left from an earlier run.
        File::remove("/FavoriteFileTest VST3*");
    }
}
