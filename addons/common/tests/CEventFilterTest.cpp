/*
 * The tests open real context menus from a filter fed by a table of rows and compare what the user
 * would see. A right click is sent to the window, whose installed filter calls createMenu(), and
 * showMenu() then runs until the menu closes. Meanwhile MenuProbe reads and closes the menu from a
 * timer. Two sets of row indices on the filter let a test hide or grey rows.
 */
#include "addons/common/CEventFilter.h"
#include "addons/common/tests/MenuProbe.h"

#include "framework/utilities/Language.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// Row indices count the separator rows, those with empty texts, too: First is 0, Hidden 3, Third 4
// and Masked 6. The leading 1 in the second field is what Qt's SLOT() macro puts before a
// signature.
constexpr CEventFilter::Row eventFilterTestRows[] = {
    {"&First", "1first()", "Ctrl+Z"},
    {"", "", ""},
    {"", "", ""},
    {"&Hidden", "1second()", ""},
    {"&Third", "1third()", "Ctrl+Delete"},
    {"", "", ""},
    {"&Masked", "1fourth()", "Delete"},
    {"", "", ""},
};

// A filter over the table above that hides and greys rows by their index.
class EventFilterTestFilter : public CEventFilter {
public:
    EventFilterTestFilter(QWidget* target, QObject* receiver) : CEventFilter(target, nullptr), m_receiver(receiver)
    {
        setMenuList(eventFilterTestRows);
    }

    std::set<int> hidden, masked;
    int menusRequested = 0;

protected:
    bool isMaskMenu(QWidget*, int row) override { return masked.contains(row); }
    bool isCreateAction(QWidget*, int row) override { return !hidden.contains(row); }
    void createMenu(const QPoint& globalPos) override
    {
        ++menusRequested;
        showMenu(globalPos, m_receiver);
    }

private:
    QObject* m_receiver;
};

struct EventFilterTestWindow {
    EventFilterTestWindow()
    {
        window.resize(200, 200);
        window.show();
        window.installEventFilter(&filter);
    }

    void rightClick()
    {
        // The event lives on the stack, which works because sendEvent() delivers it at once and
        // returns only when the menu has closed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&window, &event);
    }
    MenuProbe::Opened menuOfRightClick(const QString& trigger = {})
    {
        return MenuProbe::openMenu([this] { rightClick(); }, trigger);
    }

    QWidget window;
    // Declared after window, so it is destroyed first, while its target still exists.
    EventFilterTestFilter filter{&window, nullptr};
};

} // namespace

TEST(CEventFilterTest, RowsBecomeActionsWithSeparatorsOnlyBetweenShownOnes)
{
    EventFilterTestWindow test;
    test.filter.hidden = {3};
    test.filter.masked = {6};
    const MenuProbe::Opened menu = test.menuOfRightClick();
    ASSERT_TRUE(menu.shown);
    // Two separator rows and a hidden row give one separator; the trailing
    // separator row none.
    EXPECT_EQ(menu.lines, (std::vector<std::string>{"&First\tCtrl+Z", "-", "&Third\tCtrl+Backspace", "-",
                                                     "&Masked\tBackspace (off)"}));
    EXPECT_EQ(menu.parent, &test.window);
    EXPECT_FALSE(test.filter.isMenuOpen());
    EXPECT_EQ(test.filter.menuPosition(), test.window.mapToGlobal(QPoint(10, 10)));

    // No separator leads the menu.
    test.filter.hidden = {0, 3};
    // With First hidden, separator rows 1 and 2 have no shown row before them. Emptying masked
    // also takes the "(off)" from the last line.
    test.filter.masked = {};
    EXPECT_EQ(test.menuOfRightClick().lines,
              (std::vector<std::string>{"&Third\tCtrl+Backspace", "-", "&Masked\tBackspace"}));
}

// Delete is replaced inside a longer text as well, but case counts: "delete" stays as it is.
TEST(CEventFilterTest, ShortcutTextsReadDeleteAsBackspace)
{
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {{"Delete", "Backspace"},
                 {"Ctrl+Delete", "Ctrl+Backspace"},
                 {"Ctrl+Z", "Ctrl+Z"},
                 {"", ""},
                 {"delete", "delete"}};
    for (const Case& c : cases)
        EXPECT_EQ(CEventFilter::menuShortcutText(c.text), c.shown) << c.text;
}

TEST(CEventFilterTest, OnlyContextMenuEventsAreConsumedAndNoneWhileAMenuRuns)
{
    EventFilterTestWindow test;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(test.filter.eventFilter(&test.window, &key));

    // A second right click while the menu is open is swallowed: no second menu.
    bool secondConsumed = false;
    const MenuProbe::Opened menu = MenuProbe::openMenu([&] {
        // The right click blocks until its menu closes, so the second event must be queued
        // beforehand; the zero timer then fires from the menu's own event loop.
        QTimer::singleShot(0, [&] {
            QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
            secondConsumed = test.filter.eventFilter(&test.window, &again);
        });
        test.rightClick();
    });
    EXPECT_TRUE(menu.shown);
    EXPECT_TRUE(secondConsumed);
    EXPECT_EQ(test.filter.menusRequested, 1);
}

TEST(CEventFilterTest, MenusTakeTheStyleHueAndTheLanguagesFont)
{
    EventFilterTestWindow test;
    test.filter.setColorConversionHue(200);
    EXPECT_EQ(test.filter.colorConversionHue(), 200);

    // The 8-pixel bitmap family is not installed here: its 11-pixel stand-in.
    MenuProbe::Opened menu = test.menuOfRightClick();
    EXPECT_EQ(menu.fontPixelSize, 11);
    // The language is a global setting, so it is switched back right after the menu, before the
    // checks. The same filter now gives another font, which shows that the font is chosen for each
    // menu and not once per filter.
    NS_Utilities_vst_kelta_keltb::setIsLanguageJp(true);
    menu = test.menuOfRightClick();
    NS_Utilities_vst_kelta_keltb::setIsLanguageJp(false);
    EXPECT_EQ(menu.font, "Osaka");
    EXPECT_EQ(menu.fontPixelSize, 10);
}
