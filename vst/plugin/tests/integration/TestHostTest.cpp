// Our test host over the C interfaces: it loads the bundle's shared object
// from a test bundle whose bridge library is the fake one, as a host would.
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/host/EventList.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"
#include "vst/host/ParameterChanges.h"
#include "vst/host/PluginInstance.h"
#include "vst/plugin/tests/Eventually.h"
#include "vst/plugin/tests/HostFakes.h"
#include "vst/plugin/tests/fakebridge/FakeBridge.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <stdlib.h>

using namespace VstHost_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;
namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

// The factory lists the class with this id first and the controller's second. Tests pass it to
// PluginInstance::create, or create the component from it directly.
constexpr Tuid kProcessor = Tuid::fromWords(0xA1E43FCB, 0xF50A4906, 0xBCBDFED1, 0x2647F23B);
constexpr Tuid kController = Tuid::fromWords(0xDC431DBC, 0x25CC49B5, 0x8A8739D5, 0x7185168D);
// Parameter ids as the host sees them. The first is also parameter 0 of the controller, titled
// "Volume 1", and it appears in decimal in the texts the recording handler keeps.
constexpr std::uint32_t kVolume1 = 37012000;
constexpr std::uint32_t kCutoff2 = 37053001;
constexpr std::uint32_t kPan1 = 37013000;


// Gives null when the bundle does not load. The check is an EXPECT because ASSERT cannot be used
// in a function that returns a value, so each caller asserts the pointer before using it.
std::unique_ptr<Module> loadTestBundle()
{
    std::string error;
    auto module = Module::load(KELTA_TEST_BUNDLE, error);
    EXPECT_TRUE(module) << error;
    return module;
}

// One run of the test host: with the host's own application interface of
// the integration family, or without it as any other host.
struct HostKind {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    bool extensions;
};
// Each TEST_P body runs once per HostKind. SetUp prepares the module and the host context, and a
// body then makes its plug-in through instance(). A plug-in made there is a local of the body, so
// it is gone before the members below are destroyed.
class TestHost : public ::testing::TestWithParam<HostKind> {
protected:
    void SetUp() override
    {
        // The limits are static in the fake library and outlive a test, so they return to 0 to 127
        // first. The pan then gets 1 to 127, before any plug-in exists that could ask for them.
        FakeBridge::resetLimits();
        FakeBridge::setLimits(kPan1, 1, 127);
        module = loadTestBundle();
        ASSERT_TRUE(module);
        application = HostApplication::create("Test Host");
        // The context takes over the reference that came with the new application. The raw
        // application pointer stays usable only while this reference is held.
        context = Ref<v3_funknown>::adopt(application->context());
        if (GetParam().extensions) {
            auto* extension = HostFakes::HostApplicationW::create("Test Host", "1.0.0", true);
            application->setExtension(extension->unknown());
            // The fixture drops its own reference once the application has been given the
            // extension, and keeps no pointer to it.
            extension->release();
        }
    }
    // Reports a failure with the host's error text and still returns the null pointer, so a body
    // must assert the result before it goes on.
    std::unique_ptr<PluginInstance> instance()
    {
        std::string error;
        auto made = PluginInstance::create(*module, kProcessor, static_cast<v3_funknown**>(context.get()), error);
        EXPECT_TRUE(made) << error;
        return made;
    }

    // Declared first and so destroyed last: the context is released while the module is still
    // there.
    std::unique_ptr<Module> module;
    HostApplication* application = nullptr;
    Ref<v3_funknown> context;
};

TEST(TestHostFactory, DescribesTheVendorAndBothClasses)
{
    auto const module = loadTestBundle();
    ASSERT_TRUE(module);
    FactoryInfo const info = module->factoryInfo();
    EXPECT_EQ(info.vendor, "Orvane Corporation");
    EXPECT_EQ(info.url, "");
    EXPECT_EQ(info.flags, 0);

    auto const classes = module->classes();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].id, kProcessor);
    EXPECT_EQ(classes[0].name, "KELTA/KELTB VST");
    EXPECT_EQ(classes[0].category, "Audio Module Class");
    EXPECT_EQ(classes[0].subCategories, "Instrument|External|OnlyRT|DSPBased");
    EXPECT_EQ(classes[0].classFlags, 2u);
    EXPECT_EQ(classes[1].id, kController);
    EXPECT_EQ(classes[1].name, "KELTA/KELTB VST Controller");
    EXPECT_EQ(classes[1].category, "Component Controller Class");
    EXPECT_EQ(classes[1].subCategories, "");
    for (ClassInfo const& c : classes) {
        EXPECT_EQ(c.cardinality, 0x7FFFFFFF);
        EXPECT_EQ(c.version, "1.6.6");
        EXPECT_EQ(c.sdkVersion, "VST 3.5.0");
        EXPECT_EQ(c.vendor, "Orvane Corporation");
    }
    EXPECT_TRUE(module->create<v3_audio_processor_cpp>(kProcessor, v3_audio_processor_iid));
    EXPECT_TRUE(module->create<v3_edit_controller_cpp>(kController, v3_edit_controller_iid));
    // An id the factory does not list gives an empty reference instead of an object.
    EXPECT_FALSE(module->create<v3_edit_controller_cpp>(Tuid::fromWords(1, 2, 3, 4), v3_edit_controller_iid));

    // The module's one factory, one more reference for every caller.
    void* const self = dlopen(Module::binaryPath(KELTA_TEST_BUNDLE).c_str(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD finds only a library already in the process. A null handle would mean that the
    // module had loaded its binary from another path.
    ASSERT_NE(self, nullptr);
    auto const get = reinterpret_cast<v3_plugin_factory** (*)()>(dlsym(self, "GetPluginFactory"));
    auto const first = Ref<v3_plugin_factory_cpp>::adopt(get());
    auto const second = Ref<v3_plugin_factory_cpp>::adopt(get());
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), module->factory().get());
    // Gives back the count the dlopen above added. The module was declared earlier than the two
    // factory references, so it outlives them and they can still call into the library when they
    // are released.
    dlclose(self);
}

TEST(TestHostFactory, TheBundleLinksNoneOfOurLibrariesAndExportsOnlyItsEntries)
{
    std::string const binary = Module::binaryPath(KELTA_VST3_BUNDLE);
    // Runs a shell command and returns all it printed, or an empty text when the pipe cannot be
    // opened.
    auto const output = [](const std::string& command) {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                text += buffer;
            pclose(pipe);
        }
        return text;
    };
    std::string const needed = output("readelf -d '" + binary + "'");
    // Must come before the search for our libraries: with empty output that search would find
    // nothing and pass without having examined the binary.
    ASSERT_NE(needed.find("NEEDED"), std::string::npos) << "readelf could read " << binary;
    EXPECT_EQ(needed.find("libvst_kelta_keltb"), std::string::npos) << needed;
    // The awk filter keeps global functions in the text section, and sorting makes the order
    // independent of the symbol table.
    std::string const exported = output("nm -D --defined-only '" + binary + "' | awk '$2 == \"T\" {print $3}' | sort");
    EXPECT_EQ(exported, "GetPluginFactory\nModuleEntry\nModuleExit\n");
}

TEST_P(TestHost, RunsTwoInstancesEachWithItsOwnBridge)
{
    // Counted first so that the test does not depend on bridges already alive. The list is oldest
    // first, so with a count of n the two new bridges are at n and n + 1.
    std::size_t const before = FakeBridge::alive().size();
    auto first = instance();
    auto second = instance();
    ASSERT_TRUE(first && second);
    auto const bridges = FakeBridge::alive();
    ASSERT_EQ(bridges.size(), before + 2);
    FakeBridge* const bridgeOfFirst = bridges[before];
    FakeBridge* const bridgeOfSecond = bridges[before + 1];
    EXPECT_NE(bridgeOfFirst->processor(), bridgeOfSecond->processor());
    EXPECT_TRUE(bridgeOfFirst->called("connectSimpleNotifier"));
    EXPECT_EQ(bridgeOfFirst->getVSTHostType(), VSTHostType_vst_kelta_keltb::kOtherHost);

    for (auto const* each : {first.get(), second.get()}) {
        auto const& controller = each->controller();
        EXPECT_EQ(controller->ctrl.get_parameter_count(controller.get()), 225);
        v3_param_info info{};
        controller->ctrl.get_parameter_info(controller.get(), 0, &info);
        EXPECT_EQ(info.param_id, kVolume1);
        EXPECT_EQ(Utf16::toUtf8(info.title), "Volume 1");
        auto const units = controller.query<v3_unit_information_cpp>(v3_unit_information_iid);
        ASSERT_TRUE(units);
        EXPECT_EQ(units->unit.get_unit_count(units.get()), 17);
    }
    // Only the second instance goes, so exactly one bridge more than at the start must remain.
    second.reset();
    EXPECT_EQ(FakeBridge::alive().size(), before + 1) << "an instance gives its bridge back";
}

TEST_P(TestHost, TypedTextsFollowTheParsers)
{
    auto const plugin = instance();
    ASSERT_TRUE(plugin);
    auto const& controller = plugin->controller();
    struct Case {
        std::uint32_t id;
        const char* text;
        double plain; // < 0: refused
    };
    // Both controls are centred on 64 here: "+10" gives 74, "L20" gives 64 - 20 = 44 and "R20"
    // gives 64 + 20 = 84. "Q5" fits no form the cutoff accepts.
    const Case cases[] = {{kCutoff2, "+10", 74}, {kPan1, "L20", 44}, {kPan1, "R20", 84}, {kCutoff2, "Q5", -1}};
    for (Case const& c : cases) {
        v3_str_128 text{};
        Utf16::fromUtf8(c.text, text);
        double normalized = -1;
        v3_result const result = controller->ctrl.get_parameter_value_for_string(controller.get(), c.id, text, &normalized);
        // One comparison covers both outcomes: a text with a plain value must be accepted and one
        // with -1 refused. The conversion back is checked only for accepted texts, since a refused
        // one has no value.
        ASSERT_EQ(result == Result::kOk, c.plain >= 0) << c.text;
        if (c.plain >= 0) {
            EXPECT_EQ(controller->ctrl.normalised_parameter_to_plain(controller.get(), c.id, normalized), c.plain)
                << c.text;
        }
    }
}

TEST_P(TestHost, KeepsTheDocumentThroughTheProject)
{
    auto const plugin = instance();
    ASSERT_TRUE(plugin);
    // The newest bridge is last in the list, so this is the one of the plug-in just made.
    FakeBridge* const bridge = FakeBridge::alive().back();
    // With no document the state is only its eight leading bytes, all zero. The five letters set
    // below make it 8 + 5 = 13 bytes.
    EXPECT_EQ(plugin->componentState(), std::vector<std::uint8_t>(8, 0));

    bridge->setDocument({'m', 'o', 'd', 'e', 'l'});
    auto const saved = plugin->componentState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 13u);

    // Emptied so that the letters found afterwards can only have come from the saved state.
    bridge->setDocument({});
    EXPECT_TRUE(plugin->setComponentState(*saved));
    EXPECT_EQ(bridge->document(), (std::vector<char>{'m', 'o', 'd', 'e', 'l'}));
    std::vector<std::uint8_t> versionOne = *saved;
    versionOne[0] = 1;
    EXPECT_TRUE(plugin->setComponentState(versionOne)) << "another version is accepted and ignored";
}

TEST_P(TestHost, AutomationAndEditsTravelBetweenHostAndBridge)
{
    auto const plugin = instance();
    ASSERT_TRUE(plugin);
    FakeBridge* const bridge = FakeBridge::alive().back();
    auto const& processing = plugin->processor();
    ASSERT_TRUE(processing);

    auto* const changes = ParameterChanges::create();
    v3_param_value_queue** const queue = changes->add(kVolume1, nullptr);
    Object::of<ParameterQueue>(queue).addPoint(0, 0.5, nullptr);
    v3_process_data data{};
    data.input_params = changes->changes();
    EXPECT_EQ(processing->proc.process(processing.get(), &data), Result::kOk);
    changes->release();
    // The value need not have reached the bridge when process returns, so the test waits for it.
    // Half of the range 0 to 127 is 63.5, which arrives as 64.
    ASSERT_TRUE(eventually([&] { return !bridge->values().empty(); }));
    EXPECT_EQ(bridge->values().front(), (std::pair<unsigned, int>{kVolume1, 64}));

    auto* const handler = HostFakes::RecordingHandler::create();
    auto const& controller = plugin->controller();
    controller->ctrl.set_component_handler(controller.get(), handler->handler());
    static_cast<FakeObserver*>(bridge->observers()[0])->editorChanges(127);
    // An edit in the editor is not reported to the host at once. It waits until the host next
    // calls the controller, here by reading a value, and then arrives as begin, perform and end in
    // that order. The editor value 127 is the top of the range, so it is performed as 1.0000.
    EXPECT_TRUE(handler->calls.empty());
    controller->ctrl.get_parameter_normalised(controller.get(), kVolume1);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"begin 37012000", "perform 37012000 1.0000",
                                                        "end 37012000"}));
    // The controller is told to forget the handler before the test gives up its reference to it.
    controller->ctrl.set_component_handler(controller.get(), nullptr);
    handler->release();
}

// The plug-in's bundle copied without its bridge library: the processor
// refuses to start, so a host treats the plug-in as missing and keeps what
// it saved of it.
TEST(TestHostWithoutTheBridgeLibrary, FindsTheProcessorRefusingToStart)
{
    namespace fs = std::filesystem;
    // A writable array, because mkdtemp replaces the six X characters in place with the name it
    // chose.
    char folder[] = "/tmp/bundle-without-bridge-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    fs::path const copy = fs::path(folder) / "KELTA_KELTB.vst3";
    fs::copy(KELTA_TEST_BUNDLE, copy, fs::copy_options::recursive);
    // remove returns true only when the file was there, so a wrong path stops the test here and
    // does not leave a bundle that still has its bridge.
    ASSERT_TRUE(fs::remove(copy / "Contents/x86_64-linux/libvst_kelta_keltb_vstserver.so"));
    {
        std::string error;
        auto const module = Module::load(copy.string(), error);
        // Loading the module must still succeed: the missing library shows only when the component
        // is initialized.
        ASSERT_TRUE(module) << error;
        auto* const application = HostApplication::create("Test Host");
        auto const context = Ref<v3_funknown>::adopt(application->context());
        EXPECT_FALSE(PluginInstance::create(*module, kProcessor, static_cast<v3_funknown**>(context.get()), error));
        EXPECT_EQ(error, "the component refused initialize");
    }
    fs::remove_all(folder);
}

// A bridge library that makes no bridge leaves the processor unbound; the
// project the host gave it comes back unchanged at the host's next save.
TEST(TestHostWithoutABridge, GetsBackTheStateItGaveTheProcessor)
{
    auto const module = loadTestBundle();
    ASSERT_TRUE(module);
    auto* const application = HostApplication::create("Test Host");
    auto const context = Ref<v3_funknown>::adopt(application->context());
    // The flag is static in the library and affects every bridge requested after it, so it is set
    // before the plug-in is created and cleared at the end for the tests that follow.
    FakeBridge::setMakesNone(true);
    std::string error;
    EXPECT_FALSE(PluginInstance::create(*module, kProcessor, static_cast<v3_funknown**>(context.get()), error));
    EXPECT_EQ(error, "the edit controller refused initialize");

    // The complete instance fails at its controller, so the test drives the processor's component
    // alone. That one must accept initialize even without a bridge.
    auto const component = module->create<v3_component_cpp>(kProcessor, v3_component_iid);
    ASSERT_TRUE(component);
    ASSERT_EQ(component->base.initialize(component.get(), static_cast<v3_funknown**>(context.get())), Result::kOk);
    // Laid out like a saved state: eight leading bytes, in which the 5 matches the number of
    // letters that follow. With no bridge to hold the document, get_state must return these 13
    // bytes exactly.
    std::vector<std::uint8_t> document = {0, 0, 0, 0, 5, 0, 0, 0, 'm', 'o', 'd', 'e', 'l'};
    auto* const given = VstAbi_vst_kelta_keltb::MemoryStream::create(document);
    auto const givenRef = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(given->stream());
    EXPECT_EQ(component->comp.set_state(component.get(), given->stream()), Result::kOk);
    auto* const saved = VstAbi_vst_kelta_keltb::MemoryStream::create();
    auto const savedRef = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(saved->stream());
    EXPECT_EQ(component->comp.get_state(component.get(), saved->stream()), Result::kOk);
    EXPECT_EQ(saved->bytes(), document);
    component->base.terminate(component.get());
    FakeBridge::setMakesNone(false);
}

// Runs every TEST_P above twice, with "without" or "with" at the end of its name. The plain TEST
// cases run once.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutHostExtensions, TestHost,
                         ::testing::Values(HostKind{"without", false}, HostKind{"with", true}),
                         [](const ::testing::TestParamInfo<HostKind>& info) { return std::string(info.param.what); });

} // namespace
