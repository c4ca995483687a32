/*
 * Declares a model tree whose root owns a fixed set of nodes, each holding its parameters as
 * blocks or single leaves. The blocks spelled out here are built from a spec object in the same
 * node, which is bound at compile time to a spec table and a parameter count. Writes to the common
 * and part blocks pass an extra check on the edit/compare mode. Adding a node means touching the
 * member list here, the root's constructor and its initialize.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/BankProgramSelection.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/Param8Node.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// A block whose "Mode Edit/Compare" (0 neither, 1 editing, 2 comparing)
// changes only between neighbouring values; the common and part blocks hold
// it at the same index.
class ORV_CMA_EXPORT EditCompareParam8 : public ModelParams<unsigned char> {
public:
    static constexpr uint16_t modeEditCompare = ADD::CommonParam8::ModeEditCompare;
    // One index serves both blocks, so the build must stop if the tables ever place the mode at
    // different positions.
    static_assert(ADD::PartParam8::ModeEditCompare == modeEditCompare);

    using ModelParams<unsigned char>::ModelParams;
    // Receives the candidate value in memory and returns false to refuse it. A jump from 0 to 2 or
    // from 2 to 0 is refused; any step to or from 1 is left to the base check.
    bool correctMemoryChild(void* value, uint16_t p) override;
    // Sets parameters first..last to their initial values, stepping a
    // comparison back through editing first.
    void initializeModes(uint16_t first, uint16_t last, bool force);
};

// The editor's own working state: selections, edit and compare modes,
// mutes and solos, selected numbers and their backups, utility flags, effect
// meters, bypass switches, dialog results, tempo and favourites.
class ORV_CMA_EXPORT AdditionalParameterModel : public CustomModelRoot {
public:
    // Sizes of the node arrays, with ids from 0 to one less; 16 parts of 8 elements make 128
    // element nodes.
    static constexpr uint16_t partSum = 16;
    static constexpr uint16_t elementSum = 8;
    static constexpr uint16_t monitorSum = 2;

    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        using ExceptionalParam8 = EditCompareParam8;

        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(bool force);

        // Must stay above param8: members are built in declaration order, and the constructor
        // hands spec8 to param8.
        ParamSpecInterface<unsigned char, &ADD::commonParam8Spec, ADD::CommonParam8::Sum> spec8;
        ExceptionalParam8 param8;
    };

    class ORV_CMA_EXPORT PartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        using ExceptionalParam8 = EditCompareParam8;
        using ElementNode = Param8Node<&ADD::elementParam8Spec, ADD::ElementParam8::Sum>;

        PartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~PartNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &ADD::partParam8Spec, ADD::PartParam8::Sum> spec8;
        ExceptionalParam8 param8;
        // The mute switch is held for each element here, while solo and the selected element are
        // in the part's own param8.
        ModelSrv_vst_kelta_keltb::ModelNodeArray<ElementNode, elementSum> elements;
    };

    class ORV_CMA_EXPORT VoiceNode : public BankProgramNode<&ADD::voiceParam8Spec, ADD::VoiceParam8::Sum> {
    public:
        VoiceNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~VoiceNode() override;
        void initialize(bool force);
    };

    // StoreCompareFlag serves as the parameter count, so valid indexes end at StoreCompareFlag - 1
    // and the flag itself is not part of this block.
    class ORV_CMA_EXPORT PerformanceNode
        : public BankProgramNode<&ADD::perfParam8Spec, ADD::PerfParam8::StoreCompareFlag> {
    public:
        PerformanceNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~PerformanceNode() override;
        void initialize(bool force);

        // Limited to 0 and 1, and kept apart from param8, so a reset has to clear it separately.
        ModelSrv_vst_kelta_keltb::ModelLeafLimit<unsigned char, 0, 1> tryComparison;
    };

    class ORV_CMA_EXPORT MultiNode : public Param8Node<&ADD::multiParam8Spec, ADD::MultiParam8::Sum> {
    public:
        MultiNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~MultiNode() override;
        void initialize(bool force);
        // Passes the setting to param8 alone; tryComparison is not included.
        void enableUpdate(bool enable) { param8.enableUpdate(enable); }

        ModelSrv_vst_kelta_keltb::ModelLeafLimit<unsigned char, 0, 1> tryComparison;
    };

    using DemoNode = Param8Node<&ADD::demoParam8Spec, ADD::DemoParam8::Sum>;
    using MasterNode = Param8Node<&ADD::masterParam8Spec, ADD::MasterParam8::Sum>;
    using RemoteNode = Param8Node<&ADD::remoteParam8Spec, ADD::RemoteParam8::Sum>;
    using UtilityNode = Param8Node<&ADD::utilityParam8Spec, ADD::UtilityParam8::Sum>;
    using SystemNode = Param8Node<&ADD::systemParam8Spec, ADD::SystemParam8::Sum>;
    using BypassNode = Param8Node<&ADD::bypassParam8Spec, ADD::BypassParam8::Sum>;
    using DialogResultNode = Param8Node<&ADD::dialogResultParam8Spec, ADD::DialogResultParam8::Sum>;
    using FavoriteNode = Param8Node<&ADD::favoriteParam8Spec, ADD::FavoriteParam8::Sum>;

    class ORV_CMA_EXPORT HvmNode : public Param8Node<&ADD::hvmParam8Spec, ADD::HvmParam8::Sum> {
    public:
        using MonitorNode = Param8Node<&ADD::hvmMonitorParam8Spec, ADD::HvmMonitorParam8::Sum>;

        HvmNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~HvmNode() override;
        void initialize(bool force);

        ModelSrv_vst_kelta_keltb::ModelNodeArray<MonitorNode, monitorSum> monitor;
    };

    class ORV_CMA_EXPORT TempoNode : public Param8Node<&ADD::tempoParam8Spec, ADD::TempoParam8::Sum> {
    public:
        TempoNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~TempoNode() override;
        void initialize(bool force);

        // Gives param16 its spec, so it has to be constructed first; the 8-bit block comes with
        // Param8Node.
        ParamSpecInterface<unsigned short, &ADD::tempoParam16Spec, ADD::TempoParam16::Sum> spec16;
        ModelParams<unsigned short> param16;
    };

    explicit AdditionalParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~AdditionalParameterModel() override;

    // force is handed down to the nodes, except that the two tryComparison leaves are set with
    // false whatever it is.
    void initialize(bool force);

    // Construction follows the order below and destruction runs the other way; the constructor's
    // initialiser list keeps the same order.
    CommonNode common;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<PartNode, partSum> parts;
    VoiceNode voice;
    PerformanceNode performance;
    MultiNode multi;
    DemoNode demo;
    MasterNode master;
    RemoteNode remote;
    UtilityNode utility;
    SystemNode system;
    HvmNode hvm;
    BypassNode bypass;
    DialogResultNode dialogResult;
    TempoNode tempo;
    FavoriteNode favorite;
};

} // namespace CMA_vst_kelta_keltb
