#pragma once

#include "model/cma/core/HubJobPort.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <vector>

namespace CoreTest {

// Stands in for the hub: serves its port and records each job event with
// the 4-byte argument slots that follow the command.
class RecordingHub : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    struct Job {
        uint32_t event;
        uint8_t command;
        std::vector<uint32_t> slots;
    };

    explicit RecordingHub(EvtSrv_vst_kelta_keltb::EventPortManager* manager) : EventPort(manager)
    {
        makePublic(CMA_vst_kelta_keltb::hubPortName, nullptr);
    }

    unsigned int receiveMain(const char*, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder*) override
    {
        Job job{type, 0, {}};
        if (in != nullptr) {
            in->read(job.command);
            uint32_t slot = 0;
            while (in->getRemainingSize() >= 4 && in->read(slot))
                job.slots.push_back(slot);
        }
        jobs.push_back(job);
        return 0x00100001;
    }

    std::vector<Job> jobs;
};

} // namespace CoreTest
