/*
 * Subscribes one updater each to the master's name, its common parameters and its zones, and packs
 * values that share a byte on the way out. A change reaches an updater, which asks its spec for
 * the address and the converted value. The specs are declared before the updaters in the class, so
 * they outlive the updaters that refer to them. The master model must outlive this object, because
 * its leaves are unsubscribed on destruction.
 */
#include "model/cma/transmit/MasterParameterUpdater.h"

#include "model/cma/transmit/PackedBits.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"

namespace CMA_vst_kelta_keltb {

uint32_t MasterCommonParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                 unsigned char value)
{
    if (index != MasterCommonParam8::KnobFunctionSelect1 && index != MasterCommonParam8::KnobFunctionSelect2)
        return value;
    // Both selects are read from the leaf, so a change of either sends the complete byte.
    return packKnobFunctions(*static_cast<ModelParams<unsigned char>*>(part), MasterCommonParam8::KnobFunctionSelect1,
                             MasterCommonParam8::KnobFunctionSelect2);
}

uint32_t MasterZoneParam8SysExSpecInterfaceTable::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                               unsigned char value)
{
    namespace Z = MasterZoneParam8;
    auto& leaf = *static_cast<ModelParams<unsigned char>*>(part);
    // The groups are found by index range, so each group's parameters must stay contiguous in
    // MasterZoneParam8. The shift binds before the or: the switches move to bit 4 and up, while
    // the mask keeps only the channel's low four bits.
    if (index <= Z::TGSwitch)
        return (leaf.value(Z::TransmitChannel) & 0x0Fu) | packBits(leaf, {Z::MidiSwitch, Z::TGSwitch}) << 4;
    // TransmitRB closes the index range but stands third in the list, so the two orders are
    // independent.
    if (index >= Z::TransmitBankSelectForTG && index <= Z::TransmitRB)
        return packBits(leaf, {Z::TransmitBankSelectForTG, Z::TransmitProgramChangeForTG, Z::TransmitRB,
                               Z::TransmitBankSelectForMidi, Z::TransmitProgramChangeForMidi});
    if (index >= Z::TransmitVolumeExpression && index <= Z::TransmitPB)
        return packBits(leaf, {Z::TransmitVolumeExpression, Z::TransmitPan, Z::TransmitSustain,
                               Z::TransmitAssignableSwitch1, Z::TransmitAssignableSwitch2, Z::TransmitAT,
                               Z::TransmitPB});
    if (index >= Z::TransmitFC2 && index <= Z::TransmitAssignableKnob)
        return packBits(leaf, {Z::TransmitFC2, Z::TransmitFS, Z::TransmitFC1, Z::TransmitBC, Z::TransmitMW,
                               Z::TransmitAssignableSlider, Z::TransmitAssignableKnob});
    return value;
}

MasterParameterUpdater::MasterParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                               MasterParameterModel& master, AdditionalParameterModel& additional)
{
    const EditFlag editFlag(additional.master.param8, ADD::MasterParam8::ModeEdit);
    BlockUpdaters& u = m_updaters;
    u.watch(master.common.name, u.make<StringUpdaterToSendMIDIMeassage>(hub, m_nameSpec, message, editFlag));
    u.watch(master.common.param8, u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_commonSpec, message, editFlag));
    // One updater serves every zone; the spec derives the mid byte from the zone that changed.
    auto& zone = u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_zoneSpec, message, editFlag);
    for (uint16_t z = 0; z < master.getZoneSum(); ++z)
        u.watch(master.zoneAt(z).param8, zone);
}

} // namespace CMA_vst_kelta_keltb
