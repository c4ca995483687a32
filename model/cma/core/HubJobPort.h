#pragma once

#include "orv_cma_export.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <atomic>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The port of the parameter model's hub, which runs model jobs by event id.
inline constexpr const char* hubPortName = "Port_CoreModelandAssistant";

// Job event ids the updaters and the receive handlers start.
inline constexpr uint32_t EvtTyp_StoreOfSystem = 16;
inline constexpr uint32_t EvtTyp_StoreOfRemote = 18;
inline constexpr uint32_t EvtTyp_StoreOfMix = 20;
inline constexpr uint32_t EvtTyp_StoreOfMixVoice = 21;
inline constexpr uint32_t EvtTyp_StoreOfVoice = 22;
inline constexpr uint32_t EvtTyp_ReflectOfMaster = 33;
inline constexpr uint32_t EvtTyp_ReflectOfRemote = 34;
inline constexpr uint32_t EvtTyp_ReflectOfVoice = 35;
inline constexpr uint32_t EvtTyp_ReflectOfPerf = 36;
inline constexpr uint32_t EvtTyp_ReflectOfMulti = 37;
inline constexpr uint32_t EvtTyp_ReflectOfMetronome = 38;
inline constexpr uint32_t EvtTyp_ReflectOfWaveform = 39;
inline constexpr uint32_t EvtTyp_StopAll = 112;

// The arguments of one job event: the command 1 (run the job), then each
// argument in its own 4-byte slot.
class ORV_CMA_EXPORT JobArguments {
public:
    JobArguments();
    template <typename T> JobArguments& add(T value)
    {
        m_holder.write(value);
        return *this;
    }
    // The holder, rewound to the start of its payload.
    EvtSrv_vst_kelta_keltb::MemoryHolder& rewound();

private:
    EvtSrv_vst_kelta_keltb::MemoryHolder m_holder;
};

// Sends job events to the hub's port, connecting when the hub is there.
class ORV_CMA_EXPORT HubJobPort : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    explicit HubJobPort(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~HubJobPort() override;

    // The send result; EvtRes_CanNotConnect while the hub has no port.
    // The job is handed an empty reply holder, which it may write and which
    // nobody reads after it: the port's own while no other job of this port
    // holds it, else one made for the job. A job may start another on the
    // same port, and updaters on several threads may start jobs at once.
    uint32_t runJob(uint32_t eventId, JobArguments& arguments);

private:
    bool m_connected = false;
    std::atomic<bool> m_replyTaken{false};      // m_reply is handed to a job in progress
    EvtSrv_vst_kelta_keltb::MemoryHolder m_reply; // cleared before each job it is handed to
};

// One job of the hub as an updater starts it.
struct HubJob {
    HubJobPort* port;
    uint32_t eventId;

    uint32_t run(JobArguments& arguments) const { return port->runJob(eventId, arguments); }
};

} // namespace CMA_vst_kelta_keltb
