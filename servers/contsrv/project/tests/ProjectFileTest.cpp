/*
 * Checks the project file format by saving records into a buffer, looking at the bytes and reading
 * them back, sometimes after damaging them. The fixture's write and save let the ProjectFile go
 * out of scope before they copy the buffer, because the chunks are written when it is destroyed;
 * open and readResult parse such bytes again. Data files and wave images come from the scripted
 * host, whose fields set its answers and record the calls, so a test prepares them before the call
 * it checks. Tests that examine the layout depend on the names and sizes chosen in sampleProject.
 */
#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/contsrv/project/tests/ScriptedProjectHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;
using Entry = ProjectFile::EntryElement;
using Progress = ScriptedProjectHost::Progress;

namespace {

std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Big-endian, so the bytes 00 00 00 40 give 64. Nothing checks the bounds: four bytes must exist
// from `at` on.
uint32_t word(const std::vector<unsigned char>& bytes, size_t at)
{
    return BigEndian::load<uint32_t>(bytes.data() + at);
}

// Overwrites four bytes in place and never grows the vector, so offsets worked out earlier stay
// valid.
void setWord(std::vector<unsigned char>& bytes, size_t at, uint32_t value)
{
    BigEndian::store(bytes.data() + at, value);
}

// Takes exactly four characters, since a chunk id has no NUL after it; the next byte already
// belongs to the offset or size.
std::string id(const std::vector<unsigned char>& bytes, size_t at)
{
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

class ProjectFileTest : public testing::Test {
protected:
    void TearDown() override { File::remove((host.root + "*").c_str()); }

    // Writes a project file filled by `fill` and answers its bytes.
    std::vector<unsigned char> write(const std::function<void(ProjectFile&)>& fill)
    {
        // Declared outside the inner block because the file's destructor still writes into it. The
        // payload is complete only after that block has ended.
        Data buffer(OpenMode_Write, 0);
        {
            uint32_t result = 0;
            ProjectFile file(buffer, OpenMode_Write, &host, 7, result);
            EXPECT_EQ(result, ContRes_Success);
            fill(file);
        }
        return std::vector<unsigned char>(buffer.payload(), buffer.payload() + buffer.payloadSize());
    }

    // Saves `records` per type through a project file.
    std::vector<unsigned char> save(const std::map<uint32_t, std::vector<_ContentInfo>>& records)
    {
        // The map yields the types in ascending number, whatever order the caller lists them in,
        // so performances (3) are saved before voices (4).
        return write([&](ProjectFile& file) {
            for (const auto& [type, list] : records)
                EXPECT_EQ(file.saveContentData(type, list), ContRes_Success);
        });
    }

    // Opens `bytes` for reading; the buffer lives as long as the fixture.
    std::unique_ptr<ProjectFile> open(const std::vector<unsigned char>& bytes, uint32_t& result)
    {
        // A second call destroys the buffer of the first, so nothing may be read through a file
        // opened earlier.
        readBuffer = std::make_unique<Data>(OpenMode_Read, static_cast<uint32_t>(bytes.size()));
        // The data pointer of an empty vector may be null, which memcpy must not be given even for
        // zero bytes.
        if (!bytes.empty())
            std::memcpy(readBuffer->payload(), bytes.data(), bytes.size());
        return std::make_unique<ProjectFile>(*readBuffer, OpenMode_Read, &host, 7, result);
    }

    uint32_t readResult(const std::vector<unsigned char>& bytes)
    {
        uint32_t result = 0;
        // The returned file is destroyed at once, so the code comes from the constructor alone:
        // damage must be found on opening, not by a later query.
        open(bytes, result);
        return result;
    }

    // A file of two voices (one playing waveform 3), one performance and the
    // waveform with its two wave images.
    std::vector<unsigned char> sampleProject()
    {
        host.putFile(ContType_Voice, "3F0900-Voice.vce", bytesOf("voice one"));
        host.putFile(ContType_Voice, "3F8002-Voice.vce", bytesOf("sample voice"));
        host.putFile(ContType_Performance, "001-Performance.pfm", bytesOf("performance"));
        // Two keybanks naming wave ids 40 and 41, with 3 and 5000 frames. The host counts two
        // bytes per frame, so the images stored below must hold 6 and 10000 bytes.
        host.putFile(ContType_Waveform, "0003-Waveform.wfm", waveformBytes(40, {3, 5000}));
        host.waveMemory[40] = {1, 2, 3, 4, 5, 6};
        host.waveMemory[41] = std::vector<unsigned char>(10000, 0x5A);
        const _ContentInfo waveform{3, "Strings", "0003-Waveform.wfm", 0, {}};
        // No .wim data file is put on the host: the image bytes are taken from waveMemory, found
        // through the wave ids in the waveform's keybanks.
        return save({
            {ContType_Voice,
             {{0x3F0900, "Piano", "3F0900-Voice.vce", 1, {}},
              {0x3F8002, "Sample", "3F8002-Voice.vce", 0, {"0003-Waveform.wfm"}}}},
            {ContType_Performance, {{1, "Perf", "001-Performance.pfm", 2, {}}}},
            {ContType_Waveform, {waveform}},
            {ContType_WaveImage, {{3, "Strings", "0003-Waveform.wim", 0, {}}}},
        });
    }

    // The test's name in the root keeps the data files of different tests apart. The trailing
    // slash is needed because the host appends the subdirectory name directly.
    ScriptedProjectHost host{std::string("/project-test/") +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "/"};
    std::unique_ptr<Data> readBuffer;
};

TEST_F(ProjectFileTest, EmptyFileIsTheHeaderAloneAndReadsBackEmpty)
{
    const std::vector<unsigned char> bytes = save({});
    ASSERT_EQ(bytes.size(), 64u);
    // Building a string from a char pointer stops at the first NUL, so these two checks also prove
    // that the magic and the version are terminated.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "ORVANE-WSFC");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 16)), "3.0.1");
    EXPECT_EQ(word(bytes, 32), 0u);
    for (size_t i = 36; i < 64; ++i)
        EXPECT_EQ(bytes[i], 0xFF) << i;

    uint32_t result = 0;
    auto file = open(bytes, result);
    EXPECT_EQ(result, ContRes_Success);
    EXPECT_EQ(file->versionIndex(), 5u);
    std::vector<Entry> list;
    // The same missing number is answered differently: nothing to do for a waveform, success with
    // an empty list for a voice. Success therefore does not prove that an entry was found.
    EXPECT_EQ(file->getEntryList(list, ContType_Waveform, 3), ContRes_DoNothing);
    EXPECT_EQ(file->getEntryList(list, ContType_Voice, 3), ContRes_Success);
    EXPECT_TRUE(list.empty());
}

TEST_F(ProjectFileTest, WrittenLayoutFollowsTheDirectoryAndChunkArithmetic)
{
    const std::vector<unsigned char> bytes = sampleProject();
    // Types 3, 4, 5 and 21: four "E" records, then four "D" records.
    ASSERT_EQ(word(bytes, 32), 4u * 16);
    // Entry ids come first in ascending type number, then the data ids in the same order, so
    // record i and record i + 4 belong to one type.
    const std::vector<std::string> ids{"EPFM", "EVCE", "EWFM", "EWIM", "DPFM", "DVCE", "DWFM", "DWIM"};
    // The first chunk follows the directory at 64 + 64 = 128. Each later one starts where the
    // previous ends: its offset plus 8 bytes of id and size plus the stored size.
    uint32_t expected = 64 + 4 * 16;
    for (size_t i = 0; i < ids.size(); ++i) {
        const size_t record = 64 + 8 * i;
        EXPECT_EQ(id(bytes, record), ids[i]);
        const uint32_t offset = word(bytes, record + 4);
        EXPECT_EQ(offset, expected) << ids[i];
        EXPECT_EQ(id(bytes, offset), ids[i]);
        expected = offset + 8 + word(bytes, offset + 4);
    }
    // The last chunk ends exactly at the end of the buffer, so there are neither gaps nor trailing
    // bytes.
    EXPECT_EQ(expected, bytes.size());

    // The voice entry chunk: two entries, the second naming its waveform.
    const uint32_t voices = word(bytes, 64 + 8 + 4);
    // An entry takes 31 bytes plus its strings: 31 + 5 + 16 = 52 for Piano and 31 + 6 + 16 + 18 =
    // 71 for the other, whose 17-character waveform name costs one byte more. With the 12 bytes
    // before the entries this is 135; the stored size leaves out the id and size words, giving
    // 127.
    EXPECT_EQ(word(bytes, voices + 4), 12u + (31 + 5 + 16) + (31 + 6 + 16 + 18) - 8);
    EXPECT_EQ(word(bytes, voices + 8), 2u);
    EXPECT_EQ(id(bytes, voices + 12), "Entr");
    // The entry size likewise omits its own tag and size word, so the 31 bytes count as 23 here
    // and the stored value is 44.
    EXPECT_EQ(word(bytes, voices + 16), 23u + 5 + 16);
    EXPECT_EQ(word(bytes, voices + 24), 9u);   // data size
    EXPECT_EQ(word(bytes, voices + 32), 12u);  // data offset in the data chunk
    EXPECT_EQ(word(bytes, voices + 36), 0x3F0900u);
    // 12 bytes of chunk start and 52 bytes of first entry put the second entry at voices + 64.
    const uint32_t second = voices + 12 + 8 + 23 + 5 + 16;
    // The first data record starts at 12 and takes 8 bytes plus the 9 of "voice one", so the
    // second one starts at 29.
    EXPECT_EQ(word(bytes, second + 20), 12u + 8 + 9);
    // The wave image record: count, then size and bytes per image.
    const uint32_t images = word(bytes, 64 + 8 * 7 + 4);
    // The record size covers the count word and, per image, a size word and the bytes: 4 + 10 +
    // 10004 = 10018.
    EXPECT_EQ(word(bytes, images + 12 + 4), 4u + (4 + 6) + (4 + 10000));
    EXPECT_EQ(word(bytes, images + 20), 2u);
    EXPECT_EQ(word(bytes, images + 24), 6u);
}

TEST_F(ProjectFileTest, ReadingGivesBackWhatWasSaved)
{
    uint32_t result = 0;
    auto file = open(sampleProject(), result);
    ASSERT_EQ(result, ContRes_Success);
    EXPECT_EQ(file->versionIndex(), 5u);

    std::vector<Entry> voices;
    EXPECT_EQ(file->getEntryList(voices, ContType_Voice, ContentNumber_All), ContRes_Success);
    // Asserted rather than expected, because the indexing below would run past a shorter list.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].name, "Piano");
    EXPECT_EQ(voices[0].favoriteFlag, 1);
    EXPECT_EQ(voices[0].dataSize, 9u);
    EXPECT_EQ(voices[1].relatedNames, std::vector<std::string>{"0003-Waveform.wfm"});
    EXPECT_EQ(file->getContentNumber(ContType_Voice, "3F8002-Voice.vce"), 0x3F8002u);
    EXPECT_EQ(file->getContentNumber(ContType_Voice, "none.vce"), ContentNumber_Void);

    std::vector<Entry> images;
    file->getEntryList(images, ContType_WaveImage, 3);
    ASSERT_EQ(images.size(), 1u);
    // Only the sizes survive in the file. Wave id and address come back void, and the caller has
    // to assign new ones before loading the images.
    const std::vector<ProjectFile::_WaveInfo> expected{{6, WaveId_Void, WaveAddress_Void},
                                                       {10000, WaveId_Void, WaveAddress_Void}};
    EXPECT_EQ(images[0].waveInfos, expected);

    std::vector<Entry> selected;
    // The range takes in Piano at 0x3F0900 and leaves out the sample voice at 0x3F8002.
    EXPECT_EQ(file->getEntryList(selected, ContType_Voice, 0x3F0000, 0x3F7FFF), ContRes_Success);
    EXPECT_EQ(selected.size(), 1u);
    // getEntryList appends to the list it is given: the one entry already there plus 0x3F8002
    // makes two. The number 5 exists nowhere and is passed over without an error.
    EXPECT_EQ(file->getEntryList(selected, ContType_Voice, std::set<uint32_t>{0x3F8002, 5}), ContRes_Success);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(file->getEntryList(selected, ContType_Voice, 0x3F0901), ContRes_DoNothing);
}

TEST_F(ProjectFileTest, ExtractionWritesDataFilesAndMovesWaveImages)
{
    uint32_t result = 0;
    auto file = open(sampleProject(), result);
    ASSERT_EQ(result, ContRes_Success);
    const std::vector<unsigned char> originalImage = host.waveMemory[41];
    // With the data files and wave memory emptied, whatever is found afterwards can only have come
    // from the project file.
    File::remove((host.root + "*").c_str());
    host.waveMemory.clear();
    host.performanceUsesUserVoice = true;

    std::vector<Entry> voices, performances, waveforms, images;
    file->getEntryList(voices, ContType_Voice, ContentNumber_All);
    file->getEntryList(performances, ContType_Performance, ContentNumber_All);
    file->getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    file->getEntryList(images, ContType_WaveImage, ContentNumber_All);
    // The images move from ids 40 and 41 to 70 and 71, so the stored waveform must be changed to
    // match.
    images[0].waveInfos[0].waveId = 70;
    images[0].waveInfos[1].waveId = 71;

    EXPECT_EQ(file->loadWaveData(waveforms, images), ContRes_Success);
    EXPECT_EQ(host.waveMemory[70], (std::vector<unsigned char>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(host.waveMemory[71], originalImage);
    const std::vector<unsigned char> waveform = host.fileBytes(ContType_Waveform, "0003-Waveform.wfm");
    WaveformData stored(OpenMode_Read, static_cast<uint32_t>(waveform.size()));
    std::memcpy(stored.payload(), waveform.data(), waveform.size());
    WaveformData::Keybank keybank;
    // Keybank 1 belongs to the second image and must now name 71 instead of the 41 it was saved
    // with.
    ASSERT_EQ(stored.getKeybank(keybank, 1), ContRes_Success);
    EXPECT_EQ(keybank.waveId[0], 71u);

    // Both voices are offered for renumbering, hence two recorded maps. The sample voice is still
    // named after 0003, although the map turns 3 into 9.
    EXPECT_EQ(file->loadVoiceData(voices, {{3, 9}}), ContRes_Success);
    EXPECT_EQ(host.fileBytes(ContType_Voice, "3F0900-Voice.vce"), bytesOf("voice one"));
    EXPECT_EQ(host.exchangedMaps.size(), 2u);
    // The sample voice is named after its waveform, the voice data gets the
    // part after the colon; the normal voice keeps its name.
    EXPECT_EQ(host.registered.back(), (ScriptedProjectHost::Registration{ContType_Voice, 0x3F8002, "272:Waveform 0003"}));
    EXPECT_EQ(host.voiceNames, std::vector<std::string>{"Waveform 0003"});

    // The first load asks the host once and is told that a user voice is used. That answer is
    // kept, so the second load of the same list does not ask again and the count stays at 1.
    EXPECT_EQ(file->loadPerformanceData(performances), ContRes_Success);
    EXPECT_TRUE(file->userVoiceFound());
    EXPECT_EQ(file->loadPerformanceData(performances), ContRes_Success);
    EXPECT_EQ(host.userVoiceQuestions, 1);
}

TEST_F(ProjectFileTest, ExtractionStopsAtTheFirstFailure)
{
    uint32_t result = 0;
    auto file = open(sampleProject(), result);
    ASSERT_EQ(result, ContRes_Success);
    std::vector<Entry> voices, waveforms, images;
    file->getEntryList(voices, ContType_Voice, ContentNumber_All);
    file->getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    file->getEntryList(images, ContType_WaveImage, ContentNumber_All);

    // A waveform without its images is an error, while images without a waveform are not.
    EXPECT_EQ(file->loadWaveData(waveforms, {}), ContRes_BadFileFormat);
    EXPECT_EQ(file->loadWaveData({}, images), ContRes_Success);

    // Renumbering comes before registration: when it fails, its code is passed on and no voice has
    // been registered.
    host.exchangeResult = ContRes_DoNothing;
    EXPECT_EQ(file->loadVoiceData(voices, {}), ContRes_DoNothing);
    EXPECT_TRUE(host.registered.empty());

    host.exchangeResult = ContRes_Success;
    host.registerResult = ContRes_NoEmptyNumber;
    // The host records a registration before it answers, so a single record shows that loading
    // stopped at the first of the two voices.
    EXPECT_EQ(file->loadContentData(ContType_Voice, voices), ContRes_NoEmptyNumber);
    EXPECT_EQ(host.registered.size(), 1u);

    // The data record holds 9 bytes and the entry now claims 10; the mismatch is refused.
    Entry wrongSize = voices[0];
    wrongSize.dataSize += 1;
    EXPECT_EQ(file->extractDataFile(ContType_Voice, wrongSize), ContRes_BadFileFormat);
}

TEST_F(ProjectFileTest, SavingKeepsOrDropsRecordsWhoseDataFileIsMissing)
{
    host.putFile(ContType_Voice, "a.vce", bytesOf("a"));
    host.putFile(ContType_Waveform, "0001-Waveform.wfm", waveformBytes(1, {}));
    // save expects success for each type, so a missing data file is no error at this point. Voice
    // B stays as a record of size 0, waveform 2 is dropped, and the arpeggio type vanishes because
    // its only record is dropped.
    const std::vector<unsigned char> bytes = save({
        {ContType_Voice, {{0x3F0900, "A", "a.vce", 0, {}}, {0x3F0901, "B", "missing.vce", 0, {}}}},
        {ContType_Waveform, {{1, "W", "0001-Waveform.wfm", 0, {}}, {2, "X", "0002-Waveform.wfm", 0, {}}}},
        {ContType_Arpeggio, {{1, "Gone", "001-Arpeggio.arp", 0, {}}}},
    });
    uint32_t result = 0;
    auto file = open(bytes, result);
    // The waveform without wave image makes the pairs unequal.
    EXPECT_EQ(result, ContRes_BadFileFormat);
    std::vector<Entry> voices, waveforms;
    // The entries can still be queried although opening reported an error.
    file->getEntryList(voices, ContType_Voice, ContentNumber_All);
    file->getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[1].dataSize, 0u);
    EXPECT_EQ(waveforms.size(), 1u);
    EXPECT_EQ(file->table().count(ContType_Arpeggio), 0u);

    // A file opened for reading refuses even an empty list, which succeeds on a file opened for
    // writing.
    EXPECT_EQ(file->saveContentData(ContType_Voice, {}), ContRes_PermissionDenied);
}

TEST_F(ProjectFileTest, AnEmptyListDropsATypeSavedBefore)
{
    host.putFile(ContType_Arpeggio, "001-Arpeggio.arp", bytesOf("arp"));
    const std::vector<unsigned char> bytes = write([](ProjectFile& file) {
        file.saveContentData(ContType_Arpeggio, {{1, "Arp", "001-Arpeggio.arp", 0, {}}});
        EXPECT_EQ(file.table().count(ContType_Arpeggio), 1u);
        // An empty list removes the type's table entry instead of leaving one with no records, so
        // the closed file shrinks to the 64-byte header.
        EXPECT_EQ(file.saveContentData(ContType_Arpeggio, {}), ContRes_Success);
        EXPECT_TRUE(file.table().empty());
    });
    EXPECT_EQ(bytes.size(), 64u);
}

TEST_F(ProjectFileTest, WritingReportsProgressStepsAndOneFinalValue)
{
    host.putFile(ContType_Arpeggio, "001-Arpeggio.arp", bytesOf("arp"));
    host.putFile(ContType_Song, "001-Song.sng", bytesOf("song"));
    const std::map<uint32_t, std::vector<_ContentInfo>> records{
        {ContType_Arpeggio, {{1, "Arp", "001-Arpeggio.arp", 0, {}}}},
        {ContType_Song, {{1, "Song", "001-Song.sng", 0, {}}}},
    };
    // Two types: step 1000 / 8 = 125.
    save(records);
    // The values run from 2 * 125 = 250 to 7 * 125 = 875, and the end value takes the place of the
    // last step.
    const std::vector<Progress> complete{{250, ContRes_Success}, {375, ContRes_Success}, {500, ContRes_Success},
                                         {625, ContRes_Success}, {750, ContRes_Success}, {875, ContRes_Success},
                                         {ProgressValue_End, ContRes_Success}};
    EXPECT_EQ(host.progressReports, complete);

    struct Case {
        const char* what;
        size_t cancelAfterReports;
        const char* removedFile;
        Progress final;
        size_t reports;
    };
    // Cancelling after n reports leaves those n and one final report, so 1, 4 and 5 give 2, 5 and
    // 6. The missing song also ends at 6, after the arpeggio's data went through; the final value
    // tells the two apart. A cancelled write keeps the success code.
    const Case cases[] = {
        {"cancelled before the header", 1, nullptr, {ProgressValue_CancelEnd, ContRes_Success}, 2},
        {"cancelled within the first data chunk", 4, nullptr, {ProgressValue_CancelEnd, ContRes_Success}, 5},
        {"cancelled after the first data chunk", 5, nullptr, {ProgressValue_CancelEnd, ContRes_Success}, 6},
        {"data file gone", SIZE_MAX, "001-Song.sng", {ProgressValue_ErrorEnd, ContRes_InvalidParameter}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One host serves all the cases, and its cancel answer depends on the number of reports,
        // so each case must start from none.
        host.progressReports.clear();
        host.cancelAfterReports = c.cancelAfterReports;
        write([&](ProjectFile& file) {
            for (const auto& [type, list] : records)
                file.saveContentData(type, list);
            // Removed after saving has recorded the file but before the destructor copies its
            // data, so the failure appears in the write itself.
            if (c.removedFile)
                File::remove(host.path(ContType_Song, c.removedFile).c_str());
        });
        // The count is never 0, so passing this assertion also makes back() valid below.
        ASSERT_EQ(host.progressReports.size(), c.reports);
        EXPECT_EQ(host.progressReports.back(), c.final);
        // Puts back the song for the next case; where it was not removed, it is replaced with the
        // same bytes.
        host.putFile(ContType_Song, "001-Song.sng", bytesOf("song"));
    }
}

TEST_F(ProjectFileTest, ADataFileShorterThanRecordedEndsTheWriteAsBadFormat)
{
    host.putFile(ContType_Song, "001-Song.sng", bytesOf("a long song"));
    // The save records 11 bytes for "a long song", and only 5 are left when the destructor copies
    // the file.
    write([this](ProjectFile& file) {
        file.saveContentData(ContType_Song, {{1, "Song", "001-Song.sng", 0, {}}});
        host.putFile(ContType_Song, "001-Song.sng", bytesOf("short"));
    });
    EXPECT_EQ(host.progressReports.back(), (Progress{ProgressValue_ErrorEnd, ContRes_BadFileFormat}));
}

TEST_F(ProjectFileTest, ReadWriteModeAndWritingIntoAReadBufferAreRefused)
{
    Data readOnly(OpenMode_Read, 0);
    uint32_t result = 0;
    { ProjectFile file(readOnly, OpenMode_ReadWrite, &host, 7, result); }
    // The unsupported mode is reported by the constructor. The read-only buffer is judged by the
    // last progress report instead, which exists once the block has destroyed the file.
    EXPECT_EQ(result, ContRes_UnknownError);
    { ProjectFile file(readOnly, OpenMode_Write, &host, 7, result); }
    EXPECT_EQ(host.progressReports.back(), (Progress{ProgressValue_ErrorEnd, ContRes_WriteError}));
}

TEST_F(ProjectFileTest, MalformedFilesAreRefusedWithTheirCode)
{
    const std::vector<unsigned char> valid = sampleProject();
    // Directory record 1 is EVCE and record 3 is EWIM; the word after each id is the chunk's
    // offset.
    const uint32_t voiceEntries = word(valid, 64 + 8 + 4);
    const uint32_t imageEntries = word(valid, 64 + 24 + 4);
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> change;
        uint32_t result;
    };
    // In an entry chunk, +4 is the chunk size, +8 the count, +12 the first tag, +16 the entry
    // size, +24 the data size and +32 the data offset; 64 + 56 + 4 is the offset word of DWIM. An
    // offset that overflows is bad format, whereas 0x00100000 merely lies beyond this small file
    // and gives a seek error.
    const Case cases[] = {
        {"header cut short", [](auto& b) { b.resize(63); }, ContRes_ReadError},
        {"magic without its NUL", [](auto& b) { b[11] = 'X'; }, ContRes_BadFileFormat},
        {"directory size not a multiple of 8", [](auto& b) { setWord(b, 32, 60); }, ContRes_ReadError},
        {"directory past the end", [](auto& b) { setWord(b, 32, 0x7FFFFFF8); }, ContRes_ReadError},
        {"entry chunk outside the file", [](auto& b) { setWord(b, 64 + 12, 0xFFFFFF00); }, ContRes_SeekError},
        {"entry chunk of another type", [&](auto& b) { b[voiceEntries + 1] = 'X'; }, ContRes_BadFileFormat},
        {"chunk size past the end", [&](auto& b) { setWord(b, voiceEntries + 4, 0x10000000); }, ContRes_BadFileFormat},
        {"entry count beyond the chunk", [&](auto& b) { setWord(b, voiceEntries + 8, 0xFFFFFFFF); },
         ContRes_BadFileFormat},
        {"entry tag", [&](auto& b) { b[voiceEntries + 12] = 'e'; }, ContRes_BadFileFormat},
        {"entry size past its chunk", [&](auto& b) { setWord(b, voiceEntries + 16, 5000); }, ContRes_BadFileFormat},
        {"entry shorter than its fields", [&](auto& b) { setWord(b, voiceEntries + 16, 10); }, ContRes_ReadError},
        {"data offset overflowing", [&](auto& b) { setWord(b, imageEntries + 32, 0xFFFFFFF0); }, ContRes_BadFileFormat},
        {"wave image record elsewhere", [&](auto& b) { setWord(b, imageEntries + 32, 0x00100000); }, ContRes_SeekError},
        {"wave image record size", [&](auto& b) { setWord(b, imageEntries + 24, 7); }, ContRes_BadFileFormat},
        {"image count beyond the record",
         [&](auto& b) { setWord(b, word(b, 64 + 56 + 4) + 20, 0x40000000); }, ContRes_BadFileFormat},
        {"image past its record", [&](auto& b) { setWord(b, word(b, 64 + 56 + 4) + 24, 0x7FFFFFFF); },
         ContRes_SeekError},
    };
    // The unchanged bytes must open first, or a failure below could be due to the sample and not
    // to the change.
    EXPECT_EQ(readResult(valid), ContRes_Success);
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        std::vector<unsigned char> bytes = valid;
        c.change(bytes);
        EXPECT_EQ(readResult(bytes), c.result) << c.what;
    }
}

TEST_F(ProjectFileTest, DirectoryRecordsWithoutTheirPairOrWithUnknownIdsAreSkipped)
{
    // Only directory records are renamed and the chunks stay where they are. A type needs both its
    // records to enter the table, and losing one is not an error.
    std::vector<unsigned char> bytes = sampleProject();
    bytes[64 + 8 * 5] = 'X';        // "DVCE" becomes unknown: voices lack a data chunk
    bytes[64 + 8 * 0 + 1] = 'Q';    // "EPFM" becomes unknown: performances lack an entry chunk
    bytes[16] = '2';                // version "2.0.1"
    uint32_t result = 0;
    auto file = open(bytes, result);
    EXPECT_EQ(result, ContRes_Success);
    EXPECT_EQ(file->table().count(ContType_Voice), 0u);
    EXPECT_EQ(file->table().count(ContType_Performance), 0u);
    EXPECT_EQ(file->table().count(ContType_Waveform), 1u);

    bytes[18] = '0';
    bytes[20] = '0';                // version "2.0.0"
    // Version "2.0.0" has index 3, against 5 for the "3.0.1" that saving writes.
    EXPECT_EQ(open(bytes, result)->versionIndex(), 3u);
}

TEST(ProjectFileChunkIds, MapBetweenTypesAndIds)
{
    struct Case {
        const char* id;
        uint32_t type;
    };
    // An id needs D or E in front of three known letters, in capitals: "XVCE", "Dxyz" and "eVCE"
    // all give 0, as does an empty id.
    const Case cases[] = {{"DVCE", 4}, {"EVCE", 4}, {"EWIM", 21}, {"DAPM", 42}, {"ERBD", 43}, {"EMLT", 1},
                          {"XVCE", 0}, {"Dxyz", 0}, {"", 0},      {"eVCE", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ProjectFile::getContentType(c.id), c.type) << c.id;
    EXPECT_STREQ(ProjectFile::getEntryChunkId(ContType_SeqChain), "ESQC");
    EXPECT_STREQ(ProjectFile::getDataChunkId(ContType_SongMulti), "DSMT");
    EXPECT_STREQ(ProjectFile::getEntryChunkId(ContType_PresetSong), "");
    EXPECT_STREQ(ProjectFile::getDataChunkId(43), "DRBD");
    // Types without a chunk id answer an empty string and not null, so the result can be compared
    // directly.
    EXPECT_STREQ(ProjectFile::getDataChunkId(44), "");
    EXPECT_STREQ(ProjectFile::getDataChunkId(0), "");
}

} // namespace
