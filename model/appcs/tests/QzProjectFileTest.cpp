#include "model/appcs/LegacyCategories.h"
#include "model/appcs/QzProjectFile.h"
#include "model/appcs/tests/LegacyStationFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace ContSrv_vst_kelta_keltb;
using namespace LegacyFiles;

class QzProjectFileTest : public LegacyStationFixture {
protected:
    std::unique_ptr<QzProjectFile> open(const Bytes& bytes, uint32_t& result, const std::string& name = "song.T4")
    {
        return std::make_unique<QzProjectFile>(files.write(name, bytes).c_str(), OpenMode_Read, *server, 1, result);
    }
    // The sample files, read; the test stops when they do not read.
    std::unique_ptr<QzProjectFile> openSample(const std::string& code = "K3291", bool withSystem = true)
    {
        const QzFiles sample = sampleQzFiles(code, withSystem);
        files.write("song.T5", sample.waveforms);
        uint32_t result = ContRes_Void;
        auto file = open(sample.project, result);
        EXPECT_EQ(result, ContRes_Success);
        return file;
    }
    static std::vector<uint32_t> numbers(const Entries& entries)
    {
        std::vector<uint32_t> out;
        for (const auto& entry : entries)
            out.push_back(entry.number);
        return out;
    }
    std::string dataFileName(uint32_t type, uint32_t number)
    {
        std::string name;
        server->createDataFilename(type, number, name);
        return name;
    }
    static std::string voicePrefix(uint8_t main, uint8_t sub)
    {
        const uint16_t category = LegacyCategories::getVoiceCategory(main, sub);
        return std::to_string((category & 0xFF) * 16 + (category >> 8)) + ":";
    }
};

TEST_F(QzProjectFileTest, TheHeaderNamesTheModelAndMustCarryTheMagic)
{
    Bytes noMagic = QzFileBuilder("K3152").bytes();
    noMagic[48] = 'X';
    Bytes unknown = QzFileBuilder("K9999").bytes();
    Bytes headerOnly = QzFileBuilder(" 4R63").bytes();
    headerOnly.resize(100);
    struct Case {
        const char* what;
        Bytes bytes;
        uint32_t result;
        QzProjectFile::_ModelType type;
    };
    const Case cases[] = {
        {"unknown code", unknown, ContRes_BadFileFormat, QzProjectFile::ModelType_SorelQz},
        {"known code without magic", noMagic, ContRes_BadFileFormat, QzProjectFile::ModelType_Unconvertible},
        {"four bytes", Bytes{'K', '3', '2', '9'}, ContRes_BadFileFormat, QzProjectFile::ModelType_SorelQz},
        {"header without directory", headerOnly, ContRes_Success, QzProjectFile::ModelType_SorelHx},
        {"empty directory", QzFileBuilder(" 4R18").bytes(), ContRes_Success, QzProjectFile::ModelType_Q57Qz},
    };
    for (const Case& c : cases) {
        uint32_t result = ContRes_Void;
        const auto file = open(c.bytes, result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(file->modelType(), c.type) << c.what;
        EXPECT_TRUE(file->table().empty()) << c.what;
    }
    uint32_t result = ContRes_Void;
    const std::string fifo = files.directory() + "/fifo.T4";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    QzProjectFile notAFile(fifo.c_str(), OpenMode_Read, *server, 1, result);
    EXPECT_EQ(result, ContRes_IllegalFileName) << "a FIFO is refused without blocking";
    QzProjectFile written(files.write("new.T4", {}).c_str(), OpenMode_Write, *server, 1, result);
    EXPECT_EQ(result, ContRes_FileNotFound);
    EXPECT_EQ(written.saveContentData(ContType_Voice, {}), ContRes_WriteError);
}

TEST_F(QzProjectFileTest, EntryNamesAreTrimmedAndMadeSafe)
{
    const auto field = [](const std::string& text, char pad) {
        Bytes bytes;
        putField(bytes, text, 16, pad);
        return bytes;
    };
    struct Case {
        Bytes field;
        uint32_t type;
        std::string name;
    };
    const Case cases[] = {
        {field("Piano", ' '), ContType_Voice, "Piano"},
        {field("Piano", '\0'), ContType_Voice, "Piano"},
        {field("A/B:C", ' '), ContType_Voice, "A_B_C"},
        {field("0001Strings", ' '), ContType_Waveform, "Strings"},
        {field("0001", ' '), ContType_Waveform, ""},
        {field(std::string("Pi\0no", 5), ' '), ContType_Voice, "Pi"},
        {field("ABCDEFGHIJKLMNOPQRS", ' '), ContType_Voice, "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QzProjectFile::trimEntryName(c.field.data(), c.type), c.name);
}

TEST_F(QzProjectFileTest, EveryKindOfContentIsListedWithThisInstrumentsNumbersAndNames)
{
    const auto file = openSample();
    const Entries performances = list(*file, ContType_Performance);
    EXPECT_EQ(numbers(performances), (std::vector<uint32_t>{5, 0x85}));
    const uint16_t piano = LegacyCategories::getPerformanceCategory(2);
    EXPECT_EQ(performances[0].name, std::to_string((piano & 0xFF) * 16 + (piano >> 8)) + ":Piano");

    // Normal, drum, mixing and then sample voices.
    const Entries voices = list(*file, ContType_Voice);
    EXPECT_EQ(numbers(voices), (std::vector<uint32_t>{0x3F0A03, 0x3F0910, 0x3F2805, 0x3F8182, 0x3FC200, 0x3FC202}));
    EXPECT_EQ(voices[0].name, voicePrefix(1, 0) + "A_B_C");
    EXPECT_EQ(voices[0].relatedNames, (std::vector<std::string>{performances[0].fileName}));
    EXPECT_EQ(voices[1].relatedNames, (std::vector<std::string>{dataFileName(ContType_Waveform, 1)}));
    EXPECT_EQ(voices[2].fileName, dataFileName(ContType_Voice, 0x3F2805));
    EXPECT_EQ(file->getContentNumber(ContType_Voice, voices[3].fileName.c_str()), 0x3F8182u);
    std::string sampleName;
    server->getSampleVoiceName(sampleName, 1);
    EXPECT_EQ(voices[4].name, sampleName);
    EXPECT_EQ(voices[4].relatedNames, (std::vector<std::string>{dataFileName(ContType_Waveform, 1)}));
    EXPECT_TRUE(voices[5].relatedNames.empty()) << "no waveform 6";

    const Entries waveforms = list(*file, ContType_Waveform);
    const Entries images = list(*file, ContType_WaveImage);
    ASSERT_EQ(waveforms.size(), 1u);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(waveforms[0].number, 1u);
    EXPECT_EQ(waveforms[0].name, "Strings");
    EXPECT_EQ(waveforms[0].dataOffset, 512u + 32u);
    EXPECT_EQ(waveforms[0].dataSize, 84u + 112u + 84u + 16u);
    EXPECT_EQ(images[0].waveInfos, (std::vector<ProjectFile::_WaveInfo>{{106, WaveId_Void, WaveAddress_Void},
                                                                         {14, WaveId_Void, WaveAddress_Void}}));

    // Arpeggio 7 has no track and is not listed.
    const Entries arpeggios = list(*file, ContType_Arpeggio);
    ASSERT_EQ(numbers(arpeggios), (std::vector<uint32_t>{3}));
    EXPECT_EQ(arpeggios[0].name, "15:UpDown");

    const Entries multis = list(*file, ContType_MultiTemplate);
    ASSERT_EQ(multis.size(), 32u);
    EXPECT_EQ(multis[0].name, "Multi 1");
    EXPECT_EQ(multis[31].number, 31u);
    EXPECT_EQ(multis[1].dataOffset, list(*file, ContType_System)[0].dataOffset + 3095u + 1507u);
    EXPECT_EQ(list(*file, ContType_PatternMulti)[0].dataSize, 200u - 184u);
}

TEST_F(QzProjectFileTest, EachOlderLineHasItsSystemRecordSizeAndOnlySomeHoldMultis)
{
    struct Case {
        const char* code;
        uint32_t systemSize;
        size_t multis;
    };
    for (const Case& c : {Case{"K3291", 3095, 32}, Case{" 4R63", 2084, 32}, Case{" 4R18", 2132, 0}, Case{"K3152", 2132, 32}}) {
        const auto file = openSample(c.code);
        EXPECT_EQ(list(*file, ContType_System)[0].dataSize, c.systemSize) << c.code;
        EXPECT_EQ(list(*file, ContType_MultiTemplate).size(), c.multis) << c.code;
    }
}

TEST_F(QzProjectFileTest, FilesThatBreakTheLayoutAreRefused)
{
    const Entry master{"Master", 1, record(40), 5};
    const auto withMaster = [&](const std::function<void(Bytes&)>& change) {
        Bytes bytes = QzFileBuilder().add("MST", {master}).bytes();
        change(bytes);
        return bytes;
    };
    // Chunk positions of a file with one type: "E" chunk at 512, "D" after it.
    constexpr size_t EntryChunk = 512;
    constexpr size_t DataChunk = 512 + 64;
    Entry wrongKey = master;
    wrongKey.key = 6;
    std::vector<uint32_t> offsets;
    const Bytes wrongKeyBody = generalDataBody({wrongKey}, offsets);
    Bytes head(53, 0);
    Bytes farArpeggio = QzFileBuilder().addPair("ARP", {}, {}, arpeggioBody({{0, head, {Bytes(4, 1)}}})).bytes();
    set32(farArpeggio, 512 + 32 + 32 + 32 + 16, ArpeggioBase - 0x1000);
    Bytes manyRelated = QzFileBuilder().add("NVC", {{"Voice", 1, record(20), 5}}).bytes();
    set32(manyRelated, DataChunk + 32 + 4, 0x10000000);
    const std::vector<Entry> tooMany(QzProjectFile::MaxEntriesPerChunk + 1, master);

    struct Case {
        const char* what;
        Bytes bytes;
        uint32_t result;
    };
    const Case cases[] = {
        {"data head of another key",
         QzFileBuilder().addPair("MST", {master}, offsets, wrongKeyBody).bytes(), ContRes_BadFileFormat},
        {"entry chunk longer than the file", withMaster([](Bytes& b) { set32(b, EntryChunk + 4, 0x10000); }),
         ContRes_ReadError},
        {"entry chunk shorter than its head", withMaster([](Bytes& b) { set32(b, EntryChunk + 4, 16); }),
         ContRes_BadFileFormat},
        {"chunk beyond the file", withMaster([](Bytes& b) { set32(b, 128 + 4, 0x7FFFFFF0); }), ContRes_SeekError},
        {"chunk of another type", withMaster([](Bytes& b) { b[EntryChunk + 1] = 'P'; }), ContRes_BadFileFormat},
        {"record offset beyond 32 bits", withMaster([](Bytes& b) { set32(b, DataChunk + 32 + 8, 0xFFFFFFF0); }),
         ContRes_BadFileFormat},
        {"pattern multi shorter than its head", QzFileBuilder().add("PMT", {{"Pat", 1, record(100), 5}}).bytes(),
         ContRes_BadFileFormat},
        {"arpeggio address outside the file", farArpeggio, ContRes_BadFileFormat},
        {"related records beyond the file", manyRelated, ContRes_SeekError},
        {"more entries than a chunk holds", QzFileBuilder().add("MST", tooMany).bytes(), ContRes_BadFileFormat},
    };
    for (const Case& c : cases) {
        uint32_t result = ContRes_Void;
        open(c.bytes, result);
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST_F(QzProjectFileTest, WaveformsNeedTheirCompanionFile)
{
    const QzFiles sample = sampleQzFiles("K3291", false);
    uint32_t result = ContRes_Void;
    open(sample.project, result, "song.bin");
    EXPECT_EQ(result, ContRes_BadFileFormat) << "no companion: waveforms without images";
    open(sample.project, result, "lonely.t4");
    EXPECT_EQ(result, ContRes_FileNotFound);
    files.write("other.T5", WaveformFileBuilder().bytes());
    open(sample.project, result, "other.T4");
    EXPECT_EQ(result, ContRes_BadFileFormat) << "wave info 0 is not in the list";

    // A directory entry without its data chunk drops the type.
    Bytes entriesOnly = QzFileBuilder().addChunk("EMST", entryChunk("MST", {{"Master", 1, record(8), 5}}, {0})).bytes();
    const auto file = open(entriesOnly, result);
    EXPECT_EQ(result, ContRes_Success);
    EXPECT_TRUE(file->table().empty());
}

TEST_F(QzProjectFileTest, ExtractionConvertsEachRecordWithTheHookOfItsLineAndKind)
{
    struct Case {
        const char* code;
        std::vector<Conversion> voices;
    };
    const Case cases[] = {
        {"K3291",
         {Conversion::NormalVoiceForSorelQz, Conversion::NormalVoiceForSorelQz, Conversion::DrumVoiceForSorelQz,
          Conversion::NormalVoiceForSorelQz, Conversion::SampleVoiceForSorelQz, Conversion::SampleVoiceForSorelQz}},
        {" 4R18",
         {Conversion::NormalVoiceForQ57Qz, Conversion::NormalVoiceForQ57Qz, Conversion::DrumVoiceForSorelQz,
          Conversion::NormalVoiceForQ57Qz}},
    };
    for (const Case& c : cases) {
        const auto file = openSample(c.code, false);
        copying->conversions.clear();
        const Entries voices = list(*file, ContType_Voice);
        const uint32_t result = file->loadVoiceData(voices, {});
        EXPECT_EQ(copying->conversions, c.voices) << c.code;
        if (std::string(c.code) == "K3291") {
            ASSERT_EQ(result, ContRes_Success);
            EXPECT_EQ(dataFile(ContType_Voice, voices[0].fileName), record(20, 1, 0));
            Bytes sampleVoice;
            put16(sampleVoice, 1);
            put32(sampleVoice, static_cast<uint32_t>(voices[4].name.size() + 1));
            putField(sampleVoice, voices[4].name, voices[4].name.size() + 1, '\0');
            EXPECT_EQ(dataFile(ContType_Voice, voices[4].fileName), sampleVoice);
        } else {
            EXPECT_EQ(result, ContRes_DoNothing) << "the line has no sample voices";
        }
    }
}

TEST_F(QzProjectFileTest, ArpeggiosAndWaveformsAreBuiltFromTheirTables)
{
    const auto file = openSample("K3291", false);
    const Entries arpeggios = list(*file, ContType_Arpeggio);
    ASSERT_EQ(file->loadContentData(ContType_Arpeggio, arpeggios), ContRes_Success);
    Bytes expected;
    put32(expected, 53);
    Bytes head(53, 0);
    head[0] = 3;
    std::copy_n("UpDown", 6, head.begin() + 3);
    expected.insert(expected.end(), head.begin(), head.end());
    put32(expected, 6);
    zeros(expected, 0);
    expected.insert(expected.end(), 6, 0xA1);
    put32(expected, 4);
    expected.insert(expected.end(), 4, 0xA2);
    put32(expected, 0);
    put32(expected, 0);
    EXPECT_EQ(dataFile(ContType_Arpeggio, arpeggios[0].fileName), expected);

    Entries waveforms = list(*file, ContType_Waveform);
    Entries images = list(*file, ContType_WaveImage);
    ASSERT_EQ(file->loadWaveData(waveforms, images), ContRes_Success);
    const Bytes waveform = dataFile(ContType_Waveform, waveforms[0].fileName);
    ASSERT_GE(waveform.size(), 4u);
    EXPECT_GT(waveform[0] | waveform[1], 0) << "the waveform holds keybanks";
}

TEST_F(QzProjectFileTest, OnlyArpeggiosWithAHeadAndATrackAreListed)
{
    QzFiles sample = sampleQzFiles("K3291", false);
    const size_t table = chunkPosition(sample.project, "DARP") + 64;
    set32(sample.project, table + 9 * 20, ArpeggioBase + 8); // a track but no head
    set32(sample.project, table + 10 * 20 + 16, ArpeggioBase + 8); // a head but no track
    files.write("song.T5", sample.waveforms);
    uint32_t result = ContRes_Void;
    const auto file = open(sample.project, result);
    ASSERT_EQ(result, ContRes_Success);
    EXPECT_EQ(numbers(list(*file, ContType_Arpeggio)), (std::vector<uint32_t>{3}));
}

TEST_F(QzProjectFileTest, AnUnconvertibleLineListsButExtractsNothing)
{
    const auto file = openSample("K3152", false);
    const Entries performances = list(*file, ContType_Performance);
    ASSERT_EQ(performances.size(), 2u);
    EXPECT_EQ(file->loadPerformanceData(performances), ContRes_BadFileFormat);
    EXPECT_EQ(file->loadVoiceData(list(*file, ContType_Voice), {}), ContRes_BadFileFormat);
    EXPECT_TRUE(copying->conversions.empty());
}

} // namespace
