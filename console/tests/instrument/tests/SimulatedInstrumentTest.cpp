/*
 * Drives a simulated instrument from an editor's side over one virtual MIDI driver and checks both
 * what comes back on the wire and what the instrument's memory then holds. Helpers build the bytes
 * with the console's own message classes, so replies can be compared whole. Because messages are
 * handled asynchronously, a test first waits for a number of received messages or replies, or for
 * instrument and driver to fall idle, before it looks. Expecting no answer needs the idle wait,
 * since an empty list means nothing while work is pending. Expected block layouts are taken from
 * the instrument's memory rather than spelled out.
 */
#include "console/tests/instrument/tests/EditorSideOfTheWire.h"

#include "console/midi/SysExMessages.h"
#include "console/tests/instrument/service/InstrumentReport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>
#include <set>
#include <thread>

using namespace InstrumentSimTest;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

namespace {

// Copies the bytes, so the result outlives the message object it came from.
QByteArray wire(const Midi::MessageSuperClass& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.data()), message.size());
}

// Builds a message that carries an address and device number but no data, as the parameter and
// bulk requests do.
template <typename Message> QByteArray addressed(const InstrumentAddress& address, int device = 0)
{
    Message message;
    message.setAddress(Midi::Address(address[0], address[1], address[2]));
    message.setDeviceNumber(device);
    return wire(message);
}

// With `request` set, the change-request class is built through the base pointer, so both kinds
// are filled by the same code. Empty `data` gives a change with an address alone, which the
// instrument counts as a fault.
QByteArray change(const InstrumentAddress& address, const QByteArray& data, bool request = false)
{
    std::unique_ptr<Midi::CParameterChange> message =
        request ? std::make_unique<Midi::CParameterChangeRequest>() : std::make_unique<Midi::CParameterChange>();
    message->setAddress(Midi::Address(address[0], address[1], address[2]));
    for (char byte : data)
        message->insertData(static_cast<unsigned char>(byte));
    return wire(*message);
}

// Empty `data` is allowed and gives a dump of 13 bytes; the tests use that form for headers,
// footers and the store message.
QByteArray dump(const InstrumentAddress& address, const QByteArray& data)
{
    Midi::CBulkDump message;
    message.setAddress(Midi::Address(address[0], address[1], address[2]));
    for (char byte : data)
        message.insertData(static_cast<unsigned char>(byte));
    // Must follow the last insertion, or the sum would not cover all the data.
    message.updateCheckSum();
    return wire(message);
}

// A block's worth of bytes that differ from block to block.
QByteArray pattern(int size, int seed)
{
    QByteArray data(size, 0);
    // The mask keeps each value a legal MIDI data byte, below 0x80. With seed 4 the block starts
    // at 28, and index 100 gives 128, which wraps to 0. Seeds 128 apart would give the same bytes.
    for (int i = 0; i < size; ++i)
        data[i] = char((seed * 7 + i) & 0x7F);
    return data;
}

// In a bulk dump the address sits at bytes 8 to 10, right before the data at byte 11. The message
// must be at least 11 bytes long; callers check the number of replies first, not their length.
InstrumentAddress dumpAddress(const QByteArray& message)
{
    return {static_cast<unsigned char>(message[8]), static_cast<unsigned char>(message[9]),
            static_cast<unsigned char>(message[10])};
}

bool isAcknowledge(const QByteArray& message)
{
    return Midi::CAcknowledge::isAcknowledge(int(message.size()),
                                             reinterpret_cast<const unsigned char*>(message.constData()));
}

bool checksumFits(const QByteArray& message)
{
    return Midi::CBulkDump::testCheckSum(int(message.size()), message.constData());
}

// Addresses the multi's header block and also serves as the address to request the whole set. The
// matching footer has 0F in place of 0E: 0F 5F 00.
constexpr InstrumentAddress kMultiEdit{0x0E, 0x5F, 0x00};
// Part 1's volume: offset 0x0E in the block at 37 00 00. The middle byte counts parts from 0.
constexpr InstrumentAddress kPartVolume{0x37, 0x00, 0x0E};

// The driver is declared first because the instrument and the editor are both built on it, and the
// editor last because the instrument has to offer its ports before they can be connected.
// Destruction runs the other way round. Each test gets a fresh set of all three.
class SimulatedInstrumentTest : public testing::Test {
protected:
    std::shared_ptr<VirtualMidiDriver> service = std::make_shared<VirtualMidiDriver>();
    SimulatedInstrument instrument{service};
    EditorSideOfTheWire editor{service};

    // Sends one message and answers the `count` replies to it.
    std::vector<QByteArray> ask(const QByteArray& message, std::size_t count = 1)
    {
        // Earlier replies are dropped first, or they would count towards `count` and be taken for
        // the answer.
        editor.clear();
        EXPECT_TRUE(editor.send(message));
        return editor.waitFor(count);
    }
    // What arrives after everything sent has been handled (a generous
    // moment for a reply that should not come).
    std::vector<QByteArray> settled()
    {
        // The instrument is waited for before the driver: while it handles a message it may still
        // hand replies to the driver, so the opposite order could miss one.
        EXPECT_TRUE(instrument.waitIdle(20s));
        EXPECT_TRUE(service->waitIdle(20s));
        return editor.messages();
    }
};

TEST_F(SimulatedInstrumentTest, OffersFourPortsNamedAsTheInstrumentsThatGoWhenUnplugged)
{
    QStringList expected;
    for (int number = 1; number <= 4; ++number)
        expected << QStringLiteral("Orvane KELTA/KELTB Port%1").arg(number);
    // Each port has to appear both as a source and as a destination, and in the same order, since
    // the lists are compared element by element.
    for (auto direction : {Transport_vst_kelta_keltb::MidiDirection::Source,
                           Transport_vst_kelta_keltb::MidiDirection::Destination}) {
        QStringList names;
        for (const MidiEndpoint& endpoint : service->endpoints(direction))
            names << endpoint.identifier();
        EXPECT_EQ(names, expected);
    }
    ASSERT_TRUE(editor.connected());

    instrument.unplug();
    EXPECT_TRUE(service->endpoints(Transport_vst_kelta_keltb::MidiDirection::Source).isEmpty());
    EXPECT_FALSE(editor.send(addressed<Midi::CParameterRequest>({0x70, 0x00, 0x06})));

    instrument.plugIn();
    // A new editor side is made after plugging in, so the test does not rely on the first one
    // finding the returned ports again.
    EditorSideOfTheWire again(service);
    ASSERT_TRUE(again.connected());
    again.send(addressed<Midi::CParameterRequest>({0x70, 0x00, 0x06}));
    EXPECT_EQ(again.waitFor(1).size(), 1u);
}

TEST_F(SimulatedInstrumentTest, AnswersTheIdentityRequestWithItsMemberCodeAndVersion)
{
    instrument.setIdentity({0x12, 0x35}, 3);
    const auto replies = ask(bytes({0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}));
    ASSERT_EQ(replies.size(), 1u);
    const QByteArray& reply = replies[0];
    ASSERT_EQ(reply.size(), 15);
    EXPECT_EQ(reply.left(5), bytes({0xF0, 0x7E, 0x00, 0x06, 0x02}));
    // Bytes 8 and 9 carry the member code as it was set, byte 10 the version.
    EXPECT_EQ(reply.mid(8, 3), bytes({0x12, 0x35, 0x03}));
    EXPECT_EQ(reply.back(), char(0xF7));
}

TEST_F(SimulatedInstrumentTest, AnswersParameterRequestsWithTheBytesAtTheAddress)
{
    instrument.setMode(2);
    // Capturing starts before the first change is sent, so that a complaint printed while writing
    // would show as well as one printed while answering.
    testing::internal::CaptureStderr();
    editor.send(change(kPartVolume, bytes({0x55})));
    editor.send(change({0x00, 0x00, 0x02}, bytes({0x01, 0x7F}))); // a two-byte value
    editor.send(change({0x64, 0x03, 0x00}, bytes({0x05})));       // the part chosen on the panel
    // The changes get no reply to wait for, so the count of received messages shows that they
    // arrived before the requests are sent.
    ASSERT_TRUE(instrument.waitForReceived([](const auto& in) { return in.size() == 3; }, 20s));

    struct Case {
        InstrumentAddress address;
        QByteArray data;
    };
    const Case cases[] = {
        {{0x70, 0x00, 0x06}, bytes({0x00})},       // the active-sense probe
        {kPartVolume, bytes({0x55})},              // written before
        {{0x00, 0x00, 0x02}, bytes({0x01, 0x7F})}, // as wide as it was written
        {{0x70, 0x02, 0x00}, bytes({0x00})},       // a loose value never written
        {{0x0A, 0x00, 0x01}, bytes({0x02})},       // the mode
        {{0x70, 0x06, 0x00}, bytes({0x02})},       // the mode, without a change
        {{0x0A, 0x00, 0x02}, bytes({0x00})},       // the compare mode, never written
        {{0x64, 0x03, 0x00}, bytes({0x05})},       // the part chosen, written before
    };
    for (const Case& c : cases) {
        const auto replies = ask(addressed<Midi::CParameterRequest>(c.address));
        ASSERT_EQ(replies.size(), 1u);
        // The answer to a parameter request is itself a parameter change at the same address, so
        // the whole message is compared, width of the value included.
        Midi::CParameterChange expected;
        expected.setAddress(Midi::Address(c.address[0], c.address[1], c.address[2]));
        for (char byte : c.data)
            expected.insertData(static_cast<unsigned char>(byte));
        EXPECT_EQ(replies[0], wire(expected)) << int(c.address[0]) << " " << int(c.address[1]);
    }
    // The part volume lies in part 1's block of the multi.
    const auto part = instrument.memory().placeOf(kMultiEdit, {0x37, 0x00, 0x00});
    ASSERT_TRUE(part);
    // The change sent to 37 00 0E must be visible in the block at 37 00 00, at offset 0x0E:
    // addressed values and blocks share one memory.
    EXPECT_EQ(instrument.memory().read(*part).at(0x0E), char(0x55));
    // Only the mode and the part chosen lie in no block, and looking for
    // theirs is no error.
    EXPECT_EQ(instrument.memory().looseAddresses(),
              (std::vector<InstrumentAddress>{{0x0A, 0x00, 0x01}, {0x64, 0x03, 0x00}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SimulatedInstrumentTest, AnswersAModeChangeWithTheNewMode)
{
    // The mode is sent once as a change request and once, below, as a plain change. Both are
    // answered with a plain change that holds the new mode.
    EXPECT_EQ(ask(change({0x0A, 0x00, 0x01}, bytes({0x03}), true)), std::vector{change({0x0A, 0x00, 0x01}, bytes({0x03}))});
    EXPECT_EQ(instrument.mode(), 3);
    EXPECT_EQ(ask(change({0x0A, 0x00, 0x01}, bytes({0x00}))), std::vector{change({0x0A, 0x00, 0x01}, bytes({0x00}))});
    EXPECT_EQ(instrument.mode(), 0);
}

TEST_F(SimulatedInstrumentTest, AnswersABulkRequestWithTheTablesBlocksAsMemoryHoldsThem)
{
    const std::vector<BlockPlace> blocks = instrument.memory().answerTo(kMultiEdit);
    // More than two means that there is data between the header and the footer.
    ASSERT_GT(blocks.size(), 2u);
    const auto part4 = instrument.memory().placeOf(kMultiEdit, {0x37, 0x03, 0x00});
    ASSERT_TRUE(part4);
    // Written straight into memory, not over MIDI, so the dump that comes back can only have its
    // bytes from there.
    ASSERT_TRUE(instrument.memory().write(*part4, pattern(part4->size, 4)));

    const auto replies = ask(addressed<Midi::CBulkDumpRequest>(kMultiEdit), blocks.size());
    ASSERT_EQ(replies.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dumpAddress(replies[i]), blocks[i].address);
        // Eleven bytes precede the data, and the checksum and the closing F7 follow it. A block of
        // size 0 therefore still makes a message of 13 bytes.
        EXPECT_EQ(replies[i].size(), 13 + blocks[i].size);
        EXPECT_TRUE(checksumFits(replies[i]));
    }
    EXPECT_EQ(dumpAddress(replies.front()), kMultiEdit);
    EXPECT_EQ(dumpAddress(replies.back()), (InstrumentAddress{0x0F, 0x5F, 0x00}));
    const auto found = std::find_if(replies.begin(), replies.end(), [](const QByteArray& reply) {
        return dumpAddress(reply) == InstrumentAddress{0x37, 0x03, 0x00};
    });
    ASSERT_NE(found, replies.end());
    EXPECT_EQ(found->mid(11, part4->size), pattern(part4->size, 4));
}

TEST_F(SimulatedInstrumentTest, AMultiPartsVoiceIsADrumOrANormalVoiceAsThePartsBankSays)
{
    struct Case {
        unsigned char msb;
        unsigned char lsb;
        unsigned char firstDataHigh; // 0 when nothing answers
    };
    const Case cases[] = {{63, 0, 0x40}, {63, 0x20, 0x46}, {63, 0x28, 0x46}, {127, 0, 0x46}, {63, 0x32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.lsb));
        // Writes bank MSB and LSB of part 3 (index 2) in one go, as two bytes from offset 1. The
        // layout asked for next is that of the same part's voice, 0E 30 02.
        instrument.memory().writeParameter({0x37, 0x02, 0x01}, bytes({c.msb, c.lsb}));
        const auto layout = instrument.memory().answerTo({0x0E, 0x30, 0x02});
        if (c.firstDataHigh == 0) {
            EXPECT_TRUE(layout.empty());
            continue;
        }
        ASSERT_GT(layout.size(), 2u);
        EXPECT_EQ(layout.front().address, (InstrumentAddress{0x0E, 0x30, 0x02}));
        // Entry 0 is the header, so entry 1 is the first data block; its high byte tells the kinds
        // apart, 0x40 for a normal voice and 0x46 for a drum voice.
        EXPECT_EQ(layout[1].address[0], c.firstDataHigh);
        EXPECT_EQ(layout.back().address, (InstrumentAddress{0x0F, 0x30, 0x02}));
    }
}

TEST_F(SimulatedInstrumentTest, OutsideTheVoiceModeAVoiceParameterWritesTheVoiceOfThePartSetControl)
{
    constexpr InstrumentAddress kInsertionA{0x40, 0x03, 0x00};
    constexpr InstrumentAddress kInsertionASpeed{0x40, 0x03, 0x04};
    constexpr InstrumentAddress kNormalVoiceEdit{0x0E, 0x0F, 0x00};
    // Reads the two bytes at offset 4 of the 40 03 00 block within the given set, which is where
    // 40 03 04 lands. It looks into the set directly, so it does not depend on the part selected.
    auto blockOf = [&](const InstrumentAddress& set) {
        const auto place = instrument.memory().placeOf(set, kInsertionA);
        EXPECT_TRUE(place);
        return place ? instrument.memory().read(*place).mid(4, 2) : QByteArray();
    };
    auto partVoice = [](unsigned char part) { return InstrumentAddress{0x0E, 0x30, part}; };
    struct Step {
        unsigned char mode;
        int partSetControl; // -1: none sent
        unsigned char value;
        InstrumentAddress writtenSet;
    };
    // The steps build on each other and must stay in this order: the second sends part 0x14 (20),
    // which is past 15, and so relies on the selection of part 3 made by the first.
    const Step steps[] = {
        {3, 2, 0x11, partVoice(2)},     // a multi mode: part 3's voice
        {3, 0x14, 0x22, partVoice(2)},  // a part past the sixteenth keeps the last
        {2, 0, 0x33, partVoice(0)},     // the other multi mode: part 1's voice
        {0, 3, 0x44, kNormalVoiceEdit}, // the voice mode: the voice being edited
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.value));
        instrument.setMode(step.mode);
        std::vector<QByteArray> messages;
        if (step.partSetControl >= 0)
            messages.push_back(change(kPartSetControl, bytes({step.partSetControl})));
        messages.push_back(change(kInsertionASpeed, bytes({0x00, step.value})));
        // The received list grows over all the steps, so each one waits for its own messages on
        // top of what was there. The first step waits for two, the second for four.
        const std::size_t before = instrument.received().size();
        for (const QByteArray& message : messages)
            editor.send(message);
        ASSERT_TRUE(instrument.waitForReceived(
            [&](const auto& in) { return in.size() == before + messages.size(); }, 20s));
        settled();
        EXPECT_EQ(blockOf(step.writtenSet), bytes({0x00, step.value}));
        // Read by plain address, the value must come from the same voice that the write went to.
        EXPECT_EQ(instrument.memory().readParameter(kInsertionASpeed), bytes({0x00, step.value}));
    }
    // Part 3 still holds the second step's value, so neither the write to part 1 nor the one in
    // the voice mode touched it. Part 2 was never selected and stays at zero.
    EXPECT_EQ(blockOf(partVoice(2)), bytes({0x00, 0x22}));
    EXPECT_EQ(blockOf(partVoice(1)), bytes({0x00, 0x00}));
    EXPECT_TRUE(instrument.faults().empty());
}

TEST_F(SimulatedInstrumentTest, InAMultiModeVoiceBlocksAddressTheVoiceOfThePartThePartSetControlSelects)
{
    const InstrumentAddress lfoDelay{0x42, 0x03, 0x40}; // element 4's LFO key-on delay
    const InstrumentAddress partSet{0x0D, 0x00, 0x00};
    instrument.setMode(3);
    // The editor selects part 3 and changes its voice; a part of 16 or more
    // selects nothing.
    for (const QByteArray& message : {change(partSet, bytes({0x02})), change(lfoDelay, bytes({0x21})),
                                      change(partSet, bytes({0x14})), change(lfoDelay, bytes({0x22}))})
        editor.send(message);
    ASSERT_TRUE(instrument.waitForReceived([](const auto& in) { return in.size() == 4; }, 20s));
    // The second delay overwrote 0x21 in part 3's voice, because the 0x14 sent between them left
    // the selection where it was.
    EXPECT_EQ(instrument.memory().readPartVoiceParameter(2, lfoDelay), bytes({0x22}));
    EXPECT_EQ(instrument.memory().readPartVoiceParameter(0, lfoDelay), bytes({0x00}));
    // A request carries no part either, and is answered from the voice of the part selected, here
    // part 3.
    EXPECT_EQ(ask(addressed<Midi::CParameterRequest>(lfoDelay)),
              std::vector{change(lfoDelay, bytes({0x22}))});

    // The panel tells a change of a part's voice behind its part-set control.
    struct Case {
        std::optional<unsigned char> selected; // on the panel first
        unsigned char value;
        std::vector<QByteArray> told;
    };
    // The first case selects nothing on the panel, so part 3, last chosen by the editor, still
    // applies. In the second the selection itself tells one part-set control and the change puts
    // another in front of its value, which makes three messages.
    const Case cases[] = {
        {std::nullopt, 0x23, {change(partSet, bytes({0x02})), change(lfoDelay, bytes({0x23}))}},
        {0x0F,
         0x24,
         {change(partSet, bytes({0x0F})), change(partSet, bytes({0x0F})), change(lfoDelay, bytes({0x24}))}},
    };
    for (const Case& c : cases) {
        editor.clear();
        if (c.selected)
            instrument.selectPartOnPanel(*c.selected);
        instrument.changeOnPanel(lfoDelay, bytes({c.value}));
        EXPECT_EQ(editor.waitFor(c.told.size()), c.told);
        EXPECT_EQ(instrument.memory().readPartVoiceParameter(c.selected.value_or(2), lfoDelay),
                  bytes({c.value}));
    }
    // The second case wrote part 16 alone, so part 3 keeps the value of the first.
    EXPECT_EQ(instrument.memory().readPartVoiceParameter(2, lfoDelay), bytes({0x23}));

    // In the voice mode they address the voice edit buffer, told alone.
    instrument.setMode(0);
    // Cleared after the mode change, so that only what the panel change tells is compared.
    editor.clear();
    instrument.changeOnPanel(lfoDelay, bytes({0x25}));
    // Waits for everything to settle rather than for one message, so a part-set control sent along
    // would be seen.
    EXPECT_EQ(settled(), std::vector{change(lfoDelay, bytes({0x25}))});
    EXPECT_EQ(instrument.memory().readPartVoiceParameter(15, lfoDelay), bytes({0x24}));
    EXPECT_EQ(instrument.memory().readParameter(lfoDelay), bytes({0x25}));
}

TEST_F(SimulatedInstrumentTest, TakesDumpsIntoMemoryAndAcknowledgesEachSetAndSingleBlock)
{
    const InstrumentAddress user1Voice6{0x0E, 0x0A, 0x05};
    const std::vector<BlockPlace> set = instrument.memory().answerTo(user1Voice6);
    ASSERT_GT(set.size(), 2u);
    // One list holds a whole set, a lone block and a store message. Each block of the set is
    // seeded with its index, so data put into the wrong block would differ.
    std::vector<QByteArray> dumps;
    for (std::size_t i = 0; i < set.size(); ++i)
        dumps.push_back(dump(set[i].address, pattern(set[i].size, int(i))));
    const auto eq = instrument.memory().placeOf(kNoSet, {0x00, 0x20, 0x00});
    ASSERT_TRUE(eq);
    dumps.push_back(dump(eq->address, pattern(eq->size, 99)));
    dumps.push_back(dump({0x11, 0x00, 0x00}, {})); // store to flash

    editor.clear();
    for (const QByteArray& message : dumps)
        editor.send(message);
    const auto replies = editor.waitFor(3);
    // The set earns one acknowledge for all its blocks, the lone block one and the store one.
    // Settling shows that no fourth follows.
    EXPECT_EQ(settled().size(), 3u);
    EXPECT_TRUE(std::all_of(replies.begin(), replies.end(), isAcknowledge));
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(instrument.faults().empty()) << instrument.faults().front().toStdString();
    // Skips the first and last entries, the header and footer.
    for (std::size_t i = 1; i + 1 < set.size(); ++i)
        EXPECT_EQ(instrument.memory().read(set[i]), pattern(set[i].size, int(i))) << i;
    EXPECT_EQ(instrument.memory().read(*eq), pattern(eq->size, 99));
}

TEST_F(SimulatedInstrumentTest, AMixingVoiceComesAndGoesAsTheEditorSendsOrRemovesIt)
{
    const InstrumentAddress mixingVoice3{0x0E, 0x31, 0x02};
    const auto removal = [&] { return ask(addressed<Midi::CBulkDumpRequest>(mixingVoice3), 2); };
    // An absent voice is told as a header directly followed by its footer, with 0x40 added to the
    // low byte: voice 3 has index 0x02, which becomes 0x42. The same pair, sent by the editor,
    // removes the voice.
    const std::vector<QByteArray> absent{dump({0x0E, 0x31, 0x42}, {}), dump({0x0F, 0x31, 0x42}, {})};
    EXPECT_EQ(removal(), absent);

    // Sent whole, it is held and answered with its blocks.
    instrument.memory().setMixingVoiceHeld(2, true);
    const std::vector<BlockPlace> set = instrument.memory().answerTo(mixingVoice3);
    // The voice was marked as held only to learn its layout. It is taken away again so that the
    // dumps below are what brings it in.
    instrument.memory().setMixingVoiceHeld(2, false);
    ASSERT_GT(set.size(), 2u);
    editor.clear();
    for (const BlockPlace& block : set)
        editor.send(dump(block.address, pattern(block.size, 3)));
    EXPECT_TRUE(isAcknowledge(editor.waitFor(1).front()));
    // As many blocks as while it was marked held, not just the header and footer: the dumps alone
    // made the voice present.
    EXPECT_EQ(instrument.memory().answerTo(mixingVoice3).size(), set.size());

    // Sent as a removal, it goes.
    editor.clear();
    for (const QByteArray& message : absent)
        editor.send(message);
    EXPECT_TRUE(isAcknowledge(editor.waitFor(1).front()));
    EXPECT_EQ(removal(), absent);
    EXPECT_TRUE(instrument.faults().empty());
}

TEST_F(SimulatedInstrumentTest, WhatItCannotPlaceIsAFaultAndGetsNoAnswer)
{
    const auto eq = instrument.memory().placeOf(kNoSet, {0x00, 0x20, 0x00});
    ASSERT_TRUE(eq);
    QByteArray spoiled = dump(eq->address, pattern(eq->size, 1));
    // The checksum is the last byte before F7. Adding one always makes it wrong, and the mask
    // keeps it a data byte: 0x7F becomes 0x00.
    spoiled[spoiled.size() - 2] = char((spoiled[spoiled.size() - 2] + 1) & 0x7F);
    const QByteArray cases[] = {
        dump(eq->address, pattern(eq->size + 1, 1)),           // a size the table does not have
        dump({0x00, 0x7E, 0x00}, pattern(8, 1)),               // an address it does not have
        spoiled,                                               // a wrong checksum
        dump({0x0F, 0x0A, 0x05}, {}),                          // a footer with no header
        addressed<Midi::CBulkDumpRequest>({0x70, 0x20, 0x40}), // names beyond the table's
        change({0x37, 0x00, 0x0E}, {}),                        // a change without data
    };
    for (const QByteArray& message : cases)
        editor.send(message);
    EXPECT_TRUE(
        instrument.waitForReceived([&](const auto& in) { return in.size() == std::size(cases); }, 20s));
    EXPECT_TRUE(settled().empty());
    // One fault for each case. The spoiled dump has a valid address and size, so the memory check
    // that follows shows that the checksum alone kept it out.
    EXPECT_EQ(instrument.faults().size(), std::size(cases));
    EXPECT_NE(instrument.memory().read(*eq), pattern(eq->size, 1));
}

TEST_F(SimulatedInstrumentTest, AnswersOnlyItsOwnDeviceNumber)
{
    const QByteArray forDevice1 = addressed<Midi::CParameterRequest>({0x70, 0x00, 0x06}, 1);
    editor.send(forDevice1);
    // A message for another device number is still recorded as received; it is just not answered,
    // and the end of the test shows that it is no fault either.
    EXPECT_TRUE(instrument.waitForReceived([](const auto& in) { return in.size() == 1; }, 20s));
    EXPECT_TRUE(settled().empty());

    instrument.setDeviceNumber(1);
    const auto replies = ask(forDevice1);
    ASSERT_EQ(replies.size(), 1u);
    // The third byte holds the kind of message in its high half and the device number in its low
    // half: 0x10 for a parameter change plus device 1.
    EXPECT_EQ(static_cast<unsigned char>(replies[0][2]), 0x11);
    EXPECT_TRUE(instrument.faults().empty());
}

TEST_F(SimulatedInstrumentTest, SendsHeartbeatsUntilItFallsSilent)
{
    instrument.setHeartbeatPeriod(20ms);
    const QByteArray heartbeat = change({0x70, 0x01, 0x00}, bytes({0x00}));
    const auto beats = editor.waitFor(3);
    ASSERT_GE(beats.size(), 3u);
    EXPECT_TRUE(std::all_of(beats.begin(), beats.end(), [&](const QByteArray& m) { return m == heartbeat; }));

    instrument.setSilent(true);
    // Lets heartbeats already under way arrive before the list is cleared; a late one would
    // otherwise look like a sign of life during the silence.
    ASSERT_TRUE(settled().size() >= 3u);
    editor.clear();
    editor.send(bytes({0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7}));
    // Silence stops the answers, not the receiving: the identity request must arrive and still get
    // no reply.
    EXPECT_TRUE(instrument.waitForReceived([](const auto& in) { return in.size() == 1; }, 20s));
    std::this_thread::sleep_for(200ms); // ten heartbeat periods
    EXPECT_TRUE(settled().empty());

    instrument.setSilent(false);
    EXPECT_EQ(editor.waitFor(1).front(), heartbeat);
}

TEST_F(SimulatedInstrumentTest, CanSpoilTheChecksumOfItsDumps)
{
    instrument.setSpoiledChecksums(true);
    const auto replies = ask(addressed<Midi::CBulkDumpRequest>({0x00, 0x20, 0x00}));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(checksumFits(replies[0]));
}

TEST_F(SimulatedInstrumentTest, PacedItTakesAtLeastTheWireTimeOfBothDirections)
{
    // Set before the clock starts, so that both the request and its replies are paced.
    instrument.setPacing(SimulatedInstrument::kByteTime);
    const QByteArray request = addressed<Midi::CBulkDumpRequest>(kMultiEdit);
    const auto started = SimulatedInstrument::Clock::now();
    const auto replies = ask(request, instrument.memory().answerTo(kMultiEdit).size());
    const auto took = SimulatedInstrument::Clock::now() - started;

    long long bytesOnWire = request.size();
    for (const QByteArray& reply : replies)
        bytesOnWire += reply.size();
    // Only a lower bound is checked, since a loaded machine can make the exchange longer but not
    // shorter.
    EXPECT_GE(took, SimulatedInstrument::kByteTime * bytesOnWire);
    const SimulatedInstrument::Traffic traffic = instrument.traffic();
    EXPECT_EQ(traffic.bytesIn + traffic.bytesOut, bytesOnWire);
}

// The threads of this process by their ids.
std::set<QString> threadIds()
{
    // Linux lists each thread of a process as a directory here, named by its id. The dot entries
    // must be left out, or they would pass for threads.
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {ids.begin(), ids.end()};
}

// A line of a thread's /proc status ("State", "voluntary_ctxt_switches").
QByteArray threadStatus(const QString& id, const QByteArray& key)
{
    QFile file(QStringLiteral("/proc/self/task/%1/status").arg(id));
    // The file cannot be opened once the thread has ended, and the value is then empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The key has to start the line and end at the colon, so "voluntary_ctxt_switches" does not
    // match the "nonvoluntary_ctxt_switches" line.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// The report's watcher sleeps until the instrument receives something:
// idle, it is not woken at all; what the editor sent is told all the same,
// up to its stop.
TEST_F(SimulatedInstrumentTest, TheReportSleepsUntilTheEditorSendsAndTellsWhatItSent)
{
    testing::internal::CaptureStderr();
    const std::set<QString> before = threadIds();
    // Held in an optional so that the test can end the report at a chosen point, before the
    // captured text is read.
    std::optional<InstrumentReport> report(std::in_place, instrument, "watched");
    QString watcher;
    // The watcher is found as the thread that was not there before, which holds only as long as
    // nothing else starts a thread in between.
    for (const QString& id : threadIds())
        if (!before.contains(id))
            watcher = id;
    ASSERT_FALSE(watcher.isEmpty());
    // Waits until the watcher is asleep, so that the switches of its start are not counted as
    // wakings.
    while (!threadStatus(watcher, "State").startsWith('S'))
        std::this_thread::yield();

    const long long woken = threadStatus(watcher, "voluntary_ctxt_switches").toLongLong();
    std::this_thread::sleep_for(300ms); // the idle interval looked at
    // Each sleep of a thread counts as one voluntary switch. A watcher polling every 10 ms would
    // add about 30 in this interval, so the one allowed here cannot hide polling.
    EXPECT_LE(threadStatus(watcher, "voluntary_ctxt_switches").toLongLong() - woken, 1);

    ASSERT_TRUE(editor.send(change(kPartVolume, QByteArray(1, 0x21))));
    ASSERT_TRUE(instrument.waitIdle(20s));
    // Ending the report before reading the capture makes sure that the last message has been told.
    report.reset();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("watched: parameter change 37 00 0e 21"), std::string::npos);
}

// Played for as long as a person's session, the instrument and its service
// keep bounded records of what the editor sent: the service none, the
// instrument the latest, and its report tells each new message once.
TEST_F(SimulatedInstrumentTest, KeptForASessionTheRecordsOfWhatTheEditorSentStayBounded)
{
    service->keepNoRecords();
    instrument.keepReceived(4);
    const auto volume = [](int value) { return change(kPartVolume, QByteArray(1, char(value))); };
    for (int value = 0; value < 20; ++value)
        ASSERT_TRUE(editor.send(volume(value)));
    ASSERT_TRUE(instrument.waitIdle(20s));
    std::vector<QByteArray> kept = instrument.received();
    // Told to keep 4, the instrument may hold up to twice as many, but never fewer than 4 once
    // that many came. Of the 20 sent, the newest must be the last one kept.
    EXPECT_GE(kept.size(), 4u);
    EXPECT_LE(kept.size(), 8u);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), volume(19));
    for (const MidiEndpoint& port : service->endpoints(Transport_vst_kelta_keltb::MidiDirection::Destination))
        EXPECT_TRUE(service->packets(port).empty()) << port.identifier().toStdString();

    testing::internal::CaptureStderr();
    // Starts after the first 20 messages, when the oldest are already forgotten, so it must cope
    // with a record that does not begin at the first message.
    std::optional<InstrumentReport> report(std::in_place, instrument, "kept");
    for (int value = 20; value < 23; ++value)
        ASSERT_TRUE(editor.send(volume(value)));
    ASSERT_TRUE(instrument.waitIdle(20s));
    report.reset();
    const std::string told = testing::internal::GetCapturedStderr();
    const auto timesTold = [&](int value) {
        // The closing newline ties the match to a whole line. Value 20 is looked for as "kept:
        // parameter change 37 00 0e 14".
        const std::string line = "kept: parameter change 37 00 0e " + QByteArray(1, char(value)).toHex().toStdString() + "\n";
        std::size_t times = 0;
        for (std::size_t at = told.find(line); at != std::string::npos; at = told.find(line, at + 1))
            ++times;
        return times;
    };
    // Exactly once each: the record may be trimmed while the report follows it, and that must
    // neither repeat a message nor lose one.
    for (int value = 20; value < 23; ++value)
        EXPECT_EQ(timesTold(value), 1u) << "sent after the report began: " << value;
    EXPECT_EQ(timesTold(0), 0u) << "forgotten before the report began";
    EXPECT_EQ(instrument.received().back(), volume(22));
}

} // namespace
