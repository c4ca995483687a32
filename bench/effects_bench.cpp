// The effect editors, shown and bound to the instrument's memory API: the
// CPU of one idle 30 ms tick of an open editor, the CPU of six open
// editors over 10 s (beside the process idling without editors), and a
// reverb graph's update for one changed value (the model and the page
// redrawn).
#include "addons/effects/eq501/Eq501Widget.h"
#include "addons/effects/flanger/FlangerWidget.h"
#include "addons/effects/phaser/PhaserWidgets.h"
#include "addons/effects/reverb/ReverbWidgets.h"
#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>
#include <memory>
#include <vector>

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The process's application and one memory API, made at first use.
struct Process {
    Process() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()) {}
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
};

Process& process()
{
    static Process* const made = new Process; // lives as long as the program
    return *made;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// An editor bound as the add-ons bind theirs, shown.
template <class Editor> std::unique_ptr<HvmEditor> openEditor(HvmEditor::EAssignBlock block, const char* prefix)
{
    auto editor = std::make_unique<Editor>(nullptr, nullptr, Qt::WindowFlags(), block);
    auto& memapi = *process().memapi;
    editor->setMemAPI(&memapi);
    editor->bindParameterNotifiers(QString::fromLatin1(prefix));
    editor->show();
    return editor;
}

// The process CPU per wall second while the event loop idles for ms.
double idleCpuShare(int ms)
{
    const double cpuBefore = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (processSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
}

// The same process without editors: what the memory API and the event
// loop take alone, to be taken from the figures below.
void idleWithoutEditors(benchmark::State& state)
{
    process();
    idleCpuShare(200);
    for (auto _ : state)
        state.counters["cpu_percent_of_a_core"] = 100.0 * idleCpuShare(3000);
}
BENCHMARK(idleWithoutEditors)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void idleTickOfAnOpenEditor(benchmark::State& state)
{
    process();
    auto editor = openEditor<HvmReverb_vst_kelta_keltb::HvmReverbHallEditor>(HvmEditor::kReverb,
                                                                             "00kMultiReverbParam16");
    idleCpuShare(200);
    for (auto _ : state) {
        // One second of ticks; the CPU they took, per tick.
        const double share = idleCpuShare(1000);
        state.SetIterationTime(share * 0.030);
    }
}
BENCHMARK(idleTickOfAnOpenEditor)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void sixOpenEditorsOverTenSeconds(benchmark::State& state)
{
    process();
    std::vector<std::unique_ptr<HvmEditor>> editors;
    editors.push_back(
        openEditor<HvmReverb_vst_kelta_keltb::HvmReverbHallEditor>(HvmEditor::kReverb, "00kMultiReverbParam16"));
    editors.push_back(
        openEditor<HvmReverb_vst_kelta_keltb::HvmReverbRoomEditor>(HvmEditor::kReverb, "00kMultiReverbParam16"));
    editors.push_back(
        openEditor<HvmPhaser_vst_kelta_keltb::HvmPhaserStereoEditor>(HvmEditor::kChorus, "00kMultiChorusParam16"));
    editors.push_back(
        openEditor<HvmPhaser_vst_kelta_keltb::HvmPhaserMonoEditor>(HvmEditor::kChorus, "00kMultiChorusParam16"));
    editors.push_back(
        openEditor<HvmFlanger_vst_kelta_keltb::HvmFlangerEditor>(HvmEditor::kChorus, "00kMultiChorusParam16"));
    editors.push_back(openEditor<HvmEq501_vst_kelta_keltb::HvmEq501Editor>(HvmEditor::kAdInsertion,
                                                                          "FDkMultiInsertionBlockParam16"));
    idleCpuShare(200);
    for (auto _ : state)
        state.counters["cpu_percent_of_a_core"] = 100.0 * idleCpuShare(10000);
}
BENCHMARK(sixOpenEditorsOverTenSeconds)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void reverbGraphUpdatePerChange(benchmark::State& state)
{
    process();
    auto editor = openEditor<HvmReverb_vst_kelta_keltb::HvmReverbHallEditor>(HvmEditor::kReverb,
                                                                             "00kMultiReverbParam16");
    QApplication::processEvents();
    long value = 0;
    for (auto _ : state) {
        value = (value + 7) % 70;
        // The value reaches the effect as a model change would; the page
        // hands it to the graph and redraws at once.
        editor->effect()->DoSetParameter(0, editor->storage()->WLibToNormalized(0, float(value)));
        editor->repaint();
    }
}
BENCHMARK(reverbGraphUpdatePerChange)->Iterations(500)->Repetitions(3)->Unit(benchmark::kMicrosecond);

} // namespace
