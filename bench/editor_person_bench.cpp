// The staged standalone editor as a person meets it: started as the run
// command starts it (online with the simulated instrument), with the timing
// hook preloaded (editor_timing_hook.cpp), which plays one case through the
// editor's keys, menus and buttons and times each action to the window's
// last repaint. Each case runs in fresh processes (KELTA_PERSON_BENCH_PROCESSES,
// 3 unless given); its counters are, for each step, the median and the worst
// time to the last repaint in ms, the widgets painted (median), the longest
// stall of the GUI thread (worst) and how often the repaints had not ended
// within their bound ("_not_quiet"); "load" is the one-minute load average
// at the start. Runs on an X server (scripts/with-xvfb.sh): the plug-in
// offers the standalone host its view for X11 only, so on any other
// platform the cases are skipped (main_window_bench's part switches through
// the real panels run offscreen as well).
// The idle minute takes minutes: it is there with KELTA_PERSON_BENCH_LONG=1.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').front().toDouble() : 0;
}

QString platform()
{
    const QString given = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!given.isEmpty())
        return given;
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb");
}

// The lines one process of the case wrote; empty, with the reason, when it
// did not end as the hook ends it.
std::vector<QJsonObject> runCase(const QString& name, std::string& error)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform());
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KELTA_TIMING_HOOK));
    environment.insert(QStringLiteral("KELTA_TIMING_CASE"), name);
    environment.insert(QStringLiteral("KELTA_TIMING_RESULT"), home.filePath(QStringLiteral("timing.jsonl")));
    environment.insert(QStringLiteral("KELTA_TIMING_DOCUMENT"), home.filePath(QStringLiteral("saved.V4E")));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::MergedChannels);
    editor.start(QStringLiteral(RUN_EDITOR), {QStringLiteral("--staged"), QStringLiteral(KELTA_BUILD_DIR)});
    if (!editor.waitForFinished(900000)) {
        editor.kill();
        editor.waitForFinished();
        error = "the editor did not end within 15 minutes";
        return {};
    }
    QFile result(home.filePath(QStringLiteral("timing.jsonl")));
    std::vector<QJsonObject> lines;
    if (result.open(QIODevice::ReadOnly))
        for (const QByteArray& line : result.readAll().split('\n'))
            if (!line.isEmpty())
                lines.push_back(QJsonDocument::fromJson(line).object());
    for (const QJsonObject& line : lines)
        if (line.contains(QStringLiteral("error")))
            error = line.value(QStringLiteral("error")).toString().toStdString();
    if (lines.empty() || !lines.back().value(QStringLiteral("done")).toBool()) {
        if (error.empty())
            error = "the editor ended before the case was done: " + editor.readAll().right(2000).toStdString();
        return {};
    }
    return lines;
}

void personCase(benchmark::State& state, const QString& name)
{
    bool given = false;
    const int processes = qEnvironmentVariableIntValue("KELTA_PERSON_BENCH_PROCESSES", &given);
    state.counters["load"] = loadAverage();
    state.SetLabel(platform().toStdString());
    if (platform() != QLatin1String("xcb")) {
        state.SkipWithError("the standalone host shows the editor on an X server only");
        return;
    }
    for (auto _ : state) {
        // Each step's values over every process: time, stall, paints, or the value it reports.
        std::map<std::string, std::vector<double>> ms, stall, paints, pulsePaints, values;
        std::map<std::string, int> notQuiet;
        for (int run = 0; run < (given && processes > 0 ? processes : 3); ++run) {
            std::string error;
            const std::vector<QJsonObject> lines = runCase(name, error);
            if (!error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
            for (const QJsonObject& line : lines) {
                const std::string step = line.value(QStringLiteral("step")).toString().toStdString();
                if (step.empty())
                    continue;
                if (line.contains(QStringLiteral("value"))) {
                    values[step].push_back(line.value(QStringLiteral("value")).toDouble());
                    continue;
                }
                ms[step].push_back(line.value(QStringLiteral("ms")).toDouble());
                stall[step].push_back(line.value(QStringLiteral("stall_ms")).toDouble());
                paints[step].push_back(line.value(QStringLiteral("paints")).toDouble());
                pulsePaints[step].push_back(line.value(QStringLiteral("pulse_paints")).toDouble());
                notQuiet[step] += line.value(QStringLiteral("quiet")).toBool() ? 0 : 1;
            }
        }
        for (const auto& [step, times] : ms) {
            state.counters[step + "_median_ms"] = median(times);
            state.counters[step + "_worst_ms"] = *std::max_element(times.begin(), times.end());
            state.counters[step + "_paints"] = median(paints[step]);
            state.counters[step + "_pulse_paints"] = median(pulsePaints[step]);
            state.counters[step + "_stall_worst_ms"] = *std::max_element(stall[step].begin(), stall[step].end());
            state.counters[step + "_not_quiet"] = notQuiet[step];
        }
        for (const auto& [step, measured] : values) {
            state.counters[step + "_median"] = median(measured);
            state.counters[step + "_worst"] = *std::max_element(measured.begin(), measured.end());
        }
    }
}

// The cases, in the order of the table they fill (the last two act during
// the start-up synchronisation); each is also the name the hook plays.
const char* const kCases[] = {
    "start",           "switch_mixer",       "switch_effect", "switch_element_all",     "switch_lfo", "control_set",
    "dialog Setup...", "dialog Data Sync...", "dialog Store Voice...", "file_open", "manual",
    "during_sync_page", "during_sync_setup",
};

[[maybe_unused]] const bool registered = [] {
    std::vector<const char*> cases(std::begin(kCases), std::end(kCases));
    if (qEnvironmentVariableIntValue("KELTA_PERSON_BENCH_LONG") == 1)
        cases.push_back("idle_minute");
    for (const char* name : cases) {
        std::string shown = name;
        std::replace(shown.begin(), shown.end(), ' ', '_');
        shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
        benchmark::RegisterBenchmark(("EditorAsAPerson/" + shown).c_str(),
                                     [name](benchmark::State& state) { personCase(state, QString::fromUtf8(name)); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace
