#include "model/cma/core/HubJobPort.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

namespace CMA_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

// A job's arguments and its reply are a few 4-byte slots (the command, the
// arguments, the result): a holder of this payload takes them without
// growing, and grows as any holder does for a job that writes more.
constexpr unsigned int jobPayloadSize = 32;

} // namespace

JobArguments::JobArguments() : m_holder(jobPayloadSize)
{
    m_holder.write(static_cast<uint8_t>(1));
}

MemoryHolder& JobArguments::rewound()
{
    m_holder.rewind();
    return m_holder;
}

HubJobPort::HubJobPort(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : EventPort(manager), m_reply(jobPayloadSize)
{
}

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
    if (m_replyTaken.exchange(true, std::memory_order_acquire)) {
        MemoryHolder reply(jobPayloadSize);
        return sendServerPort(eventId, &arguments.rewound(), &reply, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    }
    struct Giving {
        std::atomic<bool>& taken;
        ~Giving() { taken.store(false, std::memory_order_release); }
    } const giving{m_replyTaken};
    m_reply.clear();
    return sendServerPort(eventId, &arguments.rewound(), &m_reply, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

} // namespace CMA_vst_kelta_keltb
