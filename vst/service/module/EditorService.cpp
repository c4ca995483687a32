/*
 * Puts the service and its getter behind the C function tables that the host and the plug-in call.
 * Each table entry turns the raw self pointer back into its object and forwards to a method. The
 * service records itself as the live one when built, the getter hands out that service's
 * interface, and registration passes the shared bridge on to the plug-in.
 */
#include "vst/service/module/EditorService.h"

#include "vst/abi/Results.h"

#include <mutex>

namespace VstService_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;

namespace {

// The module's live service, set and cleared by the service itself.
std::mutex liveServiceMutex;
EditorService* liveService = nullptr;

EditorService& service(void* self)
{
    return Object::of<EditorService>(self);
}

// Lambdas without captures convert to plain function pointers, so one template fills the three
// FUnknown entries for either class.
template <class T> constexpr v3_funknown unknownOf()
{
    return {[](void* s, const v3_tuid iid, void** out) { return Object::of<T>(s).queryInterface(iid, out); },
            [](void* s) { return Object::of<T>(s).addRef(); },
            [](void* s) { return Object::of<T>(s).release(); }};
}

const PluginBaseTable kServiceBase{
    unknownOf<EditorService>(),
    {[](void* s, v3_funknown** context) { return service(s).initialize(context); },
     [](void* s) { return service(s).terminate(); }}};

const ExtensionServiceTable kServiceTable{
    unknownOf<EditorService>(), [](void* s, void* plugin) { return service(s).registerPlugin(plugin); },
    [](void* s, void* plugin) { return service(s).unregisterPlugin(plugin); },
    [](void* s) -> v3_bool { return service(s).isUsingInstance(); }};

// The getter holds nothing between calls, so initialize and terminate simply succeed.
const PluginBaseTable kGetterBase{
    unknownOf<ServiceGetter>(),
    {[](void*, v3_funknown**) { return Result::kOk; }, [](void*) { return Result::kOk; }}};

// The lock is held until the interface pointer has been taken, which makes a service being
// destroyed on another thread wait in its destructor.
const ServiceGetterTable kGetterTable{unknownOf<ServiceGetter>(), [](void*) -> void* {
                                          std::lock_guard lock(liveServiceMutex);
                                          return liveService != nullptr ? liveService->service() : nullptr;
                                      }};

} // namespace

EditorService::EditorService(BridgeLoader load)
    : m_bridge(std::move(load)), m_base(makeFace(&kServiceBase)), m_service(makeFace(&kServiceTable))
{
    std::lock_guard lock(liveServiceMutex);
    liveService = this;
}

EditorService::~EditorService()
{
    std::lock_guard lock(liveServiceMutex);
    // If service B was made after A, the pointer already names B, and the end of A must not clear
    // it.
    if (liveService == this)
        liveService = nullptr;
}

EditorService* EditorService::current()
{
    std::lock_guard lock(liveServiceMutex);
    return liveService;
}

Face* EditorService::faceFor(const v3_tuid iid)
{
    // One face serves both ids because the IPluginBase table begins with the FUnknown entries.
    return find({{v3_funknown_iid, &m_base}, {v3_plugin_base_iid, &m_base}}, iid);
}

v3_result EditorService::initialize(v3_funknown** context)
{
    // Binds registration to the calling thread, even if the host offers no context.
    m_bridge.initialize();
    void* classes = nullptr;
    // The host's class interface is optional: without it initialize still succeeds, and
    // hostLetsBridgeGo finds no platform to ask.
    if (context != nullptr &&
        (*context)->query_interface(context, kHostClassesIid.bytes(), &classes) == Result::kOk)
        m_hostClasses = Ref<v3_funknown>::adopt(classes);
    return Result::kOk;
}

bool EditorService::hostLetsBridgeGo() const
{
    const auto platform = m_hostClasses.query<Platform2Table>(kPlatform2Iid.bytes());
    // A host without this interface has no say, which counts as consent.
    return !platform || platform->mayUnloadEditorLibrary(platform.get());
}

v3_result EditorService::terminate()
{
    // Refusing here leaves both the bridge and the host reference in place, so the host can call
    // terminate again later.
    if (!hostLetsBridgeGo())
        return Result::kFalse;
    // The host has already agreed above, hence false. The host reference goes last because the
    // question above needs it.
    m_bridge.terminate(false);
    m_hostClasses.reset();
    return Result::kOk;
}

std::int32_t EditorService::registerPlugin(void* plugin)
{
    // A null plug-in is refused inside, so the pointer is not null when it is read below.
    const auto grant = m_bridge.registerPlugin(plugin);
    if (!grant)
        return 1;
    // An interface pointer points at an object whose first word is the address of its function
    // table. The service's mutex is already released here, so setPluginInfo may call back into the
    // service without a deadlock.
    auto* const table = *static_cast<const ExternalPluginTable* const*>(plugin);
    table->setPluginInfo(plugin, grant->bridge, grant->libraryHandle);
    return 0;
}

std::int32_t EditorService::unregisterPlugin(void* plugin)
{
    m_bridge.unregisterPlugin(plugin);
    return 0;
}

bool EditorService::isUsingInstance() const
{
    // The answer is true while no plug-in is registered and false while one holds the bridge.
    return m_bridge.isFree();
}

ServiceGetter::ServiceGetter() : m_base(makeFace(&kGetterBase)), m_getter(makeFace(&kGetterTable)) {}

Face* ServiceGetter::faceFor(const v3_tuid iid)
{
    // Unlike the service, the getter also answers for its own interface, through a second face
    // with its own table.
    return find(
        {{v3_funknown_iid, &m_base}, {v3_plugin_base_iid, &m_base}, {kServiceGetterIid.bytes(), &m_getter}},
        iid);
}

} // namespace VstService_vst_kelta_keltb
