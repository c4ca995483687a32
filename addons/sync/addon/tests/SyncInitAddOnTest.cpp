// The add-on as the shell meets it: its identity, the catalogue of its
// seven editors in both kinds of host, and the refusals of GP_create.
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/addon/SyncCatalogue.h"
#include "addons/sync/wrapper/tests/SyncShellFakes.h"

#include "genericeditor/components/ShellIds.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using GenericEditor_vst_kelta_keltb::TGP_Information;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;

constexpr int IntegrationHost = 0;
constexpr int OtherHost = VstIVstConnect_vst_kelta_keltb::kOtherHost;

// Lets unique_ptr give back the factory's reference instead of calling delete, as the object is
// counted and may have other holders.
struct SyncAddOnReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

class SyncAddOnFixture : public testing::Test {
protected:
    // May be called several times in one test. Assigning the new instrument destroys the old one,
    // whose memory API the add-on still points to, so GP_initialize has to follow directly.
    void initialise(int hostType)
    {
        instrument = std::make_unique<SyncInstrument>(hostType);
        addOn->GP_initialize(instrument->memapi.get(), &services);
    }

    // Members are destroyed in reverse order: the instrument and the services go before the add-on
    // is released. Its destructor must therefore not call through the pointers it kept.
    std::unique_ptr<IGenericEditorPluginInterface, SyncAddOnReleaser> addOn{j7r_factory()};
    FakeShellServices services;
    std::unique_ptr<SyncInstrument> instrument;
};

// One expected record for an editor in one kind of host. Editors 5 and 7 appear with both hosts:
// the first changes with the host type, the second does not.
struct SyncRecordRow {
    int number;
    int hostType;
    const char* menuPath; // null: none
    const char* shortcut; // null: none
    uint32_t position;    // item order << 16 | menu order
    uint16_t flags;
};

TEST_F(SyncAddOnFixture, EveryRecordCarriesItsMenuPathShortcutPositionAndFlagsForTheHost)
{
    // In the first row 0x01F400C8 is item order 0x01F4 = 500 above menu order 0xC8 = 200. Flags 3
    // are the single-window bit 1 plus the separator bit 2. Position 2200/2200 marks a record
    // whose ranks were left at their defaults.
    const SyncRecordRow rows[] = {
        {1, OtherHost, "&Edit[/]&Initialize Current Mixing...", "Ctrl+Backspace", 0x01F400C8, 3},
        {2, OtherHost, "&Edit[/]I&nitialize Current Part Voice...", "Backspace", 600u << 16 | 200, 1},
        {3, OtherHost, "&File[/]Set&up...", nullptr, 600u << 16 | 100, 3},
        {4, OtherHost, "&File[/]&Hardware Utility...", nullptr, 700u << 16 | 100, 1},
        {5, OtherHost, nullptr, nullptr, 2200u << 16 | 2200, 1},
        {5, IntegrationHost, "&File[/]&VSTi Setup...", nullptr, 800u << 16 | 100, 1},
        {6, OtherHost, "&Bulk[/]&Data Sync...", "Ctrl+D", 100u << 16 | 300, 3},
        {7, OtherHost, nullptr, nullptr, 2200u << 16 | 2200, 1},
        {7, IntegrationHost, nullptr, nullptr, 2200u << 16 | 2200, 1},
    };
    for (const SyncRecordRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "editor " << row.number << " host " << row.hostType);
        initialise(row.hostType);
        int status = -1;
        TGP_Information* record = addOn->GP_rawInformation(row.number, &status);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(status, 0);
        // A null path is compared as an empty string, and fromLatin1 of a null pointer is empty
        // too, so one comparison serves rows with and without an entry. The shortcut below works
        // alike.
        EXPECT_EQ(record->menuPath != nullptr ? *record->menuPath : QString(),
                  QString::fromLatin1(row.menuPath));
        EXPECT_EQ(record->shortcut != nullptr ? *record->shortcut : QKeySequence(),
                  QKeySequence(QString::fromLatin1(row.shortcut)));
        EXPECT_EQ(uint32_t(record->itemRank) << 16 | record->menuRank, row.position);
        EXPECT_EQ(record->flags, row.flags);
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QStringLiteral("SyncInit"));
        EXPECT_EQ(record->editorSubId, 0);
        addOn->GP_releaseInformation(record);
    }
}

TEST_F(SyncAddOnFixture, AllEditorsShareTheClassIdUnderWhichTheMemoryApiOpensTheSyncDialog)
{
    initialise(OtherHost);
    // The status pointer may be null when the caller does not need it.
    TGP_Information* record = addOn->GP_inforamtion(7, nullptr);
    ASSERT_NE(record, nullptr);
    const unsigned char bytes[16] = {0xE3, 0xD8, 0xC2, 0x5A, 0xD2, 0x2E, 0x4F, 0x31,
                                     0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B, 0x1D, 0x80};
    // Compares the id as it lies in memory. The integer fields of QUuid match these bytes on a
    // little-endian machine; the text form below checks the same id by its value.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&record->classId), 16),
              QByteArray(reinterpret_cast<const char*>(bytes), 16));
    EXPECT_EQ(record->classId, QUuid(QStringLiteral("{5AC2D8E3-2ED2-314F-BC92-EB36645B1D80}")));
    addOn->GP_releaseInformation(record);
}

TEST_F(SyncAddOnFixture, SevenEditorsAndNumbersOutsideOneToSevenAreRefused)
{
    initialise(OtherHost);
    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 7);
    EXPECT_EQ(status, 0);
    // 0 and 8 lie just outside the range and -1 covers negative numbers. Status is set to 0 before
    // each call, so a failure left by the call before cannot satisfy the check.
    for (int number : {0, 8, -1}) {
        SCOPED_TRACE(number);
        status = 0;
        EXPECT_EQ(addOn->GP_inforamtion(number, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
        status = 0;
        EXPECT_EQ(addOn->GP_create(number, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
}

TEST_F(SyncAddOnFixture, WithoutTheInstrumentMemoryApiTheVstiSetupHasNoMenuEntry)
{
    // With no memory API there is no host type to ask, and the record must still come back, only
    // without its menu path.
    addOn->GP_initialize(nullptr, &services);
    TGP_Information* record = addOn->GP_inforamtion(5, nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->menuPath, nullptr);
    addOn->GP_releaseInformation(record);
}

// Counts the references: the factory gives 1, the two successful queries make 3, AddRef answers 4
// and Release 3. Two more releases return to 1, the one that the fixture's pointer gives back at
// the end.
TEST_F(SyncAddOnFixture, OnlyTheUnknownAndTheAddOnInterfaceAreAnsweredEachWithAReference)
{
    void* out = nullptr;
    EXPECT_EQ(addOn->QueryInterface(GenericEditor_vst_kelta_keltb::ShellId::AddOn, &out), 0);
    EXPECT_EQ(out, addOn.get());
    EXPECT_EQ(addOn->QueryInterface(MemAPI_vst_kelta_keltb::IUnknownUUID, &out), 0);
    EXPECT_EQ(addOn->AddRef(), 4u);
    EXPECT_EQ(addOn->Release(), 3u);
    addOn->Release();
    addOn->Release();

    // Starts from a non-null value to show that a refused query clears the output instead of
    // leaving it.
    out = addOn.get();
    EXPECT_EQ(addOn->QueryInterface(GenericEditor_vst_kelta_keltb::ShellId::Document, &out),
              MemAPI_NoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(addOn->GP_selectSubId(nullptr, 1), MemAPI_vst_kelta_keltb::MemAPI_NotImplemented);
    EXPECT_EQ(addOn->GP_queryInterface(QUuid()), nullptr);
}

} // namespace

// The library a process loads beside the other add-ons lets out its factory
// alone, so that no add-on binds a class of this one's.
TEST(SyncAddOnLibrary, ExportsItsFactoryOnly)
{
    QProcess nm;
    // -D lists the dynamic symbols, those other libraries can bind to, and --defined-only drops
    // the ones this library merely imports. The tool nm has to be on the path; if it cannot be
    // started, the wait below returns false and the test fails.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(SYNC_ADDON_FILE)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList names;
    // Each line of nm ends with the symbol's name after its value and type letter, so the last
    // field is the name.
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names << line.section(' ', -1);
    // Compares the whole list, so an additional exported symbol fails the test just as a missing
    // factory does.
    EXPECT_EQ(names, QStringList{QStringLiteral("j7r_factory")});
}
