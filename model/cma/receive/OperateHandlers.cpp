/*
 * Carries out received operating messages: mode changes, part mute and solo, voice and multi
 * selection, store jobs, effect bypass, assignable switches, favorites and remote templates. Each
 * handler pairs parameterChange, which acts on the data bytes, with request, which answers with
 * the current value where there is one to send. A change typically checks the state and the data
 * length, then writes a leaf of the parameter models or packs JobArguments for runJob. Data bytes
 * are read only after has() has confirmed them. Voice selection is spread over several messages,
 * so its bank bytes wait in the context until the program number arrives.
 */
#include "model/cma/receive/OperateHandlers.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/receive/ParameterHandlers.h"
#include "model/cma/receive/ReceiveContext.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <optional>

namespace CMA_vst_kelta_keltb {

namespace {

// The pointer is dereferenced unchecked, so the core model must hold its additional parameter
// model before a message is handled.
AdditionalParameterModel& additional(ReceiveContext& context)
{
    return *context.coreModel().additional();
}

bool inState(ReceiveContext& context, uint32_t state)
{
    return context.generalState() == state;
}

// The count comes from the multi model in whatever state the instrument is, so it also bounds the
// part number in the voice state.
uint16_t multiPartSum(ReceiveContext& context)
{
    return context.coreModel().multi()->getPartSum();
}

// The general state a mode byte names (0 voice, 1 performance, 5 multi, 6 demo).
std::optional<uint32_t> generalStateOfMode(uint8_t mode)
{
    switch (mode) {
    case 0:
        return StateTyp_GeneralVoice;
    case 1:
        return StateTyp_GeneralPerformance;
    case 5:
        return StateTyp_GeneralMulti;
    case 6:
        return StateTyp_GeneralDemo;
    default:
        return std::nullopt;
    }
}

// Kept out of generalStateOfMode because master is switched on and off through its own context
// calls and tested with isStateMaster, not as a general state.
constexpr uint8_t modeMaster = 4;
// Store messages carry only the LSB, so this MSB serves both the bank lookup and the arguments of
// the voice store jobs.
constexpr uint8_t presetBankMsb = 0x3F;

// Whether `program` is one of the programs of the voice bank 3F `lsb`.
bool isProgramOfBank(uint8_t lsb, uint8_t program)
{
    uint16_t index = 0;
    uint16_t bankSum = 0;
    // The order of the conditions matters: index is meaningful only after a successful lookup, and
    // it must be inside voiceProgramNumberSum before it is used there. A program equal to the
    // bank's count is already out of range.
    return MultiParameterModel::getBankSelectIndx(presetBankMsb, lsb, index, bankSum, true) &&
           index < std::size(voiceProgramNumberSum) && program < voiceProgramNumberSum[index];
}

// Which user banks a voice of `type` is stored to; the mixing-voice bank
// only from the multi state.
bool isStoreBank(uint8_t type, uint8_t lsb, bool mixingVoice)
{
    constexpr uint8_t userDrumBank = 0x28;
    constexpr uint8_t mixingVoiceBank = 0x3C;
    if (type == VoiceType_Drum)
        return lsb == userDrumBank;
    // For example, LSB 0x0A is accepted for a normal voice and refused for a drum voice, while
    // 0x3C is accepted for a normal voice only with mixingVoice set. A voice type other than these
    // two has no store bank.
    return type == VoiceType_Normal &&
           ((lsb >= 0x09 && lsb <= 0x0B) || (mixingVoice && lsb == mixingVoiceBank));
}

} // namespace

// Address 00 00 selects a master number and 00 01 changes the mode. Other addresses are accepted
// without effect, and that test comes before the length check, so they succeed even without data.
uint32_t ReceiveModeChange::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    if (message.mid != 0x00 || message.low > 0x01)
        return JOB::Result_Success;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    if (message.low == 0x01) {
        changeMode(context, message.d(0));
        return JOB::Result_Success;
    }
    // Outside the master state the number is ignored, still with Result_Success.
    if (context.isStateMaster()) {
        auto& master = additional(context).master.param8;
        // The one data byte goes into both elements, with currentIndex moved to the element about
        // to be written. It is left on ProgramNumber after the loop.
        for (uint16_t index : {ADD::MasterParam8::CurrentNumber, ADD::MasterParam8::ProgramNumber}) {
            master.currentIndex = index;
            master.set(message.d(0), index, true);
        }
    }
    return JOB::Result_Success;
}

// From the voice state, mode 5 changes to multi, mode 0 only sends the mode message back, mode 4
// switches master on and mode 3 does nothing.
void ReceiveModeChange::changeMode(ReceiveContext& context, uint8_t mode)
{
    const std::optional<uint32_t> state = generalStateOfMode(mode);
    if (context.isStateMaster()) {
        // A known mode leaves master for that state. Mode 4 names no general state, so it has no
        // effect while master is already on.
        if (state)
            context.changeStateMasterOffToManager(*state, false);
        return;
    }
    if (state) {
        // No state change is started for the state that is already current; the mode is sent out
        // instead.
        if (inState(context, *state))
            context.sendSysExGeneralOperateModeChange(mode);
        else
            context.changeStateToManager(*state, false);
        return;
    }
    if (mode == modeMaster)
        context.changeStateMasterOnToManager(false);
}

// The current mode is not sent in answer: only the compare mode is.
uint32_t ReceiveModeChange::request(ReceiveContext& context, const ReceivedParameter& message)
{
    // Other addresses and states still give Result_Success, only without an answer being sent.
    if (message.mid == 0x00 && message.low == 0x02 &&
        (inState(context, StateTyp_GeneralVoice) || inState(context, StateTyp_GeneralMulti)))
        context.sendSysExCompareMode(
            additional(context).common.param8.value(ADD::CommonParam8::CompareStateFlag));
    return JOB::Result_Success;
}

uint32_t ReceivePartSetControl::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    if (message.mid != 0x00 || message.low != 0x00)
        return JOB::Result_Success;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    context.setPartSetControl(message.d(0));
    // The change is confirmed by answering it like a request. The address was checked above, so
    // the request is sure to send, and what it sends is the part from targetVoicePart, not the
    // received byte.
    return request(context, message);
}

uint32_t ReceivePartSetControl::request(ReceiveContext& context, const ReceivedParameter& message)
{
    if (message.mid == 0x00 && message.low == 0x00)
        context.sendSysExPartSetControl(targetVoicePart(context));
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateMute::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    // The first byte is the mute value and the second the part. The length test must stay first,
    // since it guards the read of d(1).
    if (!message.has(2) || message.d(1) >= multiPartSum(context))
        return JOB::Result_ArgumentError;
    AdditionalParameterModel& model = additional(context);
    // Solo is cleared before the mute is written, so a mute message ends a running solo. Data 01
    // 03 sets the solo switch to 0 and then the mute switch of part index 3 to 1.
    model.common.param8.set(0, ADD::CommonParam8::PartSoloSwitch, false);
    model.parts[message.d(1)].param8.set(message.d(0), ADD::PartParam8::PartMuteSwitch, true);
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateMute::request(ReceiveContext& context, const ReceivedParameter&)
{
    AdditionalParameterModel& model = additional(context);
    // One answer goes out for each part of the additional model, whatever part the request names.
    for (uint16_t part = 0; part < model.parts.size(); ++part)
        answerRequest(model.parts[part].param8, ADD::PartParam8::PartMuteSwitch);
    return JOB::Result_Success;
}

// A solo that is on stays on and moves with the selected part.
uint32_t ReceiveMultiOperateSolo::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    namespace C = ADD::CommonParam8;
    if (!message.has(2))
        return JOB::Result_ArgumentError;
    auto& common = additional(context).common.param8;
    // Both values are read before the selection is overwritten, because the test below compares
    // the old part with the new one.
    const unsigned char selected = common.value(C::CurrentSelectPart);
    const unsigned char solo = common.value(C::PartSoloSwitch);
    common.set(message.d(1), C::CurrentSelectPart, false);
    // With part 2 selected and solo on, data 01 05 only selects part 5 and leaves the solo switch
    // unwritten. Data 00 05 also selects part 5 but goes on to switch solo off.
    if (solo == 1 && message.d(0) == 1 && selected != message.d(1))
        return JOB::Result_Success;
    common.set(message.d(0), C::PartSoloSwitch, true);
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateSolo::request(ReceiveContext& context, const ReceivedParameter&)
{
    answerRequest(additional(context).common.param8, ADD::CommonParam8::PartSoloSwitch);
    return JOB::Result_Success;
}

// Accepted without effect, and so is its request; neither looks at the data.
uint32_t ReceiveMultiOperateSetup::parameterChange(ReceiveContext&, const ReceivedParameter&)
{
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateSetup::request(ReceiveContext&, const ReceivedParameter&)
{
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateSelectedPart::parameterChange(ReceiveContext& context,
                                                          const ReceivedParameter& message)
{
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    // Only the selection is written; the solo switch is left as it is.
    additional(context).common.param8.set(message.d(0), ADD::CommonParam8::CurrentSelectPart, false);
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateSelectedPart::request(ReceiveContext& context, const ReceivedParameter&)
{
    answerRequest(additional(context).common.param8, ADD::CommonParam8::CurrentSelectPart);
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateMultiChange::parameterChange(ReceiveContext& context,
                                                         const ReceivedParameter& message)
{
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    additional(context).multi.param8.set(message.d(0), ADD::MultiParam8::ProgramNumber, false);
    return JOB::Result_Success;
}

uint32_t ReceiveMultiOperateMultiChange::request(ReceiveContext& context, const ReceivedParameter&)
{
    // The answer is taken from CurrentNumber, whereas a change writes ProgramNumber.
    answerRequest(additional(context).multi.param8, ADD::MultiParam8::CurrentNumber);
    return JOB::Result_Success;
}

// The low address is the index of the element meant. The bank bytes are only collected in the
// pending selection; the program number applies them and completes the voice change.
uint32_t ReceiveVoiceOperateVoiceChange::parameterChange(ReceiveContext& context,
                                                         const ReceivedParameter& message)
{
    namespace V = ADD::VoiceParam8;
    // This also keeps low within the elements handled here; larger addresses are declined instead
    // of being reported as an argument error.
    if (message.low > V::ProgramNumber)
        return JOB::Result_DoNothing;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    auto& voice = additional(context).voice;
    PendingBankSelect& pending = context.sysExBankSelect(0);
    const unsigned char d0 = message.d(0);
    if (message.low == V::BankSelectMSB) {
        pending.setMsb(d0);
        return JOB::Result_Success;
    }
    if (message.low == V::BankSelectLSB) {
        // An LSB arriving alone is paired with the MSB of the current voice, so the pending bank
        // is complete from here on.
        if (!pending.isMsbEffective())
            pending.setMsb(voice.param8.value(V::BankSelectMSB));
        pending.setLsb(d0);
        return JOB::Result_Success;
    }
    // Each half falls back to the current voice on its own, so a program number without a
    // preceding bank select stays in the current bank.
    unsigned char msb = pending.isMsbEffective() ? pending.getMsb() : voice.param8.value(V::BankSelectMSB);
    unsigned char lsb = pending.isLsbEffective() ? pending.getLsb() : voice.param8.value(V::BankSelectLSB);
    // A bank that fails the check leaves the model's bank as it was, but the program change still
    // goes ahead in that bank.
    if (MultiParameterModel::checkBankSelect(msb, lsb, false)) {
        voice.param8.set(msb, V::BankSelectMSB, true);
        voice.param8.set(lsb, V::BankSelectLSB, true);
    }
    // Reset for a refused bank too, so that it cannot carry over into the next program change.
    pending.reset();
    // Read back from the model because the pending bank may have been refused; the program has to
    // be corrected against the bank that is really set.
    msb = voice.param8.value(V::BankSelectMSB);
    lsb = voice.param8.value(V::BankSelectLSB);
    unsigned char program = d0;
    voice.correctBankSelAndProgramNum(msb, lsb, program);
    voice.param8.set(program, V::ProgramNumber, true);
    return JOB::Result_Success;
}

uint32_t ReceiveVoiceOperateVoiceChange::request(ReceiveContext& context, const ReceivedParameter& message)
{
    if (message.low > ADD::VoiceParam8::ProgramNumber)
        return JOB::Result_DoNothing;
    // The value comes from the model, so bank bytes still pending do not show in the answer.
    answerRequest(additional(context).voice.param8, message.low);
    return JOB::Result_Success;
}

// The data bytes are part, bank LSB and program. The voice state stores a voice and the multi
// state a mixing voice; in other states the message is refused before its length is looked at.
uint32_t ReceiveGeneralOperateStoreInformationMessage::parameterChange(ReceiveContext& context,
                                                                       const ReceivedParameter& message)
{
    const bool voiceState = inState(context, StateTyp_GeneralVoice);
    if (!voiceState && !inState(context, StateTyp_GeneralMulti))
        return JOB::Result_CurrentStateError;
    if (!message.has(3))
        return JOB::Result_ArgumentError;
    const uint8_t part = message.d(0);
    const uint8_t lsb = message.d(1);
    const uint8_t program = message.d(2);
    // In the voice state only part 0 exists for this message; in the multi state the part must be
    // below the part count.
    if ((voiceState && part != 0) || part >= multiPartSum(context))
        return JOB::Result_ArgumentError;
    // The voice now on the part decides which banks are open to it, and the program must exist in
    // the chosen bank. Both are settled before a job is started.
    if (!isStoreBank(voiceTypeOf(partVoice(context, part)), lsb, !voiceState) ||
        !isProgramOfBank(lsb, program))
        return JOB::Result_ArgumentError;
    JobArguments arguments;
    if (voiceState) {
        constexpr uint8_t keepProgramChange = 0;
        // The order of the arguments is the job's interface. Data 00 09 05 in the voice state,
        // once it passes the checks, becomes 3F 09 05 00.
        arguments.add(presetBankMsb).add(lsb).add(program).add(keepProgramChange);
        context.runJob(EvtTyp_StoreOfVoice, &arguments);
    } else {
        // The part leads here and is added as a 16-bit value, unlike the single bytes after it.
        arguments.add(static_cast<uint16_t>(part)).add(presetBankMsb).add(lsb).add(program);
        context.runJob(EvtTyp_StoreOfMixVoice, &arguments);
    }
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateStoreInformationMessage::request(ReceiveContext& context,
                                                               const ReceivedParameter&)
{
    // Nothing is sent; the result only tells whether the state is one that allows storing.
    return inState(context, StateTyp_GeneralVoice) || inState(context, StateTyp_GeneralMulti)
               ? JOB::Result_Success
               : JOB::Result_CurrentStateError;
}

// Only the state is tested: nothing is copied or written here, and the data is not read.
uint32_t ReceiveGeneralOperateCopyMixVoice::parameterChange(ReceiveContext& context, const ReceivedParameter&)
{
    return inState(context, StateTyp_GeneralMulti) ? JOB::Result_Success : JOB::Result_CurrentStateError;
}

uint32_t ReceiveGeneralOperateCopyMixVoice::request(ReceiveContext& context, const ReceivedParameter& message)
{
    return parameterChange(context, message);
}

uint32_t ReceiveGeneralOperateStoreSystem::parameterChange(ReceiveContext& context, const ReceivedParameter&)
{
    // Runs in whatever state is current and takes no arguments, so the message's data is ignored.
    context.runJob(EvtTyp_StoreOfSystem, nullptr);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateStoreSystem::request(ReceiveContext&, const ReceivedParameter&)
{
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateStoreMultiNumber::parameterChange(ReceiveContext& context,
                                                                const ReceivedParameter& message)
{
    if (!inState(context, StateTyp_GeneralMulti))
        return JOB::Result_CurrentStateError;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    constexpr uint8_t copyMixingVoices = 1;
    constexpr uint8_t setProgramNumber = 0;
    const uint16_t source = context.currentMessageSource();
    // Messages under the edit or request source store with mode 2, those under other sources with
    // mode 0. With data 05 under the edit source the job receives 05 01 00 02.
    const uint8_t storeMode = source == MessageSource_Edit || source == MessageSource_Request ? 2 : 0;
    // The popup brackets the job. The returns for a wrong state or missing data come before it, so
    // they cannot leave it showing.
    context.sendPopupPleaseKeepPowerOn(true);
    JobArguments arguments;
    arguments.add(message.d(0)).add(copyMixingVoices).add(setProgramNumber).add(storeMode);
    context.runJob(EvtTyp_StoreOfMix, &arguments);
    context.sendPopupPleaseKeepPowerOn(false);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateStoreMultiNumber::request(ReceiveContext&, const ReceivedParameter&)
{
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateSequencerTempo::parameterChange(ReceiveContext& context,
                                                              const ReceivedParameter& message)
{
    if (!message.has(2))
        return JOB::Result_ArgumentError;
    // The tempo is written only in the multi state; elsewhere a complete message is accepted and
    // dropped. The request below answers in whatever state is current.
    if (inState(context, StateTyp_GeneralMulti))
        context.coreModel().arpeggio()->common.param16.set(SysExLowBase::convert16From2byte(message),
                                                           ArpeggioCommonParam16::Tempo, true);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateSequencerTempo::request(ReceiveContext& context, const ReceivedParameter&)
{
    answerRequest(context.coreModel().arpeggio()->common.param16, ArpeggioCommonParam16::Tempo);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateQuickSetupNumber::parameterChange(ReceiveContext& context,
                                                                const ReceivedParameter& message)
{
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    additional(context).utility.param8.set(message.d(0), ADD::UtilityParam8::QuickSetupNumber, true);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateQuickSetupNumber::request(ReceiveContext& context, const ReceivedParameter&)
{
    answerRequest(additional(context).utility.param8, ADD::UtilityParam8::QuickSetupNumber);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateFxBypassSw::parameterChange(ReceiveContext& context,
                                                          const ReceivedParameter& message)
{
    namespace B = ADD::BypassParam8;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    // One byte packs four switches: 01 insertion, 04 reverb, 08 chorus and 10 master EQ, with
    // other bits ignored. All four are written each time, so 05 finds the reverb and insertion
    // bits set and the other two clear.
    const uint8_t bits = message.d(0);
    writeUnpacked(context, additional(context).bypass.param8,
                  {{B::ReverbEffectOnOff, SysExLowBase::convertSwitch(bits, 0x04)},
                   {B::ChorusEffectOnOff, SysExLowBase::convertSwitch(bits, 0x08)},
                   {B::InsertionEffectOnOff, SysExLowBase::convertSwitch(bits, 0x01)},
                   {B::MasterEQOnOff, SysExLowBase::convertSwitch(bits, 0x10)}});
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateFxBypassSw::request(ReceiveContext& context, const ReceivedParameter&)
{
    // Answered through the reverb element alone; the other three switches sharing the byte get no
    // answer of their own.
    answerRequest(additional(context).bypass.param8, ADD::BypassParam8::ReverbEffectOnOff);
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateAsgnFuncSw::parameterChange(ReceiveContext& context,
                                                          const ReceivedParameter& message)
{
    namespace P = ADD::PartParam8;
    if (!message.has(2))
        return JOB::Result_ArgumentError;
    const uint8_t bits = message.d(0);
    const uint8_t part = message.d(1);
    // Parts that the voice state (only 0) or the performance state (0 to 3) does not have are
    // ignored with success. In other states only the size of the parts array limits them, and
    // exceeding it is an error.
    if ((inState(context, StateTyp_GeneralVoice) && part != 0) ||
        (inState(context, StateTyp_GeneralPerformance) && part >= 4))
        return JOB::Result_Success;
    AdditionalParameterModel& model = additional(context);
    if (part >= model.parts.size())
        return JOB::Result_ArgumentError;
    auto& leaf = model.parts[part].param8;
    constexpr uint8_t assignableSwitch1Controller = 0x0D;
    constexpr uint8_t assignableSwitch2Controller = 0x0E;
    // Keeps model and tone generator in step: the switch is stored, then sent as a control change
    // of 7F for on or 00 for off.
    const auto write = [&](uint16_t index, uint8_t controller, uint8_t on) {
        leaf.set(on, index, true);
        sendTgControlChange(context.bridge(), tgiMidiCommandOfPhyController(), part, controller,
                            on != 0 ? 0x7F : 0x00);
    };
    // Only the first switch is written under the job source. The pop must come before the second
    // write, which then runs under the source the message arrived with. For bits 01, controller 0D
    // gets 7F and 0E gets 00.
    context.pushMessageSource(MessageSource_JobWrite);
    write(P::AssignableSwitch1, assignableSwitch1Controller, SysExLowBase::convertSwitch(bits, 0x01));
    context.popMessageSource();
    write(P::AssignableSwitch2, assignableSwitch2Controller, SysExLowBase::convertSwitch(bits, 0x02));
    return JOB::Result_Success;
}

uint32_t ReceiveGeneralOperateAsgnFuncSw::request(ReceiveContext& context, const ReceivedParameter&)
{
    uint16_t parts = 0;
    if (inState(context, StateTyp_GeneralVoice))
        parts = 1;
    else if (inState(context, StateTyp_GeneralPerformance))
        parts = 4;
    else if (inState(context, StateTyp_GeneralMulti))
        parts = 16;
    else
        return JOB::Result_CurrentStateError;
    AdditionalParameterModel& model = additional(context);
    // Sends one answer per part the state has, through the first switch only, and stays within the
    // parts array.
    for (uint16_t part = 0; part < parts && part < model.parts.size(); ++part)
        answerRequest(model.parts[part].param8, ADD::PartParam8::AssignableSwitch1);
    return JOB::Result_Success;
}

uint32_t ReceiveFavoriteOperateTempoIntExt::parameterChange(ReceiveContext&, const ReceivedParameter&)
{
    // The clock source is not changed by this message; only its request has an effect, answering
    // with ExternalFlag.
    return JOB::Result_Success;
}

uint32_t ReceiveFavoriteOperateTempoIntExt::request(ReceiveContext& context, const ReceivedParameter&)
{
    answerRequest(additional(context).tempo.param8, ADD::TempoParam8::ExternalFlag);
    return JOB::Result_Success;
}

uint32_t ReceiveFvrtOperate::parameterChange(ReceiveContext& context, const ReceivedParameter& message)
{
    constexpr uint8_t flagSum = 4;
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    // The bank comes from the handler object, the program from the low address and the flag, 0 to
    // 3, from the data. Low address 05 with data 02 sets flag 2 on program 5; values out of range
    // are dropped with success.
    if (message.low < m_programSum && message.d(0) < flagSum)
        context.setVoiceFavoriteFlag(m_bankMsb, m_bankLsb, message.low, message.d(0));
    return JOB::Result_Success;
}

uint32_t ReceiveFvrtOperate::request(ReceiveContext&, const ReceivedParameter&)
{
    return JOB::Result_Success;
}

uint32_t ReceiveRemoteTemplateNumber::parameterChange(ReceiveContext& context,
                                                      const ReceivedParameter& message)
{
    if (!message.has(1))
        return JOB::Result_ArgumentError;
    // This index stands for an action, not a value: it starts the store job with the received
    // number followed by 0 and writes nothing to the remote leaf here.
    if (parameterIndex == ADD::RemoteParam8::CurrentTemplateStore) {
        constexpr uint8_t setCurrent = 0;
        JobArguments arguments;
        arguments.add(message.d(0)).add(setCurrent);
        context.runJob(EvtTyp_StoreOfRemote, &arguments);
        return JOB::Result_Success;
    }
    auto& remote = additional(context).remote.param8;
    // Guards the write below, since the index comes from the handler and not from the message.
    if (parameterIndex >= remote.getElementSum())
        return JOB::Result_ArgumentError;
    remote.set(message.d(0), parameterIndex, true);
    return JOB::Result_Success;
}

uint32_t ReceiveRemoteTemplateNumber::request(ReceiveContext& context, const ReceivedParameter&)
{
    auto& remote = additional(context).remote.param8;
    // The store action has no value to report. An index beyond the leaf is passed over with
    // success here, while a change reports it as an argument error.
    if (parameterIndex != ADD::RemoteParam8::CurrentTemplateStore && parameterIndex < remote.getElementSum())
        answerRequest(remote, parameterIndex);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
