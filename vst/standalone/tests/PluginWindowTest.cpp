#include "vst/standalone/PluginWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <QtGui/private/qhighdpiscaling_p.h>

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

// The plug-in's view as the bridge makes it in this host: a key it is given
// goes on to the application's focus widget (the deepest hand-on is counted
// and bounded, so that a loop shows as a count, not as an overflow).
class HandingOnView : public RecordingView {
public:
    void keyDown(const HostKey& key) override
    {
        RecordingView::keyDown(key);
        handOn(QEvent::KeyPress, key);
    }
    void keyUp(const HostKey& key) override
    {
        RecordingView::keyUp(key);
        handOn(QEvent::KeyRelease, key);
    }
    int deepest = 0;

private:
    void handOn(QEvent::Type type, const HostKey& key)
    {
        if (m_depth == kBound)
            return;
        ++m_depth;
        deepest = std::max(deepest, m_depth);
        QKeyEvent event(type, key.character, Qt::NoModifier, QString(QChar(key.character)));
        if (QWidget* focus = QApplication::focusWidget())
            QApplication::sendEvent(focus, &event);
        --m_depth;
    }
    static constexpr int kBound = 20;
    int m_depth = 0;
};

// A widget of the editor inside the view's area: it counts the keys it is
// given and uses none.
class EditorWidget : public QWidget {
public:
    explicit EditorWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int presses = 0;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses;
        event->ignore();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        ++releases;
        event->ignore();
    }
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

// The view's size is in the screen's pixels, as a host measures; on a
// scaled desktop the window covers the same pixels in its own, fewer ones,
// and its native area is the view's size again.
TEST_F(PluginWindowTest, OnAScaledDesktopTheWindowCoversTheViewsPixels)
{
    const struct {
        qreal scale;
        QSize view;   // the screen's pixels
        QSize window; // Qt's
    } cases[] = {
        {1.5, {1521, 1019}, {1014, 679}},
        {2.0, {2028, 1358}, {1014, 679}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        QHighDpiScaling::setGlobalFactor(c.scale);
        {
            PluginWindow window(view, c.view, false);
            EXPECT_EQ(window.size(), c.window);
            window.viewArea()->winId();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QSize native = window.viewArea()->size() * window.viewArea()->devicePixelRatioF();
            EXPECT_NEAR(native.width(), c.view.width(), 1);
            EXPECT_NEAR(native.height(), c.view.height(), 1);
        }
        QHighDpiScaling::setGlobalFactor(1.0);
    }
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

TEST(PluginWindowKeys, AKeyReachesTheEditorOnceWhetherQtOrTheViewBringsIt)
{
    struct Case {
        const char* what;
        bool editorFocused;
        int editorGets; // presses and releases each
        int viewGets;
    };
    const Case cases[] = {
        {"the editor's widget has the focus: Qt gives it the key, and what it leaves stays here", true, 1, 0},
        {"the window itself has the focus: the view is given the key, which comes back here once", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandingOnView view;
        PluginWindow window(view, QSize(200, 100), false);
        auto* editor = new EditorWidget(window.viewArea());
        editor->setGeometry(0, 0, 200, 100);
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* focus = c.editorFocused ? static_cast<QWidget*>(editor) : &window;
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);

        QTest::keyClick(focus, Qt::Key_A);
        EXPECT_EQ(editor->presses, c.editorGets);
        EXPECT_EQ(editor->releases, c.editorGets);
        EXPECT_EQ(view.downs.size(), std::size_t(c.viewGets));
        EXPECT_EQ(view.ups.size(), std::size_t(c.viewGets));
        EXPECT_LE(view.deepest, 1);
    }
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

// The editor's Windows menu carries Ctrl+W as the shortcut of its Close:
// the key reaches that item, once, and the item decides; a window with a
// shortcut of the same key beside it would leave the key to neither.
TEST_F(PluginWindowTest, CtrlWReachesTheEditorsCloseItemWhereTheEditorHasOne)
{
    PluginWindow window(view, QSize(300, 200), false);
    auto* editor = new QWidget(window.viewArea());
    editor->setGeometry(0, 0, 300, 200);
    auto* bar = new QMenuBar(editor);
    QMenu* windows = bar->addMenu(QStringLiteral("&Windows"));
    QAction* close = windows->addAction(QStringLiteral("Close"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    int closes = 0;
    QObject::connect(close, &QAction::triggered, [&closes] { ++closes; });
    auto* field = new QWidget(editor);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setGeometry(0, 30, 100, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window.isVisible()) << "the item decides, not the window";
    EXPECT_EQ(view.closeAsked, 0);
}
