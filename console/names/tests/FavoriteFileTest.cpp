#include "servers/contsrv/files/File.h"
#include "console/names/FavoriteFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace ConsoleNames_vst_kelta_keltb;
using ContSrv_vst_kelta_keltb::File;
using ContSrv_vst_kelta_keltb::OwnedVersion;

namespace {

using Bytes = std::vector<char>;

// The version of the file at `path` now (empty when none is owned there).
OwnedVersion versionOf(const std::string& path)
{
    return File(path.c_str(), ContSrv_vst_kelta_keltb::OpenMode_Read, false).ownedVersion();
}

} // namespace

TEST(FavoriteFileTest, BytesGoInWholeComeBackWholeAndEmptyBytesRemoveTheFile)
{
    int reloads = 0;
    FavoriteFile file("/FavoriteFileTest VST1", [&] { ++reloads; });
    EXPECT_EQ(file.path(), "/FavoriteFileTest VST1/UserTemplate/contents/current/favorite.fvt");
    EXPECT_TRUE(file.read().empty());

    std::vector<char> const bytes = {'F', 'V', 0, 1, 2};
    ASSERT_TRUE(file.write(bytes));
    EXPECT_EQ(file.read(), bytes);
    EXPECT_EQ(reloads, 1);

    FavoriteFile other("/FavoriteFileTest VST2", {});
    EXPECT_TRUE(other.read().empty());
    ASSERT_TRUE(other.write({'X'}));

    ASSERT_TRUE(file.write({}));
    EXPECT_TRUE(file.read().empty());
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(other.read(), std::vector<char>{'X'});
    ContSrv_vst_kelta_keltb::File::remove("/FavoriteFileTest VST2*");
    EXPECT_TRUE(other.read().empty());
}

// Each write leaves the file holding exactly the bytes written and has the
// configuration reloaded; bytes that differ from the file's replace them,
// bytes equal to them leave the file unwritten.
TEST(FavoriteFileTest, AWriteReplacesDifferentBytesLeavesEqualBytesUnwrittenAndAlwaysReloads)
{
    struct Case {
        const char* what;
        Bytes before; // empty: no file
        Bytes written;
        bool fileWritten;
    };
    const Case cases[] = {
        {"new bytes where there was no file", {}, {'A', 1}, true},
        {"other bytes of the same length", {'A', 1}, {'B', 2}, true},
        {"longer bytes", {'A', 1}, {'A', 1, 2, 3}, true},
        {"shorter bytes", {'A', 1, 2, 3}, {'A'}, true},
        {"the same bytes", {'A', 1, 2}, {'A', 1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int reloads = 0;
        FavoriteFile file("/FavoriteFileTest VST3", [&] { ++reloads; });
        if (!c.before.empty()) {
            ASSERT_TRUE(FavoriteFile("/FavoriteFileTest VST3", {}).write(c.before));
        }
        const OwnedVersion before = versionOf(file.path());

        ASSERT_TRUE(file.write(c.written));
        EXPECT_EQ(file.read(), c.written);
        EXPECT_EQ(versionOf(file.path()) != before, c.fileWritten);
        EXPECT_EQ(reloads, 1);
        File::remove("/FavoriteFileTest VST3*");
    }
}
