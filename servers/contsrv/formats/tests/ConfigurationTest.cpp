/*
 * Checks how an index of content records is laid out in bytes, read back, counted and refused. The
 * fixture's write() and readBack() each open their own handle, so a record has to pass through the
 * stored file to be compared. parse() feeds hand-made bytes through the same reading path and also
 * catches what is logged. The tests tell three outcomes apart by answer and message: a good index,
 * a corrupt one, and a file that is not there.
 */
#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

class ConfigurationTest : public StoreFixture {
protected:
    // The records are copied out through the pointer that getContentInfo sets, while the handle is
    // still open. The pointer has to be set on failure too, since it is followed whatever the code
    // says.
    std::vector<_ContentInfo> readBack(const std::string& name, uint32_t* answer = nullptr)
    {
        Configuration_vst_kelta_keltb file(path(name).c_str(), OpenMode_Read);
        std::vector<_ContentInfo>* records = nullptr;
        const uint32_t code = file.getContentInfo(records);
        if (answer)
            *answer = code;
        return *records;
    }
    // The list goes in through the constructor, and setContentInfo(nullptr) writes that list. It
    // is taken by value because the constructor wants a pointer it may write through.
    void write(const std::string& name, uint32_t mode, std::vector<_ContentInfo> records)
    {
        Configuration_vst_kelta_keltb file(path(name).c_str(), mode, &records);
        file.setContentInfo(nullptr);
    }
    struct Parsed {
        std::vector<_ContentInfo> records;
        std::string errors;
        uint32_t answer;
    };
    // Reads `bytes` as an index file: the records, stderr and the answer of
    // getContentInfo.
    Parsed parse(const Bytes& bytes)
    {
        File::remove(path("in").c_str());
        put("in", bytes);
        // Only one capture of stderr can run at a time, so it starts right before the reading and
        // is fetched before returning.
        testing::internal::CaptureStderr();
        Parsed parsed;
        parsed.records = readBack("in", &parsed.answer);
        parsed.errors = testing::internal::GetCapturedStderr();
        return parsed;
    }
};

// The empty name between two others must survive a round trip in its place and not end the list.
const _ContentInfo voice{5, "Voice", "005.vce", 1, {"a.wfm", "", "b.wfm"}};

TEST_F(ConfigurationTest, EmptyListAndEmptyRecordLayouts)
{
    write("empty", OpenMode_Write, {});
    EXPECT_EQ(content("empty"), (Bytes{'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 0}));

    write("blank", OpenMode_Write, {_ContentInfo{7, "", "", 0, {}}});
    // The entry's 8 bytes are the number 7 in four, a 16-bit zero, and one terminator for each of
    // the two empty strings.
    EXPECT_EQ(content("blank"), (Bytes{'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1, 'E', 'n',
                                       't', 'r', 0,   0,   0, 8, 0, 0, 0, 7, 0, 0, 0,   0}));
}

TEST_F(ConfigurationTest, RoundTripSkipsVoidRecords)
{
    write("list", OpenMode_Write,
          {voice, _ContentInfo{ContentNumber_Void, "gone", "x", 0, {}},
           _ContentInfo{9, "B", "009.vce", 0, {}}});
    const Bytes bytes = content("list");
    // The count is the big-endian word at offset 8, so byte 11 is its lowest: the void record is
    // left out of the count as well as the entries.
    EXPECT_EQ(bytes[11], 2);
    uint16_t count = 0;
    ConfigurationEntrySum_vst_kelta_keltb sum(path("list").c_str(), count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(readBack("list"), (std::vector<_ContentInfo>{voice, _ContentInfo{9, "B", "009.vce", 0, {}}}));
}

TEST_F(ConfigurationTest, RewritingAShorterListKeepsOldBytesBehind)
{
    write("list", OpenMode_Write, {voice, voice});
    const size_t longSize = content("list").size();
    // This mode does not cut the file. The new count of 1 is what keeps the reader from the old
    // second entry.
    write("list", OpenMode_ReadWrite, {_ContentInfo{1, "A", "a", 0, {}}});
    EXPECT_EQ(content("list").size(), longSize);
    EXPECT_EQ(readBack("list"), (std::vector<_ContentInfo>{_ContentInfo{1, "A", "a", 0, {}}}));
}

TEST_F(ConfigurationTest, MalformedFilesGiveAnEmptyListAndAMessage)
{
    const Bytes header{'P', 'C', 'h', 'd', 0, 0, 0, 4};
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"bad id", {'X', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 0}, "has a bad chunk ID"},
        {"short", {'P', 'C'}, "can't read data"},
        {"huge count", {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF}, "can't read data"},
        {"entry past end",
         {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1, 'E', 'n', 't', 'r', 0x7F, 0, 0, 0, 1, 2},
         "can't read data"},
        {"bad entry id",
         {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1, 'E', 'n', 't', 'x', 0, 0, 0, 0},
         "bad chunk ID"},
        {"entry below fixed size",
         {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1, 'E', 'n', 't', 'r', 0, 0, 0, 2, 1, 2},
         "can't read data"},
    };
    // A corrupt index is no empty one: the reader says so, so that nobody
    // takes the empty list for the file's content and writes it over.
    for (const auto& c : cases) {
        const auto [records, errors, answer] = parse(c.bytes);
        EXPECT_TRUE(records.empty()) << c.what;
        EXPECT_EQ(answer, ContRes_BadFileFormat) << c.what;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
        EXPECT_NE(errors.find(path("in")), std::string::npos) << c.what;
    }
}

TEST_F(ConfigurationTest, CountingTakesOnlyACountThatFitsAndNamesFailures)
{
    // The largest count passes although no entries follow, so counting looks at the header alone.
    // 0x00010000 is 65536, one more than a uint16_t holds, and must not come out as 0.
    const struct {
        const char* what;
        Bytes bytes;
        uint16_t count;
        uint32_t result;
    } cases[] = {
        {"largest count", {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0xFF, 0xFF}, 0xFFFF, ContRes_Success},
        {"count past 16 bits", {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 1, 0, 0}, 77, ContRes_BadFileFormat},
        {"bad id", {'X', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 0}, 77, ContRes_BadFileFormat},
        {"short id", {'P', 'C'}, 77, ContRes_BadFileFormat},
        {"short count", {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0}, 77, ContRes_ReadError},
    };
    for (const auto& c : cases) {
        put("sum", c.bytes);
        // A start value that none of the files hold shows whether a failed count leaves the
        // caller's variable alone.
        uint16_t count = 77;
        ConfigurationEntrySum_vst_kelta_keltb sum(path("sum").c_str(), count);
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(sum.result(), c.result) << c.what;
        File::remove(path("sum").c_str());
    }
}

TEST_F(ConfigurationTest, RecordListGrowsWithTheEntriesRead)
{
    // A count the file could hold if every entry were empty, and a broken
    // first entry: the claim never sizes the list.
    const uint32_t claimed = 100000;
    Bytes bytes{'P', 'C', 'h', 'd', 0, 0, 0, 4};
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(claimed >> shift));
    bytes.insert(bytes.end(), {'E', 'n', 't', 'r', 0, 0, 0, 0, 'E', 'n', 't', 'x'});
    // An empty entry is 8 bytes, so 12 + 8 * 100000 bytes make the claimed count look possible.
    // After one empty entry the ID "Entx" stops the reading.
    bytes.resize(12 + 8 * claimed);

    put("claims", bytes);
    Configuration_vst_kelta_keltb file(path("claims").c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* records = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.getContentInfo(records), ContRes_BadFileFormat);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(records->empty());
    // Reserving by the claimed count would give a capacity of at least 100000.
    EXPECT_LT(records->capacity(), 1000u);
}

TEST_F(ConfigurationTest, EmptyEntriesAndUnterminatedStringsStayInside)
{
    // Entry 1 has size 0; entry 2's last string runs to the entry's end.
    const Bytes bytes{'P', 'C', 'h', 'd', 0,   0, 0, 4, 0, 0, 0, 2, 'E', 'n', 't', 'r', 0, 0,  0,
                      0,   'E', 'n', 't', 'r', 0, 0, 0, 9, 0, 0, 0, 3,   0,   1,   'n', 0, 'f'};
    // The second entry's 9 bytes are the number 3 in four, the 16-bit value 1, "n" with its
    // terminator, and "f" without one.
    const auto [records, errors, answer] = parse(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], _ContentInfo{});
    EXPECT_EQ(records[1], (_ContentInfo{3, "n", "f", 1, {}}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(answer, ContRes_Success);
}

TEST_F(ConfigurationTest, MissingFileReadsAsEmptyAndTemporaryWrites)
{
    testing::internal::CaptureStderr();
    // Starts as a value other than success, so that the check below proves the answer was set.
    uint32_t answer = ContRes_Void;
    EXPECT_TRUE(readBack("missing", &answer).empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can't read data"), std::string::npos);
    // No file yet is an empty list, not a corrupt one.
    EXPECT_EQ(answer, ContRes_Success);

    std::vector<_ContentInfo> records{voice};
    Configuration_vst_kelta_keltb::Temporary temporary(path("tmp").c_str(), OpenMode_Write);
    // The file is read back while the temporary is still alive, so write() itself must have stored
    // the bytes.
    temporary.write(records);
    EXPECT_EQ(readBack("tmp"), records);
}

} // namespace
