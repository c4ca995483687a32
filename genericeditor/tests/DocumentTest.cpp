// The document on the instrument memory API: its connections, the add-ons
// it loads and initialises, its components, and its teardown.
#include "genericeditor/tests/ShellFixture.h"
#include "genericeditor/tests/TestAddOnQueries.h"

#include "genericeditor/components/FrameworkLifetime.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/page/CompIPropertyPage.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "console/memapi/J7RFactory.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// The add-on answers this query with a pointer to its own counter, so the value is the current one
// at each call. Use it only with the test add-on, as the pointer is read without a check.
int initialisationsOf(const TAddOnDescriptor& descriptor)
{
    return *static_cast<int*>(descriptor.addOn->GP_queryInterface(TestAddOnInitialisations));
}

class ADocument : public testing::Test {
protected:
    ADocument()
    {
        // The add-on has to lie in the Plugins folder before the document is made: the first test
        // finds it loaded without any connection.
        QDir().mkpath(module.path() + "/Plugins");
        QFile::copy(QStringLiteral(SHELL_TEST_ADDONS_DIR "/addon_good.so"),
                    module.path() + "/Plugins/good.so");
        document = new CompIMPInitialise(testParts(module.path()));
    }
    ~ADocument() override
    {
        // A test that gives up the last reference itself sets the pointer to null, so that it is
        // not released a second time here.
        if (document != nullptr)
            document->Release();
    }

    // The folder is removed when this member is destroyed, which comes after the destructor above
    // has released the document.
    QTemporaryDir module;
    CompIMPInitialise* document = nullptr;
};

TEST_F(ADocument, InitialisesItsAddOnsOnceWhicheverWayItIsConnected)
{
    ASSERT_EQ(document->addOns().size(), 1u);
    // Loading an add-on does not initialise it; the counter moves with the first connection.
    EXPECT_EQ(initialisationsOf(*document->addOns().front()), 0);
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    ASSERT_NE(document->memoryApi(), nullptr);
    EXPECT_EQ(document->VST_MPConnect(), MemAPI_Success);
    // Starts with other bits set, so the 0x40 checked below shows that the value is replaced and
    // not added to.
    unsigned long capabilities = 0xFFFF;
    // The document serves as its own host here. This connection and the direct call below both
    // come after the first one and must leave the counter at 1.
    EXPECT_EQ(document->MPConnect(document, nullptr, {}, 0, &capabilities), MemAPI_Success);
    EXPECT_EQ(capabilities, 0x40u);
    document->initializeAddOnModules();
    EXPECT_EQ(initialisationsOf(*document->addOns().front()), 1);
    EXPECT_EQ(document->memoryApi()->MAPI_cs(), document->ui());
}

TEST_F(ADocument, RefusesAGenericHostWithoutCapabilitiesAndChangesNothing)
{
    EXPECT_EQ(document->MPConnect(document, nullptr, {}, 0, nullptr), MemAPI_BadArgument);
    unsigned long capabilities = 0;
    EXPECT_EQ(document->MPConnect(nullptr, nullptr, {}, 0, &capabilities), MemAPI_BadArgument);
    // Both refusals come before a memory API is made, so the document is still unconnected.
    EXPECT_EQ(document->memoryApi(), nullptr);
}

TEST_F(ADocument, WithoutAnInstrumentFactoryItCannotConnect)
{
    // Only the folder is filled in, so there is no factory to make the memory API. createMemAPI
    // answers its own error code, which VST_MPConnect turns into the general failure.
    DocumentParts parts;
    parts.moduleFolder = module.path();
    auto* bare = new CompIMPInitialise(parts);
    EXPECT_EQ(bare->createMemAPI(), int(0x8000FFFF));
    EXPECT_EQ(bare->VST_MPConnect(), MemAPI_Failure);
    bare->Release();
}

TEST_F(ADocument, AnswersItsOwnInterfacesAndItsPersistenceAndNothingElse)
{
    void* out = nullptr;
    ASSERT_EQ(document->QueryInterface(ShellId::Document, &out), MemAPI_Success);
    EXPECT_EQ(out, static_cast<IMPInitialise*>(document));
    // Gives back the reference that QueryInterface added.
    document->Release();
    ASSERT_EQ(document->QueryInterface(ShellId::PersistStream, &out), MemAPI_Success);
    // The untyped pointer must be cast to the interface that was asked for.
    auto* persistence = static_cast<IPersistStream*>(out);
    // An inner component counts on its document.
    EXPECT_EQ(document->count(), 2);
    persistence->Release();
    EXPECT_EQ(document->count(), 1);
    EXPECT_EQ(document->QueryInterface(ShellId::PropertyPage, &out), MemAPI_NoInterface);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ADocument, ALastReleaseOffTheGuiThreadFinishesItsTeardownOnTheGuiThread)
{
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    const int before = InstanceCount();
    // This thread sits in wait without handling events, so the last Release must return without
    // waiting for the GUI thread, or the test would hang.
    QThread* host = QThread::create([this] { document->Release(); });
    host->start();
    host->wait();
    delete host;
    // The last reference is gone; the fixture must not touch the document again.
    document = nullptr;
    EXPECT_TRUE(waitFor([&] { return InstanceCount() == before - 1; }));
}

TEST_F(ADocument, ReleasedWhileAModalDialogIsOpenItClosesTheDialogAndFinishesInALaterRound)
{
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // Makes sure that the dialog really is the active modal one, as the test says nothing
    // otherwise.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    const int before = InstanceCount();
    document->Release();
    document = nullptr;
    // The instance is still counted right after Release: the teardown has been put off and not
    // done within the call.
    EXPECT_EQ(InstanceCount(), before);
    EXPECT_TRUE(waitFor([&] { return InstanceCount() == before - 1; }));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ShellFactory, MakesPagesAndDocumentsAndNothingElse)
{
    // An id that names neither a page nor a document gives null, and so does a missing id.
    EXPECT_EQ(MacLoaderFactory(nullptr, &MemAPI_vst_kelta_keltb::IUnknownUUID), nullptr);
    EXPECT_EQ(MacLoaderFactory(nullptr, nullptr), nullptr);
    auto* page = static_cast<IPropertyPage*>(MacLoaderFactory(nullptr, &ShellId::PropertyPage));
    ASSERT_NE(page, nullptr);
    // The factory hands over one reference, so the counts run 2, 1 and 0, and the page may not be
    // used after the last line.
    EXPECT_EQ(page->AddRef(), 2u);
    EXPECT_EQ(page->Release(), 1u);
    EXPECT_EQ(page->Release(), 0u);
}

} // namespace

namespace {

TEST(APageOffscreen, DescribesItselfAsTheInstrumentsPage)
{
    auto* page = new CompIPropertyPage;
    tagPROPPAGEINFO info;
    ASSERT_EQ(page->GetPageInfo(&info), MemAPI_Success);
    EXPECT_EQ(info.cb, sizeof(tagPROPPAGEINFO));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(info.pszTitle)),
              QStringLiteral("KELTA/KELTB"));
    EXPECT_EQ(info.size.cx, 1014);
    EXPECT_EQ(info.size.cy, 679);
    // The empty texts are allocated too: they hold a closing zero instead of being null, and the
    // caller frees all three.
    EXPECT_EQ(info.pszDocString[0], 0);
    EXPECT_EQ(info.pszHelpFile[0], 0);
    EXPECT_EQ(info.dwHelpContext, 0u);
    free(info.pszTitle);
    free(info.pszDocString);
    free(info.pszHelpFile);
    EXPECT_EQ(page->GetPageInfo(nullptr), MemAPI_BadArgument);
    // A page that was just made, with no window set up, refuses to be moved or shown.
    EXPECT_EQ(page->VST_SetEditorPosition(1, 2), MemAPI_Failure);
    EXPECT_EQ(page->Show(1), MemAPI_Failure);
    page->Release();
}

} // namespace
