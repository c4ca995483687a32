/*
 * Checks the include scan at two levels: the line scanner on a text in memory, and the directory
 * walk on a small repository written to a temporary folder. The fixture creates that folder's
 * files through write() and removes the tree around each test, so the walk sees nothing but what
 * the test wrote.
 */
#include "tools/layercheck/IncludeScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <tuple>

namespace LayerCheck {
namespace {

namespace fs = std::filesystem;

TEST(IncludeScanTest, QuotedIncludesAreFoundWithTheirLines)
{
    std::string const text = "#include \"a/One.h\"\n"
                             "  #  include   \"Two.h\" // why\n"
                             "#include <vector>\n"
                             "// #include \"Commented.h\"\n"
                             "#define X \"#include\"\n"
                             "#include \"Unterminated.h\n"
                             "\t#include\t\"Three.h\"";
    std::vector<std::pair<int, std::string>> const expected = {{1, "a/One.h"}, {2, "Two.h"}, {7, "Three.h"}};
    EXPECT_EQ(quotedIncludes(text), expected);
}

class ProductionIncludesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("layercheck-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        fs::remove_all(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& file, const std::string& text)
    {
        fs::create_directories((m_root / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the scan reads it.
        std::ofstream(m_root / file) << text;
    }

    fs::path m_root;
};

TEST_F(ProductionIncludesTest, RepositoryFilesOfProductionSourcesAreListed)
{
    write("low/Low.h", "");
    write("high/High.h", "#include \"low/Low.h\"\n#include \"generated_export.h\"\n#include <string>\n");
    // "High.h" does not exist at the root and is found beside the includer; "high/../low/Low.h" is
    // found from the root and must come back as "low/Low.h".
    write("high/High.cpp", "#include \"High.h\"\n\n#include \"high/../low/Low.h\"\n");
    write("high/Notes.txt", "#include \"low/Low.h\"\n");
    write("low/tests/LowTest.cpp", "#include \"high/High.h\"\n");
    write("bench/bench.cpp", "#include \"high/High.h\"\n");
    write("fuzz/fuzz.cpp", "#include \"high/High.h\"\n");
    write("build/asan/gen.cpp", "#include \"high/High.h\"\n");
    write(".hidden/x.cpp", "#include \"high/High.h\"\n");

    std::vector<Include> found = productionIncludes(m_root);
    // Directory order is unspecified, so the indexes below need a sorted list.
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    // An assertion that ends the test, because the lines below index three elements.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ((std::tie(found[0].file, found[0].line, found[0].included)),
              std::make_tuple(std::string("high/High.cpp"), 1, std::string("high/High.h")));
    EXPECT_EQ((std::tie(found[1].file, found[1].line, found[1].included)),
              std::make_tuple(std::string("high/High.cpp"), 3, std::string("low/Low.h")));
    EXPECT_EQ((std::tie(found[2].file, found[2].line, found[2].included)),
              std::make_tuple(std::string("high/High.h"), 1, std::string("low/Low.h")));
}

} // namespace
} // namespace LayerCheck
