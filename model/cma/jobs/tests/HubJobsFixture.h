#pragma once

#include "model/cma/hub/Assistant.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobResults.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/server/tests/ServerFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace JobsTest {

using namespace CMA_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// A running hub with its jobs registered, over a content server on the
// in-memory store; the hub's messages go to a recording bridge.
class HubJobsFixture : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startHub();
    }

    void TearDown() override
    {
        hub.reset();
        ServerFixture::TearDown();
    }

    void startHub()
    {
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr);
    }

    // Sends the job event to the hub's port with the command and the
    // arguments in their slots (none at all with `withoutArguments`);
    // answers the reply's result.
    template <typename... Args> uint32_t send(uint32_t eventId, uint8_t command, Args... arguments)
    {
        JOB::ArgumentMemory args;
        args.write(command);
        (args.write(arguments), ...);
        args.rewind();
        return sendHolder(eventId, &args);
    }
    uint32_t sendWithoutArguments(uint32_t eventId) { return sendHolder(eventId, nullptr); }

    AdditionalParameterModel& additional() { return *hub->getCoreModel().additional(); }
    MultiParameterModel& multi() { return *hub->getCoreModel().multi(); }
    VoiceParameterModel& voice(uint16_t part) { return *hub->getCoreModel().voice(part); }
    // The outcome of the last store-list job (1 succeeded, 2 failed).
    unsigned char outcome()
    {
        return additional().dialogResult.param8.value(ADD::DialogResultParam8::Execute);
    }

    static constexpr uint8_t Run = 1;
    static constexpr uint8_t End = 2;
    static constexpr uint8_t Begin = 3;

    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<Assistant> hub;

private:
    uint32_t sendHolder(uint32_t eventId, MemoryHolder* args)
    {
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        hub->receiveMain("Port_JobsTest", eventId, args, &reply);
        reply.rewind();
        uint32_t result = 0;
        reply.read(result);
        return result;
    }
};

} // namespace JobsTest
