// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/appserver/X11HostWindow.h"
#include "framework/appserver/tests/integration/XHostWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>


using namespace QtOptServer_vst_kelta_keltb;

namespace {

// Static initialisation registers the environment before main runs, and gtest then owns it. Its
// SetUp comes before the first test, so the Qt application exists before a widget is built. The
// variable only gives the registration an initialiser to run in.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new AppServerXTest::XcbApplication);

using AppServerXTest::eventually;
using AppServerXTest::HostWindows;

// A view of 0 stands for no host, so the wrapper has to remain a top-level window, yet without a
// frame.
TEST(ForeignWindowWrapperTest, WithoutViewTheWrapperStaysAFreeWindow)
{
    CForeignWindowWrapper wrapper(0, nullptr, nullptr);
    EXPECT_EQ(wrapper.hostView(), 0);
    EXPECT_TRUE(wrapper.isWindow());
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(ForeignWindowWrapperTest, EmbedsInTheHostsViewAtTheSizeItIsGivenAndLeavesItAgain)
{
    HostWindows host(false);
    ASSERT_TRUE(host.ready());
    // Not the host's view's size (1014 by 679): a host fits its window to
    // the editor, not the other way round.
    const QSize asked(400, 300);
    CForeignWindowWrapper wrapper(host.view(), nullptr, &asked);
    // The wrapper is embedded by its constructor already; the parent window is looked up only
    // after show.
    wrapper.show();
    EXPECT_EQ(wrapper.hostView(), host.view());
    // Equal minimum and maximum sizes pin the editor to the size asked for, so no layout or host
    // can stretch it.
    EXPECT_EQ(wrapper.minimumSize(), asked);
    EXPECT_EQ(wrapper.maximumSize(), asked);
    EXPECT_FALSE(wrapper.windowFlags().testFlag(Qt::Tool));
    // Qt and the host use separate X connections, so the host may see the new parent a little
    // later; hence the polling rather than a single check.
    EXPECT_TRUE(eventually([&] { return host.parentOf(wrapper.winId()) == Window(host.view()); }));

    // The native id shows whether the X window was kept: a window made anew would carry another
    // id.
    const WId native = wrapper.winId();
    wrapper.mySetParent(host.view(), nullptr, nullptr, false); // the same view: nothing changes
    EXPECT_EQ(wrapper.winId(), native);
    EXPECT_EQ(host.parentOf(wrapper.winId()), Window(host.view()));

    wrapper.mySetParent(0, nullptr, nullptr, false);
    EXPECT_EQ(wrapper.hostView(), 0);
    EXPECT_FALSE(wrapper.isVisible());
    // A window without a host is a child of the root window. This too passes through the X server
    // and has to be waited for.
    EXPECT_TRUE(eventually([&] { return host.parentOf(wrapper.winId()) == host.root(); }));
}

TEST(ForeignWindowWrapperTest, HostKeptAboveOthersMakesItAToolWindow)
{
    // True sets the "above" state on the host's top-level window before the wrapper is built. The
    // embedding test passes false and expects no Qt::Tool, so the two tests together tie the flag
    // to that state.
    HostWindows host(true);
    ASSERT_TRUE(host.ready());
    CForeignWindowWrapper wrapper(host.view(), nullptr, nullptr);
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(wrapper.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(ForeignWindowWrapperTest, TheHostsWindowIsReadWithItsTopLevelsNameInEitherForm)
{
    // A null name leaves that property of the top-level window unset.
    struct Case {
        const char* what;
        const char* utf8Name;
        const char* latin1Name;
        QString title;
    };
    // The bytes e2 80 93 are U+2013 in UTF-8, and fc is U+00FC in Latin-1, so decoding a name the
    // wrong way gives a different title. The last case uses two different names to show which one
    // wins.
    const Case cases[] = {
        {"no name", nullptr, nullptr, QString()},
        {"a UTF-8 name", "Spur 1 \xe2\x80\x93 Synth", nullptr, QStringLiteral("Spur 1 \u2013 Synth")},
        {"a Latin-1 name", nullptr, "Gr\xfcn", QStringLiteral("Gr\u00fcn")},
        {"both: the UTF-8 one", "Eins", "Zwei", QStringLiteral("Eins")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets new windows, so no name set by an earlier case is left on them.
        HostWindows host(false);
        ASSERT_TRUE(host.ready());
        if (c.utf8Name)
            host.nameTopLevel(c.utf8Name);
        if (c.latin1Name)
            host.nameTopLevelLatin1(c.latin1Name);
        // The search starts from the view, which has no name itself; the title has to come from
        // the top-level window above it.
        const auto found =
            QtOptServer_vst_kelta_keltb::X11HostWindow::find(static_cast<unsigned long>(host.view()));
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->title, c.title);
    }
}

TEST(ForeignWindowWrapperTest, QtWidgetHandleMakesItThatWidgetsChildFillingIt)
{
    QWidget container;
    container.resize(300, 200);
    // Made with new because the container becomes its parent, and a QWidget deletes its children.
    auto* wrapper = new CForeignWindowWrapper(0, nullptr, nullptr);
    wrapper->resize(120, 80);
    wrapper->mySetParent(long(container.winId()), nullptr, nullptr, false);
    EXPECT_EQ(wrapper->parentWidget(), &container);
    EXPECT_EQ(wrapper->hostView(), long(container.winId())) << "the view it fills, whose window takes the title";
    EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 300, 200));
    EXPECT_FALSE(wrapper->isWindow());

    // A host in the same process lays its widget out only when it shows.
    container.resize(1014, 679);
    // Qt holds back the resize event of a hidden widget until it is shown, so the wrapper's new
    // size can be checked only from here on.
    container.show();
    EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 1014, 679));
}

TEST(ForeignWindowWrapperTest, HideTellsBeforeItHides)
{
    CForeignWindowWrapper wrapper(0, nullptr, nullptr);
    wrapper.show();
    // Starts as false, so the test also fails when the signal is not sent at all. The lambda runs
    // inside hide(), at the moment of the signal.
    bool visibleWhenTold = false;
    QObject::connect(&wrapper, &CForeignWindowWrapper::aboutToHide,
                     [&] { visibleWhenTold = wrapper.isVisible(); });
    wrapper.hide();
    EXPECT_TRUE(visibleWhenTold);
    EXPECT_FALSE(wrapper.isVisible());
}

} // namespace
