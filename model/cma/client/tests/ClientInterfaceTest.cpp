#include "model/cma/client/ClientInterface.h"

#include "model/cma/core/HubJobPort.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobResults.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/server/tests/ServerFixture.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace ClientTest {
namespace {

using namespace CMA_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::EventPortManager;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// Stands in for the hub: keeps each event's type and record bytes and
// answers `answer` as the job's result.
class RecordingHub : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    explicit RecordingHub(EventPortManager* manager) : EventPort(manager) { makePublic(hubPortName, nullptr); }
    ~RecordingHub() override { makeLocal(nullptr); }

    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder* out) override
    {
        types.push_back(type);
        records.emplace_back(in->getBuffer(), in->getBuffer() + in->getUsedSize());
        if (out) {
            out->rewind();
            out->write(answer);
        }
        return EvtSrv_vst_kelta_keltb::EvtRes_Success;
    }

    // The value in the slot at `offset` of the last record, `width` bytes.
    uint32_t slot(uint32_t offset, size_t width) const
    {
        uint32_t value = 0;
        std::memcpy(&value, records.back().data() + offset, width);
        return value;
    }

    std::vector<uint32_t> types;
    std::vector<std::vector<unsigned char>> records;
    uint32_t answer = JOB::Result_Success;
};

class ClientInterfaceTest : public testing::Test {
protected:
    std::unique_ptr<EventPortManager> manager = ServerTest::makeLocalManager();
};

TEST_F(ClientInterfaceTest, StoreVoiceRecordHoldsTheBankPairInItsSlots)
{
    RecordingHub hub(manager.get());
    ClientInterface client(manager.get(), "Port_ClientTest");
    EXPECT_EQ(client.storeVoice(uint8_t{12}, uint8_t{5}, true), JOB::Result_Success);
    ASSERT_EQ(hub.types, std::vector<uint32_t>{EvtTyp_StoreOfVoice});
    const std::vector<unsigned char>& record = hub.records.back();
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(record[32], 1);
    EXPECT_EQ(record[36], 63);
    EXPECT_EQ(record[40], 32);
    EXPECT_EQ(record[44], 5);
    EXPECT_EQ(record[48], 1);

    EXPECT_EQ(client.storeVoice(uint8_t{16}, uint8_t{0}, true), JOB::Result_ArgumentError);
    EXPECT_EQ(hub.types.size(), 1u);
    EXPECT_EQ(client.storeMixVoice(uint16_t{3}, uint8_t{16}, uint8_t{0}, true), JOB::Result_Success);
    EXPECT_EQ(hub.types.back(), EvtTyp_StoreOfMixVoice);
    EXPECT_EQ(hub.slot(36, 2), 3u);
    EXPECT_EQ(hub.slot(40, 1), 63u);
    EXPECT_EQ(hub.slot(44, 1), 60u);
    EXPECT_EQ(hub.slot(48, 1), 0u);
    EXPECT_EQ(hub.slot(52, 1), 1u);
}

TEST_F(ClientInterfaceTest, PackedFlagsAndRefusedValues)
{
    RecordingHub hub(manager.get());
    ClientInterface client(manager.get(), "Port_ClientTest");
    client.jobVoiceInitNormal(true, false, true, false, false, false, false, false, false, true);
    EXPECT_EQ(hub.types.back(), EvtTyp_JobVoiceInit_Normal);
    EXPECT_EQ(hub.slot(36, 1), 0u);
    EXPECT_EQ(hub.slot(40, 1), 1u);
    EXPECT_EQ(hub.slot(44, 1), 0u);
    EXPECT_EQ(hub.slot(48, 1), 0x81u);

    bool parts[16] = {};
    parts[0] = parts[15] = true;
    client.jobMixInit(false, parts, false);
    EXPECT_EQ(hub.types.back(), EvtTyp_JobMixInit);
    EXPECT_EQ(hub.slot(48, 2), 0x8001u);

    const size_t sent = hub.types.size();
    EXPECT_EQ(client.changeComparisonOfMulti(2, true), JOB::Result_ArgumentError);
    EXPECT_EQ(client.reflectPerf(uint8_t{4}, uint8_t{0}), JOB::Result_ArgumentError);
    EXPECT_EQ(hub.types.size(), sent);
    EXPECT_EQ(client.changeComparisonOfMulti(1, true), JOB::Result_Success);
    EXPECT_EQ(hub.slot(32, 1), 3u);
}

TEST_F(ClientInterfaceTest, RequestAnswersTheJobsOwnResult)
{
    RecordingHub hub(manager.get());
    ClientInterface client(manager.get(), "Port_ClientTest");
    hub.answer = JOB::Result_OpenContentsError;
    EXPECT_EQ(client.storeVoice(uint8_t{63}, uint8_t{9}, uint8_t{1}, false), JOB::Result_OpenContentsError);
    EXPECT_EQ(client.storeMaster(1, false), JOB::Result_OpenContentsError);
    EXPECT_EQ(client.jobMixInit(), JOB::Result_OpenContentsError);
}

TEST_F(ClientInterfaceTest, WithoutAHubRequestsAnswerTheEventServersCode)
{
    ClientInterface client(manager.get(), "Port_ClientTest");
    const uint32_t result = client.storeVoice(uint8_t{63}, uint8_t{9}, uint8_t{1}, false);
    EXPECT_NE(result, JOB::Result_Success);
    EXPECT_EQ(result & 0xFFFF0000u, 0x80100000u);
    uint32_t contents = 7;
    EXPECT_NE(client.getVoiceContentsNumber(1, 0, contents), JOB::Result_Success);
    EXPECT_EQ(contents, 0xFFFFFFFFu);
}

// A running hub over a content server on the in-memory store.
class ClientWithHubTest : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr);
        client = std::make_unique<ModelInterface>(manager.get(), nullptr);
    }

    void TearDown() override
    {
        client.reset();
        hub.reset();
        ServerFixture::TearDown();
    }

    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<Assistant> hub;
    std::unique_ptr<ModelInterface> client;
};

TEST_F(ClientWithHubTest, ProxiesAreTheServedTreesAndModelWritesReachThem)
{
    EXPECT_EQ(client->getMltModel(), hub->getCoreModel().multi());
    EXPECT_EQ(client->getVceModel(3), hub->getCoreModel().voice(3));
    EXPECT_EQ(client->getVceModel(3), client->getVceModel(3));
    std::vector<VoiceParameterModel*> voices;
    EXPECT_EQ(client->createClientVoiceParameterModel(voices, 20), 16);
    EXPECT_EQ(client->destroyClientVoiceParameterModel(voices), 16);

    EXPECT_EQ(client->reflectPerf(uint8_t{2}, uint8_t{10}), JOB::Result_Success);
    auto& performance = hub->getCoreModel().additional()->performance.param8;
    EXPECT_EQ(performance.value(ADD::PerfParam8::BankSelectMSB), 63);
    EXPECT_EQ(performance.value(ADD::PerfParam8::BankSelectLSB), 66);
    EXPECT_EQ(performance.value(ADD::PerfParam8::CurrentNumber), 10);
}

TEST_F(ClientWithHubTest, JobRequestsRunTheHubsJobsAndAnswerTheirResults)
{
    hub->changeState(StateTyp_GeneralVoice, 0);
    EXPECT_EQ(client->storeVoice(uint8_t{63}, uint8_t{9}, uint8_t{4}, false), JOB::Result_Success);
    EXPECT_EQ(client->storeVoice(uint8_t{63}, uint8_t{60}, uint8_t{0}, false), JOB::Result_ArgumentError);
    EXPECT_EQ(client->jobVoiceInitNormal(1, 0, 0, 0), JOB::Result_Success);
    EXPECT_EQ(client->beginComparisonOfVoice(0), JOB::Result_Success);
    EXPECT_EQ(client->endComparisonOfVoice(0), JOB::Result_Success);
    // A master store outside the master state is refused by its job.
    EXPECT_EQ(client->storeMaster(1, false), JOB::Result_CurrentStateError);
}

TEST_F(ClientWithHubTest, MultiCopyRecallAndPartVoiceRequestsRunTheirJobs)
{
    hub->changeState(StateTyp_GeneralMulti, 0);
    MultiParameterModel& multi = *hub->getCoreModel().multi();
    auto volume = [&multi](uint16_t part) { return multi.parts[part].param8.value(MultiPartParam8::Volume); };
    auto& voice = multi.parts[2].voice;
    voice.set(63, MultiPartVoice::BankSelectMsb, false);
    voice.set(1, MultiPartVoice::BankSelectLsb, false);
    voice.set(10, MultiPartVoice::ProgramNumber, false);
    multi.parts[2].param8.set(40, MultiPartParam8::Volume, false);
    add(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, 1, "Stored", "");
    EXPECT_EQ(client->storeMix(1, false), JOB::Result_Success);
    uint32_t contents = 0;
    EXPECT_EQ(client->getVoiceContentsNumber(1, 2, contents), JOB::Result_Success);
    EXPECT_EQ(contents, 0x3F010Au);

    multi.parts[2].param8.set(70, MultiPartParam8::Volume, false);
    const unsigned char before = volume(4);
    EXPECT_EQ(client->beginComparisonOfMixCopyPart(), JOB::Result_Success);
    EXPECT_EQ(client->jobMixCopyPart(1, 1, 3, 5), JOB::Result_Success);
    EXPECT_EQ(volume(4), 40);
    EXPECT_EQ(client->endComparisonOfMixCopyPart(), JOB::Result_Success);
    EXPECT_EQ(volume(4), before);
    EXPECT_EQ(client->jobMixCopyPart(0, 0, 3, 5), JOB::Result_Success);
    EXPECT_EQ(volume(4), 70);
    EXPECT_EQ(client->jobMixCopyPart(0, 0, 3, 3), JOB::Result_ArgumentError);

    EXPECT_EQ(client->jobMixCopyVoice(16, 0, false, true, false, false), JOB::Result_ArgumentError);
    EXPECT_EQ(client->jobMixCopyVoice(0, 0, false, false, false, true), JOB::Result_Success);
    // A performance of four parts fits from the thirteenth part on, not beyond.
    EXPECT_EQ(client->jobMixCopyPerf(0, 0, false, false, false, false, false, false, 13), JOB::Result_ArgumentError);
    EXPECT_EQ(client->jobMixCopyPerf(0, 0, false, false, false, false, false, false, 12), JOB::Result_Success);
    // Another multi selected over an edited one: the recall brings the edit back.
    multi.common.param8.set(90, MultiCommonParam8::Volume, false);
    EXPECT_EQ(client->reflectMulti(5, true), JOB::Result_Success);
    EXPECT_NE(multi.common.param8.value(MultiCommonParam8::Volume), 90);
    EXPECT_EQ(client->jobMixRecall(), JOB::Result_Success);
    EXPECT_EQ(multi.common.param8.value(MultiCommonParam8::Volume), 90);

    hub->changeState(StateTyp_GeneralVoice, 0);
    EXPECT_EQ(client->jobMixCopyPart(0, 0, 3, 5), JOB::Result_CurrentStateError);
}

TEST_F(ClientWithHubTest, PerformanceRequestsRunThePerformanceJobsEndToEnd)
{
    hub->changeState(StateTyp_GeneralPerformance, 0);
    auto& performance = hub->getCoreModel().additional()->performance.param8;
    auto& common = hub->getCoreModel().additional()->common.param8;
    EXPECT_EQ(client->storePerf(uint8_t{0}, uint8_t{1}, true), JOB::Result_Success);
    EXPECT_EQ(performance.value(ADD::PerfParam8::ProgramNumber), 1);
    // The server has no room for a sixth performance of the bank.
    EXPECT_EQ(client->storePerf(uint8_t{0}, uint8_t{5}, false), JOB::Result_OpenContentsError);
    EXPECT_EQ(client->reflectPerformanceCommon(63, 64, 1, false, true), JOB::Result_Success);
    EXPECT_EQ(client->reflectPerformancePart(4, false, true), JOB::Result_ArgumentError);
    EXPECT_EQ(client->jobPerfInit(), JOB::Result_Success);

    EXPECT_EQ(client->beginComparisonOfPerfCopyPart(), JOB::Result_Success);
    EXPECT_EQ(client->jobPerfCopyPartCurrent(1, 2), JOB::Result_Success);
    EXPECT_EQ(client->jobPerfCopyPartCurrent(2, 2), JOB::Result_ArgumentError);
    EXPECT_EQ(client->jobPerfCopyPartUser(uint8_t{0}, uint8_t{1}, uint8_t{5}, uint8_t{6}), JOB::Result_Success);
    EXPECT_EQ(client->jobPerfCopyPartUser(uint8_t{4}, uint8_t{1}, uint8_t{5}, uint8_t{6}), JOB::Result_ArgumentError);
    EXPECT_EQ(client->endComparisonOfPerfCopyPart(), JOB::Result_Success);
    EXPECT_EQ(client->beginComparisonOfPerfCopyVoice(), JOB::Result_Success);
    EXPECT_EQ(client->jobPerfCopyVoice(uint8_t{0}, uint8_t{0}, false, false, false, true), JOB::Result_Success);
    EXPECT_EQ(client->endComparisonOfPerfCopyVoice(), JOB::Result_Success);

    EXPECT_EQ(client->changeComparisonOfPerf(1, true), JOB::Result_Success);
    EXPECT_EQ(common.value(ADD::CommonParam8::CompareStateFlag), 1);
    EXPECT_EQ(client->reflectPerfForComparison(63, 64, 2), JOB::Result_Success);
    EXPECT_EQ(client->changeComparisonOfPerf(0, true), JOB::Result_Success);
    EXPECT_EQ(common.value(ADD::CommonParam8::CompareStateFlag), 0);

    EXPECT_EQ(client->beginCategorySearchOfPerf(true), JOB::Result_Success);
    EXPECT_EQ(client->endCategorySearchOfPerf(true, false), JOB::Result_Success);

    // A layer on the initialised performance takes its first free part.
    uint8_t selected = 0;
    EXPECT_EQ(client->beginCategorySearchOfPerfVoice(0, selected, 1, 2), JOB::Result_Success);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(client->reflectPerfVoiceForCategorySearch(63, 9, 2, 0, 0), JOB::Result_Success);
    EXPECT_EQ(hub->getCoreModel().multi()->parts[1].voice.value(2), 2);
    EXPECT_EQ(client->endCategorySearchOfPerfVoice(false), JOB::Result_Success);
    EXPECT_EQ(client->jobPerfRecall(), JOB::Result_Success);

    hub->changeState(StateTyp_GeneralMulti, 0);
    EXPECT_EQ(client->storePerf(uint8_t{0}, uint8_t{1}, false), JOB::Result_CurrentStateError);
}

} // namespace
} // namespace ClientTest
