// Runs on an X server of its own (the test command wraps it in xvfb-run).
#include "framework/utilities/NativeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// A Qt application on the X server, without a desktop session bus.
class X11Application : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[32] = "utilities_integration_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new X11Application);

// A host program on its own X connection: a top-level window holding the
// view an editor goes into.
class HostWindows {
public:
    HostWindows() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        m_topLevel = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 400, 300, 0, 0, 0);
        m_view = XCreateSimpleWindow(m_display, m_topLevel, 10, 10, 200, 100, 0, 0, 0);
        XSelectInput(m_display, m_view, ExposureMask);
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
    long view() const { return static_cast<long>(m_view); }

    QByteArray property(const char* name, Atom type) const
    {
        XSync(m_display, False);
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QByteArray value;
        if (XGetWindowProperty(m_display, m_topLevel, XInternAtom(m_display, name, False), 0, 1024, False, type,
                               &actual, &format, &count, &after, &data) == Success &&
            data) {
            value = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
            XFree(data);
        }
        return value;
    }

    // Whether the view is told to draw itself again within a generous time.
    bool exposed() const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            XEvent event;
            if (XCheckWindowEvent(m_display, m_view, ExposureMask, &event))
                return true;
            XSync(m_display, False);
        }
        return false;
    }

    void drainExposures() const
    {
        XSync(m_display, False);
        XEvent event;
        while (XCheckWindowEvent(m_display, m_view, ExposureMask, &event)) {
        }
    }

private:
    Display* m_display;
    Window m_topLevel = 0;
    Window m_view = 0;
};

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(NativeViewTest, AHostWindowTakesTheTitleAsItsX11Name)
{
    HostWindows host;
    ASSERT_TRUE(host.ready());
    const QString title = QString::fromUtf8("song.V4E - KELTA/KELTB Editor \xC3\xBC");
    EXPECT_TRUE(setWindowTitle(host.view(), title));
    Display* display = XOpenDisplay(nullptr);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XCloseDisplay(display);
    EXPECT_EQ(host.property("_NET_WM_NAME", utf8), title.toUtf8());
    EXPECT_EQ(host.property("WM_NAME", XA_STRING), title.toLatin1());

    EXPECT_FALSE(setWindowTitle(0, title));
    EXPECT_FALSE(setWindowTitle(0x7FFFFFF0, title)); // no such window
}

TEST(NativeViewTest, OurOwnWindowTakesTheTitleThroughQt)
{
    QWidget window;
    auto* view = new QWidget(&window);
    view->setAttribute(Qt::WA_NativeWindow);
    window.show();
    EXPECT_TRUE(setWindowTitle(static_cast<long>(view->winId()), "Editor"));
    EXPECT_EQ(window.windowTitle(), "Editor");
}

TEST(NativeViewTest, FlushingRedrawsOurWidgetAtOnceAndExposesAHostWindow)
{
    PaintCounter widget;
    widget.resize(50, 50);
    widget.show();
    QCoreApplication::processEvents();
    const int before = widget.paints;
    flushScreen(static_cast<long>(widget.winId()));
    EXPECT_GT(widget.paints, before);

    HostWindows host;
    ASSERT_TRUE(host.ready());
    host.drainExposures();
    flushScreen(host.view());
    EXPECT_TRUE(host.exposed());
    flushScreen(0);
    flushScreen(0x7FFFFFF0);
}
