#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecTableInterface.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/EffectNodelParams.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/EffectSpecs.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/OwnedNodeArray.h"
#include "model/cma/trees/VoiceParamSpecs.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelNode.h"

namespace CMA_vst_kelta_keltb {

// The part number under which the metronome's voice is kept, after the
// sixteen parts of a multi.
inline constexpr uint16_t MetronomePart = 16;

// One voice, normal (type 0) or drum (type 1): name and type, common
// parameters, the insertion effect setup, the elements (drum keys) and the
// audition settings. The type selects the table of every two-table spec.
class ORV_CMA_EXPORT VoiceParameterModel : public CustomModelRoot {
public:
    static constexpr uint16_t normalElementSum = 8;

    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(unsigned char type, bool force);

        CommonParam8SpecInterface spec8;
        ModelLeafStr<21> name;
        ModelSrv_vst_kelta_keltb::ModelLeafLimit<unsigned char, 0, 1> type;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT InsertionNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        InsertionNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t blockSum);
        ~InsertionNode() override;
        void initialize(bool force);

        ParamSpecTableInterface<unsigned char, &effectInsertionParam8ParameterSpec, voiceTypeSum,
                                VoiceEffectInsertionParam8::Sum>
            spec8;
        InsertionLEffectSpec spec16;
        ModelParams<unsigned char> param8;
        EffectNodelParams<unsigned short> param16;
        OwnedNodeArray<BlockNode> blocks;
    };

    class ORV_CMA_EXPORT ElementNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // Keeps the scaling break points in order while its correct-type flag
        // is on, limits the EQ low frequency by the EQ type, and switches the
        // first element on by default.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            unsigned char initial() override;
            bool correctMemoryChild(void* value, uint16_t p) override;
            void changeCorrectType(bool on) { m_correctType = on; }
            bool isCorrectType() const { return m_correctType; }

        private:
            void orderBreakPoint(unsigned char& value, uint16_t p, uint16_t first);

            bool m_correctType = true;
        };

        using Param16Spec = ParamSpecTableInterface<unsigned short, &voiceElementParam16SpecTable,
                                                    voiceTypeSum, VoiceElementParam16::Sum>;

        ElementNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name,
                    ElementParam8SpecInterface& spec8, Param16Spec& spec16);
        ~ElementNode() override;
        void initialize(bool force);

        ExceptionalParam8 param8;
        ModelParams<unsigned short> param16;
    };

    // The elements; their two specs are shared by all of them.
    class ORV_CMA_EXPORT ElementSpecs {
    public:
        ElementParam8SpecInterface spec8;
        ElementNode::Param16Spec spec16;
    };

    class ORV_CMA_EXPORT ElementNodeArray : public ElementSpecs, public OwnedNodeArray<ElementNode> {
    public:
        ElementNodeArray(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t elementSum);
        ~ElementNodeArray() override;
    };

    class ORV_CMA_EXPORT AuditionNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        AuditionNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~AuditionNode() override;
        void initialize(unsigned char, bool force);

        ParamSpecTableInterface<unsigned char, &voiceAuditionParam8SpecTable, voiceTypeSum,
                                VoiceAuditionParam8::Sum>
            spec8;
        ParamSpecTableInterface<unsigned short, &voiceAuditionParam16SpecTable, voiceTypeSum,
                                VoiceAuditionParam16::Sum>
            spec16;
        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    VoiceParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, uint16_t part,
                        const VoiceModelSpec& spec);
    ~VoiceParameterModel() override;

    void initialize(unsigned char type, bool force = false);
    // Sets elements `first` up to the last one a voice of the type has to
    // their initial values (a normal voice has normalElementSum of them).
    void initializeElements(unsigned char type, uint16_t first, bool force);
    void enableReflect(bool enable);
    void enableUpdate(bool enable);
    uint16_t getElementSum() override { return m_elementSum; }
    uint16_t getPartNumber() const { return m_part; }
    uint16_t getInsBlockSum() const { return m_insertionBlockSum; }
    unsigned char voiceType();

    CommonNode common;
    InsertionNode insertion;
    ElementNodeArray elements;
    AuditionNode audition;

protected:
    void suspendRules(bool suspend) override;

private:
    template <typename Switch> void forEachFlaggedLeaf(Switch&& change);

    uint16_t m_part;
    uint16_t m_elementSum;
    uint16_t m_insertionBlockSum;
    std::vector<bool> m_breakPointRules;
};

} // namespace CMA_vst_kelta_keltb
