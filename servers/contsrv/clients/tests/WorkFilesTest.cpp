/*
 * These tests run a connected Work through its file calls on real files below the test station's
 * directories. A content type and number become a path, the path an open file, the file receives a
 * buffer through closeData, and closeDataFile then gives the verdict, which may delete what was
 * just written. Sample files, backups and waveform files go through calls of their own with
 * similar result codes. Output arguments are often preset to a marker such as "kept" or 5, so that
 * a refused call can be seen to leave them alone.
 */
#include "servers/contsrv/clients/tests/WorkFixture.h"

#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/WavFile.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace WorkTest {
namespace {

using WorkFilesTest = WorkFixture;

TEST_F(WorkFilesTest, DataFilePathsOfUserPresetAndUnusedContents)
{
    std::string path;
    EXPECT_EQ(work->getDataFilePath(ContType_Voice, 0x3F0900, path), ContRes_Success);
    EXPECT_EQ(path, work->workDirectory() + "voice/3F0900-Voice.vce");
    // The test stores nothing under 0x3F7777, yet the call succeeds: a path follows from type and
    // number and does not promise a file.
    EXPECT_EQ(work->getDataFilePath(ContType_Voice, 0x3F7777, path), ContRes_Success);
    EXPECT_EQ(path, work->workDirectory() + "voice/3F7777-Voice.vce");
    // A preset number leads to the preset directory and to the file name its index record gives,
    // p0.vce, instead of a name built from the number.
    EXPECT_EQ(work->getDataFilePath(ContType_Voice, PresetVoice, path), ContRes_Success);
    EXPECT_EQ(path, work->presetDirectory() + "voice/p0.vce");
    // Voice file names carry the number as six hex digits, master names as three padded digits, so
    // 1 becomes 001.
    EXPECT_EQ(work->getDataFilePath(ContType_Master, 1, path), ContRes_Success);
    EXPECT_EQ(path, work->workDirectory() + "master/001-Master.mst");
    // The marker shows that a number out of range leaves the output string as it was.
    path = "kept";
    EXPECT_EQ(work->getDataFilePath(ContType_Master, 5, path), ContRes_DoNothing);
    EXPECT_EQ(path, "kept");
    EXPECT_EQ(work->getDataFilePath(ContType_Arpeggio, ContentNumber_Temporary, path), ContRes_Success);
    EXPECT_EQ(path, work->workDirectory() + "arpeggio/999-Arpeggio.arp");
}

TEST_F(WorkFilesTest, DataFilesReadAndWriteThroughTheStoreButPresetsOnlyRead)
{
    std::string path;
    work->getDataFilePath(ContType_Voice, 0x3F0902, path);
    DataFile* file = work->openDataFile(path.c_str(), OpenMode_Read);
    // The path is valid but no file exists yet, so reading gives null, while the write open below
    // creates the file.
    EXPECT_EQ(file, nullptr);
    file = work->openDataFile(path.c_str(), OpenMode_Write);
    ASSERT_NE(file, nullptr);
    // The buffer goes to the file here; closeDataFile afterwards checks the result and ends the
    // use of the handle.
    EXPECT_EQ(file->closeData(filled(64)), ContRes_Success);
    EXPECT_EQ(work->closeDataFile(file, ContType_Voice), ContRes_Success);
    file = work->openDataFile(path.c_str(), OpenMode_Read);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->length(), 64u);
    EXPECT_EQ(work->closeDataFile(file, ContType_Voice), ContRes_Success);

    std::string preset;
    work->getDataFilePath(ContType_Voice, PresetVoice, preset);
    const unsigned char byte = 1;
    // Putting the preset file on disk first means that the null below comes from the write mode
    // and not from an absent file.
    File::setFile(preset.c_str(), &byte, 1);
    EXPECT_EQ(work->openDataFile(preset.c_str(), OpenMode_Write), nullptr);
    file = work->openDataFile(preset.c_str(), OpenMode_Read);
    EXPECT_NE(file, nullptr);
    work->closeDataFile(file, 0);
    EXPECT_EQ(work->closeDataFile(nullptr, ContType_Voice), ContRes_DoNothing);
}

TEST_F(WorkFilesTest, AWriteBeyondItsBudgetIsRemovedAndFails)
{
    struct Case {
        uint32_t type;
        uint32_t number;
        size_t bytes;
        uint32_t result;
    };
    // The contents must exist before the loop, which asserts that a path is found for number 0 of
    // these types.
    add(ContType_Pattern, 0, "Pattern", "p");
    add(ContType_Song, 0, "Song", "s");
    add(ContType_Arpeggio, 0, "Arp", "a");
    // For patterns 1025 KiB is refused and 1000 KiB accepted. The limit depends on the type: a
    // voice of 4097 KiB fails and one of 100 KiB passes. The order matters at the end, because the
    // last row leaves a pattern file of 1000 KiB on disk for the check after the loop.
    const Case cases[] = {
        {ContType_Pattern, 0, 1025 * 1024, ContRes_SequencerMemoryFull},
        {ContType_Song, 0, 1025 * 1024, ContRes_SequencerMemoryFull},
        {ContType_Arpeggio, 0, 1025 * 1024, ContRes_ArpeggioMemoryFull},
        {ContType_Voice, 0x3F0900, 4097 * 1024, ContRes_DiskFull},
        {ContType_Voice, 0x3F0900, 100 * 1024, ContRes_Success},
        {ContType_Pattern, 0, 1000 * 1024, ContRes_Success},
    };
    for (const Case& c : cases) {
        std::string path;
        ASSERT_EQ(work->getDataFilePath(c.type, c.number, path), ContRes_Success);
        DataFile* file = work->openDataFile(path.c_str(), OpenMode_Write);
        ASSERT_NE(file, nullptr);
        file->closeData(filled(c.bytes));
        EXPECT_EQ(work->closeDataFile(file, c.type), c.result) << path;
        // A refused file has to be gone from disk, not merely reported; a leftover would go on
        // using up the budget.
        EXPECT_EQ(File::exists(path.c_str()), c.result == ContRes_Success) << path;
    }
    // The pattern's own multi does not count against the budget.
    putBytes(ContType_PatternMulti, 0, 600 * 1024);
    // The pattern still holds 1000 KiB and its multi now 600 KiB. Together that is 1600 KiB, more
    // than the 1025 KiB refused above, so success here shows that the multi is left out of the
    // sum. Closing a file opened for ReadWrite repeats the check without new data, and a failed
    // open would show too, since closing null returns ContRes_DoNothing.
    std::string pattern;
    work->getDataFilePath(ContType_Pattern, 0, pattern);
    EXPECT_EQ(work->closeDataFile(work->openDataFile(pattern.c_str(), OpenMode_ReadWrite), ContType_Pattern),
              ContRes_Success);
}

TEST_F(WorkFilesTest, TwoClientsClosingAtOnceNeverBothFailWhatOneAloneFits)
{
    // A second client with its own port shares the manager, so the two closings below run through
    // separate Work objects.
    RecordingWork other(manager.get(), "Port_OtherWork");
    add(ContType_Arpeggio, 0, "A", "a");
    add(ContType_Arpeggio, 1, "B", "b");
    for (int round = 0; round < 20; ++round) {
        // Two arpeggios of 600 KiB make 1200 KiB, which is too much together, while one alone
        // fits. Both are filled before either thread starts, so the closings compete over the same
        // state.
        DataFile* files[2];
        for (uint32_t n : {0u, 1u}) {
            std::string path;
            work->getDataFilePath(ContType_Arpeggio, n, path);
            files[n] = work->openDataFile(path.c_str(), OpenMode_Write);
            files[n]->closeData(filled(600 * 1024));
        }
        // Both threads add to the counter, hence the atomic.
        std::atomic<int> passed{0};
        std::thread first([&] { passed += work->closeDataFile(files[0], ContType_Arpeggio) == ContRes_Success; });
        std::thread second([&] { passed += other.closeDataFile(files[1], ContType_Arpeggio) == ContRes_Success; });
        first.join();
        second.join();
        // Zero would mean that both closings counted the other's file and gave up; two would mean
        // that the budget was exceeded unnoticed.
        EXPECT_EQ(passed, 1) << round;
    }
}

TEST_F(WorkFilesTest, SampleFilesAreChosenByExtensionAndNumberedInTheirFolder)
{
    struct Case {
        const char* name;
        bool wav;
        bool aif;
    };
    // The extension counts in lower and upper case, but it has to match whole: .aiff is refused
    // although .aif is accepted.
    const Case cases[] = {{"a.wav", true, false}, {"b.WAV", true, false}, {"c.aif", false, true},
                          {"d.AIF", false, true}, {"e.aiff", false, false}, {"f", false, false}};
    for (const Case& c : cases) {
        uint32_t result = 0;
        GenericWaveFile* file =
            work->createGenericWaveFile((storage() + c.name).c_str(), OpenMode_Write, result);
        // A dynamic_cast of null gives null, so the refused names pass these two checks with false
        // in both columns.
        EXPECT_EQ(dynamic_cast<WavFile*>(file) != nullptr, c.wav) << c.name;
        EXPECT_EQ(dynamic_cast<AifFile*>(file) != nullptr, c.aif) << c.name;
        if (!file) {
            EXPECT_EQ(result, ContRes_IllegalFileName) << c.name;
        }
        EXPECT_EQ(work->closeWaveFile(file, true), file ? ContRes_Success : ContRes_DoNothing);
    }

    std::filesystem::create_directories(storage() + "takes");
    // One byte is enough to occupy a number: with 000 and 001 present, the next file becomes 002.
    for (const char* taken : {"/000.wav", "/001.wav"}) {
        const unsigned char byte = 0;
        File::setFile((storage() + "takes" + taken).c_str(), &byte, 1);
    }
    std::string path;
    uint32_t result = 0;
    GenericWaveFile* file = work->createWaveFile("takes", path, result);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(path, storage() + "takes/002.wav");
    EXPECT_EQ(work->closeWaveFile(file, false), ContRes_Success);
    // The folder has to be given, to exist already and to be relative: null and the absolute /tmp
    // are illegal names, and a missing folder is reported instead of being created.
    EXPECT_EQ(work->createWaveFile(nullptr, path, result), nullptr);
    EXPECT_EQ(result, ContRes_IllegalFileName);
    EXPECT_EQ(work->createWaveFile("missing", path, result), nullptr);
    EXPECT_EQ(result, ContRes_FileNotFound);
    EXPECT_EQ(work->createWaveFile("/tmp", path, result), nullptr);
    EXPECT_EQ(result, ContRes_IllegalFileName);
    EXPECT_EQ(work->openWaveFile("takes/009.wav", result), nullptr);
    EXPECT_EQ(result, ContRes_FileNotFound);
}

TEST_F(WorkFilesTest, BackupsStayInsideTheWorkAndStorageDirectories)
{
    const std::string path = work->workDirectory() + "voice/3F0900-Voice.vce";
    const unsigned char original = 1;
    File::setFile(path.c_str(), &original, 1);
    std::string backup;
    EXPECT_EQ(work->getBackupFileNames(path.c_str(), backup), ContRes_Success);
    // The backup keeps the file name but drops the type folder: voice/3F0900-Voice.vce goes to
    // backup/3F0900-Voice.vce.
    EXPECT_EQ(backup, work->workDirectory() + "backup/3F0900-Voice.vce");
    EXPECT_EQ(work->createBackupDataFile(path.c_str()), ContRes_Success);
    // Creating a backup moves the file away, so the original place is free for a new version.
    EXPECT_FALSE(File::exists(path.c_str()));
    EXPECT_TRUE(File::exists(backup.c_str()));
    EXPECT_EQ(work->restoreBackupDataFile(path.c_str()), ContRes_Success);
    EXPECT_EQ(File::filesize(path.c_str()), 1u);
    // A backup that is given up goes; the file stays.
    EXPECT_EQ(work->createBackupDataFile(path.c_str()), ContRes_Success);
    // This stands for the new version written after the backup; giving up the backup must not
    // touch it.
    File::setFile(path.c_str(), &original, 1);
    EXPECT_EQ(work->removeBackupDataFile(path.c_str()), ContRes_Success);
    EXPECT_FALSE(File::exists(backup.c_str()));
    EXPECT_EQ(File::filesize(path.c_str()), 1u);
    // Without a backup the restore removes the file.
    EXPECT_EQ(work->restoreBackupDataFile(path.c_str()), ContRes_Success);
    EXPECT_FALSE(File::exists(path.c_str()));
    EXPECT_EQ(work->getBackupFileNames("relative", backup), ContRes_IllegalFileName);

    const std::string outside = "/etc/hostname";
    // This path begins with the work directory and then climbs out of it, so comparing the
    // beginning of the string would not be enough to refuse it.
    const std::string escape = work->workDirectory() + "../../../outside.vce";
    // The file has to exist, or the refusals could be mistaken for a missing file. It must also
    // survive the loop: a restore without a backup removes its target, as seen above.
    File::setFile(escape.c_str(), &original, 1);
    for (const std::string& foreign : {outside, escape}) {
        EXPECT_EQ(work->createBackupDataFile(foreign.c_str()), ContRes_IllegalFileName) << foreign;
        EXPECT_EQ(work->restoreBackupDataFile(foreign.c_str()), ContRes_IllegalFileName) << foreign;
    }
    EXPECT_TRUE(File::exists(escape.c_str()));
    File::remove(escape.c_str());
}

TEST_F(WorkFilesTest, StorageFreeSizeAndFilesOnStorage)
{
    uint64_t freeSize = 5;
    // The storage root itself is refused just like a path outside it, and both leave the marker 5
    // in place. The missing folder below the root fails too, but sets the size to zero.
    EXPECT_EQ(work->getStorageDeviceFreeSize(storage().c_str(), freeSize), ContRes_InvalidParameter);
    EXPECT_EQ(work->getStorageDeviceFreeSize("/elsewhere/usb", freeSize), ContRes_InvalidParameter);
    EXPECT_EQ(freeSize, 5u);
    EXPECT_NE(work->getStorageDeviceFreeSize((storage() + "nothing/a").c_str(), freeSize), ContRes_Success);
    EXPECT_EQ(freeSize, 0u);

    std::string path;
    EXPECT_EQ(work->createDataFilePathOnStorage(path), ContRes_Success);
    // A result of 0 from rfind starting at position 0 means that the path begins with the storage
    // directory.
    EXPECT_EQ(path.rfind(storage(), 0), 0u);
    // The call creates the file as well as choosing its name.
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(WorkFilesTest, WaveformFilesOfKnownWaveformsAndTheDummy)
{
    addWaveform(2, "256:W", 10, 3);
    WaveformFile* file = work->openWaveformFile(2, OpenMode_Read);
    ASSERT_NE(file, nullptr);
    EXPECT_GT(file->length(), 0u);
    EXPECT_EQ(work->closeWaveformFile(file), ContRes_Success);
    EXPECT_EQ(work->openWaveformFile(20, OpenMode_Read), nullptr);
    // Number 0 is the dummy waveform, which opens for writing although this test adds nothing
    // under it.
    file = work->openWaveformFile(0, OpenMode_Write);
    ASSERT_NE(file, nullptr);
    file->closeData(filled(4097 * 1024));
    // The path is copied while the file is still open, because the handle is not used after
    // closing.
    const std::string path = file->path();
    // A voice of the same 4097 KiB ends with ContRes_DiskFull; waveforms have their own code, but
    // the file is removed in the same way.
    EXPECT_EQ(work->closeWaveformFile(file), ContRes_WaveformFull);
    EXPECT_FALSE(File::exists(path.c_str()));
}

} // namespace
} // namespace WorkTest
