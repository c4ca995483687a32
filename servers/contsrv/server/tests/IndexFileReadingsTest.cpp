#include "servers/contsrv/server/IndexFileReadings.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/Configuration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

const std::string Path = "/index-readings/contents/voice.cfg";

const std::vector<_ContentInfo> Voices = {
    {0x3F0000, "Grand", "grand.vce", 1, {}},
    {0x3F0001, "Strings", "strings.vce", 0, {"strings.wav"}},
};

void writeIndex(const std::vector<_ContentInfo>& records)
{
    Configuration_vst_kelta_keltb(Path.c_str(), OpenMode_Write, &records).setContentInfo(nullptr);
}

std::vector<unsigned char> bytesAt(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    std::vector<unsigned char> bytes(file.length());
    file.fread(bytes.data(), bytes.size());
    return bytes;
}

// Content numbers and names of a record list, one "number name file" line each.
std::vector<std::string> rows(const std::vector<_ContentInfo>& records)
{
    std::vector<std::string> lines;
    for (const _ContentInfo& record : records)
        lines.push_back(std::to_string(record.number) + " " + record.name + " " + record.fileName);
    return lines;
}

} // namespace

// Between two readings of an index file something happens to it (or
// nothing): the second reading reads the file again unless the path still
// holds the same owned file with its bytes unwritten, and always gives what
// a fresh read of the file gives.
TEST(IndexFileReadingsTest, AFileIsReadAgainAfterAnyWriteAndOnlyThen)
{
    struct Case {
        const char* what;
        std::function<void()> between;
        bool readAgain;
    };
    const std::vector<_ContentInfo> renamed = {{0x3F0000, "Piano", "grand.vce", 0, {}}};
    const Case cases[] = {
        {"nothing happened", [] {}, false},
        {"another owned file read the path's bytes",
         [] { bytesAt(Path); }, false},
        {"other records were written", [&] { writeIndex(renamed); }, true},
        {"the same records were written again", [] { writeIndex(Voices); }, true},
        {"one byte was written in place",
         [] {
             File file(Path.c_str(), OpenMode_ReadWrite, false);
             file.fseek(20);
             const unsigned char byte = 'X';
             file.fwrite(&byte, 1);
         },
         true},
        {"the file was removed and the same bytes registered again",
         [] {
             const std::vector<unsigned char> bytes = bytesAt(Path);
             File::remove(Path.c_str());
             File::setFile(Path.c_str(), bytes.data(), bytes.size());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndexFileReadings readings;
        writeIndex(Voices);
        const auto first = readings.records(Path);
        EXPECT_EQ(rows(*first), rows(Voices));

        c.between();
        const auto second = readings.records(Path);
        EXPECT_EQ(second != first, c.readAgain);
        Configuration_vst_kelta_keltb index(Path.c_str(), OpenMode_Read);
        std::vector<_ContentInfo>* read = nullptr;
        index.getContentInfo(read);
        EXPECT_EQ(rows(*second), rows(*read));
        EXPECT_EQ(rows(*first), rows(Voices)) << "a list handed out never changes";
        File::remove("/index-readings/*");
    }
}

// Only a clean reading of an owned file is kept: a file that does not read
// as an index file (its failure logged each time), a fixed file and a
// missing path are read at every call, and give no records when they fail.
TEST(IndexFileReadingsTest, FilesThatDoNotReadCleanlyOrMayNotBeTrackedAreReadAtEveryCall)
{
    const std::string junk = "not an index file";
    const auto* junkBytes = reinterpret_cast<const unsigned char*>(junk.data());
    writeIndex(Voices);
    const std::vector<unsigned char> index = bytesAt(Path);
    struct Case {
        const char* what;
        std::function<void()> make;
        size_t records;
    };
    const Case cases[] = {
        {"an owned file that is no index file",
         [&] { File::setFile(Path.c_str(), junkBytes, junk.size()); }, 0},
        {"an index file cut short",
         [&] { File::setFile(Path.c_str(), index.data(), index.size() - 3); }, 0},
        {"a fixed index file", [&] { File::setFixedFile(Path.c_str(), index.data(), index.size()); },
         Voices.size()},
        {"no file", [] {}, 0},
    };
    File::remove(Path.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndexFileReadings readings;
        c.make();
        const auto first = readings.records(Path);
        const auto second = readings.records(Path);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->size(), c.records);
        EXPECT_EQ(rows(*second), rows(*first));
        File::remove("/index-readings/*");
    }
}
