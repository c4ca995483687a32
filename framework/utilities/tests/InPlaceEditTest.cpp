/*
 * Exercises the line edit that opens on top of a display widget, driven by a number or a text
 * controller. A test starts an edit with a text and a format or expression, types or moves the
 * focus, and reads the outcome from signal spies as a proposal or an abort. The box stays with the
 * widget and is reused by later edits and controllers, so what one edit leaves on it matters to
 * the next. The context menu goes through a replaceable runner, which lets a test inspect it
 * without opening it.
 */
#include "framework/utilities/CustomLineEdit.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/NumEdit.h"
#include "framework/utilities/NumberFormat.h"
#include "framework/utilities/StrEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleValidator>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// A display widget in an active window, with a neighbour to click away to.
class InPlaceEditTest : public testing::Test {
protected:
    QWidget window;
    QWidget* display = new QWidget(&window);
    QWidget* neighbour = new QWidget(&window);

    void SetUp() override
    {
        display->setGeometry(0, 0, 60, 20);
        display->setFocusPolicy(Qt::StrongFocus);
        neighbour->setGeometry(0, 30, 60, 20);
        neighbour->setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        // Without an active window hasFocus stays false and the focus events these tests rely on
        // do not arrive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Edit boxes are recognised by their object name, at any depth below the display widget.
    int boxes() const { return static_cast<int>(display->findChildren<QLineEdit*>(EditBoxName).size()); }
};

QStringList menuItems(QMenu& menu)
{
    QStringList items;
    for (QAction* action : menu.actions())
        items.append(action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (off)"));
    return items;
}

} // namespace

TEST(NumberFormatTest, OnlyASingleFloatingConversionIsUsed)
{
    // A usable format reads exactly one double. %d, %s and %Lf read another type, %*f also wants
    // an int for the width, and a positional argument or a huge width or precision is refused too;
    // these fall back to a plain 2.5. In %+06.2f%% the sign and a zero pad the number to six
    // characters, and %% writes a percent sign.
    struct Case {
        const char* format;
        bool single;
        const char* written; // 2.5 written with it
    } cases[] = {
        {"%.1f", true, "2.5"},
        {"%.2f", true, "2.50"},
        {"%+06.2f%%", true, "+02.50%"},
        {"%g dB", true, "2.5 dB"},
        {"%d", false, "2.5"},
        {"%f %f", false, "2.5"},
        {"%s", false, "2.5"},
        {"%Lf", false, "2.5"},
        {"%*f", false, "2.5"},
        {"%1$f", false, "2.5"},
        {"%999f", false, "2.5"},
        {"%.100f", false, "2.5"},
        {"no conversion", false, "2.5"},
        {"%", false, "2.5"},
        {"", false, "2.5"},
        {nullptr, false, "2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSingleFloatFormat(c.format), c.single) << (c.format ? c.format : "null");
        EXPECT_EQ(formatNumber(c.format, 2.5), c.written) << (c.format ? c.format : "null");
    }
}

TEST_F(InPlaceEditTest, NumberBoxesShowTheLeadingNumberInTheFormat)
{
    CNumEdit edit(display, "number");
    // The text is cut to its leading number: -3.5dB loses its unit, and Off has no number and
    // becomes 0. A euro sign right after the number stays while the x behind it goes. Refused
    // formats such as %d fall back to one decimal, so 7 shows as 7.0.
    struct Case {
        const char* text;
        const char* format;
        const char* shown;
    } cases[] = {
        {"-3.5dB", "%.1f", "-3.5"}, {"100", "%.2f", "100.00"},
        {"Off", "%.1f", "0.0"},     {"12.5\u20ACx", "%.1f", "12.5\u20AC"},
        {"7", "%d", "7.0"},         {"7", "%s%s", "7.0"},
    };
    for (const Case& c : cases) {
        edit.doEdit(QString::fromUtf8(c.text), c.format);
        CCustomLineEdit* box = edit.editBox();
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.text << " " << c.format;
        // The whole text is selected, so the first typed key replaces it; the typing tests below
        // depend on that.
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());
    }
    EXPECT_EQ(boxes(), 1);
}

TEST_F(InPlaceEditTest, TheBoxCoversTheWidgetWithTheControllersLimits)
{
    CNumEdit edit(display, "number");
    edit.setBackgroundColor(QColor(255, 0, 0));
    edit.setForegroundColor(QColor(255, 255, 255));
    // A hue shift of 120 turns the red background green, while the white foreground stays white.
    edit.setColorConversionHue(120);
    edit.doEdit("1", "%.1f");
    CCustomLineEdit* box = edit.editBox();
    EXPECT_EQ(box->objectName(), EditBoxName);
    // The box starts one pixel above the 60 by 20 widget and is one pixel taller.
    EXPECT_EQ(box->geometry(), QRect(0, -1, 60, 21));
    EXPECT_EQ(box->maxLength(), 6);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(0, 255, 0));
    EXPECT_EQ(box->palette().color(box->foregroundRole()), QColor(255, 255, 255));
    const auto* validator = qobject_cast<const QDoubleValidator*>(box->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), -999999.9);
    EXPECT_EQ(validator->top(), 999999.9);
    EXPECT_EQ(validator->decimals(), 6);

    // A text controller on the same widget reuses the number box.
    CStrEdit text(display, "text");
    // The shared box keeps the limit of 6 it was created with, although a text controller that
    // makes its own box sets 5, as the second widget shows.
    text.doEdit("AB", QRegularExpression("[A-Z]*"));
    EXPECT_EQ(text.editBox(), box);
    EXPECT_EQ(box->maxLength(), 6);
    EXPECT_EQ(boxes(), 1);

    QWidget other;
    CStrEdit own(&other, "text");
    own.doEdit("AB", QRegularExpression("[A-Z]*"));
    EXPECT_EQ(own.editBox()->maxLength(), 5);
}

TEST_F(InPlaceEditTest, ReturnProposesOnceAndEscapeRestoresTheTextAndAborts)
{
    struct Case {
        Qt::Key key;
        int proposals;
        int aborts;
        const char* textAfter;
    } cases[] = {
        {Qt::Key_Return, 1, 0, "12.5"},
        {Qt::Key_Escape, 0, 1, "7"},
    };
    for (const Case& c : cases) {
        CNumEdit edit(display, "number");
        QSignalSpy proposed(&edit, &CNumEdit::numberProposed);
        QSignalSpy aborted(&edit, &CNumEdit::aborted);
        edit.doEdit("7", "%.0f");
        CCustomLineEdit* box = edit.editBox();
        // The 7 is selected, so typing gives 12.5 and not 712.5.
        QTest::keyClicks(box, "12.5");
        QTest::keyClick(box, c.key);
        EXPECT_FALSE(box->isVisible()) << c.key;
        EXPECT_EQ(box->text(), c.textAfter);
        if (c.key == Qt::Key_Escape) {
            EXPECT_TRUE(display->hasFocus());
        }
        // The edit is over: neither leaving nor another accept proposes.
        neighbour->setFocus();
        edit.acceptInput();
        EXPECT_EQ(proposed.size(), c.proposals) << c.key;
        EXPECT_EQ(aborted.size(), c.aborts) << c.key;
        if (c.proposals) {
            EXPECT_EQ(proposed[0][0].toDouble(), 12.5);
        }
        // The next controller would find this box on the widget and reuse it; deleting it gives
        // the next case a new one.
        delete box;
    }
}

TEST_F(InPlaceEditTest, LeavingTheBoxProposesAcceptableTextAndAbortsOnRefusedText)
{
    CNumEdit number(display, "number");
    QSignalSpy proposed(&number, &CNumEdit::numberProposed);
    QSignalSpy aborted(&number, &CNumEdit::aborted);
    number.doEdit("4", "%.0f");
    neighbour->setFocus();
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed[0][0].toDouble(), 4.0);

    number.doEdit("4", "%.0f");
    // The minus replaces the selected 4. Alone it is an unfinished number to the validator, so
    // leaving aborts, and the focus goes back to the display although the neighbour asked for it.
    QTest::keyClick(number.editBox(), Qt::Key_Minus);
    neighbour->setFocus();
    EXPECT_EQ(proposed.size(), 1); // a lone minus is not proposed as 0
    EXPECT_EQ(aborted.size(), 1);
    EXPECT_FALSE(number.editBox()->isVisible());
    EXPECT_TRUE(display->hasFocus());
}

TEST_F(InPlaceEditTest, TextBoxesProposeOnlyWhatTheExpressionTakes)
{
    CStrEdit text(display, "text");
    QSignalSpy proposed(&text, &CStrEdit::stringProposed);
    QSignalSpy aborted(&text, &CStrEdit::aborted);
    text.doEdit("AB", QRegularExpression("[A-Z]{1,5}"));
    QTest::keyClicks(text.editBox(), "XYZ");
    QTest::keyClick(text.editBox(), Qt::Key_Enter);
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed[0][0].toString(), "XYZ");

    text.doEdit("AB", QRegularExpression("[A-Z]{1,5}"));
    // The expression wants at least one letter, so the empty text is refused when the focus
    // leaves.
    text.editBox()->setText("");
    neighbour->setFocus();
    EXPECT_EQ(proposed.size(), 1);
    EXPECT_EQ(aborted.size(), 1);
}

TEST_F(InPlaceEditTest, ControllersWithoutAWidgetDoNothing)
{
    QObject owner;
    CNumEdit edit(nullptr, "number");
    // A parent that is no widget gives the controller nothing to put a box on, so the calls below
    // must return without a signal.
    edit.setParent(&owner);
    QSignalSpy aborted(&edit, &CNumEdit::aborted);
    EXPECT_EQ(edit.editBox(), nullptr);
    edit.doEdit("1", "%.1f");
    edit.acceptInput();
    edit.abortInput();
    EXPECT_EQ(aborted.size(), 0);
}

TEST_F(InPlaceEditTest, TheContextMenuOffersWhatTheBoxCanDo)
{
    CNumEdit number(display, "number");
    number.doEdit("5", "%.0f");
    CCustomLineEdit* box = number.editBox();
    // Without a selection Cut and Copy are disabled; the text box further down keeps its
    // selection, so Cut is enabled there.
    box->deselect();

    // Paste depends on whether the clipboard text is acceptable to the box: 12.5 is, but 1,000
    // with its group separator is not.
    struct Case {
        const char* clipboard;
        bool paste;
    } cases[] = {{"abc", false}, {"12.5", true}, {"1,000", false}};
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        QMenu menu;
        box->createMenu(&menu);
        EXPECT_EQ(menuItems(menu),
                  (QStringList{"&Undo (off)", "&Redo (off)", "-", "Cu&t (off)", "&Copy (off)",
                               QString("&Paste") + (c.paste ? "" : " (off)")}))
            << c.clipboard;
        // The separator counts as an action, so Paste is at index 5.
        EXPECT_EQ(menu.actions()[5]->shortcut(), QKeySequence("Ctrl+V"));
    }

    QWidget other;
    CStrEdit text(&other, "text");
    text.doEdit("AB", QRegularExpression("[A-Z]+"));
    for (const Case& c : {Case{"ABC", true}, Case{"ABC1", false}}) {
        QApplication::clipboard()->setText(c.clipboard);
        QMenu menu;
        text.editBox()->createMenu(&menu);
        EXPECT_EQ(menu.actions()[5]->isEnabled(), c.paste) << c.clipboard;
        EXPECT_TRUE(menu.actions()[3]->isEnabled()); // the text is selected
    }
    box->createMenu(nullptr);
}

TEST_F(InPlaceEditTest, ARightClickRunsTheContextMenuAndReturnsTheFocus)
{
    CNumEdit number(display, "number");
    number.doEdit("5", "%.0f");
    CCustomLineEdit* box = number.editBox();
    // A lone minus would abort the edit on an ordinary loss of focus, so the missing abort shows
    // that a focus change caused by a popup does not end the edit.
    box->setText("-");
    QSignalSpy aborted(&number, &CNumEdit::aborted);
    QStringList shown;
    // The runner captures locals by reference, so it must be removed before they go out of scope.
    // It returns null, as QMenu::exec does when no item is chosen.
    DialogHooks::setMenuRunner([&](QMenu& menu, const QPoint&) {
        shown = menuItems(menu);
        // The menu takes the focus; the edit goes on.
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(box, &out);
        return nullptr;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &event);
    DialogHooks::setMenuRunner({});
    EXPECT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.value(0), "&Undo (off)");
    EXPECT_EQ(aborted.size(), 0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->findChildren<QMenu*>().isEmpty());
}
