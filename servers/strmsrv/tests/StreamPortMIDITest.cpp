/*
 * Sends messages from one port to a recording sink in the same process and compares the resulting
 * hook calls as text. The fixture publishes the sink under a name, and the tests connect the
 * source themselves, as some need to send or add before that. Delivery is direct, so the calls can
 * be checked right after a send. Beyond the plain messages, the cases cover filters, the release
 * on disconnect, a send within a send, malformed records and the pending buffer.
 */
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/strmsrv/StrmResult.h"
#include "servers/strmsrv/StreamPortMIDI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace StrmSrv_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Writes every hook call as text: "on 60 100 g7", "cc 64 0 g10", ...
class RecordingSink : public StreamPortMIDI {
public:
    using StreamPortMIDI::StreamPortMIDI;
    void receiveNoteOff(unsigned char n, unsigned char v, unsigned short g) override { log("off", n, v, g); }
    void receiveNoteOn(unsigned char n, unsigned char v, unsigned short g) override { log("on", n, v, g); }
    void receivePolyAfter(unsigned char n, unsigned char p, unsigned short g) override { log("poly", n, p, g); }
    void receiveControlChange(unsigned char c, unsigned char v, unsigned short g) override { log("cc", c, v, g); }
    void receiveProgramChange(unsigned char p, unsigned short g) override { log("pc", p, -1, g); }
    void receiveAfterTouch(unsigned char p, unsigned short g) override { log("at", p, -1, g); }
    void receivePitchBend(unsigned char a, unsigned char b, unsigned short g) override { log("pb", a, b, g); }
    void receiveSystemExclusive(unsigned char const* d, unsigned int n, unsigned short g) override
    {
        log("sysex", d[0], n, g);
    }
    void receiveSystemCommon(unsigned char const* d, unsigned int n, unsigned short g) override
    {
        log("common", d[0], n, g);
    }
    void receiveRealTimeMessage(unsigned char s, unsigned short g) override { log("rt", s, -1, g); }
    void receiveMetaEvent(unsigned char const* d, unsigned int n, unsigned short g) override
    {
        log("meta", d[0], n, g);
    }

    std::vector<std::string> calls;
    std::vector<unsigned int> eventSizes;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override
    {
        // Noted before the records are read, and without the holder's header, so the figure is the
        // size of the records alone.
        eventSizes.push_back(in->getUsedSize() - MemoryHolder::Header_Size);
        return StreamPortMIDI::receiveMain(sender, type, in, out);
    }

private:
    void log(const char* what, int a, int b, unsigned short g)
    {
        std::string text = std::string(what) + " " + std::to_string(a);
        // A value of 0 is still written, as in "cc 64 0 g10"; the hooks with a single data value
        // pass -1 to leave the second number out.
        if (b >= 0)
            text += " " + std::to_string(b);
        calls.push_back(text + " g" + std::to_string(g));
    }
};

struct StreamPortMIDITest : testing::Test {
    // Members are destroyed in reverse order: source, then sink, then the manager that both were
    // given.
    EventPortManager manager{ConBehave_UseDirectOnly};
    RecordingSink sink{&manager};
    StreamPortMIDI source{&manager};

    void SetUp() override
    {
        ASSERT_EQ(sink.makePublic("MIDI_Part_Channel_0_Snk", nullptr), EvtRes_Success);
        source.setGroupId(10);
    }
    void connectSource()
    {
        ASSERT_EQ(source.connect("MIDI_Part_Channel_0_Snk", "MIDI_Keyboard_0_Src", nullptr, nullptr, 0),
                  EvtRes_Success);
    }
};

} // namespace

TEST_F(StreamPortMIDITest, MessagesTravelAsRecordsWithTheirGroup)
{
    connectSource();
    const unsigned char sysex[] = {0xF0, 0x43, 0x10, 0xF7};
    const unsigned char songPosition[] = {0xF2, 0x10, 0x00};
    const unsigned char meta[] = {0xFF, 0x51, 0x03};
    EXPECT_EQ(source.sendNoteOn(60, 100, 0), StrmRes_Success);
    EXPECT_EQ(sink.eventSizes.back(), 12u); // length, group id, 3 bytes padded
    EXPECT_EQ(source.sendProgramChange(5, 0, 255, 0), StrmRes_Success);
    EXPECT_EQ(source.sendRPN(0, 0, 2, 255, 3), StrmRes_Success);
    EXPECT_EQ(source.sendPitchBend(0, 64, 0), StrmRes_Success);
    EXPECT_EQ(source.sendAfterTouch(9, 0), StrmRes_Success);
    EXPECT_EQ(source.sendPolyAfter(61, 8, 0), StrmRes_Success);
    EXPECT_EQ(source.sendSystemExclusive(sysex, sizeof(sysex), 0), StrmRes_Success);
    EXPECT_EQ(source.sendSystemCommon(songPosition, sizeof(songPosition), 0), StrmRes_Success);
    EXPECT_EQ(source.sendRealTimeMessage(0xF8, 0), StrmRes_Success);
    EXPECT_EQ(source.sendMetaEvent(meta, sizeof(meta), 0), StrmRes_Success);
    // Cut to its first byte, the meta event is a bare 0xFF, which arrives as a real-time message.
    EXPECT_EQ(source.sendMetaEvent(meta, 1, 0), StrmRes_Success);
    EXPECT_EQ(source.sendProgramChange(255, 255, 255, 0), StrmRes_Success); // nothing to send
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"on 60 100 g10", "pc 5 g10", "cc 101 0 g3", "cc 100 0 g3",
                                                     "cc 6 2 g3", "pb 0 64 g10", "at 9 g10", "poly 61 8 g10",
                                                     "sysex 240 4 g10", "common 242 3 g10", "rt 248 g10",
                                                     "meta 255 3 g10", "rt 255 g10"}));
}

TEST_F(StreamPortMIDITest, DisconnectingReleasesWhatWasLeftSounding)
{
    source.sendNoteOn(40, 100, 7); // before any connection: not counted
    connectSource();
    sink.calls.clear();
    source.sendNoteOn(60, 100, 7);
    source.sendNoteOn(60, 100, 7);
    source.sendNoteOff(60, 0, 7);
    source.sendControlChange(64, 127, 0);
    // Drops the calls made so far, so that the list below holds just what disconnect itself sends.
    sink.calls.clear();
    EXPECT_EQ(source.disconnect(nullptr, nullptr), EvtRes_Success);
    // Note 60 was switched on twice and off once, so one note off is due. Note 40 was not counted
    // and sostenuto was not used, so neither appears.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"cc 64 0 g10", "off 60 0 g7"}));
    EXPECT_EQ(source.getNoteOnCounter(7)[60], 0);
}

TEST_F(StreamPortMIDITest, FiltersHoldBackTheirKinds)
{
    connectSource();
    source.setSendFilter(MIDIFilter_Note);
    EXPECT_EQ(source.sendNoteOn(60, 100, 0), StrmRes_Filtered);
    // A filtered note on must not be counted, or disconnect would release a note the sink did not
    // get.
    EXPECT_EQ(source.getNoteOnCounter(0)[60], 0);
    EXPECT_EQ(source.sendControlChange(121, 0, 0), StrmRes_Success);
    source.setSendFilter(MIDIFilter_Void);

    sink.setReceiveFilter(MIDIFilter_Mode | MIDIFilter_RealClock);
    sink.calls.clear();
    source.sendControlChange(121, 0, 0);
    source.sendControlChange(7, 100, 0);
    source.sendRealTimeMessage(0xF8, 0);
    source.sendRealTimeMessage(0xFA, 0);
    // The sink loses controller 121 and the clock 0xF8, while controller 7 and the start message
    // 0xFA belong to other kinds and come through.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"cc 7 100 g10", "rt 250 g10"}));
}

TEST_F(StreamPortMIDITest, AMessageSentFromWithinASendIsDroppedAndSaysSo)
{
    struct Echoing : RecordingSink {
        using RecordingSink::RecordingSink;
        StreamPortMIDI* back = nullptr;
        unsigned int nested = 0;
        void receiveNoteOn(unsigned char, unsigned char, unsigned short) override
        {
            // Runs while the outer sendNoteOn is still delivering, since direct delivery calls the
            // hook before the send returns.
            nested = back->sendNoteOff(1, 0, 0);
        }
    } echoing(&manager);
    echoing.back = &source;
    ASSERT_EQ(echoing.makePublic("Echoing", nullptr), EvtRes_Success);
    ASSERT_EQ(source.connect("Echoing", "Src", nullptr, nullptr, 0), EvtRes_Success);
    // The outer send still succeeds; the loss of the inner message is reported to the hook that
    // tried to send it.
    EXPECT_EQ(source.sendNoteOn(60, 1, 0), StrmRes_Success);
    EXPECT_EQ(echoing.nested, StrmRes_DoNothing);
}

TEST_F(StreamPortMIDITest, ReceivedRecordsAreBoundedByTheirEvent)
{
    connectSource();
    struct Case {
        std::vector<uint32_t> words; // length, group id, message bytes (one per slot)
        std::vector<std::string> calls;
    };
    // The byte values assume a little-endian host: 0x00403090 lies in memory as 90 30 40 00, a
    // note on for channel 0 with note 48 and velocity 64, then a padding byte. Its length of 5 is
    // 2 for the group id plus 3 message bytes.
    const Case cases[] = {
        {{5, 4, 0x00403091}, {}},                     // note on of channel 1: ignored
        {{1, 4, 0}, {}},                              // length below 2
        {{200, 4, 0x00403090}, {}},                   // runs past the event
        {{5, 4, 0x00403090, 9}, {"on 48 64 g4"}},     // the rest is no record
    };
    for (const Case& c : cases) {
        sink.calls.clear();
        MemoryHolder event(32);
        for (uint32_t word : c.words)
            event.write(word);
        // Sends the hand-made event directly, past the methods that would write well-formed
        // records. The result is success even for a bad record, as the receiving port just stops
        // reading.
        EXPECT_EQ(source.sendServerPort(0, 0, &event, nullptr, 0), EvtRes_Success);
        EXPECT_EQ(sink.calls, c.calls) << c.words[0];
    }
}

TEST_F(StreamPortMIDITest, AddsCollectInThePendingBuffer)
{
    source.addNoteOn(60, 100, 0);
    source.addProgramChange(1, 2, 3, 0);
    source.addRealTimeMessage(0xFE, 0);
    MemoryHolder& pending = source.getPendingBuffer();
    // Five records of 12 bytes make 60: the program change brings two bank records along, and even
    // the one-byte 0xFE is padded to four bytes.
    EXPECT_EQ(pending.getUsedSize() - MemoryHolder::Header_Size, 12u + 3 * 12u + 12u);
    connectSource();
    // Hands over the whole buffer as one event, so a single send yields five hook calls in the
    // order of the adds.
    EXPECT_EQ(source.sendServerPort(0, 0, &pending, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"on 60 100 g10", "cc 0 2 g10", "cc 32 3 g10", "pc 1 g10",
                                                     "rt 254 g10"}));
}
