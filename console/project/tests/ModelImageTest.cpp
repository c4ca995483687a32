/*
 * Checks adaptModelImage on short byte rows, first the five accepted forms with their exact
 * results, then the refused ones.
 */
#include "console/project/ModelImage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Console_vst_kelta_keltb;

TEST(ModelImageTest, AnImageGrowsOrShrinksAtItsEndOrAtAnOffset)
{
    const std::vector<char> data{0, 1, 2, 3, 4, 5};
    const char added[] = {char(0xAA), char(0xBB)};
    struct Case {
        int length;
        int offset;
        std::vector<char> image;
    };
    // The added bytes are passed in each case, also where length is 0 or negative and they must be
    // ignored.
    const std::vector<Case> cases{
        {0, 0, {0, 1, 2, 3, 4, 5}},
        {2, 4, {0, 1, 2, 3, char(0xAA), char(0xBB), 4, 5}},
        {-2, 1, {0, 3, 4, 5}},
        {2, -1, {0, 1, 2, 3, 4, 5, char(0xAA), char(0xBB)}},
        {-2, -1, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<char> image;
        ASSERT_TRUE(adaptModelImage(data, c.length, c.offset, added, image)) << c.length << "," << c.offset;
        EXPECT_EQ(image, c.image) << c.length << "," << c.offset;
    }
}

TEST(ModelImageTest, FormsReachingOutsideTheDataAreRefused)
{
    const std::vector<char> data{0, 1, 2, 3};
    const char added[] = {9, 9};
    // The data has 4 bytes: 5 cannot be cut off the end, removing 3 at offset 2 would need 5
    // bytes, and offset 5 lies past the end.
    const std::vector<std::pair<int, int>> cases{{-5, -1}, {-3, 2}, {2, 5}};
    for (const auto& [length, offset] : cases) {
        // The 7 marks the output, so a refused call that still wrote to it would show.
        std::vector<char> image{7};
        EXPECT_FALSE(adaptModelImage(data, length, offset, added, image)) << length << "," << offset;
        EXPECT_EQ(image, std::vector<char>{7});
    }
    std::vector<char> image;
    EXPECT_FALSE(adaptModelImage(data, 2, 0, nullptr, image));
}
