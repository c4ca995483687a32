/*
 * Exercises saving and loading of an editor document through its stream, through the host state
 * and through a new session. The tests put the fixture's port, model and preferences into a known
 * state, run a document call and compare model images, parameter values and the port's ordered
 * log. The restoring tests alter the state between save and load, so a match can only come from
 * the loaded bytes. The tests with bad input instead compare against a snapshot taken before the
 * load, since a refused load must leave no trace.
 */
#include "console/document/tests/DocumentFixture.h"

#include "framework/memapi/MemAPIResults.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace DocumentTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

class EditorDocumentTest : public DocumentFixture {
protected:
    // A failed save is recorded but does not stop the test, because the fatal assertions need a
    // function that returns void; whatever was written is still returned.
    QByteArray savedDocument()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        EXPECT_EQ(document->saveViaStream(stream, 0), MemAPI_Success);
        return buffer.data();
    }

    int load(const QByteArray& bytes, int kind = 0)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        return document->loadViaStream(stream, kind);
    }

    // Sets flags 1 to 5 of parameter 201, with flag 4 under sub-index 7, and one value each under
    // 37 and 43, so that a load has something to clear.
    void raiseEditFlags()
    {
        for (short flag : {1, 2, 3, 5})
            port.setParam(201, flag, 0, 1);
        port.setParam(201, 4, 7, 1);
        port.setParam(37, 55, 3, 1);
        port.setParam(43, 1, 3, 1);
    }
};

} // namespace

TEST_F(EditorDocumentTest, ADocumentFileRestoresTheModelAndTheModeAndComesBackClean)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("song.V4E");
    port.standalone = true;
    port.setParam(202, 1, 0, 2);
    editModel(1);
    const auto saved = modelImages();
    {
        // The inner scope closes the file, which flushes it to disk before it is opened again for
        // reading.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream stream(&file);
        ASSERT_EQ(document->saveViaStream(stream, 0), MemAPI_Success);
    }
    // Model, mode and flags now all differ from the saved state, so a load that skips one of them
    // fails a check below.
    editModel(2);
    port.setParam(202, 1, 0, 0);
    raiseEditFlags();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream stream(&file);
    ASSERT_EQ(document->loadViaStream(stream, 0), MemAPI_Success);
    EXPECT_TRUE(differing(modelImages(), saved).empty());
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(port.getParam(37, 55, 3), 0);
    EXPECT_EQ(port.getParam(43, 1, 3), 0);
    EXPECT_TRUE(port.link);
    EXPECT_EQ(port.titles, (QStringList{path, path}));
    EXPECT_FALSE(document->isNewDocument());

    // The flags are read after a status update, so one that the update would raise again is caught
    // too. Flag 4 is read under sub-index 7, where raiseEditFlags set it.
    document->updateDocumentStatus();
    for (short flag : {1, 2, 3, 5})
        EXPECT_EQ(editFlag(flag), 0) << flag;
    EXPECT_EQ(editFlag(4, 7), 0);
}

TEST_F(EditorDocumentTest, OnlyKindZeroIsWritten)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    // The refusal has to come before the first byte is written, hence the check that the buffer is
    // still empty.
    EXPECT_EQ(document->saveViaStream(stream, 1), MemAPI_Failure);
    EXPECT_TRUE(buffer.data().isEmpty());
}

TEST_F(EditorDocumentTest, AnEmptyOrBadDocumentChangesNothing)
{
    // Saving accepts mode 1 but loading refuses it, which yields a complete document that is
    // unacceptable for its mode.
    port.setParam(202, 1, 0, 1);
    const QByteArray unknownMode = savedDocument();
    port.setParam(202, 1, 0, 2);
    const QByteArray good = savedDocument();
    // Shows that the good document loads as it stands, so the failures below come from the cut or
    // the other kind and not from the bytes themselves.
    ASSERT_EQ(load(good), MemAPI_Success);
    editModel(2);
    raiseEditFlags();
    const auto before = modelImages();
    // Taken after the edit flags are raised: a refused load must not clear them either.
    const auto values = port.values;
    port.log.clear();

    struct Case {
        const char* name;
        QByteArray bytes;
        int kind;
    };
    const std::vector<Case> cases{
        {"empty", {}, 0},
        {"cut short", good.left(good.size() / 2), 0},
        {"another kind", good, 1},
        {"unknown mode", unknownMode, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.bytes, c.kind), MemAPI_Failure) << c.name;
        EXPECT_TRUE(differing(modelImages(), before).empty()) << c.name;
        EXPECT_EQ(port.values, values) << c.name;
        EXPECT_TRUE(port.log.empty()) << c.name;
    }
}

TEST_F(EditorDocumentTest, TheHostStateRestoresPreferencesPortsAndModelAndLeavesTheDocumentUnnamed)
{
    prefs.items = {{"542", "id-a"}, {"543", ""}, {"544", "id-gone"}, {"545", "id-a"}};
    port.setParam(202, 1, 0, 3);
    editModel(1);
    const auto saved = modelImages();
    QByteArray state;
    {
        QDataStream stream(&state, QIODevice::WriteOnly);
        ASSERT_EQ(document->saveHostState(stream), MemAPI_Success);
    }
    prefs.items.clear();
    editModel(2);
    port.setParam(202, 1, 0, 0);
    port.log.clear();

    QDataStream stream(state);
    ASSERT_EQ(document->loadHostState(stream), MemAPI_Success);
    EXPECT_TRUE(differing(modelImages(), saved).empty());
    EXPECT_EQ(mode(), 3);
    EXPECT_EQ(prefs.getProperty(542).toString(), "id-a");
    // The ports follow the preferences read, before the document loads.
    auto at = port.log.begin();
    // Each search starts where the last one matched, so other log entries may lie between the
    // steps but their order is fixed. A missing step leaves the position at the end, and the steps
    // after it are then reported as well.
    for (const char* step :
         {"prevent sync", "ports", "audio inputs", "colour", "from host", "not from host", "erase 0"}) {
        at = std::find(at, port.log.end(), step);
        EXPECT_NE(at, port.log.end()) << step << " missing or out of order";
    }
}

TEST_F(EditorDocumentTest, ABadHostStateKeepsThePreferencesAndTouchesNoPort)
{
    prefs.items = {{"542", "id-a"}};
    QByteArray state;
    {
        QDataStream stream(&state, QIODevice::WriteOnly);
        ASSERT_EQ(document->saveHostState(stream), MemAPI_Success);
    }
    // Differs from the saved "id-a", so preferences taken over from a refused state would show. In
    // the last two cases the damage lies in the document behind the preferences, so these may not
    // be applied until the document has been accepted.
    prefs.items = {{"542", "current"}};
    const auto before = modelImages();
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"preferences cut short", state.left(6)},
        {"document cut short", state.left(state.size() - 100)},
        {"no document", state.left(state.indexOf("ORVANE"))},
    };
    for (const auto& [name, bytes] : cases) {
        port.log.clear();
        QDataStream stream(bytes);
        EXPECT_NE(document->loadHostState(stream), MemAPI_Success) << name;
        EXPECT_EQ(prefs.getProperty(542).toString(), "current") << name;
        EXPECT_TRUE(differing(modelImages(), before).empty()) << name;
        EXPECT_FALSE(port.noted("ports")) << name;
        EXPECT_FALSE(port.noted("audio inputs")) << name;
        EXPECT_FALSE(port.noted("offline")) << name;
    }
}

TEST_F(EditorDocumentTest, WithoutPreferencesTheHostStateIsRefused)
{
    port.prefs = nullptr;
    QByteArray state;
    {
        QDataStream stream(&state, QIODevice::WriteOnly);
        // The save is refused before it writes, so the load below is given an empty stream.
        EXPECT_EQ(document->saveHostState(stream), MemAPI_Failure);
    }
    EXPECT_TRUE(state.isEmpty());
    QDataStream stream(state);
    EXPECT_EQ(document->loadHostState(stream), MemAPI_Failure);
}

TEST_F(EditorDocumentTest, ANewSessionInitialisesTheEditorDataAndOpensTheSyncDialog)
{
    port.standalone = true;
    ASSERT_EQ(document->newSession(), MemAPI_Success);
    EXPECT_TRUE(document->isNewDocument());
    EXPECT_EQ(port.titles, QStringList{QString()});
    // Compares the whole log, so an extra step fails the test just as a missing or misplaced one
    // does.
    EXPECT_EQ(port.log, (std::vector<std::string>{"wait bulk", "offline", "editor data init", "allow sync",
                                                  "open sync"}));

    // A document starts new; once saved, a failed new session leaves it as it was.
    FakeDocumentPort failing;
    // The port's own code is expected back from newSession unchanged, not turned into a general
    // failure.
    failing.initResult = -5;
    EditorDocument other(failing, storage.get());
    EXPECT_TRUE(other.isNewDocument());
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QDataStream savedStream(&saved);
    // Saving ends the new state; without it, the check after the failed session could not tell an
    // untouched flag from one set again.
    ASSERT_EQ(other.saveViaStream(savedStream, 0), MemAPI_Success);
    EXPECT_EQ(other.newSession(), -5);
    EXPECT_FALSE(other.isNewDocument());
    EXPECT_FALSE(failing.noted("open sync"));
}
