/*
 * Copies parts, voice effects or whole performances into the served multi, keeps and recalls the
 * edited multi, and looks up which voice a stored multi's part uses. Contents are read as a stream
 * of blocks in a fixed order, so a block that is not wanted still has to be stepped over. Sources
 * are checked for fit before they are copied, and where only some values are wanted they are first
 * decoded into a temporary model. The jobs unpack their arguments in `copy` or `execEvent` and
 * leave the work to methods with plain parameters.
 */
#include "model/cma/jobs/MultiCopyJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Data = JobTools::Data;
using PartNode = MultiParameterModel::PartNode;

// The common block's number in the copy arguments, and the multi's parts.
constexpr unsigned char CopyCommon = 0;
// Block numbers in the copy arguments build on this: 0 is the common block, 1 to 16 are the parts,
// and 17 and 18 are the two audio input parts.
constexpr unsigned char multiParts = 16;

// The audio input part parameters a copied performance brings with its
// insertion (those before "Insertion Switch").
constexpr uint16_t audioPartInsertionParameters = AudioInputPartParam8::InsertionSwitch;
constexpr uint16_t audioInputParts = 2;

// The answer of a part whose voice is not known.
constexpr uint32_t NoVoiceContent = 0xFFFFFFFF;

// Whether the multi content at the data's start fits the served multi;
// `parts` receives its part count.
bool fitsMulti(JobTools& tools, Data& data, uint32_t& parts)
{
    if (!data.seekPayload(0) || !multiContentLayout(*tools.coreModel(), 0).fits(data))
        return false;
    // The part count lies directly behind the master effect block, so finding that block and
    // stepping over it puts the position on the count.
    if (!JobTools::multiSearchHead(&data, JobTools::Search_MasterEffect, 0) || !skipContentBlock(data))
        return false;
    // The position returns to the start, so a caller can read the blocks from the first one after
    // this check.
    return readContentCount(data, parts) && data.seekPayload(0);
}

// Reads the block at the position with `read` when `take` is set, else steps
// over it.
template <typename Read> void readOrStep(Data& data, bool take, Read&& read)
{
    // Either way the position ends up behind the block. A branch that left it in place would make
    // the next read take the wrong block.
    if (take)
        read(&data);
    else
        skipContentBlock(data);
}

template <typename T> void copyValues(ModelParams<T>& from, ModelParams<T>& to, uint16_t first, uint16_t end, bool force)
{
    // `end` itself is not copied, so a range can stop just before a parameter that needs separate
    // handling.
    for (uint16_t p = first; p < end; ++p)
        to.set(from.value(p), p, force);
}

// A performance part that is on, into a multi part.
void copyPerformancePart(PartNode& from, PartNode& to, uint16_t channel, bool insertionSwitch)
{
    copyValues(from.voice, to.voice, 0, MultiPartVoice::Sum, true);
    copyValues(from.eq.param8, to.eq.param8, 0, MultiPartEqParam8::Sum, true);
    // The source part is on, so the switch is set to 1 directly, and the channel comes from the
    // caller instead of the performance.
    to.param8.set(1, MultiPartParam8::PartSwitch, false);
    to.param8.set(static_cast<unsigned char>(channel), MultiPartParam8::ReceiveChannel, false);
    if (insertionSwitch)
        to.param8.set(from.param8.value(MultiPartParam8::InsertionSwitch), MultiPartParam8::InsertionSwitch, true);
    // The two ranges leave out the insertion switch, which is copied above only on request. One
    // range over all of them would overwrite the destination's switch even when the caller asked
    // to keep it.
    copyValues(from.param8, to.param8, MultiPartParam8::PartMode, MultiPartParam8::InsertionSwitch, false);
    copyValues(from.param8, to.param8, MultiPartParam8::InsertionSwitch + 1, MultiPartParam8::Sum, false);
}

} // namespace

uint32_t copyNumberedBlock(MultiRecallBase& job, Data* data, unsigned char sourcePart, unsigned char destinationPart,
                           unsigned char parts)
{
    // `read` receives the content's part count because the check needs somewhere to put it; the
    // block numbers below follow `parts` instead.
    uint32_t read = 0;
    if (data == nullptr || !fitsMulti(*job.tools(), *data, read))
        return JOB::Result_OpenContentsError;
    // With 16 parts these are 17 and 18. Source 3 to destination 5 becomes a part copy from index
    // 2 to 4, and destination 18 becomes audio part 18 - 17 = 1. Pairs of different kinds, such as
    // common to part, match no case and answer JOB::Result_ArgumentError.
    const unsigned char adPart = parts + 1;
    const unsigned char secondAudioPart = parts + 2;
    const bool audioDestination = destinationPart == adPart || destinationPart == secondAudioPart;
    if (sourcePart == CopyCommon && destinationPart == CopyCommon)
        return job.copyCommonToCommon(data);
    if (sourcePart > CopyCommon && sourcePart <= parts && destinationPart > CopyCommon && destinationPart <= parts)
        return job.copyPartToPart(data, sourcePart - 1, destinationPart - 1);
    if (sourcePart == adPart && audioDestination)
        return job.copyADPartToAudioPart(data, destinationPart - adPart);
    if (sourcePart == secondAudioPart && audioDestination)
        return job.copyFenlinkPartToAudioPart(data, destinationPart - adPart);
    return JOB::Result_ArgumentError;
}

// ---- JobMixRecall ---------------------------------------------------------------------------

JobMixRecall::JobMixRecall(JobTools* tools, uint32_t eventId) : MixRecallCompare(tools, eventId) {}

uint32_t JobMixRecall::execEscape(MemoryHolder&, MemoryHolder*)
{
    // Unlike the comparison of the base job, this keeps the edit without loading a stored multi or
    // switching the models' updates off.
    delCompareBuffer();
    return escapeMixContents(getCompareBuffer(true));
}

uint32_t JobMixRecall::execRecall(MemoryHolder&, MemoryHolder*)
{
    Data* buffer = getCompareBuffer(true);
    // Having nothing to bring back counts as success here, and neither the edit flag nor the
    // change message is touched.
    if (CompareBuffers::isEmpty(*buffer))
        return JOB::Result_Success;
    uint32_t parts = 0;
    const uint32_t result = recallMixContents(buffer, parts);
    if (result != JOB::Result_Success)
        return result;
    // The recalled multi is an edit again, so it is flagged before the change is sent. The buffer
    // is not emptied, so the same edit can be recalled once more.
    tools()->setEditFlagToMulti();
    tools()->sendSysExGeneralOperateChangeMulti();
    return JOB::Result_Success;
}

// ---- the copy jobs' comparison ----------------------------------------------------------------

JobMixCopyBase::JobMixCopyBase(JobTools* tools, uint32_t eventId) : CopyComparison(tools, eventId) {}

// ---- JobMixCopyPart ---------------------------------------------------------------------------

JobMixCopyPart::JobMixCopyPart(JobTools* tools, uint32_t eventId) : JobMixCopyBase(tools, eventId) {}

uint32_t JobMixCopyPart::copy(MemoryHolder& args)
{
    const auto fromStored = readJobArgument<uint8_t>(args);
    const auto number = readJobArgument<uint8_t>(args);
    const auto sourcePart = readJobArgument<uint8_t>(args);
    const auto destinationPart = readJobArgument<uint8_t>(args);
    return execCopyPart(fromStored, number, sourcePart, destinationPart, ContType_MultiTemplate);
}

uint32_t JobMixCopyPart::execCopyPart(unsigned char fromStored, unsigned char number, unsigned char sourcePart,
                                      unsigned char destinationPart, uint32_t type)
{
    // Copying a block of the edited multi onto itself is refused. With a stored source equal
    // numbers are allowed, since that brings one block back from the stored multi.
    if (!fromStored && sourcePart == destinationPart)
        return JOB::Result_ArgumentError;
    std::unique_ptr<Data> data = JobTools::newContentData();
    if (fromStored) {
        // The final true asks for an initialised content when none is stored under this number.
        const uint32_t got = getMultiData(type, number, data, true);
        if (got != JOB::Result_Success)
            return got;
    } else {
        // The edited multi is serialised first, so the copy reads from a snapshot and both kinds
        // of source go through the same code below.
        escapeMultiData(data.get(), getMltModel()->getPartSum());
    }
    const uint32_t result = execCopyPart(data.get(), sourcePart, destinationPart);
    tools()->sendSysExGeneralOperateChangeMulti();
    return result;
}

uint32_t JobMixCopyPart::execCopyPart(Data* data, unsigned char sourcePart, unsigned char destinationPart)
{
    return copyNumberedBlock(*this, data, sourcePart, destinationPart, multiParts);
}

// ---- JobMixCopyVoice --------------------------------------------------------------------------

JobMixCopyVoice::JobMixCopyVoice(JobTools* tools, uint32_t eventId) : JobMixCopyBase(tools, eventId) {}

uint32_t JobMixCopyVoice::copy(MemoryHolder& args)
{
    const auto bankIndex = readJobArgument<uint8_t>(args);
    const auto program = readJobArgument<uint8_t>(args);
    const bool chorus = readJobArgument<uint8_t>(args) != 0;
    const bool reverb = readJobArgument<uint8_t>(args) != 0;
    const bool masterEffect = readJobArgument<uint8_t>(args) != 0;
    const bool masterEq = readJobArgument<uint8_t>(args) != 0;
    return execCopyVoice(bankIndex, program, chorus, reverb, masterEffect, masterEq);
}

uint32_t JobMixCopyVoice::execCopyVoice(unsigned char bankIndex, unsigned char program, bool chorus, bool reverb,
                                        bool masterEffect, bool masterEq)
{
    // The bank has to be checked first, because it indexes the table of program counts in the
    // second test.
    if (bankIndex >= voiceBankSearchSum || program >= voiceProgramNumberSum[bankIndex])
        return JOB::Result_ArgumentError;
    const uint32_t result = copyVoiceEffects(JobTools::getVoiceContentNumber(bankIndex, program), chorus, reverb,
                                             masterEffect, masterEq);
    // JOB::Result_DoNothing is no error for this job, so its caller sees success.
    return result == JOB::Result_DoNothing ? JOB::Result_Success : result;
}

// ---- JobMixCopyPerf ---------------------------------------------------------------------------

JobMixCopyPerf::JobMixCopyPerf(JobTools* tools, uint32_t eventId) : JobMixCopyBase(tools, eventId) {}

uint32_t JobMixCopyPerf::copy(MemoryHolder& args)
{
    const auto bankIndex = readJobArgument<uint8_t>(args);
    const auto program = readJobArgument<uint8_t>(args);
    // The flags arrive in the order chorus, reverb, master effect, master EQ, insertion, insertion
    // switch. The destination part after them is 16 bits wide, unlike the bytes before it.
    bool flags[6] = {};
    for (bool& flag : flags)
        flag = readJobArgument<uint8_t>(args) != 0;
    const auto destinationPart = readJobArgument<uint16_t>(args);
    return execCopyPerf(bankIndex, program, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5],
                        destinationPart);
}

// Checks everything that can refuse the copy first, then walks once through the content and moves
// the wanted blocks into the served multi and arpeggio. The performance's parts land on
// consecutive multi parts starting at `destinationPart`: in a multi of 16, four parts fit at 12
// (12 + 4 = 16) but are refused at 14 (18).
uint32_t JobMixCopyPerf::execCopyPerf(unsigned char bankIndex, unsigned char program, bool chorus, bool reverb,
                                      bool masterEffect, bool masterEq, bool insertion, bool insertionSwitch,
                                      uint16_t destinationPart)
{
    MultiParameterModel& multi = *getMltModel();
    if (bankIndex >= multiBankSum || program >= multiProgramNumberSum[bankIndex] ||
        destinationPart >= multi.getPartSum())
        return JOB::Result_ArgumentError;
    std::unique_ptr<Data> data = JobTools::newContentData();
    const uint32_t got =
        getMultiData(ContType_Performance, JobTools::getPerfContentNumber(bankIndex, program), data, true);
    if (got != JOB::Result_Success)
        return got;
    uint32_t parts = 0;
    if (!fitsMulti(*tools(), *data, parts))
        return JOB::Result_OpenContentsError;
    // Parts beyond the multi's are never written: such a copy is refused
    // before anything changes.
    if (destinationPart + parts > multi.getPartSum())
        return JOB::Result_ArgumentError;

    JobTools& toolbox = *tools();
    // The performance is decoded into this temporary model, so that single values can be picked
    // from it without first overwriting the served multi.
    TemporaryCoreModel local(toolbox.manager());
    MultiParameterModel& stored = *local.multi();
    toolbox.deserializeDataToNode(data.get(), stored.common);
    const uint16_t connect = MultiCommonParam8::ADInputInsertionConnectType;
    // The end of the range decides about the connect type: `connect + 1` includes it when the
    // insertion is copied, `connect` stops just before it.
    copyValues(stored.common.param8, multi.common.param8, 0, insertion ? connect + 1 : connect, false);
    // The order of these five calls is the order of the blocks in the content and must not change.
    // Blocks that are wanted go straight into the served multi.
    readOrStep(*data, reverb, [&toolbox](Data* block) { toolbox.deserializeDataToMultiReverbNode(block, 0); });
    readOrStep(*data, chorus, [&toolbox](Data* block) { toolbox.deserializeDataToMultiChorusNode(block, 0); });
    readOrStep(*data, insertion, [&toolbox](Data* block) { toolbox.deserializeDataToMultiInsertionNode(block); });
    readOrStep(*data, masterEq, [&toolbox](Data* block) { toolbox.deserializeDataToMultiMasterEqNode(block); });
    readOrStep(*data, masterEffect,
               [&toolbox](Data* block) { toolbox.deserializeDataToMultiMasterEffectNode(block); });
    // The switches go off before the parts bring their own, so earlier multi parts do not stay
    // switched on beside the copied ones.
    if (insertionSwitch)
        toolbox.turnoffAllInsertionSwitch();

    // The position now stands on the part count, which has to be consumed before the first part
    // block.
    readContentCount(*data, parts);
    std::vector<bool> on(parts, false);
    for (uint32_t j = 0; j < parts; ++j) {
        // One temporary part serves for all of them, since its values are copied out before the
        // next block is decoded. Parts that are off are decoded as well, because their switch is
        // inside the block.
        PartNode& part = stored.parts[0];
        toolbox.deserializeDataToNode(data.get(), part);
        on[j] = part.param8.value(MultiPartParam8::PartSwitch) != 0;
        // All copied parts receive on the same channel, so they play together as one performance.
        // With destination 4 and performance parts 0 and 2 on, multi parts 4 and 6 are written,
        // both on channel 4, and part 5 keeps its contents.
        if (on[j])
            copyPerformancePart(part, multi.parts[destinationPart + j], destinationPart, insertionSwitch);
    }
    for (uint16_t k = 0; k < audioInputParts; ++k) {
        // Even when nothing is wanted from the audio input parts, their blocks must be passed to
        // reach the arpeggio data.
        if (!insertion && !insertionSwitch) {
            skipContentBlock(*data);
            continue;
        }
        auto& from = stored.audioInputParts[0].param8;
        toolbox.deserializeDataToNode(data.get(), stored.audioInputParts[0]);
        auto& to = multi.audioInputParts[k].param8;
        // The two flags cover separate ranges: everything before the insertion switch, and the
        // switch alone. Either can be copied without the other.
        if (insertion)
            copyValues(from, to, 0, audioPartInsertionParameters, false);
        if (insertionSwitch)
            copyValues(from, to, AudioInputPartParam8::InsertionSwitch, AudioInputPartParam8::InsertionSwitch + 1,
                       false);
    }

    ArpeggioParameterModel& arpeggio = *getArpModel();
    // The flag stays at 1 while the arpeggio common block and parts are loaded, and has to return
    // to 0 once they are in.
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    toolbox.deserializeDataToNode(data.get(), arpeggio.common);
    // The arpeggio blocks follow the same part order as before, so `on` picks those whose parts
    // were copied. The others are stepped over and their multi parts keep their arpeggio.
    for (uint32_t j = 0; j < parts; ++j)
        readOrStep(*data, on[j], [&](Data* block) {
            toolbox.deserializeDataToNode(block, arpeggio.parts[destinationPart + j]);
        });
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
    return JOB::Result_Success;
}

// ---- GetVceContNumberFromMltCont --------------------------------------------------------------

GetVceContNumberFromMltCont::GetVceContNumberFromMltCont(JobTools* tools, uint32_t eventId)
    : MultiRecallBase(tools, eventId)
{
}

uint32_t GetVceContNumberFromMltCont::execEvent(MemoryHolder* args, MemoryHolder* reply)
{
    if (args == nullptr || reply == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const auto type = readJobArgument<uint32_t>(*args);
    const auto number = readJobArgument<uint32_t>(*args);
    const auto part = readJobArgument<uint16_t>(*args);
    // The reply is written even when the lookup fails, and then carries this value, so a caller
    // has to look at the result or compare with it.
    uint32_t voiceNumber = NoVoiceContent;
    const uint32_t result = getContentsNumberFromContents(type, number, part, voiceNumber);
    reply->write(voiceNumber);
    return result;
}

uint32_t GetVceContNumberFromMltCont::getContentsNumberFromContents(uint32_t type, uint32_t number, uint16_t part,
                                                                   uint32_t& voiceNumber)
{
    std::unique_ptr<Data> data = JobTools::newContentData();
    const uint32_t result = getMultiData(type, number, data, true);
    if (result != JOB::Result_Success)
        return result;
    // A part that cannot be found in the content is treated as a wrong argument, and `voiceNumber`
    // keeps what the caller put there.
    if (!JobTools::multiSearchHead(data.get(), JobTools::Search_Part, part))
        return JOB::Result_ArgumentError;
    // The part is decoded into a temporary model, so the lookup does not change the served multi.
    // Its bank select bytes and program number together give the voice content number.
    TemporaryCoreModel local(tools()->manager());
    ModelParams<unsigned char>& voice = local.multi()->parts[0].voice;
    if (!tools()->deserializeDataToNode(data.get(), local.multi()->parts[0]))
        return JOB::Result_OpenContentsError;
    voiceNumber = JobTools::getVoiceContentNumber(voice.value(MultiPartVoice::BankSelectMsb),
                                                  voice.value(MultiPartVoice::BankSelectLsb),
                                                  voice.value(MultiPartVoice::ProgramNumber));
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
