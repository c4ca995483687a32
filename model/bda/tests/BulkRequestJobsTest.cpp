/*
 * Runs the bulk jobs through the job dispatcher and checks what reaches the fake bridge: the
 * messages, their port, the device in them and the job's result. The hub's state selects which
 * edit buffer is current, and a job that does not fit that state fails without sending. The last
 * test covers the fixed bytes of a request message.
 */
#include "model/bda/BulkRequestJobs.h"
#include "model/bda/tests/BdaTestSupport.h"

#include "model/cma/core/JobResults.h"

#include <gtest/gtest.h>

namespace {

using namespace BdaTest;
using CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch;
using CMA_vst_kelta_keltb::SystemParam8::DeviceNumber;
namespace JOB = CMA_vst_kelta_keltb::JOB;

class BulkRequestJobsTest : public BdaFixture {
protected:
    // The result comes straight from dispatching the job at that index, with no further argument.
    uint32_t run(std::size_t job) { return JobsTest::dispatch(*bulkJobs.at(job), nullptr); }
    unsigned char receiveSwitch() { return model->system()->system.param8.value(BulkReceiveSwitch); }
};

TEST_F(BulkRequestJobsTest, EachJobSendsItsEditBufferOnTheJobPort)
{
    struct Case {
        std::size_t job;
        uint32_t state;
        unsigned char bank;
        std::size_t messages;
    };
    // The counts include the header and footer of the set. Job 1, the drum voice, is missing here
    // because it is used below as the failing case.
    for (const Case& c : {Case{0, CMA_vst_kelta_keltb::StateTyp_GeneralVoice, 0x0F, 26},
                          Case{2, CMA_vst_kelta_keltb::StateTyp_GeneralPerformance, 0x4F, 19},
                          Case{3, CMA_vst_kelta_keltb::StateTyp_GeneralMulti, 0x5F, 43},
                          Case{4, JobsTest::FakeHub::Master, 0x7F, 7}}) {
        hub.state = c.state;
        // The bridge collects across jobs, so without clearing it front() and the count would
        // still include the previous case.
        bridge->sent.clear();
        bridge->ports.clear();
        EXPECT_EQ(run(c.job), JOB::Result_Success) << c.job;
        ASSERT_EQ(bridge->sent.size(), c.messages) << c.job;
        EXPECT_EQ(bridge->sent.front(), makeDump(0x0E, c.bank, 0x00));
        EXPECT_EQ(bridge->ports.front(), DevicePort_BulkJob);
    }
}

TEST_F(BulkRequestJobsTest, TheJobCarriesTheDeviceAndLeavesTheReceiveSwitchAsItWas)
{
    hub.state = JobsTest::FakeHub::Master;
    setSystem(DeviceNumber, 3);
    // The switch is turned off first, so a job that set it on and did not put the old value back
    // would be caught.
    setSystem(BulkReceiveSwitch, 0);
    EXPECT_EQ(run(4), JOB::Result_Success);
    ASSERT_EQ(bridge->sent.size(), 7u);
    EXPECT_EQ(bridge->sent.front()[2], 0x03);
    EXPECT_EQ(receiveSwitch(), 0);
}

TEST_F(BulkRequestJobsTest, AJobFailsWithTheDeviceOffOrWhenNothingIsSent)
{
    setSystem(DeviceNumber, 17);
    shown->ids.clear();
    EXPECT_EQ(run(4), JOB::Result_UnknownError);
    EXPECT_EQ(shown->ids, std::vector<uint16_t>{BdaMsg_DeviceOff});
    EXPECT_TRUE(bridge->sent.empty());

    // Device 16 is a working setting, so this second failure comes from the voice state and not
    // from the device.
    setSystem(DeviceNumber, 16);
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralVoice;
    EXPECT_EQ(run(1), JOB::Result_UnknownError) << "a drum edit buffer while the voice is normal";
    EXPECT_TRUE(bridge->sent.empty());
    EXPECT_EQ(receiveSwitch(), 1);
}

TEST(JobBulkTools, ARequestHasItsFixedBytes)
{
    unsigned char message[10] = {0, 0, 0, 0, 0, 0, 0x0E, 0x4F, 0x00, 0};
    JobBulkTools::initBulkReq(message);
    std::vector<unsigned char> expected = makeBulkRequest(0, 0x0E, 0x4F, 0x00);
    // The two differ in byte 2: makeBulkRequest puts the request status there, while the message
    // from initBulkReq has 0x00. The address bytes 6 to 8 must come through unchanged.
    expected[2] = 0x00;
    EXPECT_EQ(std::vector<unsigned char>(message, message + 10), expected);
}

} // namespace
