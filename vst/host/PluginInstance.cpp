#include "vst/host/PluginInstance.h"

#include "vst/abi/MemoryStream.h"

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::MemoryStream;

template <class Table>
PluginInstance::Initialised<Table>::~Initialised()
{
    if (ref)
        ref->base.terminate(ref.get());
}

PluginInstance::Connection::~Connection()
{
    if (from && to)
        from->point.disconnect(from.get(), static_cast<v3_connection_point**>(to.get()));
}

std::unique_ptr<PluginInstance> PluginInstance::create(const Module& module, const Tuid& classId,
                                                       v3_funknown** context, std::string& error)
{
    std::unique_ptr<PluginInstance> instance(new PluginInstance);
    auto component = module.create<v3_component_cpp>(classId, v3_component_iid);
    if (!component) {
        error = "the factory made no component of class " + classId.text();
        return nullptr;
    }
    if (component->base.initialize(component.get(), context) != V3_OK) {
        error = "the component refused initialize";
        return nullptr;
    }
    instance->m_component.ref = std::move(component);
    auto const& made = instance->m_component.ref;
    instance->m_processor = made.query<v3_audio_processor_cpp>(v3_audio_processor_iid);

    v3_tuid controllerId{};
    Ref<v3_edit_controller_cpp> controller;
    if (made->comp.get_controller_class_id(made.get(), controllerId) == V3_OK)
        controller = module.create<v3_edit_controller_cpp>(Tuid(controllerId), v3_edit_controller_iid);
    if (!controller) {
        error = "the factory made no edit controller for class " + classId.text();
        return nullptr;
    }
    if (controller->base.initialize(controller.get(), context) != V3_OK) {
        error = "the edit controller refused initialize";
        return nullptr;
    }
    instance->m_controller.ref = std::move(controller);

    auto componentPoint = made.query<v3_connection_point_cpp>(v3_connection_point_iid);
    auto controllerPoint = instance->m_controller.ref.query<v3_connection_point_cpp>(v3_connection_point_iid);
    if (componentPoint && controllerPoint) {
        instance->m_componentToController.from = componentPoint;
        instance->m_componentToController.to = controllerPoint;
        componentPoint->point.connect(componentPoint.get(), static_cast<v3_connection_point**>(controllerPoint.get()));
        instance->m_controllerToComponent.from = controllerPoint;
        instance->m_controllerToComponent.to = componentPoint;
        controllerPoint->point.connect(controllerPoint.get(), static_cast<v3_connection_point**>(componentPoint.get()));
    }

    // The controller reads the component's state from the stream the
    // component wrote it to, rewound.
    auto* const memory = MemoryStream::create();
    auto stream = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(memory->stream());
    auto const& c = instance->m_component.ref;
    if (c->comp.get_state(c.get(), memory->stream()) == V3_OK) {
        memory->seek(0, V3_SEEK_SET, nullptr);
        auto const& e = instance->m_controller.ref;
        e->ctrl.set_component_state(e.get(), memory->stream());
    }
    return instance;
}

PluginInstance::~PluginInstance() = default;

std::optional<std::vector<std::uint8_t>> PluginInstance::componentState() const
{
    auto* const memory = MemoryStream::create();
    auto stream = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(memory->stream());
    auto const& c = m_component.ref;
    if (c->comp.get_state(c.get(), memory->stream()) != V3_OK)
        return std::nullopt;
    return memory->bytes();
}

bool PluginInstance::setComponentState(const std::vector<std::uint8_t>& bytes) const
{
    auto* const memory = MemoryStream::create(bytes);
    auto stream = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(memory->stream());
    auto const& c = m_component.ref;
    if (c->comp.set_state(c.get(), memory->stream()) != V3_OK)
        return false;
    memory->seek(0, V3_SEEK_SET, nullptr);
    auto const& e = m_controller.ref;
    return e->ctrl.set_component_state(e.get(), memory->stream()) == V3_OK;
}

} // namespace VstHost_vst_kelta_keltb
