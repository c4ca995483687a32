// The staged standalone editor under a real window manager (openbox, on a
// 1600x1000 screen of its own: the test command runs it under
// scripts/with-openbox.sh), driven by the X server's own pointer and keys:
// the frame's title names the document after a save, an edit, an open and a
// start with a document, and a window kept off the screen opens with its
// whole frame on the screen.
#include "vst/standalone/tests/integration/EditorWindowPlaces.h"
#include "vst/standalone/tests/integration/RunEditorProcess.h"
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include "addons/maineditor/mixer/tests/integration/XTestPointer.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

namespace {

using namespace RunEditorTest;

constexpr auto kAppears = 240s; // the window of an AddressSanitizer build on a loaded machine
constexpr auto kOnlineWithin = 300s;
constexpr auto kReacts = 30s;
constexpr const char* kOnline = "simulated instrument: the editor is online";
constexpr const char* kOpenTitle = "Choose a document to load";
constexpr const char* kSaveTitle = "Choose a filename to save under";

// Part 1's mute switch in the mixer.
constexpr QPoint kPart1Mute{42, 130};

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
        ASSERT_TRUE(hand.key("s", {"Control_L"}));
        ASSERT_TRUE(dialog(kSaveTitle));
        ASSERT_TRUE(hand.key("a", {"Control_L"}));
        ASSERT_TRUE(type(QStringLiteral("first")));
        ASSERT_TRUE(hand.key("Return"));
        ASSERT_TRUE(gone(kSaveTitle));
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

// A place kept from a larger screen: the window opens with its frame, the
// title bar included, wholly on the screen, moved the least.
TEST_F(WindowManagerTest, AWindowKeptOffTheScreenOpensWithItsWholeFrameOnIt)
{
    const TypedHome home;
    home.keepWindowPlace({900, 600});
    Editor editor(home);
    const std::optional<Window> window = editorWindow(editor);
    ASSERT_TRUE(window);
    const QRect screenArea(0, 0, 1600, 1000);
    QRect frame;
    EXPECT_TRUE(runEditorWaitFor(
        [&] {
            frame = screen.frameGeometry(*window);
            return screenArea.contains(frame) && frame != screen.geometry(*window);
        },
        kReacts))
        << "the frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(frame.right(), screenArea.right());
    EXPECT_EQ(frame.bottom(), screenArea.bottom());
    close(editor, *window);
}

} // namespace
