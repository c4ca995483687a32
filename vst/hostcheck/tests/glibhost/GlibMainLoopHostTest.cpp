// A host built on GLib, as a GTK program is, with the build's real plug-in
// bundle: its main thread runs a GMainLoop on GLib's default main context,
// reads its X connection through a source of its own as a toolkit does, and
// makes every call into the plug-in from that loop. Without a Qt
// application in the host the plug-in runs Qt on a thread of its own, which
// must leave the host's context alone: it never polls it, attaches nothing
// to it and never changes the host thread's default context, while the
// host's loop keeps turning; the editor's add-ons come from the bundle. No
// Qt is linked here: whatever Qt runs is the bundle's. Runs on an X server of its own (scripts/with-xvfb.sh), where the
// two editors must be drawn in the host's windows, and without a display,
// where the plug-in refuses the views.
#include "vst/abi/Results.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/PluginInstance.h"
#include "vst/hostcheck/tests/glibhost/GlibRunLoopFrame.h"

#include <glib.h>
#include <gtest/gtest.h>

// Xlib after GoogleTest, whose names its macros would spoil.
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
using VstHostCheck::GlibRunLoopFrame;
using VstHostCheck::X11HostWindow;
namespace Result = VstAbi_vst_kelta_keltb::Result;
using Clock = std::chrono::steady_clock;

constexpr Tuid kRealProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);
constexpr int kInstances = 2;
// Longer than any call the plug-in answers here, shorter than the time its
// host calls wait for its GUI thread before they give up.
constexpr auto kLongestCall = std::chrono::seconds(10);
// The longest the host's loop may stand still between its host calls.
constexpr auto kLongestPause = std::chrono::seconds(2);
constexpr auto kDrawnWithin = std::chrono::seconds(120);
// The whole run; past it the loop is frozen and the process ends.
constexpr auto kWholeRun = std::chrono::seconds(600);

// What happens to the default main context, from any thread: which
// threads poll it, and the warnings and criticals GLib logs. Installed for
// the process's life, before the plug-in is loaded.
class ContextWatch {
public:
    static ContextWatch& instance()
    {
        static ContextWatch* const made = new ContextWatch; // read by GLib's hooks to the process's end
        return *made;
    }
    bool polledElsewhere() const { return m_polledElsewhere; }
    std::vector<std::string> messages()
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    ContextWatch() : m_host(pthread_self()), m_poll(g_main_context_get_poll_func(nullptr))
    {
        g_main_context_set_poll_func(nullptr, &ContextWatch::poll);
        g_log_set_writer_func(&ContextWatch::write, nullptr, nullptr);
    }
    static gint poll(GPollFD* fds, guint count, gint timeout)
    {
        ContextWatch& watch = instance();
        if (!pthread_equal(pthread_self(), watch.m_host))
            watch.m_polledElsewhere = true;
        return watch.m_poll(fds, count, timeout);
    }
    static GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
    {
        if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
            for (gsize i = 0; i < count; ++i)
                if (std::string(fields[i].key) == "MESSAGE" && fields[i].length < 0) {
                    std::lock_guard lock(instance().m_mutex);
                    instance().m_messages.emplace_back(static_cast<const char*>(fields[i].value));
                }
        }
        return g_log_writer_default(level, fields, count, data);
    }

    const pthread_t m_host;
    const GPollFunc m_poll;
    std::atomic<bool> m_polledElsewhere{false};
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

// The host's X connection read as a toolkit reads it: a source over the
// connection's descriptor that takes every event the host's windows get,
// the plug-in's windows going into them among them.
class ToolkitXSource {
public:
    ToolkitXSource() : m_display(XOpenDisplay(nullptr))
    {
        if (m_display == nullptr)
            return;
        m_source = reinterpret_cast<Source*>(g_source_new(&kFuncs, sizeof(Source)));
        m_source->owner = this;
        m_source->fd.fd = ConnectionNumber(m_display);
        m_source->fd.events = G_IO_IN;
        g_source_add_poll(&m_source->base, &m_source->fd);
        m_id = g_source_attach(&m_source->base, nullptr);
    }
    ~ToolkitXSource()
    {
        if (m_source != nullptr) {
            g_source_destroy(&m_source->base);
            g_source_unref(&m_source->base);
        }
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    ToolkitXSource(const ToolkitXSource&) = delete;
    ToolkitXSource& operator=(const ToolkitXSource&) = delete;

    guint id() const { return m_id; }
    // Takes the events of one of the host's windows from now on.
    void watch(Window window)
    {
        if (m_display == nullptr)
            return;
        XSelectInput(m_display, window, SubstructureNotifyMask | ExposureMask | StructureNotifyMask);
        XFlush(m_display);
    }
    // The windows mapped into the host's windows so far.
    int childrenMapped() const { return m_childrenMapped; }
    bool dispatchedElsewhere() const { return m_dispatchedElsewhere; }

private:
    struct Source {
        GSource base;
        GPollFD fd;
        ToolkitXSource* owner;
    };
    static gboolean prepare(GSource* source, gint* timeout)
    {
        *timeout = -1;
        return XPending(reinterpret_cast<Source*>(source)->owner->m_display) > 0;
    }
    static gboolean check(GSource* source)
    {
        auto* const own = reinterpret_cast<Source*>(source);
        return (own->fd.revents & G_IO_IN) != 0 || XPending(own->owner->m_display) > 0;
    }
    static gboolean dispatch(GSource* source, GSourceFunc, gpointer)
    {
        ToolkitXSource& self = *reinterpret_cast<Source*>(source)->owner;
        if (!pthread_equal(pthread_self(), self.m_host))
            self.m_dispatchedElsewhere = true;
        while (XPending(self.m_display) > 0) {
            XEvent event;
            XNextEvent(self.m_display, &event);
            if (event.type == MapNotify && event.xmap.event != event.xmap.window)
                ++self.m_childrenMapped;
        }
        return G_SOURCE_CONTINUE;
    }
    static inline GSourceFuncs kFuncs{prepare, check, dispatch, nullptr, nullptr, nullptr};

    const pthread_t m_host = pthread_self();
    Display* m_display;
    Source* m_source = nullptr;
    guint m_id = 0;
    int m_childrenMapped = 0;
    bool m_dispatchedElsewhere = false;
};

// The host's loop and what it sees of itself: a beat every 10 ms whose
// longest pause outside the host's own calls is measured, the calls' longest
// time, and after every call the sources on the default context that are
// not the host's and the main thread's default context.
class HostLoop {
public:
    // A call the loop makes at one of its turns; false while it must be made
    // again at a later turn (a wait for something the plug-in brings about).
    struct Step {
        std::string name;
        std::function<bool()> call;
        Clock::duration limit = kLongestCall;
    };

    HostLoop() : m_loop(g_main_loop_new(nullptr, FALSE))
    {
        m_last = Clock::now();
        m_beat = g_timeout_add(10, &HostLoop::beat, this);
        own(m_beat);
    }
    // The beat goes with the loop: a later loop of the process finds only
    // its own sources and the plug-in's.
    ~HostLoop()
    {
        g_source_remove(m_beat);
        g_main_loop_unref(m_loop);
    }

    // Sources of the host's own, on the default context.
    void own(guint id) { m_own.insert(id); }
    void disown(guint id) { m_own.erase(id); }

    // Runs the steps in order, one attempt a turn, then ends the loop.
    void run(std::vector<Step> steps)
    {
        m_steps = std::move(steps);
        own(g_timeout_add(20, &HostLoop::turn, this));
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!ended.wait_for(lock, kWholeRun, [&] { return done; })) {
                std::fprintf(stderr, "the host's loop stands still at \"%s\"\n", m_at.load()->c_str());
                std::_Exit(1);
            }
        });
        g_main_loop_run(m_loop);
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_all();
        watchdog.join();
    }

    Clock::duration longestPause() const { return m_longestPause; }
    std::vector<std::string> faults() const { return m_faults; }

private:
    static gboolean beat(gpointer data)
    {
        auto& self = *static_cast<HostLoop*>(data);
        const auto now = Clock::now();
        self.m_longestPause =
            std::max(self.m_longestPause, now - self.m_last - (self.m_inCalls - self.m_inCallsAtLast));
        self.m_last = now;
        self.m_inCallsAtLast = self.m_inCalls;
        return G_SOURCE_CONTINUE;
    }

    static gboolean turn(gpointer data)
    {
        auto& self = *static_cast<HostLoop*>(data);
        if (self.m_next == self.m_steps.size()) {
            g_main_loop_quit(self.m_loop);
            return G_SOURCE_REMOVE;
        }
        Step& step = self.m_steps[self.m_next];
        self.m_at = &step.name;
        if (self.m_stepStart == Clock::time_point())
            self.m_stepStart = Clock::now();
        const auto start = Clock::now();
        const bool done = step.call();
        const auto took = Clock::now() - start;
        self.m_inCalls += took;
        if (took > kLongestCall)
            self.fault(step.name + ": one call took " + seconds(took));
        self.lookAtTheContext(step.name);
        if (!done && Clock::now() - self.m_stepStart > step.limit) {
            self.fault(step.name + ": not done in " + seconds(step.limit));
            self.m_next = self.m_steps.size();
        } else if (done) {
            ++self.m_next;
            self.m_stepStart = Clock::time_point();
        }
        return G_SOURCE_CONTINUE;
    }

    // Source ids count up from 1 for each context: every source attached
    // now has one of the ids handed out so far.
    void lookAtTheContext(const std::string& at)
    {
        GMainContext* const context = g_main_context_default();
        GSource* const probe = g_idle_source_new();
        const guint newest = g_source_attach(probe, context);
        g_source_destroy(probe);
        g_source_unref(probe);
        for (guint id = 1; id < newest; ++id)
            if (m_own.count(id) == 0 && m_seenForeign.count(id) == 0 &&
                g_main_context_find_source_by_id(context, id) != nullptr) {
                m_seenForeign.insert(id);
                fault(at + ": a source not the host's on its main context (id " + std::to_string(id) + ")");
            }
        if (g_main_context_get_thread_default() != nullptr && !m_threadDefaultChanged) {
            m_threadDefaultChanged = true;
            fault(at + ": the main thread's default context is no longer the global one");
        }
    }

    void fault(std::string what) { m_faults.push_back(std::move(what)); }
    static std::string seconds(Clock::duration duration)
    {
        return std::to_string(std::chrono::duration<double>(duration).count()) + " s";
    }

    GMainLoop* const m_loop;
    guint m_beat = 0;
    std::set<guint> m_own;
    std::set<guint> m_seenForeign;
    bool m_threadDefaultChanged = false;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::atomic<const std::string*> m_at{nullptr};
    Clock::time_point m_stepStart;
    Clock::time_point m_last;
    Clock::duration m_inCalls{};
    Clock::duration m_inCallsAtLast{};
    Clock::duration m_longestPause{};
    std::vector<std::string> m_faults;
};

// The bundle the host loads: the build's, or the copy main() installed in
// the host's home. Set before the tests run.
std::string& bundlePath()
{
    static std::string path = KELTA_VST3_BUNDLE;
    return path;
}

// The add-on libraries of the bundle's Plugins/ folder that the process has
// not mapped from there.
std::vector<std::string> addOnsNotMappedFromTheBundle()
{
    std::set<std::string> mapped;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (const auto slash = line.find('/'); slash != std::string::npos)
            mapped.insert(line.substr(slash));
    std::vector<std::string> missing;
    const std::filesystem::path folder = std::filesystem::path(bundlePath()) / "Contents" / "x86_64-linux" / "Plugins";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (mapped.count(std::filesystem::canonical(entry.path()).string()) == 0)
            missing.push_back(entry.path().filename().string());
    return missing;
}

// One instance with its view as the host keeps them.
struct HostedInstance {
    std::unique_ptr<PluginInstance> plugin;
    Ref<v3_plugin_view_cpp> view;
    std::unique_ptr<X11HostWindow> window;
};

TEST(AGlibMainLoopHost, KeepsItsLoopTurningAndItsContextToItselfWhileTwoInstancesOpenTheirViews)
{
    ContextWatch& watch = ContextWatch::instance();
    const char* const shownOn = g_getenv("DISPLAY");
    const bool display = shownOn != nullptr && *shownOn != '\0';
    HostLoop loop;

    std::unique_ptr<Module> module;
    HostApplication* application = HostApplication::create("GLib Test Host");
    const auto context = Ref<v3_funknown>::adopt(application->context());
    GlibRunLoopFrame* const frame = GlibRunLoopFrame::create();
    std::vector<HostedInstance> instances(kInstances);
    std::unique_ptr<ToolkitXSource> toolkit;
    std::string error;

    std::vector<HostLoop::Step> steps;
    steps.push_back({"load the bundle", [&] {
                         module = Module::load(bundlePath(), error);
                         EXPECT_TRUE(module) << error;
                         return true;
                     }});
    for (int i = 0; i < kInstances; ++i)
        steps.push_back({"make instance " + std::to_string(i + 1), [&, i] {
                             if (module)
                                 instances[i].plugin =
                                     PluginInstance::create(*module, kRealProcessor,
                                                            static_cast<v3_funknown**>(context.get()), error);
                             EXPECT_TRUE(instances[i].plugin) << error;
                             return true;
                         }});
    if (display)
        steps.push_back({"read the host's X connection as a toolkit does", [&] {
                             toolkit = std::make_unique<ToolkitXSource>();
                             loop.own(toolkit->id());
                             return true;
                         }});
    for (int i = 0; i < kInstances; ++i) {
        steps.push_back(
            {"open view " + std::to_string(i + 1), [&, i] {
                 HostedInstance& hosted = instances[i];
                 if (!hosted.plugin)
                     return true;
                 const auto& controller = hosted.plugin->controller();
                 hosted.view =
                     Ref<v3_plugin_view_cpp>::adopt(controller->ctrl.create_view(controller.get(), "editor"));
                 if (!display) {
                     EXPECT_FALSE(hosted.view) << "a view without an X server to show it on";
                     return true;
                 }
                 EXPECT_TRUE(hosted.view);
                 if (!hosted.view)
                     return true;
                 hosted.window = std::make_unique<X11HostWindow>();
                 EXPECT_TRUE(hosted.window->ready());
                 toolkit->watch(hosted.window->window());
                 EXPECT_EQ(hosted.view->view.set_frame(hosted.view.get(), frame->frame()), Result::kOk);
                 EXPECT_EQ(hosted.view->view.attached(hosted.view.get(),
                                                      reinterpret_cast<void*>(hosted.window->window()),
                                                      "X11EmbedWindowID"),
                           Result::kOk);
                 for (guint id : frame->sources())
                     loop.own(id);
                 return true;
             }});
        // The host's windows lie on top of each other, the newest on top,
        // where its pixels can be read: each editor is seen as it opens.
        if (display)
            steps.push_back({"see editor " + std::to_string(i + 1) + " drawn",
                             [&, i] {
                                 const HostedInstance& hosted = instances[i];
                                 return hosted.view && X11HostWindow::mostlyPainted(hosted.window->pixels());
                             },
                             kDrawnWithin});
    }
    // A second of the host's own work with the editors open.
    const auto idleUntil = std::make_shared<Clock::time_point>();
    steps.push_back({"idle with the editors open", [idleUntil] {
                         if (*idleUntil == Clock::time_point())
                             *idleUntil = Clock::now() + std::chrono::seconds(1);
                         return Clock::now() >= *idleUntil;
                     }});
    for (int i = 0; i < kInstances; ++i)
        steps.push_back({"close view " + std::to_string(i + 1), [&, i] {
                             HostedInstance& hosted = instances[i];
                             if (hosted.view && hosted.window) {
                                 EXPECT_EQ(hosted.view->view.removed(hosted.view.get()), Result::kOk);
                             }
                             hosted.view.reset();
                             return true;
                         }});
    for (int i = 0; i < kInstances; ++i)
        steps.push_back({"end instance " + std::to_string(i + 1), [&, i] {
                             instances[i].plugin.reset();
                             return true;
                         }});

    loop.run(std::move(steps));

    for (const std::string& fault : loop.faults())
        ADD_FAILURE() << fault;
    EXPECT_LT(loop.longestPause(), kLongestPause) << "the host's loop stood still outside its own calls";
    EXPECT_FALSE(watch.polledElsewhere()) << "another thread polled the host's main context";
    EXPECT_TRUE(watch.messages().empty()) << "GLib said: " << ::testing::PrintToString(watch.messages());
    if (display) {
        ASSERT_TRUE(toolkit);
        EXPECT_FALSE(toolkit->dispatchedElsewhere()) << "the host's X source ran on another thread";
        EXPECT_GE(toolkit->childrenMapped(), kInstances) << "the editors' windows mapped into the host's";
    }
    const std::vector<std::string> notMapped = addOnsNotMappedFromTheBundle();
    EXPECT_TRUE(notMapped.empty()) << "add-ons not loaded from the bundle: "
                                   << ::testing::PrintToString(notMapped);
    instances.clear();
    toolkit.reset();
    frame->release();
}


// A host that makes its window before it asks the view's size, at 300 by
// 300, attaches the view and then fits the window to the view's size: the
// editor is drawn in the whole window, not in the corner the window had.
TEST(AGlibMainLoopHost, SeesTheEditorWholeInAWindowItFitsToTheViewAfterAttaching)
{
    const char* const shownOn = g_getenv("DISPLAY");
    if (shownOn == nullptr || *shownOn == '\0')
        GTEST_SKIP() << "no X server to show the editor on";
    HostLoop loop;
    std::unique_ptr<Module> module;
    HostApplication* application = HostApplication::create("GLib Test Host");
    const auto context = Ref<v3_funknown>::adopt(application->context());
    GlibRunLoopFrame* const frame = GlibRunLoopFrame::create();
    HostedInstance hosted;
    std::string error;

    std::vector<HostLoop::Step> steps;
    steps.push_back({"load the bundle and make an instance", [&] {
                         module = Module::load(bundlePath(), error);
                         EXPECT_TRUE(module) << error;
                         if (module)
                             hosted.plugin = PluginInstance::create(*module, kRealProcessor,
                                                                    static_cast<v3_funknown**>(context.get()), error);
                         EXPECT_TRUE(hosted.plugin) << error;
                         return true;
                     }});
    steps.push_back({"attach the view to a window of 300 by 300, then fit the window to it", [&] {
                         if (!hosted.plugin)
                             return true;
                         const auto& controller = hosted.plugin->controller();
                         hosted.view =
                             Ref<v3_plugin_view_cpp>::adopt(controller->ctrl.create_view(controller.get(), "editor"));
                         EXPECT_TRUE(hosted.view);
                         if (!hosted.view)
                             return true;
                         hosted.window = std::make_unique<X11HostWindow>(300, 300);
                         EXPECT_TRUE(hosted.window->ready());
                         auto& view = hosted.view->view;
                         EXPECT_EQ(view.set_frame(hosted.view.get(), frame->frame()), Result::kOk);
                         EXPECT_EQ(view.attached(hosted.view.get(), reinterpret_cast<void*>(hosted.window->window()),
                                                 "X11EmbedWindowID"),
                                   Result::kOk);
                         for (guint id : frame->sources())
                             loop.own(id);
                         v3_view_rect size{};
                         EXPECT_EQ(view.get_size(hosted.view.get(), &size), Result::kOk);
                         EXPECT_EQ(size.right - size.left, X11HostWindow::kWidth);
                         EXPECT_EQ(size.bottom - size.top, X11HostWindow::kHeight);
                         hosted.window->fitToView();
                         EXPECT_EQ(view.on_size(hosted.view.get(), &size), Result::kOk);
                         // The view keeps its size: another is answered with it, and not taken.
                         v3_view_rect other{0, 0, 300, 300};
                         EXPECT_EQ(view.check_size_constraint(hosted.view.get(), &other), Result::kOk);
                         EXPECT_EQ(other.right - other.left, X11HostWindow::kWidth);
                         EXPECT_EQ(other.bottom - other.top, X11HostWindow::kHeight);
                         v3_view_rect smaller{0, 0, 300, 300};
                         EXPECT_EQ(view.on_size(hosted.view.get(), &smaller), Result::kFalse);
                         EXPECT_EQ(view.can_resize(hosted.view.get()), Result::kFalse);
                         return true;
                     }});
    steps.push_back({"see the editor drawn in the whole window",
                     [&] { return hosted.view && X11HostWindow::mostlyPainted(hosted.window->pixels()); },
                     kDrawnWithin});
    steps.push_back({"close the view and end the instance", [&] {
                         if (hosted.view && hosted.window)
                             EXPECT_EQ(hosted.view->view.removed(hosted.view.get()), Result::kOk);
                         hosted.view.reset();
                         hosted.plugin.reset();
                         return true;
                     }});
    loop.run(std::move(steps));
    for (const std::string& fault : loop.faults())
        ADD_FAILURE() << fault;
    hosted = {};
    frame->release();
}
} // namespace

// The host's own home and settings, no desktop bus: nothing of a person's.
// The variable with which test programs point the editor at another module
// folder names an empty one: a host's environment never changes where the
// plug-in loads its code from. With --long-home the home is a folder of 200
// characters with the host's temporary folder in it and the bundle
// installed there, as a host finds it in a person's home.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const bool longHome = std::find(argv + 1, argv + argc, std::string("--long-home")) != argv + argc;
    char made[] = "/tmp/glib-host-XXXXXX";
    if (mkdtemp(made) == nullptr)
        return 1;
    const std::string root = made;
    const std::string home = longHome ? root + "/" + std::string(200 - root.size() - 1, 'h') : root;
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        ::setenv(variable, (home + "/" + variable).c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::filesystem::create_directories(home + "/elsewhere/Plugins");
    ::setenv("KELTA_KELTB_MODULE_DIR", (home + "/elsewhere").c_str(), 1);
    if (longHome) {
        std::filesystem::create_directories(home + "/tmp");
        ::setenv("TMPDIR", (home + "/tmp").c_str(), 1);
        bundlePath() = home + "/.vst3/KELTA_KELTB.vst3";
        std::filesystem::create_directories(home + "/.vst3");
        std::filesystem::copy(KELTA_VST3_BUNDLE, bundlePath(), std::filesystem::copy_options::recursive);
    }
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(root);
    return result;
}
