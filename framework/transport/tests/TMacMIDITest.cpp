/*
 * Checks a TMacMIDI that runs on a VirtualMidiDriver: how it cuts output into packets, which
 * source it listens to, and what it does when a port or the service is not there. The fixture
 * shares one driver between test and transport. The driver records what is sent to the synth,
 * while bytes emitted from a source pass through the transport into a RecordingReader. Input
 * arrives on another thread, so tests wait for the reader or for an idle driver before they
 * compare. Ports are opened by their 1-based place in the driver's lists, and a failed open
 * returns 0.
 */
#include "TransportTestSupport.h"

#include "framework/transport/TMacMIDI.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace TransportTest;
using namespace std::chrono_literals;

namespace {

const MidiEndpoint keyboard{QStringLiteral("Keyboard"), QStringLiteral("Keyboard Out")};
const MidiEndpoint pads{QStringLiteral("Pads"), QStringLiteral("Port 1")};
const MidiEndpoint synth{QStringLiteral("Synth"), QStringLiteral("Synth In")};
const MidiEndpoint cable{QStringLiteral("Cable"), QStringLiteral("There")};
// Shares its device name with the other cable, so only the port name tells the two apart.
const MidiEndpoint cableBack{QStringLiteral("Cable"), QStringLiteral("Back")};

class TMacMIDITest : public testing::Test {
protected:
    std::shared_ptr<VirtualMidiDriver> service = std::make_shared<VirtualMidiDriver>();
    TMacMIDI* transport = nullptr;
    RecordingReader reader;

    void SetUp() override
    {
        // The order sets the numbers that the tests open: keyboard is source 1, pads source 2,
        // synth destination 1.
        service->addSource(keyboard);
        service->addSource(pads);
        service->addDestination(synth);
        transport = new TMacMIDI(nullptr, service);
        transport->registerMIDIobserver(&reader);
    }
    // The transport holds the address of `reader`, so it is released here, before the fixture's
    // members are destroyed.
    void TearDown() override { transport->Release(); }

    bool send(const QByteArray& bytes, unsigned int status = 0)
    {
        return transport->outputData(int(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(bytes.constData()), status);
    }
    // Counts only what reached the synth, in sending order; packets to other destinations do not
    // show up.
    std::vector<int> packetSizes() const
    {
        std::vector<int> sizes;
        for (const auto& packet : service->packets(synth))
            sizes.push_back(int(packet.bytes.size()));
        return sizes;
    }
};

struct PacketCase {
    // Data bytes handed over, without the status byte.
    int length;
    // 0 puts nothing in front of the data. Otherwise the low byte goes out first: 0x1C0 sends
    // 0xC0, so 2 data bytes leave as 3.
    unsigned int status;
    // Expected sizes in order. They add up to the length, plus one when there is a status: 4096
    // bytes after 0xF0 need a second packet of 1.
    std::vector<int> packets;
};

class TMacMIDIPacketTest : public TMacMIDITest, public testing::WithParamInterface<PacketCase> {};

TEST_P(TMacMIDIPacketTest, LongDataLeavesIn4096BytePacketsAtLeast100MsApart)
{
    const PacketCase& c = GetParam();
    ASSERT_NE(transport->openOutput(1), 0u);
    QByteArray data(c.length, 0x22);
    ASSERT_TRUE(send(data, c.status));

    EXPECT_EQ(packetSizes(), c.packets);
    const auto packets = service->packets(synth);
    for (size_t i = 1; i < packets.size(); ++i)
        EXPECT_GE(packets[i].at - packets[i - 1].at, 100ms) << "before packet " << i;
    // Each pause is counted with its length.
    const TMacMIDI::OutputPauses pauses = transport->outputPauses();
    // Pauses lie between packets, not after the last: 8193 bytes leave as 4096, 4096 and 1, with
    // two pauses.
    EXPECT_EQ(pauses.count, c.packets.size() - 1);
    EXPECT_GE(pauses.totalMs, TMacMIDI::pauseBetweenPacketsMs * int64_t(pauses.count));
    QByteArray sent;
    for (const auto& packet : packets)
        sent += packet.bytes;
    EXPECT_EQ(sent, c.status ? char(c.status) + data : data);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TMacMIDIPacketTest,
                         testing::Values(PacketCase{3, 0, {3}}, PacketCase{4096, 0, {4096}},
                                         PacketCase{4097, 0, {4096, 1}}, PacketCase{8193, 0, {4096, 4096, 1}},
                                         PacketCase{4096, 0xF0, {4096, 1}}, PacketCase{2, 0x1C0, {3}}));

TEST_F(TMacMIDITest, SendingFailsWithoutOpenOutputEmptyDataOrAFailingService)
{
    EXPECT_FALSE(send(QByteArray(3, 1)));
    EXPECT_FALSE(transport->lastError().isEmpty());
    // The synth is the only destination, so 0 and 2 lie just outside the valid range on either
    // side.
    EXPECT_EQ(transport->openOutput(0), 0u);
    EXPECT_EQ(transport->openOutput(2), 0u);
    ASSERT_NE(transport->openOutput(1), 0u);
    EXPECT_FALSE(send(QByteArray()));

    service->failSends(1);
    // 5000 bytes would make packets of 4096 and 904. Only one send is set to fail, so an empty
    // list shows that the transport gave up at the first packet.
    EXPECT_FALSE(send(QByteArray(5000, 1)));
    EXPECT_TRUE(packetSizes().empty()); // the second packet never left, though it would have gone through

    transport->closeOutput();
    EXPECT_FALSE(send(QByteArray(3, 1)));
}

TEST_F(TMacMIDITest, ServiceOfWholeMessagesGetsLongSysExWholeOrRefusesItClearly)
{
    service->setWholeMessagesOnly(6000);
    ASSERT_NE(transport->openOutput(1), 0u);
    // 5000 bytes are more than a normal packet but within the driver's limit of 6000, so they
    // leave uncut. The 7000 below exceed the limit and are refused rather than split.
    EXPECT_TRUE(send(sysEx(5000)));
    EXPECT_EQ(packetSizes(), std::vector<int>{5000});

    EXPECT_FALSE(send(sysEx(7000)));
    EXPECT_TRUE(transport->lastError().contains(QStringLiteral("whole messages")));
}

TEST_F(TMacMIDITest, OutputData2SendsOnePacketOfAtMost4096Bytes)
{
    ASSERT_NE(transport->openOutput(1), 0u);
    const QByteArray data(4095, 0x33);
    const auto* raw = reinterpret_cast<const unsigned char*>(data.constData());
    // The length includes the status byte: 0xF0 and 4095 data bytes make 4096, the largest packet
    // taken.
    EXPECT_TRUE(transport->outputData2(4096, raw, 0xF0));
    EXPECT_FALSE(transport->outputData2(4097, raw, 0));
    EXPECT_FALSE(transport->outputData2(0, raw, 0));
    EXPECT_EQ(packetSizes(), std::vector<int>{4096});
}

TEST_F(TMacMIDITest, InputDeliversFromTheChosenSourceOnly)
{
    EXPECT_EQ(transport->openInput(0), 0u);
    EXPECT_EQ(transport->openInput(3), 0u);
    ASSERT_NE(transport->openInput(1), 0u);
    ASSERT_NE(transport->openInput(2), 0u); // the keyboard is disconnected first
    service->emitFrom(keyboard, bytes({0x90, 0x3C, 0x40}));
    // The SysEx comes last, so once it has arrived the note before it has been read too.
    service->emitFrom(pads, bytes({0x90, 0x24, 0x7F, 0xF0, 1, 0xF7}));
    ASSERT_TRUE(reader.waitForSysEx(1));
    EXPECT_EQ(reader.channelMessages(), std::vector<QByteArray>{bytes({0x90, 0x24, 0x7F})});

    transport->closeInput();
    service->emitFrom(pads, bytes({0x80, 0x24, 0}));
    // Nothing is expected to arrive, so there is no delivery to wait for; an idle driver shows
    // that the bytes had their chance.
    ASSERT_TRUE(service->waitIdle(20s));
    EXPECT_EQ(reader.channelMessages().size(), 1u);

    ASSERT_NE(transport->openInput(2), 0u); // a new push thread
    service->emitFrom(pads, bytes({0xF0, 2, 0xF7}));
    // The reader counts from its creation, so 2 means the SysEx from before the close and this
    // one.
    ASSERT_TRUE(reader.waitForSysEx(2));
}

TEST_F(TMacMIDITest, VanishedPortsStopAndFailAndAreFoundAgainByName)
{
    ASSERT_NE(transport->openInput(2), 0u);
    ASSERT_NE(transport->openOutput(1), 0u);

    service->remove(pads);
    service->remove(synth);
    EXPECT_FALSE(send(bytes({0x90, 0x3C, 0x40})));
    EXPECT_TRUE(transport->lastError().contains(synth.identifier()));

    // Back at other positions of the lists: found by their names.
    service->addDestination(MidiEndpoint{QStringLiteral("Other"), QStringLiteral("In")});
    // The synth was destination 1 and is now 2. The send below succeeds without another
    // openOutput.
    service->addDestination(synth);
    service->addSource(pads);
    EXPECT_TRUE(send(bytes({0x90, 0x3C, 0x40})));
    service->emitFrom(pads, bytes({0xF0, 3, 0xF7}));
    ASSERT_TRUE(reader.waitForSysEx(1));
    EXPECT_EQ(reader.sysExMessages()[0], bytes({0xF0, 3, 0xF7}));
}

TEST_F(TMacMIDITest, LongSysExCrossesACableReChunkedBothWays)
{
    service->addCable(cable);
    service->addCable(cableBack);
    service->setChunkSize(100);
    TMacMIDI* other = new TMacMIDI(nullptr, service);
    RecordingReader otherReader;
    other->registerMIDIobserver(&otherReader);
    // Sources: keyboard, pads, the cables; destinations: synth, the cables.
    ASSERT_NE(transport->openOutput(2), 0u);
    // `other` listens to the cable that `transport` sends into, and answers over the second cable,
    // which is destination 3 and source 4.
    ASSERT_NE(other->openInput(3), 0u);
    ASSERT_NE(other->openOutput(3), 0u);
    ASSERT_NE(transport->openInput(4), 0u);

    const QByteArray big = sysEx(65536, 0x55);
    const QByteArray note = bytes({0x90, 0x3C, 0x40});
    // 65,536 bytes are 16 packets of 4096, so the 15 pauses alone take about 1.5 seconds in each
    // direction.
    ASSERT_TRUE(send(big));
    ASSERT_TRUE(send(note));
    ASSERT_TRUE(other->outputData(int(big.size()), big.constData()));
    ASSERT_TRUE(otherReader.waitFor(2));
    ASSERT_TRUE(reader.waitForSysEx(1));
    // Lets stray or doubled deliveries arrive before the exact comparisons below.
    ASSERT_TRUE(service->waitIdle(20s));
    EXPECT_EQ(otherReader.sysExMessages(), std::vector<QByteArray>{big});
    EXPECT_EQ(otherReader.channelMessages(), std::vector<QByteArray>{note});
    EXPECT_EQ(reader.sysExMessages(), std::vector<QByteArray>{big});
    // Has to come before `otherReader` goes out of scope, because the transport was given its
    // address.
    other->Release();
}

TEST_F(TMacMIDITest, PacedDeliveryTakesAsLongAsAMidiCable)
{
    service->setPacing(true);
    ASSERT_NE(transport->openInput(1), 0u);
    const auto before = VirtualMidiDriver::Clock::now();
    service->emitFrom(keyboard, sysEx(1000));
    ASSERT_TRUE(reader.waitForSysEx(1));
    // A byte takes ten bits on the cable with its start and stop bits: 1000 x 10 / 31,250 = 0.32
    // s.
    EXPECT_GE(VirtualMidiDriver::Clock::now() - before, 320ms); // 1,000 bytes at 31,250 baud
}

TEST_F(TMacMIDITest, TransportsMayEndWhilePortsComeAndGo)
{
    std::atomic<bool> stop{false};
    std::thread plugging([&] {
        const MidiEndpoint flaky{QStringLiteral("Flaky"), QStringLiteral("Port")};
        while (!stop) {
            service->addSource(flaky);
            service->remove(flaky);
        }
    });
    // The test passes when no round crashes or hangs. Keep fatal assertions out of this loop: an
    // early return would destroy a thread that is still joinable, which ends the process.
    for (int i = 0; i < 200; ++i) {
        TMacMIDI* shortLived = new TMacMIDI(nullptr, service);
        shortLived->openInput(1);
        shortLived->Release();
    }
    // Must be set before the join, or the plugging loop never ends.
    stop = true;
    plugging.join();
}

TEST(TMacMIDIWithoutServiceTest, EveryOpenFailsAndNothingIsSent)
{
    // The ports are still added below, so the opens fail because of `available()` and not because
    // the lists are empty.
    struct NoService : VirtualMidiDriver {
        bool available() const override { return false; }
    };
    auto service = std::make_shared<NoService>();
    service->addSource(keyboard);
    service->addDestination(synth);
    TMacMIDI* transport = new TMacMIDI(nullptr, service);
    EXPECT_EQ(transport->openInput(1), 0u);
    EXPECT_EQ(transport->openOutput(1), 0u);
    EXPECT_FALSE(transport->outputData(3, "abc"));
    EXPECT_FALSE(transport->lastError().isEmpty());
    transport->Release();
}

} // namespace
