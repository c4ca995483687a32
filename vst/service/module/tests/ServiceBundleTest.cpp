/*
 * Loads the built service bundle through the host's module loader and drives it as a host and its
 * plug-ins would. A test installs the bundle in a fresh temporary folder, with or without a bridge
 * library beside it, makes the service and its getter from the factory, and registers recording
 * plug-ins with the service the getter returns. The two fakes are reached through function tables,
 * as real objects of a host or plug-in are. The order of calls is initialize, register and
 * unregister, then terminate, whose answer depends on the platform interface the host offers.
 */
#include "vst/abi/Object.h"
#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/host/HostApplication.h"
#include "vst/host/Module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

using namespace VstAbi_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;
using VstHost_vst_kelta_keltb::HostApplication;
using VstHost_vst_kelta_keltb::Module;
namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace fs = std::filesystem;

namespace {

// A plug-in's controller as the service sees it: it records what it is given.
class RecordingPlugin final : public Object {
public:
    static RecordingPlugin* create() { return new RecordingPlugin; }
    void* plugin() { return &m_face; }

    // Both stay null until the service calls the table's last entry, so a null bridge after a
    // registration shows that the plug-in was refused before anything was handed over.
    VstIEditorConnect_vst_kelta_keltb* bridge = nullptr;
    void* libraryHandle = nullptr;

private:
    RecordingPlugin() : m_face(makeFace(&kTable)) {}
    // One face answers both ids because ExternalPluginTable begins with the three v3_funknown
    // entries, so a caller asking for either finds the functions it expects.
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{v3_funknown_iid, &m_face}, {kExternalPluginIid.bytes(), &m_face}}, iid);
    }
    static const ExternalPluginTable kTable;
    Face m_face;
};

// A caller holds only the face pointer, and each entry turns it back into its object with
// of<RecordingPlugin>. The lambdas capture nothing, which is what lets them stand as plain
// function pointers in the table.
const ExternalPluginTable RecordingPlugin::kTable{
    {[](void* s, const v3_tuid iid, void** out) { return of<RecordingPlugin>(s).queryInterface(iid, out); },
     [](void* s) { return of<RecordingPlugin>(s).addRef(); },
     [](void* s) { return of<RecordingPlugin>(s).release(); }},
    [](void* s, VstIEditorConnect_vst_kelta_keltb* bridge, void* handle) -> std::int32_t {
        of<RecordingPlugin>(s).bridge = bridge;
        of<RecordingPlugin>(s).libraryHandle = handle;
        return 0;
    }};

// The host's extensions: a class registry that leads to a platform
// interface, whose answer the test sets.
class FakeHostExtensions final : public Object {
public:
    static FakeHostExtensions* create() { return new FakeHostExtensions; }
    v3_funknown** extension() { return pointer<v3_funknown>(m_classes); }

    // Read at the moment the platform interface is asked, so a test can change the answer between
    // two calls of terminate.
    bool mayUnload = false;

private:
    FakeHostExtensions() : m_classes(makeFace(&kClasses)), m_platform(makeFace(&kPlatform)) {}
    // Both interfaces belong to one object and share one reference count, so the platform face is
    // reached by querying the class registry's face.
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{v3_funknown_iid, &m_classes},
                     {kHostClassesIid.bytes(), &m_classes},
                     {kPlatform2Iid.bytes(), &m_platform}},
                    iid);
    }
    static const v3_funknown kClasses;
    static const Platform2Table kPlatform;
    Face m_classes;
    Face m_platform;
};

const v3_funknown FakeHostExtensions::kClasses{
    [](void* s, const v3_tuid iid, void** out) { return of<FakeHostExtensions>(s).queryInterface(iid, out); },
    [](void* s) { return of<FakeHostExtensions>(s).addRef(); },
    [](void* s) { return of<FakeHostExtensions>(s).release(); }};
// The first three entries are copied from kClasses, so its definition has to stay above this one.
const Platform2Table FakeHostExtensions::kPlatform{
    kClasses, [](void* s) -> v3_bool { return of<FakeHostExtensions>(s).mayUnload; }};

// Gives back the test's reference instead of deleting: the service may hold references of its own,
// and the object goes with the last of them.
template <class T> struct Released {
    void operator()(T* object) const { object->release(); }
};
template <class T> using Owned = std::unique_ptr<T, Released<T>>;

// The service bundle installed in a folder of its own, the test's bridge
// library in the plug-in bundle beside it when asked for.
class ServiceBundleTest : public ::testing::Test {
protected:
    // Failures here are EXPECTs, since gtest's ASSERT macros need a function returning void. The
    // module can therefore come back null, and a test has to assert it before use.
    std::unique_ptr<Module> install(bool withBridge)
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a modifiable string,
        // and root is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "service-bundle-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The folder names are part of the test: the bridge is looked for by replacing the service
        // bundle's folder with its sibling KELTA_KELTB.vst3.
        const fs::path service = root / "KELTA_KELTB_Service.vst3";
        fs::create_directories(service / "Contents/x86_64-linux");
        fs::copy_file(fs::path(SERVICE_BUNDLE) / "Contents/x86_64-linux/KELTA_KELTB_Service.so",
                      service / "Contents/x86_64-linux/KELTA_KELTB_Service.so");
        if (withBridge) {
            fs::create_directories(root / "KELTA_KELTB.vst3/Contents/x86_64-linux");
            fs::copy_file(FAKE_BRIDGE_LIBRARY,
                          root / "KELTA_KELTB.vst3/Contents/x86_64-linux/libvst_kelta_keltb_vstserver.so");
        }
        std::string error;
        auto module = Module::load(service.string(), error);
        EXPECT_TRUE(module) << error;
        return module;
    }

    // Asks the fake library itself for its count. A missing export gives -1, which cannot be
    // mistaken for zero live bridges.
    static int liveBridges(void* handle)
    {
        auto count = reinterpret_cast<int (*)()>(::dlsym(handle, "fakeBridgeLiveObjects"));
        return count != nullptr ? count() : -1;
    }

    // Runs after the test body, when the body's module and references are already gone. The guard
    // covers a test that never called install.
    void TearDown() override
    {
        if (!root.empty())
            fs::remove_all(root);
    }

    fs::path root;
    Owned<HostApplication> host{HostApplication::create("Test host")};
    Owned<FakeHostExtensions> extensions{FakeHostExtensions::create()};
};

} // namespace

TEST_F(ServiceBundleTest, TheFactoryOffersTheServiceThenItsGetterOnceEach)
{
    // No bridge is installed: listing the classes must not depend on one.
    const auto module = install(false);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->factoryInfo().vendor, "Orvane Corporation");
    const auto classes = module->classes();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].id, kServiceClassId);
    EXPECT_EQ(classes[0].category, "Service");
    EXPECT_EQ(classes[0].name, "Orvane KELTA/KELTB Editor VST Assistant");
    EXPECT_EQ(classes[0].version, "1.6.6");
    EXPECT_EQ(classes[1].id, kServiceGetterClassId);
    EXPECT_EQ(classes[1].category, "--------");
    EXPECT_EQ(classes[1].name, "Orvane Patch Harbor");
    for (const auto& c : classes)
        EXPECT_EQ(c.cardinality, 1);
}

TEST_F(ServiceBundleTest, PlugInsRegisterOneAtATimeAndShareTheBridgeUntilTheHostLetsItGo)
{
    const auto module = install(true);
    ASSERT_TRUE(module);
    const auto getter = module->create<ServiceGetterTable>(kServiceGetterClassId, kServiceGetterIid.bytes());
    ASSERT_TRUE(getter);
    EXPECT_EQ(getter->getExtensionVSTService(getter.get()), nullptr) << "no service yet";

    // Set before initialize, so the context passed there already leads to the platform interface.
    host->setExtension(extensions->extension());
    const auto base = module->create<PluginBaseTable>(kServiceClassId, v3_plugin_base_iid);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->base.initialize(base.get(), host->context()), Result::kOk);
    EXPECT_FALSE(base.query<ExtensionServiceTable>(kServiceIid.bytes())) << "reached only through the getter";
    const auto service = Ref<ExtensionServiceTable>::share(getter->getExtensionVSTService(getter.get()));
    ASSERT_TRUE(service);

    Owned<RecordingPlugin> first{RecordingPlugin::create()};
    Owned<RecordingPlugin> second{RecordingPlugin::create()};
    // Despite the name, the answer is true while no plug-in is registered and false while one is.
    EXPECT_TRUE(service->isUsingInstance(service.get()));
    ASSERT_EQ(service->registerPlugin(service.get(), first->plugin()), 0);
    ASSERT_NE(first->bridge, nullptr);
    ASSERT_NE(first->libraryHandle, nullptr);
    EXPECT_FALSE(service->isUsingInstance(service.get()));
    // A registration answers 0 when granted and 1 when refused. The second plug-in is refused
    // because the first is still registered.
    EXPECT_EQ(service->registerPlugin(service.get(), second->plugin()), 1);
    EXPECT_EQ(second->bridge, nullptr);
    // Unregistering a plug-in that holds no registration also answers 0, but it must leave the
    // first one's registration in place.
    EXPECT_EQ(service->unregisterPlugin(service.get(), second->plugin()), 0);
    EXPECT_FALSE(service->isUsingInstance(service.get()));

    EXPECT_EQ(service->unregisterPlugin(service.get(), first->plugin()), 0);
    ASSERT_EQ(service->registerPlugin(service.get(), second->plugin()), 0);
    // The same pointers and a live count of 1 show that the bridge was kept between the plug-ins,
    // not released and made again.
    EXPECT_EQ(second->bridge, first->bridge);
    EXPECT_EQ(second->libraryHandle, first->libraryHandle);
    EXPECT_EQ(liveBridges(first->libraryHandle), 1);

    service->unregisterPlugin(service.get(), second->plugin());
    // No plug-in is registered any more, so the refusal to terminate comes from the host's answer
    // alone.
    extensions->mayUnload = false;
    EXPECT_EQ(base->base.terminate(base.get()), Result::kFalse) << "the host still needs the bridge";
    EXPECT_EQ(liveBridges(first->libraryHandle), 1);
    extensions->mayUnload = true;
    EXPECT_EQ(base->base.terminate(base.get()), Result::kOk);
    EXPECT_EQ(liveBridges(first->libraryHandle), 0);
}

TEST_F(ServiceBundleTest, WithoutTheBridgeLibraryARegistrationIsRefusedAndThePlugInLoadsItItself)
{
    const auto module = install(false);
    ASSERT_TRUE(module);
    const auto base = module->create<PluginBaseTable>(kServiceClassId, v3_plugin_base_iid);
    ASSERT_EQ(base->base.initialize(base.get(), host->context()), Result::kOk);
    const auto getter = module->create<ServiceGetterTable>(kServiceGetterClassId, kServiceGetterIid.bytes());
    const auto service = Ref<ExtensionServiceTable>::share(getter->getExtensionVSTService(getter.get()));
    ASSERT_TRUE(service);
    Owned<RecordingPlugin> plugin{RecordingPlugin::create()};
    EXPECT_EQ(service->registerPlugin(service.get(), plugin->plugin()), 1);
    EXPECT_EQ(plugin->bridge, nullptr);
    // A failed load leaves no registration behind, so the service is free again at once.
    EXPECT_TRUE(service->isUsingInstance(service.get()));
    // No extension was set on this host, so nobody asks to keep the bridge and terminate succeeds.
    EXPECT_EQ(base->base.terminate(base.get()), Result::kOk) << "a host without a platform interface";
}
