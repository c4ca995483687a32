// The run command as a user meets it, on the staged editor of this build
// (scripts/run-editor.sh --staged): the editor's window appears on an X
// server of its own (scripts/with-xvfb.sh), the simulated instrument brings
// it online and it synchronises, and closing the window ends the process
// cleanly; with a real
// MIDI service and no instrument it stays offline and still closes. A
// screenshot of each run is kept beside the staged editor.
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "vst/standalone/tests/integration/EditorWindowPlaces.h"
#include "vst/standalone/tests/integration/RunEditorProcess.h"
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace RunEditorTest;

constexpr const char* kOnline = "simulated instrument: the editor is online";

// Places in the host's frame beyond the 640 by 480 that a window made
// without a size has: the editor's dark colours reach them, the host's own
// light background shows wherever the editor falls short.
struct FramePlace {
    const char* name;
    QPoint at;
};
constexpr FramePlace kBeyondDefaultSize[] = {
    {"the menu bar's right end", {1008, 4}},
    {"the mixer right of x 640", {700, 300}},
    {"the bottom left corner", {4, 674}},
    {"the bottom right corner", {1008, 674}},
};

TEST(RunEditorPaintedTest, APictureOfMoreThanOneColourIsPainted)
{
    const auto filled = [](QColor colour) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    };
    const auto withPixel = [](QImage picture, QPoint at, QColor colour) {
        picture.setPixelColor(at, colour);
        return picture;
    };
    struct Case {
        const char* what;
        QImage picture;
        bool painted;
    };
    const Case cases[] = {
        {"no picture (the window went)", QImage(), false},
        {"the background alone", filled(Qt::white), false},
        {"one pixel other than the first, the last one", withPixel(filled(Qt::white), {39, 29}, Qt::black), true},
        {"the first pixel other than the rest", withPixel(filled(Qt::black), {0, 0}, Qt::white), true},
        {"colours a byte apart", withPixel(filled(QColor(10, 10, 10)), {20, 15}, QColor(10, 10, 11)), true},
        {"another format, one colour", filled(Qt::gray).convertToFormat(QImage::Format_ARGB32), false},
        {"another format, two colours",
         withPixel(filled(Qt::gray), {1, 0}, Qt::red).convertToFormat(QImage::Format_RGB888), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runEditorPainted(c.picture), c.painted) << c.what;
}

// The environment of a run in a home folder of the test's own, so that
// no settings of a person's own runs (window places, ports, documents)
// reach it.
QProcessEnvironment ownHome(const QString& home)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString());
    return environment;
}

// One run of the command with the given options, in the given home.
class RunCommand : public RunEditorProcess {
public:
    RunCommand(const QStringList& options, const QString& home)
        : RunEditorProcess(QStringLiteral("bash"),
                           QStringList{QStringLiteral(RUN_EDITOR), QStringLiteral("--staged"),
                                       QStringLiteral(STANDALONE_STAGE "/..")} +
                               options,
                           ownHome(home))
    {
    }
};

struct RunCase {
    const char* name;
    QStringList options;
    bool online;
};

// The case by its name in the test's listing (not its bytes, which hold addresses).
void PrintTo(const RunCase& run, std::ostream* out)
{
    *out << run.name;
}

class RunEditorTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunEditorTest, TheWindowAppearsTheInstrumentDecidesOnlineAndClosingEndsTheProcessCleanly)
{
    const RunCase& run = GetParam();
    RunEditorScreen screen;
    ASSERT_TRUE(screen.open()) << "no X server";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    RunCommand editor(run.options, home.path());

    std::optional<Window> window;
    ASSERT_TRUE(runEditorWaitFor([&] { return (window = screen.window(kEditorTitle)).has_value(); }, 240s))
        << editor.output().toStdString();
    if (run.online) {
        EXPECT_TRUE(runEditorWaitFor([&] { return editor.output().contains(kOnline); }, 240s))
            << editor.output().toStdString();
        // The instrument answered: the editor synchronises with it by
        // itself and its lamp turns ready; it never stays amber. The window
        // cannot be closed before, as a synchronisation that runs keeps it.
        EXPECT_TRUE(runEditorWaitFor([&] { return runEditorShows(screen.picture(*window), kOnlineLamp, kLampReady); },
                                     240s))
            << "the online lamp stays " << QColor(screen.picture(*window).pixel(kOnlineLamp)).name().toStdString();
    } else {
        std::this_thread::sleep_for(5s);
    }

    // Painted: more than one colour in the window.
    QImage picture;
    EXPECT_TRUE(runEditorWaitFor(
        [&] {
            picture = screen.picture(*window);
            return runEditorPainted(picture);
        },
        60s));
    EXPECT_TRUE(screen.painted(*window)) << "the start bench's look at a few rows sees the painted window too";
    picture.save(QStringLiteral(STANDALONE_STAGE "/run-editor-%1.png").arg(run.name));
    EXPECT_EQ(picture.size(), QSize(1014, 679));
    for (const FramePlace& place : kBeyondDefaultSize) {
        if (picture.rect().contains(place.at)) {
            EXPECT_LT(qGray(picture.pixel(place.at)), 128)
                << place.name << ": " << QColor(picture.pixel(place.at)).name().toStdString();
        }
    }

    screen.askToClose(*window);
    ASSERT_TRUE(editor.finished(120000)) << editor.output().toStdString();
    const QString output = editor.output();
    EXPECT_EQ(editor.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("Sanitizer")) << output.toStdString();
    EXPECT_FALSE(output.contains("runtime error")) << output.toStdString();
    EXPECT_FALSE(output.contains("add-on refused")) << output.toStdString();
    EXPECT_EQ(output.contains(kOnline), run.online) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RunEditor, RunEditorTest,
                         testing::Values(RunCase{"simulated", {}, true},
                                         RunCase{"alsa", {QStringLiteral("--midi"), QStringLiteral("alsa")}, false}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace
