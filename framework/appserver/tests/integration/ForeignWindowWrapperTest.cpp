// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <functional>

using namespace QtOptServer_vst_kelta_keltb;

namespace {

// The application server's Qt application on the X server, without a
// desktop session bus.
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

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new XcbApplication);

// A host program of its own X connection: a top-level window holding the
// plug-in view the editor goes into.
class HostWindows {
public:
    HostWindows(bool keptAbove) : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        m_topLevel = XCreateSimpleWindow(m_display, root, 0, 0, 1100, 760, 0, 0, 0);
        if (keptAbove) {
            Atom above = XInternAtom(m_display, "_NET_WM_STATE_ABOVE", False);
            XChangeProperty(m_display, m_topLevel, XInternAtom(m_display, "_NET_WM_STATE", False), XA_ATOM,
                            32, PropModeReplace, reinterpret_cast<unsigned char*>(&above), 1);
        }
        m_view = XCreateSimpleWindow(m_display, m_topLevel, 20, 30, 1014, 679, 0, 0, 0);
        XMapWindow(m_display, m_view);
        XMapWindow(m_display, m_topLevel);
        XSync(m_display, False);
    }
    ~HostWindows()
    {
        if (m_display) {
            XDestroyWindow(m_display, m_topLevel);
            XCloseDisplay(m_display);
        }
    }

    bool ready() const { return m_display != nullptr; }
    long view() const { return long(m_view); }
    Window parentOf(WId window) const
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XSync(m_display, False);
        if (!XQueryTree(m_display, Window(window), &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        return parent;
    }
    Window root() const { return DefaultRootWindow(m_display); }

private:
    Display* m_display;
    Window m_topLevel = 0;
    Window m_view = 0;
};

// Lets Qt talk to the X server until `holds` (generous time-out).
bool eventually(const std::function<bool()>& holds)
{
    QElapsedTimer timer;
    timer.start();
    while (!holds()) {
        if (timer.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(ForeignWindowWrapperTest, WithoutViewTheWrapperStaysAFreeWindow)
{
    CForeignWindowWrapper wrapper(0, nullptr, nullptr);
    EXPECT_EQ(wrapper.hostView(), 0);
    EXPECT_TRUE(wrapper.isWindow());
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(ForeignWindowWrapperTest, EmbedsInTheHostsViewAtItsSizeAndLeavesItAgain)
{
    HostWindows host(false);
    ASSERT_TRUE(host.ready());
    const QSize asked(400, 300);
    CForeignWindowWrapper wrapper(host.view(), nullptr, &asked);
    wrapper.show();
    EXPECT_EQ(wrapper.hostView(), host.view());
    EXPECT_EQ(wrapper.minimumSize(), QSize(1014, 679));
    EXPECT_EQ(wrapper.maximumSize(), QSize(1014, 679));
    EXPECT_FALSE(wrapper.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(eventually([&] { return host.parentOf(wrapper.winId()) == Window(host.view()); }));

    const WId native = wrapper.winId();
    wrapper.mySetParent(host.view(), nullptr, nullptr, false); // the same view: nothing changes
    EXPECT_EQ(wrapper.winId(), native);
    EXPECT_EQ(host.parentOf(wrapper.winId()), Window(host.view()));

    wrapper.mySetParent(0, nullptr, nullptr, false);
    EXPECT_EQ(wrapper.hostView(), 0);
    EXPECT_FALSE(wrapper.isVisible());
    EXPECT_TRUE(eventually([&] { return host.parentOf(wrapper.winId()) == host.root(); }));
}

TEST(ForeignWindowWrapperTest, HostKeptAboveOthersMakesItAToolWindow)
{
    HostWindows host(true);
    ASSERT_TRUE(host.ready());
    CForeignWindowWrapper wrapper(host.view(), nullptr, nullptr);
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(ForeignWindowWrapperTest, QtWidgetHandleMakesItThatWidgetsChild)
{
    QWidget container;
    container.resize(300, 200);
    auto* wrapper = new CForeignWindowWrapper(0, nullptr, nullptr);
    wrapper->resize(120, 80);
    wrapper->mySetParent(long(container.winId()), nullptr, nullptr, false);
    EXPECT_EQ(wrapper->parentWidget(), &container);
    EXPECT_EQ(wrapper->hostView(), 0);
    EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 120, 80));
    EXPECT_FALSE(wrapper->isWindow());
}

TEST(ForeignWindowWrapperTest, HideTellsBeforeItHides)
{
    CForeignWindowWrapper wrapper(0, nullptr, nullptr);
    wrapper.show();
    bool visibleWhenTold = false;
    QObject::connect(&wrapper, &CForeignWindowWrapper::aboutToHide,
                     [&] { visibleWhenTold = wrapper.isVisible(); });
    wrapper.hide();
    EXPECT_TRUE(visibleWhenTold);
    EXPECT_FALSE(wrapper.isVisible());
}

} // namespace
