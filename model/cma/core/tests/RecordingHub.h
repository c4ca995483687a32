#pragma once

#include "model/cma/core/HubJobPort.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace CoreTest {

// Stands in for the hub: serves its port and records each job event with
// the 4-byte argument slots that follow the command and the bytes its reply
// held on arrival; it writes the event id into the reply, then runs `during`
// (if set) and records whether the reply still reads the id after it.
class RecordingHub : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    struct Job {
        uint32_t event;
        uint8_t command;
        std::vector<uint32_t> slots;
        unsigned int replyBytesOnArrival = 0;
        bool replyKeptThroughDuring = true;
    };

    explicit RecordingHub(EvtSrv_vst_kelta_keltb::EventPortManager* manager) : EventPort(manager)
    {
        makePublic(CMA_vst_kelta_keltb::hubPortName, nullptr);
    }

    unsigned int receiveMain(const char*, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* reply) override
    {
        Job job{type, 0, {}};
        if (in != nullptr) {
            in->read(job.command);
            uint32_t slot = 0;
            while (in->getRemainingSize() >= 4 && in->read(slot))
                job.slots.push_back(slot);
        }
        if (reply != nullptr) {
            job.replyBytesOnArrival = reply->getUsedSize() - EvtSrv_vst_kelta_keltb::MemoryHolder::Header_Size;
            reply->write(uint32_t{type});
        }
        const std::size_t at = jobs.size();
        jobs.push_back(job);
        if (during) {
            auto run = std::exchange(during, nullptr);
            run();
            uint32_t read = 0;
            if (reply != nullptr) {
                reply->rewind();
                jobs[at].replyKeptThroughDuring = reply->read(read) && read == type;
            }
        }
        return 0x00100001;
    }

    std::vector<Job> jobs;
    std::function<void()> during; // run once, inside the next job
};

} // namespace CoreTest
