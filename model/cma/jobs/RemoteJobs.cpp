/*
 * Loads remote templates into the served remote model and stores that model back as template
 * contents. Both directions go through remoteContentLayout, so what the store writes is laid out
 * as the load reads it. The events unpack the arguments, the Contents methods add what must
 * accompany a load or store, and the File methods do the content access. The remote edit flag in
 * the additional parameters is shared: a load clears it whatever its result, a store only on
 * success.
 */
#include "model/cma/jobs/RemoteJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

// ---- RemoteReflect -----------------------------------------------------------------

RemoteReflect::RemoteReflect(JobTools* tools) : JobReceiver(tools, EvtTyp_ReflectOfRemote) {}

uint32_t RemoteReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    return reflectRemoteContents(readJobArgument<uint8_t>(*args));
}

uint32_t RemoteReflect::reflectRemoteContents(uint32_t number)
{
    // The status brackets the whole load, including the fallback to an initialised model and the
    // clearing of the edit flag, so it has to be reset on failure too.
    tools()->changeStatusReflectRemoteExecut(true);
    const uint32_t result = reflectRemoteFile(number);
    // A failed read may come from a missing content or from one the layout refuses; initialising
    // in both cases leaves the model in a defined state.
    if (JOB::isFailure(result))
        getRmtModel()->initialize(true);
    getAddModel()->remote.param8.set(0, ADD::RemoteParam8::ModeEdit, false);
    tools()->changeStatusReflectRemoteExecut(false);
    return result;
}

uint32_t RemoteReflect::reflectRemoteFile(uint32_t number)
{
    std::unique_ptr<Data> data = tools()->readContent(ContType_Remote, number);
    if (!data)
        return JOB::Result_OpenContentsError;
    return recallRemoteData(data.get()) ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

bool RemoteReflect::recallRemoteData(Data* data)
{
    return data != nullptr && remoteContentLayout(*getRmtModel()).read(*data);
}

uint32_t RemoteReflect::getRemoteData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault)
{
    // The callback supplies the default content: it initialises a temporary remote model and
    // serialises that one, so the served model and its edits are not touched.
    return tools()->readStoredOrDefault(
        ContType_Remote, number, data, makeDefault, [](TemporaryCoreModel* temporary, Data* content) {
            JobTools::initTemporaryRemoteModel(temporary);
            return JobTools::serializeRemoteDataFromTemporaryModel(temporary, content);
        });
}

// ---- JobRemoteStore -----------------------------------------------------------------

JobRemoteStore::JobRemoteStore(JobTools* tools) : JobReceiver(tools, EvtTyp_StoreOfRemote) {}

uint32_t JobRemoteStore::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    // The arguments are read in sequence, number first and flag second, so these two reads must
    // keep their order.
    const uint8_t number = readJobArgument<uint8_t>(*args);
    const bool setCurrent = readJobArgument<uint8_t>(*args) != 0;
    auto& additional = getAddModel()->remote.param8;
    // The store runs before any parameter changes because its result decides which ones follow.
    // Storing to template 5 with the flag set gives CurrentTemplateStore 5, ControlTemplateNumber
    // 5 and ModeEdit 0; if the write fails, only ControlTemplateNumber becomes 5 and the edit flag
    // stays as it was.
    const uint32_t result = storeRemoteContents(number);
    if (result == JOB::Result_Success && setCurrent)
        additional.set(number, ADD::RemoteParam8::CurrentTemplateStore, true);
    // The number becomes the control template without reflecting it again.
    tools()->enableRemoteChangeFromParamUpdate(false);
    additional.set(number, ADD::RemoteParam8::ControlTemplateNumber, false);
    tools()->enableRemoteChangeFromParamUpdate(true);
    if (result == JOB::Result_Success)
        additional.set(0, ADD::RemoteParam8::ModeEdit, false);
    return result;
}

uint32_t JobRemoteStore::storeRemoteFile(uint32_t number)
{
    std::unique_ptr<Data> data = JobTools::newContentData();
    escapeRemoteData(data.get());
    return tools()->writeContent(ContType_Remote, number, *data);
}

uint32_t JobRemoteStore::storeRemoteContents(uint32_t number)
{
    const uint32_t result = storeRemoteFile(number);
    // The name is updated only once the content is written, so a failed store leaves the name as
    // it was.
    if (result == JOB::Result_Success)
        tools()->setRemoteContentName(number, nullptr, nullptr);
    return result;
}

void JobRemoteStore::escapeRemoteData(Data* data)
{
    remoteContentLayout(*getRmtModel()).write(*data);
}

} // namespace CMA_vst_kelta_keltb
