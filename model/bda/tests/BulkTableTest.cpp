/*
 * Tests the BulkTable that the assistant owns, which maps addresses to blocks. A request address
 * is expanded into the blocks that answer it, while a dump address is looked up one block at a
 * time. Dump lookups depend on state: finding a header makes it current, and that decides which
 * data blocks and footers can be found after it. For voices of parts, the bank selects set through
 * the fixture decide the kind of voice set.
 */
#include "model/bda/tests/BdaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace BdaTest;

class BulkTableTest : public BdaFixture {
protected:
    BulkTable& table() { return assistant->table(); }
    // Not a pure query: finding a header makes it the current one, so the order of calls in a test
    // matters.
    BulkBlock* find(unsigned char hi, unsigned char mid, unsigned char lo)
    {
        return table().getBulkBlockForBulkDump(Address(hi, mid, lo));
    }
    // The addresses a request would answer with, or none on failure.
    std::vector<std::vector<unsigned char>> answer(unsigned char hi, unsigned char mid, unsigned char lo, int& result)
    {
        // The holder receives block pointers in sending order, and they are turned into plain
        // addresses so that a failed comparison is readable.
        BulkTable::Holder blocks;
        result = table().getBulkBlockHolderForBulkReq(Address(hi, mid, lo), blocks);
        std::vector<std::vector<unsigned char>> addresses;
        for (BulkBlock* block : blocks)
            addresses.push_back({block->getHi(), block->getMid(), block->getLo()});
        return addresses;
    }
};

TEST_F(BulkTableTest, TheMapHoldsEveryBlockOnce)
{
    // A literal total, so blocks added to or dropped from the map have to be counted here as well.
    EXPECT_EQ(table().blockSum(), 8739u);
}

TEST_F(BulkTableTest, RequestsExpandToTheirWholeDataSet)
{
    // Part 2 gets a drum bank and part 4 a normal one. The same request address 0x0E 0x30 then
    // expands to 83 blocks for part 2 and 26 for part 4.
    setPartBank(2, 0x7F, 0x00);
    setPartBank(4, 0x3F, 0x01);
    struct Case {
        unsigned char hi, mid, lo;
        std::size_t blocks;
    };
    for (const Case& c : {Case{0x0E, 0x0F, 0x00, 26}, Case{0x0E, 0x2F, 0x00, 83}, Case{0x0E, 0x30, 0x02, 83},
                          Case{0x0E, 0x30, 0x04, 26}, Case{0x0E, 0x31, 0x03, 26}, Case{0x0E, 0x5F, 0x00, 43},
                          Case{0x0E, 0x4F, 0x00, 19}, Case{0x0E, 0x41, 0x7F, 19}, Case{0x0E, 0x7F, 0x00, 7},
                          Case{0x0E, 0x60, 0x31, 15}, Case{0x0E, 0x6F, 0x00, 15}, Case{0x00, 0x05, 0x00, 1},
                          Case{0x71, 0x09, 0x00, 1}, Case{0x70, 0x30, 0x00, 1}, Case{0x0C, 0x1F, 0x7F, 1},
                          Case{0x51, 0x00, 0x00, 1}}) {
        // Starts at -2, which is neither of the expected results, so a call that leaves it unset
        // is noticed.
        int result = -2;
        const auto addresses = answer(c.hi, c.mid, c.lo, result);
        EXPECT_EQ(result, 0) << std::hex << int(c.mid);
        ASSERT_EQ(addresses.size(), c.blocks) << std::hex << int(c.hi) << ' ' << int(c.mid) << ' ' << int(c.lo);
        // A set requested by its header address is framed by that header and the footer with the
        // same mid and low bytes. The other addresses are answered by one block without a frame.
        if (c.hi == 0x0E) {
            EXPECT_EQ(addresses.front(), (std::vector<unsigned char>{0x0E, c.mid, c.lo}));
            EXPECT_EQ(addresses.back(), (std::vector<unsigned char>{0x0F, c.mid, c.lo}));
        }
        // Drops the current header so that one case cannot influence the next.
        table().clearCurrentHeader();
    }
}

TEST_F(BulkTableTest, AVoiceSetIsSentInTableOrder)
{
    int result = -1;
    const auto addresses = answer(0x0E, 0x0F, 0x00, result);
    ASSERT_EQ(addresses.size(), 26u);
    // The order is not that of rising addresses: after the common blocks, 0x41 and 0x42 alternate,
    // so 0x42 0x00 comes before 0x41 0x01.
    const std::vector<std::vector<unsigned char>> front{{0x0E, 0x0F, 0x00}, {0x40, 0x00, 0x00}, {0x40, 0x01, 0x00},
                                                        {0x40, 0x02, 0x00}, {0x40, 0x03, 0x00}, {0x40, 0x04, 0x00},
                                                        {0x40, 0x05, 0x00}, {0x40, 0x06, 0x00}, {0x40, 0x30, 0x00},
                                                        {0x41, 0x00, 0x00}, {0x42, 0x00, 0x00}, {0x41, 0x01, 0x00}};
    EXPECT_EQ(std::vector(addresses.begin(), addresses.begin() + 12), front);
    // Index 24 is the last data block, since eight pairs fill indices 9 to 24 and the footer
    // follows at 25.
    EXPECT_EQ(addresses[24], (std::vector<unsigned char>{0x42, 0x07, 0x00}));
}

TEST_F(BulkTableTest, RequestsThatCannotBeAnsweredFail)
{
    // Part 3 plays a sample voice and part 5 a bank of no known kind. Both give no blocks, but the
    // sample voice counts as success with 0 and the other as failure with -1, so callers must
    // handle an empty holder after success.
    setPartBank(3, 0x3F, 0x32);
    setPartBank(5, 0x01, 0x02);
    struct Case {
        unsigned char hi, mid, lo;
        int result;
    };
    // A voice block alone, an address outside the map, a footer, a part
    // playing a bank of no known kind; a sample-voice part answers nothing.
    for (const Case& c : {Case{0x40, 0x00, 0x00, -1}, Case{0x7E, 0x00, 0x00, -1}, Case{0x0F, 0x0F, 0x00, -1},
                          Case{0x0E, 0x30, 0x05, -1}, Case{0x0E, 0x30, 0x03, 0}, Case{0x0E, 0x0F, 0x01, -1}}) {
        int result = -2;
        EXPECT_TRUE(answer(c.hi, c.mid, c.lo, result).empty()) << std::hex << int(c.hi) << int(c.mid) << int(c.lo);
        EXPECT_EQ(result, c.result) << std::hex << int(c.hi) << ' ' << int(c.mid) << ' ' << int(c.lo);
    }
}

TEST_F(BulkTableTest, DataBlocksAreFoundOnlyUnderTheHeaderOfTheirSet)
{
    EXPECT_EQ(find(0x40, 0x00, 0x00), nullptr);
    // This lookup is what opens the normal voice set; the same data address was refused just
    // before it.
    ASSERT_NE(find(0x0E, 0x0F, 0x00), nullptr);
    EXPECT_NE(find(0x40, 0x00, 0x00), nullptr);
    EXPECT_EQ(find(0x47, 0x00, 0x00), nullptr) << "a drum key under a normal voice header";
    EXPECT_EQ(find(0x36, 0x00, 0x00), nullptr);
    table().clearCurrentHeader();
    EXPECT_EQ(find(0x40, 0x00, 0x00), nullptr);

    ASSERT_NE(find(0x0E, 0x4F, 0x00), nullptr);
    EXPECT_EQ(find(0x36, 0x00, 0x00), nullptr) << "a multi block under a performance header";
    EXPECT_NE(find(0x31, 0x03, 0x00), nullptr);
    // A new header takes over without clearing the old one first: the multi block refused under
    // the performance header is now found.
    ASSERT_NE(find(0x0E, 0x5F, 0x00), nullptr);
    EXPECT_NE(find(0x36, 0x00, 0x00), nullptr);
    EXPECT_EQ(find(0x01, 0x00, 0x00), nullptr);

    // Blocks that need no header.
    table().clearCurrentHeader();
    for (const Address& free : {Address(0x00, 0x00, 0x00), Address(0x71, 0x28, 0x00), Address(0x70, 0x20, 0x3F),
                                Address(0x11, 0x01, 0x00), Address(0x51, 0x00, 0x00)})
        EXPECT_NE(table().getBulkBlockForBulkDump(free), nullptr);
}

TEST_F(BulkTableTest, AFooterClosesOnlyTheSetItsHeaderOpened)
{
    EXPECT_EQ(find(0x0F, 0x0F, 0x00), nullptr) << "no header";
    // The header's mid and low bytes must both match. A footer for 0x05 is refused without closing
    // the set opened for 0x07, and finding the right footer does not close it either, since the
    // next lookup finds it again.
    ASSERT_NE(find(0x0E, 0x40, 0x07), nullptr);
    EXPECT_EQ(find(0x0F, 0x40, 0x05), nullptr);
    ASSERT_NE(find(0x0F, 0x40, 0x07), nullptr);
    EXPECT_EQ(find(0x0F, 0x40, 0x07)->getBulkBlockType(), BulkBlockType(30));

    // A part's voice whose bank changed kind since its header.
    setPartBank(6, 0x3F, 0x00);
    ASSERT_NE(find(0x0E, 0x30, 0x06), nullptr);
    setPartBank(6, 0x3F, 0x20);
    EXPECT_EQ(find(0x0F, 0x30, 0x06), nullptr);
}

TEST_F(BulkTableTest, APartsBankKindFollowsItsBankSelects)
{
    struct Case {
        unsigned char msb, lsb;
        MixPartBankType kind;
    };
    // Both bytes count: a low byte of 0x00 is normal under 0x3F and 0x00 but drum under 0x7F.
    // Under 0x3F, 0x0B is still normal while 0x0C is already unknown.
    for (const Case& c : {Case{0x3F, 0x00, MixPartBank_Normal}, Case{0x3F, 0x0B, MixPartBank_Normal},
                          Case{0x00, 0x00, MixPartBank_Normal}, Case{0x3F, 0x20, MixPartBank_Drum},
                          Case{0x3F, 0x28, MixPartBank_Drum}, Case{0x7F, 0x00, MixPartBank_Drum},
                          Case{0x3F, 0x3C, MixPartBank_MixingVoice}, Case{0x3F, 0x32, MixPartBank_Sample},
                          Case{0x3F, 0x0C, MixPartBank_Unknown}, Case{0x7F, 0x01, MixPartBank_Unknown}}) {
        setPartBank(9, c.msb, c.lsb);
        EXPECT_EQ(table().getMixPartBankType(9), c.kind) << std::hex << int(c.msb) << ' ' << int(c.lsb);
    }
    // An index of 16 gives the same Unknown as an unlisted bank, so the result does not tell the
    // two apart.
    EXPECT_EQ(table().getMixPartBankType(16), MixPartBank_Unknown);
}

} // namespace
