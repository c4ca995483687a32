/*
 * Tests that an editor document survives being saved and loaded, as a file and as the state kept
 * by a host, and that a refused load changes nothing. Most tests take a snapshot with state(),
 * change the model with edit() and compare a second snapshot after the load. Dialogs are replaced
 * by hooks: message boxes are recorded and get a preset answer, file dialogs return a chosen path.
 * Notices of edits run later on the GUI thread, so changes that depend on them are awaited with
 * waitFor(). The last tests feed unusable files to both ways of opening and to the voice import.
 */
#include "MemAPIFixture.h"

#include "console/document/tests/MapPreferences.h"
#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/project/EditorContentTypes.h"
#include "console/project/ProjectModel.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/ResultCodes.h"
#include "framework/utilities/tests/FifoWatch.h"
#include "model/cma/trees/tests/ParameterAudit.h"
#include "model/appcs/StationServer.h"
#include "model/cma/hub/Assistant.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <thread>
#include <ostream>
#include <utility>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;
using Console_vst_kelta_keltb::HubProjectModel;

namespace {

using NS_Utilities_vst_kelta_keltb::DialogHooks;


// What a memory API holds that an editor document carries: every model part
// the image has, the user voices (with their favourite marks) and the mode.
struct DocumentState {
    // Keyed by content type and then by entry number within that type.
    std::map<std::pair<uint32_t, uint32_t>, QByteArray> images;
    std::vector<ContSrv_vst_kelta_keltb::_ContentInfo> voices;
    int mode = 0;
    // The other mode's saved set (empty while none is saved).
    QByteArray savedMulti, savedArpeggio, savedVoice;

    // Compares all members, so a field added to the state takes part in the tests without further
    // work; its type needs an equality of its own.
    bool operator==(const DocumentState&) const = default;
};

// What differs between two states, for failure messages.
void PrintTo(const DocumentState& state, std::ostream* out)
{
    *out << "mode " << state.mode << ", " << state.voices.size() << " voices, images";
    // A hash instead of the bytes keeps the message readable and still shows which image differs.
    for (const auto& [key, image] : state.images)
        *out << " " << key.first << "/" << key.second << ":" << qHash(image);
    for (const auto& voice : state.voices)
        *out << "\n  voice " << voice.number << " " << voice.name << " " << voice.fileName << " fav " << voice.favoriteFlag;
}

// Holds one memory API with map-backed preferences and no MIDI port. The message box hook points
// back into the fixture, which is why the destructor has to clear it.
class J7RDocumentTest : public testing::Test {
protected:
    J7RDocumentTest() : memapi(makeMemAPI())
    {
        memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
        // The host state test changes this item to 200 and expects the saved 120 to come back.
        prefs.items["568"] = 120;
        // No box is shown: the text is kept for the test to check, and the current value of answer
        // is returned as the button pressed.
        DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            messages.append(box.text());
            return answer;
        });
    }
    ~J7RDocumentTest() override
    {
        // The hooks are static and outlive the fixture; one left behind would call into a
        // destroyed object in the next test.
        DialogHooks::setMessageBoxRunner({});
        DialogHooks::setFileDialogRunner({});
    }

    // The file dialogs choose path.
    static void chooseFile(const QString& path)
    {
        // The path is captured by value, because the hook can be called long after the caller's
        // string is gone.
        DialogHooks::setFileDialogRunner([path](const NS_Utilities_vst_kelta_keltb::FileDialogRequest&) {
            return NS_Utilities_vst_kelta_keltb::FileDialogAnswer{path, QString()};
        });
    }

    J7RAssistant& stack() const { return *memapi->MAPI_getJ7RAssistant(); }
    J7RQObject& object() const { return *memapi->qObject(); }
    int value(short element, short param, short channel) const
    {
        return memapi->MAPI_getIndParam(element, param, channel, false);
    }
    void set(short element, short param, short channel, int v)
    {
        memapi->MAPI_setIndParam(element, param, channel, v, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }

    DocumentState state() const
    {
        // Builds the snapshot through the same table of content types that the documents use. It
        // reads the model without editing it, so it can be taken between any two steps.
        DocumentState state;
        HubProjectModel model(*stack().hub());
        for (const Console_vst_kelta_keltb::EditorContentType& row : Console_vst_kelta_keltb::editorContentTypes()) {
            for (uint32_t number = 0; number < row.entries; ++number) {
                ModelSrv_vst_kelta_keltb::ModelPart* part = model.modelPart(row.type, number);
                // Entries without a model part are left out, so the set of keys also tells which
                // entries exist.
                if (part == nullptr)
                    continue;
                // The buffer must have its full size beforehand, as serialize() gets a bare
                // pointer and no length.
                QByteArray image(part->getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All), 0);
                part->serialize(image.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
                state.images[{row.type, number}] = image;
            }
        }
        stack().station()->getContentInfoList(ContSrv_vst_kelta_keltb::ContType_Voice, state.voices);
        state.mode = value(202, 1, 0);
        // The results are not checked: a set that was never saved leaves its array empty, and
        // empty arrays compare equal.
        memapi->MAPI_getSavedMultiParam(state.savedMulti);
        memapi->MAPI_getSavedArpeggioParam(state.savedArpeggio);
        memapi->MAPI_getSavedVoiceParam(state.savedVoice, 0);
        return state;
    }

    // Edits in every kind of block, a favourite mark and one user voice removed.
    void edit(int step)
    {
        set(37, 12, 3, 20 + step);                 // a part of the multi
        set(44, 6, 2, 300 + step);                 // an arpeggio type
        set(54, 20, 0, 30 + step);                 // an element of part 0's voice
        set(2, 1, 0, 1000 + step);                 // master tune
        // Even steps set the mark and odd ones remove it. After edit(0) the voice is marked, after
        // edit(1) it is not, and the values above differ by one, so the two steps give different
        // states.
        ASSERT_EQ(memapi->MAPI_setVoiceFavoritesFlag(10, 5, step % 2 == 0), MemAPI_Success);
        std::vector<ContSrv_vst_kelta_keltb::_ContentInfo> voices;
        // The last voice of the list is removed, so every call leaves one voice fewer until none
        // is left and the step is skipped.
        stack().station()->getContentInfoList(ContSrv_vst_kelta_keltb::ContType_Voice, voices);
        if (!voices.empty())
            stack().work()->removeContent(ContSrv_vst_kelta_keltb::ContType_Voice, voices.back().number);
    }
    bool editFlagsClear() const
    {
        // Four flags exist once, at channel 0; flag 4 has a value for each of the sixteen parts
        // and is checked in the loop.
        bool clear = value(201, 1, 0) == 0 && value(201, 2, 0) == 0 && value(201, 3, 0) == 0 && value(201, 5, 0) == 0;
        for (short part = 0; part < 16; ++part)
            clear = clear && value(201, 4, part) == 0;
        return clear;
    }

    QByteArray hostState()
    {
        QByteArray state;
        EXPECT_EQ(saveHostState(*memapi, state), MemAPI_Success);
        return state;
    }
    // The qualification is needed: inside the class the plain name would find this member and not
    // the function of the namespace.
    int loadHostState(const QByteArray& state) { return ConsoleMemAPITest::loadHostState(*memapi, state); }
    // Saves the document as path, which names it; the file's bytes, none when the save failed.
    QByteArray savedDocument(const QString& path)
    {
        chooseFile(path);
        // A save that fails gives an empty array, which callers can test for; an empty array never
        // stands for a good document.
        if (object().DSL_saveAs(nullptr, 0) != MemAPI_Success)
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the memory API, which holds a pointer to it, and so destroyed after it.
    DocumentTest::MapPrefsQuery prefs;
    MemAPIHolder memapi;
    QStringList messages;
    // No is the answer unless a test changes it, so a question about unsaved edits lets the load
    // go on and drops them.
    int answer = QMessageBox::No;
};

// Every parameter of every block that a new document holds (each model
// part of every content type it saves) lies in its range: none would change
// on its way to the instrument and back.
TEST_F(J7RDocumentTest, EveryValueOfANewDocumentLiesInItsRange)
{
    // Visits the parts through the same table that state() uses, and labels each with type and
    // number so that a failure can be traced.
    HubProjectModel model(*stack().hub());
    TreeTest::ParameterAudit audit(false);
    for (const Console_vst_kelta_keltb::EditorContentType& row : Console_vst_kelta_keltb::editorContentTypes())
        for (uint32_t number = 0; number < row.entries; ++number)
            if (ModelSrv_vst_kelta_keltb::ModelPart* part = model.modelPart(row.type, number))
                audit.audit(*part, "type " + std::to_string(row.type) + " number " + std::to_string(number));
    // Guards against a walk that finds next to nothing, which would pass the range check below
    // without having tested it.
    EXPECT_GT(audit.checked(), 10000);
    std::string examples;
    for (const std::string& example : audit.examples())
        examples += example + "\n";
    EXPECT_EQ(audit.outOfRange(), 0) << examples;
}

// The full round of a document file: save under a chosen name, edit, load, compare. It also checks
// the name, the edit flags and the dirty mark after both the save and the load.
TEST_F(J7RDocumentTest, ADocumentFileRestoresTheModelTheVoicesAndTheFavouritesAndIsNamedAfterIt)
{
    ASSERT_EQ(memapi->startupResult(), MemAPI_Success);
    EXPECT_TRUE(memapi->engine().isDocumentNew());
    edit(0);
    const DocumentState saved = state();
    QTemporaryDir dir;
    const QString path = dir.filePath("session.V4E");
    chooseFile(path);
    EXPECT_EQ(object().DSL_saveAs(nullptr, 0), MemAPI_Success);
    EXPECT_EQ(object().DSL_documentName(), path);
    EXPECT_TRUE(object().DSL_documentSaved());
    EXPECT_FALSE(memapi->engine().isDocumentNew());
    EXPECT_TRUE(editFlagsClear());

    edit(1);
    // Makes sure that the second edit changed something; otherwise the equality after the load
    // would prove nothing.
    ASSERT_NE(state(), saved);
    EXPECT_TRUE(waitFor([&] { return object().DSL_documentDirty(); })) << "an edit after the save makes it dirty again";
    // The document is dirty here, so the load may ask first; the preset answer No lets it proceed.
    EXPECT_EQ(object().DSL_load(nullptr, 0), MemAPI_Success);
    EXPECT_EQ(state(), saved);
    bool marked = false;
    EXPECT_EQ(memapi->MAPI_getVoiceFavoritesFlag(10, 5, &marked), MemAPI_Success);
    // edit(0) set the mark before the save and edit(1) took it away, so finding it set shows that
    // it came from the file.
    EXPECT_TRUE(marked);
    EXPECT_TRUE(editFlagsClear());
    EXPECT_FALSE(object().DSL_documentDirty());
    EXPECT_EQ(object().DSL_documentName(), path);

    // The voices of the file are offered to the voice import.
    std::map<unsigned int, std::string> voices;
    // Reads the file on its own, apart from the open document. The count must match the voices at
    // the time of the save, not those after the second edit.
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(path, voices), MemAPI_Success);
    ASSERT_EQ(voices.size(), saved.voices.size());
    QByteArray voice;
    EXPECT_EQ(memapi->MAPI_getVoiceDataFromFile(path, voices.begin()->first, voice), MemAPI_Success);
    EXPECT_FALSE(voice.isEmpty());
    EXPECT_EQ(memapi->engine().getFileType(path), 1);
}

TEST_F(J7RDocumentTest, AnEditThatMeetsTheSavesClearingBeforeItsNoticeRunsStillMakesTheDocumentDirty)
{
    set(37, 12, 3, 23);
    ASSERT_TRUE(waitFor([&] { return object().DSL_documentDirty(); }));
    // Another thread clears the edit flag, the save marks the document
    // clean, and an edit raises the flag again before the notices of both
    // writes reach the GUI thread.
    const auto onAnotherThread = [&](int flag) { std::thread([&] { set(201, 1, 0, flag); }).join(); };
    onAnotherThread(0);
    QString name = "session.V4E";
    ASSERT_EQ(object().DSL_updateDocumentStatus(name), MemAPI_Success);
    // Clean for the moment. The notice of the later write must still make it dirty, although by
    // then the flag is up just as it was before the save.
    EXPECT_FALSE(object().DSL_documentDirty());
    onAnotherThread(1);
    EXPECT_TRUE(waitFor([&] { return object().DSL_documentDirty(); })) << "the edit flag is raised";
}

// Unlike the other round trips this one saves the untouched model, so a value that only settles
// during the first save or load would show up as a difference.
TEST_F(J7RDocumentTest, WhatIsSavedStraightFromStartUpLoadsBackByteForByte)
{
    const DocumentState started = state();
    const QByteArray kept = hostState();
    QTemporaryDir dir;
    chooseFile(dir.filePath("started.V4E"));
    ASSERT_EQ(object().DSL_saveAs(nullptr, 0), MemAPI_Success);
    // Both saves, to the host and to the file, have run by now, and neither may have altered the
    // model.
    ASSERT_EQ(state(), started) << "saving changes nothing";

    const struct {
        const char* name;
        std::function<int()> load;
    } ways[] = {
        {"host state", [&] { return loadHostState(kept); }},
        {"document file", [&] { return object().DSL_load(nullptr, 0); }},
    };
    // Both ways begin with a fresh edit that is checked to differ from the start, so the second
    // one cannot pass on what the first restored.
    for (const auto& way : ways) {
        edit(1);
        ASSERT_NE(state(), started) << way.name;
        EXPECT_EQ(way.load(), MemAPI_Success) << way.name;
        EXPECT_EQ(state(), started) << way.name;
    }
}

TEST_F(J7RDocumentTest, TheHostStateRestoresPreferencesAndModelAndLeavesTheDocumentCleanAndUnnamed)
{
    // Set before the state is taken. The later change to another folder must be undone by the
    // load, together with the hue.
    prefs.items["537"] = "/work/songs";
    edit(0);
    const DocumentState saved = state();
    const QByteArray kept = hostState();
    EXPECT_TRUE(editFlagsClear());

    // Changes the model and the preferences alike, as the host state carries both.
    edit(1);
    prefs.items["537"] = "/elsewhere";
    prefs.items["568"] = 200;
    ASSERT_EQ(loadHostState(kept), MemAPI_Success);
    EXPECT_EQ(state(), saved);
    EXPECT_EQ(prefs.getProperty(537).toString(), "/work/songs");
    EXPECT_EQ(value(202, 14, 0), 120) << "the colour hue follows the preferences read";
    EXPECT_TRUE(editFlagsClear());
    EXPECT_FALSE(object().DSL_documentDirty());
    // A state from the host brings no file with it, so the document gets an untitled name, in
    // contrast to one loaded from a file.
    EXPECT_TRUE(object().DSL_documentName().startsWith("Untitled"));
}

TEST_F(J7RDocumentTest, AVoiceModeStateLoadedInAMultiModeBringsBackTheVoiceModeAndBothSets)
{
    set(202, 1, 0, 0);
    // The mode number is written first and the switch follows later, so the test waits before it
    // edits; otherwise the edit could land in the old mode's set.
    ASSERT_TRUE(waitFor([&] { return memapi->MAPI_isVoiceMode(); }));
    edit(0);
    const DocumentState saved = state();
    // Without a saved set this test would not cover the part it is meant for, the mode that is not
    // active.
    ASSERT_FALSE(saved.savedMulti.isEmpty()) << "the multi modes' set is kept while in voice mode";
    const QByteArray kept = hostState();

    set(202, 1, 0, 2);
    ASSERT_TRUE(waitFor([&] { return !memapi->MAPI_isVoiceMode(); }));
    edit(1);
    ASSERT_EQ(loadHostState(kept), MemAPI_Success);
    EXPECT_TRUE(waitFor([&] { return memapi->MAPI_isVoiceMode() && state() == saved; }));
    // Repeats the comparison made in the wait, because this form prints both states when they
    // differ, while the wait just reports false.
    EXPECT_EQ(state(), saved);
}

// Two values are set besides the edit: parameter 55 of the fifth part, and the online state.
// Neither may be reset by a load that fails.
TEST_F(J7RDocumentTest, ABadHostStateOrDocumentChangesNothing)
{
    const QByteArray good = hostState();
    QByteArray preferencesOnly;
    {
        QDataStream stream(&preferencesOnly, QIODevice::WriteOnly);
        // The host state starts with the preferences, so the size of this array is the offset at
        // which the document begins in the full state.
        prefs.writeToStream(stream);
    }
    edit(1);
    set(37, 55, 4, 1);
    set(202, 3, 0, 2);
    prefs.items["537"] = "/kept";
    const DocumentState before = state();
    const QVariantMap preferences = prefs.items;

    // The container's header spoilt.
    QByteArray spoilt = good;
    // Overwrites the first 16 bytes of the document and leaves the preferences in front of them
    // readable.
    for (qsizetype at = preferencesOnly.size(); at < preferencesOnly.size() + 16; ++at)
        spoilt[at] = static_cast<char>(0xFF);
    // The cut falls halfway through the document: with 100 bytes of preferences in a state of
    // 1100, 100 + 1000 / 2 = 600 bytes remain. Dropping the first three bytes shifts the whole
    // stream and makes the preferences unreadable instead.
    const struct {
        const char* name;
        QByteArray state;
    } cases[] = {
        {"nothing", {}},
        {"preferences only", preferencesOnly},
        {"document cut short", good.left(preferencesOnly.size() + (good.size() - preferencesOnly.size()) / 2)},
        {"document spoilt", spoilt},
        {"unreadable preferences", good.mid(3)},
    };
    for (const auto& c : cases) {
        EXPECT_NE(loadHostState(c.state), MemAPI_Success) << c.name;
        EXPECT_EQ(state(), before) << c.name;
        // In three of the cases the preferences themselves can be read. They must still not be
        // applied, as the document after them is bad or absent.
        EXPECT_EQ(prefs.items, preferences) << c.name;
        EXPECT_EQ(value(37, 55, 4), 1) << c.name;
        EXPECT_EQ(value(202, 3, 0), 2) << c.name << ": the editor stays online";
    }

    // The same for a document file, which then stays dirty and unsaved.
    QTemporaryDir dir;
    QFile file(dir.filePath("bad.V4E"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file has no preferences in front, so they are cut off and the spoilt header is at the very
    // beginning.
    file.write(spoilt.mid(preferencesOnly.size()));
    file.close();
    RecordingVstConnect standalone;
    // Loading by path is refused for other hosts, which would make the call fail for the wrong
    // reason.
    standalone.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    memapi->MAPI_setVSTConnectInterface(&standalone);
    QString path = file.fileName();
    EXPECT_EQ(object().loadEditorFileFromPath(path), MemAPI_Failure);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(object().DSL_documentDirty());
    EXPECT_FALSE(object().DSL_documentSaved());
    // After the question whether to save the edited document, one message.
    ASSERT_EQ(messages.filter("was not opened").size(), 1) << messages.join("|").toStdString();
    EXPECT_EQ(messages.back().toStdString(),
              "\"bad.V4E\" was not opened: it is not an editor document.\n\nThe open document stays as it was.");
    // The host is a local of the test, but the memory API belongs to the fixture and lives longer,
    // so the pointer must be withdrawn here.
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(J7RDocumentTest, OnlyKindZeroWithPreferencesIsSavedAndOnlyTheStandaloneHostLoadsByPath)
{
    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        // Kind 1 is refused before anything is written, which the empty array confirms once the
        // stream and the buffer are closed.
        EXPECT_EQ(object().DSL_saveViaStream(stream, 1), MemAPI_Failure);
    }
    EXPECT_TRUE(written.isEmpty());
    // Takes the preferences away; saving needs them, since they go in front of the document, and
    // must fail without leaving a partial stream.
    memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    {
        QDataStream stream(&written, QIODevice::WriteOnly);
        EXPECT_EQ(memapi->MAPI_saveViaStream(stream), MemAPI_Failure);
    }
    EXPECT_TRUE(written.isEmpty());

    QTemporaryDir dir;
    QString path = dir.filePath("session.V4E");
    EXPECT_EQ(object().loadEditorFileFromPath(path), MemAPI_Failure) << "not the standalone host";
    EXPECT_EQ(object().postLoadEditorFileFromPath(path), MemAPI_Failure);
    RecordingVstConnect standalone;
    standalone.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    memapi->MAPI_setVSTConnectInterface(&standalone);
    QString lower = dir.filePath("session.v4e");
    EXPECT_EQ(object().loadEditorFileFromPath(lower), MemAPI_Failure);
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

// The file is written through a stream, which gives the open document no name, so the name checked
// at the end can only come from the posted load.
TEST_F(J7RDocumentTest, AFilePostedByTheStandaloneHostIsLoadedOnTheGuiThread)
{
    set(37, 12, 3, 21);
    const DocumentState saved = state();
    QTemporaryDir dir;
    QString path = dir.filePath("posted.V4E");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream stream(&file);
        ASSERT_EQ(object().DSL_saveViaStream(stream, 0), MemAPI_Success);
    }
    set(37, 12, 3, 22);
    RecordingVstConnect standalone;
    standalone.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    memapi->MAPI_setVSTConnectInterface(&standalone);
    QStringList titles;
    QObject::connect(&object(), &J7RQObject::setWindowTitleWithFileName, [&](const QString& name) { titles << name; });

    ASSERT_EQ(object().postLoadEditorFileFromPath(path), MemAPI_Success);
    // The posting call returns before the file is loaded, so success there says nothing about the
    // load; the model's state has to be awaited.
    EXPECT_TRUE(waitFor([&] { return state() == saved; }));
    EXPECT_EQ(titles, QStringList{path});
    EXPECT_EQ(object().DSL_documentName(), path);
    EXPECT_TRUE(messages.filter("Load operation").isEmpty()) << messages.join("|").toStdString();
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

// In the standalone host the window is named after the file a save wrote
// (File > Save As, through a file saved whole before it replaces the
// target) as after one it opened.
TEST_F(J7RDocumentTest, TheStandaloneWindowIsNamedAfterTheFileSavedOrOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("named.V4E");
    RecordingVstConnect standalone;
    standalone.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    memapi->MAPI_setVSTConnectInterface(&standalone);
    QStringList titles;
    QObject::connect(&object(), &J7RQObject::setWindowTitleWithFileName, [&](const QString& name) { titles << name; });

    chooseFile(path);
    ASSERT_EQ(object().DSL_saveAs(nullptr, 0), MemAPI_Success);
    EXPECT_EQ(titles, QStringList{path}) << "named after the saved file";
    ASSERT_EQ(object().DSL_load(nullptr, 0), MemAPI_Success);
    EXPECT_EQ(titles, (QStringList{path, path})) << "and after the opened one";
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(J7RDocumentTest, ClosingAsksOnlyWhenTheHostProjectHoldsChangesAndKeepsTheWorkingFolder)
{
    QTemporaryDir settings;
    // Sends the user's settings of this process to a temporary folder, so that the defaults
    // written on closing do not reach the real ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    set(37, 12, 3, 23);
    // The document is dirty from here on, yet the first closing asks nothing, because the host
    // flag (201, 5) has been lowered.
    ASSERT_TRUE(waitFor([&] { return object().DSL_documentDirty(); }));
    set(201, 5, 0, 0);
    EXPECT_EQ(object().closeConfirm(), MemAPI_Success);
    EXPECT_TRUE(messages.isEmpty());

    set(201, 5, 0, 1);
    // A path to a file, which closing cuts down to its folder with a trailing slash, as checked
    // below.
    prefs.items["537"] = settings.filePath("session.V4E");
    answer = QMessageBox::Cancel;
    // Cancel is passed on as a result of its own, and the document stays dirty so that nothing is
    // lost.
    EXPECT_EQ(object().closeConfirm(), NS_Utilities_vst_kelta_keltb::Result_Cancelled);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(object().DSL_documentDirty());
    EXPECT_EQ(prefs.getProperty(537).toString(), settings.path() + "/");
    // One write of the defaults after two calls of closeConfirm().
    EXPECT_EQ(prefs.defaultsSaved, 1);

    answer = QMessageBox::No;
    EXPECT_EQ(object().closeConfirm(), MemAPI_Success);
    // Answering No gives the changes up, so the document counts as clean afterwards.
    EXPECT_FALSE(object().DSL_documentDirty());
}

} // namespace

namespace {

// The bytes this process has taken through read calls so far.
qint64 bytesReadSoFar()
{
    // Linux keeps these counters for each process. The rchar line counts bytes passed through read
    // calls, whether from disk or cache, so it shows how much of a file was really taken in.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// One undoable change of part 3's insertion switch, from 0 to 1.
void undoableEdit(J7RIMemAPI& memapi)
{
    // Puts the switch to 0 first, so that the change recorded below is a real one even after an
    // earlier call left it at 1.
    memapi.MAPI_setIndParam(37, 55, 3, 0, 0xFFFFFFFF, IMemAPI::kPostDefault);
    // The undo record describes the value before the edit, 0, and is pushed before the edit is
    // made. The buffer is created with new and handed over; this function does not delete it.
    auto* before = new QBuffer;
    before->open(QIODevice::WriteOnly);
    {
        QDataStream stream(before);
        TParamInfo info;
        info.element = 37;
        info.param = 55;
        info.channel = 3;
        info.value = 0;
        TParamInfoWriter(info, &stream);
    }
    before->close();
    memapi.MAPI_pushUndoObject(before);
    memapi.MAPI_setIndParam(37, 55, 3, 1, 0xFFFFFFFF, IMemAPI::kPostDefault);
}

// Files that cannot be an editor document, made from a good one.
struct BadDocuments {
    BadDocuments(const QTemporaryDir& dir, const QByteArray& saved) : good(saved), fifo(dir.filePath("pipe.V4E"))
    {
        // A size above zero stretches the file after the write: 256 << 20 is 268435456 bytes, with
        // the good document at its start. The header is thus valid, and the size alone must cause
        // the refusal.
        const auto write = [&](const char* name, const QByteArray& bytes, qint64 size) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            if (size > 0)
                file.resize(size);
        };
        QByteArray spoilt = good;
        // Replaces 16 bytes by 16 others, so the length stays that of a good document and only the
        // header is wrong.
        spoilt.replace(0, 16, QByteArray(16, char(0xFF)));
        write("empty.V4E", {}, 0);
        write("cut.V4E", good.left(good.size() / 2), 0);
        write("spoilt.V4E", spoilt, 0);
        write("huge.V4E", good, qint64(256) << 20);
        QDir(dir.path()).mkdir("folder.V4E");
    }
    // Whether the good document was saved and every bad one made.
    bool made() const { return !good.isEmpty() && fifo.made(); }

    // Keeps the bytes of the good document, whose size serves the tests as the measure of how much
    // may be read.
    const QByteArray good;
    // Watches the pipe, so that a test can tell whether anything tried to open it for reading.
    UtilitiesTest::FifoWatch fifo;
};

struct RefusedOpenCase {
    const char* reason;
    const char* file;
    // What the one message the person reads holds: the file's name (%1 the
    // whole path) and why.
    const char* told;
};

// The texts are searched for inside the message. Those that end in a line break therefore leave
// open the reason that follows, which comes from the attempt to open the path.
const RefusedOpenCase refusedOpens[] = {
    {"an empty file", "empty.V4E", "\"empty.V4E\" was not opened: the file is empty.\n\nThe open document stays as it was."},
    {"a document cut short", "cut.V4E",
     "\"cut.V4E\" was not opened: it is cut short (its data end before the document does).\n\nThe open document "
     "stays as it was."},
    {"a document whose header is spoilt", "spoilt.V4E",
     "\"spoilt.V4E\" was not opened: it is not an editor document.\n\nThe open document stays as it was."},
    {"a file of 256 MiB, larger than any document", "huge.V4E",
     "Could not open '%1' for reading:\nIt is larger than any document of its kind can be."},
    {"a folder in a document's place", "folder.V4E", "Could not open '%1' for reading:\n"},
    {"a FIFO in a document's place", "pipe.V4E", "Could not open '%1' for reading:\n"},
};

} // namespace

// Whether through File > Open or by path, a document that cannot be opened
// leaves the open one as it was: its model, its undo history, its name (the
// question on closing names it) and its file (a save writes there without
// asking). Nothing larger than a document is read, and no FIFO is opened.
TEST_F(J7RDocumentTest, ARefusedOpenLeavesTheOpenDocumentAsItWas)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("session.V4E");
    const BadDocuments bad(dir, savedDocument(saved));
    ASSERT_TRUE(bad.made());
    // The limit must lie between the good document and the 256 MiB file; otherwise the huge file
    // would not be refused for its size.
    const qint64 largest = object().DSL_largestFile(0);
    EXPECT_GT(largest, bad.good.size());
    EXPECT_LT(largest, qint64(256) << 20);
    RecordingVstConnect standalone;
    standalone.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    memapi->MAPI_setVSTConnectInterface(&standalone);

    // Both ways run the same cases. The path is copied for the second one because that function
    // takes a modifiable string.
    const struct {
        const char* way;
        std::function<int(const QString&)> open;
    } ways[] = {
        {"File > Open",
         [&](const QString& path) {
             chooseFile(path);
             return object().DSL_load(nullptr, 0);
         }},
        {"open by path", [&](const QString& path) {
             QString given = path;
             return object().loadEditorFileFromPath(given);
         }},
    };
    for (const auto& way : ways) {
        for (const RefusedOpenCase& c : refusedOpens) {
            SCOPED_TRACE(std::string(way.way) + ", " + c.reason);
            // Made again in every round, because the undo further down takes it back and the save
            // cleans the document.
            undoableEdit(*memapi);
            ASSERT_TRUE(waitFor([&] { return object().DSL_documentDirty(); }));
            const DocumentState before = state();
            answer = QMessageBox::No;
            // Taken right before the open, so that the difference covers the open and little else.
            const qint64 read = bytesReadSoFar();
            messages.clear();
            EXPECT_NE(way.open(dir.filePath(c.file)), MemAPI_Success);
            // Twice the document's size leaves room for small reads on the side, yet is far below
            // the 256 MiB of the largest bad file.
            EXPECT_LT(bytesReadSoFar() - read, 2 * bad.good.size()) << "read no more than a document";
            EXPECT_EQ(state(), before);
            // The discard question first (answered No), then one message.
            ASSERT_EQ(messages.size(), 2) << messages.join("|").toStdString();
            EXPECT_TRUE(messages.back().contains(QString::fromLatin1(c.told).arg(dir.filePath(c.file))))
                << messages.back().toStdString();

            messages.clear();
            answer = QMessageBox::Cancel;
            // The question is used to read the document's name: it must still name the saved file,
            // not the one that was refused. Cancel keeps the document as it is.
            EXPECT_EQ(object().DSL_discardCurrentDocument(nullptr, 0), NS_Utilities_vst_kelta_keltb::Result_Cancelled);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.back().toStdString(), ("Save changes to " + saved + "?").toStdString());
            ASSERT_EQ(memapi->MAPI_performUndoRedo(true), MemAPI_Success) << "the edit is still undoable";
            // The undo brings back the 0 recorded before the edit, which shows that the refused
            // open did not clear the history.
            EXPECT_EQ(value(37, 55, 3), 0);
            int asked = 0;
            // Counts the calls and returns an empty answer. A document that had lost its file
            // would have to ask where to save, and the count would not stay 0. The next round
            // installs its own hook again.
            DialogHooks::setFileDialogRunner([&](const NS_Utilities_vst_kelta_keltb::FileDialogRequest&) {
                ++asked;
                return NS_Utilities_vst_kelta_keltb::FileDialogAnswer{};
            });
            EXPECT_EQ(object().DSL_save(nullptr, 0), MemAPI_Success);
            EXPECT_EQ(asked, 0) << "the document still has its file";
        }
    }
    EXPECT_FALSE(bad.fifo.opened()) << "the FIFO was opened for reading";
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

// The voice import lists the voices of an editor document file only: a
// FIFO, a folder or a file larger than any document is refused unread.
TEST_F(J7RDocumentTest, TheVoiceImportReadsOnlyAFileThatCanBeADocument)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("session.V4E");
    const BadDocuments bad(dir, savedDocument(saved));
    ASSERT_TRUE(bad.made());
    std::map<unsigned int, std::string> voices;
    ASSERT_EQ(memapi->MAPI_getVoiceListFromFile(saved, voices), MemAPI_Success);
    ASSERT_FALSE(voices.empty());
    // A number that exists in the good file, so that the reading of a single voice below cannot
    // fail merely for an unknown number.
    const unsigned int number = voices.begin()->first;
    // The third member is left out and thus null; it is not read here, since the import is checked
    // by its result alone.
    const RefusedOpenCase notDocuments[] = {
        {"a file of 256 MiB, larger than any document", "huge.V4E"},
        {"a folder in a document's place", "folder.V4E"},
        {"a FIFO in a document's place", "pipe.V4E"},
    };
    for (const RefusedOpenCase& c : notDocuments) {
        SCOPED_TRACE(c.reason);
        const qint64 read = bytesReadSoFar();
        EXPECT_NE(memapi->MAPI_getVoiceListFromFile(dir.filePath(c.file), voices), MemAPI_Success);
        QByteArray voice;
        EXPECT_NE(memapi->MAPI_getVoiceDataFromFile(dir.filePath(c.file), number, voice), MemAPI_Success);
        // Two reads are attempted on the file, hence twice the allowance given to a single open in
        // the test above.
        EXPECT_LT(bytesReadSoFar() - read, 4 * bad.good.size()) << "read no more than a document";
    }
    // Checked after the loop, so it covers both the listing and the reading of a voice.
    EXPECT_FALSE(bad.fifo.opened()) << "the FIFO was opened for reading";
}
