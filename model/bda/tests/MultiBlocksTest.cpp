/*
 * Sends the blocks of a multi and of a performance out of the model, receives them into a
 * temporary multi and compares the two trees parameter by parameter. A list of blocks pairs an
 * executer with an address, a block type and an index; one executer may stand in many entries, and
 * several serve both lists. The temporary multi has to be initialised before anything is received
 * into it. The remaining tests look at single bytes, at switches that must be cleared first and at
 * blocks that are refused.
 */
#include "model/bda/tests/BlockFixture.h"

#include "model/bda/MultiBlocks.h"
#include "model/bda/PerformanceBlocks.h"
#include "model/bda/VoiceCommonBlocks.h"

#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace BlockTest {
namespace {

using namespace CMA_vst_kelta_keltb;
namespace MC = MultiCommonParam8;
namespace MP = MultiPartParam8;

// The model is the source and the temporary model the destination throughout; the executers are
// made afresh for each test.
class MultiBlocksTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        // Each executer is given the size of its block, which fixes how much it writes and what
        // length it accepts. The same class can thus serve two layouts that differ in length.
        common = std::make_unique<BulkExecuterMultiCommon>(context, MULTI_COMMON_BLOCK_SIZE);
        rev = std::make_unique<BulkExecuterVoiceCommonRev>(context, MULTI_COMMON_REV_BLOCK_SIZE);
        cho = std::make_unique<BulkExecuterVoiceCommonCho>(context, MULTI_COMMON_CHO_BLOCK_SIZE);
        // The A and B insertion blocks share a class, so the two objects differ just in their
        // size; the block type passed along tells them apart.
        insA = std::make_unique<BulkExecuterMultiCommonInsAB>(context, MULTI_COMMON_INS_A_BLOCK_SIZE);
        insB = std::make_unique<BulkExecuterMultiCommonInsAB>(context, MULTI_COMMON_INS_B_BLOCK_SIZE);
        meq = std::make_unique<BulkExecuterMultiCommonMeq>(context, MULTI_COMMON_MEQ_BLOCK_SIZE);
        mef = std::make_unique<BulkExecuterMultiCommonMef>(context, MULTI_COMMON_MEF_BLOCK_SIZE);
        arp = std::make_unique<BulkExecuterMultiCommonArp>(context, MULTI_COMMON_ARP_BLOCK_SIZE);
        part = std::make_unique<BulkExecuterMultiPart>(context, MULTI_PART_BLOCK_SIZE);
        partArp = std::make_unique<BulkExecuterMultiPartArp>(context, MULTI_PART_ARP_BLOCK_SIZE);
        ad = std::make_unique<BulkExecuterMultiPartAd>(context, MULTI_AD_PART_BLOCK_SIZE);
        perfCommon = std::make_unique<BulkExecuterPerfCommon>(context, PERF_COMMON_BLOCK_SIZE);
        // The same class as the multi's arpeggio block, but with the shorter performance size of
        // 13 bytes.
        perfArp = std::make_unique<BulkExecuterMultiCommonArp>(context, PERF_COMMON_ARP_BLOCK_SIZE);
        perfPart = std::make_unique<BulkExecuterPerfPart>(context, PERF_PART_BLOCK_SIZE);
    }

    // Lists 8 common blocks, 16 parts, 16 arpeggio parts and the A/D part, 41 in all.
    std::vector<Block> multiBlocks()
    {
        std::vector<Block> blocks{{common.get(), {0x36, 0x00, 0}, Multi_Common, 0},
                                  {rev.get(), {0x36, 0x01, 0}, Multi_Rev, 0},
                                  {cho.get(), {0x36, 0x02, 0}, Multi_Cho, 0},
                                  {insA.get(), {0x36, 0x03, 0}, Multi_InsA, 0},
                                  {insB.get(), {0x36, 0x04, 0}, Multi_InsB, 0},
                                  {meq.get(), {0x36, 0x10, 0}, Multi_Meq, 0},
                                  {mef.get(), {0x36, 0x11, 0}, Multi_Mef, 0},
                                  {arp.get(), {0x36, 0x30, 0}, Multi_Arp, 0}};
        // The part number is both the middle address byte and the index, and one executer is used
        // for all sixteen parts.
        for (unsigned char p = 0; p < 16; ++p)
            blocks.push_back({part.get(), {0x37, p, 0}, Multi_Part, p});
        for (unsigned char p = 0; p < 16; ++p)
            blocks.push_back({partArp.get(), {0x38, p, 0}, Multi_PartArp, p});
        blocks.push_back({ad.get(), {0x39, 0x40, 0}, Multi_PartAd, 0});
        return blocks;
    }

    // Lists 8 common blocks, 4 parts, 4 arpeggio parts and the A/D part, 17 in all. The effect
    // executers are the multi's own, used here with the performance's addresses and types.
    std::vector<Block> performanceBlocks()
    {
        std::vector<Block> blocks{{perfCommon.get(), {0x30, 0x00, 0}, Perf_Common, 0},
                                  {rev.get(), {0x30, 0x01, 0}, Perf_Rev, 0},
                                  {cho.get(), {0x30, 0x02, 0}, Perf_Cho, 0},
                                  {insA.get(), {0x30, 0x03, 0}, Perf_InsA, 0},
                                  {insB.get(), {0x30, 0x04, 0}, Perf_InsB, 0},
                                  {meq.get(), {0x30, 0x10, 0}, Perf_Meq, 0},
                                  {mef.get(), {0x30, 0x11, 0}, Perf_Mef, 0},
                                  {perfArp.get(), {0x30, 0x30, 0}, Perf_Arp, 0}};
        for (unsigned char p = 0; p < 4; ++p)
            blocks.push_back({perfPart.get(), {0x31, p, 0}, Perf_Part, p});
        for (unsigned char p = 0; p < 4; ++p)
            blocks.push_back({partArp.get(), {0x34, p, 0}, Perf_PartArp, p});
        blocks.push_back({ad.get(), {0x35, 0x40, 0}, Perf_PartAd, 0});
        return blocks;
    }

    // Fills what the multi's blocks read; at most `switchesOn` insertion
    // switches on, as the model allows.
    void fillMulti(unsigned seed)
    {
        MultiParameterModel& multi = *model->multi();
        writeText(multi.common.name, "Round Trip Multi", true);
        fill(multi.common.param8, seed);
        for (uint16_t p = 0; p < multi.parts.size(); ++p) {
            auto& node = multi.parts[p];
            // Picks a pair from the bank table, so the bank is one that the receiving side knows;
            // an unknown one would leave the part's old bank in place. With seed 5, part 0 takes
            // entries 10 and 11, and part 12 wraps round to entries 0 and 1.
            const uint16_t bank = (p + seed) % 17;
            put<unsigned char>(node.voice, MultiPartVoice::BankSelectMsb, voiceBankSelTable[2 * bank]);
            put<unsigned char>(node.voice, MultiPartVoice::BankSelectLsb, voiceBankSelTable[2 * bank + 1]);
            put<unsigned char>(node.voice, MultiPartVoice::ProgramNumber, 0);
            // The insertion switch is kept out of the general fill because the number switched on
            // is limited. It is set by hand on every third part: 0, 3, 6, 9, 12 and 15.
            fill(node.param8, seed + p, {MP::InsertionSwitch});
            put<unsigned char>(node.param8, MP::InsertionSwitch, p % 3 == 0 ? 1 : 0);
            fill(node.eq.param8, seed + p);
        }
        fill(multi.audioInputParts[0].param8, seed, {AudioInputPartParam8::InsertionSwitch});
        // The A/D part has an insertion switch too, so with sixteen parts seven switches are on.
        put<unsigned char>(multi.audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch, 1);
        fillEffect(multi.reverb.param16, seed);
        fill(multi.reverb.param8, seed);
        fillEffect(multi.chorus.param16, seed + 1);
        fill(multi.chorus.param8, seed);
        // Each insertion block gets its own seed, which makes an exchange of the two visible.
        for (uint16_t b = 0; b < multi.adInsertion.blocks.size(); ++b)
            fillEffect(multi.adInsertion.blocks[b].param16, seed + b);
        fill(multi.masterEq.param8, seed);
        fillEffect(multi.masterEffect.param16, seed + 3);
        fill(multi.masterEffect.param8, seed);
        // The arpeggio is a tree of its own beside the multi, yet its values travel in the multi's
        // blocks, so it has to be filled as well.
        fill(model->arpeggio()->common.param8, seed);
        for (uint16_t p = 0; p < model->arpeggio()->parts.size(); ++p) {
            fill(model->arpeggio()->parts[p].param8, seed + p);
            fill(model->arpeggio()->parts[p].param16, seed + p);
        }
    }

    // Shared by both round trips, because the same effect executers serve them. It may be called
    // once all blocks have been received, as the effects are spread over several of them.
    void expectEffectsCarried()
    {
        MultiParameterModel& source = *model->multi();
        MultiParameterModel& received = *temporary->multi();
        expectCarried(source.reverb.param16, received.reverb.param16, "reverb");
        expectCarried(source.reverb.param8, received.reverb.param8, "reverb returns");
        expectCarried(source.chorus.param16, received.chorus.param16, "chorus");
        expectCarried(source.chorus.param8, received.chorus.param8, "chorus returns");
        for (uint16_t b = 0; b < 2; ++b)
            expectCarried(source.adInsertion.blocks[b].param16, received.adInsertion.blocks[b].param16, "A/D insertion");
        // The low-mid shape is the one master EQ parameter exempt from the comparison.
        expectCarried(source.masterEq.param8, received.masterEq.param8, "master EQ", {MasterEqParam8::EQLowMidShape});
        expectCarried(source.masterEffect.param16, received.masterEffect.param16, "master effect");
        expectCarried(source.masterEffect.param8, received.masterEffect.param8, "master effect switch");
        expectCarried(source.audioInputParts[0].param8, received.audioInputParts[0].param8, "A/D part",
                      {AudioInputPartParam8::USBAudioOutputSelect});
    }

    // Kept as base class pointers so that a block list can point to any of them.
    std::unique_ptr<BulkExecuter> common, rev, cho, insA, insB, meq, mef, arp, part, partArp, ad, perfCommon, perfArp,
        perfPart;
};

TEST_F(MultiBlocksTest, AMultiArrivesWholeInAFreshMulti)
{
    fillMulti(5);
    // Starting from a freshly initialised multi means that what matches afterwards came from the
    // blocks.
    JobTools::initTemporaryMultiModel(temporary, 0);
    const std::vector<Block> blocks = multiBlocks();
    ASSERT_EQ(blocks.size(), 41u);
    // All blocks are dumped before the first one is received, so receiving cannot influence what
    // was sent.
    receiveAll(blocks, dumpAll(blocks));

    MultiParameterModel& source = *model->multi();
    MultiParameterModel& received = *temporary->multi();
    // The multi's common block carries few of the common parameters, so the exemptions start as
    // the full set and the five that are carried are taken out again.
    std::set<uint16_t> commonNotCarried;
    for (uint16_t p = 0; p < MC::Sum; ++p)
        commonNotCarried.insert(p);
    for (uint16_t p : {MC::KnobFunctionSelect1, MC::KnobFunctionSelect2, MC::AssignableSwitch1Mode,
                       MC::AssignableSwitch2Mode, MC::ADInputInsertionConnectType})
        commonNotCarried.erase(p);
    EXPECT_EQ(text(received.common.name), text(source.common.name));
    expectCarried(source.common.param8, received.common.param8, "multi common", commonNotCarried);
    for (uint16_t p = 0; p < 16; ++p) {
        expectCarried(source.parts[p].voice, received.parts[p].voice, "part voice");
        // The part switch and the split setting have no place in a multi part block; the
        // performance test below does compare them.
        expectCarried(source.parts[p].param8, received.parts[p].param8, "part", {MP::PartSwitch, MP::SplitHiLo});
        expectCarried(source.parts[p].eq.param8, received.parts[p].eq.param8, "part EQ");
        expectCarried(model->arpeggio()->parts[p].param8, temporary->arpeggio()->parts[p].param8, "arpeggio part");
        expectCarried(model->arpeggio()->parts[p].param16, temporary->arpeggio()->parts[p].param16, "assign types");
    }
    expectCarried(model->arpeggio()->common.param8, temporary->arpeggio()->common.param8, "arpeggio common");
    expectEffectsCarried();
}

TEST_F(MultiBlocksTest, APerformanceArrivesWholeInAFreshMulti)
{
    fillMulti(9);
    JobTools::initTemporaryMultiModel(temporary, 0);
    const std::vector<Block> blocks = performanceBlocks();
    ASSERT_EQ(blocks.size(), 17u);
    receiveAll(blocks, dumpAll(blocks));

    MultiParameterModel& source = *model->multi();
    MultiParameterModel& received = *temporary->multi();
    EXPECT_EQ(text(received.common.name), text(source.common.name));
    // Nine parameters are exempt here, the reverse of the multi, where five are compared and the
    // rest are exempt.
    expectCarried(source.common.param8, received.common.param8, "performance common",
                  {MC::ReservedAssignableKnob1Value, MC::ReservedAssignableKnob2Value, MC::ReservedRBMode,
                   MC::ReservedAssign2ControlNumber, MC::ReservedBCControlNumber, MC::ReservedFC1ControlNumber,
                   MC::ReservedFC2ControlNumber, MC::ReservedAFunc1ControlNumber, MC::ReservedAFunc2ControlNumber});
    // The fill covered all the parts, but a performance has blocks for the first four, so the
    // others are not looked at.
    for (uint16_t p = 0; p < 4; ++p) {
        expectCarried(source.parts[p].voice, received.parts[p].voice, "part voice");
        expectCarried(source.parts[p].param8, received.parts[p].param8, "part");
        expectCarried(source.parts[p].eq.param8, received.parts[p].eq.param8, "part EQ");
        expectCarried(model->arpeggio()->parts[p].param8, temporary->arpeggio()->parts[p].param8, "arpeggio part");
    }
    // The 13-byte arpeggio block ends before "Swing Offset".
    expectCarried(model->arpeggio()->common.param8, temporary->arpeggio()->common.param8, "arpeggio common",
                  {ArpeggioCommonParam8::SwingOffset});
    expectEffectsCarried();
}

TEST_F(MultiBlocksTest, CommonInsertionSwitchesStartFromAllOff)
{
    JobTools::initTemporaryMultiModel(temporary, 0);
    MultiParameterModel& received = *temporary->multi();
    // Part 9 and the A/D part are switched on beforehand. The block names neither, so both must be
    // off afterwards; a receiver that merely added switches would fail.
    put<unsigned char>(received.parts[9].param8, MP::InsertionSwitch, 1);
    put<unsigned char>(received.audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch, 1);
    Bytes data(MULTI_COMMON_BLOCK_SIZE, 0);
    // The switches are one bit per part, with part 0 in the lowest bit of byte 79, so 0x01 leaves
    // part 0 on alone.
    data[79] = 0x01;
    ASSERT_EQ(receiveData(*common, {0x36, 0, 0}, Multi_Common, 0, data), BDA_SUCCESS);
    for (uint16_t p = 0; p < 16; ++p)
        EXPECT_EQ(value(received.parts[p].param8, MP::InsertionSwitch), p == 0 ? 1 : 0) << p;
    EXPECT_EQ(value(received.audioInputParts[0].param8, AudioInputPartParam8::InsertionSwitch), 0);

    Bytes perf(PERF_COMMON_BLOCK_SIZE, 0);
    // In a performance the part bits are in byte 80: 0x05 is binary 0101, so parts 0 and 2 come on
    // while 1 and 3 stay off.
    perf[80] = 0x05;
    ASSERT_EQ(receiveData(*perfCommon, {0x30, 0, 0}, Perf_Common, 0, perf), BDA_SUCCESS);
    for (uint16_t p = 0; p < 4; ++p)
        EXPECT_EQ(value(received.parts[p].param8, MP::InsertionSwitch), (0x05 >> p) & 1) << p;
}

TEST_F(MultiBlocksTest, Encodings)
{
    MultiParameterModel& multi = *model->multi();
    auto& part2 = multi.parts[2];
    // The values are chosen so that each needs more than one byte of seven bits, or shares a byte
    // with another, and a wrong split would show.
    put<unsigned char>(part2.param8, MP::Detune, 0x9A);
    put<unsigned char>(part2.eq.param8, MultiPartEqParam8::EQLowFrequency, 182);
    put<unsigned char>(part2.param8, MP::PartSwitch, 0);
    put<unsigned char>(part2.param8, MP::SplitHiLo, 1);
    put<unsigned short>(model->arpeggio()->parts[2].param16, ArpeggioPartParam16::AssignTypeSF1, 8447);
    put<unsigned char>(multi.common.param8, MC::KnobFunctionSelect1, 1);
    put<unsigned char>(multi.common.param8, MC::KnobFunctionSelect2, 2);

    const Bytes multiPart = build(*part, {0x37, 2, 0}, Multi_Part, 2);
    // A detune of 0x9A appears as 0x09, its upper four bits, followed by 0x1A, its lower seven
    // bits.
    EXPECT_EQ(multiPart[16], 0x09);
    EXPECT_EQ(multiPart[17], 0x1A);
    // An EQ frequency of 182 is split by sevens: 1 * 128 + 54, hence 0x01 and 0x36.
    EXPECT_EQ(multiPart[48], 0x01);
    EXPECT_EQ(multiPart[49], 0x36);
    // These bytes belong to no parameter the block carries and have to go out as zero.
    for (unsigned untouched : {0u, 20u, 23u, 29u, 44u, 47u, 51u, 59u})
        EXPECT_EQ(multiPart[untouched], 0) << untouched;

    // The performance part follows the instrument's performance part
    // addresses: every field from byte 16 on one byte later.
    const Bytes perfPartData = build(*perfPart, {0x31, 2, 0}, Perf_Part, 2);
    // Bytes 0 and 30 show the 0 and 1 given to the part switch and the split setting above, which
    // the multi part leaves out.
    EXPECT_EQ(perfPartData[0], 0);
    EXPECT_EQ(perfPartData[30], 1);
    EXPECT_EQ(perfPartData[17], 0x09);
    EXPECT_EQ(perfPartData[18], 0x1A);
    EXPECT_EQ(perfPartData[49], 0x01);
    EXPECT_EQ(perfPartData[50], 0x36);
    EXPECT_EQ(Bytes(perfPartData.begin() + 1, perfPartData.begin() + 16),
              Bytes(multiPart.begin() + 1, multiPart.begin() + 16));
    // From byte 31 on the performance part is the multi part moved by one; byte 30 is checked by
    // itself because the two blocks differ there.
    EXPECT_EQ(Bytes(perfPartData.begin() + 31, perfPartData.end()), Bytes(multiPart.begin() + 30, multiPart.end()));

    const Bytes arpData = build(*partArp, {0x38, 2, 0}, Multi_PartArp, 2);
    // The assign type is split the same way: 8447 = 65 * 128 + 127, hence 0x41 and 0x7F.
    EXPECT_EQ(arpData[60], 0x41);
    EXPECT_EQ(arpData[61], 0x7F);

    const Bytes commonData = build(*common, {0x36, 0, 0}, Multi_Common, 0);
    // Both knob functions share one byte, the second in the upper half and the first in the lower,
    // so 2 and 1 make 0x21.
    EXPECT_EQ(commonData[30], 0x21);
    // Apart from the offsets named in the condition, the block must be zero, so a value written to
    // a wrong place is caught.
    for (unsigned i = 0; i < commonData.size(); ++i)
        if (i != 30 && i != 63 && i != 64 && i != 75 && (i < 77 || i > 79)) {
            EXPECT_EQ(commonData[i], 0) << i;
        }

    EXPECT_EQ(build(*perfArp, {0x30, 0x30, 0}, Perf_Arp).size(), 13u);
}

TEST_F(MultiBlocksTest, APartBankThatIsNoVoiceBankKeepsThePartsBank)
{
    JobTools::initTemporaryMultiModel(temporary, 0);
    auto& voice = temporary->multi()->parts[4].voice;
    const unsigned char msb = value(voice, MultiPartVoice::BankSelectMsb);
    const unsigned char lsb = value(voice, MultiPartVoice::BankSelectLsb);
    // The block is built from a valid part and then changed in three bytes, so the bank is what
    // sets it apart from an acceptable one.
    Bytes data = build(*part, {0x37, 4, 0}, Multi_Part, 4);
    // 0x11 and 0x22 form no voice bank. The block as a whole still succeeds; just the bank in it
    // is passed over, and the part keeps the pair read above.
    data[1] = 0x11;
    data[2] = 0x22;
    data[3] = 100;
    ASSERT_EQ(receiveData(*part, {0x37, 4, 0}, Multi_Part, 4, data), BDA_SUCCESS);
    EXPECT_EQ(value(voice, MultiPartVoice::BankSelectMsb), msb);
    EXPECT_EQ(value(voice, MultiPartVoice::BankSelectLsb), lsb);
}

TEST_F(MultiBlocksTest, RefusedBlocksChangeNothing)
{
    JobTools::initTemporaryMultiModel(temporary, 0);
    auto& received = temporary->multi()->parts[1].param8;
    // Part 1 is watched because the address used for the refused blocks points to it.
    const unsigned char volume = value(received, MP::Volume);
    // Most cases give a length that does not fit the executer: 13 bytes, for instance, is right
    // for the performance's arpeggio block but too short for the multi's. The insertion case
    // instead pairs the executer with a block type it does not serve, which yields the general
    // error and not the size error.
    expectRefused({
        {part.get(), Multi_Part, 61, BDA_ERROR_MSG_SIZE},
        {perfPart.get(), Perf_Part, 62, BDA_ERROR_MSG_SIZE},
        {perfCommon.get(), Perf_Common, 80, BDA_ERROR_MSG_SIZE},
        {insA.get(), Multi_Meq, 36, BDA_ERROR_ALL},
        {arp.get(), Multi_Arp, 13, BDA_ERROR_MSG_SIZE},
        {partArp.get(), Multi_PartArp, 71, BDA_ERROR_MSG_SIZE},
    }, Address{0x37, 1, 0});
    EXPECT_EQ(value(received, MP::Volume), volume);
}

} // namespace
} // namespace BlockTest
