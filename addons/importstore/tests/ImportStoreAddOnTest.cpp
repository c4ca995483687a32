// The import/store add-on as the shell meets it: its four records, and the
// two stores chosen without an instrument, offline, and online with each
// answer of the memory API.
#include "addons/importstore/ImportStoreAddOn.h"
#include "addons/importstore/ImportStoreRecords.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/tests/ClientServicesStub.h"
#include "framework/utilities/DialogHooks.h"

#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using GenericEditor_vst_kelta_keltb::TGP_Information;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::DialogHooks;
using namespace ImportStore_vst_kelta_keltb;

// The add-on is given back through Release instead of delete. The unique_ptr does not call this
// for a null pointer.
struct ImportStoreAddOnReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};
using ImportStoreAddOnHolder = std::unique_ptr<IGenericEditorPluginInterface, ImportStoreAddOnReleaser>;

// A memory API that is online as told and answers both stores as told,
// counting them.
class StoreAnswer : public J7RIMemAPI {
public:
    using J7RIMemAPI::J7RIMemAPI;
    bool isOnline() const override { return online; }
    int MAPI_storeSystem() override
    {
        // Counted before the answer is given, so a store that is told to fail still counts as one
        // that reached the memory API.
        ++globalStores;
        return answer;
    }
    int MAPI_storeCurrentMulti() override
    {
        ++mixingStores;
        return answer;
    }
    bool online = true;
    int answer = MemAPI_Success;
    int globalStores = 0;
    int mixingStores = 0;
};

struct ReleaseStoreAnswer {
    void operator()(StoreAnswer* memapi) const { memapi->Release(); }
};

// Holds an add-on, a memory API with set answers and the texts of the warnings shown. It does not
// initialise the add-on: each test calls GP_initialize first, with the memory API it wants to try.
class ImportStoreAddOnStores : public testing::Test {
protected:
    ImportStoreAddOnStores()
    {
        // Answers each message box with Ok, so no test waits for a user. A box with another icon
        // is recorded as "not a warning", which makes a comparison with the expected text fail.
        DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            warnings.append(box.icon() == QMessageBox::Warning ? box.text()
                                                               : QStringLiteral("not a warning"));
            return int(QMessageBox::Ok);
        });
    }
    // The runner holds a pointer to this fixture, so it must be taken out before the fixture is
    // gone; a later message box would otherwise call into a destroyed object.
    ~ImportStoreAddOnStores() override { DialogHooks::setMessageBoxRunner({}); }

    // Chooses the entry as the shell does; its status.
    int choose(ImportStoreAction action)
    {
        int status = -1;
        // The two stores open no window, so a null result is right for success and failure alike,
        // and only the status tells them apart.
        EXPECT_EQ(addOn->GP_create(int(action), &status), nullptr);
        return status;
    }

    ImportStoreAddOnHolder addOn{j7r_factory()};
    std::unique_ptr<StoreAnswer, ReleaseStoreAnswer> memapi{
        new StoreAnswer(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false)};
    MemAPITest::ClientServicesStub services;
    QStringList warnings;
};

// The position packs two ranks into one number: the entry's rank in the upper 16 bits and its
// menu's rank in the lower 16.
struct RecordRow {
    int id;
    const char* menuPath;
    const char* shortcut;
    uint32_t position;
    uint16_t flags;
};

} // namespace

TEST(ImportStoreAddOnRecords, EachEntrySitsInItsMenuAtItsPlaceWithItsShortcutAndSeparator)
{
    // For example, 0x01F40064 is item rank 0x01F4, or 500, in a menu of rank 0x0064, or 100. The
    // three Edit entries share menu rank 200 and follow each other with item ranks 700, 800 and
    // 900.
    const RecordRow rows[] = {
        {1, "&File[/]&Import...", "Ctrl+I", 0x01F40064, 0x0003},
        {2, "&Edit[/]Store Global", "", 0x02BC00C8, 0x0003},
        {3, "&Edit[/]Store Mixing", "", 0x032000C8, 0x0001},
        {4, "&Edit[/]&Store Voice...", "", 0x038400C8, 0x0001},
    };
    ImportStoreAddOnHolder addOn(j7r_factory());
    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 4);
    EXPECT_EQ(status, 0);
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(row.menuPath);
        // Set back for every row, so that the 0 left by the row before cannot pass for an answer.
        status = -1;
        TGP_Information* record = addOn->GP_inforamtion(row.id, &status);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(status, 0);
        // The four records share one class id. toRfc4122 gives its bytes in big-endian order on
        // every platform, so the text compares the same everywhere.
        EXPECT_EQ(record->classId.toRfc4122().toHex(' '),
                  QByteArray("8d 11 72 33 1e df f0 44 94 af c0 dc e4 c1 cd 2d"));
        EXPECT_EQ(*record->menuPath, QString::fromLatin1(row.menuPath));
        // An entry without a shortcut still has a key sequence, an empty one, and not a null
        // pointer.
        ASSERT_NE(record->shortcut, nullptr);
        EXPECT_EQ(*record->shortcut, QKeySequence(QString::fromLatin1(row.shortcut)));
        // The cast comes before the shift so that the rank is moved up as an unsigned 32-bit
        // value; the shift binds tighter than the or.
        EXPECT_EQ(uint32_t(record->itemRank) << 16 | record->menuRank, row.position);
        EXPECT_EQ(record->flags, row.flags);
        EXPECT_EQ(record->title, nullptr);
        addOn->GP_releaseInformation(record);
    }
    // The ids run from 1 to 4, so these are the neighbours on both sides. The status starts at 0
    // here, so the failure must really have been written.
    for (int id : {0, 5}) {
        status = 0;
        EXPECT_EQ(addOn->GP_inforamtion(id, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
}

TEST_F(ImportStoreAddOnStores, AStoreSentReportsSuccessQuietly)
{
    addOn->GP_initialize(memapi.get(), &services);
    EXPECT_EQ(choose(ImportStoreAction::StoreGlobal), MemAPI_Success);
    EXPECT_EQ(choose(ImportStoreAction::StoreMixing), MemAPI_Success);
    EXPECT_EQ(memapi->globalStores, 1);
    EXPECT_EQ(memapi->mixingStores, 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
}

TEST_F(ImportStoreAddOnStores, AStoreOfflineOrFailingReportsFailureAndWarnsWithTheReason)
{
    struct Case {
        const char* what;
        bool online;
        int answer;
        const char* reason;
    };
    // The offline row keeps a successful answer, which shows that the failure comes from isOnline
    // and not from the store. The answer 1 shows that a positive code fails too, and
    // MemAPI_Failure that the code is printed as unsigned hex.
    const Case cases[] = {
        {"offline", false, MemAPI_Success, "The instrument is offline."},
        {"failing", true, 1, "error code:0x1"},
        {"failing", true, MemAPI_Failure, "error code:0x80000008"},
    };
    addOn->GP_initialize(memapi.get(), &services);
    for (const Case& c : cases) {
        for (const ImportStoreAction action :
             {ImportStoreAction::StoreGlobal, ImportStoreAction::StoreMixing}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << int(action) << " " << c.answer);
            memapi->online = c.online;
            memapi->answer = c.answer;
            // The list grows for as long as the fixture lives, so it is emptied to let the check
            // below expect exactly one warning for this store.
            warnings.clear();
            const int stores = memapi->globalStores + memapi->mixingStores;
            // The status is MemAPI_Failure whatever code the memory API gave; the code itself,
            // such as 1, is seen only in the warning.
            EXPECT_EQ(choose(action), MemAPI_Failure);
            // Offline, the store must not be called at all; online it is called once, even if it
            // then fails.
            EXPECT_EQ(memapi->globalStores + memapi->mixingStores, stores + (c.online ? 1 : 0));
            EXPECT_EQ(warnings,
                      QStringList(QStringLiteral("Store operation not complete due to an error.\n\n") +
                                  QString::fromLatin1(c.reason)));
        }
    }
}

TEST_F(ImportStoreAddOnStores, TheInstrumentMemoryApiWithoutAnInstrumentIsOfflineAndItsStoresWarn)
{
    // Its stores answer success offline without sending anything.
    ConsoleMemAPITest::MemAPIHolder unconnected = ConsoleMemAPITest::makeMemAPI();
    // Shows why the answer alone is not enough: without an instrument the call still succeeds, so
    // the add-on has to ask whether the memory API is online to be able to warn.
    ASSERT_EQ(unconnected->MAPI_storeSystem(), MemAPI_Success);
    addOn->GP_initialize(unconnected.get(), &services);
    EXPECT_EQ(choose(ImportStoreAction::StoreGlobal), MemAPI_Failure);
    EXPECT_EQ(choose(ImportStoreAction::StoreMixing), MemAPI_Failure);
    EXPECT_EQ(warnings.size(), 2);
}

TEST_F(ImportStoreAddOnStores, WithoutAnInstrumentMemoryApiNothingIsStoredOrShown)
{
    QWidget other;
    addOn->GP_initialize(nullptr, &services);
    // Without a memory API the stores fail as they do offline, but silently: no warning is
    // recorded.
    for (const ImportStoreAction action : {ImportStoreAction::StoreGlobal, ImportStoreAction::StoreMixing})
        EXPECT_EQ(choose(action), MemAPI_Failure);
    EXPECT_TRUE(warnings.isEmpty());
    int status = -1;
    // A widget the add-on did not make has no extension, yet the status is success: a null result
    // is a valid answer here and not an error.
    EXPECT_EQ(addOn->GP_extension(&other, &status), nullptr);
    EXPECT_EQ(status, MemAPI_Success);
    EXPECT_EQ(addOn->GP_extension(nullptr, &status), nullptr);
}

TEST_F(ImportStoreAddOnStores, OtherIdsGiveNothing)
{
    addOn->GP_initialize(memapi.get(), &services);
    for (int id : {0, 5}) {
        int status = 0;
        EXPECT_EQ(addOn->GP_create(id, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
    // An unknown id must not fall through to one of the stores.
    EXPECT_EQ(memapi->globalStores + memapi->mixingStores, 0);
}
