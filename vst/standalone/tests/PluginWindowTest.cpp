#include "vst/standalone/PluginWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

using namespace VstStandalone_vst_kelta_keltb;

namespace {

class RecordingView : public PluginView {
public:
    void keyDown(const HostKey& key) override { downs.push_back(key); }
    void keyUp(const HostKey& key) override { ups.push_back(key); }
    void wheel(float distance) override { wheels.push_back(distance); }
    void focus(bool focused) override { focuses.push_back(focused); }
    bool close() override
    {
        ++closeAsked;
        return letsGo;
    }

    std::vector<HostKey> downs, ups;
    std::vector<float> wheels;
    std::vector<bool> focuses;
    int closeAsked = 0;
    bool letsGo = true;
};

class PluginWindowTest : public ::testing::Test {
protected:
    RecordingView view;
};

} // namespace

TEST_F(PluginWindowTest, TheWindowTakesTheViewsSizeFixedUnlessTheViewResizes)
{
    PluginWindow fixed(view, QSize(1014, 679), false);
    EXPECT_EQ(fixed.minimumSize(), QSize(1014, 679));
    EXPECT_EQ(fixed.maximumSize(), QSize(1014, 679));
    EXPECT_EQ(fixed.windowTitle(), "KELTA/KELTB Editor");
    PluginWindow resizable(view, QSize(400, 300), true);
    EXPECT_EQ(resizable.size(), QSize(400, 300));
    EXPECT_NE(resizable.maximumSize(), QSize(400, 300));
}

TEST_F(PluginWindowTest, TheViewAttachesToAnAreaOfTheViewsSizeBeforeTheWindowShows)
{
    // The plug-in sizes its editor to the native window it is given, which
    // the host makes before it shows its own window.
    for (const bool resizable : {false, true}) {
        PluginWindow window(view, QSize(1014, 679), resizable);
        window.viewArea()->winId();
        EXPECT_EQ(window.viewArea()->geometry(), QRect(0, 0, 1014, 679)) << "resizable " << resizable;
        window.show();
        EXPECT_EQ(window.viewArea()->geometry(), QRect(0, 0, 1014, 679)) << "resizable " << resizable;
    }
}

TEST_F(PluginWindowTest, KeysAndTheWheelGoToTheView)
{
    PluginWindow window(view, QSize(200, 100), false);
    window.show();
    QTest::keyPress(&window, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(&window, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyPress(&window, Qt::Key_Left);
    const auto has = [](const std::vector<HostKey>& keys, HostKey key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    EXPECT_TRUE(has(view.downs, {u'A', 145, 1}));
    EXPECT_TRUE(has(view.ups, {u'A', 145, 1}));
    ASSERT_FALSE(view.downs.empty());
    EXPECT_EQ(view.downs.back(), (HostKey{0, 11, 0}));

    QWheelEvent wheel(QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(view.wheels, std::vector<float>{2.0f});
}

TEST_F(PluginWindowTest, TheWindowClosesOnlyOnceTheViewLetsGo)
{
    PluginWindow window(view, QSize(200, 100), false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view.letsGo = false;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    view.letsGo = true;
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(view.closeAsked, 2);
}
