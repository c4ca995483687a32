/*
 * Checks how editor documents and all-data files are recognised, listed and loaded. Most tests
 * fill the fixture's content store, turn it into an image in memory, change the store and then
 * hand the image to the operations, so what comes back can only stem from the image. The song jobs
 * are replaced by a log, which shows which jobs ran and in what order. The last test has no
 * assistant and so needs no fixture.
 */
#include "console/files/EditorFileOperations.h"
#include "console/files/J7RFile.h"
#include "console/files/tests/StorageFixture.h"
#include "framework/memapi/MemAPIResults.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/project/ProjectFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace StorageTest;
using namespace ContSrv_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Logs each job as text, such as "copy 3 0", and reports success, so the tests can compare whole
// call sequences.
class RecordingSongJobs : public SongJobs {
public:
    bool copySong(int from, int to) override
    {
        calls.push_back("copy " + std::to_string(from) + " " + std::to_string(to));
        return true;
    }
    bool reflectSongMulti(int song) override
    {
        calls.push_back("reflect " + std::to_string(song));
        return true;
    }
    std::vector<std::string> calls;
};

class EditorFileOperationsTest : public StorageFixture {
protected:
    // An all-data file image of the store's multis and voices.
    QByteArray allDataImage()
    {
        // The data must outlive the file that writes into it, and the inner block ends the file
        // before the payload is read, so anything written on its destruction is included.
        Data data(OpenMode_Write, 0);
        {
            uint32_t result = 0;
            ProjectFile file(data, OpenMode_Write, server.get(), 0, result);
            for (uint32_t type : {ContType_MultiTemplate, ContType_Voice}) {
                std::vector<_ContentInfo> records;
                server->getContentInfoList(type, records);
                file.saveContentData(type, records);
            }
        }
        // The byte array copies the payload, which is needed because the data goes away on return.
        return QByteArray(reinterpret_cast<const char*>(data.payload()), static_cast<qsizetype>(data.payloadSize()));
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        // The file is closed when this function returns, so the bytes are on disk before a caller
        // opens the path.
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Made once the storage assistant exists.
    EditorFileOperations operations() { return EditorFileOperations(storage.get(), jobs); }

    QTemporaryDir dir;
    RecordingSongJobs jobs;
};

} // namespace

TEST(J7RFileTest, OnlyAWholePathEndingInTheEditorExtensionIsAnEditorDocument)
{
    // The refused paths each break one rule: "b.v4E" mixes the cases, "b.V4Ex" goes on after the
    // extension, and ".V4E" has no character before the dot.
    const std::vector<std::pair<const char*, J7RFile::Type>> cases{
        {"/Users/a/b.V4E", J7RFile::EditorDocument}, {"b.v4e", J7RFile::EditorDocument},
        {"b.v4E", J7RFile::Other},                  {"b.V4Ex", J7RFile::Other},
        {".V4E", J7RFile::Other},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(J7RFile::typeOf(QString::fromLatin1(path)), type) << path;
}

TEST_F(EditorFileOperationsTest, TheSongListNumbersTheMultisFromOne)
{
    // Slots 0 and 3 leave a gap on purpose: "4 : Live" shows that the number is the slot plus one,
    // not the position in the list.
    add(ContType_MultiTemplate, 0, "Init", "multi 0");
    add(ContType_MultiTemplate, 3, "Live", "multi 3");
    QStringList list{"old"};
    ASSERT_EQ(operations().getSongListFromFile(allDataImage(), list), MemAPI_Success);
    EXPECT_EQ(list, (QStringList{"1 : Init", "4 : Live"}));

    // A failed read must leave the caller's list as it was, while a successful one replaces the
    // old content.
    QStringList unchanged{"old"};
    EXPECT_EQ(operations().getSongListFromFile(QByteArray("not a project"), unchanged), MemAPI_Failure);
    EXPECT_EQ(unchanged, QStringList{"old"});
}

TEST_F(EditorFileOperationsTest, LoadingAnAllDataFileBringsBackItsMultisAndVoicesAndReflectsMultiZero)
{
    add(ContType_MultiTemplate, 0, "Init", "multi 0");
    add(ContType_MultiTemplate, 3, "Live", "multi 3");
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    const QByteArray image = allDataImage();
    // Multi 3 and the voice are taken out after the image is made, so finding them later proves
    // that the load restored them.
    server->removeContent(ContType_MultiTemplate, 3, false);
    server->removeContent(ContType_Voice, 0x3F0900, false);

    ASSERT_EQ(operations().loadAllSongFile(image, 0), MemAPI_Success);
    EXPECT_TRUE(has(ContType_MultiTemplate, 3));
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0900), "Piano");
    EXPECT_EQ(jobs.calls, std::vector<std::string>{"reflect 0"});

    // A song other than 0 is first copied to multi 0 and then reflected. The order matters, since
    // reflecting first would show the multi that was there before the copy. Song 0 needs no copy.
    jobs.calls.clear();
    ASSERT_EQ(operations().loadAllSongFile(image, 3), MemAPI_Success);
    EXPECT_EQ(jobs.calls, (std::vector<std::string>{"copy 3 0", "reflect 0"}));
}

TEST_F(EditorFileOperationsTest, ABadAllDataFileChangesNothing)
{
    add(ContType_MultiTemplate, 1, "Other", "multi 1");
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    const QByteArray image = allDataImage();
    server->removeContent(ContType_Voice, 0x3F0900, false);
    // The name the server gives for the slot once it is empty, kept to compare with after each
    // failed load.
    const std::string emptySlot = nameOf(ContType_Voice, 0x3F0900);
    // Whole entry tables, but the data record of the last voice is damaged,
    // so the records before it would load.
    QByteArray damagedRecord = image;
    // The last "Data" becomes "Xata". Writing through the index detaches the copy, so the image
    // itself stays whole for the other case.
    damagedRecord[damagedRecord.lastIndexOf("Data")] = 'X';
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"cut in half", image.left(image.size() / 2)},
        {"damaged record", damagedRecord},
    };
    for (const auto& [name, bad] : cases) {
        EXPECT_EQ(operations().loadAllSongFile(bad, 0), MemAPI_Failure) << name;
        // This multi was never removed, so the check shows that a refused file does not clear the
        // store before it is found bad.
        EXPECT_TRUE(has(ContType_MultiTemplate, 1)) << name;
        EXPECT_EQ(nameOf(ContType_Voice, 0x3F0900), emptySlot) << name;
        EXPECT_TRUE(jobs.calls.empty()) << name;
    }
}

TEST_F(EditorFileOperationsTest, VoicesAreReadOnlyFromEditorDocumentFiles)
{
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    const FileImage image = writeImage();
    const QByteArray bytes(image.data(), static_cast<qsizetype>(image.size()));
    const QString document = writeFile("song.V4E", bytes);
    // Both files hold the same bytes, so only the extension can explain a different outcome.
    const QString other = writeFile("song.V2B", bytes);

    std::map<unsigned int, std::string> voices{{1, "stale"}};
    EXPECT_EQ(operations().getVoiceListFromFile(other, voices), MemAPI_Failure);
    // The voice map is emptied even on failure, unlike the voice bytes further down, which a
    // refused file leaves untouched.
    EXPECT_TRUE(voices.empty());
    // The extension is accepted here, so this failure comes from the file that is not there.
    EXPECT_EQ(operations().getVoiceListFromFile(dir.filePath("missing.V4E"), voices), MemAPI_Failure);
    ASSERT_EQ(operations().getVoiceListFromFile(document, voices), MemAPI_Success);
    EXPECT_EQ(voices[0x3F0900], "Piano");

    QByteArray voice("unchanged");
    EXPECT_EQ(operations().getVoiceDataFromFile(other, 0x3F0900, voice), MemAPI_Failure);
    EXPECT_EQ(voice, QByteArray("unchanged"));
    ASSERT_EQ(operations().getVoiceDataFromFile(document, 0x3F0900, voice), MemAPI_Success);
    EXPECT_EQ(voice, QByteArray("piano data"));
}

TEST(EditorFileOperationsWithoutAssistantTest, EveryOperationDoesNothing)
{
    RecordingSongJobs jobs;
    // Without an assistant the calls report success, yet song 3 starts no copy or reflect job. The
    // list and the voice bytes are kept, and only the voice map is cleared.
    EditorFileOperations none(nullptr, jobs);
    QStringList list{"kept"};
    std::map<unsigned int, std::string> voices{{1, "gone"}};
    QByteArray voice("kept");
    EXPECT_EQ(none.loadAllSongFile(QByteArray(), 3), MemAPI_Success);
    EXPECT_EQ(none.getSongListFromFile(QByteArray(), list), MemAPI_Success);
    EXPECT_EQ(none.getVoiceListFromFile("x.V4E", voices), MemAPI_Success);
    EXPECT_EQ(none.getVoiceDataFromFile("x.V4E", 0, voice), MemAPI_Success);
    EXPECT_EQ(list, QStringList{"kept"});
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(voice, QByteArray("kept"));
    EXPECT_TRUE(jobs.calls.empty());
}
