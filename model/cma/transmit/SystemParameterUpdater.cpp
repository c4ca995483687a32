/*
 * Ties the blocks of the system model to updaters that turn a changed setting into a
 * system-exclusive message and, where the block has a tone-generator table, into a tone-generator
 * record as well. The constructor does the wiring: it makes the updaters on one hub, one record
 * buffer, one message buffer and one edit flag, and has them watch their blocks. After that,
 * control starts from a change in the model. The classes defined here replace single steps of the
 * common updater, such as how a record is built or what is sent beside the parameter itself.
 */
#include "model/cma/transmit/SystemParameterUpdater.h"

#include "model/cma/transmit/EffectTgUpdaters.h"
#include "model/cma/transmit/EffectTgiTables.h"
#include "model/cma/transmit/MultiParameterUpdater.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <algorithm>
#include <iterator>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace S = SystemParam8;

// Master tune's record carries its four nibbles.
class SystemParam16ConvertUpdater : public UpdaterToSendMeassage<unsigned short, SystemParam16::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    bool drawUpTgIParameterCode(ModelPart*, unsigned short value, uint16_t index) override
    {
        // Type 3 puts one nibble in each data byte, so 0x1234 becomes 01 02 03 04.
        m_tgiBuffer.addParameInterfaceType3(*m_tgiTable.codes[index], value);
        return true;
    }
};

// The sequencer's records carry the option 10 in their command word.
class SystemSeqSetupParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, SystemSeqParam8::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    // The option is hexadecimal, 16 in decimal, and does not depend on the part.
    uint16_t tgCommandOption(ModelPart*) override { return 0x10; }
};

// The autoload path is not sent; a change only raises the edit flag.
class SystemAutoloadPathConvertUpdater : public ModelUpdaterCma<char*> {
public:
    // No spec interface, table or buffer is handed over, because nothing is built from the path.
    SystemAutoloadPathConvertUpdater(TransmitHub& hub, EditFlag editFlag)
        : ModelUpdaterCma<char*>(hub, 0, 0), m_editFlag(editFlag)
    {
    }

protected:
    void execCharUpdate(ModelPart*, const char*, uint16_t) override
    {
        // The new path itself is ignored; the flag is raised only while the base class reports the
        // edit-flag road as open.
        if (editFlagRoadOpen())
            m_editFlag.raise();
    }

private:
    // Held by value, since the flag passed in is a local of the SystemParameterUpdater
    // constructor.
    EditFlag m_editFlag;
};

// Control numbers and switch assignments that, set to 64 (sustain), make the
// tone generator release the sostenuto pedal on every channel of the state.
constexpr uint16_t sustainAssignments[] = {S::RBControlNumber,   S::Assign1ControlNumber,    S::Assign2ControlNumber,
                                           S::BCControlNumber,   S::AssignableSwitch1Assign, S::AssignableSwitch2Assign};
// MIDI controller number 64, the sustain (damper) pedal.
constexpr unsigned char sustainController = 64;
constexpr uint16_t sostenutoReleaseSource = 10;

// Gives the exclusive upper bound of the channel loop in execUpdate(): a performance yields 4, so
// channels 0 to 3 are released.
uint8_t channelsOfState(uint32_t state)
{
    switch (state) {
    case StateTyp_GeneralVoice:
        return 1;
    case StateTyp_GeneralPerformance:
        return 4;
    case StateTyp_GeneralMulti:
        return 16;
    // Zero keeps that loop from running at all in other states.
    default:
        return 0;
    }
}

// The system settings: the sustain pedal selection records inverted; a
// controller assigned the sustain releases the sostenuto pedal; in the
// voice state the A/D-input connection type goes to the audio-input part's
// insertion unit, from the block's own buffer.
class SystemParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, S::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    // Sends the side effects of a change first, then the parameter itself.
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // Both tests are needed, because 64 is also an ordinary value of unrelated settings.
        // BCControlNumber set to 64 in the multi state releases channels 0 to 15; MasterVolume set
        // to 64 releases nothing.
        if (value == sustainController &&
            std::find(std::begin(sustainAssignments), std::end(sustainAssignments), index) != std::end(sustainAssignments))
            for (uint8_t channel = 0; channel < channelsOfState(m_hub.generalState()); ++channel)
                m_hub.sendTools().sendControlChangeSosutenutoPedal(channel, sostenutoReleaseSource);
        // This setting has no row in tgiSystemParam8Table, so its way to the tone generator is
        // this call.
        if (index == S::ADInputInsertionConnectType && m_tgFlag && m_hub.generalState() == StateTyp_GeneralVoice)
            sendConnectTypeToAudioInputUnit(m_hub, m_ownTgiBuffer, value);
        // Runs for every index, also after one of the special cases above, with the value as the
        // model holds it.
        sendMessageToNormal(part, value, index);
    }

    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override
    {
        // Zero becomes 1 and any other value becomes 0. Only this function's copy changes, so the
        // inversion stays in the record and does not reach the caller's value.
        if (index == S::FootSwitchSustainPedalSelect)
            value = value == 0 ? 1 : 0;
        return UpdaterToSendMeassage::drawUpTgIParameterCode(part, value, index);
    }

private:
    // Room for one 8-byte record and 4 bytes more. The inherited constructors know nothing of this
    // member, so its size must be given here.
    TGInterfaceBuffer m_ownTgiBuffer{TGInterfaceBuffer::RecordSize + 4};
};


} // namespace

// Spreads the nibbles over 7-bit groups, so that writing the result as four groups gives one
// nibble per data byte. For 0x1234 the result is 0x208184, whose groups are 01 02 03 04.
uint32_t SystemParam16SysExSpecInterfaceTable::convertValue(ModelPart*, uint32_t, uint16_t index, unsigned short value)
{
    if (index != SystemParam16::MasterTune)
        return value;
    return ((value >> 12) & 0x0Fu) << 21 | ((value >> 8) & 0x0Fu) << 14 | ((value >> 4) & 0x0Fu) << 7 |
           (value & 0x0Fu);
}

SystemParameterUpdater::SystemParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer,
                                               SysExMessageBuffer& message, SystemParameterModel& system,
                                               AdditionalParameterModel& additional)
{
    // One flag serves all the updaters below: the ModeEdit parameter of the utility block, which
    // lies in the additional model and not in the system model.
    const EditFlag editFlag(additional.utility.param8, ADD::UtilityParam8::ModeEdit);

    BlockUpdaters& u = m_updaters;
    u.watch(system.system.autoloadPath, u.make<SystemAutoloadPathConvertUpdater>(hub, editFlag));
    u.watch(system.system.param8, u.make<SystemParam8ConvertUpdater>(hub, m_param8Spec, tgiSystemParam8Table,
                                                                     tgiBuffer, message, editFlag));
    u.watch(system.system.param16, u.make<SystemParam16ConvertUpdater>(hub, m_param16Spec, tgiSystemParam16Table,
                                                                       tgiBuffer, message, editFlag));
    // The audio-input part, the master EQ and effect and the A/D-input
    // insertion reach the tone generator in the voice state only.
    auto voiceStateOnly = [](auto& updater) -> auto& {
        // The gate is set on the tone-generator road alone; nothing is gated here for the
        // messages.
        updater.gateTgRoad(TgGate::VoiceStateOnly);
        // Returning the same updater by reference lets the call stand between make() and watch()
        // without a copy.
        return updater;
    };
    // The check protects index 0. Only the first audio-input part is watched, even if the model
    // has more.
    if (system.getAudioInputPartSum() > 0)
        u.watch(system.audioInputParts[0].param8,
                voiceStateOnly(u.make<AudioInputPartParam8ConvertUpdater>(
                    hub, m_audioPartSpec, tgiAudioInputPartParam8Table, tgiBuffer, message, editFlag)));
    u.watch(system.masterEq.param8,
            voiceStateOnly(u.make<MasterEqParam8ConvertUpdater>(additional, hub, m_masterEqSpec, tgiMasterEqParam8Table,
                                                                tgiBuffer, message, editFlag)));
    u.watch(system.masterEffect.param16,
            voiceStateOnly(u.make<BypassedEffectParam16ConvertUpdater>(
                additional, BypassedEffectParam16ConvertUpdater::NoBypass, hub, m_masterEffect16Spec,
                tgiMasterEffectParam16Table, tgiBuffer, message, editFlag)));
    u.watch(system.masterEffect.param8,
            voiceStateOnly(u.make<UpdaterToSendMeassage<unsigned char, 1>>(
                hub, m_masterEffect8Spec, tgiMasterEffectParam8Table, tgiBuffer, message, editFlag)));
    // Both blocks are wired or neither is: more than one block must exist before indices 0 and 1
    // are used.
    if (system.adInsertion.blocks.size() > 1) {
        u.watch(system.adInsertion.blocks[0].param16,
                voiceStateOnly(u.make<AdInsParam16ConvertUpdater>(additional, hub, m_adInsASpec,
                                                                  tgiEffectInsertionAParam16Table, tgiBuffer, message,
                                                                  editFlag)));
        // Insertion B differs from A in its spec interface and its table, which carry the other
        // address and codes.
        u.watch(system.adInsertion.blocks[1].param16,
                voiceStateOnly(u.make<AdInsParam16ConvertUpdater>(additional, hub, m_adInsBSpec,
                                                                  tgiEffectInsertionBParam16Table, tgiBuffer, message,
                                                                  editFlag)));
    }
    // One name updater and one settings updater serve all quick setups; the number of the setup
    // enters through the NodeNumberedMid spec interfaces. Neither gets a record buffer or a
    // tone-generator table, so they deal in messages only.
    auto& quickSetupName = u.make<StringUpdaterToSendMIDIMeassage>(hub, m_quickSetupNameSpec, message, editFlag);
    auto& quickSetup = u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_quickSetupSpec, message, editFlag);
    for (uint16_t q = 0; q < system.getQuickSetupSum(); ++q) {
        u.watch(system.quickSetups[q].name, quickSetupName);
        u.watch(system.quickSetups[q].param8, quickSetup);
    }
    // Unlike the blocks above, the sequencer settings are not gated to the voice state.
    u.watch(system.sequencer.param8, u.make<SystemSeqSetupParam8ConvertUpdater>(
                                         hub, m_seqSpec, tgiSystemSequencerParam8Table, tgiBuffer, message, editFlag));
    // The remote settings have no tone-generator table and go out as messages only.
    u.watch(system.remote.param8, u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_remoteSpec, message, editFlag));
}

SystemParameterUpdater::~SystemParameterUpdater() = default;

} // namespace CMA_vst_kelta_keltb
