#include "model/bda/ReceivedBlocks.h"
#include "model/bda/tests/BdaTestSupport.h"
#include "model/bda/tests/UnheldBytes.h"

#include "model/bda/BulkTable.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BdaTest {
namespace {

using Bytes = std::vector<unsigned char>;
using UnheldBytes::unheldBytes;

// One data set (or single block) of the instrument: where it lies, the
// edit buffer whose dump gives the editor's values for it, the state in
// which the instrument sends it and the kind of the edit buffer's voice.
struct Place {
    const char* what;
    unsigned char hi, mid, lo;
    unsigned char fromMid, fromLo;
    uint32_t state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    unsigned char editVoiceType = 0;
};

// The whole engine with its own executers: sets built from the model, given
// filler in every byte no parameter holds as the instrument would hold
// them, taken in and built again.
class ReceivedBlocksTest : public BdaFixture {
protected:
    void SetUp() override
    {
        BdaFixture::SetUp();
        makeAssistant(BulkExecuterRegistry::engine());
        // Parts 5 and 7 play a normal voice, part 9 a drum voice.
        setPartBank(5, 0x3F, 0x00);
        setPartBank(7, 0x3F, 0x00);
        setPartBank(9, 0x3F, 0x20);
    }

    std::vector<Bytes> requested(unsigned char hi, unsigned char mid, unsigned char lo)
    {
        bridge->sent.clear();
        request(hi, mid, lo);
        EXPECT_FALSE(bridge->sent.empty()) << std::hex << int(hi) << " " << int(mid) << " " << int(lo);
        return bridge->sent;
    }

    static void resum(Bytes& message)
    {
        message[message.size() - 2] =
            Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
    }

    // The set's messages as the instrument sends them: the edit buffer's
    // dump moved to the set's place, filler in every byte no parameter
    // holds; the filler differs from block to block.
    std::vector<Bytes> asTheInstrumentHoldsIt(const Place& place, unsigned seed)
    {
        hub.state = place.state;
        if (model->voice(0)->voiceType() != place.editVoiceType)
            model->voice(0)->initialize(place.editVoiceType, true);
        // The values of a fresh model are brought into range by going
        // through the model once.
        receiveAll(requested(place.hi, place.fromMid, place.fromLo));
        std::vector<Bytes> messages = requested(place.hi, place.fromMid, place.fromLo);
        // The table finds a set's blocks under the set's header.
        if (place.hi == 0x0E)
            assistant->table().findBulkDumpHeader(Address(place.hi, place.fromMid, place.fromLo));
        for (Bytes& message : messages) {
            const unsigned char hi = message[BulkLayout::AddressHigh];
            if (hi == 0x0E || hi == 0x0F) {
                message[BulkLayout::AddressMid] = place.mid;
                message[BulkLayout::AddressLow] = place.lo;
            } else {
                for (unsigned offset : unheldOf(message)) {
                    EXPECT_LT(BulkLayout::Data + offset, message.size() - 2) << place.what;
                    message[BulkLayout::Data + offset] =
                        static_cast<unsigned char>(1 + (seed * 31 + message.size() + offset * 7) % 0x7E);
                }
            }
            resum(message);
        }
        return messages;
    }

    // The offsets of a data message's block that no parameter holds, its
    // set's header found first.
    const std::vector<unsigned>& unheldOf(const Bytes& message)
    {
        static const std::vector<unsigned> none;
        const BulkBlock* block = assistant->table().getBulkBlockForBulkDump(
            Address(message[BulkLayout::AddressHigh], message[BulkLayout::AddressMid],
                    message[BulkLayout::AddressLow]));
        const auto unheld = unheldBytes().find(block ? block->getBulkBlockType() : BulkBlock_None);
        return unheld == unheldBytes().end() ? none : unheld->second;
    }

    void receiveAll(const std::vector<Bytes>& messages)
    {
        for (const Bytes& message : messages)
            EXPECT_EQ(receive(message), 0u);
    }

    // The first message of `sent` that differs from `held`, as text.
    static std::string firstDifference(const std::vector<Bytes>& held, const std::vector<Bytes>& sent)
    {
        if (held.size() != sent.size())
            return std::to_string(held.size()) + " messages held, " + std::to_string(sent.size()) + " sent";
        for (std::size_t m = 0; m < held.size(); ++m)
            for (std::size_t at = 0; at < held[m].size() && at < sent[m].size(); ++at)
                if (held[m][at] != sent[m][at])
                    return "message " + std::to_string(m) + " byte " + std::to_string(at) + ": held " +
                           std::to_string(held[m][at]) + ", sent " + std::to_string(sent[m][at]);
        return {};
    }
};

constexpr uint32_t kVoiceState = CMA_vst_kelta_keltb::StateTyp_GeneralVoice;
constexpr uint32_t kPerformanceState = CMA_vst_kelta_keltb::StateTyp_GeneralPerformance;

const Place kSets[] = {
    {"normal voice edit buffer", 0x0E, 0x0F, 0x00, 0x0F, 0x00, kVoiceState},
    {"user voice 1-3", 0x0E, 0x0A, 0x03, 0x0F, 0x00, kVoiceState},
    {"user voice 3-127", 0x0E, 0x0C, 0x7F, 0x0F, 0x00, kVoiceState},
    {"drum voice edit buffer", 0x0E, 0x2F, 0x00, 0x2F, 0x00, kVoiceState, 1},
    {"user drum voice 7", 0x0E, 0x28, 0x07, 0x2F, 0x00, kVoiceState, 1},
    {"voice of part 5", 0x0E, 0x30, 0x05, 0x30, 0x05},
    {"drum voice of part 9", 0x0E, 0x30, 0x09, 0x30, 0x09},
    {"multi edit buffer", 0x0E, 0x5F, 0x00, 0x5F, 0x00},
    {"performance edit buffer", 0x0E, 0x4F, 0x00, 0x4F, 0x00, kPerformanceState},
    {"master edit buffer", 0x0E, 0x7F, 0x00, 0x7F, 0x00, JobsTest::FakeHub::Master},
    {"remote edit buffer", 0x0E, 0x6F, 0x00, 0x6F, 0x00, JobsTest::FakeHub::Remote},
};

const Place kSystemBlocks[] = {
    {"system common", 0x00, 0x00, 0x00, 0x00, 0x00},
    {"system A/D part", 0x00, 0x40, 0x00, 0x40, 0x00},
    {"system A/D insertion A", 0x00, 0x03, 0x00, 0x03, 0x00},
    {"system master EQ", 0x00, 0x20, 0x00, 0x20, 0x00},
    {"system master effect", 0x00, 0x21, 0x00, 0x21, 0x00},
    {"sequencer setup", 0x00, 0x05, 0x00, 0x05, 0x00},
};

const Place& setNamed(const std::string& what)
{
    for (const Place& place : kSets)
        if (what == place.what)
            return place;
    ADD_FAILURE() << "no set " << what;
    return kSets[0];
}

TEST_F(ReceivedBlocksTest, EveryBlockGoesBackWithTheBytesNoParameterHoldsAsTheInstrumentSentThem)
{
    unsigned seed = 1;
    for (const Place& place : kSets) {
        const std::vector<Bytes> held = asTheInstrumentHoldsIt(place, seed++);
        receiveAll(held);
        EXPECT_EQ(firstDifference(held, requested(place.hi, place.mid, place.lo)), "") << place.what;
    }
    for (const Place& place : kSystemBlocks) {
        const std::vector<Bytes> held = asTheInstrumentHoldsIt(place, seed++);
        receiveAll(held);
        EXPECT_EQ(firstDifference(held, requested(place.hi, place.mid, place.lo)), "") << place.what;
    }
}

// A set the instrument never sent goes out with zeros where no parameter
// lives, whatever other sets it sent; and what a document keeps of the
// received blocks (their image) gives the same dumps once taken back.
TEST_F(ReceivedBlocksTest, ASetNeverReceivedGoesOutWithZerosAndTheImageKeepsWhatCame)
{
    const Place& partVoice = setNamed("voice of part 5");
    const std::vector<Bytes> held = asTheInstrumentHoldsIt(partVoice, 7);
    receiveAll(held);

    const std::vector<Bytes> neverSent = requested(0x0E, 0x30, 0x07);
    ASSERT_EQ(neverSent.size(), held.size());
    std::size_t checked = 0;
    for (const Bytes& message : neverSent)
        for (unsigned offset : unheldOf(message)) {
            EXPECT_EQ(message[BulkLayout::Data + offset], 0)
                << "block at " << int(message[BulkLayout::AddressHigh]) << " offset " << offset;
            ++checked;
        }
    EXPECT_GT(checked, 0u);

    // The instrument never takes a preset voice back: nothing of one is kept.
    const std::size_t kept = assistant->receivedBlocks().blockSum();
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralVoice;
    for (Bytes message : requested(0x0E, 0x0F, 0x00)) {
        if (message[BulkLayout::AddressHigh] == 0x0E || message[BulkLayout::AddressHigh] == 0x0F) {
            message[BulkLayout::AddressMid] = 0x02;
            message[BulkLayout::AddressLow] = 0x05;
            resum(message);
        }
        receive(message);
    }
    EXPECT_EQ(assistant->receivedBlocks().blockSum(), kept);
    hub.state = partVoice.state;

    ReceivedBlocks& received = assistant->receivedBlocks();
    const std::vector<char> image = received.image();
    received.clear();
    EXPECT_NE(firstDifference(held, requested(0x0E, 0x30, 0x05)), "");
    ASSERT_TRUE(received.takeImage(image));
    EXPECT_EQ(firstDifference(held, requested(0x0E, 0x30, 0x05)), "");
}

// A field the editor changed after the instrument sent its block goes out
// as the editor holds it, in every bit the field carries, while the other
// bits of the same byte stay as the instrument sent them.
TEST_F(ReceivedBlocksTest, AFieldChangedInTheEditorOverwritesWhatTheInstrumentSent)
{
    using namespace CMA_vst_kelta_keltb;
    struct Case {
        const char* what;
        Place set;
        unsigned char blockHi, blockMid; // the block's address, low byte 0
        unsigned offset;
        unsigned char sent; // the byte as the instrument sent it
        std::function<void()> edit;
        unsigned char expected; // the byte as it goes back
    };
    const Case cases[] = {
        {"a part's pitch-bend receive switch off (bit 6); bits 0 and 1 hold nothing",
         setNamed("multi edit buffer"), 0x37, 0x02, 31, 0x7F,
         [&] { model->multi()->parts[2].param8.set(0, MultiPartParam8::ReceivePitchBend, true); }, 0x3F},
        {"part 15's insertion switch off (bit 1); bit 6 holds nothing", setNamed("multi edit buffer"), 0x36,
         0x00, 77, 0x43,
         [&] { model->multi()->parts[15].param8.set(0, MultiPartParam8::InsertionSwitch, true); }, 0x41},
        {"a zone's transmit channel (low nibble); bit 6 holds nothing", setNamed("master edit buffer"), 0x32,
         0x01, 0, 0x4F,
         [&] { model->master()->zone[1].param8.set(3, MasterZoneParam8::TransmitChannel, true); }, 0x43},
    };
    for (const Case& c : cases) {
        std::vector<Bytes> held = asTheInstrumentHoldsIt(c.set, 3);
        for (Bytes& message : held)
            if (message[BulkLayout::AddressHigh] == c.blockHi &&
                message[BulkLayout::AddressMid] == c.blockMid) {
                message[BulkLayout::Data + c.offset] = c.sent;
                resum(message);
            }
        receiveAll(held);
        c.edit();
        std::optional<unsigned char> sent;
        for (const Bytes& message : requested(c.set.hi, c.set.mid, c.set.lo))
            if (message[BulkLayout::AddressHigh] == c.blockHi &&
                message[BulkLayout::AddressMid] == c.blockMid)
                sent = message[BulkLayout::Data + c.offset];
        EXPECT_EQ(sent, std::optional<unsigned char>(c.expected)) << c.what;
    }
}

// A record: set 0E 0A 03, block 40 00 00, `size` data bytes of `fill`.
std::vector<char> record(unsigned size, char fill = 0x11)
{
    std::vector<char> bytes{
        0x0E, 0x0A, 0x03, 0x40, 0x00, 0x00, static_cast<char>(size >> 8), static_cast<char>(size & 0xFF)};
    bytes.insert(bytes.end(), size, fill);
    return bytes;
}

std::vector<char> operator+(std::vector<char> first, const std::vector<char>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(ReceivedBlocksImage, AnImageIsTakenOnlyWhole)
{
    ReceivedBlocks blocks;
    const Address set(0x0E, 0x5F, 0x00);
    const Address block(0x36, 0x00, 0x00);
    const unsigned char kept[4] = {1, 2, 3, 4};
    blocks.keep(set, block, kept, 4);

    const std::vector<char> whole = record(4);
    std::vector<char> highAddress = whole;
    highAddress[4] = static_cast<char>(0x80);
    struct Case {
        const char* what;
        std::vector<char> image;
    };
    const Case refused[] = {
        {"a record head cut short", std::vector<char>(whole.begin(), whole.begin() + 7)},
        {"data cut short", std::vector<char>(whole.begin(), whole.end() - 1)},
        {"a block of no bytes", record(0)},
        {"a block larger than any", record(ReceivedBlocks::kLargestBlock + 1)},
        {"a data byte above 0x7F", record(4, static_cast<char>(0x80))},
        {"an address byte above 0x7F", highAddress},
        {"a block twice", record(4) + record(4, 0x22)},
        {"a whole record and a cut one", record(4) + std::vector<char>{0x0E, 0x0A}},
        {"larger than any image", std::vector<char>(ReceivedBlocks::kLargestImage + 1, 0x01)},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ReceivedBlocks::isImage(c.image)) << c.what;
        EXPECT_FALSE(blocks.takeImage(c.image)) << c.what;
        unsigned char out[4] = {};
        EXPECT_TRUE(blocks.fill(set, block, out, 4)) << c.what << ": what was kept stays";
        EXPECT_EQ(std::vector<unsigned char>(out, out + 4), std::vector<unsigned char>(kept, kept + 4))
            << c.what;
    }

    std::vector<char> otherBlock = record(3, 0x33);
    otherBlock[3] = 0x41;
    const std::vector<char> image = record(ReceivedBlocks::kLargestBlock) + otherBlock;
    ASSERT_TRUE(blocks.takeImage(image));
    EXPECT_EQ(blocks.blockSum(), 2u);
    unsigned char out[4] = {};
    EXPECT_FALSE(blocks.fill(set, block, out, 4)) << "the image replaces what was kept";
    EXPECT_FALSE(blocks.fill(Address(0x0E, 0x0A, 0x03), Address(0x41, 0x00, 0x00), out, 4))
        << "of another size";
    EXPECT_TRUE(blocks.fill(Address(0x0E, 0x0A, 0x03), Address(0x41, 0x00, 0x00), out, 3));
    EXPECT_EQ(out[2], 0x33);
    EXPECT_EQ(blocks.image(), image);

    EXPECT_TRUE(blocks.takeImage({}));
    EXPECT_EQ(blocks.blockSum(), 0u);
}

// Kept blocks never make an image that a document could not read back: a
// new block beyond the bound is not kept, one already kept is still renewed.
TEST(ReceivedBlocksImage, KeptBlocksStayWithinTheLargestImage)
{
    ReceivedBlocks blocks;
    const std::vector<unsigned char> data(ReceivedBlocks::kLargestBlock, 0x05);
    const auto place = [](unsigned n) {
        return Address(static_cast<unsigned char>(n >> 7), static_cast<unsigned char>(n & 0x7F), 0);
    };
    const Address set(0x0E, 0x0A, 0x00);
    unsigned n = 0;
    while (blocks.blockSum() == n && n < 4000)
        blocks.keep(set, place(n++), data.data(), static_cast<unsigned>(data.size()));
    const std::size_t kept = blocks.blockSum();
    EXPECT_LT(kept, 4000u);
    EXPECT_LE(blocks.image().size(), ReceivedBlocks::kLargestImage);
    EXPECT_GT(blocks.image().size() + (ReceivedBlocks::kLargestBlock + 8), ReceivedBlocks::kLargestImage);

    const std::vector<unsigned char> renewed(ReceivedBlocks::kLargestBlock, 0x06);
    blocks.keep(set, place(0), renewed.data(), static_cast<unsigned>(renewed.size()));
    std::vector<unsigned char> out(ReceivedBlocks::kLargestBlock);
    ASSERT_TRUE(blocks.fill(set, place(0), out.data(), static_cast<unsigned>(out.size())));
    EXPECT_EQ(out, renewed);
    EXPECT_TRUE(ReceivedBlocks::isImage(blocks.image()));
}

} // namespace
} // namespace BdaTest
