/*
 * Puts the edited multi and its arpeggio settings back to their initial values by writing into the
 * shared parameter trees. The job unpacks its arguments and hands them to initMix, which suspends
 * MIDI output, rewrites the common block, turns off the insertion and arpeggio switches of the
 * parts concerned and then rewrites the part and audio input blocks. A part block ends by loading
 * the voice its new bank and program name, except under the two common-block reflect events.
 * Output is resumed after the last step, so the suspend and resume calls must stay paired.
 */
#include "model/cma/jobs/MultiInitJobs.h"

#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/modelsrv/ModelConstants.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

// Index 2 of an effect's 16-bit block is its type.
constexpr uint16_t EffectType = 2;
// Counted from 0, so this is the tenth part, matching the drum channel 10 of General MIDI.
constexpr uint16_t GmDrumPart = 9;

} // namespace

MultiInitBase::MultiInitBase(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

const char* MultiInitBase::getCommonDefaultName()
{
    return "Initialized Multi";
}

void MultiInitBase::writeCommonName(const char* name, bool force)
{
    // One byte longer than strncpy may fill and zeroed beforehand, so the text stays terminated
    // even when `name` has 20 characters or more.
    char field[21] = {};
    std::strncpy(field, name, 20);
    MultiParameterModel& multi = *getMltModel();
    multi.common.name.setToServer(field, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, &multi, force);
}

// For the reverb, chorus and master effect, the 16-bit block gets only its type reset here; their
// 8-bit parameters are written separately.
void MultiInitBase::initCommonBlock(bool withTempo, bool force)
{
    MultiParameterModel& multi = *getMltModel();
    ArpeggioParameterModel& arpeggio = *getArpModel();
    writeCommonName(getCommonDefaultName(), false);
    multi.common.param8.setInitialValues(0, MultiCommonParam8::Sum - 1, force);
    multi.reverb.param16.setInitialValue(EffectType, force);
    multi.reverb.param8.setInitialValues(0, multi.reverb.param8.getElementSum() - 1, force);
    multi.chorus.param16.setInitialValue(EffectType, force);
    multi.chorus.param8.setInitialValues(0, multi.chorus.param8.getElementSum() - 1, force);
    multi.masterEq.param8.setInitialValues(0, multi.masterEq.param8.getElementSum() - 1, force);
    multi.masterEffect.param8.setInitialValue(0, force);
    multi.masterEffect.param16.setInitialValue(EffectType, force);
    arpeggio.commonFlag.param8.setInitialValues(0, ArpeggioCommonFlagParam8::Sum - 1, force);
    // Reflect is raised around the arpeggio writes and dropped after them. It is set after the
    // flag block's own initial values, which would otherwise overwrite it.
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    arpeggio.common.param8.setInitialValues(0, arpeggio.common.param8.getElementSum() - 1, force);
    // initMix passes true only when everything is initialised; resetting the common block alone
    // leaves this value as it was.
    if (withTempo)
        arpeggio.common.param16.setInitialValue(0, force);
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
}

void MultiInitBase::initPartBlock(uint16_t part, unsigned char gm, bool force)
{
    MultiParameterModel::PartNode& node = getMltModel()->parts[part];
    ArpeggioParameterModel& arpeggio = *getArpModel();
    // currentIndex chooses which bank byte initial() answers for, so it has to be moved before
    // each of the two calls.
    node.voice.currentIndex = 0;
    unsigned char msb = node.voice.initial();
    node.voice.currentIndex = 1;
    unsigned char lsb = node.voice.initial();
    // A non-zero `gm` replaces the initial bank: part 9 gets 127/0, the other parts 0/0. The
    // program keeps its initial value either way.
    if (gm != 0) {
        msb = part == GmDrumPart ? 127 : 0;
        lsb = 0;
    }
    node.voice.set(msb, 0, force);
    node.voice.set(lsb, 1, force);
    // The program is written with the part's program change disabled, so this write does not start
    // a voice load; the explicit load at the end does it once, when bank and program are both in
    // place.
    tools()->enableProgramChangeFromParamUpdate(part, false);
    node.voice.setInitialValue(2, force);
    tools()->enableProgramChangeFromParamUpdate(part, true);
    const unsigned char program = node.voice.value(2);
    node.eq.param8.setInitialValues(0, node.eq.param8.getElementSum() - 1, force);
    initPartBlockParam8(part, node, force);
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    arpeggio.parts[part].param8.setInitialValues(0, arpeggio.parts[part].param8.getElementSum() - 1, force);
    arpeggio.parts[part].param16.setInitialValues(0, arpeggio.parts[part].param16.getElementSum() - 1, force);
    arpeggio.partsFlag[part].param8.setInitialValues(0, ArpeggioPartFlagParam8::Sum - 1, force);
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
    // The common-block reflects reach this through MultiReflect::initialize, which passes on its
    // own event id. They leave voice loading to the part reflects that handle single parts.
    if (eventId() != EvtTyp_ReflectOfMultiCommonBlock && eventId() != EvtTyp_ReflectOfDemoCommonBlock)
        VoiceReflect(tools(), EvtTyp_ReflectOfVoice)
            .reflectVoiceContents(JobTools::getVoiceContentNumber(msb, lsb, program), part, false);
}

void MultiInitBase::initPartBlockParam8(uint16_t, MultiParameterModel::PartNode& node, bool force)
{
    node.param8.setInitialValues(0, MultiPartParam8::Sum - 1, force);
}

// An index beyond the multi's audio input parts is ignored, so callers may pass both 0 and 1
// without asking how many there are.
void MultiInitBase::initAudioPartBlock(uint16_t audioPart, bool force)
{
    MultiParameterModel& multi = *getMltModel();
    if (audioPart >= multi.getAudioInputPartSum())
        return;
    auto& leaf = multi.audioInputParts[audioPart].param8;
    for (uint16_t p = 0; p < AudioInputPartParam8::Sum; ++p) {
        // Outside the multi state the insertion switch is turned on and the loop ends, so
        // parameters with a higher index keep their values. In the multi state the whole block
        // gets its initial values.
        if (p == AudioInputPartParam8::InsertionSwitch && !isStateMulti()) {
            leaf.set(1, p, force);
            break;
        }
        leaf.setInitialValue(p, force);
    }
    // The A/D insertion blocks are reset along with audio part 0 only; initialising part 1 alone
    // leaves their effect types untouched.
    if (audioPart != 0)
        return;
    ADInsertionNode& insertion = multi.adInsertion;
    for (uint16_t b = 0; b < insertion.blocks.size(); ++b)
        insertion.blocks[b].param16.set(0, EffectType, force);
}

// ---- JobMixInit ------------------------------------------------------------------------

JobMixInit::JobMixInit(JobTools* tools, uint32_t eventId) : MultiInitBase(tools, eventId) {}

uint32_t JobMixInit::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    tools()->sendMmsEventPortStopArpeggio(true, nullptr);
    // The arguments are read one statement at a time because this order is the layout of the
    // holder; reading them inside the initMix call would leave the order to the compiler.
    const uint8_t all = readJobArgument<uint8_t>(*args);
    const uint8_t gm = readJobArgument<uint8_t>(*args);
    const uint8_t common = readJobArgument<uint8_t>(*args);
    const uint16_t partMask = readJobArgument<uint16_t>(*args);
    const uint8_t audioPartMask = readJobArgument<uint8_t>(*args);
    tools()->changeStatusReflectMultiExecut(true);
    // Mixing voices are removed only by a full initialisation that is not GM: all 1 with gm 0
    // removes them, all 1 with gm 1 keeps them.
    const uint32_t result = initMix(all, gm, common, partMask, audioPartMask, gm != 1 && all == 1);
    tools()->setEditFlagToMulti();
    tools()->changeStatusReflectMultiExecut(false);
    tools()->sendSysExGeneralOperateChangeMulti();
    return result;
}

uint32_t JobMixInit::initMix(unsigned char all, unsigned char gm, unsigned char common, uint16_t partMask,
                             unsigned char audioPartMask, bool removeMixingVoices)
{
    JobTools& toolbox = *tools();
    MultiParameterModel& multi = *getMltModel();
    // Holds back MIDI output of the load source during the many writes below; the matching resume
    // is the last step before returning.
    toolbox.suspendOutputMidi(MessageSource_Load);
    if (common == 1 || all == 1) {
        initCommonBlock(all == 1, true);
        if (gm == 1)
            writeCommonName("GM", true);
    }
    uint16_t parts = partMask;
    // Bits 0 and 1 stand for the two audio input parts; higher bits are dropped. When `all` is 1,
    // both masks from the caller are replaced by full ones.
    unsigned char audioParts = audioPartMask & 0x03;
    if (all == 1) {
        parts = 0xFFFF;
        audioParts = 0x03;
        toolbox.turnoffAllInsertionSwitch();
        toolbox.turnoffAllArpeggioSwitch();
    } else {
        // Only the chosen parts lose their insertion and arpeggio switches. A mask of 0x0005, for
        // example, touches parts 0 and 2 and leaves the other parts sounding as they were set.
        for (uint16_t p = 0; p < multi.getPartSum(); ++p) {
            if ((parts & (1u << p)) == 0)
                continue;
            multi.parts[p].param8.set(0, MultiPartParam8::InsertionSwitch, false);
            getArpModel()->parts[p].param8.set(0, ArpeggioPartParam8::Switch, false);
        }
        for (uint16_t a = 0; a < multi.getAudioInputPartSum() && a < 2; ++a)
            if (audioParts & (1u << a))
                multi.audioInputParts[a].param8.set(0, AudioInputPartParam8::InsertionSwitch, false);
    }
    for (uint16_t p = 0; p < multi.getPartSum() && p < 16; ++p)
        if (parts & (1u << p))
            initPartBlock(p, gm, true);
    for (uint16_t a = 0; a < 2; ++a)
        if (audioParts & (1u << a))
            initAudioPartBlock(a, true);
    // The mixing voices belong to the multi whose number is current in the additional model, so
    // that number is read here rather than taken from the arguments.
    if (removeMixingVoices) {
        const unsigned char current = getAddModel()->multi.param8.value(ADD::MultiParam8::CurrentNumber);
        toolbox.removeMixingVoice(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, current,
                                  ContSrv_vst_kelta_keltb::ContentNumber_All);
    }
    toolbox.resumeOutputMidi();
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
