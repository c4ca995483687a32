#include "model/appcs/tests/StationFixture.h"

#include "model/appcs/QzProjectFile.h"
#include "model/appcs/VjProjectFile.h"
#include "model/appcs/tests/LegacyFileBuilder.h"
#include "servers/contsrv/clients/tests/StorageFixture.h"

#include <fstream>

namespace StationTest {
namespace {

using StorageTest::RecordingStorage;

// Test spellings of the older project-file extensions: ".L00" to ".L19" in
// the order of LegacyFile.
LegacyExtensions projectExtensions()
{
    LegacyExtensions::Spellings spellings;
    for (size_t i = 0; i < spellings.size(); ++i)
        spellings[i] = ".L" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return LegacyExtensions(spellings);
}

std::string extensionOf(LegacyFile file, bool lowerCase = false)
{
    const size_t i = static_cast<size_t>(file);
    return std::string(lowerCase ? ".l" : ".L") + (i < 10 ? "0" : "") + std::to_string(i);
}

void writeFile(const std::string& path, const LegacyFiles::Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A station that names older files by the test spellings; its storage
// directory holds the files, a storage client saves and opens them.
class StationProjectFileTest : public StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        server->setLegacyExtensions(projectExtensions());
        storage = std::make_unique<RecordingStorage>(manager.get(), true);
        directory = server->storageDirectoryPath();
    }
    void TearDown() override
    {
        storage.reset();
        StationFixture::TearDown();
    }

    // Opens `name` of the storage directory for reading.
    std::unique_ptr<ProjectFile> open(const std::string& name, uint32_t& result, uint32_t mode = OpenMode_Read)
    {
        result = 0xDEADBEEF;
        return std::unique_ptr<ProjectFile>(server->createProjectFile((directory + name).c_str(), mode, 1, result));
    }
    // Adds an arpeggio named `name` with a data file and saves every
    // content into `file` of the storage directory.
    void saveAllWithArpeggio(const std::string& name, const std::string& file)
    {
        _ContentInfo record{1, name, "", 0, {}};
        uint32_t result = 0;
        ASSERT_NE(server->addContentInformation(ContType_Arpeggio, record, result),
                  ModelSrv_vst_kelta_keltb::ModelPartId_Void);
        const unsigned char bytes[] = {1, 2, 3};
        const std::string data = server->workDirectoryPath() + Interface::getSubDirectoryName(ContType_Arpeggio) +
                                 record.fileName;
        File::remove(data.c_str());
        File::setFile(data.c_str(), bytes, sizeof bytes);
        server->overwriteConfiguration(ContType_Arpeggio, false);
        unsigned int requestId = 0;
        ASSERT_EQ(storage->saveContent(file.c_str(), 1, requestId), ContRes_Success);
        ASSERT_TRUE(storage->waitFor("save " + std::to_string(requestId) + " end 1"));
    }

    std::unique_ptr<RecordingStorage> storage;
    std::string directory;
};

TEST_F(StationProjectFileTest, OlderFilesOpenWithTheReaderOfTheirLineByExtension)
{
    const LegacyFiles::Bytes qz = LegacyFiles::QzFileBuilder().bytes();
    for (LegacyFile file : {LegacyFile::Q57All, LegacyFile::HxAll, LegacyFile::QzVoiceEditor}) {
        const std::string name = "older" + extensionOf(file, file == LegacyFile::HxAll);
        SCOPED_TRACE(name);
        writeFile(directory + name, qz);
        uint32_t result = 0;
        const std::unique_ptr<ProjectFile> reader = open(name, result);
        EXPECT_EQ(result, ContRes_Success);
        EXPECT_NE(dynamic_cast<QzProjectFile*>(reader.get()), nullptr);
    }

    saveAllWithArpeggio("280:Up", "own.V2B");
    for (LegacyFile file : {LegacyFile::VJAll, LegacyFile::RackVJVoiceEditor}) {
        const std::string name = "previous" + extensionOf(file);
        SCOPED_TRACE(name);
        std::filesystem::copy_file(directory + "own.V2B", directory + name);
        uint32_t result = 0;
        const std::unique_ptr<ProjectFile> reader = open(name, result);
        EXPECT_EQ(result, ContRes_Success);
        EXPECT_NE(dynamic_cast<VjProjectFile*>(reader.get()), nullptr);
    }

    // This instrument's own file opens as before.
    uint32_t result = 0;
    const std::unique_ptr<ProjectFile> own = open("own.V2B", result);
    EXPECT_EQ(result, ContRes_Success);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(dynamic_cast<QzProjectFile*>(own.get()), nullptr);
    EXPECT_EQ(dynamic_cast<VjProjectFile*>(own.get()), nullptr);
}

TEST_F(StationProjectFileTest, WhatNoReaderOpensAnswersNoneWithTheReason)
{
    writeFile(directory + "broken" + extensionOf(LegacyFile::QzAll), {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'});
    writeFile(directory + "broken" + extensionOf(LegacyFile::VJAll), {'n', 'o', 't'});
    writeFile(directory + "older" + extensionOf(LegacyFile::QzAll), LegacyFiles::QzFileBuilder().bytes());
    struct Case {
        std::string name;
        uint32_t mode;
        bool failsInReader;
    };
    const Case cases[] = {
        {"older" + extensionOf(LegacyFile::QzAll), OpenMode_Write, false},
        {"unknown.XYZ", OpenMode_Read, false},
        {extensionOf(LegacyFile::QzAll).substr(1), OpenMode_Read, false},
        {"missing" + extensionOf(LegacyFile::QzAll), OpenMode_Read, true},
        {"broken" + extensionOf(LegacyFile::QzAll), OpenMode_Read, true},
        {"broken" + extensionOf(LegacyFile::VJAll), OpenMode_Read, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t result = 0;
        EXPECT_EQ(open(c.name, result, c.mode), nullptr);
        if (c.failsInReader)
            EXPECT_TRUE(result != ContRes_Success && result != ContRes_IllegalFileName) << std::hex << result;
        else
            EXPECT_EQ(result, ContRes_IllegalFileName) << std::hex << result;
    }
}

TEST_F(StationProjectFileTest, APreviousGenerationFileOpenedByAClientListsRenewedCategoryNumbers)
{
    saveAllWithArpeggio("280:Up", "own.V2B");
    const std::string name = "previous" + extensionOf(LegacyFile::VJAll, true);
    std::filesystem::copy_file(directory + "own.V2B", directory + name);

    for (const auto& [file, expected] : {std::pair<std::string, std::string>{name, "296:Up"}, {"own.V2B", "280:Up"}}) {
        SCOPED_TRACE(file);
        unsigned int project = 0;
        ASSERT_EQ(storage->openProject(file.c_str(), project), ContRes_Success);
        std::vector<_ContentListElement> arpeggios;
        ASSERT_EQ(storage->requestContentsList(project, ContType_Arpeggio, arpeggios), ContRes_Success);
        ASSERT_EQ(arpeggios.size(), 1u);
        EXPECT_EQ(arpeggios[0].name, expected);
        EXPECT_EQ(storage->closeProject(project), ContRes_Success);
    }
}

TEST_F(StationProjectFileTest, AFactoryLoadEmptiesTheInternalStorageAndLoadsTheFactoryContents)
{
    saveAllWithArpeggio("280:Up", "own.V2B");
    std::filesystem::copy_file(directory + "own.V2B", base + "/contents/" + Server::ProjectName_FactoryData);
    ASSERT_EQ(server->removeContent(ContType_Arpeggio, 1, true), ContRes_Success);
    const std::string internal = directory + StorageDeviceManager::SubdirName_Internal;
    std::filesystem::create_directories(internal + "/folder");
    std::filesystem::create_directories(base + "/kept");
    std::ofstream(internal + "/folder/file") << "x";
    std::ofstream(base + "/kept/precious") << "y";
    std::filesystem::create_directory_symlink(base + "/kept", internal + "/link");

    ASSERT_EQ(storage->loadFactoryData(10), ContRes_Success);
    EXPECT_TRUE(storage->waitFor(
        [](const std::string& note) { return note.starts_with("load ") && note.ends_with(" end 1"); }));
    std::string name;
    server->getContentName(ContType_Arpeggio, server->getContentId(ContType_Arpeggio, 1), name);
    EXPECT_EQ(name, "280:Up");
    EXPECT_TRUE(std::filesystem::is_directory(internal));
    EXPECT_FALSE(std::filesystem::exists(internal + "/folder/file"));
    EXPECT_FALSE(std::filesystem::is_symlink(internal + "/link"));
    EXPECT_TRUE(std::filesystem::exists(base + "/kept/precious"));
    EXPECT_TRUE(std::filesystem::exists(directory + "own.V2B"));
}

} // namespace
} // namespace StationTest
