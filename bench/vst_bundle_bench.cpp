// The build's real plug-in bundle in our test host, a plain program without
// a Qt application: the stages from loading the bundle to the editor shown
// in the host's X11 window, and the CPU the process takes while the host
// only waits, without a view and with the view open. Run on an X server
// (scripts/with-xvfb.sh); without one the view's stage and benchmark are
// skipped. Each stage's time is a counter in milliseconds, measured once
// in a fresh process (the bridge's GUI thread and the loaded libraries stay
// for the process's life).
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"

#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <QTemporaryDir>

// Xlib after Qt, whose headers its macros would spoil.
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <benchmark/benchmark.h>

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
        Transport_vst_kelta_keltb::MidiDrivers::use(std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>());
        return dir;
    }();
    (void)home;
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

// Bundle loaded (the plug-in's shared object up to its factory), first
// instance (the bridge library, the GUI thread, the document with its model
// servers and memory API), editor shown (view made, attached, first drawn),
// and a second instance beside the first.
void BM_RealBundleStages(benchmark::State& state)
{
    bundleHostWorld();
    BundleHost host;
    VstHostCheck::X11HostWindow window;
    std::string error;
    for (auto _ : state) {
        auto start = Clock::now();
        auto module = Module::load(KELTA_VST3_BUNDLE, error);
        if (!module) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["bundle_load_ms"] = millisecondsSince(start);
        start = Clock::now();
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
            view->view.removed(view.get());
        }
        start = Clock::now();
        auto const second = PluginInstance::create(*module, kBundleProcessor, host.host(), error);
        state.counters["second_instance_ms"] = millisecondsSince(start);
    }
    state.counters["peak_rss_mib"] = bundlePeakResidentMiB();
}
BENCHMARK(BM_RealBundleStages)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
