// Runs on an X server of its own (scripts/with-xvfb.sh): the editor page in
// a host's X11 window, with a document on the instrument memory API.
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/page/CompIPropertyPage.h"
#include "genericeditor/tests/ShellFixture.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "console/memapi/J7RFactory.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/appserver/tests/integration/XHostWindows.h"
#include "framework/memapi/MemAPIResults.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// GoogleTest takes ownership of the environment. Registering it from a static initialiser puts it
// in place before the tests run, and nothing reads the pointer afterwards.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new AppServerXTest::XcbApplication);

using ShellTest::waitFor;

// Members are built in declaration order before the constructor body, so the folder, host window
// and page already exist when the body makes the document and hands it to the page.
class APage : public testing::Test {
protected:
    APage()
    {
        DocumentParts parts;
        parts.moduleFolder = module.path();
        parts.instrumentFactory = []() -> MemAPI_vst_kelta_keltb::IUnknown* {
            return new J7RFactory_vst_kelta_keltb(J7RStartupOptions_vst_kelta_keltb{});
        };
        document = new CompIMPInitialise(parts);
        document->VST_MPConnect();
        page->VST_SetObjects(document);
    }
    ~APage() override
    {
        // The page goes before the document it was given. The host window and the folder are
        // members, so they outlive both releases.
        page->Release();
        document->Release();
    }

    int activate()
    {
        const tagRECT rect{0, 0, 1014, 679};
        // The host's X11 window id travels as a pointer value, so it is widened to intptr_t before
        // the cast; it is not an address to read.
        return page->Activate(reinterpret_cast<void**>(intptr_t(host.view())), &rect, false);
    }

    QTemporaryDir module;
    AppServerXTest::HostWindows host{false};
    CompIMPInitialise* document;
    CompIPropertyPage* page = new CompIPropertyPage;
};

TEST_F(APage, GoesIntoTheHostsWindowSizedFromItWithTheWindowsMenu)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    auto* wrapper = page->wrapper();
    ASSERT_NE(wrapper, nullptr);
    // The new parent is read back from the X server, so the test polls for it. Testing
    // windowHandle() first keeps winId() from creating the native window itself.
    ASSERT_TRUE(waitFor(
        [&] { return wrapper->windowHandle() && host.parentOf(wrapper->winId()) == Window(host.view()); }));
    EXPECT_EQ(wrapper->size(), QSize(1014, 679));
    EXPECT_EQ(wrapper->centralWidget(), document->mainWidget(wrapper));
    QMenu* windows = nullptr;
    ASSERT_EQ(page->ui()->CS_menuObjectFromID(CUserInterfaceServer::WindowsMenuId, &windows), MemAPI_Success);
    // Close comes first because UI_setupDefaultMenus inserts it in front of Close All.
    EXPECT_EQ(windows->actions().value(0)->text(), QStringLiteral("Close"));
    EXPECT_EQ(wrapper->menuBar()->actions().value(0)->text(), QStringLiteral("&Windows"));
}

TEST_F(APage, TakesTheTitleOfTheHostsWindow)
{
    ASSERT_TRUE(host.ready());
    // The three escaped bytes are the UTF-8 form of U+2014, the dash expected in the title below.
    host.nameTopLevel("Track 3 \xe2\x80\x94 KELTA/KELTB");
    ASSERT_EQ(activate(), MemAPI_Success);
    EXPECT_EQ(page->wrapper()->windowTitle(), QStringLiteral("Track 3 \u2014 KELTA/KELTB"));
}

TEST_F(APage, AHostsShowTakesEffectOneRoundLaterAndABadCommandBeforeItIsRefused)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    EXPECT_EQ(page->Show(1), MemAPI_Success);
    // Success above means that the command was accepted: the wrapper is still hidden straight
    // after the call.
    EXPECT_FALSE(page->wrapper()->isVisible());
    EXPECT_EQ(page->Show(3), MemAPI_BadArgument);
    EXPECT_FALSE(page->wrapper()->isVisible());
    EXPECT_FALSE(document->busy());

    EXPECT_EQ(page->Show(1), MemAPI_Success);
    EXPECT_TRUE(waitFor([&] { return page->wrapper()->isVisible() && !document->busy(); }));
}

TEST_F(APage, DeactivatedBeforeTheRoundTheEditorStaysHidden)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    // Deactivate may delete the wrapper, so a QPointer watches it, and the check accepts a deleted
    // wrapper as well as a hidden one.
    QPointer<QWidget> wrapper = page->wrapper();
    page->Show(1);
    EXPECT_EQ(page->Deactivate(), MemAPI_Success);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wrapper.isNull() || !wrapper->isVisible());
    EXPECT_EQ(page->ui(), nullptr);
}

TEST_F(APage, NeedsAHostWindowThatExists)
{
    const tagRECT rect{0, 0, 1014, 679};
    EXPECT_EQ(page->Activate(reinterpret_cast<void**>(intptr_t(0x7ffffff)), &rect, false), MemAPI_Failure);
    EXPECT_EQ(page->wrapper(), nullptr);
    EXPECT_FALSE(document->busy());
}

TEST_F(APage, AMoveFromAHostThreadAnswersAtOnceAndTakesEffectOnTheGuiThread)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    const tagRECT rect{0, 0, 800, 600};
    int answer = -1;
    QThread* caller = QThread::create([&] { answer = page->Move(&rect); });
    caller->start();
    // The GUI thread blocks here, so Move has to return without its help. Joining the thread also
    // makes answer ready to read.
    caller->wait();
    delete caller;
    EXPECT_EQ(answer, MemAPI_Success);
    // The old size still holds, since the GUI thread has handled no events since the call; the
    // polling below gives it the chance.
    EXPECT_EQ(document->size(), QSize(996, 716));
    EXPECT_TRUE(waitFor([&] { return document->size() == QSize(800, 600); }));
}

} // namespace
