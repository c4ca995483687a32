/*
 * Drives ModeSwitch against a fake host that stores values and images in memory, so that tests can
 * compare what was saved, restored or initialised. Some host calls also leave a text in `log`;
 * tests look for these steps, or for their absence, to tell which path a change took. Addresses
 * are written as raw numbers: 202/1 holds the editor's mode, 202/3 its online state, and 201/4 the
 * voice edit flag with the part as channel.
 */
#include "console/modes/ModeSwitch.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace ConsoleModes_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// The memory API as values and images it keeps, logging each step of a mode change.
class FakeModeHost : public ModeHost {
public:
    FakeModeHost()
    {
        // Matches ModeSwitch's own start in a multi mode, so a request for mode 3 counts as no
        // change.
        values[{202, 1, 0}] = 3;
        for (int part = 0; part < 16; ++part)
            voices.push_back("voice " + QByteArray::number(part));
    }

    // Counts the depth without blocking; 0 after a call means that each lock was released.
    void lock() override { ++locks; }
    void unlock() override { --locks; }
    void showModeChanging(bool changing) override { note(changing ? "changing" : "changed"); }
    void setModeChanging(bool changing) override { busy = changing; }
    void setVoiceMode(bool on) override { routedVoiceMode = on; }
    bool stopSendMidi() const override { return stopped; }
    void setStopSendMidi(bool stop) override { stopped = stop; }
    void setUpdatesEnabled(bool enabled) override { note(enabled ? "updates on" : "updates off"); }
    int value(short element, short param, short channel) const override
    {
        // An address never set reads 0, so edit flags start clear and the host starts out not
        // ready.
        auto found = values.find({element, param, channel});
        return found == values.end() ? 0 : found->second;
    }
    void setValue(short element, short param, short channel, int value) override
    {
        values[{element, param, channel}] = value;
    }
    QByteArray multiParam() const override { return multi; }
    QByteArray arpeggioParam() const override { return arpeggio; }
    QByteArray voiceParam(int part) const override { return voices[part]; }
    void setMultiParam(const QByteArray& image) override { multi = image; }
    void setArpeggioParam(const QByteArray& image) override { arpeggio = image; }
    void setVoiceParam(int part, const QByteArray& image) override { voices[part] = image; }
    bool hasInstrumentAssistant() const override { return assistant; }
    bool changeModelMode(int mode) override
    {
        note("model mode " + std::to_string(mode));
        // Captured in mid-switch, because `busy` is false again once changeMode returns.
        busyInModel = busy;
        return modelAccepts;
    }
    bool initializeVoiceModeMaster() override { return note("voice-mode master"), true; }
    int selectFirstPresetVoice() override
    {
        note("first preset voice");
        // A distinct image lets a test tell an initialised voice from a restored one.
        voices[0] = "preset voice";
        return 0;
    }
    bool reflectFirstMulti() override { return note("multi 0"), true; }
    void takeInitialMultiSet() override { note("initial multi"); }
    void takeInitialVoice(int part) override { initialVoices.push_back(part); }
    void resetAddressCaches() override { note("caches"); }
    void renotifyVoiceModePairs() override { note("pairs"); }
    void checkSelectedBanks() override { note("banks"); }
    void flushUndoBuffers() override { note("undo flushed"); }
    void goOffline() override { note("offline"); }
    int sendModeChange() override { return note("mode sent"), sendResult; }
    void openSyncDialog() override { note("sync dialog"); }

    bool noted(const std::string& step) const { return std::find(log.begin(), log.end(), step) != log.end(); }

    std::map<std::tuple<short, short, short>, int> values;
    QByteArray multi = "multi";
    QByteArray arpeggio = "arpeggio";
    std::vector<QByteArray> voices;
    std::vector<int> initialVoices;
    std::vector<std::string> log;
    int locks = 0;
    bool busy = false;
    bool busyInModel = false;
    bool routedVoiceMode = false;
    bool stopped = false;
    bool assistant = true;
    bool modelAccepts = true;
    int sendResult = 0;

private:
    void note(const std::string& step) { log.push_back(step); }
};

class ModeSwitchTest : public ::testing::Test {
protected:
    FakeModeHost host;
    // Declared after `host`, which it refers to, so the host is built first and destroyed last.
    ModeSwitch modes{host};
};

} // namespace

TEST_F(ModeSwitchTest, ChangingBetweenMultiModesOnlyShowsTheChangeAndHoldsUpdates)
{
    EXPECT_TRUE(modes.changeMode(2));
    // The exact log shows that the model was not asked: 2 and 3 are one kind.
    EXPECT_EQ(host.log, (std::vector<std::string>{"changing", "updates off", "updates on", "changed"}));
    EXPECT_FALSE(modes.isVoiceMode());
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(host.stopped);
    EXPECT_EQ(host.locks, 0);
}

TEST_F(ModeSwitchTest, FirstEntryIntoVoiceModeInitialisesItsStorageAndKeepsTheEditFlags)
{
    host.values[{201, 1, 0}] = 1;
    host.values[{201, 5, 0}] = 1;
    // Unlike the two flags above, which carry over, this one belongs to the multi mode: it goes
    // into the saved set and reads 0 in voice mode.
    host.values[{201, 4, 0}] = 1;
    EXPECT_TRUE(modes.changeMode(0));
    EXPECT_TRUE(modes.isVoiceMode());
    EXPECT_TRUE(host.routedVoiceMode);
    EXPECT_TRUE(host.busyInModel);
    EXPECT_FALSE(host.busy);
    for (const char* step : {"model mode 0", "voice-mode master", "first preset voice", "caches", "pairs", "banks",
                             "undo flushed"})
        EXPECT_TRUE(host.noted(step)) << step;
    EXPECT_EQ(host.initialVoices, std::vector<int>{0});
    EXPECT_EQ(host.voices[0], "preset voice");
    EXPECT_EQ(host.value(201, 4, 0), 0);
    EXPECT_EQ(host.value(201, 1, 0), 1);
    EXPECT_EQ(host.value(201, 5, 0), 1);
    EXPECT_TRUE(modes.savedMultiMode().saved);
    EXPECT_EQ(modes.savedMultiMode().voices[15], "voice 15");
    EXPECT_EQ(modes.savedMultiMode().voiceEditFlags[0], 1);
}

TEST_F(ModeSwitchTest, MultiVoiceMultiRestoresEachModesParametersAndVoiceEditFlags)
{
    // Set before leaving, so it travels with the multi set and must read 1 again on return.
    host.values[{201, 4, 3}] = 1;
    ASSERT_TRUE(modes.changeMode(0));
    // These edits belong to voice mode: leaving it saves them, and the multi mode must not show
    // them.
    host.multi = "voice-mode multi";
    host.voices[0] = "edited voice";
    host.values[{201, 4, 0}] = 1;
    host.log.clear();

    ASSERT_TRUE(modes.changeMode(3));
    EXPECT_FALSE(modes.isVoiceMode());
    EXPECT_EQ(host.multi, "multi");
    EXPECT_EQ(host.arpeggio, "arpeggio");
    EXPECT_EQ(host.voices[0], "voice 0");
    EXPECT_EQ(host.value(201, 4, 3), 1);
    // The 1 set in voice mode gives way to the 0 saved for the multi mode.
    EXPECT_EQ(host.value(201, 4, 0), 0);
    EXPECT_FALSE(host.noted("multi 0"));
    EXPECT_FALSE(modes.savedMultiMode().saved);
    EXPECT_TRUE(modes.savedMultiMode().multi.isEmpty());

    // This entry finds a saved set and restores it; initialising would have put "preset voice"
    // over the edit.
    ASSERT_TRUE(modes.changeMode(0));
    EXPECT_EQ(host.multi, "voice-mode multi");
    EXPECT_EQ(host.voices[0], "edited voice");
    EXPECT_EQ(host.value(201, 4, 0), 1);
}

TEST_F(ModeSwitchTest, FirstEntryIntoAMultiModeReflectsTheFirstMultiAndTakesInitialCopies)
{
    ASSERT_TRUE(modes.changeMode(0));
    // Drops the multi set that the first change saved, which forces the first-entry path on the
    // way back.
    modes.clearAllModeParamBuffer();
    // Entering voice mode recorded part 0, which would make the count 17.
    host.initialVoices.clear();
    ASSERT_TRUE(modes.changeMode(3));
    EXPECT_TRUE(host.noted("multi 0"));
    EXPECT_TRUE(host.noted("initial multi"));
    EXPECT_EQ(host.initialVoices.size(), 16u);
}

TEST_F(ModeSwitchTest, AModelThatRefusesTheModeAnswersFalseYetTheSwitchCompletes)
{
    // The refusal only shapes the answer: switchKind carries on, so the kind has flipped and
    // updates are on again.
    host.modelAccepts = false;
    EXPECT_FALSE(modes.changeMode(0));
    EXPECT_TRUE(modes.isVoiceMode());
    EXPECT_TRUE(host.noted("updates on"));
}

TEST_F(ModeSwitchTest, WithoutTheInstrumentsAssistantOrForAnUnknownModeNothingChanges)
{
    host.assistant = false;
    EXPECT_FALSE(modes.changeMode(0));
    EXPECT_FALSE(modes.isVoiceMode());
    EXPECT_FALSE(host.busy);
    host.assistant = true;
    for (int mode : {1, 4, -1}) {
        EXPECT_FALSE(modes.changeMode(mode)) << mode;
        EXPECT_EQ(modes.doModeChange(mode), MemAPI_Failure) << mode;
    }
    // Both refusals come before showModeChanging, so no step is logged.
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(host.value(202, 1, 0), 3);
}

TEST_F(ModeSwitchTest, HeldBackMidiStaysHeldBack)
{
    // changeMode sets the stop itself, so this checks that it lifts only its own.
    host.stopped = true;
    ASSERT_TRUE(modes.changeMode(0));
    EXPECT_TRUE(host.stopped);
}

TEST_F(ModeSwitchTest, AModeChangeWhileOnlineAndReadyTellsTheInstrumentAndOpensTheSyncDialog)
{
    // 2 is the ready state, the one value that makes followModeValue talk to the instrument.
    host.values[{202, 3, 0}] = 2;
    modes.followModeValue(0);
    EXPECT_TRUE(modes.isVoiceMode());
    EXPECT_EQ(host.log.front(), "offline");
    EXPECT_TRUE(host.noted("mode sent"));
    EXPECT_TRUE(host.noted("sync dialog"));
    EXPECT_EQ(host.value(202, 3, 0), 1);

    host.log.clear();
    host.values[{202, 3, 0}] = 2;
    // A failed send still switches the mode and sets the online value to 1, but opens no dialog.
    host.sendResult = -1;
    modes.followModeValue(3);
    EXPECT_FALSE(host.noted("sync dialog"));

    host.log.clear();
    // The online value is still 1 from the previous pass, which is not ready, so only the mode
    // changes.
    modes.followModeValue(0);
    EXPECT_FALSE(host.noted("offline"));
    EXPECT_FALSE(host.noted("mode sent"));
    EXPECT_TRUE(modes.isVoiceMode());
}

TEST_F(ModeSwitchTest, StartModeOfThePreferencesSetsTheEditorsModeValue)
{
    struct Case {
        std::optional<int> preference;
        int result;
        int modeValue;
        bool voiceMode;
    };
    // 1 and 7 are read as 3, which is already current, so nothing is switched; 2 is stored as 2
    // but passed on as 3, the same kind.
    for (const Case& c : {Case{std::nullopt, MemAPI_Failure, 3, false}, Case{-1, MemAPI_Failure, 3, false},
                          Case{1, MemAPI_Success, 3, false}, Case{7, MemAPI_Success, 3, false},
                          Case{2, MemAPI_Success, 2, false}, Case{0, MemAPI_Success, 0, true}}) {
        // A new pair for each case, as the mode value and the kind would carry over.
        FakeModeHost fresh;
        ModeSwitch switcher(fresh);
        EXPECT_EQ(switcher.setModeFromPreferences(c.preference), c.result);
        EXPECT_EQ(fresh.value(202, 1, 0), c.modeValue);
        EXPECT_EQ(switcher.isVoiceMode(), c.voiceMode);
        EXPECT_FALSE(fresh.noted("model mode 2"));
    }
}

TEST_F(ModeSwitchTest, AModeAskedFromOutsideIsTakenOnce)
{
    EXPECT_EQ(modes.doModeChange(3), MemAPI_Success);
    // 3 is the starting value, so enterMode returns before changeMode.
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(modes.doModeChange(0), MemAPI_Success);
    EXPECT_EQ(host.value(202, 1, 0), 0);
    EXPECT_TRUE(modes.isVoiceMode());
    // From voice mode, 2 reaches the model as 3 and is refused; the mode value was written before
    // that and stays 2.
    host.modelAccepts = false;
    EXPECT_EQ(modes.doModeChange(2), MemAPI_Failure);
    EXPECT_EQ(host.value(202, 1, 0), 2);
}
