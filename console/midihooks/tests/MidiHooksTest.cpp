/*
 * Drives the MIDI hooks with a fake host, recording proxies and a recording protocol, and compares
 * what was sent or queued byte by byte. The fixture attaches a proxy to each port and gives the
 * host its protocol; a test then sets the fake host's public fields, calls the hooks and reads the
 * records. Tests with a table of cases clear the records before each case, because all its rows
 * share one fixture.
 */
#include "console/midihooks/MidiHooks.h"

#include "console/host/VstIVstConnect.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/startup/tests/RecordingProtocol.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <memory>

using namespace J7REditorMidi_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using ConsoleStartupTest::RecordingProtocol;
using Bytes = RecordingProtocol::Bytes;

namespace {

using RecordingProxy = MidiHooksTest::RecordingMidiProxy;

// Stands for the connection of an integrating host and keeps what is written to it. The remaining
// overrides only make the class complete.
class RecordingConnection : public VstIVstConnect_vst_kelta_keltb {
public:
    void writeMidi(const void* data, int length) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Copied, because the buffer belongs to the caller and need not outlast the call.
        written.emplace_back(bytes, bytes + length);
    }
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override { return nullptr; }
    void setAudioPortList(const char* const*) override {}
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return nullptr; }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned int) override {}
    void storeUserBank(int, int) override {}
    void keyMouseEventNotification(int, unsigned int) override {}
    void valueChangedNotification(unsigned int) override {}
    void changeLatencyTrigger() override {}
    bool isAudioPortConnectNecessaryHost() override { return false; }
    // The hooks take the type from FakeHost::hostType(), so this value steers none of the tests.
    int getVSTHostType() override { return kHostWithIntegration; }

    std::vector<Bytes> written;
};

// Starts as a standalone host that is open and sending, with no connection and no protocol
// objects. Tests change the fields directly between calls.
class FakeHost : public MidiHooksHost_vst_kelta_keltb {
public:
    bool isClosingDown() const override { return closingDown; }
    bool stopSendMidi() const override { return stopSending; }
    int hostType() const override { return type; }
    VstIVstConnect_vst_kelta_keltb* hostConnection() const override { return connection; }
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const override { return protocol; }
    MemAPI_vst_kelta_keltb::MemAPIHold holdOutput() const override
    {
        // A real lock, so that a test can ask with heldHere() whether a write gave it back.
        return MemAPI_vst_kelta_keltb::MemAPIHold::unlessHeld(&outputLock);
    }
    void emitNoteAllOff() override { ++noteAllOffs; }

    bool closingDown = false;
    bool stopSending = false;
    int type = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    VstIVstConnect_vst_kelta_keltb* connection = nullptr;
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol = nullptr;
    mutable MemAPI_vst_kelta_keltb::MemAPIMutex outputLock;
    int noteAllOffs = 0;
};

// Sets nothing but the address. With the kind as template argument, a test can send one address as
// different kinds of message and see which of the two the hooks go by.
template <typename Message> Bytes messageAt(const Address& address)
{
    Message message;
    message.setAddress(address);
    return message.bytes();
}

Bytes storeToFlashDump()
{
    CBulkDump dump;
    dump.setAddress(kStoreToFlashAdrs);
    dump.insertData(0);
    return dump.bytes();
}

// Note on, channel 1, key 60, velocity 64: exactly the three bytes a note needs to be read.
const Bytes noteOn{0x90, 0x3C, 0x40};
// A channel message that is no note, so it can be written but is refused as input.
const Bytes programChange{0xC0, 0x05};

class MidiHooksTest : public testing::Test {
protected:
    MidiHooksTest()
    {
        host.protocol = &protocol;
        // Without a receive side readMIDIFromPort() refuses notes.
        protocol.createReceiveSide();
        hooks.associate(&hostSide, 0);
        hooks.associate(&instrumentSide, 1);
    }

    int write(const Bytes& bytes) { return hooks.writeMIDI(bytes.data(), static_cast<int>(bytes.size())); }

    // Members are built in this order: the log before the protocol that is given it, the host
    // before the hooks that keep a reference to it.
    std::vector<std::string> log;
    RecordingProtocol protocol{log};
    FakeHost host;
    MidiHooks_vst_kelta_keltb hooks{host};
    RecordingProxy hostSide;
    RecordingProxy instrumentSide;
};

} // namespace

TEST_F(MidiHooksTest, EachPortKeepsItsProxyAndOnlyTheHostSidePassesChannelMessages)
{
    EXPECT_EQ(&hostSide, hooks.proxy(0));
    EXPECT_EQ(&instrumentSide, hooks.proxy(1));
    EXPECT_EQ(nullptr, hooks.proxy(2));
    // The optional tells a proxy that was told false from one that was never told anything.
    EXPECT_EQ(std::optional<bool>(true), hostSide.channelMessages);
    EXPECT_EQ(std::optional<bool>(false), instrumentSide.channelMessages);

    RecordingProxy other;
    EXPECT_EQ(MemAPI_BadArgument, hooks.associate(&other, 2));
    EXPECT_EQ(&hostSide, hooks.proxy(0));
    EXPECT_EQ(&instrumentSide, hooks.proxy(1));
    // Still without a value: the refused port was turned down before the proxy was touched.
    EXPECT_FALSE(other.channelMessages.has_value());
}

TEST_F(MidiHooksTest, SystemExclusiveGoesToTheInstrumentAndChannelMessagesToTheHost)
{
    RecordingConnection connection;
    struct Case {
        const char* name;
        Bytes message;
        int hostType;
        bool withConnection;
        int result;
        // How many messages each target receives. Every row names all three, so it also shows that
        // the message went nowhere else.
        size_t toInstrument, toHostSide, toConnection;
    };
    // The last row has an integrating host without a connection: the write fails and does not fall
    // back to the host-side proxy, although one is attached.
    const Case cases[] = {
        {"sysex", messageAt<CParameterChange>({0x37, 0x00, 0x01}),
         VstIVstConnect_vst_kelta_keltb::kStandaloneHost, false, 0, 1, 0, 0},
        {"channel, standalone", programChange, VstIVstConnect_vst_kelta_keltb::kStandaloneHost, false, 0, 0,
         1, 0},
        {"channel, other host", programChange, VstIVstConnect_vst_kelta_keltb::kOtherHost, false, 0, 0, 1, 0},
        {"channel, integrating host", programChange, VstIVstConnect_vst_kelta_keltb::kHostWithIntegration,
         true, 0, 0, 0, 1},
        {"channel, integrating host unconnected", programChange,
         VstIVstConnect_vst_kelta_keltb::kHostWithIntegration, false, MemAPI_Failure, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instrumentSide.written.clear();
        hostSide.written.clear();
        connection.written.clear();
        host.type = c.hostType;
        host.connection = c.withConnection ? &connection : nullptr;
        EXPECT_EQ(c.result, write(c.message));
        EXPECT_EQ(c.toInstrument, instrumentSide.written.size());
        EXPECT_EQ(c.toHostSide, hostSide.written.size());
        EXPECT_EQ(c.toConnection, connection.written.size());
        // Checked after failed writes too, as the hold must end on every way out of writeMIDI().
        EXPECT_FALSE(host.outputLock.heldHere());
    }
}

TEST_F(MidiHooksTest, AMissingOrRefusingProxyFailsTheWrite)
{
    // Here the proxy is attached but returns false, which must come back as a failure; below, null
    // detaches both proxies.
    instrumentSide.accepts = false;
    EXPECT_EQ(MemAPI_Failure, write(storeToFlashDump()));
    hooks.associate(nullptr, 1);
    hooks.associate(nullptr, 0);
    EXPECT_EQ(MemAPI_Failure, write(storeToFlashDump()));
    EXPECT_EQ(MemAPI_Failure, write(programChange));
}

TEST_F(MidiHooksTest, StoppedSendingSucceedsSilently)
{
    host.stopSending = true;
    EXPECT_EQ(MidiHooks_vst_kelta_keltb::WriteHeldBack, write(storeToFlashDump()));
    EXPECT_EQ(MidiHooks_vst_kelta_keltb::WriteHeldBack, write(programChange));
    // A held-back message is dropped, not stored: writeMIDI() returns before it looks for a proxy,
    // so nothing is sent later when sending resumes.
    EXPECT_TRUE(instrumentSide.written.empty());
    EXPECT_TRUE(hostSide.written.empty());
    host.stopSending = false;
    EXPECT_EQ(MemAPI_Success, write(programChange));
}

TEST_F(MidiHooksTest, ClosingDownLetsOnlyTheStoreToFlashDumpOut)
{
    host.closingDown = true;
    // Has the dump's address but is a parameter change: the address alone does not let a message
    // out.
    EXPECT_EQ(MemAPI_Failure, write(messageAt<CParameterChange>(kStoreToFlashAdrs)));
    EXPECT_EQ(MemAPI_Failure, write(programChange));
    EXPECT_EQ(MemAPI_Success, write(storeToFlashDump()));
    // Exactly one message, so the two refused writes left nothing behind.
    EXPECT_EQ((std::vector<Bytes>{storeToFlashDump()}), instrumentSide.written);
}

TEST_F(MidiHooksTest, ASentModeChangeAnnouncesItsEcho)
{
    struct Case {
        Bytes message;
        int echoes;
    };
    // The first three rows pair each accepted kind with a mode-change address. The fourth has a
    // right kind at another address, the fifth a right address in a kind that does not count, and
    // neither announces an echo.
    const Case cases[] = {
        {messageAt<CParameterRequest>(kModeChangeAdrs), 1},
        {messageAt<CParameterChange>(kModeChangeAdrs), 1},
        {messageAt<CParameterChangeRequest>(kModeWithoutChangeAdrs), 1},
        {messageAt<CParameterChange>(kCompareModeAdrs), 0},
        {messageAt<CBulkDumpRequest>(kModeChangeAdrs), 0},
    };
    for (const Case& c : cases) {
        protocol.modeChangeEchoes = 0;
        write(c.message);
        EXPECT_EQ(c.echoes, protocol.modeChangeEchoes) << int(c.message[2]);
    }
}

TEST_F(MidiHooksTest, HostNotesAndInstrumentSysExReachTheReceiveQueues)
{
    const Bytes sysex = messageAt<CParameterChange>({0x37, 0x00, 0x01});
    // Drops the leading F0. With prependF0 set, the queues must hold the full message again, equal
    // to sysex.
    const Bytes withoutF0(sysex.begin() + 1, sysex.end());
    struct Case {
        const char* name;
        int port;
        Bytes message;
        bool prependF0, channel;
        int result;
        // Notes are expected in received alone, system exclusive in both lists.
        std::vector<Bytes> preReceived, received;
    };
    // Each refused row breaks one condition: two bytes are too short for a note, a program change
    // is no note, the host's port takes no system exclusive, and the instrument's port takes no
    // channel message even when its bytes form a note.
    const Case cases[] = {
        {"note on", 0, noteOn, false, true, 0, {}, {noteOn}},
        {"note off, longer", 0, {0x80, 0x3C, 0x00, 0xFE}, false, true, 0, {}, {{0x80, 0x3C, 0x00}}},
        {"short note", 0, {0x90, 0x3C}, false, true, MemAPI_Failure, {}, {}},
        {"host program change", 0, programChange, false, true, MemAPI_Failure, {}, {}},
        {"host sysex", 0, sysex, false, false, MemAPI_Failure, {}, {}},
        {"instrument channel message", 1, noteOn, false, true, MemAPI_Failure, {}, {}},
        {"instrument sysex", 1, sysex, false, false, 0, {sysex}, {sysex}},
        {"instrument sysex without F0", 1, withoutF0, true, false, 0, {sysex}, {sysex}},
        {"unknown port", 2, sysex, false, false, MemAPI_Failure, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protocol.preReceived.clear();
        protocol.received.clear();
        EXPECT_EQ(c.result, hooks.readMIDIFromPort(c.port, c.message.data(), static_cast<int>(c.message.size()),
                                                   c.prependF0, c.channel));
        EXPECT_EQ(c.preReceived, protocol.preReceived);
        EXPECT_EQ(c.received, protocol.received);
    }
}

// A packet's messages reach both queues in order, from the instrument's
// port only, and a packet with an empty message is refused whole.
TEST_F(MidiHooksTest, APacketOfInstrumentSysExReachesTheReceiveQueuesInOrder)
{
    const Bytes change = messageAt<CParameterChange>({0x37, 0x00, 0x01});
    const Bytes request = messageAt<CParameterRequest>(kModeChangeAdrs);
    const auto text = [](const Bytes& message) {
        // The size is passed along, so a 0x00 inside the message does not end the text.
        return QByteArray(reinterpret_cast<const char*>(message.data()), qsizetype(message.size()));
    };
    struct Case {
        const char* name;
        int port;
        std::vector<QByteArray> packet;
        int result;
        // One list for both queues, since a packet must reach them alike.
        std::vector<Bytes> queued;
    };
    // In the row with an empty message the valid one before it must not be queued either, as the
    // check covers the whole packet before anything is passed on.
    const Case cases[] = {
        {"one message", 1, {text(change)}, 0, {change}},
        {"two messages", 1, {text(change), text(request)}, 0, {change, request}},
        {"the host's port", 0, {text(change)}, MemAPI_Failure, {}},
        {"an unknown port", 2, {text(change)}, MemAPI_Failure, {}},
        {"an empty message among them", 1, {text(change), QByteArray()}, MemAPI_Failure, {}},
        {"no message", 1, {}, MemAPI_Failure, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protocol.preReceived.clear();
        protocol.received.clear();
        EXPECT_EQ(c.result, hooks.readMIDIPacketFromPort(c.port, c.packet));
        EXPECT_EQ(c.queued, protocol.preReceived);
        EXPECT_EQ(c.queued, protocol.received);
    }
    // The packet is the one accepted in the first row, so only the closing down can be the reason
    // for the refusal.
    host.closingDown = true;
    EXPECT_EQ(MemAPI_Failure, hooks.readMIDIPacketFromPort(1, std::vector<QByteArray>{text(change)}));
}

TEST_F(MidiHooksTest, NothingIsReadWithoutReceiveSideOrWhileClosingDown)
{
    // Three reasons to refuse the same valid note, tried one at a time: no receive side, closing
    // down, no protocol objects. Each is undone before the next, or the earlier one would hide it.
    protocol.receiveSide = false;
    EXPECT_EQ(MemAPI_Failure, hooks.readMIDIFromPort(0, noteOn.data(), 3, false, true));
    protocol.receiveSide = true;
    host.closingDown = true;
    EXPECT_EQ(MemAPI_Failure, hooks.readMIDIFromPort(0, noteOn.data(), 3, false, true));
    host.protocol = nullptr;
    host.closingDown = false;
    EXPECT_EQ(MemAPI_Failure, hooks.readMIDIFromPort(0, noteOn.data(), 3, false, true));
    EXPECT_TRUE(protocol.received.empty());
}

namespace {

// A callback is a plain function pointer and cannot capture, so hear() finds the test's list
// through this variable. It must be set before the first note.
std::vector<std::string>* heard = nullptr;

void hear(QObject* receiver, int channel, int key, int velocity)
{
    // The receiver's name goes into the entry, which shows that the registered object was passed
    // on.
    heard->push_back(receiver->objectName().toStdString() + " " + std::to_string(channel) + " " +
                     std::to_string(key) + " " + std::to_string(velocity));
}

} // namespace

TEST_F(MidiHooksTest, NoteCallbacksHearNotesWhileTheirReceiverLivesAndReceptionRuns)
{
    std::vector<std::string> notes;
    heard = &notes;
    auto receiver = std::make_unique<QObject>();
    receiver->setObjectName("first");
    EXPECT_EQ(MemAPI_Success, hooks.noteOnCallback().set(&hear, receiver.get()));
    // Both refused calls must leave the first callback in place; the note below is still heard by
    // "first".
    EXPECT_EQ(MemAPI_Failure, hooks.noteOnCallback().set(&hear, nullptr));
    EXPECT_EQ(MemAPI_Failure, hooks.noteOnCallback().set(nullptr, receiver.get()));
    hooks.receiveNoteOn(1, 60, 100);
    hooks.receiveNoteOff(1, 60, 0); // no note-off callback
    EXPECT_EQ((std::vector<std::string>{"first 1 60 100"}), notes);

    hooks.stopReceiveNoteOn(true);
    hooks.stopReceiveNoteOn(true);
    // One, not two: the second stop finds reception already stopped.
    EXPECT_EQ(1, host.noteAllOffs);
    // Lost rather than delayed: after reception resumes, the list holds keys 60 and 64 but not 62.
    hooks.receiveNoteOn(1, 62, 100);
    hooks.stopReceiveNoteOn(false);
    hooks.receiveNoteOn(1, 64, 100);
    EXPECT_EQ((std::vector<std::string>{"first 1 60 100", "first 1 64 100"}), notes);

    // Destroying the object nulls the QPointer, so call() skips the function although it is still
    // set, and the list stays at two entries.
    receiver.reset();
    hooks.receiveNoteOn(1, 65, 100);
    EXPECT_EQ(2u, notes.size());
    // The list is local to this test, so the pointer would dangle once it ends.
    heard = nullptr;
}
