/*
 * Keeps one loaded bridge and lends it to one plug-in at a time. The loader runs at the first
 * accepted registration, and its result stays through unregistering until terminate drops it. The
 * owner thread, the loaded bridge and the registered plug-in are all read and changed under one
 * mutex.
 */
#include "vst/service/SharedBridge.h"

#include <utility>

namespace VstService_vst_kelta_keltb {

namespace {

// Declaration order: the library outlives its bridge.
class LibraryBridge : public LoadedBridge {
public:
    LibraryBridge(std::unique_ptr<BridgeLibrary> library, BridgeObject bridge)
        : m_library(std::move(library)), m_bridge(std::move(bridge))
    {
    }
    VstIEditorConnect_vst_kelta_keltb* bridge() const override { return m_bridge.get(); }
    void* libraryHandle() const override { return m_library->handle(); }

private:
    std::unique_ptr<BridgeLibrary> m_library;
    BridgeObject m_bridge;
};

} // namespace

BridgeLoader bridgeLoaderAt(std::string path, std::function<void(const std::string&)> log)
{
    // Nothing is loaded here; the returned function does the work, and can be called again after a
    // failure.
    return [path = std::move(path), log = std::move(log)]() -> std::unique_ptr<LoadedBridge> {
        std::string error;
        auto library = BridgeLibrary::open(path, error);
        BridgeObject bridge = library ? library->makeBridge() : nullptr;
        if (library && !bridge)
            error = path + " made no bridge object";
        if (!bridge) {
            if (log)
                log(error);
            return nullptr;
        }
        return std::make_unique<LibraryBridge>(std::move(library), std::move(bridge));
    };
}

SharedBridge::SharedBridge(BridgeLoader load) : m_load(std::move(load)) {}

void SharedBridge::initialize()
{
    std::lock_guard lock(m_mutex);
    m_owner = std::this_thread::get_id();
}

std::optional<SharedBridge::Grant> SharedBridge::registerPlugin(const void* plugin)
{
    std::lock_guard lock(m_mutex);
    // Before initialize, m_owner is empty and equals no thread id, so this test refuses then too.
    // A plug-in already registered is also refused if it registers again.
    if (plugin == nullptr || m_registered != nullptr || m_owner != std::this_thread::get_id())
        return std::nullopt;
    if (!m_loaded)
        m_loaded = m_load();
    if (!m_loaded)
        return std::nullopt;
    // Set only once a bridge exists, so a failed load leaves the place free for the next attempt.
    m_registered = plugin;
    return Grant{m_loaded->bridge(), m_loaded->libraryHandle()};
}

void SharedBridge::unregisterPlugin(const void* plugin)
{
    std::lock_guard lock(m_mutex);
    // A late call from a plug-in that was refused must not end the registration of another.
    if (plugin == m_registered)
        m_registered = nullptr;
}

bool SharedBridge::isFree() const
{
    std::lock_guard lock(m_mutex);
    return m_registered == nullptr;
}

bool SharedBridge::terminate(bool hostStillNeedsBridge)
{
    std::lock_guard lock(m_mutex);
    if (hostStillNeedsBridge)
        return false;
    // The owner thread is kept, so a later registration on it loads the bridge anew. Pointers
    // handed out in a Grant must not be used past this point.
    m_loaded.reset();
    m_registered = nullptr;
    return true;
}

} // namespace VstService_vst_kelta_keltb
