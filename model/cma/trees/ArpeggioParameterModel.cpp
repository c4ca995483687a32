/*
 * Keeps arpeggio settings for the parts and a count of the parts switched on, with a limit on that
 * count. A write to a part's switch is checked before it is stored; the check either turns it back
 * to off at the limit or tells the root, which refreshes the counter flag. The counter is
 * recomputed from the stored switches plus a pending change, because the switch being written
 * still reads as its old value at that point.
 */
#include "model/cma/trees/ArpeggioParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

// The cast is unchecked, so it holds only for parts that hang below an ArpeggioParameterModel.
ArpeggioParameterModel& arpeggioRoot(ModelPart& part)
{
    return *static_cast<ArpeggioParameterModel*>(part.getRoot());
}

} // namespace

ArpeggioParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8"), param16(spec16, this, "param16")
{
}

ArpeggioParameterModel::CommonNode::~CommonNode() = default;

void ArpeggioParameterModel::CommonNode::initialize(bool force)
{
    param8.setInitialValues(0, ArpeggioCommonParam8::Sum - 1, force);
    param16.setInitialValues(0, ArpeggioCommonParam16::Sum - 1, force);
}

// A part's MIDI out channel starts at the id of its node, so id 4 gives 4; the other parameters
// use the base class's initial value.
unsigned char ArpeggioParameterModel::PartNode::ExceptionalParam8::initial()
{
    if (currentIndex == ArpeggioPartParam8::MidiOutChannel)
        return static_cast<unsigned char>(getParentNode()->getId());
    return ModelParams::initial();
}

bool ArpeggioParameterModel::PartNode::ExceptionalParam8::correctMemoryChild(void* memory, uint16_t p)
{
    if (!ModelParams::correctMemoryChild(memory, p))
        return false;
    auto& value = *static_cast<unsigned char*>(memory);
    if (p != ArpeggioPartParam8::Switch || value == this->value(ArpeggioPartParam8::Switch))
        return true;
    ArpeggioParameterModel& root = arpeggioRoot(*this);
    // At the limit the write is accepted but turned into 0, so the part stays off and the counter
    // is left alone. While m_limitSuspended is set the limit is skipped, though the change is
    // still counted below.
    if (value == 1 && !root.m_limitSuspended && root.switchedOnParts() >= switchOnMaximum) {
        value = 0;
        return true;
    }
    root.countSwitchChange(value == 1 ? 1 : -1);
    return true;
}

ArpeggioParameterModel::PartNode::PartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param16(spec16, this, "param16"), param8(spec8, this, "param8")
{
}

ArpeggioParameterModel::PartNode::~PartNode() = default;

void ArpeggioParameterModel::PartNode::initialize(unsigned char type, bool force)
{
    param8.setInitialValues(0, ArpeggioPartParam8::Sum - 1, force);
    // Type 0 takes the normal table and 1 the drum table; any other type falls back on the block's
    // own initial values.
    for (uint16_t p = 0; p < ArpeggioPartParam16::Sum; ++p) {
        if (type == 0)
            param16.set(normalArpeggioPartParam16Spec[p].initial, p, force);
        else if (type == 1)
            param16.set(drumArpeggioPartParam16Spec[p].initial, p, force);
        else
            param16.setInitialValue(p, force);
    }
}

bool ArpeggioParameterModel::CommonFlagNode::CounterParam8::correctMemoryChild(void* memory, uint16_t p)
{
    if (p == ArpeggioCommonFlagParam8::Counter) {
        // Whatever value was passed in is replaced by the real count. Clamping at 0 keeps a sum of
        // -1 from turning into 255.
        ArpeggioParameterModel& root = arpeggioRoot(*this);
        int const count = root.switchedOnParts() + root.m_pendingSwitchChange;
        *static_cast<unsigned char*>(memory) = static_cast<unsigned char>(std::max(count, 0));
    }
    return ModelParams::correctMemoryChild(memory, p);
}

ArpeggioParameterModel::CommonFlagNode::CommonFlagNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

ArpeggioParameterModel::CommonFlagNode::~CommonFlagNode() = default;

void ArpeggioParameterModel::CommonFlagNode::initialize(bool force)
{
    param8.setInitialValues(0, ArpeggioCommonFlagParam8::Sum - 1, force);
}

ArpeggioParameterModel::PartFlagNode::PartFlagNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

ArpeggioParameterModel::PartFlagNode::~PartFlagNode() = default;

void ArpeggioParameterModel::PartFlagNode::initialize(bool force)
{
    param8.setInitialValues(0, ArpeggioPartFlagParam8::Sum - 1, force);
}

ArpeggioParameterModel::ArpeggioParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : CustomModelRoot(manager), common(this, "common"), parts(this, "parts", partSum),
      commonFlag(this, "commonFlag"), partsFlag(this, "partsFlag", partSum), editFlag(this, "editFlag")
{
}

ArpeggioParameterModel::~ArpeggioParameterModel() = default;

void ArpeggioParameterModel::initialize(bool withDrumPart, bool force, bool allFlags)
{
    if (allFlags) {
        commonFlag.initialize(force);
        for (uint16_t id = 0; id < partSum; ++id)
            partsFlag[id].initialize(force);
    } else {
        // Without allFlags the part flags and the other common flags keep their values; the
        // counter alone is refreshed.
        commonFlag.param8.setInitialValue(ArpeggioCommonFlagParam8::Counter, force);
    }
    common.initialize(force);
    // Zero-based, so this is the tenth part.
    constexpr uint16_t drumPart = 9;
    for (uint16_t id = 0; id < partSum; ++id)
        parts[id].initialize(withDrumPart && id == drumPart ? 1 : 0, force);
}

// Covers the same blocks that initialize resets, so a block added to one belongs in the other too.
void ArpeggioParameterModel::enableUpdate(bool enable)
{
    common.param8.enableUpdate(enable);
    common.param16.enableUpdate(enable);
    for (uint16_t id = 0; id < partSum; ++id) {
        parts[id].param16.enableUpdate(enable);
        parts[id].param8.enableUpdate(enable);
        partsFlag[id].param8.enableUpdate(enable);
    }
    commonFlag.param8.enableUpdate(enable);
}

uint8_t ArpeggioParameterModel::switchedOnParts()
{
    uint8_t count = 0;
    for (uint16_t id = 0; id < partSum; ++id) {
        if (parts[id].param8.value(ArpeggioPartParam8::Switch) == 1)
            ++count;
    }
    return count;
}

void ArpeggioParameterModel::countSwitchChange(int delta)
{
    // Has to be set before the write, as CounterParam8 adds it to its own count. With 3 parts on
    // and a fourth being switched on, the stored count is 3 and the delta 1, so the counter
    // becomes 4.
    m_pendingSwitchChange = delta;
    commonFlag.param8.set(static_cast<unsigned char>(switchedOnParts() + delta),
                          ArpeggioCommonFlagParam8::Counter, false);
    // Left in place, the change would be counted twice once the switch itself is stored.
    m_pendingSwitchChange = 0;
}

// Recounts from the switches as they stand after loading; with no change pending, the counter
// equals the number of parts that are on.
void ArpeggioParameterModel::afterImageLoad()
{
    commonFlag.param8.set(switchedOnParts(), ArpeggioCommonFlagParam8::Counter, false);
}

} // namespace CMA_vst_kelta_keltb
