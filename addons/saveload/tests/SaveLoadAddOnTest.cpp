// The save/load add-on as the shell meets it: its four records in each kind
// of host, when a command starts, which failures warn, and where its file
// dialogs start.
#include "addons/saveload/SaveLoadAddOn.h"
#include "addons/saveload/SaveLoadHelper.h"
#include "addons/saveload/tests/SaveLoadAddOnHolder.h"

#include "console/document/tests/MapPreferences.h"
#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/tests/ClientServicesStub.h"
#include "framework/utilities/DialogHooks.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using GenericEditor_vst_kelta_keltb::TGP_Information;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;
using NS_Utilities_vst_kelta_keltb::FileDialogRequest;
using SaveLoadTest::SaveLoadAddOnHolder;
using namespace SaveLoad_vst_kelta_keltb;

constexpr int Standalone = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
constexpr int OtherHost = VstIVstConnect_vst_kelta_keltb::kOtherHost;

// One expected record. The position packs both ranks into one number, the item rank in the upper
// 16 bits and the menu rank in the lower: Save has item rank 300 (0x012C) and menu rank 100
// (0x0064), which gives 0x012C0064.
struct RecordRow {
    int id;
    int hostType; // -1: a memory API that is no instrument's
    const char* menuPath;
    const char* shortcut; // null: none
    uint32_t position;
};

TEST(SaveLoadAddOnRecords, EveryCommandSitsInTheFileMenuInOrderAndSaveHasItsShortcutOnlyInTheStandaloneHost)
{
    const RecordRow rows[] = {
        {1, OtherHost, "&File[/]&New", "Ctrl+N", 0x00640064},
        {2, OtherHost, "&File[/]&Open...", "Ctrl+O", 0x00C80064},
        {3, Standalone, "&File[/]&Save", "Ctrl+S", 0x012C0064},
        {3, OtherHost, "&File[/]&Save", nullptr, 0x012C0064},
        {3, -1, "&File[/]&Save", nullptr, 0x012C0064},
        {4, Standalone, "&File[/]Save &As...", nullptr, 0x01900064},
    };
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "command " << row.id << " host " << row.hostType);
        SaveLoadAddOnHolder addOn(j7r_factory());
        // Declared before the memory API that points to it, so it is destroyed after it; the
        // connection is also cleared at the end of each round.
        RecordingVstConnect host;
        host.hostType = row.hostType;
        ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI();
        memapi->MAPI_setVSTConnectInterface(&host);
        MemAPITest::ClientServicesStub services;
        // The row with -1 binds a null memory API, and its Save record must lack the shortcut just
        // as in another host.
        if (row.hostType >= 0)
            addOn->GP_initialize(memapi.get(), &services);
        else
            addOn->GP_initialize(nullptr, &services);
        int status = -1;
        TGP_Information* record = addOn->GP_inforamtion(row.id, &status);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(record->classId.toRfc4122().toHex(' '),
                  QByteArray("8b 1e 2d 9d f8 fb 34 4b 8e 98 db 7f 61 9d fa ef"));
        EXPECT_EQ(*record->menuPath, QString::fromLatin1(row.menuPath));
        EXPECT_EQ(record->shortcut != nullptr ? *record->shortcut : QKeySequence(),
                  QKeySequence(QString::fromLatin1(row.shortcut)));
        EXPECT_EQ(record->shortcut == nullptr, row.shortcut == nullptr);
        EXPECT_EQ(uint32_t(record->itemRank) << 16 | record->menuRank, row.position);
        // The whole word is compared, so a change to the flags that a new record starts with fails
        // here as well as a lost NoLock.
        EXPECT_EQ(record->flags, 0x0011);
        EXPECT_EQ(*record->title, QStringLiteral("SaveLoad Actions"));
        addOn->GP_releaseInformation(record);
        memapi->MAPI_setVSTConnectInterface(nullptr);
    }
}

TEST(SaveLoadAddOnRecords, FourCommandsAndNoneOutsideOneToFourNorWithoutADocumentOrServices)
{
    SaveLoadAddOnHolder addOn(j7r_factory());
    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 4);
    EXPECT_EQ(status, 0);
    // The ids just below and just above the valid range. The status is set to 0, the success
    // value, before each call, so a call that left it unwritten would fail the check.
    for (int id : {0, 5}) {
        status = 0;
        EXPECT_EQ(addOn->GP_inforamtion(id, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI();
    MemAPITest::ClientServicesStub services;
    struct Case {
        MemAPI_vst_kelta_keltb::IMemAPI* memapi;
        MemAPI_vst_kelta_keltb::IClientServices* services;
        int id;
    };
    // Each case breaks one condition of GP_create and keeps the other two: no memory API, no
    // services, then an id out of range.
    for (const Case& c : {Case{nullptr, &services, 1}, Case{memapi.get(), nullptr, 1}, Case{memapi.get(), &services, 5}}) {
        addOn->GP_initialize(c.memapi, c.services);
        status = 0;
        EXPECT_EQ(addOn->GP_create(c.id, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
}

// Destroys the memory API, and its document with it, between the choice of a command and the end
// of its delay.
TEST(SaveLoadAddOnRecords, ACommandWhoseDocumentGoesWhileItWaitsDoesNothing)
{
    SaveLoadAddOnHolder addOn(j7r_factory());
    MemAPITest::ClientServicesStub services;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI();
    addOn->GP_initialize(memapi.get(), &services);
    SaveLoadTest::SaveLoadCommandEnds commandEnds;
    int status = -1;
    addOn->GP_create(int(SaveLoadAction::New), &status);
    EXPECT_EQ(status, 0);
    // Unbinds the add-on first, so that it does not keep a pointer to the memory API destroyed
    // next. No event loop runs between the choice and the reset, so the timer cannot fire in
    // between.
    addOn->GP_initialize(nullptr, &services);
    memapi.reset();
    // The command must still end: its timer fires, it finds the document pointer cleared and
    // leaves by the early return, with its deletion already posted.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return commandEnds.ended == 1; }, 30000));
}

TEST(SaveLoadAddOnRecords, OnlyFailuresThatAreNoCancellationWarn)
{
    // 0 and 1 are quiet because they are below 2. The other two are above it and are quiet only
    // because they count as cancellations.
    for (int quiet : {0, 1, int(0x80000007), 1223})
        EXPECT_FALSE(warnsOf(quiet)) << quiet;
    // 2 is the lowest result that warns, and 0x80000008 lies right after a cancellation, so a test
    // for the top bit alone would not pass both lists.
    for (int failure : {2, int(0x80000008), -1})
        EXPECT_TRUE(warnsOf(failure)) << failure;
}

// Runs a whole Save As against a preference store in memory, with the file dialog replaced by an
// answer, and follows preference 537 from the old folder to the chosen one.
TEST(SaveLoadAddOnPreferences, TheDialogsStartInPreference537sFolderAndTheChosenOneIsKeptAndWritten)
{
    QTemporaryDir before;
    QTemporaryDir chosen;
    DocumentTest::MapPrefsQuery preferences;
    // A file path goes in, while a folder with a trailing slash is expected back at the end.
    preferences.setProperty(537, before.filePath("old.V4E"));
    MemAPITest::ClientServicesStub services;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI();
    memapi->MAPI_associate(nullptr, &preferences, 0, &services);
    QString started;
    // Stands in for the file dialog: it notes where the dialog would start and chooses a file in
    // the other folder.
    DialogHooks::setFileDialogRunner([&](const FileDialogRequest& request) {
        started = request.start;
        return FileDialogAnswer{chosen.filePath("new.V4E"), {}};
    });
    SaveLoadAddOnHolder addOn(j7r_factory());
    addOn->GP_initialize(memapi.get(), &services);
    int status = -1;
    addOn->GP_create(int(SaveLoadAction::SaveAs), &status);
    EXPECT_EQ(status, 0);
    // Writing the defaults is the last step of performAction, so by then the file has been saved
    // and the preference set.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return preferences.defaultsSaved == 1; }));
    // The runner captures locals of this test by reference, so it is removed before they go out of
    // scope.
    DialogHooks::setFileDialogRunner({});
    EXPECT_TRUE(started.startsWith(before.path())) << started.toStdString();
    EXPECT_EQ(preferences.getProperty(537).toString(), chosen.path() + "/");
    EXPECT_TRUE(QFile::exists(chosen.filePath("new.V4E")));
}

} // namespace
