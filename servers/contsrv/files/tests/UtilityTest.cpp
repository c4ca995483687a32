/*
 * Checks that errno values turn into result codes and that the file helpers report those codes for
 * real files. The first test sets errno by hand and touches no disk. The second runs in a fresh
 * temporary directory that the fixture creates before it and deletes after it, and its steps build
 * on each other: the file copied at the start is what later calls stat, try to overwrite and
 * finally remove.
 */
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/files/ContResult.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace ContSrv_vst_kelta_keltb;

namespace {

TEST(UtilityTest, MapsErrorsBySymbolicName)
{
    const struct {
        int number;
        uint32_t result;
    } cases[] = {
        {EPERM, ContRes_PermissionDenied},
        {EACCES, ContRes_PermissionDenied},
        {ENOENT, ContRes_FileNotFound},
        {EIO, ContRes_BadDisk},
        {EBADF, ContRes_InvalidParameter},
        {EINVAL, ContRes_InvalidParameter},
        {EEXIST, ContRes_NotEmptyDirectory},
        {ENOTEMPTY, ContRes_NotEmptyDirectory},
        {ENOTDIR, ContRes_NotDirectory},
        {EISDIR, ContRes_IllegalFileName},
        {ENOSPC, ContRes_DiskFull},
        {EROFS, ContRes_DiskWriteProtected},
        {ENAMETOOLONG, ContRes_FileNameTooLong},
        {EAGAIN, ContRes_RemoveError},
        {0, ContRes_RemoveError},
    };
    for (const auto& c : cases) {
        errno = c.number;
        // The argument is the fallback: EAGAIN and 0 are expected to return it unchanged, while
        // the other numbers override it. The call must also reset errno, or a stale number could
        // colour the next result.
        EXPECT_EQ(Utility_vst_kelta_keltb::getError(ContRes_RemoveError), c.result) << c.number;
        EXPECT_EQ(errno, 0);
    }
}

class UtilityFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/contsrv-utility-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }
    std::string dir;
};

TEST_F(UtilityFilesTest, CopyStatRemoveAndTemporaryFiles)
{
    const std::string from = dir + "/from";
    const std::string to = dir + "/to";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so
    // the copy sees all 5000 bytes.
    std::ofstream(from) << std::string(5000, 'x');
    EXPECT_EQ(Utility_vst_kelta_keltb::copy(from.c_str(), to.c_str()), ContRes_Success);
    struct stat status {};
    EXPECT_EQ(Utility_vst_kelta_keltb::lstat(to.c_str(), &status), ContRes_Success);
    EXPECT_EQ(status.st_size, 5000);
    EXPECT_EQ(Utility_vst_kelta_keltb::stat((dir + "/").c_str(), &status), ContRes_Success);
    EXPECT_TRUE(S_ISDIR(status.st_mode));

    // A failed copy must leave the target in place, because its removal further down is expected
    // to succeed.
    EXPECT_EQ(Utility_vst_kelta_keltb::copy((dir + "/none").c_str(), to.c_str()), ContRes_FileNotFound);
    EXPECT_EQ(Utility_vst_kelta_keltb::remove((dir + "/none").c_str()), ContRes_FileNotFound);
    EXPECT_EQ(Utility_vst_kelta_keltb::lstat((dir + "/none").c_str(), &status), ContRes_FileNotFound);
    EXPECT_EQ(Utility_vst_kelta_keltb::remove(dir.c_str()), ContRes_NotEmptyDirectory);
    EXPECT_EQ(Utility_vst_kelta_keltb::remove(to.c_str()), ContRes_Success);

    std::string temporary = dir + "/name";
    const int fd = Utility_vst_kelta_keltb::mkstemp(temporary);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(temporary.rfind(dir + "/", 0), 0u);
    // The last component is replaced, not extended: a slash and six characters make 7, whereas
    // "/name" had 5.
    EXPECT_EQ(temporary.size(), dir.size() + 7);
    std::string impossible = dir + "/none/name";
    EXPECT_EQ(Utility_vst_kelta_keltb::mkstemp(impossible), -1);
    // On failure the caller's string must come back unchanged.
    EXPECT_EQ(impossible, dir + "/none/name");
}

} // namespace
