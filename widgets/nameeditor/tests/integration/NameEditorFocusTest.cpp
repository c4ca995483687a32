// Runs on an X server of its own: real focus changes and a real popup menu.
#include "widgets/nameeditor/CNameEditor.h"

#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include "widgets/nameeditor/tests/ServedNames.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace NameEditorTest;

namespace {

// The initialiser registers the environment before main() runs, and GoogleTest takes ownership of
// the object. The variable itself is not read, hence the attribute.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

// A window with a name editor on the model's title and a second field.
class NameEditorWindow : public testing::Test, protected ServedNames {
protected:
    // The first store raises nameWrites but saves no undo step, so undoSteps still starts at zero
    // and is the counter these tests check.
    void SetUp() override
    {
        api.MAPI_setStringParam(kCommon, kTitle, 0, QStringLiteral("Strings"));
        editor = new CNameEditor(&window, "voiceNameEdit");
        editor->setGeometry(10, 10, 160, 24);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 160, 24);
        editor->setNamedAddress(QString::fromLatin1(kTitleAddress));
        api.MAPI_assignServer(editor, 0);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString modelName() const { return storedName().trimmed(); }

    // Destroyed, together with its child fields, before the ServedNames base ends the memory API.
    QWidget window;
    CNameEditor* editor = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(NameEditorWindow, AClickElsewhereAcceptsTheTypedNameAsOneUndoStep)
{
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(80, 12));
    // The focus may arrive only after further events, so the wait runs the event loop until it
    // does. Typing earlier could miss the start of the edit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));
    EXPECT_TRUE(editor->isEditing());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Choir"));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(80, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(QStringLiteral("Choir"), modelName());
    EXPECT_EQ(1, api.undoSteps);
    EXPECT_FALSE(editor->isEditing());
}

TEST_F(NameEditorWindow, TheContextMenuClosesOnAnOutsideClickAndTheEditGoesOn)
{
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(80, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Bass"));

    bool menuSeen = false;
    QTimer closer;
    closer.setInterval(20);
    // Each tick returns until a popup is visible, then notes whether it is a menu and clicks 40
    // pixels beyond its lower right corner, which is outside it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr || !popup->isVisible())
            return;
        menuSeen = qobject_cast<QMenu*>(popup) != nullptr;
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(popup->width() + 40, popup->height() + 40));
    });
    // The timer must run before the menu is requested: the test relies on sendEvent() returning
    // only once the menu has closed, since it stops the timer and reads menuSeen straight
    // afterwards.
    closer.start();
    const QPoint inside(80, 12);
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, inside, editor->mapToGlobal(inside));
    QCoreApplication::sendEvent(editor, &menuRequest);
    closer.stop();

    EXPECT_TRUE(menuSeen);
    EXPECT_EQ(nullptr, QApplication::activePopupWidget()) << "the outside click closed the menu";
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(QStringLiteral("Bass"), editor->text());
    EXPECT_EQ(QStringLiteral("Strings"), modelName()) << "nothing is written while the menu is open";
    EXPECT_EQ(0, api.undoSteps);
}
