/*
 * Opens a project file of the previous generation and checks how its entries are listed, renamed
 * and copied. The fixture builds a small file with multis, performances, voices and an arpeggio,
 * and its version string decides whether contents may be loaded. Category prefixes are translated
 * in the entry names, while the records themselves pass through byte for byte.
 */
#include "model/appcs/VjProjectFile.h"
#include "model/appcs/tests/LegacyStationFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace ContSrv_vst_kelta_keltb;
using namespace LegacyFiles;

class VjProjectFileTest : public LegacyStationFixture {
protected:
    // The three voices each serve a purpose: 0x3F0901 is an ordinary one, 0x3F8001 must be hidden
    // from lists, and 0x3F0902 has no data. Opening succeeds for either version used here; an
    // unsuitable one is refused only when contents are loaded.
    std::unique_ptr<VjProjectFile> open(const std::string& version = "3.0.1")
    {
        const std::vector<std::pair<std::string, std::vector<OwnEntry>>> types = {
            {"MLT", {{1, "Multi", "001-Template.mlt", Bytes(30, 1)}}},
            {"PFM", {{2, "Perf", "002-Performance.pfm", Bytes(20, 2)}}},
            {"VCE", {{0x3F0901, "300:12:Lead", "3F0901-Voice.vce", Bytes(20, 3)},
                     {0x3F8001, "Seq", "3F8001-Voice.vce", Bytes(4, 4)},
                     {0x3F0902, "Empty", "3F0902-Voice.vce", {}}}},
            {"ARP", {{3, "280:Arp", "003-Arpeggio.arp", Bytes(10, 5)}}},
        };
        uint32_t result = ContRes_Void;
        auto file = std::make_unique<VjProjectFile>(files.write("older.V1B", ownProjectFile(types, version)).c_str(),
                                                    OpenMode_Read, *server, 1, result);
        EXPECT_EQ(result, ContRes_Success);
        return file;
    }
};

TEST_F(VjProjectFileTest, CategoryPrefixesMoveToThisInstrumentsNumbers)
{
    struct Case {
        const char* name;
        uint32_t code;
        const char* renamed;
    };
    // Everything up to the last colon gives way to the new number, so "A:B:Pad" with 300 becomes
    // "300:Pad". A name without a colon just gets the prefix, even when it is empty.
    const Case cases[] = {
        {"12:Lead", 12, "12:Lead"}, {"A:B:Pad", 300, "300:Pad"}, {"Plain", 7, "7:Plain"}, {"", 0, "0:"}};
    for (const Case& c : cases)
        EXPECT_EQ(VjProjectFile::convertContentName(c.name, c.code), c.renamed);

    const auto file = open();
    file->convertCategoryString();
    const Entries voices = list(*file, ContType_Voice);
    ASSERT_EQ(voices.size(), 2u);
    // Stored as "300:12:Lead": 300 is not below 256 and another colon follows, so the category is
    // taken from the 12 behind it.
    EXPECT_EQ(voices[0].name, "12:Lead") << "a category from 256 with a colon is read after it";
    // Stored as "280:Arp", so this arpeggio category moves up by 16.
    EXPECT_EQ(list(*file, ContType_Arpeggio)[0].name, "296:Arp");
    EXPECT_EQ(list(*file, ContType_Performance)[0].name, "Perf") << "only voices and arpeggios";
}

TEST_F(VjProjectFileTest, VoiceListsLeaveOutSongAndPatternVoices)
{
    const auto file = open();
    Entries voices;
    // The range covers all three stored voices, yet only two are returned.
    EXPECT_EQ(file->getEntryList(voices, ContType_Voice, 0x3F0000, 0x3FFFFF), ContRes_Success);
    EXPECT_EQ(voices.size(), 2u);
    voices.clear();
    // Asking for the hidden voice by its number is no error; the list just stays empty.
    EXPECT_EQ(file->getEntryList(voices, ContType_Voice, std::set<uint32_t>{0x3F8001}), ContRes_Success);
    EXPECT_TRUE(voices.empty());
    Entries all = list(*file, ContType_Voice);
    all.push_back(all.front());
    // Turns the copied entry into a number that must be filtered as well, so the list shrinks from
    // three back to two.
    all.back().number = 0x3FC080;
    EXPECT_EQ(VjProjectFile::popSequencerVoice(all), ContRes_Success);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(VjProjectFileTest, RecordsAreCopiedUnchangedAndMultisTakeTheirEntryName)
{
    const auto file = open();
    const Entries multis = list(*file, ContType_MultiTemplate);
    ASSERT_EQ(file->loadContentData(ContType_MultiTemplate, multis), ContRes_Success);
    // The name comes from the project entry "Multi", not from the file name "001-Template.mlt",
    // and is handed over separately from the data.
    EXPECT_EQ(copying->multiNames, (std::vector<std::string>{"Multi"}));
    EXPECT_EQ(dataFile(ContType_MultiTemplate, multis[0].fileName), Bytes(30, 1));
    const Entries voices = list(*file, ContType_Voice);
    ASSERT_EQ(file->loadVoiceData(voices, {}), ContRes_Success);
    EXPECT_EQ(dataFile(ContType_Voice, voices[0].fileName), Bytes(20, 3));
    ASSERT_EQ(file->loadPerformanceData(list(*file, ContType_Performance)), ContRes_Success);
    EXPECT_TRUE(copying->conversions.empty()) << "no conversion hook";
}

TEST_F(VjProjectFileTest, FilesOfThisInstrumentsOwnVersionsAreRefused)
{
    // Only the version differs from the other tests: 3.0.1 is loaded, 3.0.0 is refused.
    const auto file = open("3.0.0");
    EXPECT_EQ(file->loadContentData(ContType_MultiTemplate, list(*file, ContType_MultiTemplate)), ContRes_BadFileFormat);
    EXPECT_EQ(file->loadPerformanceData(list(*file, ContType_Performance)), ContRes_BadFileFormat);
    const Entries voices = list(*file, ContType_Voice);
    // The version matters only once there is data to read. This voice has 20 bytes and fails,
    // while the next has none and passes.
    EXPECT_EQ(file->extractVoice(voices[0], {}), ContRes_BadFileFormat);
    EXPECT_EQ(file->extractVoice(voices[1], {}), ContRes_Success) << "an entry without data is only registered";
}

} // namespace
