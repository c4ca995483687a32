// The staged standalone editor under a real window manager (openbox, on a
// 1600x1000 screen of its own: the test command runs it under
// scripts/with-openbox.sh), driven by the X server's own pointer and keys:
// the frame's title names the document after a save, an edit, an open and a
// start with a document, Close asks to save whatever the effect page shows,
// a second editor on a document opens offset and titled apart, and a
// window kept off the screen opens with its whole frame on the screen.
#include "vst/standalone/tests/integration/EditorWindowPlaces.h"
#include "vst/standalone/tests/integration/RunEditorProcess.h"
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include "addons/maineditor/mixer/tests/integration/XTestPointer.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <optional>

namespace {

using namespace RunEditorTest;

constexpr auto kAppears = 240s; // the window of an AddressSanitizer build on a loaded machine
constexpr auto kOnlineWithin = 300s;
constexpr auto kReacts = 30s;
constexpr QRect kScreenArea(0, 0, 1600, 1000); // the screen scripts/with-openbox.sh gives
constexpr const char* kOnline = "simulated instrument: the editor is online";
constexpr const char* kOpenTitle = "Choose a document to load";
constexpr const char* kSaveTitle = "Choose a filename to save under";

// Part 1's mute switch in the mixer.
constexpr QPoint kPart1Mute{42, 130};

// The way to the chorus block's type in the effect page: the mixing's
// common strip, the tree's effect entry, the chorus block's select and the
// up arrow of its type; the page's chorus heading, and a place inside the
// add-on editor that a type of an add-on shows in the chorus area.
constexpr QPoint kCommonStrip{14, 78};
constexpr QPoint kTreeEffect{900, 230};
constexpr QPoint kChorusSelect{866, 78};
// Two places on the type's up arrow, far enough apart that clicks taken in
// turn never count as a double click.
constexpr QPoint kChorusTypeUp[] = {{887, 120}, {896, 120}};
constexpr QRect kChorusTypeName{510, 415, 100, 18}; // the chorus type's name beside the add-on editor
constexpr QPoint kChorusHeading{707, 372};
constexpr QRgb kChorusHeadingColour = 0x2c6e4d;
constexpr QPoint kInsideAddOnEditor{707, 530};
constexpr QRgb kAddOnEditorColour = 0x3a3c42;
// The Windows menu and its Close item.
constexpr QPoint kWindowsMenu{168, 9};
constexpr QPoint kWindowsClose{182, 28};

// A home folder of the test's own whose path a person types with plain keys
// (small letters, digits, "/" and "."), removed at the end.
class TypedHome {
public:
    TypedHome() : m_path(QStringLiteral("/tmp/keltwm%1").arg(getpid())) { QDir(m_path).removeRecursively(); }
    ~TypedHome() { QDir(m_path).removeRecursively(); }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }

    // The window's place as the settings of an earlier run keep it.
    void keepWindowPlace(QPoint place) const
    {
        QSettings settings(filePath(QStringLiteral(".config/orvane.com/KeltaKeltbEditor.conf")), QSettings::IniFormat);
        settings.setValue("/Standalone/WindowX", place.x());
        settings.setValue("/Standalone/WindowY", place.y());
    }

private:
    QString m_path;
};

// The staged editor on the simulated instrument in the home folder.
class Editor : public RunEditorProcess {
public:
    Editor(const TypedHome& home, const QStringList& arguments = {})
        : RunEditorProcess(QStringLiteral("bash"),
                           QStringList{QStringLiteral(RUN_EDITOR), QStringLiteral("--staged"),
                                       QStringLiteral(STANDALONE_STAGE "/..")} +
                               arguments,
                           environment(home))
    {
    }

private:
    static QProcessEnvironment environment(const TypedHome& home)
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString());
        return environment;
    }
};

// The screen and a person's hand on it.
class WindowManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.open()) << "no X server";
        ASSERT_TRUE(hand.usable()) << "no XTEST";
    }

    // The editor's main window once it shows the editor.
    std::optional<Window> editorWindow(Editor& editor)
    {
        std::optional<Window> window;
        runEditorWaitFor(
            [&] {
                window = screen.window(kEditorTitle);
                return window && runEditorPainted(screen.picture(*window));
            },
            kAppears);
        EXPECT_TRUE(window) << editor.output().toStdString();
        return window;
    }
    bool online(Editor& editor)
    {
        return runEditorWaitFor([&] { return editor.output().contains(kOnline); }, kOnlineWithin);
    }
    // Whether the window's name becomes `title`, waited for.
    bool titled(Window window, const QString& title)
    {
        return runEditorWaitFor([&] { return screen.name(window) == title.toUtf8(); }, kReacts);
    }
    std::optional<Window> dialog(const char* title)
    {
        std::optional<Window> found;
        runEditorWaitFor([&] { return (found = screen.window(title)).has_value(); }, kReacts);
        return found;
    }
    bool gone(const char* title)
    {
        return runEditorWaitFor([&] { return !screen.window(title).has_value(); }, kReacts);
    }
    void click(Window window, QPoint at)
    {
        hand.moveTo(screen.geometry(window).topLeft() + at);
        hand.press();
        hand.release();
    }
    // Text of plain keys: small letters, digits, "/" and ".".
    bool type(const QString& text)
    {
        for (const QChar character : text) {
            const char* name = character == u'/' ? "slash" : character == u'.' ? "period" : nullptr;
            const QByteArray plain = QString(character).toLatin1();
            if (!hand.key(name != nullptr ? name : plain.constData()))
                return false;
        }
        return true;
    }
    // The window's frame once it stands as `placed` asks, waited for; none
    // (with the frame as it stood) when it does not come to.
    std::optional<QRect> frameOnceItIs(Window window, const std::function<bool(const QRect&)>& placed)
    {
        QRect frame;
        if (runEditorWaitFor([&] { return placed(frame = screen.frameGeometry(window)); }, kReacts))
            return frame;
        ADD_FAILURE() << "the frame stands at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                      << frame.height();
        return std::nullopt;
    }
    // Saves the document under the name typed into the save dialog, which
    // the save key brings up for a new document.
    bool saveAs(const QString& name)
    {
        return hand.key("s", {"Control_L"}) && dialog(kSaveTitle) && hand.key("a", {"Control_L"}) && type(name) &&
               hand.key("Return") && gone(kSaveTitle);
    }
    // Clicks at the place until the window shows the colour at `where`.
    bool clickUntil(Window window, QPoint at, QPoint where, QRgb colour)
    {
        return runEditorWaitFor(
            [&] {
                click(window, at);
                return runEditorWaitFor([&] { return runEditorShows(screen.picture(window), where, colour); }, 2s);
            },
            kReacts);
    }
    // Clicks at the place until the area looks different: a click that
    // comes while the page rebuilds after the last change may find nothing
    // under it, and is given again.
    bool clickChanging(Window window, QPoint at, QRect area)
    {
        const QImage before = screen.picture(window).copy(area);
        return runEditorWaitFor(
            [&] {
                click(window, at);
                return runEditorWaitFor([&] { return screen.picture(window).copy(area) != before; }, 5s);
            },
            kReacts);
    }
    bool shows(Window window, QPoint at, QRgb colour)
    {
        return runEditorWaitFor([&] { return runEditorShows(screen.picture(window), at, colour); }, kReacts);
    }
    // A second window of the editor's title over the main one: the save question.
    std::optional<Window> question(Window main)
    {
        std::optional<Window> found;
        runEditorWaitFor(
            [&] {
                for (const Window window : screen.windows(kEditorTitle))
                    if (window != main && runEditorPainted(screen.picture(window)))
                        found = window;
                return found.has_value();
            },
            kReacts);
        return found;
    }
    void close(Editor& editor, Window window)
    {
        screen.askToClose(window);
        EXPECT_TRUE(editor.finished(120000)) << editor.output().toStdString();
        EXPECT_EQ(editor.exitCode(), 0) << editor.output().toStdString();
    }

    RunEditorScreen screen;
    XTestPointer hand;
};

QString titleOf(const QString& document, bool edited = false)
{
    return QStringLiteral("%1%2 - KELTA/KELTB Editor ").arg(edited ? QStringLiteral("*") : QString(), document);
}

TEST_F(WindowManagerTest, TheFramesTitleNamesTheDocumentAfterASaveAnEditAnOpenAndAStartWithIt)
{
    const TypedHome home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("other"))));
    std::optional<Window> window;
    {
        Editor editor(home);
        window = editorWindow(editor);
        ASSERT_TRUE(window);
        ASSERT_TRUE(online(editor)) << editor.output().toStdString();

        // Saved under a typed name: the document's name and no mark.
        ASSERT_TRUE(saveAs(QStringLiteral("first")));
        EXPECT_TRUE(titled(*window, titleOf(QStringLiteral("first.V4E")))) << screen.name(*window).toStdString();
        ASSERT_TRUE(QFile::exists(home.filePath(QStringLiteral("first.V4E"))));

        // An edit marks it unsaved; a save takes the mark away.
        click(*window, kPart1Mute);
        EXPECT_TRUE(titled(*window, titleOf(QStringLiteral("first.V4E"), true))) << screen.name(*window).toStdString();
        ASSERT_TRUE(hand.key("s", {"Control_L"}));
        EXPECT_TRUE(titled(*window, titleOf(QStringLiteral("first.V4E")))) << screen.name(*window).toStdString();

        // Another document opened by its full path, typed.
        ASSERT_TRUE(QFile::copy(home.filePath(QStringLiteral("first.V4E")),
                                home.filePath(QStringLiteral("other/second.v4e"))));
        ASSERT_TRUE(hand.key("o", {"Control_L"}));
        ASSERT_TRUE(dialog(kOpenTitle));
        ASSERT_TRUE(type(home.filePath(QStringLiteral("other/second.v4e"))));
        ASSERT_TRUE(hand.key("Return"));
        EXPECT_TRUE(gone(kOpenTitle)) << "the typed path opened nothing";
        EXPECT_TRUE(titled(*window, titleOf(QStringLiteral("second.v4e")))) << screen.name(*window).toStdString();
        close(editor, *window);
    }

    // Started with a document.
    Editor again(home, {home.filePath(QStringLiteral("first.V4E"))});
    window = editorWindow(again);
    ASSERT_TRUE(window);
    EXPECT_TRUE(titled(*window, titleOf(QStringLiteral("first.V4E")))) << screen.name(*window).toStdString();
    close(again, *window);
}

// Close, by its key or from the Windows menu, asks the window to close,
// which asks to save the edit, whatever the effect page shows in its chorus
// area:
// the built-in editor's cells or an add-on effect editor inside the page.
// Cancelled, the editor stays.
TEST_F(WindowManagerTest, CloseAsksToSaveWithAnAddOnEffectEditorOnThePageAsWithout)
{
    const struct {
        const char* type;
        int addOn; // 0: the first chorus type after the default, a built-in one; n: the n-th add-on type up the list
        bool byMenu;
    } cases[] = {
        {"HVM Flanger, Ctrl+W", 1, false},
        {"HVM Flanger, Windows > Close", 1, true},
        {"HVM Phaser Mono, Ctrl+W", 2, false},
        {"HVM Phaser Mono, Windows > Close", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const TypedHome home;
        Editor editor(home);
        const std::optional<Window> window = editorWindow(editor);
        ASSERT_TRUE(window);
        ASSERT_TRUE(online(editor)) << editor.output().toStdString();
        ASSERT_TRUE(shows(*window, kOnlineLamp, kLampReady));
        click(*window, kPart1Mute); // an edit, so that closing asks to save it
        ASSERT_TRUE(titled(*window, QStringLiteral("*KELTA/KELTB Editor "))) << screen.name(*window).toStdString();

        click(*window, kCommonStrip);
        ASSERT_TRUE(clickUntil(*window, kTreeEffect, kChorusHeading, kChorusHeadingColour)) << "the effect page";
        click(*window, kChorusSelect);
        // Up the type list until the add-on's editor shows on the page.
        int appeared = 0;
        bool onPage = false;
        for (int up = 0; up == 0 || appeared < c.addOn; ++up) {
            ASSERT_LT(up, 40) << "no add-on editor up the type list";
            ASSERT_TRUE(clickChanging(*window, kChorusTypeUp[up % 2], kChorusTypeName)) << "type " << up + 1;
            const bool now = runEditorSteadily([&] {
                return runEditorShows(screen.picture(*window), kInsideAddOnEditor, kAddOnEditorColour);
            });
            appeared += now && !onPage;
            onPage = now;
        }
        ASSERT_EQ(onPage, c.addOn > 0) << "the add-on editor on the page";

        if (c.byMenu) {
            // Close once the menu is open over the mode bar.
            ASSERT_TRUE(clickChanging(*window, kWindowsMenu, QRect(kWindowsClose, QSize(1, 1))));
            click(*window, kWindowsClose);
        } else {
            ASSERT_TRUE(hand.key("w", {"Control_L"}));
        }
        const std::optional<Window> asked = question(*window);
        EXPECT_TRUE(asked) << "no save question";
        if (asked) {
            ASSERT_TRUE(hand.key("Escape"));
            EXPECT_TRUE(runEditorWaitFor([&] { return screen.windows(kEditorTitle).size() == 1; }, kReacts));
        }
        EXPECT_TRUE(shows(*window, kOnlineLamp, kLampReady)) << "the editor is still there";
        EXPECT_TRUE(editor.running());
    }
}

// A second editor started on the document a first one shows opens offset
// from the first, its frame on the screen, and its title tells the two
// apart by its number after the document's name; the first keeps its own.
TEST_F(WindowManagerTest, ASecondEditorOnTheSameDocumentOpensOffsetAndTitledApart)
{
    const TypedHome home;
    home.keepWindowPlace({100, 80});
    Editor first(home);
    const std::optional<Window> firstWindow = editorWindow(first);
    ASSERT_TRUE(firstWindow);
    ASSERT_TRUE(online(first)) << first.output().toStdString();
    ASSERT_TRUE(saveAs(QStringLiteral("shared")));
    ASSERT_TRUE(titled(*firstWindow, titleOf(QStringLiteral("shared.V4E")))) << screen.name(*firstWindow).toStdString();

    Editor second(home, {home.filePath(QStringLiteral("shared.V4E"))});
    const QByteArray secondTitle = titleOf(QStringLiteral("shared.V4E:2")).toUtf8();
    std::optional<Window> secondWindow;
    ASSERT_TRUE(runEditorWaitFor(
        [&] {
            for (const Window window : screen.windows(kEditorTitle))
                if (window != *firstWindow && screen.name(window) == secondTitle &&
                    runEditorPainted(screen.picture(window)))
                    secondWindow = window;
            return secondWindow.has_value();
        },
        kAppears))
        << second.output().toStdString();
    const QRect firstFrame = screen.frameGeometry(*firstWindow);
    const std::optional<QRect> secondFrame = frameOnceItIs(
        *secondWindow, [&](const QRect& frame) { return frame.topLeft() == firstFrame.topLeft() + QPoint(30, 30); });
    EXPECT_TRUE(secondFrame) << "the first frame at " << firstFrame.x() << "," << firstFrame.y();
    EXPECT_TRUE(kScreenArea.contains(secondFrame.value_or(QRect())));
    EXPECT_EQ(screen.name(*firstWindow), titleOf(QStringLiteral("shared.V4E")).toUtf8());
    close(second, *secondWindow);
    close(first, *firstWindow);
}

// A place kept from a larger screen: the window opens with its frame, the
// title bar included, wholly on the screen, moved the least.
TEST_F(WindowManagerTest, AWindowKeptOffTheScreenOpensWithItsWholeFrameOnIt)
{
    const TypedHome home;
    home.keepWindowPlace({900, 600});
    Editor editor(home);
    const std::optional<Window> window = editorWindow(editor);
    ASSERT_TRUE(window);
    const std::optional<QRect> frame = frameOnceItIs(*window, [&](const QRect& placed) {
        return kScreenArea.contains(placed) && placed != screen.geometry(*window);
    });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->right(), kScreenArea.right());
    EXPECT_EQ(frame->bottom(), kScreenArea.bottom());
    close(editor, *window);
}

} // namespace
