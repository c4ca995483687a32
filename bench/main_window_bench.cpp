// The main editor window on the instrument's memory API, over stand-in
// panels and over the real ones (mixers, tree, keyboard): the time from
// construction to its first paint with the process's peak resident size,
// a part switch (through the real panels to the last repaint), and the
// shown window's CPU while idle. The editor as a person meets it, in its
// shell and online with the simulated instrument, is editor_person_bench's.
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/FakePanels.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "widgets/pictures/PictureMaker.h"

#include "framework/appserver/CAppServer.h"

#include "bench/PaintCount.h"
#include "bench/RepaintTimer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace MainEditorTest;

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The process's application and one memory API, made at first use.
struct Process {
    Process() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()) {}
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    InstrumentStack stack;
    FakeClientServices services;
};

Process& process()
{
    static Process* const made = new Process; // lives as long as the program
    return *made;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The wait for a first paint: limitMs, or what KELTA_BENCH_PAINT_LIMIT_MS
// says (longer under a profiler such as callgrind).
int paintLimitMs(int limitMs)
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("KELTA_BENCH_PAINT_LIMIT_MS", &given);
    return given && ms > 0 ? ms : limitMs;
}

// A window on the given panels, made, bound and shown until its first paint,
// with the time that took as the iteration's; null (and the benchmark
// skipped) when it never painted within the limit.
std::unique_ptr<Window> openToPaint(benchmark::State& state, MainEditor_vst_kelta_keltb::PanelFactory& panels,
                                    int limitMs)
{
    Process& shared = process();
    PaintCount counter;
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<Window>(false, nullptr, &shared.services, shared.services.mainWidget, &panels);
    window->installEventFilter(&counter);
    window->EX_postInitialize(shared.stack.memapi.get());
    window->show();
    const int waitMs = paintLimitMs(limitMs);
    while (counter.paints == 0 && timer.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    window->removeEventFilter(&counter);
    if (counter.paints == 0) {
        state.SkipWithError("the window never painted");
        return nullptr;
    }
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    return window;
}

// The window over stand-in panels (no mixers, tree or keyboard of the
// editor) to its first paint: the window's own cost; picturesAtFirstPaint
// below opens the real editor.
void standInPanelsWindowToFirstPaint(benchmark::State& state)
{
    process().services.shell->show();
    for (auto _ : state) {
        RecordingPanelFactory panels;
        auto window = openToPaint(state, panels, 5000);
        if (window == nullptr)
            return;
        window.reset();
        settle();
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(standInPanelsWindowToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The window with the real panels (mixers, tree, keyboard) to its first
// paint, once, as the first window of the process: the pictures drawn for
// it and their bytes, the process's CPU time and the mixers made until
// then. Each picture is drawn once a process, so the count is also the
// number of distinct pictures.
void picturesAtFirstPaint(benchmark::State& state)
{
    Process& shared = process();
    shared.services.shell->show();
    const Pictures_vst_kelta_keltb::DrawnPictures before = Pictures_vst_kelta_keltb::drawnPictures();
    for (auto _ : state) {
        MainEditor_vst_kelta_keltb::MixerPanelFactory panels;
        const double cpuBefore = processSeconds();
        auto window = openToPaint(state, panels, 10000);
        if (window == nullptr)
            return;
        state.counters["cpu_ms_to_first_paint"] = 1000.0 * (processSeconds() - cpuBefore);
        state.counters["mixers_made_at_first_paint"] =
            double(window->findChildren<MainEditor_vst_kelta_keltb::MixerPanel*>().size());
        state.counters["peak_rss_MiB"] = peakResidentMiB();
        settle();
        const Pictures_vst_kelta_keltb::DrawnPictures after = Pictures_vst_kelta_keltb::drawnPictures();
        state.counters["drawn_pictures"] = after.count - before.count;
        state.counters["drawn_picture_MiB"] = double(after.bytes - before.bytes) / (1024.0 * 1024.0);
        window.reset();
        settle();
    }
}
BENCHMARK(picturesAtFirstPaint)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The first slide to the edit screen of a shown window with the real
// panels, until the slide is over and the window's events are done: the
// small mixing mixer is made on the way. The process's CPU time for it, and
// the mixers made by then.
void firstSlideToTheEditScreen(benchmark::State& state)
{
    Process& shared = process();
    shared.services.shell->show();
    for (auto _ : state) {
        MainEditor_vst_kelta_keltb::MixerPanelFactory panels;
        auto window = openToPaint(state, panels, 10000);
        if (window == nullptr)
            return;
        settle();
        const double cpuBefore = processSeconds();
        QElapsedTimer timer;
        timer.start();
        window->screenSlide(true, Window::EditorArea);
        while (window->isSlideRunning() && timer.elapsed() < paintLimitMs(10000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["cpu_ms_slide"] = 1000.0 * (processSeconds() - cpuBefore);
        state.counters["mixers_made_after_slide"] =
            double(window->findChildren<MainEditor_vst_kelta_keltb::MixerPanel*>().size());
        window.reset();
        settle();
    }
}
BENCHMARK(firstSlideToTheEditScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Part after part selected in a shown window over stand-in panels, each
// until the window's events are done: the window's own share of a switch.
void partSwitchOverStandInPanels(benchmark::State& state)
{
    Process& shared = process();
    shared.services.shell->show();
    RecordingPanelFactory panels;
    Window window(false, nullptr, &shared.services, shared.services.mainWidget, &panels);
    window.EX_postInitialize(shared.stack.memapi.get());
    window.show();
    settle();
    int part = 0;
    for (auto _ : state) {
        part = (part + 1) % 16;
        QElapsedTimer timer;
        timer.start();
        window.selectMultiPart(part);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        panels.log.clear();
    }
}
BENCHMARK(partSwitchOverStandInPanels)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A screen of the window a part switch is timed on: the tree's buttons
// clicked in order on the edit screen (none: the mixer screen).
struct SwitchScreen {
    const char* name;
    std::vector<const char*> clicks;
    bool editScreen = true;
};

const std::vector<SwitchScreen>& switchScreens()
{
    static const std::vector<SwitchScreen> screens = {
        {"mixer", {}, false},
        {"common_general", {"selectNormalPartCommon", "selectPartCommonGeneral"}},
        {"common_arpeggiator", {"selectNormalPartCommon", "selectPartCommonArpeggiator"}},
        {"common_control_set", {"selectNormalPartCommon", "selectPartCommonControlSet"}},
        {"common_lfo", {"selectNormalPartCommon", "selectPartCommonLFO"}},
        {"common_effect", {"selectNormalPartCommon", "selectPartCommonEffect"}},
        {"element_oscillator_pitch", {"selectNormalElement", "selectElementOscillatorPitch"}},
        {"element_filter_type_feg", {"selectNormalElement", "selectElementFilter", "selectElementFilterTypeFEG"}},
        {"element_filter_scale", {"selectNormalElement", "selectElementFilter", "selectElementFilterScale"}},
        {"element_amplitude_level_pan_aeg",
         {"selectNormalElement", "selectElementAmplitude", "selectElementAmplitudeLevelPanAEG"}},
        {"element_amplitude_scale", {"selectNormalElement", "selectElementAmplitude", "selectElementAmplitudeScale"}},
        {"element_lfo_eq", {"selectNormalElement", "selectElementLFOEQ"}},
        {"element_all", {"selectNormalElementAll"}},
    };
    return screens;
}

// The same through the real panels, each switch to the end of the last
// repaint anywhere in the application: every mixer, the part tree with its
// page and the keyboard follow the part. On the mixer screen and on every
// page of the part's and the element's trees. The median and the worst
// switch, the widgets painted a switch and the longest the GUI thread went
// without events are counters.
void partSwitchThroughTheWholeWindow(benchmark::State& state, const SwitchScreen& screen)
{
    Process& shared = process();
    shared.services.shell->show();
    MainEditor_vst_kelta_keltb::MixerPanelFactory panels;
    Window window(false, nullptr, &shared.services, shared.services.mainWidget, &panels);
    window.EX_postInitialize(shared.stack.memapi.get());
    window.show();
    // The shell as large as the window, as the editor's shell makes itself: all of it painted.
    shared.services.shell->resize(window.width(), window.height() + shared.services.shell->menuBar()->sizeHint().height());
    timeToLastRepaint([] {});
    if (screen.editScreen) {
        timeToLastRepaint([&] { window.screenSlide(true, Window::EditorArea); }, {20, 100, 10000, [&] {
                              return !window.isSlideRunning();
                          }});
    }
    for (const char* name : screen.clicks) {
        auto* const button = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (button == nullptr || !button->isVisible()) {
            state.SkipWithError((std::string("no ") + name + " button shown").c_str());
            return;
        }
        timeToLastRepaint([button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); });
    }
    std::vector<double> switches;
    long paints = 0;
    double stall = 0;
    int part = 0;
    for (auto _ : state) {
        part = (part + 1) % 16;
        const RepaintTiming timing = timeToLastRepaint([&] { window.selectMultiPart(part); });
        state.SetIterationTime(timing.toLastRepaintMs / 1e3);
        switches.push_back(timing.toLastRepaintMs);
        paints += timing.paints;
        stall = std::max(stall, timing.longestStallMs);
    }
    state.counters["median_ms"] = medianOf(switches);
    state.counters["worst_ms"] = *std::max_element(switches.begin(), switches.end());
    // A switch longer than a frame of 60 Hz is one a person sees late.
    state.counters["over_16ms_percent"] =
        100.0 * double(std::count_if(switches.begin(), switches.end(), [](double ms) { return ms > 16.0; })) /
        double(switches.size());
    state.counters["paints_per_switch"] = double(paints) / double(switches.size());
    state.counters["longest_stall_ms"] = stall;
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

[[maybe_unused]] const bool switchScreensRegistered = [] {
    for (const SwitchScreen& screen : switchScreens()) {
        benchmark::RegisterBenchmark((std::string("partSwitchThroughTheWholeWindow/") + screen.name).c_str(),
                                     [&screen](benchmark::State& state) { partSwitchThroughTheWholeWindow(state, screen); })
            ->UseManualTime()
            ->Iterations(48)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

void idleWindowCpu(benchmark::State& state)
{
    Process& shared = process();
    shared.services.shell->show();
    RecordingPanelFactory panels;
    Window window(false, nullptr, &shared.services, shared.services.mainWidget, &panels);
    window.EX_postInitialize(shared.stack.memapi.get());
    window.show();
    settle();
    for (auto _ : state) {
        const double cpuBefore = processSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["idle_cpu_percent"] = 100.0 * (processSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(idleWindowCpu)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
