#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/AdditionalSysExTables.h"
#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;

// The part solo switch goes out with the current part: switch, part.
class ORV_CMA_EXPORT AdditionalCommonParam8MIDIMeassageSpecInterface
    : public MIDIMeassageSpecInterface<unsigned char, ADD::CommonParam8::Sum, sysExAddCommonParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// A part's mute switch goes out with the part's number; its two assignable
// switches as one byte of switch bits, then the part's number.
class ORV_CMA_EXPORT AdditionalPartParam8MIDIMeassageSpecInterface
    : public MIDIMeassageSpecInterface<unsigned char, ADD::PartParam8::Sum, sysExAddPartParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// The bypass byte: insertion in bit 0, reverb in bit 2, chorus in bit 3,
// master EQ in bit 4.
class ORV_CMA_EXPORT AdditionalBypassParam8MIDIMeassageSpecInterface
    : public MIDIMeassageSpecInterface<unsigned char, ADD::BypassParam8::Sum, sysExAddBypassParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// Sends the editor's own state that the instrument shares: the current part,
// the part solo and mute switches, the assignable switches, the voice
// selection, the current multi, the effect bypass byte, the external tempo
// flag and the remote template selection. None of these raise an edit flag.
// The editor's mute, solo and bypass switches first replay what they
// override to its own updaters (tone-generator road only); the edit/compare
// modes run the compare jobs and lock the compared models; the audio-input
// switches, quick setup, tempo, favourite flag and compare state go to the
// hub's send tools.
class ORV_CMA_EXPORT AdditionalParameterUpdater {
public:
    // The remote template selection goes where the remote block's messages go.
    static constexpr uint16_t RemoteDestination = 1;

    AdditionalParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message, AdditionalParameterModel& additional,
                               VoiceParameterModel* firstPartVoice);

private:
    AdditionalCommonParam8MIDIMeassageSpecInterface m_commonSpec;
    AdditionalPartParam8MIDIMeassageSpecInterface m_partSpec;
    MIDIMeassageSpecInterface<unsigned char, ADD::ElementParam8::Sum, sysExAddElementParam8AddrTable> m_elementSpec;
    CommonParamsSysExSpecIFaceTableForAllMode<unsigned char, ADD::VoiceParam8::Sum, sysExAddPrfrmVoiceParam8AddrTable,
                                              sysExAddVoiceParam8AddrTable, sysExAddVoiceParam8AddrTable,
                                              sysExAddVoiceParam8AddrTable>
        m_voiceSpec;
    CommonParamsSysExSpecIFaceTableForMultiMode<unsigned char, ADD::MultiParam8::Sum, sysExAddPrfrmParam8AddrTable,
                                                sysExAddMultiParam8AddrTable>
        m_multiSpec;
    AdditionalBypassParam8MIDIMeassageSpecInterface m_bypassSpec;
    MIDIMeassageSpecInterface<unsigned char, ADD::TempoParam8::Sum, sysExAddTempoParam8AddrTable> m_tempoSpec;
    MIDIMeassageSpecInterface<unsigned char, ADD::RemoteParam8::Sum, sysExAddRemoteParam8AddrTable> m_remoteSpec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb
