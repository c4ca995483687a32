/*
 * Stands in for the plug-in's surroundings in tests: a loader that hands out the fake bridge's
 * entry points or refuses with a reason, and a host whose context the plug-in's objects are
 * initialised with.
 */
#pragma once

#include "vst/abi/Ref.h"
#include "vst/host/HostApplication.h"
#include "vst/plugin/BridgeLoader.h"
#include "vst/plugin/Controller.h"
#include "vst/plugin/Processor.h"
#include "vst/plugin/tests/Eventually.h"
#include "vst/plugin/tests/HostFakes.h"
#include "vst/plugin/tests/fakebridge/FakeBridge.h"


// A controller and a processor made in the test's process, bound to the
// fake bridge, with a host context (and, when asked, the host's
// application interface of the integration family).
namespace PluginFixture {

using namespace VstPlugin_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::Ref;

class FakeLoader final : public BridgeLoader {
public:
    BridgeBinding load() override
    {
        // A refusal carries null for both the bridge and the observer factory, so the text is all
        // a caller gets.
        if (!available)
            return {nullptr, nullptr, "the test's bridge is not available"};
        BridgeBinding binding;
        getVSTEditorConnectObject(&binding.bridge);
        binding.makeObserver = getVSTObserverObject;
        return binding;
    }
    std::optional<std::string> unavailable() override
    {
        if (available)
            return std::nullopt;
        return "the test's bridge is not available";
    }
    // Read afresh on every call, so a test can clear it after construction, and load() and
    // unavailable() agree.
    bool available = true;
};

struct Host {
    explicit Host(const char* applicationW = nullptr, const char* version = "", bool unicode = true)
        : application(VstHost_vst_kelta_keltb::HostApplication::create("Test Host")),
          context(Ref<v3_funknown>::adopt(application->context()))
    {
        // With a null applicationW no extension is set, and version and unicode go unused.
        if (applicationW != nullptr) {
            auto* extension = HostFakes::HostApplicationW::create(applicationW, version, unicode);
            application->setExtension(extension->unknown());
            extension->release();
        }
    }
    // Must stay declared before context: members initialise in declaration order, and context is
    // obtained through this pointer.
    VstHost_vst_kelta_keltb::HostApplication* application;
    Ref<v3_funknown> context;
};


} // namespace PluginFixture
