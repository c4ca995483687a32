// The staged standalone editor of this build started as the run command
// starts it, on the simulated instrument: the time from starting the
// process to its first painted window, how long the window was mapped
// before it, and the process's peak resident size then. Runs on an X
// server (scripts/with-xvfb.sh); each iteration is a process of its own,
// closed through the window manager's request.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QProcessEnvironment>

// Xlib, which this header brings, after Qt.
#include "bench/ProcessStatus.h"
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

using namespace RunEditorTest;

// The process's peak resident size in MiB, read from its status.
double peakResidentMiB(qint64 pid)
{
    return statusMiB(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM");
}

// The CPU time in ms the process has used so far (user and system), read
// from its stat; 0 when it cannot be read.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis, from the state on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return 1000.0 * double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The median of values, which it sorts.
double median(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    std::vector<double> cpu;
    // How long the window was seen mapped before it was seen painted.
    std::vector<double> unpainted;
    for (auto _ : state) {
        QProcess editor;
        // A home of the bench's own: no settings of a person's runs.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto started = std::chrono::steady_clock::now();
        editor.start(QStringLiteral("bash"), {QStringLiteral(RUN_EDITOR), QStringLiteral("--staged"), stagedBuild()});
        std::optional<Window> window;
        std::optional<std::chrono::steady_clock::time_point> mapped;
        // Asked every 5 ms, of a few rows of the window, so that the figure
        // is late by a few ms at most and the asking takes little of the
        // machine from the editor.
        const bool painted = runEditorWaitFor(
            [&] {
                window = screen.window(kEditorTitle);
                if (window && !mapped)
                    mapped = std::chrono::steady_clock::now();
                return window && screen.painted(*window);
            },
            120s, 5ms);
        const auto shown = std::chrono::steady_clock::now();
        cpu.push_back(cpuMs(editor.processId()));
        if (!painted) {
            state.SkipWithError("no painted window");
            break;
        }
        seconds.push_back(std::chrono::duration<double>(shown - started).count());
        unpainted.push_back(1000.0 * std::chrono::duration<double>(shown - *mapped).count());
        state.SetIterationTime(seconds.back());
        peak = std::max(peak, peakResidentMiB(editor.processId()));
        screen.askToClose(*window);
        editor.waitForFinished(60000);
    }
    state.counters["peak_rss_MiB"] = peak;
    // The mean is the benchmark's own; one slow process moves it, not the median.
    if (!seconds.empty()) {
        state.counters["median_ms"] = 1000.0 * median(seconds);
        // The editor's own CPU until its window was seen painted: what a
        // loaded machine's waiting leaves out.
        state.counters["median_cpu_ms"] = median(cpu);
        // A person sees an empty window for this long: 0 when the first
        // look that found the window found it painted.
        state.counters["median_unpainted_ms"] = median(unpainted);
    }
}
BENCHMARK(BM_StandaloneStartToFirstPaintedWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
