// What the import list reads of an editor document: the place texts, the
// entries' names and categories, the banks and places of content numbers,
// and which entries of a file are listed.
#include "addons/importstore/ImportVoiceReader.h"
#include "addons/importstore/VoiceEntryText.h"

#include "ImportStoreTestShell.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/contsrv/project/tests/ScriptedProjectHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;

TEST(ImportVoiceReaderTexts, APlaceReadsAsItsNumberAndItsLetterAndNumberInTheBank)
{
    // Positions count from 0 and both texts from 1, with 16 places to a letter. Position 17 is 1 *
    // 16 + 1, which gives the letter B and the number 02, and 18 as the overall number; 127 is 7 *
    // 16 + 15, which gives H-16.
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, "1  (A-01)"}, {15, "16  (A-16)"}, {16, "17  (B-01)"}, {17, "18  (B-02)"}, {127, "128  (H-16)"}};
    for (const auto& c : cases)
        EXPECT_EQ(positionText(c.position), QString::fromLatin1(c.text)) << c.position;
}

TEST(ImportVoiceReaderTexts, AnEntryGivesItsLastPartAsNameAndItsFirstAsCategoryCode)
{
    // An entry without a colon has no code at all, while a first part that is not a number gives
    // code 0, as in "x:y:Name". An empty last part reads as "---" even if a part before it has
    // text, as in "17:a:".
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
    // The path is ignored, so a test can list entries without a file and with numbers that a
    // written document need not contain. The list is copied out and can be read more than once.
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

// Gives each test a memory API with an empty list; a test that reads entries fills listed first.
class ImportVoiceReaderFile : public testing::Test {
protected:
    std::unique_ptr<ListedFile, ReleaseListedFile> memapi{
        new ListedFile(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, ConsoleMemAPITest::quietProbe())};
};

TEST_F(ImportVoiceReaderFile, AContentNumberGivesItsBankByTheBankSelectPairAndItsPlace)
{
    // The upper two bytes choose the bank and the low byte the place: 0x3F0A7F is bank 10, place
    // 127. In bank 16 the place starts again after 16 numbers, so 0x3F8000 and 0x3F8010 are both
    // place 0, and 0x3F801F, with a low byte of 31, is place 15. Having a place does not make a
    // content importable: 0x3F0005 has bank 0 and place 5 but may not be imported.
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
        // Stops before the empty optional would be read below.
        ASSERT_TRUE(place.has_value()) << std::hex << c.content;
        EXPECT_EQ(place->bank, c.bank) << std::hex << c.content;
        EXPECT_EQ(place->number, c.place) << std::hex << c.content;
        EXPECT_EQ(isImportableContent(c.content), c.importable) << std::hex << c.content;
    }
    EXPECT_FALSE(importPlace(*memapi, 0x7F7F00).has_value()) << "a pair the instrument does not know";
}

TEST_F(ImportVoiceReaderFile, EntriesOfUnknownBanksOrOfATakenPlaceAreLeftOut)
{
    // Two of the six entries must go: 0x7F7F00 has no known bank, and 0x3F8010 falls on the same
    // place as 0x3F8000. The map is walked in rising order of number, so Mix A comes first and
    // keeps the place.
    memapi->listed = {{0x3F0005, "17:Preset"},  {0x3F0900, "33:First"}, {0x3F0901, "Plain"},
                      {0x3F8000, "17:Mix A"},   {0x3F8010, "17:Mix B"},  {0x7F7F00, "17:Nowhere"}};
    const std::optional<QList<ImportVoice>> voices = readImportVoices(*memapi, QStringLiteral("any.V4E"));
    ASSERT_TRUE(voices.has_value());
    QStringList names;
    for (const ImportVoice& voice : *voices)
        names.append(voice.name);
    // The order is that of the content numbers. Preset is in the list although its number is not
    // importable, so being listed and being importable are separate questions.
    EXPECT_EQ(names, (QStringList{"Preset", "First", "Plain", "Mix A"}));
    const ImportVoice& first = (*voices)[1];
    EXPECT_EQ(first.bankName, QStringLiteral("Normal User 1"));
    EXPECT_EQ(first.number, 0);
    // The whole entry text is kept beside the name, with its category code still in front.
    EXPECT_EQ(first.entry, QStringLiteral("33:First"));
    QString main;
    QString sub;
    // The code 33 is 2 * 16 + 1, which fits the main category 2 and the sub category 1 asked for
    // here. The expected names come from the memory API, so the test does not repeat its texts.
    memapi->MAPI_getVoiceCategoryName(2, &main);
    memapi->MAPI_getVoiceSubCategoryName(2, 1, &sub);
    EXPECT_EQ(first.mainCategory, main);
    EXPECT_EQ(first.subCategory, sub);
    // Plain has no code before a colon, so both categories show the placeholder.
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
        // The result of the copy is not looked at here; a seed that is absent shows up when the
        // list is read from the path.
        QFile::copy(QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_import_list/") + QString::fromLatin1(name), path);
        return path;
    };
    const QString seed = seedAsDocument("writer-document");
    std::map<unsigned int, std::string> fromSeed;
    std::map<unsigned int, std::string> fromWriter;
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(seed, fromSeed), MemAPI_Success);
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(written, fromWriter), MemAPI_Success);
    // The listings are compared, not the bytes of the two files.
    EXPECT_EQ(fromSeed, fromWriter);
    const std::optional<QList<ImportVoice>> voices = readImportVoices(*memapi, seed);
    ASSERT_TRUE(voices.has_value());
    // As many voices as entries: no entry of the written document is dropped for an unknown bank
    // or a taken place.
    EXPECT_EQ(voices->size(), qsizetype(fromSeed.size()));
    EXPECT_TRUE(readImportVoiceData(*memapi, seed, voices->first().contentNumber).has_value());
    // A file that is no document gives no value at all, which differs from a document with an
    // empty list.
    EXPECT_FALSE(readImportVoices(*memapi, seedAsDocument("not-a-document")));
}

// The given user voices of an editor document, written again by the
// container's writer alone: a whole document of those voices, as the editor
// writes a store that holds only them.
QByteArray documentOfVoices(const QByteArray& document, const std::set<uint32_t>& numbers)
{
    using namespace ContSrv_vst_kelta_keltb;
    ScriptedProjectHost host("/import-list-seed/");
    // Stands outside the block below, so that both project files are destroyed before its bytes
    // are taken, and written outlives the file that refers to it.
    Data written(OpenMode_Write, 0);
    {
        Data read(OpenMode_Read, uint32_t(document.size()));
        std::memcpy(read.payload(), document.constData(), std::size_t(document.size()));
        uint32_t result = ContRes_Void;
        ProjectFile source(read, OpenMode_Read, &host, 0, result);
        // The checks in this function are EXPECT and not ASSERT, because a fatal GoogleTest
        // assertion can only be used in a function that returns void. The code after a failed
        // check therefore still runs.
        EXPECT_EQ(result, ContRes_Success);
        std::vector<ProjectFile::EntryElement> entries;
        EXPECT_EQ(source.getEntryList(entries, ContType_Voice, numbers), ContRes_Success);
        // The numbers are a set without duplicates, so equal sizes mean that each wanted voice was
        // found in the document.
        EXPECT_EQ(entries.size(), numbers.size());
        std::vector<_ContentInfo> records;
        for (const ProjectFile::EntryElement& entry : entries) {
            // The voice's bytes start eight bytes after the entry's offset and run for dataSize
            // bytes. The pointer looks into the document, and the braces in the next line copy the
            // bytes out of it.
            const auto* payload = reinterpret_cast<const unsigned char*>(document.constData()) + entry.dataOffset + 8;
            host.putFile(ContType_Voice, entry.fileName, {payload, payload + entry.dataSize});
            // The record carries the same file name under which the bytes were just put into the
            // host, and takes number, name, favourite flag and related names over unchanged.
            records.push_back({entry.number, entry.name, entry.fileName, entry.favoriteFlag, entry.relatedNames});
        }
        ProjectFile file(written, OpenMode_Write, &host, 0, result);
        EXPECT_EQ(result, ContRes_Success);
        EXPECT_EQ(file.saveContentData(ContType_Voice, records), ContRes_Success);
    }
    // Clears by pattern what was put under the host's folder, so that a later use of the same path
    // does not find these files.
    File::remove("/import-list-seed/*");
    // This constructor copies the bytes, which is needed because written is destroyed when the
    // function returns.
    return QByteArray(reinterpret_cast<const char*>(written.payload()), qsizetype(written.payloadSize()));
}

// The fuzz target's small whole document: the first and last voice of every
// user bank of a written document, one of them named with a category and
// one without. KELTA_WRITE_IMPORT_LIST_SEEDS=1 writes it into the corpus.
TEST(ImportVoiceReaderSeed, TheSmallSeedIsAWholeDocumentOfAFewUserVoicesOfTheWriter)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    // Both renamed voices are among the numbers chosen below, as 0x3F0900 and 0x3F0A7F, and they
    // must be renamed before the document is written.
    renameBankVoice(*memapi, 9, 0, "33:Categorised"); // Normal User 1
    renameBankVoice(*memapi, 10, 127, "Plain"); // Normal User 2
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("written.V4E"));
    writeDocument(*memapi, written);
    QFile writtenFile(written);
    ASSERT_TRUE(writtenFile.open(QIODevice::ReadOnly));
    // The pairs are the first and last number of each bank: three banks run from 0x00 to 0x7F, or
    // 128 voices, and the last one from 0x00 to 0x1F, or 32 voices.
    const std::set<uint32_t> numbers{0x3F0900, 0x3F097F, 0x3F0A00, 0x3F0A7F, 0x3F0B00, 0x3F0B7F, 0x3F2800, 0x3F281F};
    const QByteArray small = documentOfVoices(writtenFile.readAll(), numbers);

    const QString seed = QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_import_list/small-document");
    QFile seedFile(seed);
    // Only the presence of the variable counts, so a value of 0 also writes the file. The checks
    // further down run in both cases, on the bytes just built.
    if (qEnvironmentVariableIsSet("KELTA_WRITE_IMPORT_LIST_SEEDS")) {
        ASSERT_TRUE(seedFile.open(QIODevice::WriteOnly));
        seedFile.write(small);
    } else {
        ASSERT_TRUE(seedFile.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a change in how the container is written shows here even if
        // the voices still read the same.
        EXPECT_EQ(seedFile.readAll(), small) << "KELTA_WRITE_IMPORT_LIST_SEEDS=1 writes it anew";
    }
    // The fuzz target writes its input under a document's name, as here.
    const QString document = folder.filePath(QStringLiteral("small.V4E"));
    QFile copy(document);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(small);
    // Closing flushes the buffered bytes; without it the reader, which opens the file by its path,
    // could see only part of the document.
    copy.close();
    const std::optional<QList<ImportVoice>> voices = readImportVoices(*memapi, document);
    ASSERT_TRUE(voices.has_value());
    std::set<uint32_t> listed;
    QStringList names;
    for (const ImportVoice& voice : *voices) {
        listed.insert(voice.contentNumber);
        names.append(voice.name);
        EXPECT_TRUE(readImportVoiceData(*memapi, document, voice.contentNumber).has_value()) << voice.contentNumber;
    }
    // Compared as sets, so the order does not matter, but a voice that is lost or added does.
    EXPECT_EQ(listed, numbers);
    // The name is found without its "33:" prefix, so the category code was split off on reading.
    EXPECT_TRUE(names.contains(QStringLiteral("Categorised")));
    EXPECT_TRUE(names.contains(QStringLiteral("Plain")));
}

} // namespace
