// The build's real plug-in bundle in our test host, a plain program without
// a Qt application: the stages from loading the bundle to the editor shown
// in the host's X11 window, and the CPU the process takes while the host
// only waits, without a view and with the view open. Run on an X server
// (scripts/with-xvfb.sh); without one the view's stage and benchmark are
// skipped. Each stage's time is a counter in milliseconds, measured once
// in a fresh process (the bridge's GUI thread and the loaded libraries stay
// for the process's life): run it with fresh_process_medians.py.
//
// The stages, in the order the first instance meets them: the bundle up to
// its factory; the bridge library with the libraries it links, loaded as
// the plug-in loads it; the process's GUI thread with its Qt application;
// the instance (the editor document, its add-ons, the memory API with its
// model servers, the controller and the processor); the editor shown. The
// memory API with its model servers is part of the instance; its own share
// is measured apart, as the first memory API of a process of its own after
// the same earlier stages (BM_RealBundleMemApiStage).
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Xlib after Qt, whose headers its macros would spoil.
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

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

// The host's settings folders of the run and an in-process MIDI service
// (no instrument on it), for the process's life.
void bundleHostWorld()
{
    static QTemporaryDir* const home = [] {
        auto* dir = new QTemporaryDir;
        ::setenv("XDG_CONFIG_HOME", dir->filePath("config").toLocal8Bit().constData(), 1);
        ::setenv("XDG_DATA_HOME", dir->filePath("data").toLocal8Bit().constData(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) // the X server of the run, whatever the caller's environment says
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        Transport_vst_kelta_keltb::MidiDrivers::use(std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>());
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

bool waitUntilDrawn(const VstHostCheck::X11HostWindow& window)
{
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (!VstHostCheck::X11HostWindow::mostlyPainted(window.pixels())) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct BundleHost {
    BundleHost() : application(HostApplication::create("Bench Host")), context(Ref<v3_funknown>::adopt(application->context())) {}
    HostApplication* application;
    Ref<v3_funknown> context;
    v3_funknown** host() const { return static_cast<v3_funknown**>(context.get()); }
};

// The stages to the editor shown, and a second instance beside the first.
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
            start = Clock::now();
            auto const view = attachView(*first, window);
            if (!view || !waitUntilDrawn(window)) {
                state.SkipWithError("the editor was not shown");
                return;
            }
            state.counters["editor_shown_ms"] = millisecondsSince(start);
            // The CPU the whole process took from loading the bundle to the editor shown.
            state.counters["to_editor_cpu_ms"] = (bundleProcessCpuSeconds() - cpuStart) * 1000.0;
            view->view.removed(view.get());
        }
        start = Clock::now();
        auto const second = PluginInstance::create(*module, kBundleProcessor, host.host(), error);
        state.counters["second_instance_ms"] = millisecondsSince(start);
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

// The process's CPU per second of wall time while the host only waits,
// without a view (range 0) and with the view open (range 1): the counter
// "core_share" (1.0 is one core).
void BM_RealBundleIdleCpu(benchmark::State& state)
{
    bundleHostWorld();
    BundleHost host;
    VstHostCheck::X11HostWindow window;
    std::string error;
    auto module = Module::load(KELTA_VST3_BUNDLE, error);
    auto const plugin = module ? PluginInstance::create(*module, kBundleProcessor, host.host(), error) : nullptr;
    if (!plugin) {
        state.SkipWithError(error.c_str());
        return;
    }
    Ref<v3_plugin_view_cpp> view;
    if (state.range(0) == 1) {
        if (!window.ready() || !(view = attachView(*plugin, window)) || !waitUntilDrawn(window)) {
            state.SkipWithError("no X server, or the editor was not shown");
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(3)); // start-up's own work settles
    for (auto _ : state) {
        const double cpuBefore = bundleProcessCpuSeconds();
        const auto wallBefore = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        state.counters["core_share"] = (bundleProcessCpuSeconds() - cpuBefore) / wall;
    }
    if (view)
        view->view.removed(view.get());
}
BENCHMARK(BM_RealBundleIdleCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
