// The staged standalone editor of this build started as the run command
// starts it, on the simulated instrument: the time from starting the
// process to its first painted window, with the process's peak resident
// size then. Runs on an X server (scripts/with-xvfb.sh); each iteration is
// a process of its own, closed through the window manager's request.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// Xlib, which this header brings, after Qt.
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace RunEditorTest;

// The process's peak resident size in MiB, read from its status.
double peakResidentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// The build whose staged editor starts: this one, or the one that
// KELTA_START_BENCH_BUILD_DIR names (to compare two builds alike).
QString stagedBuild()
{
    const QString given = qEnvironmentVariable("KELTA_START_BENCH_BUILD_DIR");
    return given.isEmpty() ? QStringLiteral(KELTA_BUILD_DIR) : given;
}

void BM_StandaloneStartToFirstPaintedWindow(benchmark::State& state)
{
    RunEditorScreen screen;
    if (!screen.open()) {
        state.SkipWithError("no X server");
        return;
    }
    double peak = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto started = std::chrono::steady_clock::now();
        editor.start(QStringLiteral("bash"), {QStringLiteral(RUN_EDITOR), QStringLiteral("--staged"), stagedBuild()});
        std::optional<Window> window;
        const bool painted = runEditorWaitFor(
            [&] {
                window = screen.window("KELTA/KELTB Editor");
                return window && runEditorPainted(screen.picture(*window));
            },
            120s);
        const auto shown = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("no painted window");
            break;
        }
        seconds.push_back(std::chrono::duration<double>(shown - started).count());
        state.SetIterationTime(seconds.back());
        peak = std::max(peak, peakResidentMiB(editor.processId()));
        screen.askToClose(*window);
        editor.waitForFinished(60000);
    }
    state.counters["peak_rss_MiB"] = peak;
    // The mean is the benchmark's own; one slow process moves it, not the median.
    if (!seconds.empty()) {
        std::sort(seconds.begin(), seconds.end());
        const std::size_t middle = seconds.size() / 2;
        state.counters["median_ms"] = 1000.0 * (seconds.size() % 2 == 1
                                                    ? seconds[middle]
                                                    : (seconds[middle - 1] + seconds[middle]) / 2);
    }
}
BENCHMARK(BM_StandaloneStartToFirstPaintedWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
