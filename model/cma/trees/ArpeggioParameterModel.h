#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/ModelParams.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// The arpeggio settings of the current multi: common settings, sixteen parts
// and editor-side flags. At most four parts have their arpeggio on; the
// "Counter" flag always holds how many do.
class ORV_CMA_EXPORT ArpeggioParameterModel : public CustomModelRoot {
public:
    static constexpr uint16_t partSum = 16;
    static constexpr uint8_t switchOnMaximum = 4;

    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &arpeggioCommonParam8Spec, ArpeggioCommonParam8::Sum> spec8;
        ParamSpecInterface<unsigned short, &arpeggioCommonParam16Spec, ArpeggioCommonParam16::Sum> spec16;
        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    class ORV_CMA_EXPORT PartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // "Switch" keeps the switch-on limit and the counter; "MIDI Out
        // Channel" starts at the part's own channel.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            unsigned char initial() override;
            bool correctMemoryChild(void* value, uint16_t p) override;
        };

        PartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~PartNode() override;
        // type 0 normal, 1 drum (drum initial assigned types).
        void initialize(unsigned char type, bool force);

        ParamSpecInterface<unsigned short, &normalArpeggioPartParam16Spec, ArpeggioPartParam16::Sum> spec16;
        ParamSpecInterface<unsigned char, &arpeggioPartParam8Spec, ArpeggioPartParam8::Sum> spec8;
        ModelParams<unsigned short> param16;
        ExceptionalParam8 param8;
    };

    class ORV_CMA_EXPORT CommonFlagNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // "Counter" takes no value from outside: it is always the number of
        // parts whose arpeggio is on.
        class ORV_CMA_EXPORT CounterParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            bool correctMemoryChild(void* value, uint16_t p) override;
        };

        CommonFlagNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonFlagNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &arpeggioCommonFlagParam8Spec, ArpeggioCommonFlagParam8::Sum> spec8;
        CounterParam8 param8;
    };

    class ORV_CMA_EXPORT PartFlagNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        PartFlagNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~PartFlagNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &arpeggioPartFlagParam8Spec, ArpeggioPartFlagParam8::Sum> spec8;
        ModelParams<unsigned char> param8;
    };

    explicit ArpeggioParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~ArpeggioParameterModel() override;

    void initialize(bool withDrumPart, bool force, bool allFlags);
    void enableUpdate(bool enable);

    // Number of parts whose stored arpeggio switch is on.
    uint8_t switchedOnParts();

    CommonNode common;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<PartNode, partSum> parts;
    CommonFlagNode commonFlag;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<PartFlagNode, partSum> partsFlag;
    ModelSrv_vst_kelta_keltb::ModelLeafLimit<unsigned char, 0, 1> editFlag;

protected:
    void suspendRules(bool suspend) override { m_limitSuspended = suspend; }
    void afterImageLoad() override;

private:
    friend class PartNode::ExceptionalParam8;
    friend class CommonFlagNode::CounterParam8;

    // Writes "Counter" for a switch that is about to change by delta.
    void countSwitchChange(int delta);

    bool m_limitSuspended = false;
    int m_pendingSwitchChange = 0;
};

} // namespace CMA_vst_kelta_keltb
