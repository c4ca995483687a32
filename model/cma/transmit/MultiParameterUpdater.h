#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/EffectSpecInterfaces.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/MultiSysExTables.h"
#include "model/cma/transmit/SystemSysExTables.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class MultiParameterModel;
class VoiceParameterModel;

// The A/D-input insertion's connection type, as a record for the unit the
// audio-input part holds (none without one), from the block's own buffer.
ORV_CMA_EXPORT void sendConnectTypeToAudioInputUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, unsigned char value);

// The mask of every insertion switch: bit p for part p, bit 19 for the
// first audio-input part.
ORV_CMA_EXPORT uint32_t insertionSwitchMask(MultiParameterModel& multi);

// The multi name goes out in the multi state only.
class ORV_CMA_EXPORT CommonNameSysExSpecIFaceTableForPerfMode
    : public MIDIMeassageSpecInterface<unsigned char, 20, sysExMultiNameAddrTable> {
public:
    bool isCommandToModeExists(uint32_t state) override { return state == StateTyp_GeneralMulti; }
};

class ORV_CMA_EXPORT MultiCommonParam8SysExSpecInterfaceTable
    : public CommonParamsSysExSpecIFaceTableForMultiMode<unsigned char, MultiCommonParam8::Sum,
                                                         sysExPerfCommonParam8AddrTable,
                                                         sysExMultiCommonParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// A part's parameters at its part number; detune as two nibbles, receive
// switches packed by group, the insertion switch as the mask of all parts.
class ORV_CMA_EXPORT PartParam8SysExSpecIFaceTableForMultiMode
    : public PartNumberedMid<CommonParamsSysExSpecIFaceTableForMultiMode<unsigned char, MultiPartParam8::Sum,
                                                                         sysExPerfPartParam8AddrTable,
                                                                         sysExMultiPartParam8AddrTable>,
                             1, MultiPartParam8::InsertionSwitch> {
public:
    explicit PartParam8SysExSpecIFaceTableForMultiMode(MultiParameterModel& multi) : m_multi(multi) {}
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;

private:
    MultiParameterModel& m_multi;
};

// Outside the voice state a part's EQ goes out relative to the common EQ.
class ORV_CMA_EXPORT PartEqParamsSysExSpecIFaceTableForAllMode
    : public PartNumberedMid<CommonParamsSysExSpecIFaceTableForAllMode<
                                 unsigned char, MultiPartEqParam8::Sum, sysExPerfPartEqParam8AddrTable,
                                 sysExMultiPartEqParam8AddrTable, sysExNormalVoicePartEqParam8AddrTable,
                                 sysExDrumVoicePartEqParam8AddrTable>,
                             2> {
public:
    explicit PartEqParamsSysExSpecIFaceTableForAllMode(MultiParameterModel& multi) : m_multi(multi) {}
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;

private:
    MultiParameterModel& m_multi;
};

class ORV_CMA_EXPORT AudioPartParam8SysExSpecIFaceTableForMultiMode
    : public NodeNumberedMid<CommonParamsSysExSpecIFaceTableForAllMode<
          unsigned char, AudioInputPartParam8::Sum, sysExPerfAudioPartParam8AddrTable,
          sysExMultiAudioPartParam8AddrTable, sysExVoiceAudioPartParam8AddrTable, sysExVoiceAudioPartParam8AddrTable>> {
public:
    explicit AudioPartParam8SysExSpecIFaceTableForMultiMode(MultiParameterModel& multi) : m_multi(multi) {}
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;

private:
    MultiParameterModel& m_multi;
};

// Sends the changes of the multi model: its common block and parts in the
// performance and multi states, its effects (reverb, chorus, audio-input
// insertion) and the part EQ and audio-input part also in the voice state,
// by the type of the first part's voice. On the tone-generator road the
// parts record their values as the common settings and the editor's mute
// and solo move them (a common change replays the parts it moves), the
// insertion switches take and give back the insertion units, and the
// effects follow the editor's bypass switches.
class ORV_CMA_EXPORT MultiParameterUpdater {
public:
    MultiParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                          MultiParameterModel& multi, VoiceParameterModel* firstPartVoice,
                          AdditionalParameterModel& additional);

    // The updater of the parts' voice selections, which loads switch off.
    ModelUpdaterCma<unsigned char>& getPartVoiceUpdater() { return *m_partVoice; }

private:
    template <typename T, uint16_t N, const SysExAddressTable<N>& Perf, const SysExAddressTable<N>& Multi,
              const SysExAddressTable<N>& Normal, const SysExAddressTable<N>& Drum>
    using AllMode = CommonParamsSysExSpecIFaceTableForAllMode<T, N, Perf, Multi, Normal, Drum>;
    template <typename T, uint16_t N, const SysExAddressTable<N>& Perf, const SysExAddressTable<N>& Multi>
    using MultiMode = CommonParamsSysExSpecIFaceTableForMultiMode<T, N, Perf, Multi>;

    CommonNameSysExSpecIFaceTableForPerfMode m_nameSpec;
    MultiCommonParam8SysExSpecInterfaceTable m_commonSpec;
    PartNumberedMid<MultiMode<unsigned char, MultiPartVoice::Sum, sysExPerfPartVoiceAddrTable,
                              sysExMultiPartVoiceAddrTable>>
        m_partVoiceSpec;
    PartParam8SysExSpecIFaceTableForMultiMode m_partSpec;
    AudioPartParam8SysExSpecIFaceTableForMultiMode m_audioPartSpec;
    AllMode<unsigned char, EffectReverbParam8::Sum, sysExPerfReverbParam8AddrTable, sysExMultiReverbParam8AddrTable,
            sysExNormalVoiceReverbParam8AddrTable, sysExDrumVoiceReverbParam8AddrTable>
        m_reverb8Spec;
    EffectTypeWithCategory<AllMode<unsigned short, 21, sysExPerfReverbParam16AddrTable, sysExMultiReverbParam16AddrTable,
                                   sysExNormalVoiceReverbParam16AddrTable, sysExDrumVoiceReverbParam16AddrTable>>
        m_reverb16Spec;
    AllMode<unsigned char, EffectChorusParam8::Sum, sysExPerfChorusParam8AddrTable, sysExMultiChorusParam8AddrTable,
            sysExNormalVoiceChorusParam8AddrTable, sysExDrumVoiceChorusParam8AddrTable>
        m_chorus8Spec;
    EffectTypeWithCategory<AllMode<unsigned short, 21, sysExPerfChorusParam16AddrTable, sysExMultiChorusParam16AddrTable,
                                   sysExNormalVoiceChorusParam16AddrTable, sysExDrumVoiceChorusParam16AddrTable>>
        m_chorus16Spec;
    EffectTypeWithCategory<AllMode<unsigned short, 21, sysExPerfInsAParam16AddrTable, sysExMultiInsAParam16AddrTable,
                                   sysExADInsAParam16AddrTable, sysExADInsAParam16AddrTable>>
        m_adInsASpec;
    EffectTypeWithCategory<AllMode<unsigned short, 21, sysExPerfInsBParam16AddrTable, sysExMultiInsBParam16AddrTable,
                                   sysExADInsBParam16AddrTable, sysExADInsBParam16AddrTable>>
        m_adInsBSpec;
    MultiMode<unsigned char, MasterEqParam8::Sum, sysExPerfMasterEqParam8AddrTable, sysExMultiMasterEqParam8AddrTable>
        m_masterEqSpec;
    MultiMode<unsigned char, EffectMasterParam8::Sum, sysExPerfMasterEffectParam8AddrTable,
              sysExMultiMasterEffectParam8AddrTable>
        m_masterEffect8Spec;
    EffectTypeWithCategory<
        MultiMode<unsigned short, 21, sysExPerfMasterEffectParam16AddrTable, sysExMultiMasterEffectParam16AddrTable>>
        m_masterEffect16Spec;
    PartEqParamsSysExSpecIFaceTableForAllMode m_partEqSpec;
    BlockUpdaters m_updaters;
    ModelUpdaterCma<unsigned char>* m_partVoice = nullptr;
};

} // namespace CMA_vst_kelta_keltb
