/*
 * Tests the file dump executer, first its packing of bytes into seven bits and then whole dumps
 * against the fixture's content store. A dump is built from a stored content, received under the
 * address of a destination and kept by the executer. The closing block then writes what was kept
 * into the store, and its result reports on the whole run. Store contents are therefore checked
 * after close(), while keptDumps() shows what is still waiting.
 */
#include "model/bda/tests/BlockFixture.h"

#include "model/bda/FileDumpBlocks.h"

#include "servers/contsrv/clients/ContentTypes.h"

#include <numeric>

namespace BlockTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

TEST(SevenBitPackingTest, GroupsOfSevenBecomeEightWithTheirTopBitsInFront)
{
    struct Case {
        Bytes plain;
        Bytes packed;
    };
    // The leading byte holds the top bits, the first byte's at 0x40, the second's at 0x20 and so
    // on down to the seventh's at 0x01. In the first case bytes one and seven have theirs set,
    // giving 0x40 + 0x01 = 0x41. A short group still gets a leading byte, and empty input packs to
    // nothing.
    const Case cases[] = {
        {{0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF}, {0x41, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x7F}},
        {{0x80}, {0x40, 0x00}},
        {{0x01, 0x82}, {0x20, 0x01, 0x02}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Bytes packed;
        EXPECT_TRUE(BulkExecuterFileDump::encode(c.plain, &packed));
        EXPECT_EQ(packed, c.packed);
        Bytes plain;
        EXPECT_TRUE(BulkExecuterFileDump::decode(c.packed, &plain));
        EXPECT_EQ(plain, c.plain);
    }
    // Eight bytes split into a group of seven and a group of one, so they pack into 8 + 2 = 10
    // bytes.
    Bytes eight(8, 0xF0);
    Bytes packed;
    BulkExecuterFileDump::encode(eight, &packed);
    EXPECT_EQ(packed.size(), 10u);
    for (unsigned char byte : packed)
        EXPECT_LT(byte, 0x80);

    // Nine bytes are one full group of eight and then a leading byte with nothing behind it, which
    // no plain data can produce.
    Bytes lone(9, 0x01);
    Bytes plain;
    EXPECT_FALSE(BulkExecuterFileDump::decode(lone, &plain)) << "a last group of one byte";
    unsigned char group[8];
    // One call takes at most seven bytes, since eight would need nine places and the group has
    // eight.
    EXPECT_FALSE(BulkExecuterFileDump::encode7byteTo8byte(eight.data(), 8, group));
}

// One executer both builds and receives the dumps of a test, so what it keeps from one receive
// carries over to the next until it is closed or dropped.
class FileDumpBlocksTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        // The executer is handed the fixture's context and work, so the base set-up has to run
        // before it.
        executer = std::make_unique<BulkExecuterFileDump>(context, work.get());
    }

    // Every byte value, so that the packing has top bits to carry.
    static std::string allBytes(size_t length)
    {
        // The pattern repeats after 256 bytes, so a string must be at least that long to hold each
        // value; the 300 bytes used below are enough.
        std::string bytes(length, 0);
        for (size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>((i * 7 + 0x80) & 0xFF);
        return bytes;
    }

    // Sends the block that ends a run. It has no data of its own, and the value returned is the
    // outcome of storing whatever was kept.
    uint32_t close(unsigned char mid = 0)
    {
        return receiveData(*executer, {0x11, mid, 0}, FileDump_Close, 0, {});
    }

    // In the blocks these two are addressed as {0x0C, 0x0A, 0x01} and {0x0C, 0x0A, 0x02}.
    static constexpr uint32_t UserVoice5 = 0x3F0901;
    static constexpr uint32_t UserVoice6 = 0x3F0902;
    std::unique_ptr<BulkExecuterFileDump> executer;
};

TEST_F(FileDumpBlocksTest, AUserVoiceTravelsWithItsNameAndDataIntoAnotherSlot)
{
    const std::string payload = allBytes(300);
    add(ContType_Voice, UserVoice5, "Piano", payload);
    // The destination starts with another name and other data, so the test shows both being
    // replaced.
    add(ContType_Voice, UserVoice6, "Old", "old data");

    const Bytes message = dump(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0);
    ASSERT_GT(message.size(), 300u);
    EXPECT_TRUE(Utility_vst_kelta_keltb::isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size())));
    // The count leaves out nine bytes of the message: those up to and including the count itself,
    // and the last two.
    EXPECT_EQ(byteCountOf(message.data()), message.size() - 9);

    // The address given here, and not the one the dump was built with, decides the destination.
    EXPECT_EQ(receive(*executer, {0x0C, 0x0A, 0x02}, static_cast<BulkBlockType>(39), 0, message),
              BDA_SUCCESS_RECEIVED_FILEDUMP);
    EXPECT_EQ(executer->keptDumps(), 1u);
    EXPECT_EQ(close(), BDA_SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH);
    EXPECT_EQ(executer->keptDumps(), 0u);
    const Bytes stored = storedBytes(ContType_Voice, UserVoice6);
    EXPECT_EQ(std::string(stored.begin(), stored.end()), payload);
    EXPECT_EQ(nameOf(ContType_Voice, UserVoice6), "Piano");
}

TEST_F(FileDumpBlocksTest, AnEmptySlotIsFourZerosAndTheClosingBlockCarriesNothing)
{
    // Nothing was added under this number. The four zeros are a two-byte name length of 0 and a
    // two-byte data length of 0, and the count adds four more to make 8.
    const Bytes empty = dump(*executer, {0x0C, 0x0A, 0x03}, static_cast<BulkBlockType>(39), 0);
    EXPECT_EQ(dataOf(empty), Bytes(4, 0));
    EXPECT_EQ(byteCountOf(empty.data()), 8u);
    const Bytes closing = dump(*executer, {0x11, 0x00, 0x00}, FileDump_Close, 0);
    EXPECT_EQ(closing.size(), 13u);
    EXPECT_EQ(byteCountOf(closing.data()), 4u);
}

TEST_F(FileDumpBlocksTest, APresetBankBlockIsRefusedAndDropsWhatWasKept)
{
    add(ContType_Voice, UserVoice5, "Piano", "piano data");
    const Bytes message = dump(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0);
    receive(*executer, {0x0C, 0x0A, 0x02}, static_cast<BulkBlockType>(39), 0, message);
    // Refusing the preset bank block also throws away the good dump received just before, so a
    // later close would have nothing to store.
    EXPECT_EQ(receive(*executer, {0x0C, 0x00, 0x05}, static_cast<BulkBlockType>(37), 0, message), BDA_ERROR_ALL);
    EXPECT_EQ(executer->keptDumps(), 0u);
}

TEST_F(FileDumpBlocksTest, ASecondDumpOfOneContentReplacesTheFirst)
{
    add(ContType_Voice, UserVoice5, "First", "first");
    const Bytes first = dump(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0);
    add(ContType_Voice, UserVoice6, "Second", "second");
    const Bytes second = dump(*executer, {0x0C, 0x0A, 0x02}, static_cast<BulkBlockType>(39), 0);
    receive(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0, first);
    // Both dumps are received under the same address, and kept dumps are held per destination, so
    // the count stays at one and the later data wins.
    receive(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0, second);
    EXPECT_EQ(executer->keptDumps(), 1u);
    close();
    const Bytes stored = storedBytes(ContType_Voice, UserVoice5);
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "second");
}

// The whole block must fit a byte count: data + 4 at most 0x3FFF, so that
// byte 5 of the message stays below 0x80.
TEST_F(FileDumpBlocksTest, TheByteCountLimitCoversTheWholeBlock)
{
    // With an empty name, n bytes make a block of 4 + n + ceil(n / 7) bytes:
    // 14,328 give 0x3FFB, 14,329 give 0x3FFC.
    add(ContType_Voice, UserVoice5, "", allBytes(14328));
    const Bytes largest = dump(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0);
    // 0x3FFB bytes of data plus 4 make 0x3FFF, the largest number two seven-bit bytes can hold, so
    // the high one is 0x7F.
    EXPECT_EQ(byteCountOf(largest.data()), 0x3FFFu);
    EXPECT_EQ(largest[BulkLayout::CountHigh], 0x7F);

    // One byte more gives 0x3FFC + 4 = 0x4000, which needs a fifteenth bit, so building the
    // message must end in an error.
    add(ContType_Voice, UserVoice6, "", allBytes(14329));
    shared.serverModel = true;
    executer->set({0x0C, 0x0A, 0x02}, static_cast<BulkBlockType>(39), 0);
    std::vector<Bytes> messages;
    EXPECT_TRUE(isBdaError(executer->getBulkDumpMessage(messages)));

    // The same limit holds on receipt: one byte above the maximum is refused, while the largest
    // dump built above is accepted.
    EXPECT_EQ(receiveData(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0,
                          Bytes(BulkExecuterFileDump::MaxFileDumpData + 1, 0)),
              BDA_ERROR_ALL);
    EXPECT_EQ(receive(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0, largest),
              BDA_SUCCESS_RECEIVED_FILEDUMP);
}

// A damaged dump is refused before its content is opened for writing, so
// the content keeps its data.
TEST_F(FileDumpBlocksTest, ADamagedDumpLeavesTheContentAsItWas)
{
    add(ContType_Voice, UserVoice5, "Kept", "kept data");
    struct Case {
        const char* what;
        Bytes data;
    };
    // The data is a two-byte name length, the packed name, a two-byte data length and the packed
    // data. The first case announces 16 bytes and brings 2; the second has a full group of eight
    // and one byte over; the third has a one-byte packed name; the last announces 5 name bytes and
    // brings 1.
    const Case cases[] = {
        {"data length past the received bytes", {0x00, 0x00, 0x00, 0x10, 0x00, 0x41}},
        {"a lone last byte of packed data", {0x00, 0x00, 0x00, 0x09, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a lone last byte of packed name", {0x00, 0x01, 0x41, 0x00, 0x02, 0x00, 0x41}},
        {"too short for its name", {0x00, 0x05, 0x41}},
    };
    for (const Case& c : cases) {
        // Receiving just keeps the block and reports success; the damage comes to light when the
        // closing block unpacks it.
        EXPECT_EQ(receiveData(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0, c.data),
                  BDA_SUCCESS_RECEIVED_FILEDUMP)
            << c.what;
        EXPECT_TRUE(isBdaError(close())) << c.what;
        const Bytes stored = storedBytes(ContType_Voice, UserVoice5);
        EXPECT_EQ(std::string(stored.begin(), stored.end()), "kept data") << c.what;
        EXPECT_EQ(nameOf(ContType_Voice, UserVoice5), "Kept") << c.what;
    }
}

// The store holds at most three mixing voices here. A dump refused for
// want of room is not counted, so one removed later in the same run makes
// room for the next.
TEST_F(FileDumpBlocksTest, ARefusedMixingVoiceIsNotCounted)
{
    add(ContType_MultiTemplate, 0, "Multi", "m");
    add(ContType_Voice, UserVoice5, "Piano", "piano data");
    const Bytes voice = dump(*executer, {0x0C, 0x0A, 0x01}, static_cast<BulkBlockType>(39), 0);
    // Redirects any dump to the mixing voice of a part, whose number goes into both the middle
    // address byte and the block index.
    auto toPart = [&](unsigned char part, const Bytes& message) {
        return receive(*executer, {0x0C, static_cast<unsigned char>(0x10 + part), 0x00},
                       static_cast<BulkBlockType>(44), part, message);
    };
    // Parts 0 to 2 use up the three places, which the second run below starts from.
    for (unsigned char part = 0; part < 3; ++part)
        toPart(part, voice);
    ASSERT_EQ(close(), BDA_SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH);
    constexpr uint32_t MixingVoice0 = 0x3F8080;
    ASSERT_TRUE(has(ContType_Voice, MixingVoice0 + 2));

    // The order matters here: part 3 finds no room, the empty dump removes part 0's voice, and
    // part 4 takes the place that became free.
    toPart(3, voice);
    toPart(0, dump(*executer, {0x0C, 0x0A, 0x03}, static_cast<BulkBlockType>(39), 0)); // an empty slot
    toPart(4, voice);
    // The result combines flags, so the one for a full store is masked out before it is compared.
    EXPECT_EQ(close() & BDA_ERROR_MIXING_VOICE_FULL, BDA_ERROR_MIXING_VOICE_FULL);
    EXPECT_FALSE(has(ContType_Voice, MixingVoice0 + 3));
    EXPECT_FALSE(has(ContType_Voice, MixingVoice0));
    EXPECT_TRUE(has(ContType_Voice, MixingVoice0 + 4));
}

TEST_F(FileDumpBlocksTest, ContentNumbersOfTheBlocks)
{
    struct Case {
        Address address;
        uint32_t type;
        unsigned char index;
        uint32_t contentType;
        uint32_t number;
    };
    // For example, type 39 at bank byte 0x0C with index 2 gives 0x3F0B7F: the middle byte is 0x0B
    // and the low byte is taken over from the address.
    const Case cases[] = {
        {{0x0C, 0x03, 0x10}, 37, 3, ContType_Voice, 0x3F0310},  {{0x0C, 0x09, 0x01}, 38, 0, ContType_Voice, 0x000001},
        {{0x0C, 0x0C, 0x7F}, 39, 2, ContType_Voice, 0x3F0B7F},  {{0x0C, 0x20, 0x47}, 40, 0, ContType_Voice, 0x3F2047},
        {{0x0C, 0x28, 0x1F}, 41, 0, ContType_Voice, 0x3F281F},  {{0x0C, 0x21, 0x00}, 42, 0, ContType_Voice, 0x7F0000},
        {{0x0C, 0x31, 0x0F}, 43, 0, ContType_Voice, 0x3F3C0F},  {{0x0C, 0x50, 0x09}, 45, 0, ContType_MultiTemplate, 9},
        {{0x0C, 0x7F, 0x00}, 46, 0, ContType_System, 0},
    };
    for (const Case& c : cases) {
        executer->set(c.address, static_cast<BulkBlockType>(c.type), c.index);
        uint32_t number = 0;
        executer->getContentsNumber(&number);
        EXPECT_EQ(executer->getContentsType(), c.contentType) << c.type;
        EXPECT_EQ(number, c.number) << c.type;
    }
    EXPECT_TRUE(BulkExecuterFileDump::isMixingVoice(ContType_Voice, 0x3F8080));
    // 0x3F3C0F still counts as a mixing voice and 0x3F3C10 does not. The content type matters as
    // well, since a voice's number under another type is refused.
    EXPECT_TRUE(BulkExecuterFileDump::isMixingVoice(ContType_Voice, 0x3F3C0F));
    EXPECT_FALSE(BulkExecuterFileDump::isMixingVoice(ContType_Voice, 0x3F3C10));
    EXPECT_FALSE(BulkExecuterFileDump::isMixingVoice(ContType_MultiTemplate, 0x3F8080));
}

} // namespace
} // namespace BlockTest
