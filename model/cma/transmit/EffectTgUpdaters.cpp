/*
 * Adapts the general send framework to effects whose tone-generator records depend on more than
 * the changed parameter. The overrides substitute a value, an effect type or a unit code just
 * before the record is made, and leave the model's own values alone. Bypass state is read from the
 * shared additional model at each record, so nothing is cached here. The audio-input switch
 * decides who holds an insertion unit, and the A/D-input updater looks that holder up again for
 * each code.
 */
#include "model/cma/transmit/EffectTgUpdaters.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/EffectReplays.h"
#include "model/cma/transmit/InsertionUnits.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/Replay.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace CMA_vst_kelta_keltb {

MasterEqParam8ConvertUpdater::MasterEqParam8ConvertUpdater(AdditionalParameterModel& additional, TransmitHub& hub,
                                                           MeassageSpecInterface<unsigned char>& spec,
                                                           const TgiTable<MasterEqParam8::Sum>& table,
                                                           TGInterfaceBuffer& buffer, SysExMessageBuffer& message,
                                                           EditFlag editFlag)
    : UpdaterToSendMeassage(hub, spec, table, buffer, message, editFlag), m_additional(additional)
{
}

bool MasterEqParam8ConvertUpdater::drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index)
{
    if (m_additional.bypass.param8.value(ADD::BypassParam8::MasterEQOnOff) == 1) {
        // initial() takes no index, so the leaf's cursor must be put on this parameter first. The
        // cursor stays there afterwards.
        auto& leaf = param8BlockOf(part);
        leaf.currentIndex = index;
        value = leaf.initial();
    }
    return UpdaterToSendMeassage::drawUpTgIParameterCode(part, value, index);
}

BypassedEffectParam16ConvertUpdater::BypassedEffectParam16ConvertUpdater(
    AdditionalParameterModel& additional, uint16_t bypassIndex, TransmitHub& hub,
    MeassageSpecInterface<unsigned short>& spec, const TgiTable<21>& table, TGInterfaceBuffer& buffer,
    SysExMessageBuffer& message, EditFlag editFlag)
    : EffectUpdaterToSendMeassage<21>(hub, spec, table, buffer, message, editFlag), m_additional(additional),
      m_bypassIndex(bypassIndex)
{
}

uint16_t BypassedEffectParam16ConvertUpdater::tgiFxTypeData(ModelPart* part)
{
    // The NoBypass test must come first: it keeps 0xFFFF from being used as an index into the
    // bypass leaf.
    if (m_bypassIndex != NoBypass && m_additional.bypass.param8.value(m_bypassIndex) == 1)
        return 0;
    return EffectUpdaterToSendMeassage<21>::tgiFxTypeData(part);
}

AdInsParam16ConvertUpdater::AdInsParam16ConvertUpdater(AdditionalParameterModel& additional, TransmitHub& hub,
                                                       MeassageSpecInterface<unsigned short>& spec,
                                                       const TgiTable<21>& table, TGInterfaceBuffer& buffer,
                                                       SysExMessageBuffer& message, EditFlag editFlag)
    : BypassedEffectParam16ConvertUpdater(additional, ADD::BypassParam8::InsertionEffectOnOff, hub, spec, table,
                                          buffer, message, editFlag)
{
}

bool AdInsParam16ConvertUpdater::tgiParamCode(ModelPart*, uint16_t index, TgCode& code)
{
    InsertionUnitManagementTool* units = m_hub.coreModel().insUnitTool();
    uint8_t unit = 0;
    // Without a unit there is no code to address, so the caller is told to record nothing.
    if (units == nullptr || !units->seekUsed(InsertionUnit_AudioInputPart, unit))
        return false;
    // Works on a copy, because the table's code is shared; only byte 1 changes, to the code of the
    // unit held now.
    code = *m_tgiTable.codes[index];
    code[1] = units->tgiParameterCode(unit);
    return true;
}

uint16_t AdInsParam16ConvertUpdater::tgCommandOption(ModelPart*)
{
    return InsertionUnit_AudioInputPart;
}

void AudioInputPartParam8ConvertUpdater::execUpdate(ModelPart* part, unsigned char const& value, uint16_t index)
{
    if (index != AudioInputPartParam8::InsertionSwitch) {
        sendMessageToNormal(part, value, index);
        return;
    }
    // The unit is taken or released before the switch itself goes out. The qualified call below
    // goes round virtual dispatch, so the switch uses the MIDI base's path, unlike the other
    // parameters.
    updateToInsSwitch(part, value);
    UpdaterToSendMIDIMeassage::sendMessageToNormal(part, value, index);
}

uint16_t AudioInputPartParam8ConvertUpdater::tgCommandOption(ModelPart* part)
{
    return holderNumber(part);
}

void AudioInputPartParam8ConvertUpdater::updateToInsSwitch(ModelPart* part, unsigned char value)
{
    if (!tgFlagOn())
        return;
    const auto number = static_cast<uint16_t>(InsertionUnit_AudioInputPart + holderNumber(part));
    if (value != 1) {
        releaseInsertionUnit(m_hub, m_tgiBuffer, number);
        return;
    }
    // The empty setter is enough because only part 0 displaces another holder, and numbers here
    // start at 64. A false result, for a unit already held or none free, also skips the replay.
    if (!takeInsertionUnit(m_hub, m_tgiBuffer, number, [](uint16_t, unsigned char) {}))
        return;
    CoreModel& models = m_hub.coreModel();
    const bool voiceState = m_hub.generalState() == StateTyp_GeneralVoice;
    SystemParameterModel* system = models.system();
    MultiParameterModel* multi = models.multi();
    // Lives to the end of the method, so the connection type and both blocks below are replayed
    // under the load source.
    const MessageSourceScope load(m_hub, MessageSource_Load);
    ADInsertionNode* adInsertion = nullptr;
    // Voice state takes the A/D insertion from the system model, every other state from the multi.
    if (voiceState && system != nullptr) {
        replay(system->system.param8, SystemParam8::ADInputInsertionConnectType);
        adInsertion = &system->adInsertion;
    } else if (!voiceState && multi != nullptr) {
        replay(multi->common.param8, MultiCommonParam8::ADInputInsertionConnectType);
        adInsertion = &multi->adInsertion;
    }
    if (adInsertion == nullptr)
        return;
    // Unlike replaySetBlocks, this loop does not test the blocks' contents, so a newly taken unit
    // is given both.
    for (uint16_t b = 0; b < 2 && b < adInsertion->blocks.size(); ++b)
        replayEffect(adInsertion->blocks[b].param16, true);
}

} // namespace CMA_vst_kelta_keltb
