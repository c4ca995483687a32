/*
 * Checks the server's size calculations against files of known length, written to a scratch
 * directory that each test creates and removes. File lengths are first rounded up to 512-byte
 * blocks, and totals are then reported in units of 1024 bytes, rounded up again. The tests build
 * on each other's rules: single files, then contents with companion files, then whole directory
 * trees.
 */
#include "servers/contsrv/clients/tests/ContentServiceFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace ContSrv_vst_kelta_keltb;
namespace fs = std::filesystem;

namespace {

// Sizes on a scratch directory of the real file system.
class ContentSizesTest : public ContentServiceFixture {
protected:
    // mkdtemp replaces the X characters in place, so it needs a writable string. root ends in a
    // slash because the tests append relative names to it directly.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "contsrv-sizes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates missing parent directories too. The stream is a temporary, closed at the end of its
    // statement, so the full size is on disk before the path is returned.
    std::string file(const std::string& name, size_t size) const
    {
        const std::string path = root + name;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path;
    }

    std::string root;
};

TEST_F(ContentSizesTest, FilesOccupyWhole512ByteBlocks)
{
    struct Case {
        off_t bytes;
        unsigned long allocated;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 512}, Case{512, 512}, Case{513, 1024}}) {
        struct stat record {};
        record.st_size = c.bytes;
        EXPECT_EQ(server->getAlignmentFileSize(record), c.allocated) << c.bytes;
    }
    struct stat blocks {};
    blocks.st_size = 1;
    blocks.st_blocks = 3;
    // In this mode the block count decides and the length is ignored: 3 blocks of 512 give 1536
    // although st_size is 1.
    server->setBlockSizeMode(1);
    EXPECT_EQ(server->getAlignmentFileSize(blocks), 1536u);
    server->setBlockSizeMode(0);

    // 513 bytes take 1024 and count as 1; 2000 bytes take 2048 and count as 2. A directory and a
    // missing file both count as 0.
    EXPECT_EQ(server->getFileSize(file("a", 513).c_str()), 1u);
    EXPECT_EQ(server->getFileSize(file("b", 2000).c_str()), 2u);
    EXPECT_EQ(server->getFileSize(root.c_str()), 0u);
    EXPECT_EQ(server->getFileSize((root + "missing").c_str()), 0u);
}

TEST_F(ContentSizesTest, PatternsAndSongsCountTheirCompanions)
{
    file("pattern/001-Pattern.ptn", 600);
    file("pattern/001-Pattern.pch", 100);
    file("pattern/001-Pattern.pmt", 100);
    std::string path = root + "pattern/001-Pattern.ptn";
    // The blocks are added before the rounding to 1024: 1024 + 512 + 512 is 2048, hence 2.
    // Rounding each file by itself would give 3. The path argument is rewritten and ends as the
    // last companion's name.
    EXPECT_EQ(server->getContentSize(ContType_Pattern, path), 2u);
    EXPECT_EQ(path, root + "pattern/001-Pattern.pmt");

    file("song/002-Song.sng", 100);
    std::string song = root + "song/002-Song.sng";
    // The path ends in the companion's extension even though that file does not exist.
    EXPECT_EQ(server->getContentSize(ContType_Song, song), 1u);
    EXPECT_EQ(song, root + "song/002-Song.smt");
}

TEST_F(ContentSizesTest, DirectoryTreesRoundEachLevelAndSkipLinks)
{
    file("voice/sub/one", 100);
    file("voice/sub/two", 100);
    file("voice/x.vce.old", 3000);
    file("big", 100000);
    fs::create_symlink(root + "big", root + "voice/sub/link");
    fs::create_directory_symlink(root, root + "voice/loop");
    // Two files of 512 allocated bytes make 1. Following the link to the 100000-byte file would
    // show at once, and following voice/loop would lead back to the root.
    EXPECT_EQ(server->getContentsFileSize((root + "voice/sub/").c_str()), 1u);
    EXPECT_EQ(server->getContentsFileSize((root + "voice/").c_str()), 1u + 3u);
    EXPECT_EQ(server->getContentsFileSize((root + "none/").c_str()), 0u);
    // The 3 matches x.vce.old alone, 3000 bytes in 3072, without the 1 from the subdirectory.
    EXPECT_EQ(server->getFixedDataFileSize(ContType_Voice, root), 3u);
    EXPECT_EQ(server->getFixedDataFileSize(ContType_Song, root), 0u);

    file("voice.cfg", 10);
    // The 10-byte voice.cfg takes one block and rounds to 1; the voice tree adds the 4 from above.
    EXPECT_EQ(server->getContentsSize(ContType_Voice, root), 1u + 4u);
}

TEST_F(ContentSizesTest, BudgetsPerType)
{
    EXPECT_EQ(server->getContentsCapacity(ContType_Voice), 4096u);
    EXPECT_EQ(server->getContentsCapacity(ContType_Remote), 4096u);
    EXPECT_EQ(server->getContentsCapacity(ContType_Arpeggio), 1024u);
    EXPECT_EQ(server->getContentsCapacity(ContType_Song), 1024u);
    EXPECT_EQ(server->getContentsCapacity(ContType_System), 0u);
}

} // namespace
