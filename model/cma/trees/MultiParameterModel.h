/*
 * Declares the tree of one multi, whose nodes pair spec objects with the parameter blocks that use
 * them, and whose root keeps the rules that span several nodes. Insertion switches of the parts
 * and of the first audio input compete for eight places, so their blocks call back into the root
 * when a value is corrected. The root's node counts are fixed at construction and bound its loops,
 * while m_insCount follows the switches. During suspendRules() the limit and the master EQ's rule
 * are lifted together.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/BankProgramSelection.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/MasterEqNode.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/MultiParamSpecs.h"
#include "model/cma/trees/Param8Node.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// One multi: name and common settings, the shared effects, the parts and the
// audio-input parts. At most eight insertion switches are on at a time.
class ORV_CMA_EXPORT MultiParameterModel : public CustomModelRoot {
public:
    // A switch is accepted while fewer than this many are on, so the eighth still passes and the
    // ninth does not.
    static constexpr uint8_t insertionSwitchMaximum = 8;

    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(bool force);

        MultiCommonParam8SpecInterface spec8;
        // Room for 20 characters and a closing zero.
        ModelLeafStr<21> name;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT PartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // Receive channel and insertion switch defaults by part; the
        // insertion limit.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            unsigned char initial() override;
            // Treats just the insertion switch differently; other parameters take the inherited
            // correction.
            bool correctMemoryChild(void* value, uint16_t p) override;
        };

        using EqNode = Param8Node<&multiPartEqParam8Spec, MultiPartEqParam8::Sum>;

        PartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~PartNode() override;
        void initialize(bool force);

        uint16_t currentBankSelectIndx(uint16_t& size, bool ext);
        bool correctBankSelAndProgramNum(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                         bool ext);
        bool incrementBankSelect(bool ext, bool adjustProgram);
        bool decrementBankSelect(bool ext, bool adjustProgram);
        bool incrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                    uint16_t step, bool ext, bool crossBanks);
        bool decrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                    uint16_t step, bool ext, bool crossBanks);
        bool incrementProgramNumber(uint16_t step, bool ext, bool crossBanks);
        bool decrementProgramNumber(uint16_t step, bool ext, bool crossBanks);

        // Both specs come before the blocks, whose constructors take them by reference.
        PartVoiceSpecInterface voiceSpec;
        PartParam8SpecInterface spec8;
        ModelParams<unsigned char> voice;
        EqNode eq;
        ExceptionalParam8 param8;

    private:
        BankProgramSelection& banks(bool ext) { return ext ? m_extendedBanks : m_voiceBanks; }

        // Declared after voice, which both constructors receive.
        BankProgramSelection m_voiceBanks;
        BankProgramSelection m_extendedBanks;
    };

    class ORV_CMA_EXPORT AudioInputPartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // The insertion limit for the A/D input; the Fenlink input has no insertion.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            bool correctMemoryChild(void* value, uint16_t p) override;
        };

        AudioInputPartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~AudioInputPartNode() override;
        void initialize(bool force);

        AudioInputPartParam8SpecInterface spec8;
        ExceptionalParam8 param8;
    };

    MultiParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const MultiModelSpec& spec);
    ~MultiParameterModel() override;

    void initialize(bool force);
    // Also clears the count, so a fill that follows starts with all eight places free.
    void insertionSwitchAllOff();
    void enableReflect(bool enable);
    void enableUpdate(bool enable);

    uint16_t getPartSum() const { return m_partSum; }
    uint16_t getAudioInputPartSum() const { return m_audioInputPartSum; }
    uint16_t getAdInsertionBlockSum() const { return m_adInsertionBlockSum; }
    // Kept up by the limiter and refreshed after an image load; the limit itself does not rely on
    // it.
    uint8_t getInsCount() const { return m_insCount; }

    // Here and below, ext selects the extended voice bank table instead of the plain one.
    static bool checkBankSelect(unsigned char msb, unsigned char lsb, bool ext);
    static bool getBankSelectIndx(unsigned char msb, unsigned char lsb, uint16_t& index, uint16_t& size,
                                  bool ext);
    static bool getBankSelectMsbLsb(unsigned char& msb, unsigned char& lsb, uint16_t index, bool ext);
    static bool checkPerfBankSelect(unsigned char msb, unsigned char lsb);
    static bool getPerfBankSelectIndx(unsigned char msb, unsigned char lsb, uint16_t& index, uint16_t& size);
    static bool getPerfBankSelectMsbLsb(unsigned char& msb, unsigned char& lsb, uint16_t index);

    CommonNode common;
    ReverbNode reverb;
    ChorusNode chorus;
    ADInsertionNode adInsertion;
    MasterEqNode masterEq;
    MasterEffectNode masterEffect;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<PartNode, 0> parts;
    // Index 0 is the A/D input and index 1 the Fenlink input.
    ModelSrv_vst_kelta_keltb::ModelNodeArray<AudioInputPartNode, 0> audioInputParts;

protected:
    void suspendRules(bool suspend) override;
    void afterImageLoad() override;

private:
    friend class PartNode::ExceptionalParam8;
    friend class AudioInputPartNode::ExceptionalParam8;

    // Insertion switches that are on: every part's and the A/D input's.
    uint8_t insertionSwitchesOn();
    // The insertion limit on a switch of stored value `stored` receiving `value`.
    void limitInsertionSwitch(unsigned char& value, unsigned char stored);

    uint16_t m_partSum;
    uint16_t m_audioInputPartSum;
    uint16_t m_adInsertionBlockSum;
    uint8_t m_insCount = 0;
    // Lifts the maximum only; values other than 0 and 1 still become 0.
    bool m_limitSuspended = false;
    // The state of the master EQ's rule as found at the last suspend. It starts true, so resuming
    // without a suspend turns the rule on.
    bool m_masterEqRule = true;
};

} // namespace CMA_vst_kelta_keltb
