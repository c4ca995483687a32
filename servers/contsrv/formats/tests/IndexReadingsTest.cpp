/*
 * Checks that reading an index file again hands out the earlier parsed list as long as the bytes
 * are the same, and parses anew otherwise. Lists come as shared pointers to const, so the tests
 * compare pointers to tell a reused reading from a new one and compare contents to tell whether it
 * is right. A direct parse of the same bytes through an index-file handle serves as the yardstick
 * for both records and log. A second test fills the cache past its limit.
 */
#include "servers/contsrv/formats/IndexReadings.h"

#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;
using Records = IndexReadings::Records;

class IndexReadingsTest : public StoreFixture {
protected:
    // The bytes an index file of `records` holds.
    Bytes indexBytes(Records records)
    {
        // The handle is a temporary that is gone at the end of this statement, before the bytes
        // are fetched.
        Configuration_vst_kelta_keltb(path("scratch").c_str(), OpenMode_Write, &records)
            .setContentInfo(nullptr);
        Bytes bytes = content("scratch");
        File::remove(path("scratch").c_str());
        return bytes;
    }
    // What a reading of `bytes` through an index-file handle gives, and
    // what it logs.
    std::pair<Records, std::string> fullParse(const Bytes& bytes)
    {
        put("full", bytes);
        testing::internal::CaptureStderr();
        Configuration_vst_kelta_keltb file(path("full").c_str(), OpenMode_Read);
        std::vector<_ContentInfo>* records = nullptr;
        file.getContentInfo(records);
        std::string log = testing::internal::GetCapturedStderr();
        File::remove(path("full").c_str());
        // As logged for the path the readings read.
        if (const size_t at = log.find(path("full")); at != std::string::npos)
            log.replace(at, path("full").size(), path("index"));
        // The list belongs to the handle, so it is copied here before the handle closes.
        return {*records, log};
    }
    struct Reading {
        std::shared_ptr<const Records> records;
        std::string log;
    };
    // The index file's bytes become `bytes`, as a rewrite leaves them.
    void rewrite(const Bytes& bytes) { File::replaceFile(path("index").c_str(), bytes.data(), bytes.size()); }
    Reading read()
    {
        testing::internal::CaptureStderr();
        Reading reading{readings.read(path("index")), {}};
        reading.log = testing::internal::GetCapturedStderr();
        return reading;
    }

    IndexReadings readings;
};

const Records Voices = {
    {0x3F8000, "Lead", "lead.vce", 1, {"a.wfm", "", "b.wfm"}},
    {0x3F8001, "Bass", "bass.vce", 0, {}},
};

TEST_F(IndexReadingsTest, ABytewiseSameFileGivesItsLastReadingAndAnyOtherIsParsedAndReportedAnew)
{
    const Bytes voices = indexBytes(Voices);
    Records renamed = Voices;
    // Same length as "Bass", so that comparing file sizes alone would miss the change.
    renamed[1].name = "Bast";
    Records longer = Voices;
    longer[1].relatedFiles = {"c.wfm"};
    const Bytes cut(voices.begin(), voices.end() - 1);
    Bytes junk = voices;
    // Offset 12 is behind the chunk ID, size and count, at the first letter of the first entry's
    // ID.
    junk[12] = 'X';
    const struct {
        const char* what;
        // Run between the first reading and the second.
        std::function<void()> change;
        Bytes second;
        bool sameReading;
    } cases[] = {
        {"the same bytes written again", [&] { rewrite(voices); }, voices, true},
        {"other bytes of the same length", [&] { rewrite(indexBytes(renamed)); }, indexBytes(renamed), false},
        {"a longer file", [&] { rewrite(indexBytes(longer)); }, indexBytes(longer), false},
        {"the file cut short of its last byte", [&] { rewrite(cut); }, cut, false},
        {"bytes that do not read", [&] { rewrite(junk); }, junk, false},
        {"the file removed", [&] { File::remove(path("index").c_str()); }, {}, false},
    };
    ASSERT_EQ(indexBytes(renamed).size(), voices.size());
    for (const auto& c : cases) {
        rewrite(voices);
        const Reading first = read();
        ASSERT_EQ(*first.records, Voices) << c.what;
        EXPECT_EQ(first.log, "") << c.what;
        c.change();
        const Reading second = read();
        // Both pointers are held here, so equal addresses do mean the same list and not a freed
        // one whose place was used again.
        EXPECT_EQ(second.records == first.records, c.sameReading) << c.what;
        if (c.second.empty()) {
            EXPECT_TRUE(second.records->empty()) << c.what;
            EXPECT_NE(second.log.find("can't read data"), std::string::npos) << c.what;
        } else {
            const auto [records, log] = fullParse(c.second);
            EXPECT_EQ(*second.records, records) << c.what;
            EXPECT_EQ(second.log, log) << c.what;
        }
        // A reading that failed is never taken again: it is reported at
        // every reading.
        const Reading third = read();
        EXPECT_EQ(*third.records, *second.records) << c.what;
        EXPECT_EQ(third.log, second.log) << c.what;
        // Each failing case leaves an empty list, so emptiness stands for failure here: a good
        // reading is shared, a failed one is made again.
        EXPECT_EQ(third.records == second.records, !second.records->empty()) << c.what;
        EXPECT_EQ(*first.records, Voices) << c.what << ": a reading handed out never changes";
        File::remove(path("index").c_str());
    }
}

TEST_F(IndexReadingsTest, EachFileKeepsItsOwnReadingUpToTheKeptSum)
{
    const Bytes voices = indexBytes(Voices);
    std::vector<std::shared_ptr<const Records>> first;
    // Runs one past the limit: KeptSum + 1 files are read, which pushes out index0.
    for (size_t i = 0; i <= IndexReadings::KeptSum; ++i) {
        put("index" + std::to_string(i), voices);
        first.push_back(readings.read(path("index" + std::to_string(i))));
    }
    // The first file's reading made room for the last one's.
    EXPECT_NE(readings.read(path("index0")), first[0]);
    // Reading index0 anew takes up a place again and may push out the next oldest, index1. That is
    // why index2 is checked here.
    EXPECT_EQ(readings.read(path("index2")), first[2]);
    EXPECT_EQ(readings.read(path("index" + std::to_string(IndexReadings::KeptSum))), first.back());
    // The vector keeps both lists alive, so their addresses can differ only if they are separate
    // readings.
    EXPECT_NE(first[1], first[2]) << "the same bytes below another path are that path's own reading";
}

} // namespace
