#include "model/cma/hub/Assistant.h"

#include "model/cma/hub/HvmMonitorManagementTool.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;

constexpr uint8_t channelSum = 16;
constexpr uint8_t StatusContinue = 0xFB;
constexpr uint16_t RealTimeSource_Sequencer = 3;
constexpr uint32_t TgContinue = 0xF4200100;
constexpr uint32_t TgBulkVoice = 0xF0000700;
constexpr uint32_t TgBulkEffect = 0xF0000500;
constexpr uint32_t TgBulkInsertion = 0xF0000600;
constexpr uint32_t TgBulkWaveform = 0xF0000800;
constexpr uint8_t PortSelect = 0xF5;

} // namespace

uint32_t Assistant::forwardNoteToSecondPort(uint8_t status, uint8_t channel, uint8_t note, uint8_t velocity,
                                            uint16_t source)
{
    if (channel < channelSum)
        return ModelRes_DoNothing;
    uint32_t const command = tgiMidiCommand(source);
    m_sendTools.sendChannelMessage(command, PortSelect, 2, 0);
    m_sendTools.sendChannelMessage(command, static_cast<uint8_t>(status | (channel & 0x0F)), note, velocity);
    m_sendTools.sendChannelMessage(command, PortSelect, 1, 0);
    return ModelRes_Success;
}

uint32_t Assistant::receiveNoteOff(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source)
{
    return forwardNoteToSecondPort(0x80, channel, note, velocity, source);
}

uint32_t Assistant::receiveNoteOn(uint8_t channel, uint8_t note, uint8_t velocity, uint16_t source)
{
    return forwardNoteToSecondPort(0x90, channel, note, velocity, source);
}

uint32_t Assistant::receivePolyAfter(uint8_t, uint8_t, uint8_t)
{
    return ModelRes_DoNothing;
}

uint32_t Assistant::receiveSystemCommon(const uint8_t*, uint32_t, uint16_t)
{
    return ModelRes_DoNothing;
}

uint32_t Assistant::receiveAfterTouch(uint8_t channel, uint8_t)
{
    if (m_state.isStateGeneralMode() && !m_state.isStateVoice() && channel < channelSum &&
        m_core.multi()->parts[channel].param8.value(MultiPartParam8::ReceiveChAfterTouch) != 1)
        return ModelRes_Success;
    return ModelRes_DoNothing;
}

uint32_t Assistant::receivePitchBend(uint8_t channel, uint8_t, uint8_t data2, uint16_t)
{
    if (m_state.isStateGeneralMode() && !m_state.isStateVoice() && channel < channelSum &&
        m_core.multi()->parts[channel].param8.value(MultiPartParam8::ReceivePitchBend) != 1)
        return ModelRes_Success;
    m_sendTools.sendChannelMessage(tgiMidiCommandOfPhyController(), static_cast<uint8_t>(0xB0 | (channel & 0x0F)), 0,
                                   data2);
    return ModelRes_DoNothing;
}

uint32_t Assistant::receiveRealTimeMessage(uint8_t status, uint16_t source)
{
    if (status != StatusContinue || source != RealTimeSource_Sequencer)
        return ModelRes_DoNothing;
    TGInterfaceBuffer& buffer = m_sendTools.commonTgiBuffer();
    buffer.addParameInterface(TgCode{0, 0, 0, 0}, uint8_t{0});
    m_sendTools.sendTgCommand(TgContinue, buffer);
    return ModelRes_Success;
}

void Assistant::sendTgBulk(uint32_t command, uint16_t number)
{
    m_sendTools.sendTgBulk(m_sendTools.voiceTgiBuffer(), command | number);
}

void Assistant::sendTgBulkOfVoice(uint16_t part)
{
    m_sendTools.sendTgBulk(m_sendTools.voiceTgiBuffer(), TgBulkVoice | part);
}

void Assistant::sendTgBulkOfEffect()
{
    m_sendTools.sendTgBulk(m_sendTools.voiceTgiBuffer(), TgBulkEffect);
}

void Assistant::sendTgBulkOfInsertion(uint16_t number)
{
    m_sendTools.sendTgBulk(m_sendTools.voiceTgiBuffer(), TgBulkInsertion | number);
}

void Assistant::sendTgBulkOfWaveform(uint16_t number)
{
    m_sendTools.sendTgBulk(m_sendTools.waveformTgiBuffer(), TgBulkWaveform | number);
}

void Assistant::storeTgBulkVoice(uint16_t part)
{
    VoiceParameterModel* voice = part < partSum ? m_core.voice(part) : nullptr;
    unsigned char type = 0;
    if (voice != nullptr && voice->common.type.get(type, false) == ModelSrv_vst_kelta_keltb::ModelRes_Success)
        m_sendTools.storeTgBulkVoice(part, type);
}

void Assistant::cycleHvmMonitoring()
{
    for (auto& monitor : m_hvmMonitors)
        monitor->execCycleMonitoring();
}

} // namespace CMA_vst_kelta_keltb
