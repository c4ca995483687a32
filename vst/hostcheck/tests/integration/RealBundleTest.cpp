// Our test host over the C interfaces with the build's real plug-in bundle:
// the plug-in loads the bridge and the editor's libraries from beside its
// own shared object, the shell its add-ons from the Plugins/ folder below
// them; the plug-in starts the process's GUI thread (the host has no Qt
// application) and meets the simulated instrument over the in-process MIDI
// service. Runs on an X server of its own (scripts/with-xvfb.sh).
#include "vst/abi/HostExtensions.h"
#include "vst/abi/Results.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/ParameterChanges.h"
#include "vst/host/PluginInstance.h"
#include "vst/plugin/tests/HostFakes.h"

#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/SimulatedInstrument.h"

#include "framework/transport/MidiDrivers.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/ModuleLocation.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUuid>

// Xlib after Qt, whose headers its macros would spoil.
#include "vst/hostcheck/tests/MainEditorLook.h"
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;
namespace Result = VstAbi_vst_kelta_keltb::Result;
using InstrumentSim::SimulatedInstrument;

constexpr Tuid kRealProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);
constexpr std::uint32_t kRealVolume1 = 37012000;
// A host of the integration family by its name: it synchronises with the
// instrument at start without a dialog.
constexpr const char* kIntegrationHost = "Nuendo";

// Waits for a condition the bridge's own threads bring about.
bool realBundleWaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(20))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// What the process keeps to its end, as the bridge's GUI thread does: the
// editor's settings and module folders of the run, the MIDI service and
// the instrument on it.
struct RealBundleWorld {
    RealBundleWorld()
    {
        ::setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
        ::setenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit().constData(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // The X server of the run, whatever platform the caller's
        // environment names for other tests: on the offscreen one the
        // bridge refuses views and the host's window would stay black.
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // This host links our libraries itself, so they would name the
        // build's library folder as theirs; in a host that loads them from
        // the bundle it is the bundle's, whose Plugins/ folder the shell scans.
        ::setenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, KELTA_VST3_BUNDLE "/Contents/x86_64-linux", 1);
        choosePorts();
        Transport_vst_kelta_keltb::MidiDrivers::use(service);
    }
    // The user's earlier choice in the editor's preferences: the
    // instrument's port 4 as the editor port, both ways.
    static void choosePorts()
    {
        const QString identifier = SimulatedInstrument::port(SimulatedInstrument::kEditorPort).identifier();
        const QUuid ports[2] = {QUuid::createUuid(), QUuid::createUuid()};
        NS_Utilities_vst_kelta_keltb::EditorSettings preferences;
        for (bool output : {false, true}) {
            const QString direction = output ? QStringLiteral("Output") : QStringLiteral("Input");
            const QString marker = output ? QStringLiteral("<[Out]>") : QStringLiteral("<[Inp]>");
            preferences.setValue(QStringLiteral("/preferences/SystemPorts/%1/portNames").arg(direction),
                                 QStringList{QStringLiteral("4;") + identifier + marker});
            preferences.setValue(QStringLiteral("/preferences/SystemPorts/%1/portIds").arg(direction),
                                 QStringList{ports[output ? 1 : 0].toString()});
        }
        // The editor port's input, output and their names, for hosts other than the standalone one.
        preferences.setValue(QStringLiteral("/preferences/enum522"), ports[0].toString());
        preferences.setValue(QStringLiteral("/preferences/enum523"), ports[1].toString());
        preferences.setValue(QStringLiteral("/preferences/enum524"), identifier);
        preferences.setValue(QStringLiteral("/preferences/enum525"), identifier);
    }
    QTemporaryDir home;
    std::shared_ptr<Transport_vst_kelta_keltb::VirtualMidiDriver> service =
        std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>();
    SimulatedInstrument instrument{service};
};

RealBundleWorld& realBundleWorld()
{
    static RealBundleWorld* const world = new RealBundleWorld;
    return *world;
}

// The files the process has mapped, by their names.
std::map<std::string, std::set<std::string>> realBundleMappedFiles()
{
    std::map<std::string, std::set<std::string>> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::filesystem::path file = line.substr(slash);
        files[file.filename().string()].insert(file.string());
    }
    return files;
}

// Our libraries that the process has mapped from more than one file: a
// second copy would hold process-wide state (the MIDI service, the GUI
// thread) of its own.
std::vector<std::string> realBundleLibrariesMappedTwice()
{
    std::vector<std::string> twice;
    for (const auto& [name, paths] : realBundleMappedFiles())
        if (name.rfind("libvst_kelta_keltb_", 0) == 0 && paths.size() > 1)
            twice.push_back(name);
    return twice;
}

// The add-on libraries of the bundle's Plugins/ folder that the process
// has not mapped from there: the shell refused them, or never looked.
std::vector<std::string> realBundleAddOnsNotLoaded()
{
    const std::filesystem::path folder =
        std::filesystem::path(KELTA_VST3_BUNDLE) / "Contents" / "x86_64-linux" / "Plugins";
    const auto mapped = realBundleMappedFiles();
    std::vector<std::string> missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const auto found = mapped.find(name);
        if (found == mapped.end() || !found->second.count(std::filesystem::canonical(entry.path()).string()))
            missing.push_back(name);
    }
    return missing;
}

// The texts of the menus and their entries in the menu bars of the
// process's windows, read on the GUI thread the plug-in started.
QStringList realBundleMenuTexts()
{
    QStringList texts;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&texts] {
            for (QWidget* top : QApplication::topLevelWidgets())
                for (const QMenuBar* bar : top->findChildren<QMenuBar*>())
                    for (const QAction* menu : bar->actions()) {
                        texts << menu->text();
                        if (menu->menu() != nullptr)
                            for (const QAction* entry : menu->menu()->actions())
                                texts << entry->text();
                    }
        },
        Qt::BlockingQueuedConnection);
    return texts;
}

// The changes the instrument received of one address, in order.
std::vector<QByteArray> realBundleChangesOf(const InstrumentSim::InstrumentAddress& address)
{
    std::vector<QByteArray> values;
    for (const QByteArray& message : realBundleWorld().instrument.received())
        if (auto parsed = InstrumentSim::parse(message); parsed && parsed->status == 0x10 && parsed->address == address)
            values.push_back(parsed->data);
    return values;
}

// The host: a plain program of the integration family (its application
// interface, and the port hand-over once the instance is made), which
// synchronises with the instrument at start without asking. A host of
// another family takes the instrument's ports only with a project it loads.
class ARealBundle : public ::testing::Test {
protected:
    void SetUp() override
    {
        realBundleWorld();
        std::string error;
        module = Module::load(KELTA_VST3_BUNDLE, error);
        ASSERT_TRUE(module) << error;
        application = HostApplication::create("Test Host");
        context = Ref<v3_funknown>::adopt(application->context());
        auto* extension = HostFakes::HostApplicationW::create(kIntegrationHost, "12.0.0", true);
        application->setExtension(extension->unknown());
        extension->release();
    }

    // synchronised: waits until the instance's synchronisation with the
    // instrument at start is over.
    std::unique_ptr<PluginInstance> instance(bool synchronised)
    {
        std::string error;
        auto made = PluginInstance::create(*module, kRealProcessor, static_cast<v3_funknown**>(context.get()), error);
        EXPECT_TRUE(made) << error;
        if (!made)
            return made;
        auto const effect = made->controller().query<VstAbi_vst_kelta_keltb::ExternalEffectUsingSkiTable>(
            VstAbi_vst_kelta_keltb::kExternalEffectUsingSkiIid);
        EXPECT_TRUE(effect);
        if (effect)
            effect->effect.host_ready_for_set_port_connections(effect.get());
        if (!synchronised)
            return made;
        // The synchronisation at start is over once the instrument hears
        // nothing new for a while but the editor's keep-alive messages (the
        // 70 block: active sensing, heartbeat, mode queries).
        std::size_t heard = 0;
        int quiet = 0;
        realBundleWaitFor(
            [&] {
                const auto received = realBundleWorld().instrument.received();
                const std::size_t now = std::size_t(
                    std::count_if(received.begin(), received.end(), [](const QByteArray& message) {
                        const auto parsed = InstrumentSim::parse(message);
                        return !parsed || parsed->address[0] != 0x70;
                    }));
                quiet = now == heard ? quiet + 1 : 0;
                heard = now;
                return quiet >= 100;
            },
            std::chrono::seconds(240));
        return made;
    }

    // Host automation of one parameter through the processor.
    static void automate(const PluginInstance& plugin, std::uint32_t id, double value)
    {
        auto* const changes = ParameterChanges::create();
        v3_param_value_queue** const queue = changes->add(id, nullptr);
        Object::of<ParameterQueue>(queue).addPoint(0, value, nullptr);
        v3_process_data data{};
        data.input_params = changes->changes();
        auto const& processing = plugin.processor();
        EXPECT_EQ(processing->proc.process(processing.get(), &data), Result::kOk);
        changes->release();
    }

    // Automates Volume 1 to the value and waits until the instrument has
    // it; the instrument address of Volume 1, or none. The editor ignores
    // automation while a synchronisation still runs, and the quiet that
    // ends the wait for it can come early on a loaded machine: the value
    // goes again every few seconds until it arrives.
    static std::optional<InstrumentSim::InstrumentAddress> automateVolume(const PluginInstance& plugin, int value)
    {
        const auto sent = [value](const QByteArray& message) {
            auto parsed = InstrumentSim::parse(message);
            return parsed && parsed->status == 0x10 && parsed->data == QByteArray(1, char(value));
        };
        const std::size_t before = realBundleWorld().instrument.received().size();
        std::optional<InstrumentSim::InstrumentAddress> address;
        for (int attempt = 0; attempt < 20 && !address; ++attempt) {
            automate(plugin, kRealVolume1, value / 127.0);
            realBundleWaitFor(
                [&] {
                    const auto received = realBundleWorld().instrument.received();
                    for (std::size_t i = before; i < received.size(); ++i)
                        if (sent(received[i]))
                            address = InstrumentSim::parse(received[i])->address;
                    return address.has_value();
                },
                std::chrono::seconds(3));
        }
        return address;
    }

    std::unique_ptr<Module> module;
    HostApplication* application = nullptr;
    Ref<v3_funknown> context;
};

// One instance, since each synchronises with the instrument at its start.
TEST_F(ARealBundle, PassesAutomationToTheInstrumentAndRestoresTheModelFromTheStateItSaved)
{
    auto const plugin = instance(true);
    ASSERT_TRUE(plugin);
    auto const& controller = plugin->controller();
    EXPECT_EQ(controller->ctrl.get_parameter_count(controller.get()), 225);

    auto const volume = automateVolume(*plugin, 21);
    ASSERT_TRUE(volume) << "Volume 1 = 21 as a parameter change";
    auto const saved = plugin->componentState();
    ASSERT_TRUE(saved);
    ASSERT_GT(saved->size(), 8u) << "a state that holds the document";

    EXPECT_TRUE(realBundleLibrariesMappedTwice().empty())
        << "the bundle's libraries resolve to those the host already has";

    ASSERT_TRUE(automateVolume(*plugin, 99));
    EXPECT_EQ(realBundleChangesOf(*volume).back(), QByteArray(1, char(99)));
    EXPECT_TRUE(plugin->setComponentState(*saved));
    auto const again = plugin->componentState();
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *saved) << "the model of the saved state, not the one automated since";

    // A value the host sets through the controller reaches the instrument
    // from the host's thread, with no audio cycle; the processor's later
    // delivery of the same value sends nothing again (Volume 1 = 99 after
    // it shows that it was taken in turn).
    const auto heard = [&](int value) {
        auto const changes = realBundleChangesOf(*volume);
        return std::count(changes.begin(), changes.end(), QByteArray(1, char(value)));
    };
    ASSERT_EQ(heard(57), 0);
    for (int attempt = 0; attempt < 20 && heard(57) == 0; ++attempt) {
        controller->ctrl.set_parameter_normalised(controller.get(), kRealVolume1, 57 / 127.0);
        realBundleWaitFor([&] { return heard(57) > 0; }, std::chrono::seconds(3));
    }
    ASSERT_EQ(heard(57), 1) << "Volume 1 = 57 through the controller";
    automate(*plugin, kRealVolume1, 57 / 127.0);
    ASSERT_TRUE(automateVolume(*plugin, 99));
    EXPECT_EQ(heard(57), 1) << "the processor's delivery of the value sent it again";
}

TEST_F(ARealBundle, ShowsTheMainEditorFromItsPluginsFolderInTheHostsX11Window)
{
    using VstHostCheck::X11HostWindow;
    X11HostWindow host;
    ASSERT_TRUE(host.ready());
    auto const plugin = instance(false);
    ASSERT_TRUE(plugin);
    auto const& controller = plugin->controller();
    auto* const made = controller->ctrl.create_view(controller.get(), "editor");
    ASSERT_NE(made, nullptr);
    auto const view = Ref<v3_plugin_view_cpp>::adopt(made);
    v3_view_rect size{};
    ASSERT_EQ(view->view.get_size(view.get(), &size), Result::kOk);
    EXPECT_EQ(size.right - size.left, X11HostWindow::kWidth);
    EXPECT_EQ(size.bottom - size.top, X11HostWindow::kHeight);
    ASSERT_EQ(view->view.attached(view.get(), reinterpret_cast<void*>(host.window()), "X11EmbedWindowID"),
              Result::kOk);

    std::vector<std::uint32_t> shown;
    const auto mainEditorShown = [&] {
        shown = host.pixels();
        return VstHostCheck::showsMainEditor(shown);
    };
    const bool shownInTime = realBundleWaitFor(mainEditorShown, std::chrono::seconds(120));
    ASSERT_EQ(shown.size(), std::size_t(X11HostWindow::kWidth) * X11HostWindow::kHeight);
    QImage picture(X11HostWindow::kWidth, X11HostWindow::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < X11HostWindow::kHeight; ++y)
        for (int x = 0; x < X11HostWindow::kWidth; ++x)
            picture.setPixel(x, y, shown[std::size_t(y) * X11HostWindow::kWidth + x]);
    const QString file = QDir::current().filePath(QStringLiteral("real_bundle_editor.png"));
    EXPECT_TRUE(picture.save(file, "PNG")) << qPrintable(file);
    EXPECT_TRUE(shownInTime) << "the main editor fills the host's window";
    for (const VstHostCheck::ViewPlace& place : VstHostCheck::kMainEditorPlaces)
        EXPECT_TRUE(VstHostCheck::shows(shown, place))
            << place.name << ": " << QColor(QRgb(VstHostCheck::pixelAt(shown, place))).name().toStdString();

    EXPECT_EQ(view->view.get_size(view.get(), &size), Result::kOk);
    EXPECT_EQ(size.right - size.left, X11HostWindow::kWidth) << "the main editor keeps the view's size";
    EXPECT_EQ(size.bottom - size.top, X11HostWindow::kHeight);
    const std::vector<std::string> notLoaded = realBundleAddOnsNotLoaded();
    EXPECT_TRUE(notLoaded.empty()) << "add-ons of the bundle not loaded from it: " << ::testing::PrintToString(notLoaded);
    const QStringList menus = realBundleMenuTexts();
    for (const char* entry : {"&New", "&Open...", "&Save", "Save &As...", "&Import...", "Set&up...", "&About"})
        EXPECT_TRUE(menus.contains(QLatin1String(entry)))
            << entry << " is not in the menus: " << qPrintable(menus.join(QStringLiteral(", ")));

    EXPECT_EQ(view->view.removed(view.get()), Result::kOk);
}

} // namespace
