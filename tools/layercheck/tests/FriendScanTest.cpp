#include "tools/layercheck/FriendScan.h"
#include "tools/layercheck/SourceFiles.h"

#include <gtest/gtest.h>

namespace LayerCheck {
namespace {

TEST(FriendScanTest, DeclarationsAreFoundAsWrittenAndOtherWordsAreNot)
{
    std::string const text = "class A {\n"
                             "    friend class N::Helper;\n"
                             "\tfriend struct Other ; // why\n"
                             "  friend void swap(A&, A&);\n"
                             "    // friend class Commented;\n"
                             "    bool friendly = true;\n"
                             "    int befriend;\n"
                             "    friendship();\n"
                             "};";
    std::vector<std::string> const expected = {"class N::Helper", "struct Other", "void swap(A&, A&)"};
    EXPECT_EQ(friendDeclarations(text), expected);
}

// The main window hands each of its parts, at construction, the faces and
// references that part uses: no part reads its private members as a friend.
TEST(FriendScanTest, TheMainWindowBefriendsNoHelper)
{
    std::string const header =
        readAll(std::string(KELTA_SOURCE_DIR) + "/addons/maineditor/window/MainEditorWindow.h");
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(friendDeclarations(header), std::vector<std::string>{});
}

} // namespace
} // namespace LayerCheck
