// Runs on an X server of its own (scripts/with-xvfb.sh): the editor page in
// a host's X11 window, with a document on the instrument memory API.
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/page/CompIPropertyPage.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "console/memapi/J7RFactory.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/memapi/MemAPIResults.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace GenericEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using QtOptServer_vst_kelta_keltb::CAppServer;

class XcbApplication : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_server = CAppServer::Instance();
    }
    void TearDown() override { m_server->release(); }

private:
    CAppServer* m_server = nullptr;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new XcbApplication);

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// A host of its own X connection: a top-level window holding the plug-in view.
class HostView {
public:
    HostView() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        m_topLevel = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1100, 760, 0, 0, 0);
        m_view = XCreateSimpleWindow(m_display, m_topLevel, 20, 30, 1014, 679, 0, 0, 0);
        XMapWindow(m_display, m_view);
        XMapWindow(m_display, m_topLevel);
        XSync(m_display, False);
    }
    ~HostView()
    {
        if (m_display) {
            XDestroyWindow(m_display, m_topLevel);
            XCloseDisplay(m_display);
        }
    }
    bool ready() const { return m_display != nullptr; }
    unsigned long view() const { return m_view; }
    Window parentOf(WId window) const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XSync(m_display, False);
        if (!XQueryTree(m_display, Window(window), &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        return parent;
    }

private:
    Display* m_display;
    Window m_topLevel = 0;
    Window m_view = 0;
};

class APage : public testing::Test {
protected:
    APage()
    {
        DocumentParts parts;
        parts.moduleFolder = module.path();
        parts.instrumentFactory = []() -> MemAPI_vst_kelta_keltb::IUnknown* { return new J7RFactory_vst_kelta_keltb(J7RStartupOptions_vst_kelta_keltb{}); };
        document = new CompIMPInitialise(parts);
        document->VST_MPConnect();
        page->VST_SetObjects(document);
    }
    ~APage() override
    {
        page->Release();
        document->Release();
    }

    int activate()
    {
        const tagRECT rect{0, 0, 1014, 679};
        return page->Activate(reinterpret_cast<void**>(intptr_t(host.view())), &rect, false);
    }

    QTemporaryDir module;
    HostView host;
    CompIMPInitialise* document;
    CompIPropertyPage* page = new CompIPropertyPage;
};

TEST_F(APage, GoesIntoTheHostsWindowSizedFromItWithTheWindowsMenu)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    auto* wrapper = page->wrapper();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_TRUE(waitFor([&] { return wrapper->windowHandle() && host.parentOf(wrapper->winId()) == host.view(); }));
    EXPECT_EQ(wrapper->size(), QSize(1014, 679));
    EXPECT_EQ(wrapper->centralWidget(), document->mainWidget(wrapper));
    QMenu* windows = nullptr;
    ASSERT_EQ(page->ui()->CS_menuObjectFromID(CUserInterfaceServer::WindowsMenuId, &windows), MemAPI_Success);
    EXPECT_EQ(windows->actions().value(0)->text(), QStringLiteral("Close"));
    EXPECT_EQ(wrapper->menuBar()->actions().value(0)->text(), QStringLiteral("&Windows"));
}

TEST_F(APage, AHostsShowTakesEffectOneRoundLaterAndABadCommandBeforeItIsRefused)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    EXPECT_EQ(page->Show(1), MemAPI_Success);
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

TEST_F(APage, MovedItTakesTheNewSize)
{
    ASSERT_TRUE(host.ready());
    ASSERT_EQ(activate(), MemAPI_Success);
    const tagRECT rect{0, 0, 800, 600};
    EXPECT_EQ(page->Move(&rect), MemAPI_Success);
    EXPECT_EQ(document->size(), QSize(800, 600));
}

} // namespace
