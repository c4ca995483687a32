// Runs on an X server of its own, in the program of ForeignWindowWrapperTest
// (whose environment makes the Qt application on it).
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/appserver/tests/integration/XHostWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

#include <functional>
#include <memory>

// Xlib's event names, not Qt's.
#undef KeyPress
#undef KeyRelease

using namespace QtOptServer_vst_kelta_keltb;

namespace {

using AppServerXTest::eventually;
using AppServerXTest::HostWindows;


// The editor in a host's window whose top-level holds the keyboard: a
// field that a click gives the focus and a caption that takes none.
class AnEmbeddedEditor : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.ready());
        host.focusTopLevel();
        wrapper = std::make_unique<CForeignWindowWrapper>(host.view(), nullptr, &size);
        auto* central = new QWidget;
        field = new QLineEdit(central);
        field->setFocusPolicy(Qt::ClickFocus);
        field->setGeometry(10, 10, 100, 20);
        auto* caption = new QLabel(QStringLiteral("Volume"), central);
        caption->setGeometry(10, 50, 100, 20);
        wrapper->setCentralWidget(central);
        wrapper->show();
        ASSERT_TRUE(eventually([&] { return wrapper->windowHandle()->isExposed(); }));
    }
    // A press of the pointer's button as the window gets it from X.
    void press(QPoint at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, wrapper->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(wrapper->windowHandle(), &event);
        }
    }
    Window editorWindow() const { return Window(wrapper->winId()); }
    // A key as X delivers it to the editor's window, reaching the editor's
    // window widget unused; then a round trip on the editor's X connection,
    // so that the X server has handled what the editor sent the host.
    void unusedKey(unsigned code, Qt::Key key)
    {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0);
            QCoreApplication::sendEvent(wrapper.get(), &event);
        }
        xcb_connection_t* const x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    }

    HostWindows host{false};
    const QSize size{1014, 679};
    std::unique_ptr<CForeignWindowWrapper> wrapper;
    QLineEdit* field = nullptr;
    static constexpr QPoint onField{20, 20};
    static constexpr QPoint onCaption{20, 60};
};

TEST_F(AnEmbeddedEditor, TakesTheKeyboardForAControlThatEditsByKeysOnly)
{
    press(onCaption);
    EXPECT_EQ(host.focus(), host.topLevel()) << "a caption edits nothing by keys";
    press(onField);
    EXPECT_TRUE(eventually([&] { return host.focus() == editorWindow(); }));
    // The field has the keys: typed text reaches it.
    ASSERT_TRUE(eventually([&] { return field->hasFocus(); }));
    // A click in the host's own window takes the keyboard back; the next
    // press on the field takes it again.
    host.focusTopLevel();
    press(onField);
    EXPECT_TRUE(eventually([&] { return host.focus() == editorWindow(); }));
}

TEST_F(AnEmbeddedEditor, GivesTheKeyboardBackWhenThePointerLeavesOrOnEscape)
{
    const std::function<void()> giveBack[] = {
        [&] {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(wrapper->windowHandle(), &leave);
        },
        [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(wrapper->windowHandle(), &escape);
        },
    };
    for (std::size_t i = 0; i < std::size(giveBack); ++i) {
        SCOPED_TRACE(i == 0 ? "the pointer leaves" : "Escape");
        press(onField);
        ASSERT_TRUE(eventually([&] { return host.focus() == editorWindow(); }));
        giveBack[i]();
        EXPECT_TRUE(eventually([&] { return host.focus() == host.topLevel(); }));
    }
}

TEST_F(AnEmbeddedEditor, HandsTheHostTheKeysItDoesNotUseWhileItHoldsTheKeyboard)
{
    constexpr unsigned space = 65;
    unusedKey(space, Qt::Key_Space);
    EXPECT_TRUE(host.keysPressed().empty()) << "the host reads its keys itself";
    press(onField);
    ASSERT_TRUE(eventually([&] { return host.focus() == editorWindow(); }));
    unusedKey(space, Qt::Key_Space);
    EXPECT_EQ(host.keysPressed(), std::vector<unsigned>{space});
    // A key the host handed over itself (no X key behind it) is not sent back.
    unusedKey(0, Qt::Key_Space);
    EXPECT_TRUE(host.keysPressed().empty());
    // Leaving the host gives the keyboard back.
    wrapper->mySetParent(0, nullptr, nullptr, false);
    EXPECT_TRUE(eventually([&] { return host.focus() == host.topLevel(); }));
}

} // namespace
