// The add-on as the shell meets it: its identity, its nine editor records
// in both kinds of host, and what creating each editor does.
#include "addons/maineditor/addon/AddOnIdentity.h"
#include "addons/maineditor/addon/MainEditorAddOn.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "addons/maineditor/constants/MainEditorNames.h"

#include "console/qobject/J7RQObject.h"

#include "framework/appserver/CForeignWindowWrapper.h"
#include "genericeditor/components/ShellIds.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace MainEditorTest;
using GenericEditor_vst_kelta_keltb::IEditorExtensions;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using GenericEditor_vst_kelta_keltb::TGP_Information;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;

constexpr int Standalone = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
constexpr int OtherHost = VstIVstConnect_vst_kelta_keltb::kOtherHost;

// Gives up the factory's one reference through Release, because the count decides when the object
// is deleted; a plain delete would bypass it.
struct AddOnReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};
using AddOnHolder = std::unique_ptr<IGenericEditorPluginInterface, AddOnReleaser>;

class MainEditorAddOnFixture : public testing::Test {
protected:
    // Can be called again within a test: GP_initialize overwrites the stored interfaces. Replacing
    // the stack destroys the previous one, so the add-on must be given the new pointer before it
    // is used again.
    void initialise(int hostType)
    {
        stack = std::make_unique<InstrumentStack>(hostType);
        addOn->GP_initialize(stack->memapi.get(), &services);
    }

    // Members are destroyed in reverse order, so the stack and the services are gone before the
    // add-on gets its last Release, which therefore must not call either.
    AddOnHolder addOn{j7r_factory()};
    FakeClientServices services;
    std::unique_ptr<InstrumentStack> stack;
};

struct RecordRow {
    int id;
    int hostType;
    const char* menuPath; // null: none
    const char* shortcut; // null: none
    // Both ranks are packed into one number so that a row compares them at once.
    uint32_t position;    // item order << 16 | menu order
    uint16_t flags;
};

TEST_F(MainEditorAddOnFixture, EveryRecordCarriesItsMenuPathShortcutPositionAndFlagsForTheHost)
{
    // Copy's position is written in hexadecimal: 0x012C is item rank 300 and 0x00C8 is menu rank
    // 200, which puts it between Redo at 200 and Paste at 400. Editor 8 has two rows because its
    // menu entry depends on the host.
    const RecordRow rows[] = {
        {1, OtherHost, nullptr, nullptr, 2200u << 16 | 2200, 0x0141},
        {2, OtherHost, "&Edit[/]&Undo", "Ctrl+Z", 100u << 16 | 200, 0x0011},
        {3, OtherHost, "&Edit[/]&Redo", "Ctrl+Y", 200u << 16 | 200, 0x0011},
        {4, OtherHost, "&Edit[/]&Copy", "Ctrl+C", 0x012C00C8, 0x0013},
        {5, OtherHost, "&Edit[/]&Paste", "Ctrl+V", 400u << 16 | 200, 0x0011},
        {6, OtherHost, "&Edit[/]&Mixing Compare", "Ctrl+M", 1000u << 16 | 200, 0x0013},
        {7, OtherHost, "&Edit[/]&Voice Compare", "Ctrl+P", 1100u << 16 | 200, 0x0011},
        {8, OtherHost, nullptr, nullptr, 2200u << 16 | 2200, 0x0001},
        {8, Standalone, "&Edit[/]MI&DI Reset", nullptr, 1200u << 16 | 200, 0x0013},
        {9, OtherHost, "&Help[/]&Manual", "F1", 100u << 16 | 500, 0x0011},
    };
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "editor " << row.id << " host " << row.hostType);
        initialise(row.hostType);
        // Starts at a value that is not success, so the check below proves that the call wrote the
        // status.
        int status = -1;
        TGP_Information* record = addOn->GP_inforamtion(row.id, &status);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(status, 0);
        // toRfc4122 gives the 16 bytes in the order of the written id, whatever the byte order of
        // the machine.
        EXPECT_EQ(record->classId.toRfc4122(),
                  QByteArray(reinterpret_cast<const char*>(MainEditor_vst_kelta_keltb::MainEditorAddOnId.byte), 16));
        // A null path in the row becomes a null QString, which equals the empty string used for a
        // record without a path; the shortcut is compared the same way.
        EXPECT_EQ(record->menuPath != nullptr ? *record->menuPath : QString(), QString::fromLatin1(row.menuPath));
        EXPECT_EQ(record->shortcut != nullptr ? *record->shortcut : QKeySequence(),
                  QKeySequence(QString::fromLatin1(row.shortcut)));
        // The cast comes before the shift because a uint16_t is promoted to a signed int, which a
        // rank of 0x8000 or more would overflow when shifted by 16.
        EXPECT_EQ(uint32_t(record->itemRank) << 16 | record->menuRank, row.position);
        EXPECT_EQ(record->flags, row.flags);
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, row.hostType == Standalone ? QStringLiteral("KELTA/KELTB Editor ")
                                                             : QStringLiteral("KELTA/KELTB Editor VST"));
        // The record belongs to the caller, so each pass hands it back before the next
        // initialisation.
        addOn->GP_releaseInformation(record);
    }
}

TEST_F(MainEditorAddOnFixture, TheShellIsToldOfNineEditorsAndNoneOutsideOneToNine)
{
    initialise(OtherHost);
    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 9);
    EXPECT_EQ(status, 0);
    // 0 and 10 lie directly beside the valid range, and -1 covers a negative id.
    for (int id : {0, 10, -1}) {
        // Reset to success for each id, so that a status left unwritten would fail the check.
        status = 0;
        EXPECT_EQ(addOn->GP_inforamtion(id, &status), nullptr) << id;
        EXPECT_EQ(status, MemAPI_Failure) << id;
    }
}

TEST_F(MainEditorAddOnFixture, OnlyTheUnknownAndTheAddOnInterfaceAreAnsweredEachWithAReference)
{
    void* out = nullptr;
    // The factory's reference is the first, and the two successful queries add the second and
    // third. AddRef then answers 4 and Release 3, and the two further releases leave one for the
    // holder.
    EXPECT_EQ(addOn->QueryInterface(GenericEditor_vst_kelta_keltb::ShellId::AddOn, &out), 0);
    EXPECT_EQ(out, addOn.get());
    EXPECT_EQ(addOn->QueryInterface(MemAPI_vst_kelta_keltb::IUnknownUUID, &out), 0);
    EXPECT_EQ(addOn->AddRef(), 4u);
    EXPECT_EQ(addOn->Release(), 3u);
    addOn->Release();
    addOn->Release();

    // Set to a non-null value first, so that the null found afterwards shows that a refused query
    // clears the output.
    out = addOn.get();
    EXPECT_EQ(addOn->QueryInterface(GenericEditor_vst_kelta_keltb::ShellId::Document, &out), MemAPI_NoInterface);
    EXPECT_EQ(out, nullptr);
}

TEST_F(MainEditorAddOnFixture, NothingIsCreatedWithoutServicesOrAnInstrumentDocument)
{
    int status = 0;
    // GP_initialize has not run yet, so there is neither a memory API nor services.
    EXPECT_EQ(addOn->GP_create(1, &status), nullptr);
    EXPECT_EQ(status, MemAPI_Failure);

    stack = std::make_unique<InstrumentStack>();
    // Now the document is there and only the services are null, which must be enough for a
    // refusal.
    addOn->GP_initialize(stack->memapi.get(), nullptr);
    status = 0;
    EXPECT_EQ(addOn->GP_create(1, &status), nullptr);
    EXPECT_EQ(status, MemAPI_Failure);

    // With both interfaces in place, only the id can be the cause of the failure.
    initialise(OtherHost);
    for (int id : {0, 10}) {
        status = 0;
        EXPECT_EQ(addOn->GP_create(id, &status), nullptr);
        EXPECT_EQ(status, MemAPI_Failure);
    }
}

TEST_F(MainEditorAddOnFixture, TheMainWindowAnswersTheShellAndCommandsNeedIt)
{
    initialise(OtherHost);
    int status = -1;
    // A command without a window is a quiet success, not a failure: the null pointer is the normal
    // answer and the status stays 0.
    EXPECT_EQ(addOn->GP_create(4, &status), nullptr) << "copy before any window";
    EXPECT_EQ(status, 0);

    // The unique_ptr stands in for the shell, which owns the window; the add-on only observes it.
    std::unique_ptr<QWidget> window(addOn->GP_create(1, &status));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status, 0);
    IEditorExtensions* extensions = addOn->GP_extension(window.get(), &status);
    ASSERT_NE(extensions, nullptr);
    EXPECT_EQ(addOn->GP_extension(nullptr, &status), nullptr);
    IGenericEditorPluginInterface* module = nullptr;
    EXPECT_EQ(extensions->EX_module(&module), 0);
    EXPECT_EQ(module, addOn.get());
    EXPECT_EQ(extensions->EX_module(nullptr), MemAPI_Failure);
    EXPECT_EQ(extensions->EX_execute(), MemAPI_NotImplemented);

    // The window was never bound through EX_postInitialize, so its commands also have to cope with
    // having no document.
    for (int id = 4; id <= 8; ++id) {
        status = -1;
        EXPECT_EQ(addOn->GP_create(id, &status), nullptr);
        EXPECT_EQ(status, 0) << id;
    }
    // The shell closes the window; the commands then find none.
    window.reset();
    // Deleting the widget cleared the add-on's QPointer, so the command takes the same path as
    // before the first window.
    status = -1;
    EXPECT_EQ(addOn->GP_create(6, &status), nullptr);
    EXPECT_EQ(status, 0);
}

TEST_F(MainEditorAddOnFixture, UndoAndRedoAnswerTheHistoryAndManualOpensTheHelpDocument)
{
    initialise(OtherHost);
    int status = 0;
    EXPECT_EQ(addOn->GP_create(2, &status), nullptr);
    // The stack is new and nothing has been edited, so the failure comes from the history and
    // GP_create passes it on.
    EXPECT_EQ(status, MemAPI_Failure) << "empty undo history";
    EXPECT_EQ(addOn->GP_create(3, &status), nullptr);
    EXPECT_EQ(status, MemAPI_Failure) << "empty redo history";

    status = -1;
    EXPECT_EQ(addOn->GP_create(9, &status), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(services.helpShown, QStringList{"VST_KELTA_KELTB"});
}

// The shell's order in the standalone host: the add-on starts, the host
// names the document, and only then is the window made, bound and built.
TEST(TheMainEditorAddOnsWindow, BuildsOverLaterTurnsAndTitlesItselfAfterTheDocumentNamedBeforeItWasMade)
{
    QTemporaryDir documents;
    InstrumentStack stack(Standalone);
    // Plays the standalone host's own window. It is declared before the services that wrap its
    // native handle, so it outlives them.
    QWidget host;
    FakeClientServices services(std::make_unique<QtOptServer_vst_kelta_keltb::CForeignWindowWrapper>(
        long(host.winId()), nullptr, nullptr));
    AddOnHolder addOn{j7r_factory()};
    addOn->GP_initialize(stack.memapi.get(), &services);
    // Only the path is needed: the file itself is not created.
    const QString document = documents.filePath(QStringLiteral("first.V4E"));
    // Sent while no window exists, so the title can be right at the end only if the add-on kept
    // the name and passed it to the window.
    emit qobject_cast<J7RQObject_vst_kelta_keltb*>(stack.memapi->MAPI_qself())
        ->setWindowTitleWithFileName(document);

    int status = -1;
    // Declared after the add-on and so destroyed before it, which matters because the window uses
    // the add-on's panel factory and document names.
    std::unique_ptr<QWidget> window(addOn->GP_create(1, &status));
    ASSERT_NE(window, nullptr);
    IEditorExtensions* extensions = addOn->GP_extension(window.get(), &status);
    ASSERT_NE(extensions, nullptr);
    extensions->EX_postInitialize(stack.memapi.get());
    EXPECT_FALSE(extensions->EX_built()) << "built on later turns";
    // sendPostedEvents delivers posted events without waiting for timers. The limit of 20 rounds
    // makes a build that never finishes fail the test instead of hanging it.
    for (int round = 0; round < 20 && !extensions->EX_built(); ++round)
        QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(extensions->EX_built());
    // The title is read from the host's widget, not from the editor window.
    EXPECT_EQ(host.windowTitle().toStdString(),
              MainEditor_vst_kelta_keltb::standaloneWindowTitle(document).toStdString());
}

} // namespace
