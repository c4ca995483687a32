#include "model/cma/trees/RemoteParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

RemoteParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), templateName(this, "templateName"), vstiName(this, "vstiName"),
      param8(spec8, this, "param8")
{
}

RemoteParameterModel::CommonNode::~CommonNode() = default;

void RemoteParameterModel::CommonNode::initialize(bool force)
{
    writeText(templateName, "init template", force);
    writeText(vstiName, "", force);
    param8.setInitialValues(0, RemoteCommonParam8::Sum - 1, force);
}

RemoteParameterModel::ControllerNode::ControllerNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), parameterName(this, "parameterName"), parameterId(this, "parameterId"),
      param8(spec8, this, "param8")
{
}

RemoteParameterModel::ControllerNode::~ControllerNode() = default;

void RemoteParameterModel::ControllerNode::initialize(bool force)
{
    writeText(parameterName, "init", force);
    writeText(parameterId, "200000000", force);
    param8.setInitialValues(0, RemoteControllerParam8::Sum - 1, force);
}

RemoteParameterModel::RemoteParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                           const RemoteModelSpec& spec)
    : CustomModelRoot(manager), common(this, "common"), controllers(this, "controllers", spec.controllerSum),
      m_controllerSum(spec.controllerSum)
{
}

RemoteParameterModel::~RemoteParameterModel() = default;

void RemoteParameterModel::initialize(bool force)
{
    common.initialize(force);
    for (uint16_t id = 0; id < m_controllerSum; ++id)
        controller(id).initialize(force);
}

template <typename Switch> void RemoteParameterModel::forEachParam8(Switch&& change)
{
    change(common.param8);
    for (uint16_t id = 0; id < m_controllerSum; ++id)
        change(controller(id).param8);
}

void RemoteParameterModel::enableReflect(bool enable)
{
    forEachParam8([enable](ModelParams<unsigned char>& leaf) { leaf.enableReflect(enable); });
}

void RemoteParameterModel::enableUpdate(bool enable)
{
    forEachParam8([enable](ModelParams<unsigned char>& leaf) { leaf.enableUpdate(enable); });
}

} // namespace CMA_vst_kelta_keltb
