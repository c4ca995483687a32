/*
 * Exercises the shared in-memory store through the `File` handles and their static calls. The
 * fixture gives each test a folder named after it, because the store outlives the single test and
 * content left behind would change what a later registration does. Many tests run a table of steps
 * in order, each building on the state the one before left, so steps cannot be moved or dropped
 * alone.
 */
#include "servers/contsrv/files/File.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

// Every test works below its own prefix and removes it afterwards.
class FileStoreTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return prefix + name; }
    // Registers an owned file; a second `put` on a name that still has one changes nothing.
    void put(const std::string& name, const std::string& bytes)
    {
        File::setFile(path(name).c_str(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    // Sizes the string by the store's answer and fills it through a read handle, so it covers both
    // the lookup and the read.
    std::string content(const std::string& name)
    {
        File file(path(name).c_str(), OpenMode_Read, false);
        std::string bytes(File::filesize(path(name).c_str()), '\0');
        file.fread(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        return bytes;
    }
    // The '*' also takes links made below the prefix, not just files.
    void TearDown() override { File::remove((prefix + "*").c_str()); }

    const std::string prefix =
        std::string("/store-test/") + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    // The store refers to these bytes without copying them, so they must stay alive while
    // registered. Being static, they also keep one address, which the registration test relies on.
    static constexpr unsigned char fixedBytes[4] = {'f', 'i', 'x', 'd'};
};

TEST_F(FileStoreTest, RegistrationKeepsFirstContentAndReplacesTheOtherTable)
{
    put("a", "first");
    put("a", "second");
    EXPECT_EQ(content("a"), "first");

    // Each registration in the other table takes the path over, so the content switches to "owned"
    // and back to "fixd".
    File::setFixedFile(path("b").c_str(), fixedBytes, 4);
    put("b", "owned");
    EXPECT_EQ(content("b"), "owned");
    File::setFixedFile(path("b").c_str(), fixedBytes, 4);
    EXPECT_EQ(content("b"), "fixd");
}

TEST_F(FileStoreTest, DirectoryTotalsFollowRegistrationsThatReplaceEachOther)
{
    // 600 bytes need two blocks, 1024 bytes, while the four fixed bytes need one. The different
    // sizes reveal a replacement that keeps the old file's blocks.
    const std::string owned600(600, 'o');
    const auto below = [&](const std::string& directory) { return File::blockBytesBelow(path(directory).c_str()); };
    const struct {
        const char* reason;
        std::function<void()> step;
        // `all` includes the subdirectory. Once "a" is fixed it is 512 + 512 = 1024, and with
        // "sub/b" owned it becomes 512 + 1024 = 1536.
        uint64_t all;
        uint64_t sub;
    } steps[] = {
        {"an owned file counts in whole blocks", [&] { put("a", owned600); }, 1024, 0},
        {"a fixed file in a subdirectory counts there and above",
         [&] { File::setFixedFile(path("sub/b").c_str(), fixedBytes, 4); }, 1536, 512},
        {"registering the fixed file again changes nothing",
         [&] { File::setFixedFile(path("sub/b").c_str(), fixedBytes, 4); }, 1536, 512},
        {"a fixed registration takes the owned file's place and its blocks",
         [&] { File::setFixedFile(path("a").c_str(), fixedBytes, 4); }, 1024, 512},
        {"an owned registration takes the fixed file's place", [&] { put("sub/b", owned600); }, 1536, 1024},
        {"removing the files leaves no blocks behind", [&] { File::remove((prefix + "*").c_str()); }, 0, 0},
    };
    for (const auto& step : steps) {
        step.step();
        EXPECT_EQ(below(""), step.all) << step.reason;
        EXPECT_EQ(below("sub/"), step.sub) << step.reason;
    }
}

TEST_F(FileStoreTest, WriteOpenOfFixedPathHidesItUntilRemoved)
{
    File::setFixedFile(path("f").c_str(), fixedBytes, 4);
    // Opening for writing creates an empty owned file in front of the fixed one, so size and
    // content are those of the new file.
    File readWrite(path("f").c_str(), OpenMode_ReadWrite, false);
    EXPECT_TRUE(readWrite.isCreated());
    EXPECT_TRUE(File::exists(path("f").c_str()));
    EXPECT_EQ(File::filesize(path("f").c_str()), 0u);
    EXPECT_EQ(content("f"), "");
    // Removal clears the path in both tables, so the hidden fixed file does not come back.
    EXPECT_TRUE(File::remove(path("f").c_str()));
    EXPECT_FALSE(File::exists(path("f").c_str()));
}

TEST_F(FileStoreTest, RemoveByPrefixAndPlainPaths)
{
    put("abc", "1");
    put("abcd", "2");
    File::setFixedFile(path("abc/x").c_str(), fixedBytes, 4);
    put("abx", "3");
    // The prefix is plain text, not a folder: "abc", "abcd" and "abc/x" match, "abx" does not.
    EXPECT_TRUE(File::remove(path("abc*").c_str()));
    EXPECT_FALSE(File::exists(path("abc").c_str()));
    EXPECT_FALSE(File::exists(path("abcd").c_str()));
    EXPECT_FALSE(File::exists(path("abc/x").c_str()));
    EXPECT_TRUE(File::exists(path("abx").c_str()));
    // A prefix that matches nothing answers false, whereas removing a plain path answers true even
    // if it was never there.
    EXPECT_FALSE(File::remove(path("abc*").c_str()));
    EXPECT_FALSE(File::remove(""));
    EXPECT_TRUE(File::remove(path("never").c_str()));
}

TEST_F(FileStoreTest, RenameRefusesAnyExistingTarget)
{
    put("owned", "o");
    File::setFixedFile(path("fixed").c_str(), fixedBytes, 4);
    File::setFixedFile(path("fixed2").c_str(), fixedBytes, 4);
    // A target in the other table blocks the rename as much as one in the same table.
    EXPECT_FALSE(File::rename(path("owned").c_str(), path("fixed").c_str()));
    EXPECT_FALSE(File::rename(path("fixed2").c_str(), path("fixed").c_str()));
    EXPECT_TRUE(File::rename(path("owned").c_str(), path("moved").c_str()));
    EXPECT_EQ(content("moved"), "o");
    EXPECT_FALSE(File::exists(path("owned").c_str()));
    EXPECT_TRUE(File::rename(path("fixed2").c_str(), path("fixed3").c_str()));
    EXPECT_EQ(content("fixed3"), "fixd");
    // A source that does not exist is refused too.
    EXPECT_FALSE(File::rename(path("none").c_str(), path("x").c_str()));
}

TEST_F(FileStoreTest, FixedBytesKeepOneRegistrationWhileAnyPathHoldsThem)
{
    // Opens a read handle and takes the registration number from the fixed file it sees.
    const auto registration = [&](const std::string& name) {
        return File(path(name).c_str(), OpenMode_Read, false).fixedFile().registration;
    };
    File::setFixedFile(path("a").c_str(), fixedBytes, 4);
    File::setFixedFile(path("b").c_str(), fixedBytes, 4);
    // Same address but two bytes instead of four, which makes it a different stretch with its own
    // number.
    File::setFixedFile(path("part").c_str(), fixedBytes, 2);
    const uint64_t held = registration("a");
    EXPECT_NE(held, 0u);
    EXPECT_EQ(registration("b"), held);
    EXPECT_NE(registration("part"), held) << "other bytes at the same address";
    put("owned", "o");
    // A handle on an owned file has no fixed bytes to show.
    EXPECT_EQ(File(path("owned").c_str(), OpenMode_Read, false).fixedFile().bytes, nullptr);

    // Moving or dropping one path keeps the registration for the others.
    EXPECT_TRUE(File::rename(path("b").c_str(), path("c").c_str()));
    File::remove(path("a").c_str());
    EXPECT_EQ(registration("c"), held);
    // "c" still holds the bytes at this point, so "d" joins the existing registration.
    File::setFixedFile(path("d").c_str(), fixedBytes, 4);
    EXPECT_EQ(registration("d"), held);

    // Once no path holds them (removed, or replaced by an owned file), the
    // same bytes registered again are a new registration.
    File::remove(path("c").c_str());
    // After "c" is gone "d" is the last holder, and turning it into an owned file lets the bytes
    // go.
    put("d", "owned now");
    File::setFixedFile(path("e").c_str(), fixedBytes, 4);
    const uint64_t again = registration("e");
    EXPECT_NE(again, held);
    // Removal by prefix has to release the holders just as a plain removal does, or "f" would get
    // the number of "e" again.
    File::remove((prefix + "*").c_str());
    File::setFixedFile(path("f").c_str(), fixedBytes, 4);
    EXPECT_NE(registration("f"), again) << "dropped by a removal of the folder";
}

// A linked folder reads the target's fixed files as its own, while what it
// holds itself comes first and nothing done through the link reaches them.
TEST_F(FileStoreTest, LinkedFolderReadsTheTargetsFixedFilesButChangesNoneOfThem)
{
    // One target file directly in the folder and one in a subfolder, plus an owned one that must
    // stay invisible through the link.
    File::setFixedFile(path("shared/a").c_str(), fixedBytes, 4);
    File::setFixedFile(path("shared/sub/b").c_str(), fixedBytes, 2);
    put("shared/owned", "not linked");
    put("root/own", "mine");
    ASSERT_TRUE(File::link(path("root/").c_str(), path("shared/").c_str()));

    // Linked files and the folder's own file come out in one sorted list; "shared/owned" has no
    // counterpart in it.
    const std::vector<std::string> linked = {path("root/a"), path("root/own"), path("root/sub/b")};
    const struct {
        const char* reason;
        std::function<void()> step;
        std::string a; // what root/a reads, empty when missing
        std::vector<std::string> listed;
        // Three files of at most 512 bytes each make 3 * 512 = 1536. The seven bytes written over
        // "root/a" still fit one block, so the total holds while the linked file is hidden.
        uint64_t rootBlocks;
    } steps[] = {
        {"fixed files show below the link, the target's owned ones do not", [] {}, "fixd", linked, 1536},
        {"removing a linked file removes none of the target's", [&] { File::remove(path("root/a").c_str()); },
         "fixd", linked, 1536},
        {"a linked file is not the link's to rename",
         [&] { EXPECT_FALSE(File::rename(path("root/a").c_str(), path("root/moved").c_str())); }, "fixd", linked,
         1536},
        {"a file written in the folder hides the linked one", [&] { put("root/a", "written"); }, "written", linked,
         1536},
        {"removing the written file shows the linked one again", [&] { File::remove(path("root/a").c_str()); },
         "fixd", linked, 1536},
        {"removing the folder's files removes the link", [&] { File::remove(path("root/*").c_str()); }, "", {}, 0},
    };
    for (const auto& step : steps) {
        step.step();
        // An empty `a` stands for a missing file, so existence is checked before any content is
        // read.
        EXPECT_EQ(File::exists(path("root/a").c_str()), !step.a.empty()) << step.reason;
        if (!step.a.empty())
            EXPECT_EQ(content("root/a"), step.a) << step.reason;
        EXPECT_EQ(File::list(path("root/*").c_str()), step.listed) << step.reason;
        EXPECT_EQ(File::blockBytesBelow(path("root/").c_str()), step.rootBlocks) << step.reason;
        // Checked after every step, since none of them may reach the target's file.
        EXPECT_EQ(content("shared/a"), "fixd") << step.reason;
    }
    // Looks inside the former link, where a lookup still using it would show "b" from the target's
    // subfolder.
    EXPECT_EQ(File::list(path("root/sub/*").c_str()), std::vector<std::string>{})
        << "listed within the folder once the link is gone";
}

TEST_F(FileStoreTest, LinksDoNotNest)
{
    File::setFixedFile(path("shared/a").c_str(), fixedBytes, 4);
    ASSERT_TRUE(File::link(path("x/").c_str(), path("shared/").c_str()));
    // "x1/" starts with the same letter but is not below "x/", so it may be linked beside it.
    ASSERT_TRUE(File::link(path("x1/").c_str(), path("shared/").c_str()));
    // Each refused folder with its reason.
    const std::map<std::string, std::string> refused = {
        {"x/", "already linked"},
        {"x/in/", "below a linked folder"},
        {"", "holding a linked folder"},
    };
    for (const auto& [directory, reason] : refused)
        EXPECT_FALSE(File::link(path(directory).c_str(), path("shared/").c_str())) << reason;
    // "x" lies within neither link, so both are found below it and each contributes its "a".
    EXPECT_EQ(File::list(path("x*").c_str()), (std::vector<std::string>{path("x/a"), path("x1/a")}))
        << "a listing across links shows each once";
    EXPECT_EQ(File::list(path("x/*").c_str()), std::vector<std::string>{path("x/a")}) << "x1 is no folder of x";
    // Nothing but the link is stored below "x/", so the true answer comes from the link being
    // counted among what was erased.
    EXPECT_TRUE(File::remove(path("x/*").c_str()));
    EXPECT_FALSE(File::exists(path("x/a").c_str()));
    EXPECT_TRUE(File::exists(path("x1/a").c_str())) << "the other link stays";
}

TEST_F(FileStoreTest, ReadsStopAtTheEnd)
{
    // Six bytes make one 32-bit value and two bytes over.
    put("r", std::string("\x01\x02\x03\x04\x05\x06", 6));
    File file(path("r").c_str(), OpenMode_Read, false);
    unsigned int values[2] = {};
    EXPECT_EQ(file.fread(values, 2), 1u);
    EXPECT_EQ(values[0], 0x01020304u);
    EXPECT_EQ(file.result(), ContRes_ReadError);
    // The failed second value used up the two leftover bytes, so the position is at the end and
    // not back at 4.
    EXPECT_EQ(file.ftell(), 6);

    file.fseek(4);
    unsigned char bytes[4] = {};
    // Single bytes are delivered as far as they go, two of the four asked for, and the shortfall
    // gives a different code than the one for values.
    EXPECT_EQ(file.fread(bytes, 4), 2u);
    EXPECT_EQ(file.result(), ContRes_BadFileFormat);
    // A seek past the end is refused and leaves the position where it was.
    EXPECT_EQ(file.fseek(7), ContRes_BadFileFormat);
    EXPECT_EQ(file.ftell(), 6);
}

TEST_F(FileStoreTest, ClosedHandlesAndFixedFilesRefuseWork)
{
    File missing(path("missing").c_str(), OpenMode_Read, false);
    EXPECT_FALSE(missing.isOpen());
    // The failed open leaves an open error; work tried on the closed handle afterwards answers an
    // invalid parameter instead.
    EXPECT_EQ(missing.result(), ContRes_OpenError);
    unsigned char byte = 0;
    EXPECT_EQ(missing.fread(&byte, 1), 0u);
    EXPECT_EQ(missing.result(), ContRes_InvalidParameter);
    EXPECT_EQ(missing.ftell(), -1);
    EXPECT_EQ(missing.makeData<Data>(1, 0, 0), nullptr);
    // Zero bytes from the current position need no file, so even the closed handle hands out an
    // empty buffer.
    EXPECT_NE(missing.makeData<Data>(0, 0, 1), nullptr);

    // A mode outside the known ones fails like an open of a missing file.
    File unknownMode(path("x").c_str(), 7, false);
    EXPECT_EQ(unknownMode.result(), ContRes_OpenError);

    File::setFixedFile(path("fixed").c_str(), fixedBytes, 4);
    File fixed(path("fixed").c_str(), OpenMode_Read, false);
    EXPECT_EQ(fixed.fwrite(&byte, 1), 0u);
    EXPECT_EQ(fixed.result(), ContRes_InvalidParameter);

    // A `TextFile` does not open on a fixed path even for reading, and reading from it yields
    // nothing.
    TextFile text(path("fixed").c_str(), OpenMode_Read);
    char buffer[4];
    EXPECT_FALSE(text.isOpen());
    EXPECT_EQ(text.fgetc(buffer, sizeof buffer), 0);
}

TEST_F(FileStoreTest, WritesGrowButNeverShorten)
{
    put("w", "ABCD");
    File file(path("w").c_str(), OpenMode_ReadWrite, false);
    // Three values are twelve bytes, written from offset 2: "AB" stays, "CD" is overwritten and
    // the file grows from 4 to 14 bytes.
    file.fseek(2);
    const unsigned int values[3] = {0x31323334, 0x35363738, 0x393A3B3C};
    EXPECT_EQ(file.fwrite(values, 3), 3u);
    EXPECT_EQ(content("w"), "AB123456789:;<");

    put("d", "0123456789");
    DataFile data(path("d").c_str(), OpenMode_ReadWrite);
    auto buffer = std::make_unique<Data>(OpenMode_Write, 0);
    buffer->write("xyz", 3);
    // Closing with a buffer replaces the whole content, so ten bytes become three, unlike a write
    // through the handle. The buffer's ownership passes to the call.
    EXPECT_EQ(data.closeData(std::move(buffer)), ContRes_Success);
    EXPECT_EQ(content("d"), "xyz");
}

TEST_F(FileStoreTest, WriteToARemovedPathIsRefused)
{
    // Opening for writing creates the file, and the removal then takes it from under the open
    // handle.
    File file(path("gone").c_str(), OpenMode_Write, false);
    File::remove(path("gone").c_str());
    const unsigned char byte = 1;
    EXPECT_EQ(file.fwrite(&byte, 1), 0u);
    EXPECT_EQ(file.result(), ContRes_InvalidParameter);
    // The refused write must not bring the path back.
    EXPECT_FALSE(File::exists(path("gone").c_str()));
}

TEST_F(FileStoreTest, MakeDataPositionsAndChecksWhatIsLeft)
{
    put("m", "0123456789");
    File file(path("m").c_str(), OpenMode_Read, false);
    // Whence 2 counts from the end, where no byte is left, so ten cannot be had.
    EXPECT_EQ(file.makeData<Data>(10, 0, 2), nullptr);
    EXPECT_EQ(file.result(), ContRes_BadFileFormat);
    // Zero bytes at the end are a valid request: the buffer is empty, the earlier error is
    // replaced by success and the position is 10.
    auto empty = file.makeData<Data>(0, 0, 2);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->payloadSize(), 0u);
    EXPECT_EQ(file.result(), ContRes_Success);
    EXPECT_EQ(file.ftell(), 10);
    // A target before the start is refused and the position stays at the end.
    EXPECT_EQ(file.makeData<Data>(1, -1, 0), nullptr);
    EXPECT_EQ(file.ftell(), 10);

    // Bytes 4 to 6 are read, leaving the position just after them at 7.
    auto middle = file.makeData<Data>(3, 4, 0);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(middle->payload()), 3), "456");
    EXPECT_EQ(file.ftell(), 7);
    // A huge request is refused before anything is allocated.
    EXPECT_EQ(file.makeData<Data>(uint64_t(1) << 40, 0, 0), nullptr);

    DataFile writer(path("m").c_str(), OpenMode_Write);
    // A writer starts from an empty buffer, not from the ten bytes that were put at the path.
    auto fresh = writer.openData();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->payloadSize(), 0u);
}

// Each thread works in a folder of its own and all of them write one shared file, so both separate
// and contested paths run at once.
TEST_F(FileStoreTest, ConcurrentInstancesKeepTheStoreConsistent)
{
    constexpr int Threads = 4;
    constexpr int Rounds = 200;
    // Counted atomically, as several threads may add to it at the same time; the check itself
    // waits until they are joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // `t` is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            const std::string own = path("t" + std::to_string(t) + "/");
            const std::string shared = path("shared");
            for (int i = 0; i < Rounds; ++i) {
                // Names repeat every eight rounds. The folder is emptied at the end of each round,
                // so `setFile` meets a free path instead of keeping older bytes.
                const std::string name = own + std::to_string(i % 8);
                const unsigned char bytes[4] = {1, 2, 3, static_cast<unsigned char>(i)};
                File::setFile(name.c_str(), bytes, 4);
                {
                    File writer(shared.c_str(), OpenMode_ReadWrite, false);
                    writer.fwrite(bytes, 4);
                    File reader(name.c_str(), OpenMode_Read, false);
                    unsigned char back[4] = {};
                    // The name belongs to this thread alone, so all four bytes must come back
                    // whatever the other threads do.
                    if (reader.fread(back, 4) != 4 || back[0] != 1)
                        ++failures;
                }
                File::rename(name.c_str(), (name + "r").c_str());
                File::remove((own + "*").c_str());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    // Every writer puts its four bytes at the start, so the size is 4 whichever wrote last. The
    // content depends on the timing and is left unchecked.
    EXPECT_EQ(File::filesize(path("shared").c_str()), 4u);
}

} // namespace
