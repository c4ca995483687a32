/*
 * Drives the master jobs against the in-memory content server: storing the served master,
 * reflecting it back and laying out its zones from a template. The fixture puts the fake hub into
 * master state, gives master 1 a place in the tables and initialises the model. A test then edits
 * parameters, runs a job and reads the model back. Initialising the master between a store and a
 * reflect wipes the edit, so a value seen afterwards must come from the content. Where a test
 * needs hand-made bytes or a state that dispatch would refuse, it calls the job's own methods
 * directly.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/MasterJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

class MasterJobsTest : public JobsFixture {
protected:
    void SetUp() override
    {
        // Must come first: it builds the model and the tools that the jobs and master() below use.
        JobsFixture::SetUp();
        hub.state = FakeHub::Master;
        // Makes a place for master 1 without a payload. A store to 1 can then succeed, while a
        // reflect before any store still answers an open error.
        addContent(ContType_Master, 1, "Stored");
        reflectJob = std::make_unique<MasterReflect>(tools.get());
        storeJob = std::make_unique<JobMasterStore>(tools.get());
        master().initialize(true);
        // Read straight after initialize(), so tests compare with the model's own initial channels
        // and need no literal values.
        for (uint16_t z = 0; z < 4; ++z)
            initialChannels[z] = zone(z).value(MasterZoneParam8::TransmitChannel);
    }

    MasterParameterModel& master() { return *model->master(); }
    // The initial transmit channel of a zone.
    unsigned char initialChannel(uint16_t z) { return initialChannels[z]; }
    ModelParams<unsigned char>& zone(uint16_t z) { return master().zoneAt(z).param8; }
    unsigned char additional(uint16_t p) { return model->additional()->master.param8.value(p); }

    // The Arguments constructor has already written command 1, so store(1, 1) sends the bytes 1,
    // 1, 1 and dispatch picks execEvent. With setProgram at 1 the program number follows the
    // stored number.
    uint32_t store(uint8_t number, uint8_t setProgram)
    {
        Arguments args;
        args.add<uint8_t>(number).add<uint8_t>(setProgram);
        return dispatch(*storeJob, &args.holder());
    }

    uint32_t reflect(uint8_t number)
    {
        Arguments args;
        args.add<uint8_t>(number);
        return dispatch(*reflectJob, &args.holder());
    }

    std::unique_ptr<MasterReflect> reflectJob;
    std::unique_ptr<JobMasterStore> storeJob;
    unsigned char initialChannels[4] = {};
};

TEST_F(MasterJobsTest, StoredMasterReflectsBackAfterEdits)
{
    zone(2).set(9, MasterZoneParam8::TransmitChannel, false);
    master().common.param8.set(3, MasterCommonParam8::ModeChange, false);
    // Raises the edit flag so that its clearing by a successful store can be seen.
    model->additional()->master.param8.set(1, ADD::MasterParam8::ModeEdit, false);

    ASSERT_EQ(store(1, 1), JOB::Result_Success);
    EXPECT_EQ(additional(ADD::MasterParam8::ModeEdit), 0);
    EXPECT_EQ(additional(ADD::MasterParam8::CurrentNumber), 1);
    EXPECT_EQ(additional(ADD::MasterParam8::ProgramNumber), 1);

    // Removes the edit from the model. The assertion after it proves that channel 9 is gone, so
    // the 9 read after the reflect was loaded from the content.
    master().initialize(true);
    ASSERT_EQ(zone(2).value(MasterZoneParam8::TransmitChannel), initialChannel(2));
    EXPECT_EQ(reflect(1), JOB::Result_Success);
    EXPECT_EQ(zone(2).value(MasterZoneParam8::TransmitChannel), 9);
    EXPECT_EQ(master().common.param8.value(MasterCommonParam8::ModeChange), 3);
}

TEST_F(MasterJobsTest, FailedStoreAnswersFailureAndKeepsEditFlagAndNumbers)
{
    model->additional()->master.param8.set(1, ADD::MasterParam8::ModeEdit, false);
    // Remembered before the store, because the test needs the number to stay the same whatever its
    // initial value is.
    const unsigned char current = additional(ADD::MasterParam8::CurrentNumber);

    // Master 7 has no place in the server's tables.
    EXPECT_EQ(store(7, 1), JOB::Result_OpenContentsError);
    EXPECT_EQ(additional(ADD::MasterParam8::ModeEdit), 1);
    EXPECT_EQ(additional(ADD::MasterParam8::CurrentNumber), current);
    EXPECT_NE(additional(ADD::MasterParam8::ProgramNumber), 7);
}

TEST_F(MasterJobsTest, JobsOutsideMasterStateAnswerStateError)
{
    hub.state = StateTyp_GeneralMulti;
    EXPECT_EQ(store(1, 0), JOB::Result_CurrentStateError);
    EXPECT_EQ(reflect(1), JOB::Result_CurrentStateError);
    // Back in master state, the missing argument buffer is the one thing left for the job to
    // refuse.
    hub.state = FakeHub::Master;
    EXPECT_EQ(dispatch(*storeJob, nullptr), JOB::Result_NoneArgumentBufferError);
}

TEST_F(MasterJobsTest, MissingOrUnfittingContentInitialisesTheMaster)
{
    // The edit is lost although the reflect answers an error: the failing path initialises the
    // master and does not leave the old values standing.
    zone(1).set(9, MasterZoneParam8::TransmitChannel, false);
    EXPECT_EQ(reflect(1), JOB::Result_OpenContentsError); // stored empty
    EXPECT_EQ(zone(1).value(MasterZoneParam8::TransmitChannel), initialChannel(1));
}

TEST_F(MasterJobsTest, ZoneCountAboveTheModelLoadsItsZonesAndCountZeroOnlyTheCommonBlock)
{
    zone(3).set(9, MasterZoneParam8::TransmitChannel, false);
    // Builds the payload in memory without the content server, so its bytes can be altered before
    // they are loaded.
    auto content = JobTools::newContentData();
    storeJob->escapeMasterData(content.get());
    std::vector<unsigned char> bytes(content->payload(), content->payload() + content->payloadSize());
    master().initialize(true);

    // The count stands behind the common block's size and image.
    const uint32_t commonSize = uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    // The size field takes four bytes itself. With a common image of 20 bytes, for example, the
    // count would start at 24 and its lowest byte would be at 27.
    const size_t countAt = 4 + commonSize;
    // Raises the count without adding zone data, so the loader has to stop at the zones the model
    // has. Zone 3 must still get its stored 9.
    bytes[countAt + 3] = 7;
    auto seven = std::make_unique<JobTools::Data>(OpenMode_Read, bytes.size());
    std::copy(bytes.begin(), bytes.end(), seven->payload());
    EXPECT_TRUE(reflectJob->recallMasterData(seven.get()));
    EXPECT_EQ(zone(3).value(MasterZoneParam8::TransmitChannel), 9);

    master().initialize(true);
    // Cuts the payload right behind the count, so a count of zero is followed by no zone bytes.
    // Loading still succeeds and leaves zone 3 as initialised.
    bytes.resize(countAt + 4);
    bytes[countAt + 3] = 0;
    auto none = std::make_unique<JobTools::Data>(OpenMode_Read, bytes.size());
    std::copy(bytes.begin(), bytes.end(), none->payload());
    EXPECT_TRUE(reflectJob->recallMasterData(none.get()));
    EXPECT_EQ(zone(3).value(MasterZoneParam8::TransmitChannel), initialChannel(3));
}

TEST_F(MasterJobsTest, FirstReflectComparesTheLoadedModeWithTheEditorState)
{
    master().common.param8.set(1, MasterCommonParam8::ModeChange, false);
    ASSERT_EQ(store(1, 0), JOB::Result_Success);
    // Multi state stands for mode 3: the loaded 1 is written again.
    hub.state = StateTyp_GeneralMulti;
    // Called directly because the dispatched event answers a state error outside master state.
    EXPECT_EQ(reflectJob->reflectMasterContents(1), JOB::Result_Success);
    EXPECT_EQ(master().common.param8.value(MasterCommonParam8::ModeChange), 1);
    EXPECT_TRUE(messages.sent.empty()); // the change-master message is for the master state only
}

TEST_F(MasterJobsTest, ZoneTemplates)
{
    JobMasterInit init(tools.get(), EvtTyp_JobMasterInit);
    Arguments split;
    // The values line up with the parameters of init.initialize() used below: three flags, the
    // template, two channels and the split note. Channel 4 goes to the upper zone 1 and channel 9
    // to the lower zone 0. Split note 60 starts the upper zone, so the lower one ends at 59.
    split.add<uint8_t>(0).add<uint8_t>(0).add<uint8_t>(1).add<uint8_t>(0).add<uint8_t>(4).add<uint8_t>(9).add<uint8_t>(
        60);
    EXPECT_EQ(dispatch(init, &split.holder()), JOB::Result_Success);
    EXPECT_EQ(zone(0).value(MasterZoneParam8::TransmitChannel), 9);
    EXPECT_EQ(zone(0).value(MasterZoneParam8::NoteLimitHigh), 59);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::TransmitChannel), 4);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::NoteLimitLow), 60);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::MidiSwitch), 1);
    EXPECT_EQ(zone(1).value(MasterZoneParam8::TGSwitch), 1);
    EXPECT_EQ(master().common.param8.value(MasterCommonParam8::ZoneOnOff), 1);
    EXPECT_EQ(additional(ADD::MasterParam8::ModeEdit), 1);
    // The stack is back to its one starting entry, so a message source set up by the job has been
    // returned.
    EXPECT_EQ(hub.sources.size(), 1u);

    // In this template the zones adjoin without a gap: zone 2 ends at 83 and zone 3 starts at 84.
    // Zone 3 also sends on channel 3, its own index.
    EXPECT_EQ(init.initialize(false, false, true, JobMasterInit::Template_FourZones, 0, 0, 0), JOB::Result_Success);
    EXPECT_EQ(zone(3).value(MasterZoneParam8::TransmitChannel), 3);
    EXPECT_EQ(zone(3).value(MasterZoneParam8::NoteLimitLow), 84);
    EXPECT_EQ(zone(2).value(MasterZoneParam8::NoteLimitHigh), 83);

    // With the first flag set and the third clear, the zones return to their initial values. The
    // template argument has no effect: zone 3 starts at 0 again, not at 84.
    EXPECT_EQ(init.initialize(true, false, false, JobMasterInit::Template_FourZones, 0, 0, 0), JOB::Result_Success);
    EXPECT_EQ(zone(3).value(MasterZoneParam8::TransmitChannel), initialChannel(3));
    EXPECT_EQ(zone(3).value(MasterZoneParam8::NoteLimitLow), 0);
}

} // namespace
} // namespace JobsTest
