// The build's real plug-in bundle in our test host, a plain program without
// a Qt application: the stages from loading the bundle to the editor shown
// in the host's X11 window, and the CPU and wake-ups the process takes
// while the host only waits, without a view, with the view open, and with
// the view open and the simulated instrument online. Run on an X server
// (scripts/with-xvfb.sh); without one the view's stage and benchmark are
// skipped. Each stage's time is a counter in milliseconds, measured once
// in a fresh process (the bridge's GUI thread and the loaded libraries stay
// for the process's life): run it with fresh_process_medians.py.
//
// The stages, in the order the first instance meets them: the bundle up to
// its factory; the bridge library with the libraries it links, loaded as
// the plug-in loads it; the process's GUI thread with its Qt application;
// the instance (the editor document, its add-ons, the memory API with its
// model servers, the controller and the processor); the main editor shown
// (not only the shell's page before it). The
// memory API with its model servers is part of the instance; its own share
// is measured apart, as the first memory API of a process of its own after
// the same earlier stages (BM_RealBundleMemApiStage).
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"
#include "vst/plugin/tests/HostFakes.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/ModuleLocation.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"

#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/SimulatedInstrument.h"

#include "bench/RepaintTimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QTemporaryDir>
#include <QUuid>

// Xlib after Qt, whose headers its macros would spoil.
#include "vst/hostcheck/tests/MainEditorLook.h"
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
using Clock = std::chrono::steady_clock;

constexpr Tuid kBundleProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);

double bundlePeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double bundleProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's in-process MIDI service.
std::shared_ptr<Transport_vst_kelta_keltb::VirtualMidiDriver> bundleMidiService()
{
    static const auto service = std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>();
    return service;
}

// The host's settings folders of the run and an in-process MIDI service
// (no instrument on it until a benchmark plugs one in), or the MIDI service
// the environment gives a host (a JACK server when its socket is there),
// for the process's life.
enum class BundleMidi { InProcess, OfTheSystem };
void bundleHostWorld(BundleMidi midi = BundleMidi::InProcess)
{
    static QTemporaryDir* const home = [midi] {
        auto* dir = new QTemporaryDir;
        ::setenv("XDG_CONFIG_HOME", dir->filePath("config").toLocal8Bit().constData(), 1);
        ::setenv("XDG_DATA_HOME", dir->filePath("data").toLocal8Bit().constData(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) // the X server of the run, whatever the caller's environment says
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // This program links some of our libraries itself, so they would name
        // the build's library folder as theirs; in a host that loads them from
        // the bundle it is the bundle's, whose Plugins/ folder (the add-ons,
        // the main editor among them) the shell scans.
        ::setenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, KELTA_VST3_BUNDLE "/Contents/x86_64-linux", 1);
        if (midi == BundleMidi::InProcess)
            Transport_vst_kelta_keltb::MidiDrivers::use(bundleMidiService());
        return dir;
    }();
    (void)home;
}

// The bridge library of the bundle and the libraries it links, loaded as
// the plug-in loads it (by its absolute path, every symbol bound, never
// unloaded), so that the plug-in later finds it loaded; null when it is not there.
void* loadBundleBridge()
{
    const std::string binary = Module::binaryPath(KELTA_VST3_BUNDLE);
    const std::string folder = binary.substr(0, binary.rfind('/') + 1);
    return dlopen((folder + "libvst_kelta_keltb_vstserver.so").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

// The bridge library's start of the process's GUI thread (its C++ entry,
// found by its linker name); false when it could not be had.
bool startBridgeGuiThread(void* bridge)
{
    auto const ensureGuiThread =
        reinterpret_cast<bool (*)()>(dlsym(bridge, "_ZN25VstServer_vst_kelta_keltb15ensureGuiThreadEv"));
    return ensureGuiThread != nullptr && ensureGuiThread();
}

// Runs the work on the GUI thread the bridge started and waits for it.
template <typename Work> void onBridgeGuiThread(Work&& work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

// The bundle loaded, the bridge's libraries loaded and its GUI thread
// started, each timed as a counter; false (the case skipped) when one fails.
bool bundleEarlyStages(benchmark::State& state, std::unique_ptr<Module>& module)
{
    std::string error;
    const double cpuStart = bundleProcessCpuSeconds();
    auto start = Clock::now();
    module = Module::load(KELTA_VST3_BUNDLE, error);
    if (!module) {
        state.SkipWithError(error.c_str());
        return false;
    }
    state.counters["bundle_load_ms"] = millisecondsSince(start);
    start = Clock::now();
    void* const bridge = loadBundleBridge();
    if (bridge == nullptr) {
        state.SkipWithError(dlerror());
        return false;
    }
    state.counters["libraries_ms"] = millisecondsSince(start);
    start = Clock::now();
    if (!startBridgeGuiThread(bridge)) {
        state.SkipWithError("no GUI thread");
        return false;
    }
    state.counters["gui_thread_ms"] = millisecondsSince(start);
    state.counters["early_cpu_ms"] = (bundleProcessCpuSeconds() - cpuStart) * 1000.0;
    return true;
}

// The view of an instance, attached into the window.
Ref<v3_plugin_view_cpp> attachView(const PluginInstance& plugin, const VstHostCheck::X11HostWindow& window)
{
    auto const& controller = plugin.controller();
    auto view = Ref<v3_plugin_view_cpp>::adopt(controller->ctrl.create_view(controller.get(), "editor"));
    if (view && view->view.attached(view.get(), reinterpret_cast<void*>(window.window()), "X11EmbedWindowID") != V3_OK)
        view.reset();
    return view;
}

// Waits until the window shows the main editor itself, not only the shell's
// page that comes before it (with the instrument offline, as in most of
// these benchmarks); looked at every 5 ms, so that the probe takes
// little of the CPU the editor needs.
bool waitUntilDrawn(const VstHostCheck::X11HostWindow& window)
{
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!VstHostCheck::showsMainEditor(window.pixels(), true)) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The main editors shown in the process; the bridge's GUI thread.
int shownMainEditors()
{
    int shown = 0;
    for (QWidget* widget : QApplication::allWidgets())
        shown += widget->isVisible() &&
                 QByteArray(widget->metaObject()->className()).contains("MainEditorIEditorExtensions");
    return shown;
}

// The time from now until one more main editor is shown, the host has seen
// it drawn (`drawn`, set by the host's thread) and the application's
// repaints have ended, timed on the bridge's GUI thread.
std::future<RepaintTiming> timeToLastRepaintOfOneMoreEditor(std::shared_ptr<std::atomic<bool>> drawn)
{
    auto timed = std::make_shared<std::promise<RepaintTiming>>();
    auto timing = timed->get_future();
    onBridgeGuiThread([timed, drawn] {
        const int editors = shownMainEditors() + 1;
        auto* const timer = new RepaintTimer;
        auto* const settled = new RepaintTimer({20, 100, 60000, [timer, drawn, editors] {
            return *drawn && timer->paintsSoFar() > 0 && shownMainEditors() >= editors;
        }});
        settled->start([] {}, [timer, settled, timed](const RepaintTiming& result) {
            timed->set_value(result);
            timer->deleteLater();
            settled->deleteLater();
        });
    });
    return timing;
}

// The instance's editor attached into the window and timed: to the editor
// shown ("editor_shown_ms"), to the end of its last repaint and the longest
// the GUI thread went without events; null (the case skipped) when it was
// not shown.
Ref<v3_plugin_view_cpp> openTimedEditor(benchmark::State& state, const PluginInstance& plugin,
                                        const VstHostCheck::X11HostWindow& window)
{
    const auto start = Clock::now();
    auto drawn = std::make_shared<std::atomic<bool>>(false);
    auto lastRepaint = timeToLastRepaintOfOneMoreEditor(drawn);
    auto view = attachView(plugin, window);
    if (!view || !waitUntilDrawn(window)) {
        state.SkipWithError("the editor was not shown");
        return {};
    }
    *drawn = true;
    state.counters["editor_shown_ms"] = millisecondsSince(start);
    const RepaintTiming timing = lastRepaint.get();
    state.counters["editor_last_repaint_ms"] = timing.toLastRepaintMs;
    state.counters["editor_longest_stall_ms"] = timing.longestStallMs;
    return view;
}

struct BundleHost {
    BundleHost() : application(HostApplication::create("Bench Host")), context(Ref<v3_funknown>::adopt(application->context())) {}
    HostApplication* application;
    Ref<v3_funknown> context;
    v3_funknown** host() const { return static_cast<v3_funknown**>(context.get()); }
};

// The stages to the editor shown, and a second instance beside the first
// to its own editor shown.
void BM_RealBundleStages(benchmark::State& state)
{
    bundleHostWorld();
    BundleHost host;
    VstHostCheck::X11HostWindow window;
    std::string error;
    for (auto _ : state) {
        const double cpuStart = bundleProcessCpuSeconds();
        std::unique_ptr<Module> module;
        if (!bundleEarlyStages(state, module))
            return;
        auto start = Clock::now();
        auto const first = PluginInstance::create(*module, kBundleProcessor, host.host(), error);
        if (!first) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["first_instance_ms"] = millisecondsSince(start);
        if (window.ready()) {
            auto const view = openTimedEditor(state, *first, window);
            if (!view)
                return;
            // The CPU the whole process took from loading the bundle to the editor shown.
            state.counters["to_editor_cpu_ms"] = (bundleProcessCpuSeconds() - cpuStart) * 1000.0;
            view->view.removed(view.get());
        }
        // Made now, so that it covers the first window only once that is done with.
        VstHostCheck::X11HostWindow secondWindow;
        const double secondCpuStart = bundleProcessCpuSeconds();
        start = Clock::now();
        auto const second = PluginInstance::create(*module, kBundleProcessor, host.host(), error);
        state.counters["second_instance_ms"] = millisecondsSince(start);
        if (second && secondWindow.ready()) {
            auto drawn = std::make_shared<std::atomic<bool>>(false);
            auto lastRepaint = timeToLastRepaintOfOneMoreEditor(drawn);
            auto const view = attachView(*second, secondWindow);
            if (!view || !waitUntilDrawn(secondWindow)) {
                state.SkipWithError("the second editor was not shown");
                return;
            }
            *drawn = true;
            // From making the second instance to its editor shown in a window of its own.
            state.counters["second_to_editor_shown_ms"] = millisecondsSince(start);
            const RepaintTiming timing = lastRepaint.get();
            // From the second view's attachment to the end of its last repaint.
            state.counters["second_editor_last_repaint_ms"] = timing.toLastRepaintMs;
            state.counters["second_editor_longest_stall_ms"] = timing.longestStallMs;
            state.counters["second_to_editor_cpu_ms"] = (bundleProcessCpuSeconds() - secondCpuStart) * 1000.0;
            view->view.removed(view.get());
        }
    }
    state.counters["peak_rss_mib"] = bundlePeakResidentMiB();
}
BENCHMARK(BM_RealBundleStages)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The memory API with its model servers as the first instance meets it: the
// process's first, made through the bridge's libraries on the GUI thread
// after the same earlier stages, then released.
void BM_RealBundleMemApiStage(benchmark::State& state)
{
    using MemAPI_vst_kelta_keltb::IMemAPI;
    using MemAPI_vst_kelta_keltb::IUnknown;
    bundleHostWorld();
    for (auto _ : state) {
        std::unique_ptr<Module> module;
        if (!bundleEarlyStages(state, module))
            return;
        void* const bridge = loadBundleBridge();
        auto const factoryOf = reinterpret_cast<void* (*)()>(dlsym(bridge, "MemAPI_Factory"));
        if (factoryOf == nullptr) {
            state.SkipWithError("no memory API factory");
            return;
        }
        double made = -1;
        const double cpuStart = bundleProcessCpuSeconds();
        double madeCpu = cpuStart;
        onBridgeGuiThread([&] {
            auto const start = Clock::now();
            auto* const factory = static_cast<IUnknown*>(factoryOf());
            void* memapi = nullptr;
            if (factory != nullptr && factory->QueryInterface(MemAPI_vst_kelta_keltb::IMemAPIUUID, &memapi) == 0 &&
                memapi != nullptr) {
                made = millisecondsSince(start);
                madeCpu = bundleProcessCpuSeconds();
            }
            if (memapi != nullptr)
                static_cast<IMemAPI*>(memapi)->Release();
            if (factory != nullptr)
                factory->Release();
        });
        if (made < 0) {
            state.SkipWithError("no memory API");
            return;
        }
        state.counters["memapi_ms"] = made;
        // The CPU the whole process took until it was made.
        state.counters["memapi_cpu_ms"] = (madeCpu - cpuStart) * 1000.0;
    }
}
BENCHMARK(BM_RealBundleMemApiStage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Instances made and released one after another on the MIDI service a host
// meets (the environment's: a JACK server when its socket is there), as a
// host that scans plug-ins or loads a session does: each edit controller's
// initialize and terminate (the editor document with its MIDI service, the
// component made and initialised around it), the median and the most of
// five. Run beside a JACK server of a musician's period (256 frames) and of
// a long one (4,096): neither figure may follow the period.
void BM_RealBundleInstancesOnTheSystemsMidiService(benchmark::State& state)
{
    constexpr int instances = 5;
    bundleHostWorld(BundleMidi::OfTheSystem);
    BundleHost host;
    for (auto _ : state) {
        std::unique_ptr<Module> module;
        if (!bundleEarlyStages(state, module))
            return;
        std::vector<double> initialize;
        std::vector<double> terminate;
        for (int made = 0; made < instances; ++made) {
            auto component = module->create<v3_component_cpp>(kBundleProcessor, v3_component_iid);
            v3_tuid controllerId{};
            if (!component || component->base.initialize(component.get(), host.host()) != V3_OK ||
                component->comp.get_controller_class_id(component.get(), controllerId) != V3_OK) {
                state.SkipWithError("the component was not made");
                return;
            }
            auto controller = module->create<v3_edit_controller_cpp>(Tuid(controllerId), v3_edit_controller_iid);
            if (!controller) {
                state.SkipWithError("the edit controller was not made");
                return;
            }
            auto start = Clock::now();
            const bool initialised = controller->base.initialize(controller.get(), host.host()) == V3_OK;
            initialize.push_back(millisecondsSince(start));
            start = Clock::now();
            if (initialised)
                controller->base.terminate(controller.get());
            terminate.push_back(millisecondsSince(start));
            component->base.terminate(component.get());
            if (!initialised) {
                state.SkipWithError("the edit controller refused initialize");
                return;
            }
        }
        const auto median = [](std::vector<double> values) {
            std::sort(values.begin(), values.end());
            return values[values.size() / 2];
        };
        state.counters["controller_initialize_median_ms"] = median(initialize);
        state.counters["controller_initialize_most_ms"] = *std::max_element(initialize.begin(), initialize.end());
        state.counters["controller_terminate_median_ms"] = median(terminate);
        state.counters["controller_terminate_most_ms"] = *std::max_element(terminate.begin(), terminate.end());
    }
}
BENCHMARK(BM_RealBundleInstancesOnTheSystemsMidiService)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor's first open on the MIDI service a host meets (run beside a
// JACK server: its client is made with the instance): from the view's
// attachment to the editor shown, and to its last repaint with the longest
// the GUI thread went without events.
void BM_RealBundleEditorOnTheSystemsMidiService(benchmark::State& state)
{
    bundleHostWorld(BundleMidi::OfTheSystem);
    BundleHost host;
    VstHostCheck::X11HostWindow window;
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<Module> module;
        if (!bundleEarlyStages(state, module))
            return;
        auto const plugin = PluginInstance::create(*module, kBundleProcessor, host.host(), error);
        if (!plugin) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (!window.ready()) {
            state.SkipWithError("no X server");
            return;
        }
        if (auto const view = openTimedEditor(state, *plugin, window))
            view->view.removed(view.get());
    }
}
BENCHMARK(BM_RealBundleEditorOnTheSystemsMidiService)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's CPU while the host only waits, with one or eight instances
// (no view) on the MIDI service a host meets: beside a JACK server of a
// musician's period (256 frames) each instance has a JACK client of its
// own. "core_share" is the whole process's (1.0 is one core),
// "percent_per_instance" each instance's share of a core in percent (the
// goal is at most 0.1: a client with no port in use is out of the server's
// cycle).
void BM_RealBundleIdleCpuOnTheSystemsMidiService(benchmark::State& state)
{
    bundleHostWorld(BundleMidi::OfTheSystem);
    BundleHost host;
    std::string error;
    auto module = Module::load(KELTA_VST3_BUNDLE, error);
    if (!module) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::unique_ptr<PluginInstance>> instances;
    for (int made = 0; made < state.range(0); ++made) {
        instances.push_back(PluginInstance::create(*module, kBundleProcessor, host.host(), error));
        if (!instances.back()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(5)); // start-up's own work settles
    for (auto _ : state) {
        const double cpuBefore = bundleProcessCpuSeconds();
        const auto wallBefore = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double share =
            (bundleProcessCpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - wallBefore).count();
        state.counters["core_share"] = share;
        state.counters["percent_per_instance"] = 100.0 * share / double(state.range(0));
    }
}
BENCHMARK(BM_RealBundleIdleCpuOnTheSystemsMidiService)
    ->Arg(1)
    ->Arg(8)
    ->ArgName("instances")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The user's earlier choice in the editor's preferences: the instrument's
// port 4 as the editor port, both ways (read when an instance is made).
void chooseInstrumentPorts()
{
    using InstrumentSim::SimulatedInstrument;
    const QString identifier = SimulatedInstrument::port(SimulatedInstrument::kEditorPort).identifier();
    const QUuid ports[2] = {QUuid::createUuid(), QUuid::createUuid()};
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    for (bool output : {false, true}) {
        const QString direction = output ? QStringLiteral("Output") : QStringLiteral("Input");
        const QString marker = output ? QStringLiteral("<[Out]>") : QStringLiteral("<[Inp]>");
        settings.setValue(QStringLiteral("/preferences/SystemPorts/%1/portNames").arg(direction),
                           QStringList{QStringLiteral("4;") + identifier + marker});
        settings.setValue(QStringLiteral("/preferences/SystemPorts/%1/portIds").arg(direction),
                           QStringList{ports[output ? 1 : 0].toString()});
    }
    // The editor port's input, output and their names, for hosts other than the standalone one.
    settings.setValue(QStringLiteral("/preferences/enum522"), ports[0].toString());
    settings.setValue(QStringLiteral("/preferences/enum523"), ports[1].toString());
    settings.setValue(QStringLiteral("/preferences/enum524"), identifier);
    settings.setValue(QStringLiteral("/preferences/enum525"), identifier);
}

// Waits until the editor's synchronisation with the instrument at start is
// over: the instrument has heard more than the editor's keep-alive messages
// (the 70 block: active sensing, heartbeat, mode queries), and then for ten
// seconds nothing new but those.
bool bundleSynchronised(const InstrumentSim::SimulatedInstrument& instrument)
{
    const auto beyondKeepAlive = [](const std::vector<QByteArray>& received) {
        return std::size_t(std::count_if(received.begin(), received.end(), [](const QByteArray& message) {
            const auto parsed = InstrumentSim::parse(message);
            return !parsed || parsed->address[0] != 0x70;
        }));
    };
    if (!instrument.waitForReceived([&](const std::vector<QByteArray>& in) { return beyondKeepAlive(in) > 0; },
                                    std::chrono::seconds(60)))
        return false;
    const auto until = Clock::now() + std::chrono::seconds(300);
    std::size_t heard = 0;
    auto quietSince = Clock::now();
    while (Clock::now() < until) {
        const std::size_t now = beyondKeepAlive(instrument.received());
        if (now != heard) {
            heard = now;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince > std::chrono::seconds(10)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The context switches of every thread of the process so far, by the
// threads' names: the voluntary ones (each a sleep, so a wake-up after it)
// or the others (preemptions, which a loaded machine adds).
std::map<std::string, long> bundleThreadSwitches(bool voluntary)
{
    const std::string field = voluntary ? "voluntary_ctxt_switches:" : "nonvoluntary_ctxt_switches:";
    std::map<std::string, long> switches;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string name;
        long count = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind(field, 0) == 0)
                count += std::stol(line.substr(line.find(':') + 1));
        }
        switches[name + " " + task.path().filename().string()] = count;
    }
    return switches;
}

// The process's CPU per second of wall time while the host only waits,
// without a view (range 0 = 0) and with the view open (range 0 = 1), with
// no instrument (range 1 = 0) or with the simulated instrument on the
// editor port (range 1 = 1: a host of the integration family, which hands
// the ports over; the instrument's heartbeat every second, the
// synchronisation at start over, the editor online and its probe
// answered): the counter "core_share" (1.0 is one core) and
// the process's wake-ups a second, "wakeups_per_s" (its threads' sleeps
// ended; preemptions, which other processes' load adds, apart in
// "preemptions_per_s"); the threads that woke most are listed on the
// standard error stream.
void BM_RealBundleIdleCpu(benchmark::State& state)
{
    bundleHostWorld();
    std::unique_ptr<InstrumentSim::SimulatedInstrument> instrument;
    if (state.range(1) == 1) {
        chooseInstrumentPorts();
        instrument = std::make_unique<InstrumentSim::SimulatedInstrument>(bundleMidiService());
        instrument->setHeartbeatPeriod(std::chrono::milliseconds(1000));
    }
    BundleHost host;
    if (instrument) {
        // A host of the integration family, which hands the instrument's
        // ports over and synchronises at start without asking.
        auto* extension = HostFakes::HostApplicationW::create("Nuendo", "12.0.0", true);
        host.application->setExtension(extension->unknown());
        extension->release();
    }
    VstHostCheck::X11HostWindow window;
    std::string error;
    auto module = Module::load(KELTA_VST3_BUNDLE, error);
    auto const plugin = module ? PluginInstance::create(*module, kBundleProcessor, host.host(), error) : nullptr;
    if (!plugin) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (instrument) {
        auto const effect = plugin->controller().query<VstAbi_vst_kelta_keltb::ExternalEffectUsingSkiTable>(
            VstAbi_vst_kelta_keltb::kExternalEffectUsingSkiIid);
        if (effect)
            effect->effect.host_ready_for_set_port_connections(effect.get());
    }
    Ref<v3_plugin_view_cpp> view;
    if (state.range(0) == 1) {
        if (!window.ready() || !(view = attachView(*plugin, window)) || !waitUntilDrawn(window)) {
            state.SkipWithError("no X server, or the editor was not shown");
            return;
        }
    }
    if (instrument && !bundleSynchronised(*instrument)) {
        state.SkipWithError("the editor did not synchronise with the instrument");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(5)); // start-up's own work settles
    for (auto _ : state) {
        const auto wakesBefore = bundleThreadSwitches(true);
        const auto preemptionsBefore = bundleThreadSwitches(false);
        const double cpuBefore = bundleProcessCpuSeconds();
        const auto wallBefore = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        state.counters["core_share"] = (bundleProcessCpuSeconds() - cpuBefore) / wall;
        const auto since = [](const std::map<std::string, long>& before, const std::map<std::string, long>& now) {
            std::vector<std::pair<long, std::string>> counts;
            long total = 0;
            for (const auto& [thread, count] : now) {
                const auto earlier = before.find(thread);
                const long delta = count - (earlier == before.end() ? 0 : earlier->second);
                total += delta;
                counts.emplace_back(delta, thread);
            }
            std::sort(counts.rbegin(), counts.rend());
            return std::make_pair(total, counts);
        };
        const auto [wakes, woke] = since(wakesBefore, bundleThreadSwitches(true));
        state.counters["wakeups_per_s"] = double(wakes) / wall;
        state.counters["preemptions_per_s"] = double(since(preemptionsBefore, bundleThreadSwitches(false)).first) / wall;
        for (std::size_t i = 0; i < std::min<std::size_t>(woke.size(), 12) && woke[i].first > 0; ++i)
            std::fprintf(stderr, "  %6.1f wake-ups/s  %s\n", double(woke[i].first) / wall, woke[i].second.c_str());
    }
    if (view)
        view->view.removed(view.get());
}
BENCHMARK(BM_RealBundleIdleCpu)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"view", "instrument"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
