/*
 * Checks which MIDI messages EditorCommands builds and which results it answers, against a host
 * that records messages instead of transmitting them. Each test sets the host's fields, calls
 * commands and compares the recorded messages byte for byte. What goes to writeMIDI and what goes
 * to receiveMIDI land in separate lists, so a test can tell a message written out from one handed
 * to the model. The fixture makes a new host for each test, so the lists start empty.
 */
#include "console/sync/EditorCommands.h"
#include "console/sync/tests/SyncFakes.h"

#include "model/cma/transmit/SysExIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ConsoleSync_vst_kelta_keltb;
using SyncTest::kFailure;
using J7REditorMidi_vst_kelta_keltb::Address;

constexpr unsigned char MM = CMA_vst_kelta_keltb::sysExManufacturerId;
constexpr unsigned char ID1 = CMA_vst_kelta_keltb::sysExModelId1;
constexpr unsigned char ID2 = CMA_vst_kelta_keltb::sysExModelId2;

class FakeCommandHost : public CommandHost {
public:
    std::optional<int> deviceNumber() const override { return device; }
    int onlineState() const override { return online; }
    int modeByte() const override { return mode; }
    int writeMIDI(const Message& message) override
    {
        written.push_back(message);
        return writeResult;
    }
    int receiveMIDI(const Message& message) override
    {
        received.push_back(message);
        return 0;
    }
    bool isStandaloneHost() const override { return standalone; }
    void stopReceiveNoteOn(bool stop) override { noteOnStops.push_back(stop); }

    // The defaults describe a ready instrument, so a command succeeds unless a test takes
    // something away. Device number 0x12 shows in the expected messages as the last digit of their
    // third byte, 0x42 or 0x32.
    std::optional<int> device = 0x12;
    int online = 2;
    int mode = 0x103;
    int writeResult = 0;
    bool standalone = true;
    std::vector<Message> written;
    std::vector<Message> received;
    std::vector<bool> noteOnStops;
};

class EditorCommandsTest : public ::testing::Test {
protected:
    FakeCommandHost host;
    EditorCommands commands{host};
};

TEST_F(EditorCommandsTest, EachCommandWritesItsMessageWithTheDeviceNumber)
{
    EXPECT_EQ(commands.sendModeChange(), 0);
    // The argument is wider than one MIDI data byte on purpose: 0x103 ends up as the single byte
    // 0x03 before the closing 0xF7.
    EXPECT_EQ(commands.sendQuickSetup(0x103), 0);
    EXPECT_EQ(commands.sendAudioConnectionModeRequest(), 0);
    EXPECT_EQ(host.written,
              (std::vector<Message>{{0xF0, MM, 0x42, ID1, ID2, 0x00, 0x0A, 0x00, 0x01, 0x03, 0xF7},
                                    {0xF0, MM, 0x42, ID1, ID2, 0x00, 0x70, 0x02, 0x00, 0x03, 0xF7},
                                    {0xF0, MM, 0x32, ID1, ID2, 0x00, 0x00, 0x00, 0x0E, 0xF7}}));
}

TEST_F(EditorCommandsTest, ReadyOnlyCommandsSendNothingUntilTheInstrumentIsReady)
{
    // The refusals differ: the first two commands answer 1, the re-send answers the failure code,
    // so each case carries its own expected value.
    const struct {
        const char* name;
        std::function<int()> command;
        int notReady;
    } cases[] = {
        {"quick set-up", [this] { return commands.sendQuickSetup(3); }, 1},
        {"audio connection", [this] { return commands.sendAudioConnectionModeRequest(); }, 1},
        {"re-send", [this] { return commands.parameterChangeSend({0x00, 0x00, 0x02}); }, kFailure},
    };
    for (int online : {0, 1}) {
        host.online = online;
        for (const auto& c : cases)
            EXPECT_EQ(c.command(), c.notReady) << c.name << " " << online;
    }
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(host.received.empty());
}

TEST_F(EditorCommandsTest, WithoutPreferencesNothingIsSent)
{
    // The host stays online and ready, so only the absent device number can cause the failures.
    host.device.reset();
    for (int result : {commands.sendModeChange(), commands.sendQuickSetup(1),
                       commands.sendAudioConnectionModeRequest(), commands.parameterChangeSend({0, 0, 1})})
        EXPECT_EQ(result, kFailure);
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(host.received.empty());
}

TEST_F(EditorCommandsTest, WriteResultsAreAnswered)
{
    host.writeResult = kFailure;
    EXPECT_EQ(commands.sendModeChange(), kFailure);
    EXPECT_EQ(commands.sendQuickSetup(2), kFailure);
}

TEST_F(EditorCommandsTest, AParameterIsResentAsARequestToTheModel)
{
    EXPECT_EQ(commands.parameterChangeSend({0x00, 0x00, 0x02}), 0);
    EXPECT_EQ(host.received,
              (std::vector<Message>{{0xF0, MM, 0x32, ID1, ID2, 0x00, 0x00, 0x00, 0x02, 0xF7}}));
    EXPECT_TRUE(host.written.empty());
}

TEST_F(EditorCommandsTest, MidiResetInTheStandaloneHostOnly)
{
    // Channel 17 is beyond the sixteen that a status byte can hold and wraps to 1, which gives
    // 0xB0 + 1 = 0xB1.
    EXPECT_EQ(commands.sendMIDIReset(17), 0);
    EXPECT_EQ(host.written, (std::vector<Message>{{0xB1, 0x78, 0x00}, {0xB1, 0x79, 0x00}}));
    // Pins the order of the two calls, stop and then resume. A missing second call would leave
    // note-on reception stopped.
    EXPECT_EQ(host.noteOnStops, (std::vector<bool>{true, false}));
    host.written.clear();
    host.standalone = false;
    EXPECT_EQ(commands.sendMIDIReset(1), kFailure);
    EXPECT_TRUE(host.written.empty());
}

} // namespace
