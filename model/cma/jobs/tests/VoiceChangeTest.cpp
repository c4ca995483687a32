/*
 * Calls the toolbox's voice change and the copies between a multi part and its voice, and checks
 * what reaches the trees. Recorders subscribed to part 3 and voice 3 write each reported value
 * into a log as text, which the tests search or count. The outcome depends on settings made by
 * hand before a call: whether messages.tgAnswer is set, the hub's state, its list of sources and
 * its action bits. The logs keep growing until cleared, so a test with two calls clears them in
 * between where the first would hide the second.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

namespace JobsTest {
namespace {

namespace P = MultiPartParam8;
namespace V = VoiceCommonParam8;

// The toolbox over scratch trees whose multi part 3 and voice 3 report what
// is pushed or written to them.
class VoiceChangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both trees are initialised before the recorders are subscribed, so the part's log starts
        // empty and the initial values do not count as pushes.
        model.multi()->initialize(true);
        model.voice(3)->initialize(0, true);
        model.multi()->parts[3].param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(partLog), false,
                                                 ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
        model.voice(3)->common.param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(voiceLog), false,
                                                ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    }

    ModelParams<unsigned char>& part() { return model.multi()->parts[3].param8; }
    ModelParams<unsigned char>& voice() { return model.voice(3)->common.param8; }
    bool logged(const std::vector<std::string>& log, unsigned value, uint16_t index)
    {
        // Entries have the form value@index: a value of 64 at index 5 is looked up as "64@5".
        return std::find(log.begin(), log.end(), std::to_string(value) + "@" + std::to_string(index)) != log.end();
    }

    // The order of these members matters. They are built from top to bottom, and the model takes
    // the manager's pointer while the toolbox takes the model, hub, messages and manager; they are
    // destroyed in reverse, so the toolbox goes first.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = ServerTest::makeLocalManager();
    TemporaryCoreModel model{manager.get(), CoreModelSpec::instrument()};
    FakeHub hub;
    RecordingMessages messages;
    JobTools tools{&model, &hub, &messages, nullptr, manager.get()};
    std::vector<std::string> partLog;
    std::vector<std::string> voiceLog;
};

TEST_F(VoiceChangeTest, WithoutToneGeneratorSendingNothingFollows)
{
    // The result depends on both the part number and the answer: without an answer, 16 gives 0 and
    // 3 gives 1; with one, 16 gives 1. The part's log stays empty throughout.
    EXPECT_EQ(tools.storeTgBulkVoice(16, 0, false), 0);
    EXPECT_EQ(tools.storeTgBulkVoice(3, 0, false), 1);
    EXPECT_TRUE(partLog.empty());
    messages.tgAnswer = true;
    EXPECT_EQ(tools.storeTgBulkVoice(16, 0, false), 1);
    EXPECT_TRUE(partLog.empty());
}

TEST_F(VoiceChangeTest, VoiceStatePushesThePartSettingsOfTheVoiceKind)
{
    messages.tgAnswer = true;
    hub.state = StateTyp_GeneralVoice;
    // The second argument selects the voice kind. A 1 pushes 127 as USB output and 64 as note
    // shift, and the receive channel follows the part number, here 3.
    tools.storeTgBulkVoice(3, 1, false);
    EXPECT_TRUE(logged(partLog, 127, P::USBAudioOutputSelect));
    EXPECT_TRUE(logged(partLog, 3, P::ReceiveChannel));
    EXPECT_TRUE(logged(partLog, 64, P::NoteShift));
    // Without this, the note shift of 64 from the first call would still be found and the check
    // for its absence would fail.
    partLog.clear();
    tools.storeTgBulkVoice(3, 0, false);
    EXPECT_TRUE(logged(partLog, 0, P::USBAudioOutputSelect));
    EXPECT_FALSE(logged(partLog, 64, P::NoteShift));
    EXPECT_EQ(hub.action, 0u); // the physical-controller bit is back off
}

TEST_F(VoiceChangeTest, MultiStateCopiesAllOnlyWithTheVoiceOrItsArpeggioUnderSource43)
{
    messages.tgAnswer = true;
    hub.state = StateTyp_GeneralMulti;
    part().set(0, P::ParamWithVoice, false);
    part().set(1, P::VoiceWithARP, false);
    // Chosen to differ from the part's present attack time, so that a copy can be told from no
    // copy.
    const unsigned char attack = part().value(P::AEGAttackTime) == 10 ? 20 : 10;
    voice().set(attack, V::AEGAttackTime, false);

    tools.storeTgBulkVoice(3, 0, false);
    EXPECT_NE(part().value(P::AEGAttackTime), attack);

    // VoiceWithARP alone did not bring the voice's attack time into the part; with source 43 on
    // the list the same call does.
    hub.sources.push_back(43);
    tools.storeTgBulkVoice(3, 0, false);
    EXPECT_EQ(part().value(P::AEGAttackTime), attack);
}

TEST_F(VoiceChangeTest, PerformanceSendLevelsScaleByTheCommonSend)
{
    struct Case {
        unsigned char common;
        unsigned char part;
        unsigned expected;
    };
    hub.state = StateTyp_GeneralPerformance;
    // The expected values fit common * part / 127: 64 * 127 / 127 = 64, 127 * 1 / 127 = 1, and a
    // common send of 0 silences the part.
    for (const Case& c : {Case{64, 127, 64}, Case{127, 1, 1}, Case{0, 127, 0}}) {
        model.multi()->common.param8.set(c.common, MultiCommonParam8::ChorusSend, false);
        part().set(c.part, P::ChorusSend, false);
        EXPECT_EQ(tools.getPartChorusSendLevel(3), c.expected);
    }
    // The last case leaves the common send at 0 and the part at 127. Multi state returns 127, so
    // the common send plays no role there.
    hub.state = StateTyp_GeneralMulti;
    EXPECT_EQ(tools.getPartChorusSendLevel(3), 127);
}

TEST_F(VoiceChangeTest, RewriteDuringAMultiReflectReannouncesAndPushesSendsIntoTheVoice)
{
    messages.tgAnswer = true;
    hub.state = StateTyp_GeneralMulti;
    hub.action = ActionStatus_Execut_ReflectMulti | ActionStatus_Execut_SendTgiBulk;
    part().set(100, P::ReverbSend, false);
    // Drops whatever the set above reported, so the count below covers the call alone.
    partLog.clear();
    tools.storeTgBulkVoice(3, 1, false);
    // Here the value travels from the part into the voice, the reverse of the attack time copied
    // in the multi state test.
    EXPECT_TRUE(logged(voiceLog, 100, V::ReverbSend));
    // The pitch-bend ranges, then the knob values of every part.
    EXPECT_EQ(partLog.size(), 4u);
    // Action bits that were set before the call must survive it, since a reflect is still marked
    // as running.
    EXPECT_EQ(hub.action, ActionStatus_Execut_ReflectMulti | ActionStatus_Execut_SendTgiBulk);
}

TEST_F(VoiceChangeTest, MixingVoiceStoreTakesThePartSettingsBack)
{
    // The two trees use different parameters for the same setting, so the value set here is read
    // back as the voice's CutoffFrequency.
    part().set(70, P::FilterCutoffFrequency, false);
    tools.copyPartParamWithNormalVoiceStore(3);
    EXPECT_EQ(voice().value(V::CutoffFrequency), 70);
}

} // namespace
} // namespace JobsTest
