#pragma once

#include "vst/abi/Ref.h"
#include "vst/host/Module.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VstHost_vst_kelta_keltb {

// One instance of a plug-in class as a host keeps it: the component and its
// edit controller, both initialised with the host's context and connected
// through their connection points, the controller given the component's
// state. Going away it disconnects both, terminates the controller, then
// the component, and releases them. The module and the context must outlive it.
class PluginInstance {
public:
    // Null with the reason in error when the class cannot be made or
    // initialised; what was made is undone.
    static std::unique_ptr<PluginInstance> create(const Module& module, const Tuid& classId, v3_funknown** context,
                                                  std::string& error);
    ~PluginInstance();

    const Ref<v3_component_cpp>& component() const { return m_component.ref; }
    const Ref<v3_edit_controller_cpp>& controller() const { return m_controller.ref; }
    const Ref<v3_audio_processor_cpp>& processor() const { return m_processor; }

    // The component's state as bytes, and a state given to the component
    // and then to the controller; nothing, or false, when refused.
    std::optional<std::vector<std::uint8_t>> componentState() const;
    bool setComponentState(const std::vector<std::uint8_t>& bytes) const;

private:
    template <class Table>
    struct Initialised {
        Ref<Table> ref;
        ~Initialised();
    };
    struct Connection {
        Ref<v3_connection_point_cpp> from;
        Ref<v3_connection_point_cpp> to;
        ~Connection();
    };
    PluginInstance() = default;

    Initialised<v3_component_cpp> m_component;
    Initialised<v3_edit_controller_cpp> m_controller;
    Ref<v3_audio_processor_cpp> m_processor;
    Connection m_componentToController;
    Connection m_controllerToComponent;
};

} // namespace VstHost_vst_kelta_keltb
