#include "model/cma/hub/Assistant.h"

#include "model/cma/hub/ReceiveRoutes.h"
#include "model/cma/hub/UniversalMessages.h"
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

constexpr uint32_t EvtTyp_JobMixInit = 144;
constexpr uint8_t MasterVolumeMaximum = 127;
constexpr uint16_t MessageSource_Forwarded = 18;
constexpr uint16_t MessageSource_Local = 26;
constexpr uint16_t MessageSource_Editor = 12;
constexpr uint16_t ProgramChangeSource_PartVoice = 4;
constexpr uint8_t channelSum = 16;
// Control changes from these sources pass the spare controllers by.
constexpr uint16_t SpareSkippingSource = 10;

// The smallest parameter change (one data byte) and request, F0 to F7.
constexpr uint32_t parameterChangeMinimum = sysExDataOffset + 2;
constexpr uint32_t parameterRequestMinimum = sysExDataOffset + 1;

bool endsWithF7(uint32_t length, const uint8_t* message)
{
    return message[length - 1] == 0xF7;
}

// A pending bank byte, or the current one while none is pending.
uint8_t pendingOr(uint8_t pending, uint8_t empty, uint8_t current)
{
    return pending == empty ? current : pending;
}

} // namespace

uint32_t Assistant::receiveSystemExclusive(uint32_t length, const uint8_t* message, uint16_t source, uint8_t)
{
    if (message == nullptr || length < 2 || message[0] != 0xF0)
        return ModelRes_DoNothing;
    if (message[1] != sysExManufacturerId)
        return receiveSystemExclusiveOtherThanOrvane(length, message, 0, 0);
    if (length < sysExAddressOffset || !endsWithF7(length, message))
        return ModelRes_DoNothing;
    bool const instrument = message[3] == sysExModelId1 && message[4] == sysExModelId2;
    if (!instrument) {
        passOnEffectEditorMessage(length, message);
        return ModelRes_Success;
    }
    if (m_deviceId.check() || source == MessageSource_Local)
        dispatchInstrumentMessage(length, message, source);
    return ModelRes_Success;
}

bool Assistant::passOnEffectEditorMessage(uint32_t length, const uint8_t* message)
{
    uint8_t device = 0;
    if (!m_deviceId.checkAndGet(device))
        return false;
    if (message[2] != (0x10 | device) || message[3] != sysExFxEditModel || length - 1 <= 4)
        return false;
    m_sendTools.sendSendEffectEditorMessage(length, message + 4);
    return true;
}

void Assistant::dispatchInstrumentMessage(uint32_t length, const uint8_t* message, uint16_t source)
{
    if (m_receivedMap == nullptr)
        return;
    uint16_t const id = source == MessageSource_Editor || source == MessageSource_Local ? MessageSource_Edit : source;
    MessageSourceScope received(*this, id);
    const uint8_t* address = message + sysExAddressOffset;
    switch (message[2] & 0xF0) {
    case SysExKind_ParameterChange:
        if (length >= parameterChangeMinimum)
            m_receivedMap->receivedParameterChange(*this, address, message + sysExDataOffset,
                                                   length - parameterChangeMinimum + 1);
        break;
    case SysExKind_ParameterRequest:
        if (length >= parameterRequestMinimum) {
            MessageSourceScope request(*this, MessageSource_Request);
            m_receivedMap->receivedRequest(*this, address);
        }
        break;
    case SysExKind_Forwarded:
        if (source == MessageSource_Forwarded && length >= parameterChangeMinimum) {
            MessageSourceScope forwarded(*this, MessageSource_Edit);
            m_receivedMap->receivedParameterChange(*this, address, message + sysExDataOffset,
                                                   length - parameterChangeMinimum + 1);
        }
        break;
    default:
        break;
    }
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
    uint16_t const id = source == ProgramChangeSource_PartVoice ? MessageSource_PartVoiceChange : MessageSource_Edit;
    if (m_state.isStateVoice())
        programChangeOfVoice(channel, program, id);
    else if (m_state.isStatePerformance() && source != ProgramChangeSource_PartVoice)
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

void Assistant::sendTgFallback(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel)
{
    m_sendTools.sendChannelMessage(tgiMidiCommand(source), static_cast<uint8_t>(0xB0 | (channel & 0x0F)),
                                   controller, value);
}

uint32_t Assistant::convertControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel)
{
    if (m_controlChanges == nullptr)
        return ModelRes_DoNothing;
    return m_controlChanges->convertControlChangeToModel(*this, controller, value, source, channel);
}

void Assistant::preHandleControlChange(ControllerTable& table, uint8_t controller, uint8_t value, uint16_t source,
                                       uint8_t channel, uint32_t state)
{
    for (auto& [key, physical] : table) {
        uint8_t const number = physical->controlNumber(state);
        if (number == 0 || number != controller)
            continue;
        if (convertControlChange(controller, value, source, channel) == ModelRes_DoNothing)
            sendTgFallback(controller, value, source, channel);
        return;
    }
}

bool Assistant::walkControllers(ControllerTable& table, uint8_t controller, uint8_t value, uint16_t source,
                                uint8_t channel, uint32_t state, bool paramChange)
{
    bool handled = false;
    for (auto& [key, physical] : table) {
        uint8_t const number = physical->controlNumber(state);
        if (number == 0 || number != controller)
            continue;
        if (paramChange)
            physical->paramChange(value, source, channel, state);
        else
            physical->sendTgMidi(value, source, channel, state);
        handled = true;
    }
    return handled;
}

void Assistant::receiveControlChange(uint8_t controller, uint8_t value, uint16_t source, uint8_t channel)
{
    controller &= 0x7F;
    value &= 0x7F;
    MessageSourceScope change(*this, MessageSource_Edit);
    uint32_t const state = m_state.current();
    bool handled = false;
    switch (controller) {
    case 1:
        convertControlChange(controller, value, source, channel);
        handled = true;
        break;
    case 7:
    case 11:
        preHandleControlChange(m_footControllers, controller, value, source, channel, state);
        break;
    case 64:
    case 65:
    case 66:
        preHandleControlChange(m_footSwitches, controller, value, source, channel, state);
        break;
    default:
        break;
    }
    for (ControllerTable* table : {&m_footControllers, &m_footSwitches, &m_assignables})
        handled = walkControllers(*table, controller, value, source, channel, state, false) || handled;
    if (source != ProgramChangeSource_PartVoice && source != SpareSkippingSource)
        handled = walkControllers(m_spareControllers, controller, value, source, channel, state, true) || handled;
    if (!handled && convertControlChange(controller, value, source, channel) == ModelRes_DoNothing)
        sendTgFallback(controller, value, source, channel);
}

} // namespace CMA_vst_kelta_keltb
