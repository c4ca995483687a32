/*
 * Sends voice events to a running hub and follows each through its result code, the recorded
 * outcome, the part's edit flag and the volume of voice 0. Volume stands for the whole voice: each
 * test gives stored and edited states different values, so one number tells which is loaded.
 * Compare and audition are bracketed by Begin and End events, and the End has to bring back the
 * edit that the Begin set aside.
 */
#include "model/cma/jobs/tests/HubJobsFixture.h"

#include "model/cma/specs/VoiceSpecTables.h"

#include "servers/contsrv/formats/Configuration.h"

namespace JobsTest {
namespace {

// A running hub in voice state whose content server's voice (63, 9, 6) is
// a read-only preset.
class VoiceJobsHubTest : public HubJobsFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // Client and server are dropped first so that the voice index can be written before a new
        // server is built on the same folder. The hub starts last, once server and client stand
        // again.
        client.reset();
        server.reset();
        std::vector<ContSrv_vst_kelta_keltb::_ContentInfo> presets{{0x3F0906, "272:Preset", "p0.vce", 0, {}}};
        const std::string index = base + "/contents/" +
                                  ContSrv_vst_kelta_keltb::Interface::getConfigurationName(
                                      ContSrv_vst_kelta_keltb::ContType_Voice);
        ContSrv_vst_kelta_keltb::Configuration_vst_kelta_keltb(index.c_str(), ContSrv_vst_kelta_keltb::OpenMode_Write,
                                                               &presets)
            .writeConfigurationFile();
        server = std::make_unique<ServerTest::TestServer>(manager.get(), base);
        client = std::make_unique<ServerTest::TestClient>(manager.get(), "Port_TestClient");
        startHub();
        hub->changeState(StateTyp_GeneralVoice, 0);
    }

    // The qualified name is needed: this function hides the base one, so a plain voice(0) would
    // not compile.
    VoiceParameterModel& voice() { return HubJobsFixture::voice(0); }
    unsigned char volume() { return voice().common.param8.value(VoiceCommonParam8::Volume); }
    void setVolume(unsigned char value) { voice().common.param8.set(value, VoiceCommonParam8::Volume, false); }
    unsigned char editFlag() { return additional().parts[0].param8.value(ADD::PartParam8::ModeEditCompare); }
    void setEditFlag(unsigned char value)
    {
        additional().parts[0].param8.set(value, ADD::PartParam8::ModeEditCompare, false);
    }
};

TEST_F(VoiceJobsHubTest, StoredVoiceIsWhatTheCompareLoadsAndTheEditComesBack)
{
    setVolume(90);
    // Remembers how many messages the bridge holds, since only the growth during the store
    // matters.
    const size_t sent = bridge.messages.size();
    ASSERT_EQ(send(EvtTyp_StoreOfVoice, Run, uint8_t{63}, uint8_t{9}, uint8_t{5}, uint8_t{0}), JOB::Result_Success);
    EXPECT_GT(bridge.messages.size(), sent);
    EXPECT_EQ(outcome(), 1);
    EXPECT_EQ(editFlag(), 0);

    // An edit made after the store: the compare has to replace 20 with the stored 90 at Begin and
    // bring 20 back at End.
    setVolume(20);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfVoice, Begin, uint16_t{0}), JOB::Result_Success);
    EXPECT_EQ(volume(), 90);
    EXPECT_EQ(send(EvtTyp_RecallCompareOfVoice, End, uint16_t{0}), JOB::Result_Success);
    EXPECT_EQ(volume(), 20);
}

TEST_F(VoiceJobsHubTest, FailedStoreIsRecordedAsFailedAndKeepsTheEdit)
{
    setEditFlag(1);
    const size_t sent = bridge.messages.size();
    // Aims at the read-only preset, so the content cannot be opened for writing. Nothing goes to
    // the bridge, the outcome is 2 where a successful store records 1, and the edit stays marked
    // as unsaved.
    EXPECT_EQ(send(EvtTyp_StoreOfVoice, Run, uint8_t{63}, uint8_t{9}, uint8_t{6}, uint8_t{0}),
              JOB::Result_OpenContentsError);
    EXPECT_EQ(bridge.messages.size(), sent);
    EXPECT_EQ(outcome(), 2);
    EXPECT_EQ(editFlag(), 1);
}

TEST_F(VoiceJobsHubTest, InitialisationGivesTheVoiceItsInitialValues)
{
    // Initialises the voice directly to learn its initial volume, which the job must reproduce.
    voice().initialize(0, true);
    const unsigned char initial = volume();
    // Moves away from the initial volume whatever it is: 90 becomes 91, anything else 90.
    setVolume(initial == 90 ? 91 : 90);
    EXPECT_EQ(send(EvtTyp_JobVoiceInit_Normal, Run, uint8_t{1}, uint8_t{1}, uint8_t{1}, uint8_t{0xFF}),
              JOB::Result_Success);
    EXPECT_EQ(volume(), initial);
    // An initialised voice counts as edited, since it no longer matches a stored one.
    EXPECT_EQ(editFlag(), 1);
}

TEST_F(VoiceJobsHubTest, AuditionPlaysAStoredVoiceAndTheEndUndoesIt)
{
    setVolume(50);
    ASSERT_EQ(send(EvtTyp_StoreOfVoice, Run, uint8_t{63}, uint8_t{9}, uint8_t{7}, uint8_t{0}), JOB::Result_Success);
    setVolume(90);
    // A successful store leaves the flag at 0, so it is raised here to give the End a state worth
    // restoring.
    setEditFlag(1);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfVoice, Begin, uint16_t{0}), JOB::Result_Success);
    // Begin takes no voice number; it is this Run that names the stored voice and loads its volume
    // of 50 over the edited 90.
    EXPECT_EQ(send(EvtTyp_TryComparisonOfVoice, Run, uint8_t{63}, uint8_t{9}, uint8_t{7}, uint16_t{0}),
              JOB::Result_Success);
    EXPECT_EQ(volume(), 50);
    EXPECT_EQ(send(EvtTyp_TryComparisonOfVoice, End, uint16_t{0}), JOB::Result_Success);
    EXPECT_EQ(volume(), 90);
    // The End restores the flag along with the sound, so an audition does not make an unsaved edit
    // look stored.
    EXPECT_EQ(editFlag(), 1);
}

} // namespace
} // namespace JobsTest
