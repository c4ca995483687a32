/*
 * Lets a voice be tried out on a performance part and then either kept or taken back. execEscape
 * opens the trial: it notes what must come back and, when asked, adds a part to the performance or
 * builds a new performance around the current voice. execEvent can then run repeatedly, each time
 * loading a candidate voice into m_targetPart, and execRecall closes the trial. The three share
 * the creation type, the origin, the two part numbers and the kept data, so execEscape has to come
 * first. In a split, an observer keeps the two parts on opposite sides.
 */
#include "model/cma/jobs/PerformancePartAuditionJob.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayout.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/NodeLoadRules.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint16_t performanceParts = 4;

// The part parameters a part made from a voice starts from their initial
// values.
constexpr uint16_t newPartResetList[] = {1,  3,  4,  5,  6,  9,  10, 13, 16, 19, 23, 24, 25, 26, 27, 28,
                                         29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 54, 55};

// "Split Hi/Lo": the other side of a split.
unsigned char oppositeSide(unsigned char side)
{
    // Side 1 gives 2 and side 2 gives 1; any other value gives 0, so a part without a side leaves
    // its partner without one too.
    return side == 2 ? 1 : side == 1 ? 2 : 0;
}

// The node's image, set forced into `into` (of the same shape).
void copyNodeImage(JobTools& tools, ModelSrv_vst_kelta_keltb::ModelPart& from,
                   ModelSrv_vst_kelta_keltb::ModelPart& into)
{
    // Writing leaves the position behind the block, so the scratch data is rewound before it is
    // read into the other node.
    std::unique_ptr<JobTools::Data> scratch = JobTools::newContentData();
    writeContentBlock(*scratch, from);
    scratch->seekPayload(0);
    tools.deserializeDataToNode(scratch.get(), into);
}

// An effect node's image, with the initialisation at a type change held
// off while it is set and the node announced as initialised afterwards.
template <typename EffectNode> void copyEffectImage(JobTools& tools, EffectNode& from, EffectNode& into)
{
    switchEffectTypeInit(into, false);
    copyNodeImage(tools, from, into);
    switchEffectTypeInit(into, true);
}

} // namespace

// ---- SplitHiLoUpdater --------------------------------------------------------------------

PerfTryComparisonOfVoiceCtgrySrch::SplitHiLoUpdater::SplitHiLoUpdater(ModelParams<unsigned char>& target,
                                                                      ModelParams<unsigned char>& watched,
                                                                      JobTools* tools)
    : m_target(target), m_watched(watched), m_tools(tools)
{
    // The subscription passes this object's own address, so the updater must stay where it was
    // built and must be destroyed before the parameters it watches. The job holds it by
    // unique_ptr, and its reset() ends the subscription through the destructor.
    m_watched.subscribe(this, true, MultiPartParam8::SplitHiLo);
}

PerfTryComparisonOfVoiceCtgrySrch::SplitHiLoUpdater::~SplitHiLoUpdater()
{
    m_watched.unsubscribe(this, false);
}

void PerfTryComparisonOfVoiceCtgrySrch::SplitHiLoUpdater::update(ModelSrv_vst_kelta_keltb::ModelPart*,
                                                                 unsigned char const& value, uint16_t index)
{
    // Other parameters of the watched part can be reported here as well, so the index is checked
    // before the value is taken for a side.
    if (index != MultiPartParam8::SplitHiLo)
        return;
    m_tools->suspendOutputMidi();
    m_target.set(oppositeSide(value), MultiPartParam8::SplitHiLo, false);
    m_tools->resumeOutputMidi();
}

// ---- the job ---------------------------------------------------------------------------------

PerfTryComparisonOfVoiceCtgrySrch::PerfTryComparisonOfVoiceCtgrySrch(JobTools* tools, uint32_t eventId)
    : PerformanceRecallCompare(tools, eventId)
{
}

PerfTryComparisonOfVoiceCtgrySrch::~PerfTryComparisonOfVoiceCtgrySrch() = default;

uint32_t PerfTryComparisonOfVoiceCtgrySrch::execEscape(MemoryHolder& args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    // The arguments are the save flag, the part being edited, the creation type, the origin and
    // the target part. All five are read before any check, so the stream is consumed alike for
    // every type.
    const bool save = readJobArgument<uint8_t>(args) != 0;
    const uint8_t current = readJobArgument<uint8_t>(args);
    const uint8_t type = readJobArgument<uint8_t>(args);
    const uint8_t origin = readJobArgument<uint8_t>(args);
    const uint8_t target = readJobArgument<uint8_t>(args);
    // The target part given is played only when no creation chooses one.
    const bool creates = type != Creation_None && (origin == Origin_Voice || origin == Origin_Performance);
    // The target is checked just where it will be used. Type Creation_Split with an origin that
    // creates nothing and target 5 is refused, while with Origin_Voice the 5 is accepted and later
    // replaced by the part chosen there.
    if (current >= performanceParts || type > Creation_Drum ||
        (!creates && type != Creation_None && target >= performanceParts))
        return JOB::Result_ArgumentError;
    // Everything from here on changes the job, so the checks come first: a refused call leaves the
    // data and settings of an open trial as they were.
    Data& buffer = m_buffer.emptied(0);
    m_currentPart = current;
    m_targetPart = target;
    m_creationType = type;
    m_origin = origin;
    // Without a creation the candidate replaces the voice of the current part itself. Its edit is
    // kept only if asked for and flagged as edited; otherwise the entry stays empty, which tells
    // execRecall to reload the stored voice by the numbers noted here.
    if (type == Creation_None) {
        m_targetPart = current;
        Data& kept = m_parts.emptied(current);
        if (save && getAddModel()->parts[current].param8.value(ADD::PartParam8::ModeEditCompare) == 1)
            escapeVoiceData(&kept, current);
        escapeBankProgramNumber(current);
        return JOB::Result_Success;
    }
    tools()->suspendOutputMidi();
    // The performance must be kept before createPerformance changes it. The edit flag goes behind
    // the contents, and execRecall reads the two in that same order. For a trial started from a
    // voice nothing is kept, and the buffer stays empty.
    if (save && origin != Origin_Voice) {
        escapePerformanceContents(&buffer);
        appendValue(buffer, getAddModel()->common.param8.value(ADD::CommonParam8::ModeEditCompare));
    }
    createPerformance();
    tools()->resumeOutputMidi();
    return JOB::Result_Success;
}

void PerfTryComparisonOfVoiceCtgrySrch::createPerformance()
{
    // An earlier mirror is dropped before any part is reset, or the resets would be copied across
    // to its partner.
    m_splitMirror.reset();
    if (m_origin != Origin_Voice && m_origin != Origin_Performance)
        return;
    const bool fromVoice = m_origin == Origin_Voice;
    const bool drum = m_creationType == Creation_Drum;
    if (fromVoice)
        buildFromVoice(drum);
    else
        addPartToPerformance(drum);
    if (m_creationType != Creation_Split)
        return;
    // The mirror watches the target part and writes to the current part. It is built last, once
    // m_targetPart is final and the initialisation is over, and it is left out when the current
    // part's voiceType() is not 0.
    MultiParameterModel& multi = *getMltModel();
    if (fromVoice)
        multi.common.param8.set(1, MultiCommonParam8::SplitSwitch, false);
    // A part mirrored onto itself would flip its own side without end.
    if (getVceModel(m_currentPart)->voiceType() == 0 && m_currentPart != m_targetPart)
        m_splitMirror = std::make_unique<SplitHiLoUpdater>(multi.parts[m_currentPart].param8,
                                                           multi.parts[m_targetPart].param8, tools());
}

// Picks a free part for the new voice, resets that part alone and switches on both it and the part
// being edited.
uint32_t PerfTryComparisonOfVoiceCtgrySrch::addPartToPerformance(bool drum)
{
    MultiParameterModel& multi = *getMltModel();
    auto& common = getAddModel()->common.param8;
    const unsigned char current = common.value(ADD::CommonParam8::CurrentSelectPart);
    // This is the fallback when no part is free: part 3, or part 2 if part 3 is the one being
    // edited, so the edited part is not overwritten.
    uint16_t target = current != 3 ? 3 : 2;
    // Looks for the first part that is switched off, upwards from 0, or downwards from 3 for
    // drums. With part 0 current and parts 0 and 1 on, a drum part goes to 3 and any other to 2.
    for (uint16_t step = 0; step < performanceParts; ++step) {
        const uint16_t part = drum ? performanceParts - 1 - step : step;
        if (part != current && multi.parts[part].param8.value(MultiPartParam8::PartSwitch) == 0) {
            target = part;
            break;
        }
    }
    m_targetPart = static_cast<unsigned char>(target);
    common.set(m_targetPart, ADD::CommonParam8::CurrentSelectPart, false);
    // The reset leaves parts 1 to 3 switched off, so the target has to be switched on after this
    // call and not before it.
    JobPerformanceInit(tools(), eventId())
        .initPerformance(false, false, target == 0, target == 1, target == 2, target == 3, false);
    if (drum)
        getArpModel()->common.param8.set(1, ArpeggioCommonParam8::Switch, false);
    // The current part comes from the model and has not been checked like the arguments, so it is
    // compared with the part count before it is used as an index.
    if (current < multi.getPartSum())
        multi.parts[current].param8.set(1, MultiPartParam8::PartSwitch, false);
    multi.parts[target].param8.set(1, MultiPartParam8::PartSwitch, false);
    multi.parts[target].param8.set(1, MultiPartParam8::ParamWithVoice, false);
    return JOB::Result_Success;
}

// Turns the current voice into a performance: the voice goes to part 0, and the candidate's part
// is 3 for drums or 1 otherwise. The steps run from the outside in, with common settings and
// defaults first and the values taken from the voice and the system after them, since the defaults
// would overwrite those.
uint32_t PerfTryComparisonOfVoiceCtgrySrch::buildFromVoice(bool drum)
{
    JobTools& toolbox = *tools();
    AdditionalParameterModel& additional = *getAddModel();
    MultiParameterModel& multi = *getMltModel();

    // The performance change is held off so that writing the numbers does not itself load a
    // performance. The old numbers are kept first, because the next statement replaces them and
    // execRecall has to write them back.
    toolbox.enablePerfChangeFromParamUpdate(false);
    m_savedPerformance.keep(additional);
    PerformanceNumbers{multiBankSelTable[0], multiBankSelTable[1], 0}.writeBack(additional, false,
                                                                                ADD::PerfParam8::CurrentNumber, true);
    toolbox.enablePerfChangeFromParamUpdate(true);

    m_targetPart = drum ? 3 : 1;
    additional.common.param8.set(m_targetPart, ADD::CommonParam8::CurrentSelectPart, false);
    JobPerformanceInit init(tools(), eventId());
    toolbox.suspendOutputMidi(MessageSource_Load);
    init.initCommonBlock(true, true);
    // Starts at 1 because part 0 receives the voice and is prepared separately in setUpFirstPart.
    for (uint16_t part = 1; part < performanceParts; ++part)
        init.initPartBlock(part, 0, true);
    init.initAudioPartBlock(0, true);
    toolbox.resumeOutputMidi();

    auto& voice = additional.voice.param8;
    m_savedVoice[0] = voice.value(ADD::VoiceParam8::BankSelectMSB);
    m_savedVoice[1] = voice.value(ADD::VoiceParam8::BankSelectLSB);
    m_savedVoice[2] = voice.value(ADD::VoiceParam8::CurrentNumber);
    const uint32_t number = JobTools::getVoiceContentNumber(m_savedVoice[0], m_savedVoice[1], m_savedVoice[2]);

    init.writeCommonName("New Performance", false);
    multi.common.param8.set(1, MultiCommonParam8::PortamentoSwitch, false);
    getArpModel()->common.param8.set(1, ArpeggioCommonParam8::Switch, false);
    // The stored voice is loaded into a temporary model, so its tempo and effects can be read
    // without disturbing the parts. For drums the tempo is not taken here: execEvent takes it from
    // each drum voice tried.
    std::unique_ptr<TemporaryCoreModel> stored = loadStoredVoice(number);
    if (!drum)
        takeVoiceTempo(*stored);
    copyEffectNodes(*stored);
    stored.reset();

    setUpFirstPart(number);
    auto& parts = multi.parts;
    if (drum) {
        parts[1].param8.set(0, MultiPartParam8::PartSwitch, false);
        parts[2].param8.set(0, MultiPartParam8::PartSwitch, false);
        parts[3].param8.set(1, MultiPartParam8::PartSwitch, false);
        parts[3].param8.set(1, MultiPartParam8::ParamWithVoice, false);
        switchDrumArpeggio(3);
    } else {
        parts[1].param8.set(1, MultiPartParam8::PartSwitch, false);
        parts[1].param8.set(1, MultiPartParam8::ParamWithVoice, false);
        parts[2].param8.set(0, MultiPartParam8::PartSwitch, false);
        parts[3].param8.set(0, MultiPartParam8::PartSwitch, false);
    }
    return JOB::Result_Success;
}

// Gathers the effect settings from two places: reverb and chorus from the voice's own model, and
// the master EQ, master effect, audio input parts and A/D insertion from the system. The
// insertion's type initialisation is held off during its copy, so that setting the type does not
// replace the copied values with defaults.
void PerfTryComparisonOfVoiceCtgrySrch::copyEffectNodes(TemporaryCoreModel& voice)
{
    JobTools& toolbox = *tools();
    SystemParameterModel& system = *getSysModel();
    MultiParameterModel& multi = *getMltModel();
    copyNodeImage(toolbox, system.masterEq, multi.masterEq);
    copyEffectImage(toolbox, system.masterEffect, multi.masterEffect);
    copyEffectImage(toolbox, voice.multi()->reverb, multi.reverb);
    copyEffectImage(toolbox, voice.multi()->chorus, multi.chorus);
    copyNodeImage(toolbox, system.audioInputParts, multi.audioInputParts);
    switchInsertionTypeInit(multi.adInsertion, false);
    copyNodeImage(toolbox, system.adInsertion, multi.adInsertion);
    switchInsertionTypeInit(multi.adInsertion, true);
}

// Relies on m_savedVoice being filled already and on number being made from it. The listed
// parameters are reset first, then the explicit values are laid over them; in the other order the
// reset would undo them.
void PerfTryComparisonOfVoiceCtgrySrch::setUpFirstPart(uint32_t number)
{
    auto& part = getMltModel()->parts[0];
    for (uint16_t index : newPartResetList)
        part.param8.setInitialValue(index, true);
    part.param8.set(1, MultiPartParam8::PartSwitch, true);
    part.param8.set(1, MultiPartParam8::ParamWithVoice, true);
    part.param8.set(127, MultiPartParam8::Volume, true);
    // Pan and the two sends are read from the voice in part 0 before reflectVoiceContents loads
    // into that part further down.
    auto& voiceCommon = getVceModel(0)->common.param8;
    part.param8.set(voiceCommon.value(VoiceCommonParam8::Pan), MultiPartParam8::Pan, true);
    part.param8.set(voiceCommon.value(VoiceCommonParam8::ReverbSend), MultiPartParam8::ReverbSend, true);
    part.param8.set(voiceCommon.value(VoiceCommonParam8::ChorusSend), MultiPartParam8::ChorusSend, true);

    // The three numbers are written one at a time, and in between they can name a mixture of old
    // and new bank. Program changes are therefore held off, and the voice is loaded once,
    // explicitly, when all three are in place.
    tools()->enableProgramChangeFromParamUpdate(0, false);
    for (uint16_t index = 0; index < MultiPartVoice::Sum; ++index)
        part.voice.set(m_savedVoice[index], index, false);
    reflectVoiceContents(number, 0, true);
    tools()->enableProgramChangeFromParamUpdate(0, true);
}

void PerfTryComparisonOfVoiceCtgrySrch::switchDrumArpeggio(uint16_t part)
{
    auto& arpeggio = getArpModel()->parts[part].param8;
    arpeggio.set(1, ArpeggioPartParam8::Switch, false);
    arpeggio.set(2, ArpeggioPartParam8::Hold, false);
    arpeggio.set(1, ArpeggioPartParam8::ARPNoteMute, false);
}

std::unique_ptr<TemporaryCoreModel> PerfTryComparisonOfVoiceCtgrySrch::loadStoredVoice(uint32_t number)
{
    std::unique_ptr<TemporaryCoreModel> stored(tools()->createTemporaryModel());
    tools()->loadVoiceFromTemporaryModel(stored.get(), number, 0);
    return stored;
}

void PerfTryComparisonOfVoiceCtgrySrch::takeVoiceTempo(TemporaryCoreModel& voice)
{
    getArpModel()->common.param16.set(voice.arpeggio()->common.param16.value(ArpeggioCommonParam16::Tempo),
                                      ArpeggioCommonParam16::Tempo, false);
}

// Loads one candidate voice into the target part, leaving the kept data alone so that any number
// of voices can be tried in one trial. Bank, program, split point and split side are read every
// time, although the last two are used for a split only.
uint32_t PerfTryComparisonOfVoiceCtgrySrch::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    unsigned char voice[MultiPartVoice::Sum] = {};
    for (unsigned char& value : voice)
        value = readJobArgument<uint8_t>(*args);
    const uint8_t splitPoint = readJobArgument<uint8_t>(*args);
    const uint8_t splitSide = readJobArgument<uint8_t>(*args);
    const uint32_t number = JobTools::getVoiceContentNumber(voice[0], voice[1], voice[2]);
    JobTools& toolbox = *tools();
    MultiParameterModel& multi = *getMltModel();
    toolbox.suspendOutputMidi();
    toolbox.enableProgramChangeFromParamUpdate(m_targetPart, false);
    for (uint16_t index = 0; index < MultiPartVoice::Sum; ++index)
        multi.parts[m_targetPart].voice.set(voice[index], index, false);
    reflectVoiceContents(number, m_targetPart, true);
    toolbox.enableProgramChangeFromParamUpdate(m_targetPart, true);
    // This follows the voice load so that the tempo and the arpeggio switches set here have the
    // last word over whatever the load put there.
    if (m_creationType == Creation_Drum) {
        takeVoiceTempo(*loadStoredVoice(number));
        switchDrumArpeggio(m_targetPart);
    }
    if (m_creationType == Creation_Split) {
        multi.common.param8.set(1, MultiCommonParam8::SplitSwitch, false);
        multi.common.param8.set(splitPoint, MultiCommonParam8::SplitPoint, false);
        // With the mirror in place, a change of this side carries over to the current part: a
        // target set to side 1 puts the current part on side 2.
        multi.parts[m_targetPart].param8.set(splitSide, MultiPartParam8::SplitHiLo, false);
    }
    toolbox.resumeOutputMidi();
    return JOB::Result_Success;
}

// Ends the trial. The first argument says whether to go back to the state before it, and the
// second whether the kept edit should come back as well. Without the first, the tried voice stays,
// and just the kept data and the trial's settings are cleared.
uint32_t PerfTryComparisonOfVoiceCtgrySrch::execRecall(MemoryHolder& args, MemoryHolder*)
{
    // Dropped ahead of even the state check, so that the restoring below does not get mirrored
    // from part to part.
    m_splitMirror.reset();
    if (!isStatePerformance())
        return JOB::Result_CurrentStateError;
    const bool returning = readJobArgument<uint8_t>(args) != 0;
    const bool restore = readJobArgument<uint8_t>(args) != 0;
    AdditionalParameterModel& additional = *getAddModel();
    uint32_t result = JOB::Result_Success;
    if (m_creationType != Creation_None) {
        Data& buffer = *getCompareBuffer(true);
        if (returning) {
            if (m_origin == Origin_Voice) {
                tools()->enablePerfChangeFromParamUpdate(false);
                m_savedPerformance.writeBack(additional, false, ADD::PerfParam8::CurrentNumber, false);
                tools()->enablePerfChangeFromParamUpdate(true);
            }
            if (restore && !CompareBuffers::isEmpty(buffer)) {
                uint32_t parts = 0;
                result = recallPerformanceContents(&buffer, parts);
                // The edit flag lies directly behind the performance, so it can be read only after
                // the contents have been read through. After a failure the position is not known
                // to be right, and the flag is left alone.
                if (result == JOB::Result_Success)
                    additional.common.param8.set(static_cast<unsigned char>(readValue(buffer)),
                                                 ADD::CommonParam8::ModeEditCompare, false);
            }
            // Creating a part moved the selection to the new one. It goes back to the edited part
            // even if the contents could not be restored.
            additional.common.param8.set(m_currentPart, ADD::CommonParam8::CurrentSelectPart, false);
        }
        delCompareBuffer();
    } else {
        Data& kept = m_parts.get(m_currentPart, true);
        // A kept edit needs the numbers without a reload, since restoreVoice supplies the contents
        // and the edit flag is set again. With nothing kept, the numbers are written with program
        // changes enabled, so that the stored voice comes back through them.
        if (returning && restore && !CompareBuffers::isEmpty(kept)) {
            recellBankProgramNumber(m_currentPart, false);
            restoreVoice(*this, kept, m_currentPart);
            tools()->setEditFlagToVoice(m_currentPart);
        } else if (returning) {
            recellBankProgramNumber(m_currentPart, true);
        }
        m_parts.remove(m_currentPart);
    }
    // The creation type and the origin return to their idle values, while m_targetPart and
    // m_savedVoice keep their last contents until the next execEscape sets them.
    m_creationType = Creation_None;
    m_origin = 0;
    return result;
}

uint32_t PerfTryComparisonOfVoiceCtgrySrch::escapeBankProgramNumber(uint16_t part)
{
    auto& voice = getMltModel()->parts[part].voice;
    for (uint16_t index = 0; index < MultiPartVoice::Sum; ++index)
        m_savedVoice[index] = voice.value(index);
    return JOB::Result_Success;
}

// Writes back the numbers noted by escapeBankProgramNumber. With reload false, program changes are
// held off during the writes; in either case they are enabled at the end, so the caller has
// nothing to undo.
uint32_t PerfTryComparisonOfVoiceCtgrySrch::recellBankProgramNumber(uint16_t part, bool reload)
{
    JobTools& toolbox = *tools();
    auto& voice = getMltModel()->parts[part].voice;
    toolbox.enableProgramChangeFromParamUpdate(part, reload);
    toolbox.suspendOutputMidi(MessageSource_Request);
    for (uint16_t index = 0; index < MultiPartVoice::Sum; ++index)
        voice.set(m_savedVoice[index], index, true);
    toolbox.resumeOutputMidi();
    toolbox.enableProgramChangeFromParamUpdate(part, true);
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
