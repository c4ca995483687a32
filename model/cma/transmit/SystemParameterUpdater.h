/*
 * Declares the owner of everything needed to transmit system settings: one spec interface per kind
 * of block, which supplies addresses and converted values, and the updaters that use them.
 * Construction sets up the whole arrangement, and there is no further public call, since the
 * updaters react to the watched model. The separate spec interface for 16-bit system parameters
 * exists to send master tune in nibbles.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/EffectSpecInterfaces.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/SystemSysExTables.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

// Only references to the two models appear here, so declarations are enough.
class AdditionalParameterModel;
class SystemParameterModel;

// Master tune goes out as its four nibbles, one per data byte.
class ORV_CMA_EXPORT SystemParam16SysExSpecInterfaceTable
    : public MIDIMeassageSpecInterface<unsigned short, SystemParam16::Sum, sysExSystemParam16AddrTable> {
public:
    // Part and state play no role; the index alone decides whether the value is split.
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned short value) override;
};

// Sends every change of the system model to the system area, whatever the
// general state; every change raises the utility block's edit flag.
class ORV_CMA_EXPORT SystemParameterUpdater {
public:
    // The hub and both buffers are passed on to updaters that work after the constructor has
    // returned, so they have to live as long as this object.
    SystemParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                           SystemParameterModel& system, AdditionalParameterModel& additional);
    ~SystemParameterUpdater();

private:
    using Param8Spec = MIDIMeassageSpecInterface<unsigned char, SystemParam8::Sum, sysExSystemParam8AddrTable>;
    using MasterEqSpec = MIDIMeassageSpecInterface<unsigned char, 18, sysExVoiceMasterEqParam8AddrTable>;
    using MasterEffect8Spec = MIDIMeassageSpecInterface<unsigned char, 1, sysExVoiceMasterEffectParam8AddrTable>;
    // The address table is a template argument, so each effect block gets a spec interface type of
    // its own with the same 21 parameters.
    template <const SysExAddressTable<21>& Table>
    using EffectSpec = EffectTypeWithCategory<MIDIMeassageSpecInterface<unsigned short, 21, Table>>;
    using AudioPartSpec = NodeNumberedMid<
        MIDIMeassageSpecInterface<unsigned char, AudioInputPartParam8::Sum, sysExVoiceAudioPartParam8AddrTable>>;
    using QuickSetupNameSpec = NodeNumberedMid<MIDIMeassageSpecInterface<unsigned char, 8, sysExQuickSetupNameAddrTable>>;
    using QuickSetupSpec = NodeNumberedMid<MIDIMeassageSpecInterface<unsigned char, SystemQuickSetupParam8::Sum,
                                                                     sysExSystemQuickSetupParam8AddrTable>>;
    using SeqSpec =
        MIDIMeassageSpecInterface<unsigned char, SystemSeqParam8::Sum, sysExSystemSeqSetupParam8AddrTable>;
    using RemoteSpec =
        MIDIMeassageSpecInterface<unsigned char, SystemRemoteParam8::Sum, sysExSystemRemoteParam8AddrTable>;

    Param8Spec m_param8Spec;
    SystemParam16SysExSpecInterfaceTable m_param16Spec;
    MasterEqSpec m_masterEqSpec;
    MasterEffect8Spec m_masterEffect8Spec;
    EffectSpec<sysExVoiceMasterEffectParam16AddrTable> m_masterEffect16Spec;
    EffectSpec<sysExADInsAParam16AddrTable> m_adInsASpec;
    EffectSpec<sysExADInsBParam16AddrTable> m_adInsBSpec;
    // Adds the part's number to mid 40; the constructor wires part 0 only.
    AudioPartSpec m_audioPartSpec;
    // A single instance covers all quick setups, as mid 50 is raised by the setup's number.
    QuickSetupNameSpec m_quickSetupNameSpec;
    QuickSetupSpec m_quickSetupSpec;
    SeqSpec m_seqSpec;
    RemoteSpec m_remoteSpec;

    // Must stay the last member: members are destroyed in reverse order, so the updaters go before
    // the spec interfaces they were given.
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb
