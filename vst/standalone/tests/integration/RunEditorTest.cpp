// The run command as a user meets it, on the staged editor of this build
// (scripts/run-editor.sh --staged): the editor's window appears on an X
// server of its own (scripts/with-xvfb.sh), the simulated instrument brings
// it online, and closing the window ends the process cleanly; with a real
// MIDI service and no instrument it stays offline and still closes. A
// screenshot of each run is kept beside the staged editor.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Xlib after Qt, whose headers its macros would spoil.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kEditorTitle = "KELTA/KELTB Editor";
constexpr const char* kOnline = "simulated instrument: the editor is online";

bool runEditorWaitFor(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The X server the test runs on, seen as a user would: its top-level
// windows by title, their pictures, and the window manager's close request.
class RunEditorScreen {
public:
    // The server resets when its last client leaves: a new client may have
    // to wait a moment.
    RunEditorScreen()
    {
        runEditorWaitFor([this] { return (m_display = XOpenDisplay(nullptr)) != nullptr; }, 10s);
    }
    ~RunEditorScreen()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    bool open() const { return m_display != nullptr; }

    // A mapped window below the root with the title; none yet.
    std::optional<Window> window(const char* title) const { return find(DefaultRootWindow(m_display), title); }

    QImage picture(Window window) const
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        XImage* image = XGetImage(m_display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return {};
        QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
                picture.setPixel(x, y, QRgb(XGetPixel(image, x, y)));
        XDestroyImage(image);
        return picture;
    }

    void askToClose(Window window) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    std::optional<Window> find(Window parent, const char* title) const
    {
        Window root = 0;
        Window up = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, parent, &root, &up, &children, &count) == 0)
            return std::nullopt;
        std::optional<Window> found;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(m_display, children[i], &attributes);
            char* name = nullptr;
            if (attributes.map_state == IsViewable && XFetchName(m_display, children[i], &name) != 0 && name != nullptr) {
                if (QByteArray(name) == title)
                    found = children[i];
                XFree(name);
            }
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }

    Display* m_display = nullptr;
};

// One run of the command with the given options; its standard error is
// gathered as it comes.
class RunEditorProcess {
public:
    explicit RunEditorProcess(const QStringList& options)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" LEAK_SUPPRESSIONS));
        // No session bus: its library keeps what it allocates to the end.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral(RUN_EDITOR), QStringLiteral("--staged"),
                              QStringLiteral(STANDALONE_STAGE "/..")};
        m_process.start(QStringLiteral("bash"), arguments + options);
    }
    ~RunEditorProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QString output()
    {
        m_process.waitForReadyRead(0);
        m_output += QString::fromLocal8Bit(m_process.readAll());
        return m_output;
    }
    bool finished(int ms)
    {
        const bool done = m_process.waitForFinished(ms);
        output();
        return done;
    }
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }

private:
    QProcess m_process;
    QString m_output;
};

struct RunCase {
    const char* name;
    QStringList options;
    bool online;
};

class RunEditorTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunEditorTest, TheWindowAppearsTheInstrumentDecidesOnlineAndClosingEndsTheProcessCleanly)
{
    const RunCase& run = GetParam();
    RunEditorScreen screen;
    ASSERT_TRUE(screen.open()) << "no X server";
    RunEditorProcess editor(run.options);

    std::optional<Window> window;
    ASSERT_TRUE(runEditorWaitFor([&] { return (window = screen.window(kEditorTitle)).has_value(); }, 240s))
        << editor.output().toStdString();
    if (run.online)
        EXPECT_TRUE(runEditorWaitFor([&] { return editor.output().contains(kOnline); }, 240s))
            << editor.output().toStdString();
    else
        std::this_thread::sleep_for(5s);

    // Painted: more than one colour in the window.
    QImage picture;
    EXPECT_TRUE(runEditorWaitFor(
        [&] {
            picture = screen.picture(*window);
            return !picture.isNull() && picture.convertToFormat(QImage::Format_Indexed8).colorCount() > 1;
        },
        60s));
    picture.save(QStringLiteral(STANDALONE_STAGE "/run-editor-%1.png").arg(run.name));

    screen.askToClose(*window);
    ASSERT_TRUE(editor.finished(120000)) << editor.output().toStdString();
    const QString output = editor.output();
    EXPECT_EQ(editor.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("Sanitizer")) << output.toStdString();
    EXPECT_FALSE(output.contains("runtime error")) << output.toStdString();
    EXPECT_EQ(output.contains(kOnline), run.online) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RunEditor, RunEditorTest,
                         testing::Values(RunCase{"simulated", {}, true},
                                         RunCase{"alsa", {QStringLiteral("--midi"), QStringLiteral("alsa")}, false}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace
