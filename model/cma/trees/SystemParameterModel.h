#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/MasterEqNode.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/Param8Node.h"
#include "model/cma/trees/SystemParamSpecs.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// The instrument's global settings.
class ORV_CMA_EXPORT SystemParameterModel : public CustomModelRoot {
public:
    class ORV_CMA_EXPORT SystemNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        SystemNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~SystemNode() override;
        void initialize(bool force);

        SystemParam8SpecInterface spec8;
        ParamSpecInterface<unsigned short, &systemParam16Spec, SystemParam16::Sum> spec16;
        ModelSrv_vst_kelta_keltb::ModelLeafString<257> autoloadPath;
        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    class ORV_CMA_EXPORT AudioInputPartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        AudioInputPartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~AudioInputPartNode() override;
        void initialize(bool force);

        SystemAudioInputPartParam8SpecInterface spec8;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT MicroTuningNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        MicroTuningNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~MicroTuningNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &systemMicroTuningParam8Spec, SystemMicroTuningParam8::Sum> spec8;
        ModelLeafStr<21> name;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT SequencerNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        SequencerNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~SequencerNode() override;
        void initialize(bool force);

        SystemSeqParam8SpecInterface spec8;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT QuickSetupNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // The first three quick setups start with configurations of their own.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            unsigned char initial() override;
        };

        QuickSetupNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~QuickSetupNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &systemQuickSetupParam8Spec, SystemQuickSetupParam8::Sum> spec8;
        ModelSrv_vst_kelta_keltb::ModelLeafString<9> name;
        ExceptionalParam8 param8;
    };

    using RemoteNode = Param8Node<&systemRemoteParam8Spec, SystemRemoteParam8::Sum>;

    SystemParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const SystemModelSpec& spec);
    ~SystemParameterModel() override;

    void initialize(bool force);
    void enableUpdate(bool enable);
    void enableUpdateForVoiceMode(bool enable);
    uint16_t getAudioInputPartSum() const { return m_audioInputPartSum; }
    uint16_t getMicroTuningSum() const { return m_microTuningSum; }
    uint16_t getQuickSetupSum() const { return m_quickSetupSum; }

    SystemNode system;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<AudioInputPartNode, 0> audioInputParts;
    ADInsertionNode adInsertion;
    MasterEqNode masterEq;
    MasterEffectNode masterEffect;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<MicroTuningNode, 0> microTunings;
    SequencerNode sequencer;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<QuickSetupNode, 0> quickSetups;
    RemoteNode remote;

protected:
    void suspendRules(bool suspend) override;

private:
    uint16_t m_audioInputPartSum;
    uint16_t m_microTuningSum;
    uint16_t m_quickSetupSum;
    bool m_masterEqRule = true;
};

} // namespace CMA_vst_kelta_keltb
