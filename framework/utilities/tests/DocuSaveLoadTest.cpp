/*
 * Exercises TDocuSaveLoad through a small document whose hooks can be told to fail, with scripted
 * answers in place of dialogs. A test queues file choices in user.files and buttons in
 * user.buttons before the call that asks for them. Afterwards it reads what was asked from
 * user.requests and user.boxes, and what reached the disk through stored(). A file dialog that
 * finds no queued choice counts as cancelled.
 */
#include "FifoWatch.h"
#include "ScriptedDialogs.h"

#include "framework/utilities/DocuSaveLoad.h"
#include "framework/utilities/ResultCodes.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;
using UtilitiesTest::ScriptedDialogs;

namespace {

// DSL_save must hand this code of the document's hook on to its caller unchanged.
constexpr int WriteRefused = 77;

// A document whose content is one string.
class TextDocument : public TDocuSaveLoad {
public:
    TextDocument()
    {
        // The order of registration numbers the kinds: .V4E is 0, the default, and .V2B is 1.
        DSL_registerExtension(".V4E", "Editor file");
        DSL_registerExtension(".V2B", "All data");
    }

    QString content = "first";
    // Makes a save fail when part of the document is already in the stream.
    bool refuseWrite = false;
    // Makes the test that precedes a load refuse the file, before content is touched.
    bool refuseLoadTest = false;
    // Makes a load fail after content has already been overwritten.
    bool failRead = false;
    // The answer of DSL_largestFile; -1 sets no limit.
    qint64 largest = -1;
    // The load tests run, each of which reads a file.
    int reads = 0;

    // Sets the dirty flag by hand; assigning content alone would leave the document clean.
    void edit(const QString& text)
    {
        content = text;
        m_dirty = true;
    }
    bool named() const { return m_named; }

    QString DSL_moduleName() const override { return "Editor"; }
    int DSL_newSession() override { return 0; }
    int DSL_saveViaStream(QDataStream& stream, int) override
    {
        // Written even when the save is then refused, so that a failed save has produced output
        // which must not end up in the document's file.
        stream << QString("half a document");
        // The comma expression writes content and then yields 0 for success.
        return refuseWrite ? WriteRefused : (stream << content, 0);
    }
    int DSL_loadViaStream(QDataStream& stream, int) override
    {
        QString marker;
        // Reads the two strings in the order in which DSL_saveViaStream writes them; a stream that
        // ends too early leaves a status other than Ok and fails the load.
        stream >> marker >> content;
        return failRead || stream.status() != QDataStream::Ok ? Result_Failure : 0;
    }
    int DSL_loadTest(QDataStream&, int) override
    {
        // Refused tests count as well, so a test can tell whether a file got as far as being read.
        ++reads;
        return refuseLoadTest ? Result_Failure : 0;
    }
    qint64 DSL_largestFile(int) const override { return largest; }
    // With the name gone too, the next DSL_documentName() hands out a new untitled number.
    int DSL_eraseCurrentDocument(int) override
    {
        content.clear();
        m_name.clear();
        m_dirty = m_saved = m_named = false;
        return 0;
    }
    // Takes the file's name and marks the document clean and saved. m_named is not set here,
    // although the save test expects it to be true afterwards: that is left to the base class.
    int DSL_updateDocumentStatus(QString& name) override
    {
        m_name = name;
        m_dirty = false;
        m_saved = true;
        return 0;
    }
    QString DSL_hostAppName() const override { return "Host"; }
};

// Each test gets its own folder, script and document; QTemporaryDir removes the folder with its
// files at the end.
class DocuSaveLoadTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs user;
    TextDocument document;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Reads a file without going through TDocuSaveLoad, so the result is what lies on the disk. A
    // file that cannot be opened gives a text that no test stores.
    static QString stored(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        QDataStream stream(&f);
        QString marker, content;
        stream >> marker >> content;
        return content;
    }

    void saveAs(const QString& file)
    {
        // The part of the prompt before the first ";;" is the filter of kind 0, "Editor file
        // (*.V4E)".
        user.files.push_back({file, document.DSL_prompt().section(";;", 0, 0)});
        ASSERT_EQ(document.DSL_saveAs(nullptr, 0), 0);
    }

    // Lists files but no folders; the tests use it to show that a save leaves no second file
    // behind.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files); }
};

} // namespace

TEST_F(DocuSaveLoadTest, UnnamedDocumentsAreNumberedFromOne)
{
    EXPECT_EQ(document.DSL_documentName(), "Untitled 1");
    // Asking again does not use up a number; only erasing the document in between leads to 2.
    EXPECT_EQ(document.DSL_documentName(), "Untitled 1");
    document.DSL_eraseCurrentDocument(0);
    EXPECT_EQ(document.DSL_documentName(), "Untitled 2");
    document.DSL_clearDocuSaveLoadState();
    EXPECT_EQ(document.DSL_documentName(), "Untitled 1");
}

TEST_F(DocuSaveLoadTest, ExtensionsFollowTheFilterOrDefaultToTheFirstKind)
{
    EXPECT_EQ(document.DSL_prompt(), "Editor file (*.V4E);;All data (*.V2B)");
    EXPECT_EQ(document.DSL_defaultExt(), ".V4E");
    // An extension in the name is replaced, but the dot in the folder "/a.b" is not taken for one.
    // The filter "(*.v2b)" finds kind 1 in spite of its case, and the name gets the registered
    // spelling .V2B. An empty or unknown filter falls back to kind 0.
    struct Case {
        QString name;
        QString filter;
        QString expected;
        int kind;
    } cases[] = {
        {"song.txt", QString(), "song.V4E", 0},
        {"/a.b/c", QString(), "/a.b/c.V4E", 0},
        {"/x/song.V4E", "All data (*.v2b)", "/x/song.V2B", 1},
        {"song", "nothing registered", "song.V4E", 0},
    };
    for (const Case& c : cases) {
        QString name = c.name;
        EXPECT_EQ(document.DSL_appendExt(name, c.filter), c.kind) << c.name.toStdString();
        EXPECT_EQ(name, c.expected);
    }
    // Only the kinds 0 and 1 are registered, so index 5 changes nothing.
    document.DSL_replaceExtension(5, ".XXX");
    EXPECT_EQ(document.DSL_prompt(), "Editor file (*.V4E);;All data (*.V2B)");
    document.DSL_replaceExtension(1, ".V3B");
    EXPECT_EQ(document.DSL_prompt(), "Editor file (*.V4E);;All data (*.V3B)");
    EXPECT_EQ(TDocuSaveLoad::DSL_getFilenameByteSize(""), 0);
    EXPECT_EQ(TDocuSaveLoad::DSL_getFilenameByteSize("abc"), 3);
}

TEST_F(DocuSaveLoadTest, FileDescriptorsNameTheKindAndACompatibleVersion)
{
    EXPECT_TRUE(TDocuSaveLoad::DSL_checkFileFormat(QString("V4E"), QVariant("a;2.0;b;V4E")));
    // Empty fields do not count: what remains is a, 2.0, b, V4E, more, with the kind again in
    // fourth place.
    EXPECT_TRUE(TDocuSaveLoad::DSL_checkFileFormat(QString("V4E"), QVariant(";a;;2.0;b;V4E;more")));
    // With three fields there is no fourth to hold the kind; the next line shows that its case
    // matters.
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(QString("V4E"), QVariant("a;2.0;V4E")));
    EXPECT_FALSE(TDocuSaveLoad::DSL_checkFileFormat(QString("V4E"), QVariant("a;2.0;b;v4e")));

    // A version takes descriptors of the same major number that are not newer: 2.1 takes 2.0, but
    // 2.0 refuses 2.1 and 3.0 refuses 2.1. A descriptor with fewer than four fields is refused
    // whatever its version.
    struct Case {
        float version;
        const char* descriptor;
        bool accepted;
    } cases[] = {
        {2.1f, "a;2.0;b;c", true},  {2.0f, "a;2.0;b;c", true}, {2.0f, "a;2.1;b;c", false},
        {3.0f, "a;2.1;b;c", false}, {2.1f, "a;2.0;b", false},  {1.5f, "a;x;b;c", false},
        {0.0f, "a;x;b;c", true}, // an unreadable version counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDocuSaveLoad::DSL_checkFileFormat(c.version, QVariant(c.descriptor)), c.accepted)
            << c.version << " " << c.descriptor;
}

TEST_F(DocuSaveLoadTest, TheWorkingFolderFallsBackToDocumentsOrHome)
{
    document.DSL_setWorkingDirectry(path("song.V4E"));
    EXPECT_EQ(document.DSL_getWorkingDirectry(), dir.path() + "/");

    // The folder "gone" does not exist, so it cannot become the working folder.
    document.DSL_setWorkingDirectry(path("gone/song.V4E"));
    const QString fallback = document.DSL_getWorkingDirectry();
    EXPECT_TRUE(fallback.endsWith('/'));
    // Which of the two folders it is depends on the machine, so either is accepted.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
    EXPECT_TRUE(fallback == documents || fallback == QDir::homePath() + "/") << fallback.toStdString();

    // Sets a valid folder first, so that the fallback seen below comes from the relative path and
    // not from the earlier call.
    document.DSL_setWorkingDirectry(path("song.V4E"));
    document.DSL_setWorkingDirectry("relative/song.V4E");
    EXPECT_EQ(document.DSL_getWorkingDirectry(), fallback);
}

TEST_F(DocuSaveLoadTest, DiscardingAsksOnlyForADirtyDocument)
{
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), 0);
    EXPECT_TRUE(user.boxes.empty());

    document.edit("changed");
    user.buttons = {QMessageBox::Cancel};
    // Cancel must stop the caller, and the changes stay marked as unsaved.
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), Result_Cancelled);
    EXPECT_TRUE(document.DSL_documentDirty());
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, "Save changes to Untitled 1?");
    EXPECT_EQ(user.boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(user.boxes[0].title, "Editor");

    // No gives the changes up: the flag is cleared, and neither a file dialog nor a file appears.
    user.buttons = {QMessageBox::No};
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), 0);
    EXPECT_FALSE(document.DSL_documentDirty());
    EXPECT_TRUE(user.requests.empty());
    EXPECT_TRUE(filesInDir().isEmpty());

    document.edit("kept");
    user.buttons = {QMessageBox::Yes};
    // The document has no file yet, so Yes leads on to the file dialog; without a filter "kept"
    // becomes kept.V4E.
    user.files.push_back({path("kept"), QString()});
    EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), 0);
    EXPECT_EQ(stored(path("kept.V4E")), "kept");
}

TEST_F(DocuSaveLoadTest, SavingAsksForANameOnceAndNamesTheDocument)
{
    document.edit("one");
    // Read before the save, so that it is the folder from which the dialog starts.
    const QString start = document.DSL_getWorkingDirectry() + "Untitled 1";
    user.files.push_back({path("song.txt"), "Editor file (*.V4E)"});
    EXPECT_EQ(document.DSL_save(nullptr, 0), 0);
    ASSERT_EQ(user.requests.size(), 1u);
    EXPECT_EQ(user.requests[0].caption, "Choose a filename to save under");
    EXPECT_EQ(user.requests[0].filter, "Editor file (*.V4E)");
    EXPECT_EQ(user.requests[0].start, start);
    // The dialog must not ask about overwriting, since DSL_saveAs puts that question itself and
    // the user would be asked twice.
    EXPECT_TRUE(user.requests[0].options.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(document.DSL_documentName(), path("song.V4E"));
    EXPECT_TRUE(document.DSL_documentSaved());
    EXPECT_TRUE(document.named());
    EXPECT_FALSE(document.DSL_documentDirty());
    EXPECT_EQ(stored(path("song.V4E")), "one");

    document.edit("two");
    EXPECT_EQ(document.DSL_save(nullptr, 0), 0);
    // Still the one request of the first save: the second one went to the known name.
    EXPECT_EQ(user.requests.size(), 1u);
    EXPECT_EQ(stored(path("song.V4E")), "two");
    EXPECT_EQ(filesInDir(), QStringList{"song.V4E"});
}

TEST_F(DocuSaveLoadTest, OverwritingAFileIsConfirmedAndNoAsksForAnotherName)
{
    saveAs(path("song.V4E"));
    document.edit("second");
    // No to the first name opens the dialog again, which then takes the second. other.V4E does not
    // exist yet, so only one question is asked.
    user.files = {{path("song.V4E"), QString()}, {path("other.V4E"), QString()}};
    user.buttons = {QMessageBox::No};
    EXPECT_EQ(document.DSL_saveAs(nullptr, 0), 0);
    // One request comes from the saveAs() above and two from this call.
    EXPECT_EQ(user.requests.size(), 3u);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(
        user.boxes[0].text,
        QString("A file called %1 already exists.\r\nDo you want to overwrite it?").arg(path("song.V4E")));
    EXPECT_EQ(stored(path("song.V4E")), "first");
    EXPECT_EQ(stored(path("other.V4E")), "second");

    document.edit("third");
    user.files = {{path("song.V4E"), QString()}};
    user.buttons = {QMessageBox::Yes};
    EXPECT_EQ(document.DSL_saveAs(nullptr, 0), 0);
    EXPECT_EQ(stored(path("song.V4E")), "third");
}

TEST_F(DocuSaveLoadTest, ACancelledSaveAsWritesNothingAndKeepsTheSavedState)
{
    saveAs(path("song.V4E"));
    // No choice is queued, which stands for a cancelled dialog.
    EXPECT_EQ(document.DSL_saveAs(nullptr, 0), Result_Cancelled);
    EXPECT_TRUE(document.DSL_documentSaved());

    // A document that was never saved has no file to write to, so DSL_save opens the dialog as
    // well.
    TextDocument fresh;
    EXPECT_EQ(fresh.DSL_save(nullptr, 0), Result_Cancelled);
    EXPECT_FALSE(fresh.DSL_documentSaved());
    EXPECT_EQ(filesInDir(), QStringList{"song.V4E"});
}

TEST_F(DocuSaveLoadTest, AFailedWriteKeepsThePreviousFileAndLeavesTheDocumentDirty)
{
    saveAs(path("song.V4E"));
    document.edit("lost");
    document.refuseWrite = true;
    EXPECT_EQ(document.DSL_save(nullptr, 0), WriteRefused);
    // The refused save had already written its marker, yet the earlier file is complete and no
    // partial file lies beside it.
    EXPECT_EQ(stored(path("song.V4E")), "first");
    EXPECT_EQ(filesInDir(), QStringList{"song.V4E"});
    EXPECT_TRUE(document.DSL_documentDirty());
    EXPECT_FALSE(document.DSL_documentSaved());
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(user.boxes[0].text, QString("'%1' save operation failed.\n").arg(path("song.V4E")));

    // Not saved any more: the next save asks for a name again.
    document.refuseWrite = false;
    user.files.push_back({path("song.V4E"), QString()});
    // The file from the first save still exists, so the overwrite question comes up and needs an
    // answer.
    user.buttons = {QMessageBox::Yes};
    EXPECT_EQ(document.DSL_save(nullptr, 0), 0);
    EXPECT_EQ(stored(path("song.V4E")), "lost");
}

TEST_F(DocuSaveLoadTest, AFileThatCannotBeOpenedForWritingIsReported)
{
    // The folder "missing" does not exist, so the file cannot be created in it.
    user.files.push_back({path("missing/song.V4E"), QString()});
    EXPECT_EQ(document.DSL_save(nullptr, 0), Result_Failure);
    ASSERT_EQ(user.boxes.size(), 1u);
    // Only the start of the text is fixed here; what follows the line break is left open.
    EXPECT_TRUE(user.boxes[0].text.startsWith(
        QString("Could not open '%1' for writing:\r\n").arg(path("missing/song.V4E"))))
        << user.boxes[0].text.toStdString();
    EXPECT_FALSE(document.DSL_documentSaved());
}

TEST_F(DocuSaveLoadTest, LoadingReplacesTheDocumentAndNamesItAfterTheFile)
{
    saveAs(path("song.V4E"));
    // The lower-case extension shows that a load keeps the file's name as it is and does not put
    // the registered .V4E in its place.
    ASSERT_TRUE(QFile::rename(path("song.V4E"), path("lower.v4e")));
    document.edit("unsaved");
    // The edit made the document dirty, so the question about saving comes before the file dialog.
    user.buttons = {QMessageBox::No};
    user.files.push_back({path("lower.v4e"), "Editor file (*.V4E)"});
    EXPECT_EQ(document.DSL_load(nullptr, 0), 0);
    EXPECT_EQ(user.requests.back().caption, "Choose a document to load");
    EXPECT_EQ(user.requests.back().filter, document.DSL_prompt());
    EXPECT_EQ(document.content, "first");
    EXPECT_EQ(document.DSL_documentName(), path("lower.v4e"));
    EXPECT_FALSE(document.DSL_documentDirty());
    EXPECT_EQ(document.DSL_getWorkingDirectry(), dir.path() + "/");
}

TEST_F(DocuSaveLoadTest, LoadFailuresAreReportedAndRestoreTheDirtyFlag)
{
    saveAs(path("song.V4E"));
    document.edit("changed");

    struct Case {
        const char* what;
        QString file;
        bool refuseTest;
        bool failRead;
        int result;
        QMessageBox::Icon icon;
        // The message's text (none: any).
        const char* told;
    } cases[] = {
        {"cancelled dialog", QString(), false, false, Result_Cancelled, QMessageBox::NoIcon, nullptr},
        {"missing file", path("none.V4E"), false, false, Result_Failure, QMessageBox::Critical, nullptr},
        {"other kind", path("song.V4E"), true, false, Result_Failure, QMessageBox::Critical,
         "\"song.V4E\" was not opened: it holds another kind of data.\n\nThe open document stays as it was."},
        {"broken content: told once, by the document", path("song.V4E"), false, true, Result_Failure,
         QMessageBox::Critical, "\"song.V4E\" was not opened: its data could not be taken in."},
    };
    for (const Case& c : cases) {
        // Each case starts from a dirty document, as the No below clears the flag and the failed
        // load has to set it again.
        document.edit("changed");
        user.boxes.clear();
        user.buttons = {QMessageBox::No};
        // A null name queues nothing, so the dialog is cancelled.
        if (!c.file.isNull())
            user.files.push_back({c.file, QString()});
        document.refuseLoadTest = c.refuseTest;
        document.failRead = c.failRead;
        EXPECT_EQ(document.DSL_load(nullptr, 0), c.result) << c.what;
        // The changes were not saved (the user said No): still dirty.
        EXPECT_TRUE(document.DSL_documentDirty()) << c.what;
        ASSERT_GE(user.boxes.size(), 1u) << c.what;
        if (c.icon != QMessageBox::NoIcon) {
            // The first box is the question about saving and the second the report; a cancelled
            // dialog brings no report.
            ASSERT_EQ(user.boxes.size(), 2u) << c.what;
            EXPECT_EQ(user.boxes[1].icon, c.icon) << c.what;
            if (c.told != nullptr)
                EXPECT_EQ(user.boxes[1].text, QString::fromLatin1(c.told)) << c.what;
        }
    }
    // The boxes are cleared in each round, so this counts those of the broken file alone and would
    // notice a second report of the same failure.
    EXPECT_EQ(user.boxes.size(), 2u) << "the last case: the question, then one message";
}

namespace {

// One way for a load to be refused: reason names it in failures, a null file cancels the dialog,
// and refuseTest and largest are passed on to the document's hooks.
struct RefusedLoadCase {
    const char* reason;
    QString file;
    bool refuseTest;
    qint64 largest;
    int result;
};

} // namespace

// A refused load costs the open document nothing: the next question still
// names its file, a save writes to it without asking, and it is still dirty.
TEST_F(DocuSaveLoadTest, ARefusedLoadLeavesTheOpenDocumentAsItWas)
{
    // song.V4E is saved last and is therefore the open document's file; other.V4E serves as the
    // file to be refused.
    saveAs(path("other.V4E"));
    saveAs(path("song.V4E"));
    QDir(dir.path()).mkdir("folder.V4E");
    // Opening a FIFO for reading blocks until somebody writes to it, so a load has to refuse it
    // without opening it; the last check of this test asks the watch.
    UtilitiesTest::FifoWatch fifo(path("pipe.V4E"));
    ASSERT_TRUE(fifo.made());
    const RefusedLoadCase cases[] = {
        {"the user cancels the open dialog", QString(), false, -1, Result_Cancelled},
        {"the file is missing", path("none.V4E"), false, -1, Result_Failure},
        {"a folder stands in the document's place", path("folder.V4E"), false, -1, Result_Failure},
        {"a FIFO stands in the document's place; nobody writes to it", path("pipe.V4E"), false, -1,
         Result_Failure},
        {"the file is larger than any file of its kind", path("other.V4E"), false, 4, Result_Failure},
        {"the load test refuses the file's content", path("other.V4E"), true, -1, Result_Failure},
    };
    for (const RefusedLoadCase& c : cases) {
        SCOPED_TRACE(c.reason);
        document.edit("changed");
        document.refuseLoadTest = c.refuseTest;
        document.largest = c.largest;
        // Counted anew in each round: only the case that the load test itself refuses may get to
        // 1, while a file that is too large is turned away before that.
        document.reads = 0;
        user.boxes.clear();
        user.requests.clear();
        user.buttons = {QMessageBox::No};
        if (!c.file.isNull())
            user.files.push_back({c.file, QString()});
        EXPECT_EQ(document.DSL_load(nullptr, 0), c.result);
        // The user said No to saving, but the refused load must not have cost the text.
        EXPECT_EQ(document.content.toStdString(), "changed");
        EXPECT_EQ(document.reads, c.refuseTest ? 1 : 0) << "no file was read but the one tested";

        user.boxes.clear();
        // Yes now saves without a file choice being queued, which works only if the document still
        // knows song.V4E as its file.
        user.buttons = {QMessageBox::Yes};
        EXPECT_EQ(document.DSL_discardCurrentDocument(nullptr, 0), 0) << "the changes are still there";
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text.toStdString(), ("Save changes to " + path("song.V4E") + "?").toStdString());
        EXPECT_EQ(user.requests.size(), 1u) << "only the open dialog: the save asked for no name";
        EXPECT_EQ(stored(path("song.V4E")).toStdString(), "changed");
    }
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened for reading";
}
