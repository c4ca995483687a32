// The note monitor over the instrument's real memory API: which LEDs and
// keys a note lights and darkens, and the receive thread's notes reaching
// the displays on the GUI thread.
#include "addons/maineditor/notemonitor/KeyboardNotes.h"
#include "addons/maineditor/notemonitor/NoteLeds.h"
#include "addons/maineditor/notemonitor/NoteMonitor.h"
#include "addons/maineditor/notemonitor/NoteMonitorWindow.h"

#include "addons/maineditor/screens/tests/InstrumentOptions.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MainEditor_vst_kelta_keltb::NoteMonitor;

// Every display call as text, with whether it came on the GUI thread.
struct NoteMonitorLog {
    // Compares against the thread the application object lives in, which is the GUI thread. The
    // flag is set on the first stray call and stays set, so clearing entries between steps does
    // not lose it.
    void add(const std::string& entry)
    {
        entries.push_back(entry);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offGuiThread = true;
    }
    std::vector<std::string> entries;
    bool offGuiThread = false;
};

class NoteMonitorLeds : public MainEditor_vst_kelta_keltb::NoteLeds {
public:
    // Keeps a reference to the shared log, so calls from both mixers and the keyboard land in one
    // list in the order they were made.
    NoteMonitorLeds(NoteMonitorLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void updateNoteOn(int part, bool on) override
    {
        // Gives entries such as "L 4 on" for part 4 of the large mixing mixer; the tests compare
        // these texts literally.
        m_log.add(m_name + " " + std::to_string(part) + (on ? " on" : " off"));
    }
    void noteStatusClear(int part) override { m_log.add(m_name + " clear " + std::to_string(part)); }

private:
    NoteMonitorLog& m_log;
    std::string m_name;
};

class NoteMonitorKeys : public MainEditor_vst_kelta_keltb::KeyboardNotes {
public:
    explicit NoteMonitorKeys(NoteMonitorLog& log) : m_log(log) {}
    // The velocity is left out of the entry, so the tests check only which key changed and on
    // which channel.
    void noteOnReceive(int channel, int note, int) override
    {
        m_log.add("key " + std::to_string(note) + " on " + std::to_string(channel));
    }
    void noteOffReceive(int channel, int note, int) override
    {
        m_log.add("key " + std::to_string(note) + " off " + std::to_string(channel));
    }
    void allNoteOff() override { m_log.add("keys off"); }

private:
    NoteMonitorLog& m_log;
};

class NoteMonitorTestWindow : public MainEditor_vst_kelta_keltb::NoteMonitorWindow {
public:
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiHolder.get(); }
    bool isVoiceMode() const override { return voiceMode; }
    int currentPart() const override { return part; }
    // The large panel comes first in each pair, which is why the expected lists name "L" before
    // "S" for each part.
    std::array<MainEditor_vst_kelta_keltb::NoteLeds*, 2> noteLeds(bool voice) const override
    {
        return voice ? std::array<MainEditor_vst_kelta_keltb::NoteLeds*, 2>{&voiceL, &voiceS}
                     : std::array<MainEditor_vst_kelta_keltb::NoteLeds*, 2>{&mixingL, &mixingS};
    }
    MainEditor_vst_kelta_keltb::KeyboardNotes* keyboardNotes() const override { return &keys; }

    ConsoleMemAPITest::MemAPIHolder memapiHolder = ConsoleMemAPITest::makeMemAPI(ScreensTest::instrumentOptions());
    // Declared before the LEDs and keys that refer to it, so it is built before them and destroyed
    // after them.
    NoteMonitorLog log;
    // Mutable because the const getters above hand out non-const pointers to these members.
    mutable NoteMonitorLeds mixingL{log, "L"}, mixingS{log, "S"}, voiceL{log, "VL"}, voiceS{log, "VS"};
    mutable NoteMonitorKeys keys{log};
    bool voiceMode = false;
    int part = 0;
};

class NoteMonitorFixture : public testing::Test {
protected:
    // Part p gets channel (p + 10) % 16: part 0 has channel 10, part 6 has channel 0, part 11 has
    // channel 5. Part 9 gets 3 either way; part 4 would get 14 and is moved to 3, which makes
    // channel 3 the shared one and leaves 14 without a part. The channels are set before the
    // monitor is bound.
    NoteMonitorFixture()
    {
        // Every part on its own channel but parts 4 and 9, both on channel 3.
        for (short part = 0; part < 16; ++part)
            setValue(37, 2, part, part == 4 || part == 9 ? 3 : (part + 10) % 16);
        monitor.bind(*window.memapiHolder);
    }
    void setValue(short element, short param, short channel, int value)
    {
        window.memapiHolder->MAPI_setIndParam(element, param, channel, value, 0xFFFFFFFF,
                                              MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // Returns just what the action caused. The log is emptied first, and the posted events are run
    // before it is read, so displays updated through the event queue are included as well as those
    // updated directly.
    std::vector<std::string> shown(const std::function<void()>& act)
    {
        window.log.entries.clear();
        act();
        QCoreApplication::processEvents();
        return window.log.entries;
    }
    using Entries = std::vector<std::string>;

    // The monitor holds on to the window, so the window is declared first and outlives it.
    NoteMonitorTestWindow window;
    NoteMonitor monitor{window};
};

// Tries both sides of each limit: 21 and 108 are the lowest and highest notes shown, 20 and 109
// just miss. Part 4 is current and on channel 3, so a note in range has LEDs and a key to change.
TEST_F(NoteMonitorFixture, OnlyNotesOfTheKeyboardsRangeReachTheDisplays)
{
    window.part = 4;
    const struct {
        int note;
        bool shown;
    } cases[] = {{20, false}, {21, true}, {108, true}, {109, false}};
    for (const auto& c : cases) {
        const Entries on = shown([&] { NoteMonitor::noteOnCallBack(&monitor, 3, c.note, 100); });
        const Entries off = shown([&] { NoteMonitor::noteOffCallBack(&monitor, 3, c.note, 0); });
        EXPECT_EQ(!on.empty(), c.shown) << c.note;
        EXPECT_EQ(!off.empty(), c.shown) << c.note;
    }
}

// Channel 3 belongs to parts 4 and 9, so both light in ascending order whichever part is current.
// The key follows only when the current part is on the note's channel: part 9 is, part 0 on
// channel 10 is not.
TEST_F(NoteMonitorFixture, ANoteOnLightsEveryPartOnItsChannelAndTheKeyOnlyForTheCurrentPart)
{
    window.part = 9;
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(3, 60, 100); }),
              (Entries{"L 4 on", "S 4 on", "L 9 on", "S 9 on", "key 60 on 3"}));
    window.part = 0;
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(3, 62, 100); }),
              (Entries{"L 4 on", "S 4 on", "L 9 on", "S 9 on"}));
}

TEST_F(NoteMonitorFixture, ANoteOffDarkensThePartsThatLitOnItsChannelButOnlyTheKeyItLit)
{
    window.part = 4;
    monitor.noteOnReceive(3, 60, 100);
    // Note 64 was never lit, yet the LEDs of both parts go dark, since they stand for the channel
    // and not for a note. Key 60 stays lit because the off names another key.
    EXPECT_EQ(shown([&] { monitor.noteOffReceive(3, 64, 0); }),
              (Entries{"L 4 off", "S 4 off", "L 9 off", "S 9 off"}));
    // The LEDs are told to go off a second time here: the earlier off did not make the monitor
    // forget that these parts had lit. Key 60 now goes too, as its own note ends.
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(3, 60, 0); }),
              (Entries{"L 4 off", "S 4 off", "L 9 off", "S 9 off", "key 60 off 3"}))
        << "velocity 0 is a note-off";
    // Channel 5 is part 11's, but no note-on came there, so its off reaches no display.
    EXPECT_EQ(shown([&] { monitor.noteOffReceive(5, 60, 0); }), Entries{}) << "nothing lit on channel 5";
}

// Voice mode ignores the parts' channels. With basic channel 2, a note on 7 shows nothing although
// part 13 receives there in the mixing. The value 16 lies past the last channel, 15, and stands
// for all of them. The voice LEDs are addressed as part 0.
TEST_F(NoteMonitorFixture, InVoiceModeTheBasicChannelDecidesAndSixteenTakesEveryChannel)
{
    window.voiceMode = true;
    setValue(1, 5, 0, 2);
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(7, 60, 100); }), Entries{});
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(2, 60, 100); }), (Entries{"VL 0 on", "VS 0 on", "key 60 on 2"}));
    setValue(1, 5, 0, 16);
    EXPECT_EQ(shown([&] { monitor.noteOnReceive(7, 61, 100); }), (Entries{"VL 0 on", "VS 0 on", "key 61 on 7"}));
    EXPECT_EQ(shown([&] { monitor.noteOffReceive(7, 61, 0); }), (Entries{"VL 0 off", "VS 0 off", "key 61 off 7"}));
}

TEST_F(NoteMonitorFixture, AllNotesOffDarkensEverythingAndALaterNoteOffDoesNoHarm)
{
    window.part = 4;
    monitor.noteOnReceive(3, 60, 100);
    const Entries off = shown([&] { monitor.allNoteOff(); });
    // 33 entries are 16 parts on two mixers, 32 in all, and one for the keyboard, which comes
    // last.
    EXPECT_EQ(off.size(), 33u);
    EXPECT_EQ(off.back(), "keys off");
    // The key's record survives allNoteOff, so the late note-off still reaches key 60 and merely
    // darkens it again.
    EXPECT_EQ(shown([&] { monitor.noteOffReceive(3, 60, 0); }).back(), "key 60 off 3");
}

TEST_F(NoteMonitorFixture, WithTheMonitorOffOnlyNoteOffsAreHeard)
{
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    ConsoleMemAPITest::ItemPreferences preferences;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    memapi.MAPI_associate(&hostSide, &preferences, 0, nullptr);
    memapi.MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    window.part = 4;
    // Feeds one raw three-byte message through port 0, as if received. The low half of the status
    // byte is the channel: 0x93 is a note-on and 0x83 a note-off, both on channel 3.
    const auto play = [&](unsigned char status, unsigned char note, unsigned char velocity) {
        const unsigned char bytes[] = {status, note, velocity};
        memapi.MAPI_readMIDIFromPort(0, bytes, 3, false, true);
    };

    play(0x93, 60, 100);
    // The condition is never true, so this waits out its full time and gives a wrongly forwarded
    // note the chance to show up before the log is checked.
    ConsoleMemAPITest::waitFor([] { return false; }, 200);
    EXPECT_TRUE(window.log.entries.empty());

    monitor.setNoteMonitor(true);
    play(0x93, 60, 100);
    // Five entries make the note complete: two LEDs for each of parts 4 and 9, and the key, as
    // part 4 is current.
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return window.log.entries.size() >= 5; }));
    // Switched off while the note still sounds. The note-off must get through all the same, or the
    // LEDs and the key would stay lit.
    monitor.setNoteMonitor(false);
    window.log.entries.clear();
    play(0x83, 60, 0);
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return window.log.entries.size() >= 5; }));
    EXPECT_EQ(window.log.entries.back(), "key 60 off 3");
    EXPECT_FALSE(window.log.offGuiThread) << "the receive thread posts, the GUI thread shows";
    memapi.MAPI_associate(nullptr, nullptr, 0, nullptr);
}

// The callbacks get their receiver as a plain pointer, so one that is no NoteMonitor, or null, has
// to be turned away without a display call.
TEST_F(NoteMonitorFixture, ACallbackForAnotherReceiverDoesNothing)
{
    QObject other;
    EXPECT_EQ(shown([&] {
                  NoteMonitor::noteOnCallBack(&other, 3, 60, 100);
                  NoteMonitor::noteOnCallBack(nullptr, 3, 60, 100);
              }),
              Entries{});
}

} // namespace
