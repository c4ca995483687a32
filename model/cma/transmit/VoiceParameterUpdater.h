#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/EffectSpecInterfaces.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/TransmitUpdaters.h"
#include "model/cma/transmit/VoiceSysExTables.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class VoiceParameterModelMap;

// The voice of the changed leaf and its part number.
ORV_CMA_EXPORT uint8_t voiceTypeOfLeaf(ModelSrv_vst_kelta_keltb::ModelPart* leaf);
ORV_CMA_EXPORT uint16_t voicePartOfLeaf(ModelSrv_vst_kelta_keltb::ModelPart* leaf);

// A voice's normal and drum tables, sent in the voice and multi states, the
// table chosen by the type of the voice that holds the changed leaf.
template <typename T, uint16_t N, const SysExAddressTable<N>& Normal, const SysExAddressTable<N>& Drum>
class CommonParamsSysExSpecIFaceTableForVoiceMode : public MeassageSpecInterface<T> {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;

    uint16_t parameterSum() override { return N; }
    void init(ModelPart* part, uint32_t) override { m_voiceType = voiceTypeOfLeaf(part); }
    bool isCommandToModeExists(uint32_t state) override
    {
        return state == StateTyp_GeneralVoice || state == StateTyp_GeneralMulti;
    }
    const SysExAddress* address(uint32_t state, uint16_t index) override
    {
        if (!isCommandToModeExists(state))
            return nullptr;
        if (m_voiceType == 0)
            return sentEntry(Normal[index]);
        if (m_voiceType == 1)
            return sentEntry(Drum[index]);
        return nullptr;
    }

private:
    uint8_t m_voiceType = 0;
};

// The knob functions of a voice share one byte.
class ORV_CMA_EXPORT VoiceCommonParam8SysExSpecInterfaceTable
    : public CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned char, VoiceCommonParam8::Sum,
                                                         sysExNormalVoiceCommonParam8AddrTable,
                                                         sysExDrumVoiceCommonParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// An element's (a drum key's) parameters at its number; the controller-set
// and LFO-set switches go out packed.
class ORV_CMA_EXPORT VoiceElementParam8SysExSpecInterfaceTable
    : public NodeNumberedMid<CommonParamsSysExSpecIFaceTableForVoiceMode<
          unsigned char, VoiceElementParam8::Sum, sysExNormalVoiceElementParam8AddrTable,
          sysExDrumVoiceElementParam8AddrTable>> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// Sends the changes of every part voice: name, common, element, audition
// and insertion-effect parameters, in the voice and multi states; in the multi state each is
// preceded by a part select (0D 00 00, the part's number). Every change
// raises the edit flag of the voice's part in the additional model. The
// tone-generator road takes the common, element and insertion changes (the
// insertion ones to the unit the part holds), collects them while a bulk
// runs; a common Pan to Resonance goes to the part's multi parameter in the
// voice state, the assignable knobs to the control-change road, a type
// change to the send tools' bulk trigger, and a connection type change
// replays the insertion effect now connected.
class ORV_CMA_EXPORT VoiceParameterUpdater {
public:
    VoiceParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                          VoiceParameterModelMap& voices, AdditionalParameterModel& additional);

private:
    CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned char, 20, sysExNormalVoiceNameAddrTable,
                                                sysExDrumVoiceNameAddrTable>
        m_nameSpec;
    VoiceCommonParam8SysExSpecInterfaceTable m_commonSpec;
    VoiceElementParam8SysExSpecInterfaceTable m_elementSpec;
    NodeNumberedMid<CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned short, VoiceElementParam16::Sum,
                                                                sysExNormalVoiceElementParam16AddrTable,
                                                                sysExDrumVoiceElementParam16AddrTable>>
        m_element16Spec;
    CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned char, VoiceAuditionParam8::Sum,
                                                sysExNormalVoiceAuditionParam8AddrTable,
                                                sysExDrumVoiceAuditionParam8AddrTable>
        m_auditionSpec;
    CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned short, VoiceAuditionParam16::Sum,
                                                sysExNormalVoiceAuditionParam16AddrTable,
                                                sysExDrumVoiceAuditionParam16AddrTable>
        m_audition16Spec;
    CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned char, VoiceEffectInsertionParam8::Sum,
                                                sysExNormalVoiceInsParam8AddrTable, sysExDrumVoiceInsParam8AddrTable>
        m_insertionSpec;
    EffectTypeWithCategory<CommonParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, longInsertionParameterSum, sysExNormalVoiceInsLParam16AddrTable, sysExDrumVoiceInsLParam16AddrTable>>
        m_insertionLSpec;
    EffectTypeWithCategory<CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned short, 21, sysExNormalVoiceInsAParam16AddrTable,
                                                                       sysExDrumVoiceInsAParam16AddrTable>>
        m_insertionASpec;
    EffectTypeWithCategory<CommonParamsSysExSpecIFaceTableForVoiceMode<unsigned short, 21, sysExNormalVoiceInsBParam16AddrTable,
                                                                       sysExDrumVoiceInsBParam16AddrTable>>
        m_insertionBSpec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb
