#include "vst/standalone/PluginHost.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <dlfcn.h>

#include <optional>
#include <string>

using namespace VstStandalone_vst_kelta_keltb;

namespace {

// What the stand-in's views were given so far, one line per call.
std::string standInViewEvents()
{
    const std::string module = std::string(STAND_IN_BUNDLE) + "/Contents/x86_64-linux/StandIn.so";
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return "(the stand-in is not loaded)";
    auto events = reinterpret_cast<const char* (*)()>(::dlsym(handle, "standInViewEvents"));
    std::string text = events != nullptr ? events() : "";
    ::dlclose(handle);
    return text;
}

class PluginHostTest : public ::testing::Test {
protected:
    // The window's place goes to a settings store of this test's own, under
    // a home folder of its own: tests running at the same time in other
    // processes would otherwise store and clear the same file.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override
    {
        NS_Utilities_vst_kelta_keltb::EditorSettings().clear();
    }

    FontDatabaseFill fonts;

private:
    QTemporaryDir m_home;
};

} // namespace

TEST_F(PluginHostTest, ABundleThatIsNoEditorPlugInGivesNoHostAndSaysWhy)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/KELTA_KELTB.vst3", "/nonexistent/KELTA_KELTB.vst3"},
        {SERVICE_BUNDLE, "no class of category Audio Module Class"},
    };
    for (const auto& [bundle, reason] : cases) {
        SCOPED_TRACE(bundle);
        std::string error;
        EXPECT_FALSE(PluginHost::open(bundle, fonts, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(PluginHostTest, ThePlugInsViewFillsTheWindowAndTakesItsKeysWheelAndClosing)
{
    std::string error;
    auto host = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(host) << error;
    PluginWindow& window = host->window();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(1014, 679));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the view cannot be resized";

    QTest::keyPress(&window, Qt::Key_Escape);
    QTest::keyRelease(&window, Qt::Key_Escape);
    QWheelEvent wheel(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(standInViewEvents(), "attached window X11EmbedWindowID\n"
                                   "key down 0 6 0\n"
                                   "key up 0 6 0\n"
                                   "wheel -1\n"
                                   "removed\n");
    host.reset();
    EXPECT_EQ(standInViewEvents().find("removed\nremoved"), std::string::npos) << "the view is removed once";
}

TEST_F(PluginHostTest, TheWindowShowsOnlyOnceTheEventsPostedBeforeItHaveRun)
{
    // The editor builds what it shows in an event it posts as it attaches:
    // a window shown at once would be mapped empty until that event ran.
    // An event posted before the host opens stands for it here.
    QObject context;
    std::unique_ptr<PluginHost> host;
    std::optional<bool> shownWhenTheEventRan;
    QMetaObject::invokeMethod(
        &context, [&] { shownWhenTheEventRan = host && host->window().isVisible(); }, Qt::QueuedConnection);
    std::string error;
    host = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(host) << error;
    EXPECT_FALSE(host->window().isVisible()) << "shown before the posted events ran";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownWhenTheEventRan, std::optional<bool>(false));
    EXPECT_TRUE(host->window().isVisible());
}

TEST_F(PluginHostTest, TheWindowOpensWhereItWasLast)
{
    // The stand-in's view nearly fills the test platform's screen: a place at
    // its left edge keeps the window whole on it.
    std::string error;
    auto first = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(first) << error;
    first->window().move(0, 45);
    const QPoint place = first->window().pos();
    first.reset();

    auto second = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->window().pos(), place);
}

TEST_F(PluginHostTest, AWindowLastPlacedBeyondTheScreensThereAreOpensWhollyOnOne)
{
    std::string error;
    auto first = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(first) << error;
    first->window().move(5000, 4000);
    first.reset();

    auto second = PluginHost::open(STAND_IN_BUNDLE, fonts, error);
    ASSERT_TRUE(second) << error;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window(second->window().pos(), second->window().size());
    const std::string seen = "the window at " + std::to_string(window.x()) + "," + std::to_string(window.y()) +
                             " of " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                             " on a screen of " + std::to_string(screen.width()) + "x" +
                             std::to_string(screen.height());
    EXPECT_GE(window.top(), screen.top()) << seen;
    EXPECT_LE(window.bottom(), screen.bottom()) << seen;
    EXPECT_GE(window.left(), screen.left()) << seen;
    // Wider than the screen, its left edge is on it; else all of it.
    EXPECT_TRUE(window.right() <= screen.right() || window.left() == screen.left()) << seen;
}
