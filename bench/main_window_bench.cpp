// The main editor window on the instrument's memory API, with the panels
// that exist so far (stand-ins of the mixers, tree and keyboard): the time
// from construction to its first paint with the process's peak resident
// size, a part switch until the window's events are done, and the shown
// window's CPU while idle.
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/FakePanels.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "widgets/pictures/PictureMaker.h"

#include "framework/appserver/CAppServer.h"

#include "bench/PaintCount.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <ctime>
#include <memory>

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

// Part after part selected in a shown window, each until the window's
// events (its repaint among them) are done; between switches the cleanup
// the panels need.
template <class Panels, class Between>
void switchParts(benchmark::State& state, Panels& panels, Between between)
{
    Process& shared = process();
    shared.services.shell->show();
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
        between();
    }
}

void partSwitch(benchmark::State& state)
{
    RecordingPanelFactory panels;
    switchParts(state, panels, [&] { panels.log.clear(); });
}
BENCHMARK(partSwitch)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The same through the real panels: every mixer, the part tree with its
// page and the keyboard follow the part, and the window repaints them.
void partSwitchThroughTheWholeWindow(benchmark::State& state)
{
    MainEditor_vst_kelta_keltb::MixerPanelFactory panels;
    switchParts(state, panels, [] {});
}
BENCHMARK(partSwitchThroughTheWholeWindow)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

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
