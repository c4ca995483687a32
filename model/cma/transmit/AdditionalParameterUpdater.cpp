/*
 * Turns changes in the editor's additional parameters into MIDI messages, send-tool calls, replays
 * of other parameters and compare jobs. The constructor ties one updater to each watched leaf or
 * group of alike leaves; a change then reaches execUpdate or update with its index, and a switch
 * on that index picks the action. Where a switch overrides other parameters, those are replayed
 * before its own message goes out. The convertValue methods at the end build the message data,
 * partly from neighbouring values in the same leaf. The compare modes run escape and recall jobs
 * and lock the models in between.
 */
#include "model/cma/transmit/AdditionalParameterUpdater.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/EffectReplays.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/PackedBits.h"
#include "model/cma/transmit/Replay.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;
namespace AC = ADD::CommonParam8;
namespace AP = ADD::PartParam8;
namespace AB = ADD::BypassParam8;

using ByteUpdater = UpdaterToSendMIDIMeassage<unsigned char>;

// The parts that the editor's switches cover.
constexpr uint16_t editorPartSum = 16;

// The cast is unchecked, so the part must be a leaf of bytes. That holds because the constructor
// ties the updaters that use it to param8 leaves only.
ModelParams<unsigned char>& leafOf(ModelPart* part)
{
    return *static_cast<ModelParams<unsigned char>*>(part);
}

// A switch as the high data byte, a number as the low one.
uint32_t switchWithNumber(uint32_t switchValue, uint32_t number)
{
    // Switch 1 with number 5 gives 0x80 | 0x05 = 0x85, which splits into the 7-bit data bytes 1
    // and 5. The mask keeps a number above 127 from running into the switch.
    return switchValue << 7 | (number & 0x7F);
}

// Multi parts the editor's solo reaches in the general state.
uint16_t soloPartCount(uint32_t state)
{
    // The count limits the loop in replayPartSwitches. A state not listed gives 0, and then no
    // switch is replayed.
    switch (state) {
    case StateTyp_GeneralPerformance:
        return 4;
    case StateTyp_GeneralMulti:
    case StateTyp_GeneralDemo:
        return 16;
    case StateTyp_GeneralVoice:
        return 1;
    default:
        return 0;
    }
}

// Replays the multi parts' Part Switch, which the editor's mute and solo
// override on the tone-generator road.
void replayPartSwitches(TransmitHub& hub, uint16_t first, uint16_t count)
{
    MultiParameterModel* multi = hub.coreModel().multi();
    if (multi == nullptr)
        return;
    // Marks the replayed messages as coming from a load. The scope ends with the function, so a
    // message that the caller sends afterwards is not sent under it.
    const MessageSourceScope load(hub, MessageSource_Load);
    // The range is cut at the model's own part count, so a first part beyond it replays nothing.
    // The sum is computed as int and cannot wrap at 16 bits.
    for (uint16_t p = first; p < first + count && p < multi->getPartSum(); ++p)
        replay(multi->parts[p].param8, MultiPartParam8::PartSwitch);
}

// Replays the Element Switch of elements first..first+count-1 of a part's
// voice, which the editor's element mute and solo override.
void replayElementSwitches(TransmitHub& hub, uint16_t part, uint16_t first, uint16_t count)
{
    // The voice is looked up by part number and may be null, in which case nothing is replayed.
    // Callers ask for EditorElementSum elements regardless of the voice; the loop stops at the
    // number it really has.
    VoiceParameterModel* voice = hub.coreModel().voice(part);
    if (voice == nullptr)
        return;
    const MessageSourceScope load(hub, MessageSource_Load);
    for (uint16_t e = first; e < first + count && e < voice->getElementSum(); ++e)
        replay(voice->elements[e].param8, VoiceElementParam8::ElementSwitch);
}

// An edit/compare mode change begins a compare (1 to 2) or ends it (2 to 1);
// any other change only takes the new mode.
enum class CompareStep { None, Begin, End };

// Stores the new mode in every case and compares it with the one before. From 0, the values 1, 2,
// 2, 1 give None, Begin, None, End. A jump from 0 to 2 begins nothing, and one from 2 to 0 gives
// no End.
CompareStep compareStep(uint8_t& stored, uint8_t value)
{
    const uint8_t before = stored;
    stored = value;
    if (before == 1 && value == 2)
        return CompareStep::Begin;
    if (before == 2 && value == 1)
        return CompareStep::End;
    return CompareStep::None;
}

// The models a compare locks, and the additional nodes that stand for what
// is being compared.
void lockComparedModels(CoreModel& models, bool locked)
{
    // Each model may be missing and is then skipped. This version covers the voices of all 16
    // editor parts; AdditionalPartParam8Updater has a member of the same name that hides it there
    // and handles a single part.
    if (ArpeggioParameterModel* arpeggio = models.arpeggio())
        arpeggio->enableUpdate(!locked);
    for (uint16_t p = 0; p < editorPartSum; ++p)
        if (VoiceParameterModel* voice = models.voice(p))
            voice->enableUpdate(!locked);
    if (MultiParameterModel* multi = models.multi())
        multi->enableUpdate(!locked);
}

// The current part goes out, and with solo on the solo byte follows; the
// solo switch replays the parts' switches first; the edit/compare mode runs
// the performance or multi compare; the compare state goes to the
// instrument outside the performance state. Nothing waits for a bulk.
class AdditionalCommonParam8Updater : public ByteUpdater {
public:
    using ByteUpdater::ByteUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        switch (index) {
        case AC::CurrentSelectPart:
            sendMessageToNormal(part, value, index);
            // The solo message carries the current part as its low byte, so a new current part
            // makes the last solo message out of date and it has to go again.
            if (leafOf(part).value(AC::PartSoloSwitch) == 1)
                updateToSoloSwitch(part, 1);
            break;
        case AC::PartSoloSwitch:
            updateToSoloSwitch(part, value);
            break;
        case AC::ModeEditCompare:
            updateToModeEditCompare(value);
            break;
        case AC::CompareStateFlag:
            updateToCompareState(value);
            break;
        default:
            break;
        }
    }

private:
    void updateToSoloSwitch(ModelPart* part, unsigned char solo)
    {
        // The replay comes first so that the part switches are sent before the solo byte that
        // overrides them. How many parts are replayed depends on the state, for example 4 in the
        // performance state.
        replayPartSwitches(m_hub, 0, soloPartCount(m_hub.generalState()));
        sendMessageToNormal(part, solo, AC::PartSoloSwitch);
    }

    // Begin and end run in mirrored order. At the begin the escape job runs first and then the
    // nodes and models are locked; at the end they are unlocked first and then the recall job
    // runs, so it meets models that take updates again. The flag in the hub is set last in both
    // cases. In the voice state no job runs, but the models are still locked and the flag is set.
    void updateToModeEditCompare(unsigned char value)
    {
        const CompareStep step = compareStep(m_mode, value);
        if (step == CompareStep::None)
            return;
        AdditionalParameterModel* additional = m_hub.coreModel().additional();
        const bool begin = step == CompareStep::Begin;
        if (begin)
            runCompareJob(CompareCommand_Escape);
        if (additional != nullptr)
            lockComparedNodes(*additional, begin);
        lockComparedModels(m_hub.coreModel(), begin);
        if (!begin)
            runCompareJob(CompareCommand_Recall);
        m_hub.setCompareStateFlag(begin);
    }

    // At the begin only the node of the state's compare is locked; the end
    // unlocks all three.
    void lockComparedNodes(AdditionalParameterModel& additional, bool begin)
    {
        const uint32_t state = m_hub.generalState();
        // At the end the state is not looked at, so nodes locked in one state are unlocked even if
        // the state has changed since.
        if (!begin || state == StateTyp_GeneralPerformance)
            additional.performance.enableUpdate(!begin);
        if (!begin || state == StateTyp_GeneralMulti || state == StateTyp_GeneralDemo) {
            additional.multi.enableUpdate(!begin);
            additional.demo.param8.enableUpdate(!begin);
        }
    }

    void runCompareJob(uint8_t command)
    {
        // The state picks the event, and the demo state shares that of the multi. There is no part
        // number because the job concerns the whole performance or multi; the compare of a part's
        // voice passes one instead.
        const uint32_t state = m_hub.generalState();
        if (state == StateTyp_GeneralPerformance)
            m_hub.runRecallCompare(EvtTyp_RecallCompareOfPerf, command, std::nullopt);
        else if (state == StateTyp_GeneralMulti || state == StateTyp_GeneralDemo)
            m_hub.runRecallCompare(EvtTyp_RecallCompareOfMulti, command, std::nullopt);
    }

    void updateToCompareState(unsigned char value)
    {
        if (value == m_compareState)
            return;
        // The value is remembered before the state is tested. A change made in the performance
        // state is therefore taken as known though nothing was sent, and the same value in a later
        // state returns early.
        m_compareState = value;
        const uint32_t state = m_hub.generalState();
        if (state == StateTyp_GeneralVoice || state == StateTyp_GeneralMulti || state == StateTyp_GeneralDemo)
            m_hub.sendTools().sendSysExCompareMode(value);
    }

    // An update brings only the new value, so the previous mode is kept here for compareStep.
    uint8_t m_mode = 0;
    uint8_t m_compareState = 0;
};

// The part mute switch replays the part's switch and goes out whatever the
// action state; the element solo (and the current element under it)
// replays the voice's element switches; the edit/compare mode runs the
// part voice's compare; the assignable switches wait while a
// tone-generator bulk runs.
class AdditionalPartParam8Updater : public ByteUpdater {
public:
    using ByteUpdater::ByteUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // One object serves all parts, so the part is found from the leaf that changed.
        const uint16_t partNumber = holderNumber(part);
        switch (index) {
        case AP::CurrentSelectElement:
            // While element solo is on, a new current element changes which element is heard
            // alone, so all element switches are replayed. With solo off the change has no effect
            // here.
            if (leafOf(part).value(AP::ElementSoloSwitch) == 1)
                replayElementSwitches(m_hub, partNumber, 0, EditorElementSum);
            break;
        case AP::ModeEditCompare:
            // Guards m_modes, which has one entry for each of the 16 editor parts.
            if (partNumber < editorPartSum)
                updateToModeEditCompare(partNumber, value);
            break;
        case AP::PartMuteSwitch:
            // Only the switch of the muted part is replayed, ahead of the mute byte that overrides
            // it.
            replayPartSwitches(m_hub, partNumber, 1);
            sendMessageToNormal(part, value, index);
            break;
        case AP::ElementSoloSwitch:
            replayElementSwitches(m_hub, partNumber, 0, EditorElementSum);
            break;
        case AP::AssignableSwitch1:
        case AP::AssignableSwitch2:
            if (!isBulk())
                sendMessageToNormal(part, value, index);
            break;
        default:
            break;
        }
    }

private:
    void updateToModeEditCompare(uint16_t partNumber, unsigned char value)
    {
        const CompareStep step = compareStep(m_modes[partNumber], value);
        if (step == CompareStep::None)
            return;
        CoreModel& models = m_hub.coreModel();
        const bool begin = step == CompareStep::Begin;
        // Escape needs the voice as it was before the lock, and recall waits until
        // lockComparedModels has unlocked it, the same order as in the common compare. Here the
        // part number goes along with the job.
        if (begin)
            m_hub.runRecallCompare(EvtTyp_RecallCompareOfVoice, CompareCommand_Escape, partNumber);
        lockComparedModels(models, partNumber, begin);
        if (!begin)
            m_hub.runRecallCompare(EvtTyp_RecallCompareOfVoice, CompareCommand_Recall, partNumber);
        m_hub.setCompareStateFlag(begin);
    }

    // A part voice's compare locks the voice and, in the voice state, the
    // voice selection, the multi and the arpeggio; in other states only the
    // part's voice selection. The end unlocks all of them.
    void lockComparedModels(CoreModel& models, uint16_t partNumber, bool begin)
    {
        // The end counts as whole in any state, so it also unlocks what a compare begun in the
        // voice state had locked, even if the state has changed in between.
        const bool wholeModels = !begin || m_hub.generalState() == StateTyp_GeneralVoice;
        if (VoiceParameterModel* voice = models.voice(partNumber))
            voice->enableUpdate(!begin);
        if (wholeModels) {
            if (ArpeggioParameterModel* arpeggio = models.arpeggio())
                arpeggio->enableUpdate(!begin);
            if (MultiParameterModel* multi = models.multi())
                multi->enableUpdate(!begin);
            if (AdditionalParameterModel* additional = models.additional())
                additional->voice.enableUpdate(!begin);
        } else if (MultiParameterModel* multi = models.multi(); multi != nullptr && partNumber < multi->getPartSum()) {
            // Reached only at a begin outside the voice state, hence the constant false; the end
            // goes through the whole multi above. The part number is checked against the multi's
            // own part count before it is used as an index.
            multi->parts[partNumber].voice.enableUpdate(false);
        }
    }

    // One mode per part, because a single updater watches all parts. Part 3 can go from 1 to 2 and
    // begin its compare while part 4 stays at 0.
    uint8_t m_modes[editorPartSum] = {};
};

// An element's mute switch replays that element's switch of the part's voice.
class AdditionalElementParam8Updater : public ByteUpdater {
public:
    using ByteUpdater::ByteUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const&, uint16_t index) override
    {
        if (index != ADD::ElementParam8::ElementMuteSwitch)
            return;
        // The leaf's own holder gives the element number. Two levels further up is the node whose
        // holder gives the part number, so a change in the depth of the tree must be followed
        // here.
        ModelPart* elements = part->getParentNode() == nullptr ? nullptr : part->getParentNode()->getParentNode();
        const uint16_t partNumber = holderNumber(elements);
        replayElementSwitches(m_hub, partNumber, holderNumber(part), 1);
    }
};

// Every bypass switch replays what it bypasses, then sends the bypass byte,
// bulk or not.
class AdditionalBypassParam8Updater : public ByteUpdater {
public:
    using ByteUpdater::ByteUpdater;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        // An index past the last bypass switch is dropped before anything is replayed or sent.
        if (index >= AB::Sum)
            return;
        {
            // The inner block ends the load source before the bypass byte is sent, so only the
            // replayed parameters count as loaded.
            const MessageSourceScope load(m_hub, MessageSource_Load);
            replayBypassed(index);
        }
        sendMessageToNormal(part, value, index);
    }

private:
    void replayBypassed(uint16_t index)
    {
        CoreModel& models = m_hub.coreModel();
        MultiParameterModel* multi = models.multi();
        const uint32_t state = m_hub.generalState();
        switch (index) {
        case AB::ReverbEffectOnOff:
            if (multi != nullptr)
                replayEffect(multi->reverb.param16);
            break;
        case AB::ChorusEffectOnOff:
            if (multi != nullptr)
                replayEffect(multi->chorus.param16);
            break;
        case AB::InsertionEffectOnOff:
            replayInsertions(models, state);
            break;
        case AB::MasterEQOnOff:
            // In the voice state the master EQ comes from the system model, in the performance and
            // multi states from the multi. Any other state replays none, but the bypass byte is
            // still sent.
            if (state == StateTyp_GeneralVoice && models.system() != nullptr)
                replayAll(models.system()->masterEq.param8);
            else if ((state == StateTyp_GeneralPerformance || state == StateTyp_GeneralMulti) && multi != nullptr)
                replayAll(multi->masterEq.param8);
            break;
        default:
            break;
        }
    }

    void replayInsertions(CoreModel& models, uint32_t state)
    {
        InsertionUnitManagementTool* units = models.insUnitTool();
        if (units == nullptr)
            return;
        // Receives the unit number from seekUsed, which is not needed here; only whether the part
        // uses a unit decides about the replay.
        uint8_t unit = 0;
        for (uint16_t p = 0; p < editorPartSum; ++p)
            if (units->seekUsed(p, unit))
                replayPartInsertion(m_hub, p);
        // The audio input is asked for apart from the 16 parts, since its insertion sits in a node
        // of its own: in the system model for the voice state, in the multi for the others.
        if (!units->seekUsed(InsertionUnit_AudioInputPart, unit))
            return;
        ADInsertionNode* adInsertion = nullptr;
        if (state == StateTyp_GeneralVoice && models.system() != nullptr)
            adInsertion = &models.system()->adInsertion;
        else if (state != StateTyp_GeneralVoice && models.multi() != nullptr)
            adInsertion = &models.multi()->adInsertion;
        if (adInsertion != nullptr)
            replayAudioInputInsertion(m_hub, *adInsertion);
    }

    static void replayAll(ModelParams<unsigned char>& leaf)
    {
        for (uint16_t index = 0; index < leaf.getElementSum(); ++index)
            replay(leaf, index);
    }
};

// The editor's audio-input switches and volume, quick setup, internal tempo
// and favourite flag go to the send tools as they change, whatever the
// source of the change.
class AdditionalSendToolsParam8Updater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
public:
    using Call = void (*)(TransmitSendTools&, ModelParams<unsigned char>&, uint16_t, unsigned char);

    // The function given here decides what a change does, so this one class serves the system,
    // utility and favourite leaves.
    AdditionalSendToolsParam8Updater(TransmitHub& hub, Call call) : m_hub(hub), m_call(call) {}

    // Overrides update itself rather than execUpdate.
    void update(ModelPart* part, unsigned char const& value, uint16_t index) override
    {
        m_call(m_hub.sendTools(), leafOf(part), index, value);
    }

private:
    TransmitHub& m_hub;
    Call m_call;
};

void systemToSendTools(TransmitSendTools& tools, ModelParams<unsigned char>&, uint16_t index, unsigned char value)
{
    // The first argument tells two audio inputs apart: 0 for ADInputSwitch, 1 for AudioVolume and
    // AudioPlaySwitch. Other indexes send nothing.
    if (index == ADD::SystemParam8::ADInputSwitch)
        tools.sendAudioInputPartMute(0, value);
    else if (index == ADD::SystemParam8::AudioVolume)
        tools.sendAudioInputVolumeDb(1, value);
    else if (index == ADD::SystemParam8::AudioPlaySwitch)
        tools.sendAudioInputPartMute(1, value);
}

void utilityToSendTools(TransmitSendTools& tools, ModelParams<unsigned char>&, uint16_t index, unsigned char value)
{
    if (index == ADD::UtilityParam8::QuickSetupNumber)
        tools.sendSysExQuickSetupNumber(value);
}

void favoriteToSendTools(TransmitSendTools& tools, ModelParams<unsigned char>& leaf, uint16_t index,
                         unsigned char value)
{
    namespace F = ADD::FavoriteParam8;
    // Only the flag sends. Bank and program number are read from the leaf at that moment, so they
    // have to be set before the flag changes.
    if (index == F::FavoriteFlag)
        tools.sendSysExFavoriteOperateFavoriteFlag(leaf.value(F::BankSelectMsb), leaf.value(F::BankSelectLsb),
                                                   leaf.value(F::ProgramNumber), value);
}

class AdditionalTempoParam16Updater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned short> {
public:
    explicit AdditionalTempoParam16Updater(TransmitHub& hub) : m_hub(hub) {}

    void update(ModelPart*, unsigned short const& value, uint16_t index) override
    {
        // The tempo is passed on as it is stored, without scaling.
        if (index == ADD::TempoParam16::InternalTempo)
            m_hub.sendTools().sendSetTempo(value);
    }

private:
    TransmitHub& m_hub;
};

} // namespace

uint32_t AdditionalCommonParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                       unsigned char value)
{
    if (index != AC::PartSoloSwitch)
        return value;
    // Both halves come from the leaf and not from the value argument. Solo on with current part 3
    // gives 0x83.
    return switchWithNumber(leafOf(part).value(AC::PartSoloSwitch), leafOf(part).value(AC::CurrentSelectPart));
}

uint32_t AdditionalPartParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t index,
                                                                     unsigned char value)
{
    const uint8_t partNumber = holderNumber(part);
    // Mute takes the switch from the value argument: 1 for part 2 gives 0x82.
    if (index == AP::PartMuteSwitch)
        return switchWithNumber(value, partNumber);
    // Either assignable switch sends the state of both, packed from the leaf into the high byte.
    // The part number is cut to four bits, so part 17 would go out as 1.
    if (index == AP::AssignableSwitch1 || index == AP::AssignableSwitch2)
        return switchWithNumber(packBits(leafOf(part), {AP::AssignableSwitch1, AP::AssignableSwitch2}),
                                partNumber & 0x0F);
    return value;
}

uint32_t AdditionalBypassParam8MIDIMeassageSpecInterface::convertValue(ModelPart* part, uint32_t, uint16_t,
                                                                       unsigned char)
{
    auto& leaf = leafOf(part);
    // Builds one byte from all four switches, whichever of them changed. Reverb and master EQ on
    // with the others off give 0x04 | 0x10 = 0x14. A switch counts as on only at exactly 1, and
    // bit 0x02 stays 0.
    return (leaf.value(AB::InsertionEffectOnOff) == 1 ? 0x01u : 0u) |
           (leaf.value(AB::ReverbEffectOnOff) == 1 ? 0x04u : 0u) |
           (leaf.value(AB::ChorusEffectOnOff) == 1 ? 0x08u : 0u) | (leaf.value(AB::MasterEQOnOff) == 1 ? 0x10u : 0u);
}

AdditionalParameterUpdater::AdditionalParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                                       AdditionalParameterModel& additional,
                                                       VoiceParameterModel* firstPartVoice)
{
    m_voiceSpec.setReferenceVoice(firstPartVoice);
    const EditFlag none;
    BlockUpdaters& u = m_updaters;
    u.watch(additional.common.param8, u.make<AdditionalCommonParam8Updater>(hub, m_commonSpec, message, none));
    // The part and element updaters are made once and shared by all their leaves, which is why
    // they work out part and element numbers from the changed leaf.
    auto& part = u.make<AdditionalPartParam8Updater>(hub, m_partSpec, message, none);
    auto& element = u.make<AdditionalElementParam8Updater>(hub, m_elementSpec, message, none);
    for (uint16_t p = 0; p < additional.parts.size(); ++p) {
        u.watch(additional.parts[p].param8, part);
        for (uint16_t e = 0; e < additional.parts[p].elements.size(); ++e)
            u.watch(additional.parts[p].elements[e].param8, element);
    }
    // This updater gets the tone-generator bulk mask, unlike the multi and tempo updaters below,
    // which use the default.
    u.watch(additional.voice.param8, u.make<ByteUpdater>(hub, m_voiceSpec, message, none, BulkMask_TgBulk));
    u.watch(additional.multi.param8, u.make<ByteUpdater>(hub, m_multiSpec, message, none));
    u.watch(additional.bypass.param8, u.make<AdditionalBypassParam8Updater>(hub, m_bypassSpec, message, none));
    u.watch(additional.tempo.param8, u.make<ByteUpdater>(hub, m_tempoSpec, message, none));
    u.watch(additional.system.param8, u.make<AdditionalSendToolsParam8Updater>(hub, systemToSendTools));
    u.watch(additional.utility.param8, u.make<AdditionalSendToolsParam8Updater>(hub, utilityToSendTools));
    // The tempo node has two leaves with separate routes: the bytes go out as messages, the 16-bit
    // tempo through the send tools.
    u.watch(additional.tempo.param16, u.make<AdditionalTempoParam16Updater>(hub));
    u.watch(additional.favorite.param8, u.make<AdditionalSendToolsParam8Updater>(hub, favoriteToSendTools));
    u.watch(additional.remote.param8,
            u.make<ByteUpdater>(hub, m_remoteSpec, message, none, BulkMask_MidiOnly, RemoteDestination));
}

} // namespace CMA_vst_kelta_keltb
