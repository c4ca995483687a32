#include "servers/contsrv/files/File.h"
#include "console/names/FavoriteFile.h"

#include <gtest/gtest.h>

using namespace ConsoleNames_vst_kelta_keltb;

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

