/*
 * Tests the jobs that store, load, initialise and copy voices and multis, with a real hub and
 * content server in place of fakes. The fixture starts the hub in voice state and builds the jobs
 * on top of it; a test then changes the edit buffer, runs a job and reads the result from the
 * buffer, the stored contents or the messages recorded by the bridge.
 */
#include "console/jobs/JobAssistant.h"
#include "console/jobs/BankVoices.h"

#include "model/cma/hub/Assistant.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <gtest/gtest.h>

namespace JobAssistantTest {
namespace {

using namespace CMA_vst_kelta_keltb;
using ConsoleJobs_vst_kelta_keltb::JobAssistant;

// A running hub in voice state with its jobs, over a content server on the
// in-memory store.
class JobAssistantTest : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the manager that both the hub and the
        // jobs are built on.
        ServerFixture::SetUp();
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr);
        hub->changeState(StateTyp_GeneralVoice, 0);
        jobs = JobAssistant::create(*hub, manager.get());
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the jobs were created on the hub, and the hub
        // on the base fixture's manager.
        jobs.reset();
        hub.reset();
        ServerFixture::TearDown();
    }

    VoiceParameterModel& voice() { return *hub->getCoreModel().voice(0); }
    // The volume serves the tests as a marker: one byte that tells which voice the edit buffer
    // holds.
    unsigned char volume() { return voice().common.param8.value(VoiceCommonParam8::Volume); }

    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<Assistant> hub;
    std::unique_ptr<JobAssistant> jobs;
};

TEST_F(JobAssistantTest, StoresOnlyIntoWritableBanks)
{
    ASSERT_NE(jobs, nullptr);
    // A stored voice is announced to the instrument.
    const size_t sent = bridge.messages.size();
    EXPECT_TRUE(jobs->storeVoice(VoiceBank_vst_kelta_keltb::US1, 5));
    EXPECT_GT(bridge.messages.size(), sent);
    // Banks that exist but cannot be written; the value 17 below is no bank at all and is refused
    // as well.
    for (VoiceBank_vst_kelta_keltb::Bank refused :
         {VoiceBank_vst_kelta_keltb::PR1, VoiceBank_vst_kelta_keltb::GM, VoiceBank_vst_kelta_keltb::PD,
          VoiceBank_vst_kelta_keltb::MV})
        EXPECT_FALSE(jobs->storeVoice(refused, 0)) << refused;
    EXPECT_FALSE(jobs->storeMixVoice(16, VoiceBank_vst_kelta_keltb::US1, 0));
    EXPECT_FALSE(jobs->storeVoice(static_cast<VoiceBank_vst_kelta_keltb::Bank>(17), 0));
}

TEST_F(JobAssistantTest, BankVoicesGoInAndOutWithTheirRelatedFiles)
{
    // The data fills the bank's whole buffer, so the comparison after reading covers every byte up
    // to the end.
    QByteArray voice(ConsoleJobs_vst_kelta_keltb::bankVoiceBufferSize(VoiceBank_vst_kelta_keltb::US1),
                     '\x11');
    voice[0] = 'V';
    ASSERT_TRUE(jobs->setBankVoice("Pad", voice, {"UserWave/1.wav", "UserWave/2.wav"},
                                   VoiceBank_vst_kelta_keltb::US1, 3));
    QByteArray read;
    std::vector<std::string> related;
    ASSERT_TRUE(jobs->getBankVoice(VoiceBank_vst_kelta_keltb::US1, 3, read, related));
    EXPECT_EQ(read, voice);
    EXPECT_EQ(related, (std::vector<std::string>{"UserWave/1.wav", "UserWave/2.wav"}));

    // A slot that holds no content reads as empty data.
    ASSERT_TRUE(jobs->getBankVoice(VoiceBank_vst_kelta_keltb::US2, 100, read, related));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(jobs->getBankVoice(static_cast<VoiceBank_vst_kelta_keltb::Bank>(17), 0, read, related));
    EXPECT_FALSE(jobs->setBankVoice(nullptr, voice, {}, VoiceBank_vst_kelta_keltb::US1, 3));
}

TEST_F(JobAssistantTest, RelatedFileListsRoundTripAndBrokenStreamsAreRefused)
{
    // The empty name in the middle has to survive the round trip; it must not be dropped or end
    // the list.
    const std::vector<std::string> files{"a.wav", "", "b.wav"};
    const QByteArray stream = ConsoleJobs_vst_kelta_keltb::encodeRelatedFiles(files);
    EXPECT_EQ(ConsoleJobs_vst_kelta_keltb::decodeRelatedFiles(stream), files);
    // A big-endian count first.
    EXPECT_EQ(stream.left(4), QByteArray("\0\0\0\3", 4));
    // One missing byte makes the whole stream invalid: the result is no list, not a shortened one.
    EXPECT_EQ(ConsoleJobs_vst_kelta_keltb::decodeRelatedFiles(stream.left(stream.size() - 1)), std::nullopt);
    EXPECT_EQ(ConsoleJobs_vst_kelta_keltb::bankVoiceBufferSize(VoiceBank_vst_kelta_keltb::UD), 11000);
    EXPECT_EQ(ConsoleJobs_vst_kelta_keltb::bankVoiceBufferSize(VoiceBank_vst_kelta_keltb::GD), 0);
}

TEST_F(JobAssistantTest, NormalVoiceInitialisationGivesThePartItsInitialVoice)
{
    const unsigned char initial = volume();
    // The alternative value makes sure that the volume really differs: an initial 10 becomes 11,
    // anything else becomes 10.
    voice().common.param8.set(static_cast<unsigned char>(initial == 10 ? 11 : 10), VoiceCommonParam8::Volume, false);
    // Sets only the first element's flag; the other seven are false.
    bool elements[8] = {true};
    EXPECT_TRUE(jobs->voiceInitNormal(0, true, false, true, elements));
    EXPECT_EQ(volume(), initial);
    EXPECT_FALSE(jobs->voiceInitNormal(16, true, false, true, elements));
}

TEST_F(JobAssistantTest, AHostsUserBankVoiceReplacesThePartsVoiceAndBytesThatAreNoVoiceAreRefused)
{
    // Differs from the present volume, so that finding it again later can only come from the
    // stored voice.
    const unsigned char stored = volume() == 20 ? 21 : 20;
    voice().common.param8.set(stored, VoiceCommonParam8::Volume, false);
    ASSERT_TRUE(jobs->storeVoice(VoiceBank_vst_kelta_keltb::US1, 5));
    QByteArray bytes;
    std::vector<std::string> related;
    ASSERT_TRUE(jobs->getBankVoice(VoiceBank_vst_kelta_keltb::US1, 5, bytes, related));
    ASSERT_FALSE(bytes.isEmpty());

    // A third value, 25 or 26, so that the edited buffer cannot be mistaken for the stored voice.
    const unsigned char edited = static_cast<unsigned char>(stored + 5);
    voice().common.param8.set(edited, VoiceCommonParam8::Volume, false);
    // Loading takes two steps: the bytes are handed over first, and reflectVoiceFile then puts
    // them into the part.
    ASSERT_TRUE(jobs->writeUserBankDataToVce(bytes.constData(), static_cast<unsigned>(bytes.size())));
    EXPECT_TRUE(jobs->reflectVoiceFile(0));
    EXPECT_EQ(volume(), stored);

    voice().common.param8.set(edited, VoiceCommonParam8::Volume, false);
    const char noVoice[] = "not a voice";
    // Handing over accepts these bytes without judging them; they are refused only when they are
    // to become a voice.
    ASSERT_TRUE(jobs->writeUserBankDataToVce(noVoice, sizeof noVoice));
    EXPECT_FALSE(jobs->reflectVoiceFile(0));
    // The refusal leaves the edit buffer as it was, including the unsaved volume.
    EXPECT_EQ(volume(), edited);
    EXPECT_FALSE(jobs->writeUserBankDataToVce(nullptr, 0));
    EXPECT_FALSE(jobs->reflectVoiceFile(16));
}

TEST_F(JobAssistantTest, ReportedUserWaveformAndArpeggioNamesReachTheContents)
{
    using namespace ContSrv_vst_kelta_keltb;
    struct Case {
        bool wave;
        uint32_t type;
        const char* name;
    };
    for (const Case& c : {Case{true, ContType_Waveform, "Strings"}, Case{false, ContType_Arpeggio, "Walk"}}) {
        const bool named = c.wave ? jobs->setUserWaveContentName(1, c.name) : jobs->setUserArpContentName(1, c.name);
        std::string name;
        // Read back through the hub's own connection to the content server, which shows that the
        // name was stored there.
        hub->getWork()->getContentName(c.type, 1, name);
        EXPECT_TRUE(named) << c.name;
        EXPECT_EQ(name, c.name);
    }
    EXPECT_FALSE(jobs->setUserWaveContentName(1, nullptr));
}

TEST_F(JobAssistantTest, CopyingASongStoresTheSourceMultiUnderTheTarget)
{
    using namespace ContSrv_vst_kelta_keltb;
    // The common block taken next belongs to the multi, so the hub has to leave the voice state
    // first.
    hub->changeState(StateTyp_GeneralMulti, 0);
    auto& common = hub->getCoreModel().multi()->common.param8;
    // Gives a stored multi's bytes, or an empty array when the slot has no content, so that a
    // missing copy fails the check for emptiness.
    auto content = [this](uint32_t number) {
        std::unique_ptr<JobTools::Data> data = hub->getJobTools()->readContent(ContType_MultiTemplate, number);
        return data ? QByteArray(reinterpret_cast<const char*>(data->payload()), static_cast<int>(data->payloadSize()))
                    : QByteArray();
    };
    ASSERT_TRUE(jobs->copySong(0, 3));
    const QByteArray copied = content(3);
    ASSERT_FALSE(copied.isEmpty());
    const unsigned char volume = common.value(MultiCommonParam8::Volume);

    // The edit buffer is not what is copied: the source multi is.
    common.set(static_cast<unsigned char>(volume == 90 ? 91 : 90), MultiCommonParam8::Volume, false);
    ASSERT_TRUE(jobs->copySong(3, 1));
    EXPECT_EQ(content(1), copied);
    // Copying also loads the source into the edit buffer: the volume changed above is back at the
    // stored value, so unsaved edits do not survive a copy.
    EXPECT_EQ(common.value(MultiCommonParam8::Volume), volume);
}

} // namespace
} // namespace JobAssistantTest
