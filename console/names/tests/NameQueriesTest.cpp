/*
 * Checks the name queries that sit between a host and the content catalogue. A fake host supplies
 * the catalogue and the mode switches and records document changes and cursor calls, while the
 * contents and the mirror are in-memory fakes. The tests cover result codes, trimming, grouping by
 * bank, and which side effects follow a stored or a refused mark.
 */
#include "console/names/NameQueries.h"
#include "console/names/tests/NamesFakes.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

using namespace NamesTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Public switches set the state the queries see; the counters and the cursor list keep what they
// did to the host.
class FakeNamesHost : public NamesHost {
public:
    // Null here stands for a host that has no catalogue yet, whatever the pointer holds.
    ContentCatalog* catalog() const override { return withCatalog ? catalogue : nullptr; }
    bool isVoiceMode() const override { return voiceMode; }
    bool stopSendMidi() const override { return stopped; }
    void markDocumentChanged() override { ++documentChanges; }
    void showWaitCursor(bool shown) override { cursor.push_back(shown); }

    ContentCatalog* catalogue = nullptr;
    bool withCatalog = true;
    bool voiceMode = false;
    bool stopped = false;
    int documentChanges = 0;
    std::vector<bool> cursor;
};

class NameQueriesTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the queries already hold the host when it receives its
    // catalogue. The catalogue therefore has to be fetched from the host at query time.
    NameQueriesTest() { host.catalogue = &catalog; }

    FakeContents contents;
    RecordingMirror mirror;
    ContentCatalog catalog{contents, mirror};
    FakeNamesHost host;
    NameQueries names{host};
};

struct TableCase {
    const char* what;
    int result;
    // The text expected in the output afterwards, also when the query fails.
    const char* name;
};

} // namespace

TEST_F(NameQueriesTest, TableNamesAnswerTheirEntryOrRefuseOutOfRange)
{
    auto check = [](const TableCase& c, int result, const QString& name) {
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(name.toStdString(), c.name) << c.what;
    };
    struct Query {
        TableCase expected;
        std::function<int(QString*)> query;
    };
    // The rows sit on the borders: voice bank 16, category 17 and subcategory 5 are the last valid
    // ones. An empty entry succeeds with "". A refused voice category or subcategory name still
    // writes "No Assign", while the other refusals here leave the output as it was.
    const Query queries[] = {
        {{"bank US2", MemAPI_Success, "Normal User 2"}, [&](QString* n) { return names.voiceBankName(10, n); }},
        {{"bank MV short", MemAPI_Success, "MV"}, [&](QString* n) { return names.voiceBankShortName(16, n); }},
        {{"bank 17", MemAPI_Failure, "unchanged"}, [&](QString* n) { return names.voiceBankName(17, n); }},
        {{"category 17", MemAPI_Success, "No Assign"}, [&](QString* n) { return names.voiceCategoryName(17, n); }},
        {{"category 18", MemAPI_Failure, "No Assign"}, [&](QString* n) { return names.voiceCategoryName(18, n); }},
        {{"sub 4/5", MemAPI_Success, ""}, [&](QString* n) { return names.voiceSubCategoryName(4, 5, n); }},
        {{"sub 4/6", MemAPI_Failure, "No Assign"}, [&](QString* n) { return names.voiceSubCategoryName(4, 6, n); }},
        {{"short 17", MemAPI_Success, ""}, [&](QString* n) { return names.voiceCategoryShortName(17, n); }},
        {{"medium 18", MemAPI_Failure, "unchanged"}, [&](QString* n) { return names.voiceCategoryMediumName(18, n); }},
        {{"arpeggio sub 14/3", MemAPI_Success, "NoAsg"},
         [&](QString* n) { return names.arpeggioSubCategoryName(14, 3, n); }},
        {{"arpeggio sub 15/6", MemAPI_Success, "Genrl"},
         [&](QString* n) { return names.arpeggioSubCategoryName(15, 6, n); }},
        {{"arpeggio sub 2/4", MemAPI_Success, "R&B-M"},
         [&](QString* n) { return names.arpeggioSubCategoryName(2, 4, n); }},
        {{"arpeggio sub 16/16", MemAPI_Failure, "unchanged"},
         [&](QString* n) { return names.arpeggioSubCategoryName(16, 16, n); }},
        {{"arpeggio bank 1", MemAPI_Success, "User"}, [&](QString* n) { return names.arpeggioBankName(1, n); }},
        {{"arpeggio category 16", MemAPI_Success, "NoAsg"},
         [&](QString* n) { return names.arpeggioCategoryName(16, n); }},
        {{"wave bank 1", MemAPI_Success, "User Wave"}, [&](QString* n) { return names.waveBankName(1, n); }},
        {{"wave category 16", MemAPI_Success, "--"}, [&](QString* n) { return names.waveCategoryName(16, n); }},
        {{"wave category 17", MemAPI_Failure, "unchanged"}, [&](QString* n) { return names.waveCategoryName(17, n); }},
    };
    for (const Query& q : queries) {
        // Set anew for each row, so that a refusal that writes nothing can be told from one that
        // does.
        QString name = "unchanged";
        check(q.expected, q.query(&name), name);
        // A null output fails even where the index is valid.
        EXPECT_EQ(q.query(nullptr), MemAPI_Failure) << q.expected.what;
    }
}

TEST_F(NameQueriesTest, ContentNamesComeTrimmedByBankAndProgram)
{
    contents.add(ContType_Voice, kUs2Program5, "  Brass Pad ");
    contents.add(ContType_Arpeggio, 0, "User Arp ");
    // 8191 is the highest preset arpeggio number; 8192 is already user record 0.
    contents.add(ContType_PresetArpeggio, 8191, "Last");
    contents.add(ContType_Waveform, 2, " Sample");
    QString name;
    EXPECT_EQ(names.voiceName(10, 5, &name), MemAPI_Success);
    EXPECT_EQ(name, "Brass Pad");
    EXPECT_EQ(names.arpeggioName(8192, &name), MemAPI_Success);
    EXPECT_EQ(name, "User Arp");
    EXPECT_EQ(names.arpeggioName(8191, &name), MemAPI_Success);
    EXPECT_EQ(name, "Last");
    EXPECT_EQ(names.waveName(1, 2, &name), MemAPI_Success);
    EXPECT_EQ(name, "Sample");
    // Wave banks end at 1 and voice banks at 16, so both of these lie one past the end.
    EXPECT_EQ(names.waveName(2, 0, &name), MemAPI_Failure);
    EXPECT_EQ(names.voiceName(17, 0, &name), MemAPI_Failure);
    host.withCatalog = false;
    // Without a catalogue a single name is a failure, unlike the list below, which succeeds empty.
    EXPECT_EQ(names.voiceName(10, 5, &name), MemAPI_Failure);
    EXPECT_EQ(names.arpeggioName(1, &name), MemAPI_Failure);
}

TEST_F(NameQueriesTest, TheVoiceListGroupsByBankAndDropsMixingVoicesInVoiceMode)
{
    contents.add(ContType_Voice, kUs2Program5, "Brass Pad ");
    contents.add(ContType_Voice, 0x3F3C03, "Mix");
    QMap<unsigned, QMap<unsigned, QString>> list;
    // An entry in a bank that does not exist shows that the query replaces the list: had it
    // stayed, the size would be 18.
    list[99][0] = "stale";
    ASSERT_EQ(names.voiceList(list), MemAPI_Success);
    EXPECT_EQ(list.size(), 17);
    // 0x3F0A05 lands in bank 10 as program 5, and 0x3F3C03 in bank 16 as program 3.
    EXPECT_EQ(list[10][5], "Brass Pad");
    EXPECT_EQ(list[16][3], "Mix");
    EXPECT_EQ(list[14].size(), 72);
    EXPECT_EQ(list[13].size(), 1);

    host.voiceMode = true;
    ASSERT_EQ(names.voiceList(list), MemAPI_Success);
    // Bank 16 holds the mixing voices. It was filled by the call before, so it has to be taken out
    // and not just left unfilled.
    EXPECT_FALSE(list.contains(16));

    host.withCatalog = false;
    EXPECT_EQ(names.voiceList(list), MemAPI_Success);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(NameQueriesTest, WaveformsAreListedInTheirBanks)
{
    contents.add(ContType_PresetWaveform, 0, "Dummy");
    contents.add(ContType_PresetWaveform, 1, "Piano");
    contents.add(ContType_Waveform, 0, "Sample ");
    QMap<unsigned, QMap<unsigned, QString>> list;
    ASSERT_EQ(names.waveList(list), MemAPI_Success);
    EXPECT_EQ(list[0], (QMap<unsigned, QString>{{1, "Piano"}}));
    // The catalogue's key 8193 becomes bank 1, number 1, as 8192 is taken off for the user bank.
    // Preset record 0 is missing as it is in the catalogue's list.
    EXPECT_EQ(list[1], (QMap<unsigned, QString>{{1, "Sample"}}));
}

TEST_F(NameQueriesTest, FavouriteMarksChangeTheDocumentOnlyWhenStored)
{
    // Flag 2 also counts as marked.
    contents.add(ContType_Voice, kUs2Program5, "V", 2);
    bool marked = false;
    EXPECT_EQ(names.voiceFavoritesFlag(10, 5, &marked), MemAPI_Success);
    EXPECT_TRUE(marked);
    EXPECT_EQ(names.voiceFavoritesFlag(10, 5, nullptr), MemAPI_Failure);
    EXPECT_EQ(names.voiceFavoritesFlag(17, 5, &marked), MemAPI_Failure);

    EXPECT_EQ(names.setVoiceFavoritesFlag(10, 5, false), MemAPI_Success);
    // Clearing a mark changes the document just as setting one does.
    EXPECT_EQ(host.documentChanges, 1);
    EXPECT_EQ(mirror.writes.size(), 1u);
    // Program 6 has no record, so the source refuses the mark; bank 17 has no content number at
    // all. Neither may touch the document.
    EXPECT_EQ(names.setVoiceFavoritesFlag(10, 6, true), MemAPI_Failure);
    EXPECT_EQ(names.setVoiceFavoritesFlag(17, 5, true), MemAPI_Failure);
    EXPECT_EQ(host.documentChanges, 1);
}

TEST_F(NameQueriesTest, ClearingAllMarksSendsNothingWhileMidiIsHeldBack)
{
    contents.add(ContType_Voice, kUs2Program5, "V", 1);
    host.stopped = true;
    EXPECT_EQ(names.clearAllVoiceFavoritesFlag(), MemAPI_Success);
    // Held-back MIDI stops only the mirroring. The marks are still cleared and the document still
    // counts as changed.
    EXPECT_TRUE(mirror.writes.empty());
    EXPECT_EQ(host.documentChanges, 1);
    // The wait cursor is shown once and hidden again before the query returns.
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));

    host.stopped = false;
    EXPECT_EQ(names.clearAllVoiceFavoritesFlag(), MemAPI_Success);
    // The mark was already cleared by the first call, yet it is sent now that MIDI flows again.
    EXPECT_EQ(mirror.writes.size(), 1u);

    contents.refuseLists = true;
    EXPECT_EQ(names.clearAllVoiceFavoritesFlag(), MemAPI_Failure);
    host.withCatalog = false;
    // With no catalogue there is nothing to clear, which counts as success although the lists are
    // still refused.
    EXPECT_EQ(names.clearAllVoiceFavoritesFlag(), MemAPI_Success);
}
