#include "model/cma/hub/Assistant.h"

#include "model/cma/hub/UniversalMessages.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/ReceivedParameter.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "servers/modelsrv/ModelResults.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;

constexpr uint8_t MasterVolumeMaximum = 127;
constexpr uint8_t channelSum = 16;

// An effect-editor message holds more than its four header bytes and F7.
constexpr uint32_t sysExFxEditMinimum = 5;

// A pending bank byte, or the current one while none is pending.
uint8_t pendingOr(uint8_t pending, uint8_t empty, uint8_t current)
{
    return pending == empty ? current : pending;
}

} // namespace

uint32_t Assistant::receiveSystemExclusive(uint32_t length, const uint8_t* message, uint16_t source, uint8_t)
{
    switch (m_sysExReceiver.receiveSystemExclusive(length, message, source)) {
    case ReceiveOutcome::Dropped:
        return ModelRes_DoNothing;
    case ReceiveOutcome::NotInstrument:
        if (message[1] != sysExManufacturerId)
            return receiveSystemExclusiveOtherThanOrvane(length, message, 0, 0);
        passOnEffectEditorMessage(length, message);
        return ModelRes_Success;
    default:
        return ModelRes_Success;
    }
}

bool Assistant::passOnEffectEditorMessage(uint32_t length, const uint8_t* message)
{
    uint8_t device = 0;
    if (!m_deviceId.checkAndGet(device) || length <= sysExFxEditMinimum || message[length - 1] != 0xF7)
        return false;
    if (message[2] != (0x10 | device) || message[3] != sysExFxEditModel)
        return false;
    m_sendTools.sendSendEffectEditorMessage(length, message + 4);
    return true;
}

uint32_t Assistant::receiveSystemExclusiveOtherThanOrvane(uint32_t length, const uint8_t* message, uint16_t,
                                                          uint8_t)
{
    if (message == nullptr)
        return ModelRes_DoNothing;
    if (length == sizeof SYSEX_ADDRESS_MASTER_VOLUME) {
        if (std::memcmp(message, SYSEX_ADDRESS_MASTER_VOLUME, 5) == 0 && message[7] == 0xF7)
            m_core.system()->system.param8.set(message[6] & 0x7F, SystemParam8::MasterVolume, true);
        return ModelRes_Success;
    }
    if (length != sizeof SYSEX_ADDRESS_GM_MODE_ON)
        return ModelRes_Success;
    if (std::memcmp(message, SYSEX_ADDRESS_GM_MODE_ON, length) == 0) {
        receiveGmModeOn();
        return ModelRes_Success;
    }
    uint8_t request[sizeof SYSEX_ADDRESS_IDENTITY_REQUEST];
    std::memcpy(request, message, sizeof request);
    request[2] &= 0xF0;
    if (std::memcmp(request, SYSEX_ADDRESS_IDENTITY_REQUEST, sizeof request) == 0)
        receiveIdentityRequest();
    return ModelRes_Success;
}

void Assistant::receiveGmModeOn()
{
    if (!m_state.isStateMulti() && !m_state.isStateDemo())
        return;
    if (m_core.additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag) != 0)
        return;
    MemoryHolder arguments(MemoryHolder::PayloadSize_Default);
    for (uint8_t field : {1, 1, 1, 0, 0, 0})
        arguments.write(field);
    arguments.rewind();
    m_jobs.dispatch(EvtTyp_JobMixInit, &arguments, nullptr);
    m_core.system()->system.param8.set(MasterVolumeMaximum, SystemParam8::MasterVolume, false);
}

void Assistant::receiveIdentityRequest()
{
    uint8_t clavierType = 0;
    uint8_t version = 0;
    m_work.getClavierType(clavierType);
    m_work.getVersionValue(version);
    m_sendTools.sendSysExIdentityReply(clavierType, version);
}

uint32_t Assistant::receiveProgramChange(uint8_t channel, uint8_t program, uint16_t source)
{
    if (channel >= channelSum)
        return ModelRes_Success;
    program &= 0x7F;
    MultiParameterModel& multi = *m_core.multi();
    if (m_state.isStateGeneralMode() && !m_state.isStateVoice() &&
        multi.parts[channel].param8.value(MultiPartParam8::ReceiveProgramChange) != 1)
        return ModelRes_Success;
    uint16_t const id = source == ReceiveSource_PartVoiceChange ? MessageSource_PartVoiceChange : MessageSource_Edit;
    if (m_state.isStateVoice())
        programChangeOfVoice(channel, program, id);
    else if (m_state.isStatePerformance() && source != ReceiveSource_PartVoiceChange)
        programChangeOfPerformance(program);
    else
        programChangeOfPart(channel, program, id);
    return ModelRes_Success;
}

void Assistant::programChangeOfVoice(uint8_t channel, uint8_t program, uint16_t id)
{
    auto& voice = m_core.additional()->voice;
    if (channel == 0) {
        uint8_t const msb = pendingOr(m_voiceMidiBank.getMsb(), m_voiceMidiBank.empty(),
                                      voice.param8.value(ADD::VoiceParam8::BankSelectMSB));
        uint8_t const lsb = pendingOr(m_voiceMidiBank.getLsb(), m_voiceMidiBank.empty(),
                                      voice.param8.value(ADD::VoiceParam8::BankSelectLSB));
        if (MultiParameterModel::checkBankSelect(msb, lsb, false)) {
            voice.param8.set(msb, ADD::VoiceParam8::BankSelectMSB, true);
            voice.param8.set(lsb, ADD::VoiceParam8::BankSelectLSB, true);
        }
    }
    m_voiceMidiBank.reset();
    MessageSourceScope change(*this, id);
    uint16_t count = 0;
    uint16_t const bank = voice.currentBankSelectIndx(count);
    if (bank < voiceBankExtendedSearchSum) {
        auto const last = static_cast<uint8_t>(voiceProgramNumberSum[bank] - 1);
        voice.param8.set(std::min(program, last), ADD::VoiceParam8::ProgramNumber, true);
    }
}

void Assistant::programChangeOfPerformance(uint8_t program)
{
    auto& performance = m_core.additional()->performance.param8;
    uint8_t const msb =
        pendingOr(m_perfBank.getMsb(), m_perfBank.empty(), performance.value(ADD::PerfParam8::BankSelectMSB));
    uint8_t const lsb =
        pendingOr(m_perfBank.getLsb(), m_perfBank.empty(), performance.value(ADD::PerfParam8::BankSelectLSB));
    if (MultiParameterModel::checkPerfBankSelect(msb, lsb)) {
        performance.set(msb, ADD::PerfParam8::BankSelectMSB, true);
        performance.set(lsb, ADD::PerfParam8::BankSelectLSB, true);
    }
    m_perfBank.reset();
    MessageSourceScope change(*this, MessageSource_Edit);
    performance.set(program, ADD::PerfParam8::ProgramNumber, true);
}

void Assistant::programChangeOfPart(uint8_t part, uint8_t program, uint16_t id)
{
    MultiParameterModel::PartNode& node = m_core.multi()->parts[part];
    PartBankSelectManagementTool& pending = m_partMidiBanks[part];
    uint8_t const msb =
        pendingOr(pending.getMsb(), pending.empty(), node.voice.value(MultiPartVoice::BankSelectMsb));
    uint8_t const lsb =
        pendingOr(pending.getLsb(), pending.empty(), node.voice.value(MultiPartVoice::BankSelectLsb));
    if (MultiParameterModel::checkBankSelect(msb, lsb, m_state.isStateMulti())) {
        node.voice.set(msb, MultiPartVoice::BankSelectMsb, true);
        node.voice.set(lsb, MultiPartVoice::BankSelectLsb, true);
    }
    pending.reset();
    MessageSourceScope change(*this, id);
    uint16_t count = 0;
    uint16_t const bank = node.currentBankSelectIndx(count, true);
    if (bank < voiceBankExtendedSearchSum) {
        auto const last = static_cast<uint8_t>(voiceProgramNumberSum[bank] - 1);
        node.voice.set(std::min(program, last), MultiPartVoice::ProgramNumber, true);
    }
}

uint32_t Assistant::receiveSysExParameterChange(const uint8_t* address, const uint8_t* data, uint16_t dataCount)
{
    if (address == nullptr || (data == nullptr && dataCount > 0))
        return JOB::Result_DoNothing;
    return m_sysExReceiver.holder().receivedParameterChange(
        *this, ReceivedParameter{address[0], address[1], address[2], data, dataCount});
}

uint32_t Assistant::requestSysExParameterChange(const uint8_t* address)
{
    if (address == nullptr)
        return JOB::Result_DoNothing;
    return m_sysExReceiver.holder().receivedRequest(*this, ReceivedParameter{address[0], address[1], address[2]});
}

void Assistant::receiveControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel)
{
    m_controlChanges->receiveControlChange(controller, value, source, channel);
}

} // namespace CMA_vst_kelta_keltb
