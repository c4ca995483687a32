// Runs on an X server of its own: the list window as a real popup window
// (outside clicks, focus, keys and the pointer), and the cursor left as it
// was found.
#include "widgets/popups/tests/PopupFixture.h"

#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

using namespace PopupTest;

namespace {

// Registering in a static initialiser puts the environment in place before the tests run;
// GoogleTest owns it from then on, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

class PopupWindow : public PopupFixture {
protected:
    void SetUp() override
    {
        // The fixture has to build the page first. The wait matters because focus and popup
        // behaviour depend on an active window.
        PopupFixture::SetUp();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        bind(1, 10, 20);
        // A pointer to the top of Qt's override cursor stack, or null when the stack is empty;
        // TearDown compares the same pointer.
        cursorsBefore = QGuiApplication::overrideCursor();
    }
    void TearDown() override { EXPECT_EQ(cursorsBefore, QGuiApplication::overrideCursor()); }

    // Opens the list with a real click on the select rectangle.
    void openByClick()
    {
        QTest::mouseClick(popup, Qt::LeftButton, {}, inSelect());
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isListOpen(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list()));
    }

    QCursor* cursorsBefore = nullptr;
};

} // namespace

TEST_F(PopupWindow, AClickOutsideClosesTheListAndKeepsTheValueReached)
{
    openByClick();
    EXPECT_EQ(&list(), QApplication::activePopupWidget());
    // The type starts at 1 from bind, so one Up gives 2. The click below must keep that 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(2, valueOf(kTypeParam));
    // The point lies 30 pixels past the list's right and bottom edges but goes to the list,
    // because an open popup receives presses made outside it.
    QTest::mouseClick(&list(), Qt::LeftButton, {}, QPoint(list().width() + 30, list().height() + 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isListOpen(); }));
    EXPECT_EQ(nullptr, QApplication::activePopupWidget());
    EXPECT_EQ(2, valueOf(kTypeParam));
    EXPECT_EQ(popup, popup->spin()->parentWidget());
    EXPECT_EQ(0, popup->savedValueCount());
}

TEST_F(PopupWindow, TheOpenListHasTheKeyboardAndEscapeRestoresAndCloses)
{
    popup->spin()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->spin()->hasFocus(); }));
    openByClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(list().window(), QApplication::focusWidget()->window());
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Each key step is followed by a notification before the next one; two steps take the type
        // from 1 to 3.
        notify();
    }
    EXPECT_EQ(3, valueOf(kTypeParam));
    EXPECT_EQ(3, list().currentIndex());
    // Spoils the parameter behind the popup's back, so reading 10 after Escape proves that the
    // saved value was written back.
    api.values[{kElement, kParamA, 0}] = 99;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isListOpen(); }));
    EXPECT_EQ(1, valueOf(kTypeParam));
    EXPECT_EQ(10, valueOf(kParamA));
    EXPECT_EQ(popup->window(), QApplication::activeWindow());
}

TEST_F(PopupWindow, ThePointerHighlightsTheRowUnderItAndAClickThereSelects)
{
    openByClick();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery");
    QDir().mkpath(folder);
    // The result of saving is not checked, so an unwritable folder does not fail the test.
    list().grab().save(folder + QStringLiteral("/PopupsOpenList.png"));
    const QPoint row8 = list().rowRect(8).center();
    QTest::mouseMove(&list(), row8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list().hoverIndex() == 8; }));
    QTest::mouseClick(&list(), Qt::LeftButton, {}, row8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isListOpen(); }));
    // Row 8 yields value 3, so a row number is not itself the parameter value.
    EXPECT_EQ(3, valueOf(kTypeParam));
}
