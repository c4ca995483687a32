/*
 * Loads a multi into the shared multi, arpeggio and voice models and stores it from there. A
 * reflect reads the common content first, then loads one voice per part, because the part's voice
 * number comes from the multi just read; the common and part reflects run these two stages as
 * separate events. Content that cannot be read or does not fit is replaced by an initialised
 * multi. A store writes the content and its name, and finishes in postStore, which depends on
 * fields set by execEvent. While comparing, model updates are enabled just for the length of the
 * reflect and the edit flags are kept.
 */
#include "model/cma/jobs/MultiJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/MultiInitJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitUpdaters.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// Besides sizing the loops, 16 serves as the part number that ends a sequence of part reflects,
// see reflectPart.
constexpr uint16_t multiParts = 16;
constexpr uint16_t performanceParts = 4;

// Hands `value` for the part's "Part Switch" to its first subscriber.
void pushPartSwitch(MultiParameterModel::PartNode& part, unsigned char value)
{
    // Only the subscriber is told; the value stored in the part does not change. This lets
    // postReflect announce 0 for a part and reflectMultiPartContents announce the stored value
    // later.
    if (auto* first = part.param8.firstUpdater())
        first->update(&part.param8, value, MultiPartParam8::PartSwitch);
}

// Runs the job's escape through a command-3 argument holder.
void runEscape(JobReceiver* job)
{
    if (job == nullptr)
        return;
    // The command is written, the holder rewound and the command read back, so execOther receives
    // the holder positioned just behind the command.
    JOB::ArgumentMemory args;
    args.write(static_cast<uint8_t>(3));
    args.rewind();
    uint8_t command = 0;
    args.read(command);
    job->execOther(&args, nullptr, command);
}

} // namespace

// ---- MultiRecallBase -----------------------------------------------------------------------

MultiRecallBase::MultiRecallBase(JobTools* tools, uint32_t eventId) : VoiceReflect(tools, eventId) {}

// Accepts multi, preset multi and performance contents and refuses other types before any reading.
// The callback builds the default content in a temporary model, so the edit in the served model is
// not disturbed.
uint32_t MultiRecallBase::getMultiData(uint32_t type, uint32_t number, std::unique_ptr<Data>& data,
                                       bool makeDefault)
{
    if (type != ContType_MultiTemplate && type != ContType_Performance && type != ContType_PresetMultiTemplate)
        return JOB::Result_ArgumentError;
    const uint32_t state = currentState();
    return tools()->readStoredOrDefault(
        type, number, data, makeDefault, [&](TemporaryCoreModel* temporary, Data* content) {
            JobTools::initTemporaryMultiModel(temporary, state);
            JobTools::initTemporaryArpeggioModel(temporary);
            // A performance is serialised with 4 parts, the two multi types with 16.
            return JobTools::serializeMultiDataFromTemporaryModel(
                temporary, content, type == ContType_Performance ? performanceParts : multiParts);
        });
}

// Reads a content straight into the served core model. `partCount` receives the first count the
// layout reports, or 0 when the read fails or reports none.
bool MultiRecallBase::recallMultiData(Data* data, uint32_t& partCount)
{
    if (data == nullptr)
        return false;
    // The part voice numbers arriving with the content start no voice loads.
    tools()->enableProgramChangeFromParamUpdate(0, false);
    std::vector<uint32_t> counts;
    const bool read = multiContentLayout(*tools()->coreModel(), 0).read(*data, &counts);
    // Switched back on whether or not the read succeeded, so the result is judged only afterwards.
    tools()->enableProgramChangeFromParamUpdate(0, true);
    partCount = read && !counts.empty() ? counts.front() : 0;
    return read;
}

// The counterpart of recallMultiData: here the caller decides how many parts are written, whereas
// a read takes the count from the content. Without data nothing happens.
void MultiRecallBase::escapeMultiData(Data* data, uint32_t partCount)
{
    if (data != nullptr)
        multiContentLayout(*tools()->coreModel(), partCount).write(*data);
}

// Switches updates for the multi, the arpeggio, the voices of all 16 parts and the performance and
// multi branches of the additional model. Callers use it in pairs, true before a reflect and false
// after it, so a return between the two would leave updates enabled.
void MultiRecallBase::changeModelsSetting(bool enable)
{
    getMltModel()->enableUpdate(enable);
    getArpModel()->enableUpdate(enable);
    for (uint16_t part = 0; part < multiParts; ++part)
        getVceModel(part)->enableUpdate(enable);
    getAddModel()->performance.param8.enableUpdate(enable);
    getAddModel()->multi.enableUpdate(enable);
}

// ---- MultiReflect --------------------------------------------------------------------------

MultiReflect::MultiReflect(JobTools* tools, uint32_t eventId) : MultiRecallBase(tools, eventId) {}

uint32_t MultiReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint32_t type = readJobArgument<uint32_t>(*args);
    const uint32_t number = readJobArgument<uint32_t>(*args);
    const bool programChange = readJobArgument<uint8_t>(*args) != 0;
    // Playback is stopped before the models change, and only when the event port is connected.
    if (tools()->isConnectMmsEventPort())
        tools()->sendMmsEventPortStopAllPlay(true, nullptr);
    return reflectMultiContents(type, number, programChange);
}

// Runs the common stage and then all 16 parts. If the common stage fails, no part is loaded.
uint32_t MultiReflect::reflectMultiContents(uint32_t type, uint32_t number, bool programChange)
{
    // Ahead of a store the edit flags must survive the reload, so neither the multi's flag nor
    // those of the voices are cleared under that event.
    const bool keepFlags = eventId() == EvtTyp_ReflectOfMultiAtPreStore;
    const uint32_t common = reflectMultiCommonContents(type, number, programChange);
    if (!keepFlags)
        tools()->clearEditFlagToMulti();
    if (common != JOB::Result_Success)
        return common;
    uint32_t result = JOB::Result_Success;
    for (unsigned char part = 0; part < multiParts; ++part) {
        const uint32_t loaded = reflectMultiPartContents(part);
        // A failing part does not stop the others, and the last failure is the one reported: if
        // parts 3 and 7 fail, the result is that of part 7.
        if (loaded != JOB::Result_Success)
            result = loaded;
        if (!keepFlags)
            tools()->clearEditFlagToVoice(part);
    }
    return result;
}

// The common stage: preReflect quiets the old multi, the content is read between the two status
// changes, and postReflect then announces each part as switched off. The voices are not loaded
// from the content here; that is the task of reflectMultiPartContents.
uint32_t MultiReflect::reflectMultiCommonContents(uint32_t type, uint32_t number, bool programChange)
{
    preReflect(programChange);
    tools()->changeStatusReflectMultiExecut(true);
    // The part voice helper is optional. It stays disabled through both the read and a possible
    // initialisation, so it must be enabled again only after them.
    if (m_partVoice)
        m_partVoice->enable(false);
    uint32_t parts = 0;
    uint32_t result = reflectMultiFile(type, number, parts);
    // A content that is absent and one that does not fit give the same error. After the
    // initialisation `result` is a success, so the caller goes on to load the voices of the
    // initialised multi.
    if (result == JOB::Result_OpenContentsError)
        result = initialize();
    if (m_partVoice)
        m_partVoice->enable(true);
    tools()->changeStatusReflectMultiExecut(false);
    postReflect(programChange);
    return result;
}

// Loads the voice the part currently names, so the common stage must have filled in the part's
// bank and program first.
uint32_t MultiReflect::reflectMultiPartContents(unsigned char part)
{
    tools()->changeStatusReflectMultiExecut(true);
    const uint32_t result = reflectVoiceContents(getCurrentVoiceContentNumber(part), part, true);
    MultiParameterModel::PartNode& node = getMltModel()->parts[part];
    // Announces the stored switch value, replacing the 0 that postReflect had sent. This happens
    // even when the voice failed to load, so the part does not stay off for its subscriber.
    pushPartSwitch(node, node.param8.value(MultiPartParam8::PartSwitch));
    tools()->changeStatusReflectMultiExecut(false);
    return result;
}

// `partCount` is filled only when the content could be read; otherwise it keeps the caller's
// value.
uint32_t MultiReflect::reflectMultiFile(uint32_t type, uint32_t number, uint32_t& partCount)
{
    std::unique_ptr<Data> data = tools()->readContent(type, number);
    if (!data)
        return JOB::Result_OpenContentsError;
    return recallMultiData(data.get(), partCount) ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

// Without a program change this only turns off the insertion and arpeggio switches. With one, the
// edit is kept for a later recall first, mute and solo are cleared, and in multi state part 0 is
// selected.
uint32_t MultiReflect::preReflect(bool programChange)
{
    JobTools& toolbox = *tools();
    toolbox.suspendOutputMidi(MessageSource_Load);
    if (!programChange) {
        toolbox.turnoffAllInsertionSwitch();
        toolbox.turnoffAllArpeggioSwitch();
        toolbox.resumeOutputMidi();
        return JOB::Result_Success;
    }
    const bool comparing = isStateCompare();
    // An edit is kept only if the edit/compare mode is 1. While comparing or in master state
    // nothing is kept, so an earlier kept edit is not replaced.
    if (!comparing && !isStateMaster()) {
        const bool edited = getAddModel()->common.param8.value(ADD::CommonParam8::ModeEditCompare) == 1;
        // This has to come before the switches are turned off, or the kept multi would contain
        // them in the off state.
        if (isStateMulti() && edited)
            runEscape(getSubReceiver(EvtTyp_JobMixRecall));
        else if (isStatePerformance() && edited)
            runEscape(getSubReceiver(EvtTyp_JobPerfRecall));
    }
    toolbox.turnoffAllInsertionSwitch();
    toolbox.turnoffAllArpeggioSwitch();
    toolbox.resumeOutputMidi();
    toolbox.turnoffMultiMuteSoloSwitch();
    if (isStateMulti() && !comparing)
        getAddModel()->common.param8.set(0, ADD::CommonParam8::CurrentSelectPart, false);
    return JOB::Result_Success;
}

// Tells the first subscriber of each part that the part is off until its voice is loaded. The
// stored switches keep their values, which reflectMultiPartContents sends out part by part.
uint32_t MultiReflect::postReflect(bool)
{
    tools()->suspendOutputMidi(MessageSource_Load);
    MultiParameterModel& multi = *getMltModel();
    for (uint16_t part = 0; part < multi.getPartSum(); ++part)
        pushPartSwitch(multi.parts[part], 0);
    tools()->resumeOutputMidi();
    return JOB::Result_Success;
}

uint32_t MultiReflect::initialize()
{
    // The reflect's own event id is passed on, because initPartBlock uses it to decide whether to
    // load voices. Mixing voices are not removed.
    return JobMixInit(tools(), eventId()).initMix(1, 0, 0, 0, 0, false);
}

// ---- the other reflects ----------------------------------------------------------------------

MultiReflectAtPreStore::MultiReflectAtPreStore(JobTools* tools, uint32_t eventId) : MultiReflect(tools, eventId) {}

uint32_t MultiReflectAtPreStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint32_t number = readJobArgument<uint32_t>(*args);
    if (tools()->isConnectMmsEventPort())
        tools()->sendMmsEventPortStopAllPlay(true, nullptr);
    // Updates are enabled before the current multi number changes and stay enabled until the
    // reflect is done, whatever its result.
    changeModelsSetting(true);
    tools()->setCurrentMultiNumber(number);
    const uint32_t result = reflectMultiContents(ContType_MultiTemplate, number, true);
    changeModelsSetting(false);
    return result;
}

MultiCommonReflect::MultiCommonReflect(JobTools* tools, uint32_t eventId) : MultiReflect(tools, eventId) {}

uint32_t MultiCommonReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint32_t number = readJobArgument<uint32_t>(*args);
    // This byte is not used, but it must be read to reach the program change flag behind it.
    readJobArgument<uint8_t>(*args);
    const bool programChange = readJobArgument<uint8_t>(*args) != 0;
    return reflect(ContType_MultiTemplate, number, programChange);
}

// Only the common stage runs here; voices follow through separate part events. While comparing,
// the multi's edit flag stays as it is, since the edit still exists beside the compared content.
uint32_t MultiCommonReflect::reflect(uint32_t type, uint32_t number, bool programChange)
{
    const bool comparing = isStateCompare();
    if (comparing)
        changeModelsSetting(true);
    const uint32_t result = reflectMultiCommonContents(type, number, programChange);
    if (comparing)
        changeModelsSetting(false);
    else
        tools()->clearEditFlagToMulti();
    return result;
}

DemoCommonReflect::DemoCommonReflect(JobTools* tools, uint32_t eventId) : MultiCommonReflect(tools, eventId) {}

uint32_t DemoCommonReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // Unlike the multi's common reflect, the flag follows the number directly, with no byte to
    // skip in between.
    const uint32_t number = readJobArgument<uint32_t>(*args);
    const bool programChange = readJobArgument<uint8_t>(*args) != 0;
    return reflect(ContType_PresetSongMulti, number, programChange);
}

MultiPartReflect::MultiPartReflect(JobTools* tools, uint32_t eventId) : MultiReflect(tools, eventId) {}

uint32_t MultiPartReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint8_t part = readJobArgument<uint8_t>(*args);
    readJobArgument<uint8_t>(*args);
    return reflect(part);
}

uint32_t MultiPartReflect::reflect(unsigned char part)
{
    return reflectPart(part, multiParts, &JobTools::sendSysExGeneralOperateChangeMulti);
}

// Handles one step of a part-by-part reflect. With `parts` 4, the numbers 0 to 3 load a voice, 16
// ends the sequence and anything else, such as 4 or 17, is an argument error. `endOfParts` is the
// JobTools method that tells the instrument, so the caller can choose the message for its state.
uint32_t MultiPartReflect::reflectPart(unsigned char part, unsigned char parts, void (JobTools::*endOfParts)())
{
    const bool comparing = isStateCompare();
    if (part < parts) {
        if (comparing)
            changeModelsSetting(true);
        const uint32_t result = reflectMultiPartContents(part);
        if (comparing)
            changeModelsSetting(false);
        else
            tools()->clearEditFlagToVoice(part);
        return result;
    }
    if (part == multiParts) {
        // The closing message is left out while comparing.
        if (!comparing)
            (tools()->*endOfParts)();
        return JOB::Result_Success;
    }
    return JOB::Result_ArgumentError;
}

DemoPartReflect::DemoPartReflect(JobTools* tools, uint32_t eventId) : MultiPartReflect(tools, eventId) {}

uint32_t DemoPartReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    return reflect(readJobArgument<uint8_t>(*args));
}

// ---- stores -----------------------------------------------------------------------------------

MultiStoreBase::MultiStoreBase(JobTools* tools, uint32_t eventId) : MultiRecallBase(tools, eventId) {}

// Serialises the current state of the served model, so whatever has been edited up to this call is
// what gets written.
uint32_t MultiStoreBase::storeMultiFile(uint32_t type, uint32_t number, uint32_t partCount)
{
    std::unique_ptr<Data> data = JobTools::newContentData();
    escapeMultiData(data.get(), partCount);
    return tools()->writeContent(type, number, *data);
}

uint32_t MultiStoreBase::storeMultiContents(uint32_t type, uint32_t number, uint32_t partCount)
{
    // The name is handled only after the content was written, so a failed write leaves the name
    // untouched.
    const uint32_t result = storeMultiFile(type, number, partCount);
    if (result != JOB::Result_Success)
        return result;
    if (type == ContType_Performance)
        tools()->setPerformanceContentName(number, nullptr, 0, 0);
    else
        tools()->setTemplateName(number, nullptr);
    return result;
}

JobMixStore::JobMixStore(JobTools* tools, uint32_t eventId) : MultiStoreBase(tools, eventId) {}

uint32_t JobMixStore::execEvent(MemoryHolder* args, MemoryHolder* reply)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The number and the two options are kept in fields because postStore needs them after this
    // method has handed over to the copy check.
    m_number = readJobArgument<uint8_t>(*args);
    const bool copyMixingVoices = readJobArgument<uint8_t>(*args) != 0;
    m_setProgramNumber = readJobArgument<uint8_t>(*args) != 0;
    m_storeMode = readJobArgument<uint8_t>(*args);
    uint32_t result = storeMultiContents(ContType_MultiTemplate, m_number, multiParts);
    const unsigned char current = getAddModel()->multi.param8.value(ADD::MultiParam8::CurrentNumber);
    // The mixing voices are copied from the current multi to the stored one. Storing onto the same
    // number needs no copy: with current 5 and target 5 this is skipped, with target 8 they go
    // from 5 to 8.
    if (result == JOB::Result_Success && copyMixingVoices && current != m_number) {
        const uint32_t copied =
            tools()->copyMixingVoiceAll(ContType_MultiTemplate, current, ContType_MultiTemplate, m_number);
        // Having nothing to copy counts as success.
        if (copied != JOB::Result_DoNothing && copied != JOB::Result_Success)
            result = copied;
    }
    // The reply is written before the store is finished; it carries the outcome of writing and
    // copying, whereas the return value of a successful run is Result_Void.
    if (reply)
        reply->write(result);
    if (result != JOB::Result_Success) {
        // The copy check is not started on failure, so postStore is called directly to reset the
        // fields.
        postStore(result);
        return result;
    }
    tools()->clearEditFlagToMulti();
    // The content server's copy check runs postStore.
    tools()->checkCopyVoiceInMultiStore();
    return JOB::Result_Void;
}

// Finishes a store and always resets the fields at the end. Because m_number is then NoneStored, a
// second call without a new store changes nothing in the model.
void JobMixStore::postStore(uint32_t result)
{
    if (result == JOB::Result_Success && m_number != NoneStored) {
        AdditionalParameterModel& additional = *getAddModel();
        additional.dialogResult.param8.set(1, ADD::DialogResultParam8::Execute, true);
        // Flushed at once, so the dialog result goes out ahead of the instrument message and the
        // new current number.
        additional.flush(0);
        if (m_storeMode == Mode_TellInstrument)
            tools()->sendSysExGeneralOperateStoreMultiNumber(m_number);
        // Makes the stored multi the current one. This must wait until the mixing voices were
        // copied, because execEvent takes the old current number as their source.
        additional.multi.param8.set(m_number, ADD::MultiParam8::CurrentNumber, true);
        if (m_setProgramNumber)
            additional.multi.param8.set(m_number, ADD::MultiParam8::ProgramNumber, true);
    }
    m_number = NoneStored;
    m_setProgramNumber = false;
    m_storeMode = 0;
}

} // namespace CMA_vst_kelta_keltb
