#pragma once

#include "console/host/VstIControllerInterface.h"
#include "vst/abi/HostExtensions.h"
#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"
#include "vst/abi/Tables.h"
#include "vst/plugin/BridgeLoader.h"
#include "vst/plugin/BridgeTokens.h"
#include "vst/plugin/EditorParameter.h"
#include "vst/plugin/HostCalls.h"
#include "vst/plugin/HostDetection.h"
#include "vst/plugin/HostPortCalls.h"
#include "vst/plugin/RoutingWatch.h"
#include "vst/plugin/ServiceRegistration.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;

// The plug-in's edit controller: binds one plug-in instance to the editor
// system through its own bridge, offers the host 225 parameters in 17
// units and the root unit, tells its processor the bridge's token, and
// makes the editor view.
//
// Threads: the host calls on its main thread, and every such call first
// runs the host calls that wait (HostCalls), as the open view's run-loop
// timer does. The bridge calls the VstIControllerInterface operations and
// the observers' callbacks on its own threads: they touch only atomics, the
// queue of host calls and the port calls that wait for the host's thread
// (HostPortCalls).
class Controller final : public Object, public VstIControllerInterface_vst_kelta_keltb {
public:
    static Controller* create(BridgeLoader& loader) { return new Controller(loader); }
    v3_edit_controller** controller() { return pointer<v3_edit_controller>(m_controller); }

    // Host side.
    v3_result initialize(v3_funknown** context);
    v3_result terminate();
    v3_result connect(v3_connection_point** other);
    v3_result disconnect(v3_connection_point** other);
    v3_result setState(v3_bstream** stream);
    std::int32_t parameterCount();
    // The units while a bridge is bound, none without: an instance that
    // refused to start answers as no controller would.
    std::int32_t unitCount() const;
    v3_result unitInfo(std::int32_t index, v3_unit_info* info) const;
    v3_result parameterInfo(std::int32_t index, v3_param_info* info);
    v3_result textOf(v3_param_id id, double normalized, std::int16_t* text);
    v3_result valueOf(v3_param_id id, const std::int16_t* text, double* normalized);
    double plainOf(v3_param_id id, double normalized);
    double normalizedOf(v3_param_id id, double plain);
    double normalized(v3_param_id id);
    v3_result setNormalized(v3_param_id id, double value);
    v3_result setComponentHandler(v3_component_handler** handler);
    v3_plugin_view** createView(const char* name);
    v3_result hostReadyForSetPortConnections();
    // The host's change of its track selection, a track's routing or its channel.
    void routingChanged(v3_funknown** changed, std::int32_t message);

    // The service's hand-over while registering (IExternalPlugin).
    std::int32_t setPluginInfo(Bridge* bridge, void* library);
    // Whether the bridge is the host-integration service's.
    bool registeredWithService() const { return m_registration.registered(); }

    // Runs the host calls that wait and ends edits gone quiet (host thread).
    void serviceHost();
    // The open view's run-loop timer (the host's UI thread, never inside a
    // call of the host's): tells the host that a state it loaded changed
    // parameter values (a restart), sends it once more, in an edit of its
    // own, the newest value of each parameter whose host may have kept an
    // older one (EditEchoes::settle), then serves the host. Without an open
    // view the host reads back the values of a state it loaded itself.
    void tick();
    // The bridge while one is bound (host thread).
    Bridge* bridge() const { return m_bridge; }
    VSTHostType_vst_kelta_keltb::HostType hostType() const { return m_hostType; }
    const HostCalls& hostCalls() const { return m_hostCalls; }
    const EditorParameter* parameter(std::uint32_t id) const;

    // The bridge's calls.
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override;
    void setAudioPortList(const char* const* identifiers) override;
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override;
    void setMidiOutPort(const char* identifier) override;
    void editorPartSyncMidiCh(unsigned int part) override;
    void storeUserBank(int bank, int number) override;
    void setVSTManageParameter(unsigned int paramId, int value) override;
    void setInitialStartFileLoad(bool starting) override;
    bool isConnectAudioPort() override;
    bool isSetVSTValue(unsigned int paramId, double normalized, std::uint64_t order, int& value) override;
    void hostStateLoading(std::uint64_t order) override;
    void hostStateLoaded() override;
    void changeLatencyTrigger() override;
    bool isConnectAudioPortHost() override;
    bool isHostReadyForSetPort() override;

    // The observers' callbacks; userData is the controller.
    static void editorValueChange(void* userData, unsigned int paramId, int value);
    static void editorEditFlagChange(void* userData, unsigned int paramId, int value);
    static void editorBeginEdit(void* userData, unsigned int paramId);
    static void editorEndEdit(void* userData, unsigned int paramId);

private:
    explicit Controller(BridgeLoader& loader);
    ~Controller() override;
    Face* faceFor(const v3_tuid iid) override;
    void detectHost();
    // The service's bridge, or one of our own from the loader; false, with
    // the loader's reason, without either.
    bool bindBridge(v3_funknown** context, std::string& failure);
    void createParameters();
    EditorParameter* lookup(std::uint32_t id) const;
    // A value the editor reports; a changed one is stored and, when asked,
    // edited in the host. While a host state loads, a state's value instead.
    void takeEditorValue(std::uint32_t paramId, int value, bool tellHost);
    // A host state's value, reported while it loads: the host learns of it
    // by a restart, not an edit. A parameter a later arrival set keeps that
    // value, given to the document again.
    void takeStateValue(EditorParameter& parameter, int value, std::uint64_t stateOrder);
    // Sends the host the value in an edit of its own.
    void queueEdit(std::uint32_t paramId, const EditorParameter& parameter, int value);
    // Sends the host once more the newest value the editor sent, when a refused echo asks for it.
    void resend(std::uint32_t paramId, const EditorParameter& parameter, const EditEchoes::Verdict& verdict);
    bool sendToProcessor(const char* id, const char* attribute, const void* data, std::uint32_t size,
                         const char* flagAttribute = nullptr, std::int64_t flag = 0);
    void releaseBridge();
    bool unicodeHost() const;
    void followTrackChannel(std::int64_t channel);

    BridgeLoader& m_loader;
    Ref<v3_funknown> m_context;
    Ref<VstAbi_vst_kelta_keltb::HostApplicationWTable> m_hostW;
    HostDetection m_host;
    VSTHostType_vst_kelta_keltb::HostType m_hostType = VSTHostType_vst_kelta_keltb::kOtherHost;
    ServiceRegistration m_registration;
    Bridge* m_lentBridge = nullptr;
    void* m_lentLibrary = nullptr;
    Bridge* m_bridge = nullptr;
    BridgeEntryPoints_vst_kelta_keltb::GetObserverObject m_makeObserver = nullptr;
    BridgeTokens::Token m_token = 0;
    std::vector<VstIObserver_vst_kelta_keltb*> m_observers;
    std::vector<std::unique_ptr<EditorParameter>> m_parameters;
    std::map<std::uint32_t, EditorParameter*> m_byId;
    Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable> m_handler;
    Ref<v3_connection_point_cpp> m_processor;
    HostCalls m_hostCalls;
    HostPortCalls m_ports;
    std::atomic<bool> m_initialStartFileLoad{false};
    std::atomic<bool> m_hostReadyForPorts{false};
    // The arrival order of the host state that loads now; 0 while none does
    // (the bridge's thread, between hostStateLoading and hostStateLoaded).
    std::atomic<std::uint64_t> m_loadingState{0};
    std::atomic<bool> m_stateChangedValues{false};
    // A loaded state changed values: the view's timer tells the host so (tick).
    std::atomic<bool> m_valuesRestart{false};
    RoutingWatch m_routing{[this](std::int64_t channel) { followTrackChannel(channel); }};
    Face m_controller;
    Face m_connection;
    Face m_units;
    Face m_effect;
    Face m_external;
    Face m_dependent;
};

} // namespace VstPlugin_vst_kelta_keltb
