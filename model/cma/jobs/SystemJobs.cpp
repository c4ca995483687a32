/*
 * Loads the system file into the served system model and writes that model back as system content,
 * both through systemContentLayout. A load always ends with a usable model, the system edit flag
 * cleared and the metronome voice reloaded from the resulting click type. A store clears the same
 * flag and sends its message only after the write succeeded.
 */
#include "model/cma/jobs/SystemJobs.h"

#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "foundation/wstd/WDebug.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"

#include <memory>

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;
using WSTD_vst_kelta_keltb::WDebug;

namespace {

void clearSystemEditFlag(JobReceiver& job)
{
    job.getAddModel()->utility.param8.set(0, ADD::UtilityParam8::ModeEdit, false);
}

} // namespace

// ---- SystemReflect -------------------------------------------------------------------

SystemReflect::SystemReflect(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

void SystemReflect::reflectSystemContents(const char* path)
{
    // Keeps the click type that arrives with the load from changing the metronome by itself; the
    // metronome is loaded once, explicitly, at the end. The bracket also covers the initialisation
    // after a failure.
    tools()->enableMetronomeChangeFromParamUpdate(false);
    if (JOB::isFailure(reflectSystemFile(path)))
        getSysModel()->initialize(true);
    tools()->enableMetronomeChangeFromParamUpdate(true);
    clearSystemEditFlag(*this);
    // Read only now, after the load or the initialisation, so the metronome follows the settings
    // actually in force. The click type is added to the base 0xFF0000: type 3, for example, asks
    // for number 0xFF0003.
    const unsigned char clickType = getSysModel()->sequencer.param8.value(SystemSeqParam8::ClickType);
    MetronomeReflect(tools(), EvtTyp_ReflectOfMetronome).reflectMetronomeContents(0xFF0000 + clickType, 16);
}

uint32_t SystemReflect::reflectSystemFile(const char* path)
{
    DataFile* file = tools()->openContentDataFile(path, OpenMode_Read);
    if (file == nullptr) {
        WDebug::dumpError("Data doesn't break out in the specified system file. ( path=%s )\n", path ? path : "");
        return JOB::Result_OpenContentsError;
    }
    // The data is owned here, while the file goes back through closeContentDataFile. The three
    // outcomes below, no data, fitting data and unfitting data, all run on to that single close,
    // so an early return among them would leave the file open.
    std::unique_ptr<Data> data(tools()->catchContentData(file));
    uint32_t result = JOB::Result_OpenContentsError;
    if (!data)
        WDebug::dumpError("The specified system file doesn't open it. ( path=%s )\n", path ? path : "");
    else if (recallSystemData(data.get()))
        result = JOB::Result_Success;
    else
        WDebug::dumpError("The specified system file does not fit the system settings. ( path=%s )\n", path);
    tools()->closeContentDataFile(file);
    return result;
}

bool SystemReflect::recallSystemData(Data* data)
{
    // Null data counts as not fitting, which the caller turns into an open error.
    return data != nullptr && systemContentLayout(*getSysModel()).read(*data);
}

// ---- SystemStore -----------------------------------------------------------------------

SystemStore::SystemStore(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t SystemStore::execEvent(MemoryHolder*, MemoryHolder*)
{
    const uint32_t result = storeSystemFile();
    // Leaving here keeps the edit flag set, so the unsaved state remains visible, and the
    // instrument is not told of a store that did not happen.
    if (JOB::isFailure(result))
        return result;
    clearSystemEditFlag(*this);
    tools()->sendSysExGeneralOperateStoreSystem();
    return JOB::Result_Success;
}

uint32_t SystemStore::storeSystemFile()
{
    std::unique_ptr<Data> data = JobTools::newContentData();
    escapeSystemData(data.get());
    // The system has a single content, hence the fixed number 0.
    const uint32_t result = tools()->writeContent(ContType_System, 0, *data);
    if (JOB::isFailure(result))
        WDebug::dumpError("Data doesn't break out in the specified system file. \n");
    return result;
}

void SystemStore::escapeSystemData(Data* data)
{
    systemContentLayout(*getSysModel()).write(*data);
}

} // namespace CMA_vst_kelta_keltb
