// What the import list reads of an editor document: the place texts, the
// entries' names and categories, the banks and places of content numbers,
// and which entries of a file are listed.
#include "addons/importstore/ImportVoiceReader.h"
#include "addons/importstore/VoiceEntryText.h"

#include "ImportStoreTestShell.h"


#include <gtest/gtest.h>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;

TEST(ImportVoiceReaderTexts, APlaceReadsAsItsNumberAndItsLetterAndNumberInTheBank)
{
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, "1  (A-01)"}, {15, "16  (A-16)"}, {16, "17  (B-01)"}, {17, "18  (B-02)"}, {127, "128  (H-16)"}};
    for (const auto& c : cases)
        EXPECT_EQ(positionText(c.position), QString::fromLatin1(c.text)) << c.position;
}

TEST(ImportVoiceReaderTexts, AnEntryGivesItsLastPartAsNameAndItsFirstAsCategoryCode)
{
    const struct {
        const char* entry;
        const char* name;
        std::optional<unsigned> code;
    } cases[] = {
        {"17:Name", "Name", 17u},          {"Name", "Name", std::nullopt}, {"33:", "---", 33u},
        {"x:y:Name", "Name", 0u},          {"", "---", std::nullopt},      {"17:a:", "---", 17u},
    };
    for (const auto& c : cases) {
        const VoiceEntry read = readVoiceEntry(QString::fromLatin1(c.entry));
        EXPECT_EQ(read.name, QString::fromLatin1(c.name)) << c.entry;
        EXPECT_EQ(read.categoryCode, c.code) << c.entry;
    }
}

// The instrument memory API answering the voice list of any file as told.
class ListedFile : public J7RIMemAPI {
public:
    using J7RIMemAPI::J7RIMemAPI;
    int MAPI_getVoiceListFromFile(QString, std::map<unsigned int, std::string>& voices) override
    {
        voices = listed;
        return MemAPI_Success;
    }
    std::map<unsigned int, std::string> listed;
};

struct ReleaseListedFile {
    void operator()(ListedFile* memapi) const { memapi->Release(); }
};

class ImportVoiceReaderFile : public testing::Test {
protected:
    std::unique_ptr<ListedFile, ReleaseListedFile> memapi{
        new ListedFile(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, ConsoleMemAPITest::quietProbe())};
};

TEST_F(ImportVoiceReaderFile, AContentNumberGivesItsBankByTheBankSelectPairAndItsPlace)
{
    const struct {
        unsigned content;
        unsigned bank;
        int place;
        bool importable;
    } cases[] = {
        {0x3F0900, 9, 0, true},   {0x3F0901, 9, 1, true},    {0x3F0A7F, 10, 127, true},
        {0x3F0005, 0, 5, false},  {0x3F8000, 16, 0, true},   {0x3F8010, 16, 0, true},
        {0x3F801F, 16, 15, true},
    };
    for (const auto& c : cases) {
        const std::optional<ImportPlace> place = importPlace(*memapi, c.content);
        ASSERT_TRUE(place.has_value()) << std::hex << c.content;
        EXPECT_EQ(place->bank, c.bank) << std::hex << c.content;
        EXPECT_EQ(place->number, c.place) << std::hex << c.content;
        EXPECT_EQ(isImportableContent(c.content), c.importable) << std::hex << c.content;
    }
    EXPECT_FALSE(importPlace(*memapi, 0x7F7F00).has_value()) << "a pair the instrument does not know";
}

TEST_F(ImportVoiceReaderFile, EntriesOfUnknownBanksOrOfATakenPlaceAreLeftOut)
{
    memapi->listed = {{0x3F0005, "17:Preset"},  {0x3F0900, "33:First"}, {0x3F0901, "Plain"},
                      {0x3F8000, "17:Mix A"},   {0x3F8010, "17:Mix B"},  {0x7F7F00, "17:Nowhere"}};
    const std::optional<QList<ImportVoice>> voices = readImportVoices(*memapi, QStringLiteral("any.V4E"));
    ASSERT_TRUE(voices.has_value());
    QStringList names;
    for (const ImportVoice& voice : *voices)
        names.append(voice.name);
    EXPECT_EQ(names, (QStringList{"Preset", "First", "Plain", "Mix A"}));
    const ImportVoice& first = (*voices)[1];
    EXPECT_EQ(first.bankName, QStringLiteral("Normal User 1"));
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(first.entry, QStringLiteral("33:First"));
    QString main;
    QString sub;
    memapi->MAPI_getVoiceCategoryName(2, &main);
    memapi->MAPI_getVoiceSubCategoryName(2, 1, &sub);
    EXPECT_EQ(first.mainCategory, main);
    EXPECT_EQ(first.subCategory, sub);
    EXPECT_EQ((*voices)[2].mainCategory, QStringLiteral("---"));
    EXPECT_EQ((*voices)[2].subCategory, QStringLiteral("---"));
}

TEST(ImportVoiceReaderSeed, TheFuzzSeedIsADocumentOfTheWriterWithItsUserVoices)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("written.V4E"));
    writeDocument(*memapi, written);
    // The fuzz target writes its input under a document's name, as here.
    const auto seedAsDocument = [&](const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".V4E"));
        QFile::copy(QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_import_list/") + QString::fromLatin1(name), path);
        return path;
    };
    const QString seed = seedAsDocument("writer-document");
    std::map<unsigned int, std::string> fromSeed;
    std::map<unsigned int, std::string> fromWriter;
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(seed, fromSeed), MemAPI_Success);
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(written, fromWriter), MemAPI_Success);
    EXPECT_EQ(fromSeed, fromWriter);
    const std::optional<QList<ImportVoice>> voices = readImportVoices(*memapi, seed);
    ASSERT_TRUE(voices.has_value());
    EXPECT_EQ(voices->size(), qsizetype(fromSeed.size()));
    EXPECT_TRUE(readImportVoiceData(*memapi, seed, voices->first().contentNumber).has_value());
    EXPECT_FALSE(readImportVoices(*memapi, seedAsDocument("not-a-document")));
}

} // namespace
