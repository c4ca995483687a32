#include "model/cma/core/HubJobPort.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

namespace CMA_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;

JobArguments::JobArguments() : m_holder(MemoryHolder::PayloadSize_Default)
{
    m_holder.write(static_cast<uint8_t>(1));
}

MemoryHolder& JobArguments::rewound()
{
    m_holder.rewind();
    return m_holder;
}

HubJobPort::HubJobPort(EvtSrv_vst_kelta_keltb::EventPortManager* manager) : EventPort(manager) {}

HubJobPort::~HubJobPort() = default;

uint32_t HubJobPort::runJob(uint32_t eventId, JobArguments& arguments)
{
    if (!m_connected) {
        if (getManager() == nullptr || getManager()->getServerOrClientPort(hubPortName) == nullptr) {
            WSTD_vst_kelta_keltb::WDebug::dumpError("HubJobPort::runJob :: no hub for the job [%u].\n",
                                                    eventId);
            return EvtSrv_vst_kelta_keltb::EvtRes_CanNotConnect;
        }
        uint32_t const connected =
            connect(hubPortName, nullptr, nullptr, nullptr, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
        if (connected != EvtSrv_vst_kelta_keltb::EvtRes_Success)
            return connected;
        m_connected = true;
    }
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    return sendServerPort(eventId, &arguments.rewound(), &reply, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

} // namespace CMA_vst_kelta_keltb
