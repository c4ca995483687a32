// The window manager as an add-on and the user meet it: editors opened,
// reused, executed and closed, the menus built from the add-ons' records,
// and the arrangement of the open windows written and reopened.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/ui/AddOnMenus.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "framework/utilities/Language.h"
#include "framework/utilities/ModuleLocation.h"
#include "framework/utilities/MenuStyle.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// The two ids differ in their first field alone, and that has to be enough to keep the add-ons
// apart.
const QUuid mainAddOn{0x11111111, 0x2222, 0x3333, 0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
const QUuid otherAddOn{0x66666666, 0x2222, 0x3333, 0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};

// Members are destroyed in reverse order: the window manager goes first, while its host, main
// widget and menu bar still exist. The editor windows are children of the main widget and so go
// before the host lets go of their add-ons.
class WindowManager : public testing::Test {
protected:
    // The main widget is shown because editors do not open while it is hidden. Its width of 1014
    // is what the menu bar is later expected to take.
    WindowManager()
    {
        host.memapi = memapi.get();
        main.resize(1014, 679);
        main.show();
        ui.UI_assignContext(&bar, &main);
    }

    // Writes a separator as "-", so that a menu's order and its dividing lines can be compared as
    // one list.
    QStringList titlesOf(const QList<QAction*>& actions) const
    {
        QStringList titles;
        for (QAction* action : actions)
            titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return titles;
    }

    MemAPIHolder memapi = makeMemAPI();
    TestUiHost host;
    QWidget main;
    QMenuBar bar;
    CUserInterfaceServer ui{host};
};

TEST_F(WindowManager, ASingleWindowEditorOpenedTwiceIsMadeOnceAndHandedOutBothTimes)
{
    // Two editors are in the table, so the check on subId below also shows that the number asked
    // for was the one made.
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}, {2, EditorFlag::SingleWindow}});
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    ASSERT_EQ(ui.CS_openEditor(mainAddOn, 2, &first, nullptr, true), MemAPI_Success);
    ASSERT_EQ(ui.CS_openEditor(mainAddOn, 2, &second, nullptr, true), MemAPI_Success);

    EXPECT_EQ(first, second);
    EXPECT_EQ(addOn.created, 1);
    EXPECT_EQ(static_cast<EditorWindow*>(first)->subId, 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), &main);
    QWidget* open = nullptr;
    EXPECT_EQ(ui.CS_isEditorOpened(mainAddOn, 2, &open), MemAPI_Success);
    EXPECT_EQ(open, first);
}

TEST_F(WindowManager, ACommandRunsOncePerRequestAndLeavesNoWindow)
{
    // Joining flags with | gives an int, so the cast brings the second value back to the type of
    // the first, as the list needs one type.
    for (uint16_t flags : {EditorFlag::Command, uint16_t(EditorFlag::Command | EditorFlag::SingleWindow)}) {
        SCOPED_TRACE(flags);
        // Each pass starts with a new add-on under the same id, so its count of executions begins
        // at 0.
        host.descriptors.clear();
        InProcessAddOn& addOn = host.add(mainAddOn, {{1, flags}});
        QWidget* window = nullptr;
        // Two requests must give two executions. The second pass also carries the SingleWindow
        // flag, which must not turn the second request into reuse of the first window.
        ui.createEditorByCLSID(0, true, mainAddOn, 1, nullptr, nullptr, false);
        ui.createEditorByCLSID(0, true, mainAddOn, 1, nullptr, nullptr, false);
        EXPECT_EQ(addOn.executed, 2);
        // Asking for a known editor that is not open succeeds and gives a null window; the
        // failures in the next test are for requests that cannot be answered.
        EXPECT_EQ(ui.CS_isEditorOpened(mainAddOn, 1, &window), MemAPI_Success);
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(ui.openWindows().isEmpty());
    }
}

TEST_F(WindowManager, AnEditorOfSubIdZeroIsNeverReportedOpen)
{
    // Starts out pointing at a real widget, so the null found afterwards must have been written by
    // the failing call.
    QWidget* window = &main;
    EXPECT_EQ(ui.CS_isEditorOpened(mainAddOn, 0, &window), MemAPI_Failure);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(ui.CS_isEditorOpened(mainAddOn, 1, nullptr), MemAPI_Failure);
}

TEST_F(WindowManager, OpeningWhileTheMainWidgetIsHiddenOpensNothing)
{
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}});
    main.hide();
    // Set to a real widget on purpose: a failed open must clear it rather than leave the old value
    // standing.
    QWidget* window = &main;
    EXPECT_EQ(ui.CS_openEditor(mainAddOn, 1, &window, nullptr, true), MemAPI_Failure);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(addOn.created, 0);
}

TEST_F(WindowManager, AClosedWindowIsDeletedLaterAndReopensAtItsLastSize)
{
    host.add(mainAddOn, {{1}});
    QWidget* window = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &window, nullptr, true);
    window->resize(300, 200);
    // A QPointer turns null when its object is deleted, so waiting on it proves deletion and not
    // mere hiding. The plain pointer must not be used after that.
    QPointer<QWidget> guarded(window);
    ASSERT_EQ(ui.CS_closeEditor(window), MemAPI_Success);
    ASSERT_TRUE(waitFor([&] { return guarded.isNull(); }));
    EXPECT_TRUE(ui.openWindows().isEmpty());

    // This is a newly made window, so a size of 300 by 200 can only come from what was remembered
    // when the first one closed.
    ui.CS_openEditor(mainAddOn, 1, &window, nullptr, true);
    EXPECT_EQ(window->size(), QSize(300, 200));
}

TEST_F(WindowManager, ExclusiveEditorsCloseTheAddOnsOtherEditorsFirst)
{
    host.add(mainAddOn, {{1}, {2}, {3, EditorFlag::Exclusive | EditorFlag::SingleWindow}});
    QWidget* one = nullptr;
    QWidget* two = nullptr;
    QWidget* three = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &one, nullptr, true);
    ui.CS_openEditor(mainAddOn, 2, &two, nullptr, true);
    // Taken before the exclusive editor opens, because opening it closes these two and the plain
    // pointers go stale once events are processed.
    QPointer<QWidget> first(one), second(two);
    ui.CS_openEditor(mainAddOn, 3, &three, nullptr, true);
    ASSERT_TRUE(waitFor([&] { return first.isNull() && second.isNull(); }));
    EXPECT_EQ(ui.openWindows().keys(), QStringList{makeUniqueEdKey(mainAddOn, 3)});
}

TEST_F(WindowManager, CloseAllClosesEveryEditorWindowButNothingElse)
{
    host.add(mainAddOn, {{1}, {2}});
    QWidget* one = nullptr;
    QWidget* two = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &one, nullptr, true);
    ui.CS_openEditor(mainAddOn, 2, &two, nullptr, true);
    // Has the same parent as the editor windows but was not opened as an editor, so closing by
    // going through the main widget's children would take it along.
    auto* plain = new QWidget(&main);
    plain->show();
    // No events are processed between this call and the checks, so the closed windows can still be
    // asked whether they are visible.
    ui.doCloseAllWindows();
    EXPECT_FALSE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_TRUE(plain->isVisible());
}

TEST_F(WindowManager, TheWindowsMenuReadsCloseAndCloseAllAboveASeparatorAndTheAddOnItems)
{
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, "&Windows[/]Mixer"}});
    // The add-on's item is in the menu before the default ones are set up, yet Close and Close All
    // have to come out above it. The default setup therefore cannot simply append.
    buildAddOnMenus(ui, host.addOns(), memapi.get(), nullptr);
    ui.UI_setupDefaultMenus(nullptr);

    QMenu* windows = nullptr;
    ASSERT_EQ(ui.CS_menuObjectFromID(CUserInterfaceServer::WindowsMenuId, &windows), MemAPI_Success);
    EXPECT_EQ(titlesOf(windows->actions()), (QStringList{"Close", "Close All", "-", "Mixer"}));
    const QList<QAction*> items = windows->actions();
    EXPECT_EQ(items[0]->data().toInt(), CUserInterfaceServer::CloseItemId);
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(items[1]->data().toInt(), CUserInterfaceServer::CloseAllItemId);
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    // The add-on's path and the default items name the same title, which must lead to one menu and
    // not two.
    EXPECT_EQ(titlesOf(bar.actions()), QStringList{"&Windows"});
}

TEST_F(WindowManager, CloseClosesTheEditorWindowShownLast)
{
    host.add(mainAddOn, {{1}, {2}});
    QWidget* one = nullptr;
    QWidget* two = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &one, nullptr, true);
    ui.CS_openEditor(mainAddOn, 2, &two, nullptr, true);
    ui.UI_setupDefaultMenus(nullptr);
    QMenu* windows = ui.UI_menuObject(QStringLiteral("&Windows"));
    QPointer<QWidget> first(one), second(two);
    // The first entry is Close. Editor 2 was opened last, so it is the one to go while editor 1
    // stays visible.
    windows->actions()[0]->trigger();
    ASSERT_TRUE(waitFor([&] { return second.isNull(); }));
    EXPECT_TRUE(first && first->isVisible());
}

// The window that holds the editor, as the standalone host's: it records
// the requests to close it and keeps open, as while its save question is up.
class HoldingWindow : public QWidget {
public:
    int asked = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event makes Qt keep the window open, so the count is the trace a request
        // leaves.
        ++asked;
        event->ignore();
    }
};

TEST_F(WindowManager, AMenuCloseThatWouldLeaveNoEditorClosesTheWindowHoldingTheEditor)
{
    // One situation and its outcome: how many editors are opened, where the window sits, which
    // menu item is triggered, whether the holder is asked to close, and how many editors are still
    // visible afterwards.
    struct Case {
        const char* what;
        int editors;
        bool inAnotherProgramsWindow;
        int item; // 0 Close, 1 Close All
        bool holderAsked;
        int editorsShown;
        bool lastHeldByFirst = false; // the last editor shows inside the first (an effect page's add-on editor)
    };
    // When a close would leave no editor, the holder is asked and the editors stay: one editor and
    // Close give 1 still shown. With two, Close takes the last and the holder is not asked. An
    // editor inside another goes along with it, so two of them count as one to close and both stay
    // shown. Inside another program's window the holder is not asked and the editors close
    // directly.
    const Case cases[] = {
        {"Close of the only editor asks the window to close and leaves the editor", 1, false, 0, true, 1},
        {"Close of one of two editors closes the one shown last alone", 2, false, 0, false, 1},
        {"Close All asks the window to close", 2, false, 1, true, 2},
        {"inside another program's window the only editor closes alone", 1, true, 0, false, 0},
        {"inside another program's window Close All closes the editors alone", 2, true, 1, false, 0},
        {"Close of the only editor with another inside it asks the window to close", 2, false, 0, true, 2, true},
        {"Close All with an editor inside the only one asks the window to close", 2, false, 1, true, 2, true},
        {"beside a third, Close closes the third with the one inside the first kept", 3, false, 0, false, 2, true},
    };
    host.add(mainAddOn, {{1}, {2}, {3}});
    ui.UI_setupDefaultMenus(nullptr);
    const QList<QAction*> items = ui.UI_menuObject(QStringLiteral("&Windows"))->actions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWindow otherProgram; // outlives the window embedded in it
        HoldingWindow holder;
        holder.resize(1014, 679);
        main.setParent(&holder);
        if (c.inAnotherProgramsWindow) {
            // Called for its effect: it makes the native window, without which windowHandle()
            // would give null on the next line.
            holder.winId();
            holder.windowHandle()->setParent(&otherProgram);
        }
        holder.show();
        // Giving a widget a new parent hides it, and editors do not open in a hidden main widget,
        // so it is shown again here.
        main.show();
        std::vector<QPointer<QWidget>> editors;
        for (int subId = 1; subId <= c.editors; ++subId) {
            QWidget* window = nullptr;
            ASSERT_EQ(ui.CS_openEditor(mainAddOn, subId, &window, nullptr, true), MemAPI_Success);
            editors.emplace_back(window);
            // Moves just the second editor into the first. In the case with three, the third stays
            // beside them and is the one Close takes.
            if (c.lastHeldByFirst && subId == 2)
                ASSERT_EQ(ui.CS_reparent(window, editors.front(), QPoint(10, 10), true), MemAPI_Success);
        }

        items[c.item]->trigger();
        EXPECT_EQ(holder.asked > 0, c.holderAsked);
        int shown = 0;
        // A deleted editor leaves its QPointer null and counts as not shown, so the loop works
        // whether closing hides or deletes.
        for (const QPointer<QWidget>& editor : editors)
            shown += editor && editor->isVisible();
        EXPECT_EQ(shown, c.editorsShown);

        // Null closes every open editor, so the next case starts without any.
        ui.CS_closeEditor(nullptr);
        // The holder is destroyed at the end of the pass and would delete its children. The main
        // widget belongs to the fixture, so it has to be taken out first, and shown again since
        // the change of parent hides it.
        main.setParent(nullptr);
        main.show();
    }
}

TEST_F(WindowManager, TheViewMenuListsTheLayersOfTheEditorWindowShownLastAndNothingForOneWithout)
{
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, nullptr, 2200, 2200, nullptr, {"Mixer", "Effect_Send"}}, {2}});
    QMenu* view = ui.UI_menuObject(QStringLiteral("&View"));
    QWidget* layered = nullptr;
    QWidget* plain = nullptr;

    ui.CS_openEditor(mainAddOn, 1, &layered, nullptr, true);
    // Sent by hand so that the menu fills its list without popping up, which would need a user to
    // close it.
    emit view->aboutToShow();
    // The layer name "Effect_Send" reads "Effect-Send" in the menu: its underscore is shown as a
    // hyphen.
    EXPECT_EQ(titlesOf(view->actions()),
              (QStringList{"Show All", "Fold All", "-", "Show Mixer", "Show Effect-Send"}));

    ui.CS_openEditor(mainAddOn, 2, &plain, nullptr, true);
    emit view->aboutToShow();
    // The menu is filled again each time it is about to show, so the entries of the layered window
    // must not linger.
    EXPECT_TRUE(view->actions().isEmpty());
}

TEST_F(WindowManager, MenuItemsFollowTheirRanksThenTheirPaths)
{
    // The first number ranks the menu and the second the item. File (50) therefore comes before
    // Edit (100), and Edit runs 3, 5, 7, 7, 8, where the two sevens fall back on their paths:
    // Alpha before Beta. The separator flag puts a line above its item. "Lonely" names no menu and
    // gets no place in the bar, although its ranks are the lowest.
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, "&Edit[/]Five", 100, 5},
                         {2, EditorFlag::SingleWindow, "&Edit[/]Three", 100, 3},
                         {3, EditorFlag::SingleWindow, "&Edit[/]Beta", 100, 7},
                         {4, EditorFlag::SingleWindow, "&Edit[/]Alpha", 100, 7},
                         {5, EditorFlag::SingleWindow, "&File[/]Open", 50, 9},
                         {6, EditorFlag::SingleWindow, "&File[/]Deep[/]Item", 50, 10},
                         {7, EditorFlag::SingleWindow, "Lonely", 1, 1},
                         {8, EditorFlag::SingleWindow | EditorFlag::Separator, "&Edit[/]Last", 100, 8}});
    buildAddOnMenus(ui, host.addOns(), memapi.get(), nullptr);

    EXPECT_EQ(titlesOf(bar.actions()), (QStringList{"&File", "&Edit"}));
    EXPECT_EQ(titlesOf(ui.UI_menuObject("&Edit")->actions()),
              (QStringList{"Three", "Five", "Alpha", "Beta", "-", "Last"}));
    EXPECT_EQ(titlesOf(ui.UI_menuObject("&File")->actions()), (QStringList{"Open", "Deep"}));
    EXPECT_EQ(titlesOf(ui.UI_menuObject("Deep")->actions()), QStringList{"Item"});
    EXPECT_EQ(host.descriptors.front()->classId, mainAddOn);
}

TEST_F(WindowManager, AMenuItemOpensItsEditor)
{
    // Editor 1 has no menu path, so the entry at index 0 of the View menu belongs to editor 2.
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}, {2, EditorFlag::SingleWindow, "&View[/]Second"}});
    buildAddOnMenus(ui, host.addOns(), memapi.get(), nullptr);
    ui.UI_menuObject("&View")->actions()[0]->trigger();
    EXPECT_EQ(addOn.created, 1);
    EXPECT_EQ(ui.openWindows().keys(), QStringList{makeUniqueEdKey(mainAddOn, 2)});
}

// The menus draw Backspace as "Del (BS)": an item runs on the key it reads
// as well as on Backspace, pressed in the window that holds the menus.
TEST_F(WindowManager, AnItemShownWithDelRunsOnDeleteAsOnBackspace)
{
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, "&Edit[/]Mixing", 100, 1, "Ctrl+Backspace"},
                         {2, EditorFlag::SingleWindow, "&Edit[/]Part", 100, 2, "Backspace"}});
    // Menu bar and main widget are put in one window, because the keys have to work through the
    // window that holds the menus.
    QWidget holder;
    holder.resize(1014, 700);
    bar.setParent(&holder);
    main.setParent(&holder);
    main.move(0, 24);
    buildAddOnMenus(ui, host.addOns(), memapi.get(), nullptr);
    holder.show();
    holder.activateWindow();
    // Shortcuts work in the active window, so no key may be sent before the holder has become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));

    // The last field is the one editor that must be visible after the key. Ctrl+Delete has to open
    // editor 1 as Ctrl+Backspace does, and plain Delete editor 2 as Backspace does.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int opened;
    } cases[] = {{Qt::Key_Backspace, Qt::ControlModifier, 1},
                 {Qt::Key_Delete, Qt::ControlModifier, 1},
                 {Qt::Key_Backspace, Qt::NoModifier, 2},
                 {Qt::Key_Delete, Qt::NoModifier, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.modifiers | c.key).toString().toStdString());
        QTest::keyClick(&main, c.key, c.modifiers);
        for (int subId : {1, 2}) {
            QWidget* window = nullptr;
            ui.CS_isEditorOpened(mainAddOn, subId, &window);
            // An editor closed in an earlier pass may still be known but hidden, so a window
            // counts as open here only when it is visible too.
            EXPECT_EQ(window != nullptr && window->isVisible(), subId == c.opened) << "editor " << subId;
        }
        // Closes what the key opened, so that the next key is judged by its own effect.
        ui.doCloseAllWindows();
    }
    // Both belong to the fixture and must leave the holder before it is destroyed, or it would
    // delete them.
    main.setParent(nullptr);
    bar.setParent(nullptr);
}

TEST_F(WindowManager, AMenuAskedForByTitleLosesItsId)
{
    ui.UI_menuObjectFromID(QStringLiteral("&Edit"), 12);
    QMenu* menu = nullptr;
    // Shows that the id is known to begin with; otherwise the failure expected below would prove
    // nothing.
    ASSERT_EQ(ui.CS_menuObjectFromID(12, &menu), MemAPI_Success);
    ASSERT_EQ(ui.CS_menuObject(QStringLiteral("&Edit"), &menu), MemAPI_Success);
    EXPECT_EQ(ui.CS_menuObjectFromID(12, &menu), MemAPI_Failure);
    // The failed lookup has to clear the pointer, which still held the Edit menu from the line
    // before.
    EXPECT_EQ(menu, nullptr);
}

// Counts the style changes a watched widget is sent.
class StyleChanges final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the event go on to the widget, so watching does not change what is
        // being measured.
        count += event->type() == QEvent::StyleChange ? 1 : 0;
        return false;
    }
};

TEST_F(WindowManager, TheMenuBarTakesTheMenuStyleAndTheFontOfTheInterfacesLanguageOnceForAllItems)
{
    // Each style change makes the bar measure all its items again.
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, "&Edit[/]Undo"},
                         {2, EditorFlag::SingleWindow, "&Edit[/]Redo"},
                         {3, EditorFlag::SingleWindow, "&Help[/]Manual"}});
    NS_Utilities_vst_kelta_keltb::CMenuStyle style;
    StyleChanges changes;
    bar.installEventFilter(&changes);
    struct Case {
        bool japanese;
        const char* family;
        int pixelSize;
    };
    // The bitmap family is not installed here: its stand-in's 11 pixels.
    for (const Case& c : {Case{false, "SOREL VJ font 8", 11}, Case{true, "Osaka", 10}}) {
        SCOPED_TRACE(c.family);
        // The language is a setting of the whole process. The loop uses checks that do not stop
        // the test, so the line that resets it after the loop is reached even when one fails.
        NS_Utilities_vst_kelta_keltb::setIsLanguageJp(c.japanese);
        ui.UI_assignContext(&bar, &main);
        // Set back after the context is assigned, so that only the style changes made while the
        // menus are built are counted. Three items in two menus must still cost a single change.
        changes.count = 0;
        buildAddOnMenus(ui, host.addOns(), memapi.get(), &style);
        EXPECT_EQ(changes.count, 1);
        // The width is that of the main widget from the fixture.
        EXPECT_EQ(bar.size(), QSize(1014, 24));
        EXPECT_EQ(bar.style(), &style);
        EXPECT_EQ(bar.font().family(), QString::fromUtf8(c.family));
        EXPECT_EQ(bar.font().pixelSize(), c.pixelSize);
        EXPECT_EQ(ui.UI_menuObject("&Edit")->font().family(), QString::fromUtf8(c.family));
    }
    NS_Utilities_vst_kelta_keltb::setIsLanguageJp(false);
}

// The rows of a menu entry's words: those holding a pixel far from the
// entry's ground (its top left).
int wordsHeight(const QImage& menu, const QRect& entry)
{
    // The top left pixel stands for the background, so it must lie clear of the words.
    const int ground = qGray(menu.pixel(entry.topLeft()));
    int rows = 0;
    // A QRect's bottom and right are the last row and column inside it, hence the <= in both
    // loops.
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
        bool ink = false;
        // Stops at the first pixel that counts as ink, since one is enough for the row. On a
        // ground of 200, a grey of 120 differs by 80 and counts, while a soft edge of 150 differs
        // by 50 and does not.
        for (int x = entry.left(); x <= entry.right() && !ink; ++x)
            ink = std::abs(qGray(menu.pixel(x, y)) - ground) >= 70;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST_F(WindowManager, TheWindowsMenuIsDrawnInTheSameFontAsTheAddOnsMenus)
{
    // The item is called Close so that both menus draw the same letters; other words could differ
    // in height in the same font.
    host.add(mainAddOn, {{1, EditorFlag::SingleWindow, "&File[/]Close"}});
    NS_Utilities_vst_kelta_keltb::CMenuStyle style;
    buildAddOnMenus(ui, host.addOns(), memapi.get(), &style);
    ui.UI_setupDefaultMenus(&style);
    QMenu* file = ui.UI_menuObject(QStringLiteral("&File"));
    QMenu* windows = ui.UI_menuObject(QStringLiteral("&Windows"));
    // Both menus' first entries read "Close"; their words stand on the left
    // half, the Windows entry's shortcut on the right.
    const QRect fileEntry = file->actionGeometry(file->actions().value(0));
    const QRect windowsEntry = windows->actionGeometry(windows->actions().value(0));
    EXPECT_EQ(windowsEntry.height(), fileEntry.height());
    // Keeps the left half of an entry, so an entry 120 wide is searched over its first 60 columns
    // and the shortcut stays out of the count.
    auto words = [](const QRect& entry) { return QRect(entry.topLeft(), QSize(entry.width() / 2, entry.height())); };
    const int fileWords = wordsHeight(file->grab().toImage(), words(fileEntry));
    // Two entries without any ink would both give 0 and pass as equal.
    ASSERT_GT(fileWords, 0);
    EXPECT_EQ(wordsHeight(windows->grab().toImage(), words(windowsEntry)), fileWords);
    EXPECT_EQ(windows->style(), &style);
}

TEST_F(WindowManager, TheDefaultPassOpensOnlyDefaultEditors)
{
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}, {2, EditorFlag::DefaultEditor}});
    InProcessAddOn& other = host.add(otherAddOn, {{1, EditorFlag::DefaultEditor}});
    // The key has the form of any editor's key, with number 0 and a null id. It names no single
    // editor but asks for the default ones of every add-on: one from each here, while editor 1 of
    // the first add-on stays closed.
    ui.open_any_editor(QStringLiteral("0;%1").arg(QUuid().toString()), nullptr, 0, false);
    EXPECT_EQ(addOn.created, 1);
    EXPECT_EQ(other.created, 1);
    EXPECT_EQ(ui.openWindows().size(), 2);
}

TEST_F(WindowManager, TheArrangementWrittenAndReadReopensTheSameEditorsWithTheirState)
{
    // Editor 3 is a command and is never opened, so it must not appear among the editors brought
    // back.
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}, {2}, {3, EditorFlag::Command}});
    QWidget* one = nullptr;
    QWidget* two = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &one, nullptr, true);
    ui.CS_openEditor(mainAddOn, 2, &two, nullptr, true);
    two->resize(320, 240);
    // This text is what the window hands over as its private state on saving, and it comes back
    // through ppd_load.
    static_cast<EditorWindow*>(two)->text = QStringLiteral("kept");
    QByteArray state;
    {
        QDataStream out(&state, QIODevice::WriteOnly);
        ASSERT_EQ(ui.CS_saveViaStream(out), MemAPI_Success);
    }
    ui.CS_closeEditor(nullptr);
    // The old windows have to be gone before loading; otherwise they could be reused, and the
    // state found would prove nothing about the stream.
    ASSERT_TRUE(waitFor([&] { return ui.openWindows().isEmpty(); }));

    QDataStream in(state);
    ASSERT_EQ(ui.CS_loadViaStream(in), MemAPI_Success);
    EXPECT_EQ(ui.openWindows().size(), 2);
    auto* reopened = qobject_cast<QWidget*>(ui.openWindows().value(makeUniqueEdKey(mainAddOn, 2)));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(static_cast<EditorWindow*>(reopened)->text, QStringLiteral("kept"));
    EXPECT_EQ(reopened->size(), QSize(320, 240));
    // Two windows opened by hand and two made again by loading.
    EXPECT_EQ(addOn.created, 4);
    // Loading has to notify the add-ons once, not once per editor.
    EXPECT_EQ(host.events, std::vector<unsigned int>{2});
    // The busy mark must not be left on after loading.
    EXPECT_FALSE(host.busy);
}

TEST_F(WindowManager, AnEmptyArrangementOpensTheDefaultEditorsOnlyOnTheFirstShow)
{
    InProcessAddOn& addOn = host.add(mainAddOn, {{1, EditorFlag::DefaultEditor}});
    // Nothing has been saved and the host still reports its first show, so the default editor
    // opens and the mark for the first show is cleared.
    ui.UI_loadUIState();
    EXPECT_EQ(addOn.created, 1);
    EXPECT_FALSE(host.first);

    ui.CS_closeEditor(nullptr);
    ASSERT_TRUE(waitFor([&] { return ui.openWindows().isEmpty(); }));
    // Set by hand so that the last check means something: a load that opens nothing must still
    // take the busy mark off.
    host.busy = true;
    ui.UI_loadUIState();
    EXPECT_EQ(addOn.created, 1);
    EXPECT_FALSE(host.busy);
}

TEST_F(WindowManager, TheBufferedArrangementReopensWhenTheInterfaceIsShownAgain)
{
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}, {2, EditorFlag::DefaultEditor}});
    // Rules out the first show as the reason for any editor that opens in this test.
    host.first = false;
    QWidget* window = nullptr;
    ui.CS_openEditor(mainAddOn, 1, &window, nullptr, true);
    ui.UI_saveUIState();
    ui.doCloseAllWindows();
    // Removes the hidden windows at once: the list is empty on the next line without any events
    // being processed.
    ui.destroyHiddenWindows();
    EXPECT_TRUE(ui.openWindows().isEmpty());

    ui.UI_loadUIState();
    EXPECT_EQ(ui.openWindows().keys(), QStringList{makeUniqueEdKey(mainAddOn, 1)});

    ui.UI_saveUIState();
    // Discards the arrangement saved on the line before. The load that follows brings up the
    // default editor 2 in place of editor 1, even though this is not a first show.
    ui.clearGUIStatus();
    ui.doCloseAllWindows();
    ui.destroyHiddenWindows();
    ui.UI_loadUIState();
    EXPECT_EQ(ui.openWindows().keys(), QStringList{makeUniqueEdKey(mainAddOn, 2)});
    // Editor 1 opened by hand, editor 1 reopened from the buffer, and editor 2 opened by default.
    EXPECT_EQ(addOn.created, 3);
}

TEST_F(WindowManager, ServicesAnswerForTheAddOnsTheyKnow)
{
    InProcessAddOn& addOn = host.add(mainAddOn, {{1}});
    QString path;
    EXPECT_EQ(ui.CS_modulePath(&addOn, path), MemAPI_Success);
    // The expected text is the folder that describeAddOn made up from the class id.
    EXPECT_EQ(path, QStringLiteral("/addons/") + mainAddOn.toString(QUuid::WithoutBraces));
    MemAPI_vst_kelta_keltb::IUnknown* found = nullptr;
    EXPECT_EQ(ui.CS_iUnk(mainAddOn, &found), MemAPI_Success);
    EXPECT_EQ(found, &addOn);
    // This id was never added to the host, so the lookup fails instead of giving the one add-on
    // there is.
    EXPECT_EQ(ui.CS_iUnk(otherAddOn, &found), MemAPI_Failure);
    EXPECT_EQ(ui.CS_modulePath(nullptr, path), MemAPI_Failure);
    QWidget* widget = nullptr;
    EXPECT_EQ(ui.CS_mainWidget(&widget), MemAPI_Success);
    EXPECT_EQ(widget, &main);
}

// Stands in for the desktop's program that opens documents.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // A slot, because the desktop services call their handler by its name. It keeps the local
    // path, which can be compared with the guide's directly.
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// A module folder of the test's own holding the guide, for as long as it
// lives.
class GuideInModuleFolder {
public:
    // Reads the variable before the body overwrites it. The folder and the path are members with
    // initialisers and so are ready when the body runs.
    GuideInModuleFolder() : m_previous(qgetenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable))
    {
        qputenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, m_module.path().toLocal8Bit());
        // Opening a file for writing does not create missing folders, so the help folders are made
        // first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Turns true only when the file opened and some bytes went in; a failed write returns -1.
        // The tests assert on it before they ask for help.
        written = file.open(QIODevice::WriteOnly) &&
                  file.write("<html><head><title>Guide</title></head><body>Guide</body></html>") > 0;
    }
    // The variable belongs to the whole process. Its earlier value goes back before the temporary
    // folder is removed, as members are destroyed after this body.
    ~GuideInModuleFolder() { qputenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, m_previous); }

private:
    QTemporaryDir m_module;
    QByteArray m_previous;

public:
    // Built from the temporary folder's path, so it has to stay declared after that member:
    // members are initialised in the order of their declaration.
    const QString path = m_module.path() + "/help/English/VST_KELTA_KELTB.html";
    bool written = false;
};

TEST_F(WindowManager, HelpOpensTheGuideOfTheModuleFolderOrShowsItInAWindowOfTheEditor)
{
    const GuideInModuleFolder module;
    ASSERT_TRUE(module.written);
    const QString& guide = module.path;

    DocumentOpener opener;
    // Catches requests to open local files, so the first call is recorded here and no real program
    // starts. It is taken off again before the second call, which has to find no opener.
    QDesktopServices::setUrlHandler("file", &opener, "open");
    EXPECT_EQ(ui.CS_showHelp("VST_KELTA_KELTB"), MemAPI_Success);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opener.opened, QStringList{guide}) << "the desktop's program opens the guide";

    // The offscreen platform has no program that opens documents.
    EXPECT_EQ(ui.CS_showHelp("VST_KELTA_KELTB"), MemAPI_Success);
    // Looks among the direct children of the main widget alone, which also shows who holds the
    // window.
    auto* window = main.findChild<QDialog*>("helpWindow", Qt::FindDirectChildrenOnly);
    ASSERT_NE(window, nullptr) << "without one the editor's main widget holds a window with the guide";
    EXPECT_EQ(window->findChild<QTextBrowser*>()->source(), QUrl::fromLocalFile(guide));
    // Deleted by hand, so the main widget no longer holds the guide's window when the guide's
    // folder is removed.
    delete window;
}

// The guide's window is a window of its own beside the editor's: Ctrl+W
// there, as a person presses it, closes that window alone, although the
// editor's Windows menu, whose Close carries the same key, hangs in the
// window that holds the editor.
TEST_F(WindowManager, CtrlWInTheGuidesWindowClosesThatWindowAlone)
{
    const GuideInModuleFolder module;
    ASSERT_TRUE(module.written);

    host.add(mainAddOn, {{1}});
    // Counts requests to close. One editor is open, so a Ctrl+W that reached the Windows menu's
    // Close would ask this window, and the count would show it.
    HoldingWindow holder;
    holder.resize(1014, 700);
    bar.setParent(&holder);
    main.setParent(&holder);
    main.move(0, 21);
    ui.UI_setupDefaultMenus(nullptr);
    holder.show();
    main.show();
    bar.show();
    QWidget* editor = nullptr;
    ASSERT_EQ(ui.CS_openEditor(mainAddOn, 1, &editor, nullptr, true), MemAPI_Success);
    EXPECT_EQ(ui.CS_showHelp("VST_KELTA_KELTB"), MemAPI_Success);
    QPointer<QDialog> window = main.findChild<QDialog*>("helpWindow", Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(window.isNull());
    // The key has to arrive in an active window, as it does for a person; otherwise the shortcuts
    // would not be tried as they are in use.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* browser = window->findChild<QTextBrowser*>();
    // The browser gets the focus because the key is sent to it, the widget a reader of the guide
    // would be in.
    browser->setFocus();

    QTest::keyClick(browser, Qt::Key_W, Qt::ControlModifier);
    // Waits for the window to be deleted, which a hidden one would not satisfy.
    EXPECT_TRUE(waitFor([&] { return window.isNull(); })) << "the guide's window closes";
    EXPECT_EQ(holder.asked, 0) << "the window holding the editor is not asked to close";
    EXPECT_TRUE(editor->isVisible());

    // The editor is closed first, then the fixture's two widgets leave the holder, which would
    // otherwise delete them as its children when the test ends.
    ui.CS_closeEditor(nullptr);
    main.setParent(nullptr);
    bar.setParent(nullptr);
}

} // namespace

#include "WindowsAndMenusTest.moc"
