/*
 * Supplies what the hub tests share: a hub on a port manager of its own with a recording bridge,
 * and a job that notes each run. Tests derive from the fixture, register fake jobs in one of the
 * dispatch lists and then look at the recorded runs or bridge traffic.
 */
#pragma once

#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/core/JobResults.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/hub/JobDispatch.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/tests/TreeTestSupport.h"
#include "servers/evtsrv/tests/EvtSrvTestSupport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace HubTest {

using namespace CMA_vst_kelta_keltb;
using TransmitTest::Bytes;
using TransmitTest::RecordingBridge;

// A job that records how it was run and answers a set result.
class FakeJob : public JobReceiver {
public:
    struct Run {
        uint8_t command;
        std::vector<uint16_t> arguments;
    };

    FakeJob(uint32_t id, uint32_t result) : JobReceiver(nullptr, id), m_result(result) {}

    // A plain event is recorded as command 1, so it looks the same as execOther called with 1.
    uint32_t execEvent(MemoryHolder* args, MemoryHolder*) override { return record(1, args); }
    uint32_t execOther(MemoryHolder* args, MemoryHolder*, unsigned char command) override { return record(command, args); }

    std::vector<Run> runs;
    // Describes the latest run only, as each run overwrites it.
    bool nullArguments = false;
    // Called inside the job once the run is recorded, so a test can inspect or change the hub in
    // the middle of a job.
    std::function<void()> action;

private:
    uint32_t record(uint8_t command, MemoryHolder* args)
    {
        Run run{command, {}};
        nullArguments = args == nullptr;
        uint16_t value = 0;
        // Takes the arguments as 16-bit values until fewer than two bytes are left or a read
        // fails; a single trailing byte is ignored.
        while (args != nullptr && args->getRemainingSize() >= 2 && args->read(value))
            run.arguments.push_back(value);
        runs.push_back(run);
        if (action)
            action();
        return m_result;
    }

    uint32_t m_result;
};

// An Assistant over a fresh port manager whose messages a recording bridge
// keeps (the bridge belongs to the test).
class HubFixture {
public:
    HubFixture()
        : manager(EvtSrvTest::makeManagerWithoutServers()),
          hub(std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr))
    {
    }

    FakeJob& addJob(JobDispatch::List list, uint32_t id, uint32_t result = JOB::Result_Success)
    {
        // The fixture owns the job and the hub refers to it; holding it by pointer keeps its
        // address fixed when the vector grows.
        jobs.push_back(std::make_unique<FakeJob>(id, result));
        hub->jobs().add(list, *jobs.back());
        return *jobs.back();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // hub goes while its manager, jobs and bridge still exist.
    RecordingBridge bridge;
    std::vector<std::unique_ptr<FakeJob>> jobs;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager;
    std::unique_ptr<Assistant> hub;
};

} // namespace HubTest
