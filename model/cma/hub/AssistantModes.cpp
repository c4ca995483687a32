/*
 * Switches the hub between voice, performance, multi and demo modes, and turns master mode on and
 * off on top of them. A change of general mode first undoes what the old mode left open, such as
 * mutes, solos and pending edit compares, then updates the state tool, then prepares the new mode.
 * Master mode backs up the current voice, performance and multi selections in the additional model
 * on entry and writes them back on exit. Both kinds of change run under the Load message source.
 * The steps depend on their order, since jobs and helpers read the state tool and the compare
 * flags while they run.
 */
#include "model/cma/hub/Assistant.h"

#include "model/cma/jobs/JobEvents.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelRoot;

// "Mode Edit/Compare".
constexpr uint8_t Mode_None = 0;
constexpr uint8_t Mode_Edit = 1;
constexpr uint8_t Mode_Compare = 2;

constexpr uint32_t TgModeCommand = 0xF4000001;
constexpr uint16_t effectParameterSum = 21;
constexpr uint16_t performancePartSum = 4;
constexpr uint8_t ResetAllControllers = 121;
constexpr unsigned int stopEventPayload = 992;

// Hands the current values of parameters first..last to the leaf's first
// subscriber, or to every subscriber, so that the transmission sends them.
template <typename T> void reannounce(ModelParams<T>& leaf, uint16_t first, uint16_t last, bool firstOnly)
{
    // An empty leaf must leave here, because the clamp below subtracts one from the element count
    // and would turn zero into 65535.
    if (leaf.getElementSum() == 0)
        return;
    // Clamps an inclusive range: asked for 0 to 20 on a leaf of 16 elements, the loop runs 0 to
    // 15.
    uint16_t const end = std::min<uint16_t>(last, leaf.getElementSum() - 1);
    for (uint16_t p = first; p <= end; ++p) {
        leaf.currentIndex = p;
        if (!firstOnly) {
            // The values are not changed here; they are only announced again through the root,
            // index by index.
            leaf.requestUpdateToServer(leaf.getRoot(), p, true, nullptr);
        } else if (auto* updater = leaf.firstUpdater()) {
            updater->update(&leaf, leaf.value(p), p);
        }
    }
}

// An effect unit's type and parameters, announced again with the unit's
// initialisation at a type change held off, then its initialise.
template <typename Unit> void reannounceEffect(Unit& unit, ModelRoot* root)
{
    // The flag is off only while the values are announced, and the explicit initialise comes
    // before it is on again. Leaving it off would also affect later type changes.
    unit.spec16.enableInitAtChangeType(false);
    reannounce(unit.param16, 0, effectParameterSum - 1, false);
    unit.param16.sendInitialize(root);
    unit.spec16.enableInitAtChangeType(true);
}

} // namespace

// Leaves the old mode, stores the new state and enters the new mode. Asking for the mode already
// in force does nothing, so no exit or entry step is repeated. A mode without an entry method,
// such as demo, only gets the exit and the state change.
void Assistant::changeState(uint32_t state, uint32_t)
{
    uint32_t const old = m_state.current();
    if (state == old)
        return;
    // Read before the change, because afterwards the tool answers for the new state. It decides
    // whether the stop event is sent at the end.
    bool const fromMode = m_state.isStateGeneralMode();
    {
        // The braces limit the Load source to the exit and entry work; the stop event goes out
        // after the scope has ended.
        MessageSourceScope load(*this, MessageSource_Load);
        if (old == StateTyp_GeneralVoice) {
            exitStateVoice();
        } else if (old == StateTyp_GeneralPerformance) {
            exitStatePerformance();
        } else if (old == StateTyp_GeneralMulti) {
            exitStateMulti();
        } else if (old != StateTyp_GeneralDemo) {
            // The old state is none of the four general modes, so there is no mode to leave. The
            // selection starts at part 0 and audio part 1 instead. Leaving demo needs no step at
            // all.
            auto& common = m_core.additional()->common.param8;
            common.set(0, ADD::CommonParam8::CurrentSelectPart, false);
            common.set(1, ADD::CommonParam8::CurrentSelectAudioPart, false);
        }
        // Stands between exit and entry so that exit code still sees the old mode and entry code,
        // which asks for master mode, sees the updated tool.
        m_state.changeState(state);
        if (state == StateTyp_GeneralVoice)
            entryStateVoice();
        else if (state == StateTyp_GeneralPerformance)
            entryStatePerformance();
        else if (state == StateTyp_GeneralMulti)
            entryStateMulti();
    }
    if (fromMode)
        sendStopAll();
}

void Assistant::sendStopAll()
{
    // Without a connected stop client the event is dropped silently; a mode change does not depend
    // on one.
    if (m_stopEventPort == nullptr)
        return;
    MemoryHolder in(stopEventPayload);
    MemoryHolder out(stopEventPayload);
    m_stopEventPort->sendClientPort(m_stopEventClient, EvtTyp_StopAll, &in, &out,
                                    EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

// Ends an edit compare of the whole performance or multi. The flag steps down in order: Compare
// (2) becomes Edit (1), the recall runs with the Escape command, then the flag becomes None (0).
// Starting from 1 only the last two steps run, and from 0 nothing happens.
void Assistant::resolveCommonCompare(uint32_t eventId, bool force)
{
    auto& common = m_core.additional()->common.param8;
    if (common.value(ADD::CommonParam8::ModeEditCompare) == Mode_Compare)
        common.set(Mode_Edit, ADD::CommonParam8::ModeEditCompare, force);
    if (common.value(ADD::CommonParam8::ModeEditCompare) == Mode_None)
        return;
    runRecall(eventId, CompareCommand_Escape);
    common.set(Mode_None, ADD::CommonParam8::ModeEditCompare, force);
}

// The same descent for one part's voice, but only a flag that reads Edit after the first step goes
// on to the end. With runJob false the flag is cleared without recalling anything, and eventId is
// then unused.
void Assistant::resolvePartCompare(uint16_t part, bool runJob, uint32_t eventId, bool force)
{
    auto& flags = m_core.additional()->parts[part].param8;
    if (flags.value(ADD::PartParam8::ModeEditCompare) == Mode_Compare)
        flags.set(Mode_Edit, ADD::PartParam8::ModeEditCompare, force);
    if (flags.value(ADD::PartParam8::ModeEditCompare) != Mode_Edit)
        return;
    // Only the mix voice recall is told which part it concerns; for other events the part is left
    // out of the arguments.
    if (runJob)
        runRecall(eventId, CompareCommand_Escape,
                  eventId == EvtTyp_JobMixVoiceRecall ? std::optional<uint16_t>(part) : std::nullopt);
    flags.set(Mode_None, ADD::PartParam8::ModeEditCompare, force);
}

// Turns the models' updates on again after a compare. Voice mode needs only voice 0 and the
// additional voice block; the other modes take all 16 voices and both the performance and multi
// blocks. Callers run it after the compare is resolved, so the recall jobs still run under the old
// settings.
void Assistant::liftCompareLock(bool voicePart)
{
    m_core.multi()->enableUpdate(true);
    m_core.arpeggio()->enableUpdate(true);
    AdditionalParameterModel& additional = *m_core.additional();
    if (voicePart) {
        m_core.voice(0)->enableUpdate(true);
        additional.voice.param8.enableUpdate(true);
        return;
    }
    for (uint16_t part = 0; part < partSum; ++part)
        m_core.voice(part)->enableUpdate(true);
    additional.performance.param8.enableUpdate(true);
    additional.multi.param8.enableUpdate(true);
}

void Assistant::exitStateVoice()
{
    m_jobTools->turnoffVoiceMuteSoloSwitch(0);
    resolvePartCompare(0, true, EvtTyp_JobVoiceRecall, true);
    liftCompareLock(true);
}

// Resolves the common compare with its recall first, then only clears the flags of the four parts,
// without a voice recall for each.
void Assistant::exitStatePerformance()
{
    m_jobTools->turnoffMultiMuteSoloSwitch();
    resolveCommonCompare(EvtTyp_JobPerfRecall, true);
    for (uint16_t part = 0; part < performancePartSum; ++part) {
        VoiceParameterModel& voice = *m_core.voice(part);
        // Updates of the part's voice are held off just while its compare flag is cleared, and
        // must be on again before the next part.
        voice.enableUpdate(false);
        resolvePartCompare(part, false, 0, false);
        voice.enableUpdate(true);
    }
    liftCompareLock(false);
    AdditionalParameterModel& additional = *m_core.additional();
    additional.performance.tryComparison.set(0, false);
    writeText(m_core.multi()->common.name, "", false);
}

// Unlike performance mode, every one of the 16 parts gets its own voice recall if it was being
// edited, after the recall of the multi itself.
void Assistant::exitStateMulti()
{
    m_jobTools->turnoffMultiMuteSoloSwitch();
    resolveCommonCompare(EvtTyp_JobMixRecall, false);
    for (uint16_t part = 0; part < partSum; ++part)
        resolvePartCompare(part, true, EvtTyp_JobMixVoiceRecall, false);
    liftCompareLock(false);
    AdditionalParameterModel& additional = *m_core.additional();
    additional.multi.tryComparison.set(0, false);
    writeText(m_core.multi()->common.name, "", false);
}

// Sends one command for each code from first to last, both included: 4 to 15 gives twelve
// commands. The last code must stay below 255, since the 8-bit counter could not pass it.
void Assistant::sendTgCodes(uint8_t first, uint8_t last)
{
    TGInterfaceBuffer& buffer = m_sendTools.commonTgiBuffer();
    for (uint8_t code = first; code <= last; ++code) {
        buffer.addParameInterface(TgCode{code, 0, 0, 0}, uint8_t{0});
        m_sendTools.sendTgCommand(TgModeCommand, buffer);
    }
}

void Assistant::reannounceSystemBlocks()
{
    SystemParameterModel& system = *m_core.system();
    // The audio input part is optional, so index 0 may be used only after the count is checked.
    if (system.audioInputParts.getElementSum() > 0)
        reannounce(system.audioInputParts[0].param8, 0, 6, true);
    // Equal first and last indices announce a single value.
    reannounce(system.system.param8, SystemParam8::ADInputInsertionConnectType,
               SystemParam8::ADInputInsertionConnectType, false);
    for (uint16_t unit = 0; unit < system.adInsertion.blocks.size(); ++unit)
        reannounceEffect(system.adInsertion.blocks[unit], &system);
    reannounce(system.masterEq.param8, 0, 17, true);
    reannounce(system.masterEffect.param8, 0, 0, false);
    reannounceEffect(system.masterEffect, &system);
}

// Voice mode plays through part 0 of the multi model, so the entry readies that part and ends by
// reflecting the current voice into it.
void Assistant::entryStateVoice()
{
    sendTgCodes(1, 15);
    // Must come before the switches below: it clears the insertion switches of all parts, and part
    // 0 and the first audio input are then turned on again.
    m_jobTools->turnoffAllInsertionSwitch();
    MultiParameterModel& multi = *m_core.multi();
    auto& part0 = multi.parts[0].param8;
    part0.set(1, MultiPartParam8::InsertionSwitch, true);
    if (multi.getAudioInputPartSum() > 0)
        multi.audioInputParts[0].param8.set(1, AudioInputPartParam8::InsertionSwitch, true);
    part0.set(1, MultiPartParam8::PartSwitch, true);
    // Relies on the receive switches having consecutive indices, from ReceiveControlChange to
    // ReceiveAFunction2; a parameter inserted between them would be set to 1 as well.
    for (uint16_t p = MultiPartParam8::ReceiveControlChange; p <= MultiPartParam8::ReceiveAFunction2; ++p)
        part0.set(1, p, true);
    reannounceSystemBlocks();
    part0.set(0, MultiPartParam8::VoiceWithARP, false);
    m_jobTools->turnoffAllArpeggioSwitch();
    m_jobTools->turnoffMultiMuteSoloSwitch();
    m_voiceMidiBank.reset();
    m_voiceSysExBank.reset();
    // Held off during the reflect job and turned on again right after it, so the two calls must
    // stay paired.
    m_jobTools->changeoverControllerReset(false);
    auto& voice = m_core.additional()->voice.param8;
    // Packs the voice into one number, bank MSB in bits 16 to 23, LSB in bits 8 to 15 and program
    // below. MSB 63, LSB 2 and program 5 give 0x3F0205. The part, 0, follows as the second
    // argument.
    JobArguments reflect;
    reflect.add(uint32_t{voice.value(ADD::VoiceParam8::BankSelectMSB)} << 16 |
                uint32_t{voice.value(ADD::VoiceParam8::BankSelectLSB)} << 8 |
                voice.value(ADD::VoiceParam8::CurrentNumber))
        .add(uint16_t{0})
        .add(static_cast<uint8_t>(1));
    runJob(EvtTyp_ReflectOfVoice, &reflect);
    m_jobTools->changeoverControllerReset(true);
}

// Brings a part's controllers to rest on the tone generator and clears its two assignable switches
// in the model.
void Assistant::resetPartControllers(uint16_t part)
{
    auto const channel = static_cast<uint8_t>(part);
    // The part doubles as the MIDI channel in the low four bits of the status byte, so part 3
    // sends 0xB3. It must stay below 16: part 16 would yield 0xB0, the status of channel 0.
    m_sendTools.sendChannelMessage(SendMessageTools::ResetCommand, static_cast<uint8_t>(0xB0 | channel),
                                   ResetAllControllers, 0);
    m_sendTools.sendRPNReset(channel);
    auto& flags = m_core.additional()->parts[part].param8;
    flags.set(0, ADD::PartParam8::AssignableSwitch1, false);
    flags.set(0, ADD::PartParam8::AssignableSwitch2, false);
}

void Assistant::entryStatePerformance()
{
    sendTgCodes(4, 15);
    m_perfBank.reset();
    for (uint16_t part = 0; part <= performancePartSum; ++part) {
        m_partMidiBanks[part].reset();
        m_partSysExBanks[part].reset();
    }
    for (uint16_t part = 0; part < performancePartSum; ++part)
        resetPartControllers(part);
    // Only under master mode does the entry itself write the current number to ProgramNumber;
    // otherwise it leaves that number alone.
    if (m_state.isStateMaster()) {
        auto& performance = m_core.additional()->performance.param8;
        performance.set(performance.value(ADD::PerfParam8::CurrentNumber), ADD::PerfParam8::ProgramNumber, true);
    }
}

// Sends no mode codes, unlike the other two entries. Pending bank selects are dropped for all 16
// parts, so a half-received bank change from the previous mode cannot join a later program change.
void Assistant::entryStateMulti()
{
    for (uint16_t part = 0; part < partSum; ++part) {
        m_partMidiBanks[part].reset();
        m_partSysExBanks[part].reset();
    }
    for (uint16_t part = 0; part < partSum; ++part)
        resetPartControllers(part);
    if (!m_state.isStateMaster())
        return;
    m_jobTools->changeoverControllerReset(false);
    auto& multi = m_core.additional()->multi.param8;
    multi.set(multi.value(ADD::MultiParam8::CurrentNumber), ADD::MultiParam8::ProgramNumber, true);
    m_jobTools->changeoverControllerReset(true);
}

// The exit runs before the state tool changes and only if master mode was on; the entry runs after
// it. A repeated request for On runs the entry again and takes a new backup.
void Assistant::changeStateMaster(uint32_t state, uint32_t)
{
    MessageSourceScope load(*this, MessageSource_Load);
    if (m_state.isStateMaster() && state == StateTyp_MasterOff)
        exitStateMaster();
    m_state.changeStateMaster(state);
    if (state == StateTyp_MasterOn)
        entryStateMaster();
}

void Assistant::exitStateMaster()
{
    // Program, performance and multi changes are off while the backup is written back and on again
    // at the end. Master program changes stay off until the next entry. An early return between
    // the two groups would leave the other changes disabled.
    m_core.enableMasterProgramChange(false);
    m_core.enableProgramChange(false);
    m_core.enablePerfChange(false);
    m_core.enableMultiChange(false);
    AdditionalParameterModel& additional = *m_core.additional();
    auto& master = additional.master.param8;
    using Master = ADD::MasterParam8::Index;
    additional.voice.param8.set(master.value(Master::BackupVoiceBankSelectMSB), ADD::VoiceParam8::BankSelectMSB, false);
    additional.voice.param8.set(master.value(Master::BackupVoiceBankSelectLSB), ADD::VoiceParam8::BankSelectLSB, false);
    additional.voice.param8.set(master.value(Master::BackupVoiceProgramNumber), ADD::VoiceParam8::ProgramNumber, false);
    auto& performance = additional.performance.param8;
    performance.set(master.value(Master::BackupPerformanceBankSelectMSB), ADD::PerfParam8::BankSelectMSB, false);
    performance.set(master.value(Master::BackupPerformanceBankSelectLSB), ADD::PerfParam8::BankSelectLSB, false);
    performance.set(master.value(Master::BackupPerformanceProgramNumber), ADD::PerfParam8::CurrentNumber, false);
    additional.multi.param8.set(master.value(Master::BackupMultiProgramNumber), ADD::MultiParam8::CurrentNumber, false);
    m_core.enableProgramChange(true);
    m_core.enablePerfChange(true);
    m_core.enableMultiChange(true);
}

// Settles open compares first, so that the backup is taken after their recalls, then resets the
// controllers and enables master changes last.
void Assistant::entryStateMaster()
{
    if (m_state.isStateVoice()) {
        resolvePartCompare(0, true, EvtTyp_JobVoiceRecall, true);
    } else {
        resolveCommonCompare(m_state.isStatePerformance() ? EvtTyp_JobPerfRecall : EvtTyp_JobMixRecall, true);
        // Takes only the parts whose voice updates are disabled. Their voices are recalled in
        // multi mode; in other modes just the flag is cleared.
        for (uint16_t part = 0; part < partSum; ++part) {
            if (!m_core.voice(part)->common.param8.isUpdateEnabled())
                resolvePartCompare(part, m_state.isStateMulti(), EvtTyp_JobMixVoiceRecall, false);
        }
    }
    AdditionalParameterModel& additional = *m_core.additional();
    auto& master = additional.master.param8;
    using Master = ADD::MasterParam8::Index;
    auto& voice = additional.voice.param8;
    master.set(voice.value(ADD::VoiceParam8::BankSelectMSB), Master::BackupVoiceBankSelectMSB, false);
    master.set(voice.value(ADD::VoiceParam8::BankSelectLSB), Master::BackupVoiceBankSelectLSB, false);
    master.set(voice.value(ADD::VoiceParam8::CurrentNumber), Master::BackupVoiceProgramNumber, false);
    auto& performance = additional.performance.param8;
    master.set(performance.value(ADD::PerfParam8::BankSelectMSB), Master::BackupPerformanceBankSelectMSB, false);
    master.set(performance.value(ADD::PerfParam8::BankSelectLSB), Master::BackupPerformanceBankSelectLSB, false);
    master.set(performance.value(ADD::PerfParam8::CurrentNumber), Master::BackupPerformanceProgramNumber, false);
    master.set(additional.multi.param8.value(ADD::MultiParam8::CurrentNumber), Master::BackupMultiProgramNumber,
               false);
    for (uint16_t part = 0; part < partSum; ++part)
        resetPartControllers(part);
    m_core.enableMasterChange(true);
    m_core.enableMasterProgramChange(true);
}

uint32_t Assistant::changeCacheStateToManager(bool)
{
    uint32_t const reserved = m_state.getCacheState();
    // The reserved state is used up before it is examined, so it serves one call only, and a value
    // that is no general mode is discarded too.
    m_state.setCacheState(StateTyp_Void);
    bool const general = reserved == StateTyp_GeneralVoice || reserved == StateTyp_GeneralPerformance ||
                         reserved == StateTyp_GeneralMulti || reserved == StateTyp_GeneralDemo;
    if (!general)
        return EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
    return m_state.changeStateToManager(reserved, true);
}

// Switches the multi model's corrections, effect initialisation at type changes and program
// changes together. Turning off only clears the flags; turning on also has each effect unit
// initialise.
void Assistant::enableMultiParamCorrectAndProgramChange(bool on)
{
    m_core.enableMultiCommonParamCorrect(on);
    MultiParameterModel& multi = *m_core.multi();
    multi.reverb.spec16.enableInitAtChangeType(on);
    multi.chorus.spec16.enableInitAtChangeType(on);
    multi.masterEffect.spec16.enableInitAtChangeType(on);
    for (uint16_t unit = 0; unit < multi.adInsertion.blocks.size(); ++unit)
        multi.adInsertion.blocks[unit].spec16.enableInitAtChangeType(on);
    // Runs after every unit's flag is on, and before part correction and program changes are
    // enabled.
    if (on) {
        multi.reverb.param16.sendInitialize(&multi);
        multi.chorus.param16.sendInitialize(&multi);
        multi.masterEffect.param16.sendInitialize(&multi);
        for (uint16_t unit = 0; unit < multi.adInsertion.blocks.size(); ++unit)
            multi.adInsertion.blocks[unit].param16.sendInitialize(&multi);
    }
    m_core.enableMultiPartParamCorrect(on);
    m_core.enableProgramChange(on);
}

} // namespace CMA_vst_kelta_keltb
