/*
 * Checks how a job request travels from the port to the hub: the command byte first, then each
 * argument in a 4-byte slot, with a reply holder that is empty on arrival. RecordingHub takes the
 * hub's place and keeps what it received, so the tests read its job list after the calls.
 */
#include "model/cma/core/HubJobPort.h"
#include "model/cma/core/tests/RecordingHub.h"

#include "model/cma/trees/tests/TreeTestSupport.h"
#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;

TEST(HubJobPort, SendsTheJobWithItsArgumentsAfterTheCommand)
{
    auto owner = TreeTest::makeManager();
    EvtSrv_vst_kelta_keltb::EventPortManager& manager = *owner;
    HubJobPort port(&manager);
    JobArguments early;
    testing::internal::CaptureStderr();
    // No hub is served yet, so the call reports that it cannot connect. The same port succeeds
    // below once a hub exists, so a failed attempt does not stick.
    EXPECT_EQ(port.runJob(EvtTyp_ReflectOfRemote, early), EvtSrv_vst_kelta_keltb::EvtRes_CanNotConnect);
    testing::internal::GetCapturedStderr();

    CoreTest::RecordingHub hub(&manager);
    JobArguments arguments;
    arguments.add(uint32_t{0x3F010A}).add(uint16_t{3}).add(uint8_t{1});
    EXPECT_EQ(port.runJob(EvtTyp_ReflectOfVoice, arguments), EvtSrv_vst_kelta_keltb::EvtRes_Success);
    ASSERT_EQ(hub.jobs.size(), 1u);
    EXPECT_EQ(hub.jobs[0].event, EvtTyp_ReflectOfVoice);
    EXPECT_EQ(hub.jobs[0].command, 1);
    ASSERT_EQ(hub.jobs[0].slots.size(), 3u);
    EXPECT_EQ(hub.jobs[0].slots[0], 0x3F010Au);
    // A 16-bit or 8-bit argument still fills a whole slot, so just its low bits are compared.
    EXPECT_EQ(hub.jobs[0].slots[1] & 0xFFFF, 3u);
    EXPECT_EQ(hub.jobs[0].slots[2] & 0xFF, 1u);
}

// The port hands each job its reply holder empty, and a job started from
// within another gets one of its own, whatever the port kept from before.
TEST(HubJobPort, EveryJobIsHandedAnEmptyReplyThatNoOtherJobWritesMeanwhile)
{
    struct Case {
        const char* name;
        bool secondStartsInsideFirst;
    };
    const Case cases[] = {
        {"a job after another", false},
        {"a job started by a job in progress", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = TreeTest::makeManager();
        HubJobPort port(owner.get());
        CoreTest::RecordingHub hub(owner.get());
        JobArguments first;
        JobArguments second;
        const auto runSecond = [&] { port.runJob(EvtTyp_ReflectOfWaveform, second); };
        // The hub runs this callback while it is still handling the first job, so the second
        // request enters runJob before the first one has returned.
        if (c.secondStartsInsideFirst)
            hub.during = runSecond;
        ASSERT_EQ(port.runJob(EvtTyp_ReflectOfVoice, first), EvtSrv_vst_kelta_keltb::EvtRes_Success);
        if (!c.secondStartsInsideFirst)
            runSecond();
        ASSERT_EQ(hub.jobs.size(), 2u);
        for (const CoreTest::RecordingHub::Job& job : hub.jobs) {
            EXPECT_EQ(job.replyBytesOnArrival, 0u) << job.event;
            // With a shared holder, the waveform job's id would overwrite the voice job's id
            // before the hub reads it back.
            EXPECT_TRUE(job.replyKeptThroughDuring) << job.event;
        }
    }
}
