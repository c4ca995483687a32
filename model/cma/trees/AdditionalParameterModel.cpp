/*
 * Builds the additional parameter tree and returns it to initial values from the root down. The
 * root's initialize calls that of each child, and a node resets its parameter blocks and whatever
 * it holds beside them. The common and part nodes go through EditCompareParam8, whose write check
 * refuses a jump between 0 and 2 in the edit/compare mode, so their reset may need two steps.
 */
#include "model/cma/trees/AdditionalParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

// Judges a write before it is stored: memory holds the incoming value and value() still gives the
// old one. With 0 stored, 1 passes and 2 is refused; from 1 either neighbour passes. The base
// check comes first, so its refusal stands for every parameter and any correction it makes is what
// gets compared.
bool EditCompareParam8::correctMemoryChild(void* memory, uint16_t p)
{
    if (!ModelParams::correctMemoryChild(memory, p))
        return false;
    if (p != modeEditCompare)
        return true;
    unsigned char const incoming = *static_cast<unsigned char*>(memory);
    unsigned char const stored = value(modeEditCompare);
    return !((stored == 0 && incoming == 2) || (stored == 2 && incoming == 0));
}

void EditCompareParam8::initializeModes(uint16_t first, uint16_t last, bool force)
{
    // The 32-bit counter lets the loop end even if last is 65535, where a uint16_t would wrap to 0
    // and go on forever.
    for (uint32_t p = first; p <= last; ++p) {
        // From 2 a direct reset to 0 would be refused and the comparison would stay on; 2 to 1 and
        // then 1 to 0 both pass.
        if (p == modeEditCompare && value(modeEditCompare) == 2)
            set(1, modeEditCompare, force);
        setInitialValue(static_cast<uint16_t>(p), force);
    }
}

AdditionalParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

AdditionalParameterModel::CommonNode::~CommonNode() = default;

void AdditionalParameterModel::CommonNode::initialize(bool force)
{
    param8.initializeModes(0, ADD::CommonParam8::Sum - 1, force);
}

AdditionalParameterModel::PartNode::PartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8"), elements(this, "elements", elementSum)
{
}

AdditionalParameterModel::PartNode::~PartNode() = default;

void AdditionalParameterModel::PartNode::initialize(bool force)
{
    param8.initializeModes(0, ADD::PartParam8::Sum - 1, force);
    for (uint16_t id = 0; id < elementSum; ++id)
        elements[id].initialize(force);
}

AdditionalParameterModel::VoiceNode::VoiceNode(ModelPart* parent, const char* name)
    : BankProgramNode(parent, name, BankTable::voice(), false)
{
}

AdditionalParameterModel::VoiceNode::~VoiceNode() = default;

void AdditionalParameterModel::VoiceNode::initialize(bool force)
{
    param8.setInitialValues(0, ADD::VoiceParam8::Sum - 1, force);
}

AdditionalParameterModel::PerformanceNode::PerformanceNode(ModelPart* parent, const char* name)
    : BankProgramNode(parent, name, BankTable::performance(), true), tryComparison(this, "Try Comparison")
{
}

AdditionalParameterModel::PerformanceNode::~PerformanceNode() = default;

void AdditionalParameterModel::PerformanceNode::initialize(bool force)
{
    // The node holds just the parameters below StoreCompareFlag, so that is the bound here and not
    // a Sum as in the other nodes.
    param8.setInitialValues(0, ADD::PerfParam8::StoreCompareFlag - 1, force);
    // tryComparison is a leaf outside param8, which the call above doesn't reach.
    tryComparison.set(0, false);
}

AdditionalParameterModel::MultiNode::MultiNode(ModelPart* parent, const char* name)
    : Param8Node(parent, name), tryComparison(this, "Try Comparison")
{
}

AdditionalParameterModel::MultiNode::~MultiNode() = default;

void AdditionalParameterModel::MultiNode::initialize(bool force)
{
    // The qualified call resets the node's own block; unqualified, it would call this function
    // again.
    Param8Node::initialize(force);
    tryComparison.set(0, false);
}

AdditionalParameterModel::HvmNode::HvmNode(ModelPart* parent, const char* name)
    : Param8Node(parent, name), monitor(this, "monitor", monitorSum)
{
}

AdditionalParameterModel::HvmNode::~HvmNode() = default;

void AdditionalParameterModel::HvmNode::initialize(bool force)
{
    Param8Node::initialize(force);
    for (uint16_t id = 0; id < monitorSum; ++id)
        monitor[id].initialize(force);
}

AdditionalParameterModel::TempoNode::TempoNode(ModelPart* parent, const char* name)
    : Param8Node(parent, name), param16(spec16, this, "param16")
{
}

AdditionalParameterModel::TempoNode::~TempoNode() = default;

void AdditionalParameterModel::TempoNode::initialize(bool force)
{
    Param8Node::initialize(force);
    param16.setInitialValues(0, ADD::TempoParam16::Sum - 1, force);
}

AdditionalParameterModel::AdditionalParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : CustomModelRoot(manager), common(this, "common"), parts(this, "parts", partSum), voice(this, "voice"),
      performance(this, "performance"), multi(this, "multi"), demo(this, "demo"), master(this, "master"),
      remote(this, "remote"), utility(this, "utility"), system(this, "system"), hvm(this, "hvm"),
      bypass(this, "bypass"), dialogResult(this, "dialogResult"), tempo(this, "tempo"),
      favorite(this, "favorite")
{
}

AdditionalParameterModel::~AdditionalParameterModel() = default;

// Every child is listed by hand, so a node added to the tree needs a line here or it keeps its old
// values through a reset.
void AdditionalParameterModel::initialize(bool force)
{
    common.initialize(force);
    for (uint16_t id = 0; id < partSum; ++id)
        parts[id].initialize(force);
    voice.initialize(force);
    performance.initialize(force);
    multi.initialize(force);
    demo.initialize(force);
    master.initialize(force);
    remote.initialize(force);
    utility.initialize(force);
    system.initialize(force);
    hvm.initialize(force);
    bypass.initialize(force);
    dialogResult.initialize(force);
    tempo.initialize(force);
    favorite.initialize(force);
}

} // namespace CMA_vst_kelta_keltb
