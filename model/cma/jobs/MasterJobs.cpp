/*
 * Loads, stores and initialises the master held by the served master model. Loading and
 * initialising run with the reflect status raised, then compare the mode before and after to
 * announce one change. Storing writes the model through the same content layout that loading
 * reads, so a change to that layout affects both directions. The event methods unpack byte
 * arguments in a fixed order and pass them to methods that can also be called directly.
 */
#include "model/cma/jobs/MasterJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// The mode the editor's state stands for, as "Mode Change" counts it.
unsigned char modeOfState(JobReceiver& job)
{
    if (job.isStateVoice())
        return 0;
    if (job.isStatePerformance())
        return 1;
    if (job.isStateMulti())
        return 3;
    // 255 differs from the three modes above, so comparing it with one of them shows a change.
    return 255;
}

// Lets the master-change updaters hear one change: the mode when it moved
// from `before`, else the program number again.
void announceMaster(MasterParameterModel& master, unsigned char before)
{
    auto& common = master.common.param8;
    const unsigned char after = common.value(MasterCommonParam8::ModeChange);
    // Both branches write back the value just read, so the model keeps its contents and the forced
    // write serves the listeners. With mode 1 before and 3 now, mode 3 is set again; with 1 and 1,
    // the program number is.
    if (after != before)
        common.set(after, MasterCommonParam8::ModeChange, true);
    else
        common.set(common.value(MasterCommonParam8::ProgramNumber), MasterCommonParam8::ProgramNumber, true);
}

} // namespace

// ---- MasterReflect ---------------------------------------------------------------

MasterReflect::MasterReflect(JobTools* tools) : JobReceiver(tools, EvtTyp_ReflectOfMaster) {}

uint32_t MasterReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStateMaster())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    return reflectMasterContents(readJobArgument<uint8_t>(*args));
}

uint32_t MasterReflect::reflectMasterContents(uint32_t number)
{
    MasterParameterModel& master = *getMstModel();
    tools()->changeStatusReflectMasterExecut(true);
    // The old mode has to be read before the load overwrites it. The first load replaces it with
    // the mode of the editor's state; later loads compare with the master that was there before.
    unsigned char before = master.common.param8.value(MasterCommonParam8::ModeChange);
    if (m_firstReflect != 0)
        before = modeOfState(*this);
    m_firstReflect = 0;
    const uint32_t result = reflectMasterFile(number);
    // A failed load leaves an initialised master rather than a partly read one. The steps below
    // still run, and the failure reaches the caller through the result.
    if (JOB::isFailure(result))
        master.initialize(true);
    announceMaster(master, before);
    tools()->clearEditFlagToMaster();
    tools()->changeStatusReflectMasterExecut(false);
    tools()->sendSysExGeneralOperateChangeMaster();
    return result;
}

uint32_t MasterReflect::reflectMasterFile(uint32_t number)
{
    std::unique_ptr<Data> data = tools()->readContent(ContType_Master, number);
    if (!data)
        return JOB::Result_OpenContentsError;
    return recallMasterData(data.get()) ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

bool MasterReflect::recallMasterData(Data* data)
{
    MasterParameterModel& master = *getMstModel();
    // With initialising on a type change left on, a type arriving in the read could reset values
    // around it. Both switches are put back whether or not the read succeeded, and before the
    // flush.
    master.common.spec8.enableInitAtChangeType(false);
    tools()->enableMasterProgramChangeFromParamUpdate(false);
    const bool read = data != nullptr && masterContentLayout(master).read(*data);
    tools()->enableMasterProgramChangeFromParamUpdate(true);
    master.common.spec8.enableInitAtChangeType(true);
    master.flush(0);
    return read;
}

uint32_t MasterReflect::getMasterData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault)
{
    // The default is built in a temporary model and serialised from there, so the served master is
    // not used for it.
    return tools()->readStoredOrDefault(
        ContType_Master, number, data, makeDefault, [](TemporaryCoreModel* temporary, Data* content) {
            JobTools::initTemporaryMasterModel(temporary);
            return JobTools::serializeMasterDataFromTemporaryModel(temporary, content);
        });
}

// ---- JobMasterStore --------------------------------------------------------------

JobMasterStore::JobMasterStore(JobTools* tools) : JobReceiver(tools, EvtTyp_StoreOfMaster) {}

uint32_t JobMasterStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStateMaster())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The order of the two reads matters: bytes 5 and 1 store master 5 and make it both the
    // current and the program number, while 5 and 0 leave the program number alone.
    const uint8_t number = readJobArgument<uint8_t>(*args);
    const bool setProgramNumber = readJobArgument<uint8_t>(*args) != 0;
    const uint32_t result = storeMasterContents(number);
    if (JOB::isFailure(result))
        return result;
    tools()->clearEditFlagToMaster();
    auto& additional = getAddModel()->master.param8;
    additional.set(number, ADD::MasterParam8::CurrentNumber, true);
    if (setProgramNumber)
        additional.set(number, ADD::MasterParam8::ProgramNumber, true);
    return result;
}

uint32_t JobMasterStore::storeMasterFile(uint32_t number)
{
    std::unique_ptr<Data> data = JobTools::newContentData();
    escapeMasterData(data.get());
    return tools()->writeContent(ContType_Master, number, *data);
}

uint32_t JobMasterStore::storeMasterContents(uint32_t number)
{
    const uint32_t result = storeMasterFile(number);
    if (result == JOB::Result_Success)
        tools()->setMasterContentName(number, nullptr);
    return result;
}

void JobMasterStore::escapeMasterData(Data* data)
{
    masterContentLayout(*getMstModel()).write(*data);
}

// ---- JobMasterInit ---------------------------------------------------------------

JobMasterInit::JobMasterInit(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t JobMasterInit::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The loop fixes the order of the reads, which C++ would not do for reads written as arguments
    // of one call. Bytes 0, 0, 1, 0, 0, 1, 60 ask for zones alone, split at note 60: zone 0 gets
    // channel 1 and notes up to 59, zone 1 gets channel 0 and notes from 60.
    unsigned char values[7];
    for (unsigned char& value : values)
        value = readJobArgument<uint8_t>(*args);
    const uint32_t result =
        initialize(values[0] != 0, values[1] != 0, values[2] != 0, values[3], values[4], values[5], values[6]);
    tools()->setEditFlagToMaster();
    return result;
}

uint32_t JobMasterInit::initialize(bool all, bool common, bool zones, unsigned char zoneTemplate,
                                   unsigned char firstChannel, unsigned char secondChannel, unsigned char splitPoint)
{
    MasterParameterModel& master = *getMstModel();
    tools()->suspendOutputMidi(MessageSource_Load);
    tools()->changeStatusReflectMasterExecut(true);
    const unsigned char before = master.common.param8.value(MasterCommonParam8::ModeChange);
    if (all || common) {
        tools()->enableMasterProgramChangeFromParamUpdate(false);
        master.common.initialize(true);
        tools()->enableMasterProgramChangeFromParamUpdate(true);
    }
    if (zones || all)
        for (uint16_t z = 0; z < master.getZoneSum(); ++z)
            master.zoneAt(z).initialize(true);
    // `all` wins over the template and leaves the zones as initialised. The template relies on the
    // initialisation above, since it sets just a few values of a zone.
    if (zones && !all) {
        master.common.param8.set(1, MasterCommonParam8::ZoneOnOff, false);
        writeZoneTemplate(zoneTemplate, firstChannel, secondChannel, splitPoint);
    }
    // Initialising zones alone changes neither the mode nor the program number, so nothing is
    // announced for it.
    if (all || common)
        announceMaster(master, before);
    tools()->changeStatusReflectMasterExecut(false);
    tools()->resumeOutputMidi();
    return JOB::Result_Success;
}

void JobMasterInit::writeZoneTemplate(unsigned char zoneTemplate, unsigned char firstChannel,
                                      unsigned char secondChannel, unsigned char splitPoint)
{
    MasterParameterModel& master = *getMstModel();
    auto zone = [&](uint16_t z) -> ModelParams<unsigned char>& { return master.zoneAt(z).param8; };
    auto playing = [&](uint16_t z, unsigned char channel) {
        zone(z).set(channel, MasterZoneParam8::TransmitChannel, false);
        zone(z).set(1, MasterZoneParam8::MidiSwitch, false);
        zone(z).set(1, MasterZoneParam8::TGSwitch, false);
    };
    auto notes = [&](uint16_t z, unsigned char low, unsigned char high) {
        zone(z).set(low, MasterZoneParam8::NoteLimitLow, false);
        zone(z).set(high, MasterZoneParam8::NoteLimitHigh, false);
    };
    if (zoneTemplate == Template_Split) {
        zone(0).set(secondChannel, MasterZoneParam8::TransmitChannel, false);
        // The lower zone ends one note below the split. Split point 0 stays 0, because 0 - 1 would
        // become 255 in an unsigned char.
        zone(0).set(splitPoint == 0 ? 0 : splitPoint - 1, MasterZoneParam8::NoteLimitHigh, false);
        playing(1, firstChannel);
        zone(1).set(splitPoint, MasterZoneParam8::NoteLimitLow, false);
    } else if (zoneTemplate == Template_FourZones) {
        // These ranges include both ends and meet without gap or overlap; zones 0 to 3 transmit on
        // channels 0 to 3.
        static constexpr unsigned char limits[4][2] = {{0, 35}, {36, 59}, {60, 83}, {84, 127}};
        for (uint16_t z = 0; z < 4 && z < master.getZoneSum(); ++z) {
            playing(z, static_cast<unsigned char>(z));
            notes(z, limits[z][0], limits[z][1]);
        }
    } else {
        // Any other template number lands here: two zones get their channels and keep the
        // initialised note limits.
        zone(0).set(firstChannel, MasterZoneParam8::TransmitChannel, false);
        playing(1, secondChannel);
    }
}

} // namespace CMA_vst_kelta_keltb
