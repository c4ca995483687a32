#pragma once

#include "vst/service/BridgeLibrary.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace VstService_vst_kelta_keltb {

// One bridge object and the library it came from, as the service keeps them
// across plug-in instances. The bridge goes before its library.
class LoadedBridge {
public:
    virtual ~LoadedBridge() = default;
    virtual VstIEditorConnect_vst_kelta_keltb* bridge() const = 0;
    virtual void* libraryHandle() const = 0;
};

// Loads the bridge library and makes its bridge; none when either fails.
using BridgeLoader = std::function<std::unique_ptr<LoadedBridge>()>;

// The bridge library's loader at an absolute path; failures go to the log.
BridgeLoader bridgeLoaderAt(std::string path, std::function<void(const std::string&)> log);

// The host-integration service's bridge: loaded at the first registration,
// then handed to one registered plug-in instance at a time, and kept while
// instances come and go until the host ends the service.
//
// Threads: registrations are taken only on the thread that initialised the
// service (the host's main thread); every operation may be called on any
// thread and takes the service's mutex, which is held while the bridge
// library loads and while it goes.
class SharedBridge {
public:
    struct Grant {
        VstIEditorConnect_vst_kelta_keltb* bridge;
        void* libraryHandle;
    };

    explicit SharedBridge(BridgeLoader load);

    // Makes the calling thread the one that may register.
    void initialize();
    // The bridge for the plug-in, which becomes the registered one; none for
    // a null plug-in, while another one is registered, on any thread but the
    // initialising one, before initialize, or when the bridge cannot be
    // loaded (the next registration tries again).
    std::optional<Grant> registerPlugin(const void* plugin);
    // Forgets the plug-in if it is the registered one; the bridge stays.
    void unregisterPlugin(const void* plugin);
    // True while no plug-in is registered.
    bool isFree() const;
    // Releases the bridge and closes its library, unless the host still
    // needs them: then nothing changes and the answer is false.
    bool terminate(bool hostStillNeedsBridge);

private:
    const BridgeLoader m_load;
    mutable std::mutex m_mutex;
    std::optional<std::thread::id> m_owner;
    std::unique_ptr<LoadedBridge> m_loaded;
    const void* m_registered = nullptr;
};

} // namespace VstService_vst_kelta_keltb
