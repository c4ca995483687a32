// The main window's undo, copy and paste and its mixing commands as a user
// reaches them: a selection or a button click on the window, the model
// written through the memory API, and the bytes that leave for the host.
#include "addons/maineditor/window/MainWindowClipboard.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/qobject/J7RQObject.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>

#include <string>
#include <vector>

namespace {

using namespace MainEditorTest;
using Bytes = MidiHooksTest::RecordingMidiProxy::Bytes;

// In the calls below stack.set takes an element, a parameter, a part or other index, and then the
// value. Volume 17 on part 3 is therefore written as 37, 12, 3, 17.
constexpr short editCommandsMuteElement = 21;
// Parameter 1 of this element holds the soloed part and parameter 2 the solo switch, as the solo
// test reads them back.
constexpr short editCommandsSoloElement = 20;
constexpr short editCommandsPartElement = 37;
constexpr short editCommandsVolume = 12;
constexpr short editCommandsPortamentoTime = 22;

// A window whose memory API writes to recording MIDI proxies on the host
// side (0) and the instrument side (1).
class MainWindowEditCommands : public MainWindowFixture {
protected:
    // The host type is handed to the base at construction, so a test for another kind of host
    // needs a fixture class of its own, like the standalone one below.
    explicit MainWindowEditCommands(int hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost)
        : MainWindowFixture(hostType)
    {
        stack.memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        stack.memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    }
    ~MainWindowEditCommands() override
    {
        // The window has to go here, while the proxies still exist. They are members of this class
        // and would otherwise be destroyed before the base's window.
        window.reset();
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    // Returns the bytes as a value, so a test can keep the voice of a part from before a paste and
    // compare it with the voice after the undo.
    QByteArray voiceOf(int part) const
    {
        QByteArray voice;
        stack.memapi->MAPI_getVoiceParam(voice, part);
        return voice;
    }
    QByteArray arpeggioOf(int part) const
    {
        QByteArray arpeggio;
        stack.memapi->MAPI_getArpeggioPartParam(arpeggio, part);
        return arpeggio;
    }
    // Goes through the real button of the large part mixer, found by its object name, so the name
    // must stay buttonMuteAll.
    void clickMuteAll() { mixer(MixerKind::PartL).findChild<QAbstractButton*>("buttonMuteAll")->click(); }

    ConsoleMemAPITest::ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
};

class MainWindowEditCommandsStandalone : public MainWindowEditCommands {
protected:
    MainWindowEditCommandsStandalone() : MainWindowEditCommands(VstIVstConnect_vst_kelta_keltb::kStandaloneHost) {}
};

TEST_F(MainWindowEditCommands, APartCopiedFromThreeAndPastedOnNineIsEqualOfflineAndOnline)
{
    // The offline round has to come first, because nothing sets the online state back after the
    // second round.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        open(3);
        // The clipboard belongs to the whole application. Without this the copy of the offline
        // round would still be there in the online round, and the check that nothing can be pasted
        // yet would fail.
        QApplication::clipboard()->clear();
        // The volume differs between the rounds, 17 offline and 21 online, so neither can pass on
        // a value left by the other. Part 9 starts at 100, which is what the undo must bring back.
        stack.set(editCommandsPartElement, editCommandsVolume, 3, online ? 21 : 17);
        stack.set(editCommandsPartElement, editCommandsPortamentoTime, 3, 99);
        stack.set(editCommandsPartElement, editCommandsVolume, 9, 100);
        QByteArray renamed = voiceOf(3);
        // Changing one byte makes the voice of part 3 differ from that of part 9. If they were
        // equal from the start, their equality after the paste would prove nothing.
        renamed[0] = online ? 'R' : 'Q';
        stack.memapi->MAPI_setVoiceParam(renamed, 3);
        ASSERT_NE(voiceOf(3), voiceOf(9));
        const QByteArray nineBefore = voiceOf(9);
        EXPECT_FALSE(window->canPaste()) << "nothing on the clipboard yet";

        ASSERT_TRUE(window->canCopy());
        window->doCopy();
        EXPECT_TRUE(window->canPaste());
        EXPECT_FALSE(window->findChild<QLabel*>("overlay", Qt::FindDirectChildrenOnly)->isHidden()) << "the flash frame";

        if (online)
            stack.set(202, 3, 0, 2);
        window->selectMultiPart(9);
        // Cleared after part 9 is selected, so that what is counted below was written by the paste
        // and not by the selection or the setup.
        instrumentSide.clearWritten();
        QElapsedTimer pasting;
        pasting.start();
        window->doPaste();
        EXPECT_LT(pasting.elapsed(), 2000) << "the late synchronisation does not wait for the instrument";
        EXPECT_EQ(stack.value(editCommandsPartElement, editCommandsVolume, 9), online ? 21 : 17);
        EXPECT_EQ(stack.value(editCommandsPartElement, editCommandsPortamentoTime, 9), 99);
        EXPECT_EQ(voiceOf(9), voiceOf(3));
        EXPECT_EQ(arpeggioOf(9), arpeggioOf(3));
        // Offline the record must be empty; online it must hold at least one message. The content
        // of the messages is not checked here.
        EXPECT_EQ(instrumentSide.writtenCopy().empty(), !online) << "only an online paste reaches the instrument";
        ASSERT_TRUE(window->canUndo()) << "a paste is a step of the history";
        // One undo has to take back both the parameters and the voice of part 9, and must leave
        // the source, part 3, as it was copied.
        window->doUndo();
        EXPECT_EQ(stack.value(editCommandsPartElement, editCommandsVolume, 9), 100);
        EXPECT_EQ(voiceOf(9), nineBefore);
        EXPECT_EQ(stack.value(editCommandsPartElement, editCommandsVolume, 3), online ? 21 : 17);
        EXPECT_TRUE(waitUntil([&] { return window->findChild<QLabel*>("overlay", Qt::FindDirectChildrenOnly)->isHidden(); }))
            << "the flash frame goes after its hold";
        window.reset();
    }
}

TEST_F(MainWindowEditCommands, ACompareOrAnotherAreaRefusesThePartCopy)
{
    open(3);
    window->selectMultiCommon();
    EXPECT_FALSE(window->canCopy()) << "the multi common is no part";
    // Back to a part that can be copied, so that the two refusals below come from the copy area
    // alone.
    window->selectMultiPart(3);
    window->setCopyArea(Window::KeyboardArea);
    EXPECT_FALSE(window->canCopy());
    window->setCopyArea(Window::TreeArea);
    EXPECT_FALSE(window->canCopy()) << "the tree panel copies nothing of its own here";
}

// One state before a click on mute all and the state expected after it. Parts absent from
// mutedBefore start unmuted, and the solo fields are the switch, not the soloed part.
struct MuteAllCase {
    const char* name;
    std::vector<int> mutedBefore;
    int soloBefore;
    int expectedMute;  // -1: every mute switch as before
    int expectedSolo;
};

TEST_F(MainWindowEditCommands, MuteAllClearsASoloElseFlipsAllMutesAndOneUndoRestoresAllSeventeen)
{
    // In the third case parts 2 and 7 stay muted and the other fourteen stay unmuted; only the
    // solo switch falls from 1 to 0. In the second, one muted part is enough to make the click
    // unmute all.
    const MuteAllCase cases[] = {
        {"nothing muted: all mute", {}, 0, 1, 0},
        {"part 3 muted: all unmute", {3}, 0, 0, 0},
        {"a solo: only the solo goes", {2, 7}, 1, -1, 0},
    };
    open();
    for (const MuteAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The short list becomes sixteen switch values, which serve twice: as the setup and as
        // what the undo must restore.
        std::vector<int> before(16, 0);
        for (int part : c.mutedBefore)
            before[std::size_t(part)] = 1;
        for (short part = 0; part < 16; ++part)
            stack.set(editCommandsMuteElement, 1, part, before[std::size_t(part)]);
        stack.set(editCommandsSoloElement, 2, 0, c.soloBefore);
        // Drops the steps made by the setup. The last check of each case needs a history that
        // holds the mute all step and nothing else.
        stack.memapi->MAPI_flushUndoBuffers();

        clickMuteAll();
        for (short part = 0; part < 16; ++part)
            EXPECT_EQ(stack.value(editCommandsMuteElement, 1, part),
                      c.expectedMute < 0 ? before[std::size_t(part)] : c.expectedMute)
                << "part " << part;
        EXPECT_EQ(stack.value(editCommandsSoloElement, 2), c.expectedSolo);

        runEvents(20);
        ASSERT_TRUE(window->canUndo());
        window->doUndo();
        for (short part = 0; part < 16; ++part)
            EXPECT_EQ(stack.value(editCommandsMuteElement, 1, part), before[std::size_t(part)]) << "part " << part;
        EXPECT_EQ(stack.value(editCommandsSoloElement, 2), c.soloBefore);
        EXPECT_FALSE(window->canUndo()) << "mute all is one step";
    }
}

TEST_F(MainWindowEditCommands, ASoloChangeIsOneUndoStepAndAnUndoReportShowsInTheInformationArea)
{
    open();
    stack.memapi->MAPI_flushUndoBuffers();
    window->soloChange(5, true);
    EXPECT_EQ(stack.value(editCommandsSoloElement, 1), 5);
    EXPECT_EQ(stack.value(editCommandsSoloElement, 2), 1);
    runEvents(20);
    window->doUndo();
    EXPECT_EQ(stack.value(editCommandsSoloElement, 1), 0);
    EXPECT_EQ(stack.value(editCommandsSoloElement, 2), 0) << "one undo restores the part and the switch";

    auto* info = new QLabel(&tree());
    info->setObjectName("info");
    // The address is ordered element, index, parameter, unlike stack.set: here element 37, part 4,
    // parameter 12. The first argument false makes the report begin with Redo; true makes it Undo.
    stack.memapi->qObject()->emitPerformedUndoRedo(
        false, {MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress{editCommandsPartElement, 4, editCommandsVolume}});
    EXPECT_TRUE(info->text().startsWith("Redo\n")) << qPrintable(info->text());
    EXPECT_TRUE(info->text().endsWith("\n"));
    EXPECT_TRUE(waitUntil([&] { return !info->text().startsWith("Redo\n"); }, 3 * MainEditor_vst_kelta_keltb::UndoTextHoldMs))
        << "the undo report goes after its hold";
}

struct EditMenuCommandCase {
    const char* name;
    void (MainEditorIEditorExtensions_vst_kelta_keltb::*command)();
    int position;
};

TEST_F(MainWindowEditCommands, EachCommandTriggersItsEditEntryOnlyWhileItCarriesTheExpectedText)
{
    const EditMenuCommandCase cases[] = {
        {"initialise mixing", &Window::doMultiInitialize, 6}, {"initialise voice", &Window::doVoiceInitialize, 7},
        {"store global", &Window::doGlobalStore, 9},          {"store mixing", &Window::doMultiStore, 10},
        {"store voice", &Window::doVoiceStore, 11},
    };
    open(2);
    // Store mixing works only online and in mixing mode, so the state is set before the commands
    // are tried.
    stack.set(202, 3, 0, 2);
    runEvents(20);
    for (const EditMenuCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* entry = services.entry("&Edit", c.position);
        int triggered = 0;
        QObject::connect(entry, &QAction::triggered, [&] { ++triggered; });
        (window.get()->*c.command)();
        EXPECT_EQ(triggered, 1);

        const QString text = entry->text();
        // The position is unchanged and only the text differs, so a count that stays at 1 shows
        // that the command checks the text before it triggers the entry.
        entry->setText("Another Add-on's Entry");
        (window.get()->*c.command)();
        EXPECT_EQ(triggered, 1) << "an entry moved by another add-on is left alone";
        entry->setText(text);
    }
}

TEST_F(MainWindowEditCommands, StoreMixingIsRefusedOfflineAndInVoiceMode)
{
    open(2);
    QAction* storeMixing = services.entry("&Edit", 10);
    int triggered = 0;
    QObject::connect(storeMixing, &QAction::triggered, [&] { ++triggered; });
    for (int online : {0, 1}) {
        stack.set(202, 3, 0, online);
        window->doMultiStore();
    }
    // Online again, so that voice mode, set on the next line, is the only reason left to refuse.
    // The one counter covers all three calls.
    stack.set(202, 3, 0, 2);
    stack.set(202, 1, 0, 0);
    runEvents(20);
    window->doMultiStore();
    EXPECT_EQ(triggered, 0);
}

TEST_F(MainWindowEditCommands, AMidiResetOutsideTheStandaloneHostSendsNothing)
{
    open();
    hostSide.written.clear();
    window->doMIDIReset();
    EXPECT_TRUE(hostSide.written.empty());
}

TEST_F(MainWindowEditCommandsStandalone, AMidiResetSendsSoundOffAndResetPerChannelOnTheHostSide)
{
    open();
    hostSide.written.clear();
    window->doMIDIReset();
    std::vector<Bytes> expected;
    // Sixteen channels with two messages each make 32, compared in order. Channel 3, for example,
    // gives B3 78 00 and then B3 79 00.
    for (unsigned char channel = 0; channel < 16; ++channel) {
        expected.push_back({static_cast<unsigned char>(0xB0 | channel), 0x78, 0x00});
        expected.push_back({static_cast<unsigned char>(0xB0 | channel), 0x79, 0x00});
    }
    EXPECT_EQ(hostSide.written, expected);

    stack.set(202, 1, 0, 0);
    runEvents(20);
    ASSERT_TRUE(window->isVoiceMode());
    hostSide.written.clear();
    window->doMIDIReset();
    EXPECT_EQ(hostSide.written, (std::vector<Bytes>{{0xB0, 0x78, 0x00}, {0xB0, 0x79, 0x00}})) << "voice mode: channel 0";
}

} // namespace

namespace {

using namespace MainEditorTest;

class MainWindowCompareLooks : public MainWindowFixture {};

TEST_F(MainWindowCompareLooks, AMixingCompareTellsThePanelsInOrderAndChecksItsEntryThenVoiceCompareTakesOver)
{
    open(3);
    // All six mixers must exist before the compare starts, since the log below is expected to name
    // each of them.
    askForEveryMixer();
    services.shell->show();
    window->show();
    runEvents(20);
    QAction* mixing = services.entry("&Edit", 13);
    QAction* voice = services.entry("&Edit", 14);
    ASSERT_TRUE(mixing->isCheckable());
    stack.memapi->MAPI_initialMultiParam();
    stack.memapi->MAPI_initialVoiceParam(3);
    stack.set(201, 1, 0, 1);
    stack.set(201, 4, 3, 1);
    runEvents(20);

    window->doMultiCompare();
    EXPECT_TRUE(window->isMultiCompareOn());
    EXPECT_EQ(window->compareKind(), 0);
    // The filter is case-sensitive: it finds multiCompareMode but not the tree's compareMode,
    // which is why the tree is checked on its own below.
    EXPECT_EQ(panels.log.filter("CompareMode"),
              (QStringList{"MixerPartS multiCompareMode 1", "MixerPartL multiCompareMode 1",
                           "MixerADFenlinkS multiCompareMode 1", "MixerADFenlinkL multiCompareMode 1",
                           "MixerVoiceS multiCompareMode 1", "MixerVoiceL multiCompareMode 1"}));
    EXPECT_TRUE(panels.log.contains("TreeAndInfo compareMode 1"));
    EXPECT_TRUE(mixing->isChecked());
    EXPECT_EQ(window->infoHideMessage(), "Mixing Compare");
    EXPECT_FALSE(window->canCopy()) << "nothing is copied during a compare";

    stack.set(201, 4, 3, 1);
    window->doVoiceCompare();
    EXPECT_TRUE(window->isVoiceCompareOn());
    EXPECT_FALSE(window->isMultiCompareOn()) << "voice compare leaves mixing compare first";
    EXPECT_FALSE(mixing->isChecked());
    EXPECT_EQ(voice->isChecked(), window->isVoiceCompareOn());
    window->cancel();
    EXPECT_FALSE(window->isMultiCompareOn() || window->isVoiceCompareOn()) << "Escape leaves every compare";
    EXPECT_FALSE(voice->isChecked());
    services.shell->hide();
}

} // namespace
