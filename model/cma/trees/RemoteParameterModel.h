#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// The remote-control template: names, two common settings and one
// assignment per controller.
class ORV_CMA_EXPORT RemoteParameterModel : public CustomModelRoot {
public:
    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &remoteCommonParam8Spec, RemoteCommonParam8::Sum> spec8;
        ModelLeafStr<14> templateName;
        ModelLeafStr<13> vstiName;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT ControllerNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        ControllerNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~ControllerNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &remoteControllerParam8Spec, RemoteControllerParam8::Sum> spec8;
        ModelLeafStr<16> parameterName;
        ModelLeafStr<10> parameterId;
        ModelParams<unsigned char> param8;
    };

    RemoteParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const RemoteModelSpec& spec);
    ~RemoteParameterModel() override;

    void initialize(bool force);
    uint16_t getControllerSum() const { return m_controllerSum; }
    ControllerNode& controller(uint16_t id) { return controllers[id]; }
    void enableReflect(bool enable);
    void enableUpdate(bool enable);

    CommonNode common;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<ControllerNode, 0> controllers;

private:
    template <typename Switch> void forEachParam8(Switch&& change);

    uint16_t m_controllerSum;
};

} // namespace CMA_vst_kelta_keltb
