/*
 * Checks that a voice survives the trip through its bulk blocks: a test sets parameters in the
 * served model, lets an executer build the message, feeds it back and looks at the temporary
 * model. The round trips run whole block lists and compare what the blocks carry, while the later
 * tests pin single bytes, bits and refusals. Building and receiving use the same executer objects,
 * and shared.voicePartNum selects the part whose voice they work on.
 */
#include "model/bda/tests/BlockFixture.h"

#include "model/bda/VoiceCommonBlocks.h"
#include "model/bda/VoiceElementBlocks.h"

#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace BlockTest {
namespace {

using namespace CMA_vst_kelta_keltb;
namespace C = VoiceCommonParam8;
namespace E = VoiceElementParam8;

// One object per executer of a voice's blocks, as the creator makes them.
class VoiceBlocksTest : public BlockFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since the executers below are built on the context that
        // BlockFixture provides.
        BlockFixture::SetUp();
        common = std::make_unique<BulkExecuterVoiceCommon>(context, N_VOICE_COMMON_BLOCK_SIZE);
        drumCommon = std::make_unique<BulkExecuterVoiceCommon>(context, D_VOICE_COMMON_BLOCK_SIZE);
        // The reverb, chorus and insertion executers appear in both block lists below, for normal
        // and drum voices alike; the common, controller and arpeggio blocks have a separate drum
        // object. insAB takes the A and the B block with the one size given here.
        rev = std::make_unique<BulkExecuterVoiceCommonRev>(context, N_VOICE_COMMON_REV_BLOCK_SIZE);
        cho = std::make_unique<BulkExecuterVoiceCommonCho>(context, N_VOICE_COMMON_CHO_BLOCK_SIZE);
        insAB = std::make_unique<BulkExecuterVoiceCommonInsAB>(context, N_VOICE_COMMON_INS_A_BLOCK_SIZE);
        insL = std::make_unique<BulkExecuterVoiceCommonInsL>(context, N_VOICE_COMMON_INS_L_BLOCK_SIZE);
        ctrl = std::make_unique<BulkExecuterVoiceCommonCtrl>(context, N_VOICE_COMMON_CTRL_BLOCK_SIZE);
        drumCtrl = std::make_unique<BulkExecuterVoiceCommonCtrl>(context, D_VOICE_COMMON_CTRL_BLOCK_SIZE);
        arp = std::make_unique<BulkExecuterVoiceCommonArp>(context, N_VOICE_COMMON_ARP_BLOCK_SIZE);
        drumArp = std::make_unique<BulkExecuterDrumVoiceCommonArp>(context, D_VOICE_COMMON_ARP_BLOCK_SIZE);
        osc = std::make_unique<BulkExecuterNormalVoiceElmOsc>(context, N_VOICE_ELM_OCS_BLOCK_SIZE);
        filter = std::make_unique<BulkExecuterNormalVoiceElmFilter>(context, N_VOICE_ELM_FILTER_BLOCK_SIZE);
        key = std::make_unique<BulkExecuterDrumVoiceKey>(context, D_VOICE_KEY_BLOCK_SIZE);
    }

    // The blocks of a normal voice, or of a drum voice, in sending order.
    std::vector<Block> normalVoiceBlocks()
    {
        // Each entry joins an executer, the block's three-byte address, its kind and an index. The
        // pointers are borrowed from the fixture's members, so a list must not outlive the test
        // that made it.
        std::vector<Block> blocks{{common.get(), {0x40, 0x00, 0}, NormalVoice_Common, 0},
                                  {rev.get(), {0x40, 0x01, 0}, NormalVoice_Rev, 0},
                                  {cho.get(), {0x40, 0x02, 0}, NormalVoice_Cho, 0},
                                  {insAB.get(), {0x40, 0x03, 0}, NormalVoice_InsA, 0},
                                  {insAB.get(), {0x40, 0x04, 0}, NormalVoice_InsB, 0},
                                  {insL.get(), {0x40, 0x05, 0}, NormalVoice_InsL, 0},
                                  {ctrl.get(), {0x40, 0x06, 0}, NormalVoice_Ctrl, 0},
                                  {arp.get(), {0x40, 0x30, 0}, NormalVoice_Arp, 0}};
        // Each element sends its oscillator block and then its filter block, with the element
        // number both as the middle address byte and as the index. With the 8 blocks above, the
        // list has 8 + 8 x 2 = 24 entries.
        for (unsigned char e = 0; e < 8; ++e) {
            blocks.push_back({osc.get(), {0x41, e, 0}, NormalVoice_ElmOsc, e});
            blocks.push_back({filter.get(), {0x42, e, 0}, NormalVoice_ElmFilter, e});
        }
        return blocks;
    }
    std::vector<Block> drumVoiceBlocks()
    {
        // The controller block has the middle address byte 0x08 here but 0x06 in a normal voice,
        // so one list cannot be had from the other by changing the first byte alone.
        std::vector<Block> blocks{{drumCommon.get(), {0x46, 0x00, 0}, DrumVoice_Common, 0},
                                  {rev.get(), {0x46, 0x01, 0}, DrumVoice_Rev, 0},
                                  {cho.get(), {0x46, 0x02, 0}, DrumVoice_Cho, 0},
                                  {insAB.get(), {0x46, 0x03, 0}, DrumVoice_InsA, 0},
                                  {insAB.get(), {0x46, 0x04, 0}, DrumVoice_InsB, 0},
                                  {insL.get(), {0x46, 0x05, 0}, DrumVoice_InsL, 0},
                                  {drumCtrl.get(), {0x46, 0x08, 0}, DrumVoice_Ctrl, 0},
                                  {drumArp.get(), {0x46, 0x30, 0}, DrumVoice_Arp, 0}};
        for (unsigned char k = 0; k < 73; ++k)
            blocks.push_back({key.get(), {0x47, k, 0}, DrumVoice_Key, k});
        return blocks;
    }

    // Fills everything a voice's blocks read, of the voice of `part`.
    void fillVoice(uint16_t part, unsigned seed)
    {
        VoiceParameterModel& voice = *model->voice(part);
        writeText(voice.common.name, "Round Trip Voice 20!", true);
        fill(voice.common.param8, seed);
        fill(voice.insertion.param8, seed);
        fillEffect(voice.insertion.param16, seed);
        // The insertion's own param16 takes the plain seed and its blocks the ones after it: with
        // seed 7, blocks 0 and 1 get 8 and 9. Blocks stored in each other's place can then show up
        // as a difference.
        for (uint16_t b = 0; b < voice.insertion.blocks.size(); ++b)
            fillEffect(voice.insertion.blocks[b].param16, seed + b + 1);
        // The loop follows the element count the voice has at this moment, so a drum voice has to
        // be initialized as one before this call.
        for (uint16_t e = 0; e < voice.elements.size(); ++e) {
            fill(voice.elements[e].param8, seed + e);
            fill(voice.elements[e].param16, seed + e);
        }
        // The voice's blocks also read reverb, chorus, part EQ and arpeggio, which live in trees
        // beside the voice. Left unfilled, they would be compared on their initial values only.
        MultiParameterModel& multi = *model->multi();
        fillEffect(multi.reverb.param16, seed + 1);
        fill(multi.reverb.param8, seed);
        fillEffect(multi.chorus.param16, seed + 2);
        fill(multi.chorus.param8, seed);
        fill(multi.parts[part].eq.param8, seed);
        fill(model->arpeggio()->common.param8, seed);
        fill(model->arpeggio()->common.param16, seed);
        fill(model->arpeggio()->parts[part].param8, seed);
        fill(model->arpeggio()->parts[part].param16, seed);
    }

    // Everything the blocks carry is equal in the served and the temporary voice.
    void expectVoiceCarried(uint16_t part, bool drum)
    {
        // Both models are only read here, so fillVoice and the receiving of the blocks must have
        // run for the same part first.
        VoiceParameterModel& source = *model->voice(part);
        VoiceParameterModel& received = *temporary->voice(part);
        EXPECT_EQ(text(received.common.name), text(source.common.name));
        // No voice block carries these; a drum voice's common block also
        // leaves out the mode, micro tuning and portamento settings.
        std::set<uint16_t> commonNotCarried{C::ReservedVoiceCategory2Main, C::ReservedRBMode, C::NumberOfElement};
        if (drum) {
            // Both ranges go by parameter number and include their ends, so they rest on the order
            // in which the parameters are numbered. The two pitch bend range limits are kept out
            // of the set and so are still compared for a drum voice.
            for (uint16_t p = C::SameNoteNumberKeyOnAssign; p <= C::LegatoSlope; ++p)
                if (p != C::PitchBendRangeUpper && p != C::PitchBendRangeLower)
                    commonNotCarried.insert(p);
            for (uint16_t p = C::LFOPhase; p <= C::LFORandomSpeedDepth; ++p)
                commonNotCarried.insert(p);
        } else {
            // These two send levels are compared for a drum voice only.
            commonNotCarried.insert({C::InsEFReverbSendLevel, C::InsEFChorusSendLevel});
        }
        expectCarried(source.common.param8, received.common.param8, "common", commonNotCarried);
        expectCarried(source.insertion.param8, received.insertion.param8, "insertion");
        expectCarried(source.insertion.param16, received.insertion.param16, "insertion L");
        for (uint16_t b = 0; b < 2; ++b)
            expectCarried(source.insertion.blocks[b].param16, received.insertion.blocks[b].param16, "insertion A/B");
        // This set matters to normal voices only; drum keys go through expectDrumKeyCarried, which
        // lists what is carried rather than what is not.
        const std::set<uint16_t> elementNotCarried =
            drum ? std::set<uint16_t>{}
                 : std::set<uint16_t>{E::RcvNoteOff,   E::KeyAssign, E::AlternateGroup, E::ElementReverbSendLevel,
                                      E::ElementChorusSendLevel, E::USBAudioOutputSelect};
        // Has to agree with the number of key or element blocks that the two lists above send.
        const uint16_t elements = drum ? 73 : 8;
        for (uint16_t e = 0; e < elements; ++e) {
            if (drum)
                expectDrumKeyCarried(source.elements[e].param8, received.elements[e].param8);
            else
                expectCarried(source.elements[e].param8, received.elements[e].param8, "element", elementNotCarried);
            expectCarried(source.elements[e].param16, received.elements[e].param16, "wave number");
        }
        MultiParameterModel& multi = *model->multi();
        MultiParameterModel& multiReceived = *temporary->multi();
        expectCarried(multi.reverb.param16, multiReceived.reverb.param16, "reverb");
        expectCarried(multi.reverb.param8, multiReceived.reverb.param8, "reverb returns");
        expectCarried(multi.chorus.param16, multiReceived.chorus.param16, "chorus");
        expectCarried(multi.chorus.param8, multiReceived.chorus.param8, "chorus returns");
        expectCarried(multi.parts[part].eq.param8, multiReceived.parts[part].eq.param8, "part EQ");
        auto& arpSource = *model->arpeggio();
        auto& arpReceived = *temporary->arpeggio();
        namespace A = ArpeggioCommonParam8;
        expectCarried(arpSource.common.param8, arpReceived.common.param8, "arpeggio common",
                      {A::Switch, A::SynchroQuantizeValue, A::QuantizeStrengthOffset, A::GateTimeRateOffset,
                       A::VelocityRateOffset, A::SwingOffset});
        expectCarried(arpSource.common.param16, arpReceived.common.param16, "tempo");
        namespace P = ArpeggioPartParam8;
        std::set<uint16_t> arpNotCarried{P::MidiOutSwitch, P::MidiOutChannel, P::ARPNoteMute};
        // ARPFixedSDBD has its place in the drum arpeggio block, at data offset 18; the normal
        // block leaves that byte zero, so the value cannot arrive.
        if (!drum)
            arpNotCarried.insert(P::ARPFixedSDBD);
        expectCarried(arpSource.parts[part].param8, arpReceived.parts[part].param8, "arpeggio part", arpNotCarried);
        expectCarried(arpSource.parts[part].param16, arpReceived.parts[part].param16, "arpeggio assign types");
    }

    // A drum key carries these of its element parameters.
    void expectDrumKeyCarried(Param8& source, Param8& received)
    {
        // Each pair is a first and a last parameter, both included, and equal ends stand for a
        // single one, as with AEGDecay1Level. Parameters outside the pairs are not compared, and a
        // new one numbered inside a pair joins the check by itself.
        const std::vector<std::pair<uint16_t, uint16_t>> carried{
            {E::ElementSwitch, E::WaveSelect},
            {E::RcvNoteOff, E::AlternatePanDepth},
            {E::ElementReverbSendLevel, E::InsertionEffectSwitch},
            {E::ElementLevel, E::LevelVelocitySensitivity},
            {E::AEGAttackTime, E::AEGDecay2Time},
            {E::AEGDecay1Level, E::AEGDecay1Level},
            {E::CoarseTune, E::PitchVelocitySensitivity},
            {E::FilterCutoffFrequency, E::FilterResonanceWidthBand},
            {E::HPFCutoffFrequency, E::HPFCutoffFrequency},
            {E::EQType, E::EQHighGain}};
        for (auto [first, last] : carried)
            for (uint16_t p = first; p <= last; ++p)
                EXPECT_EQ(value(source, p), value(received, p)) << "drum key parameter " << p;
    }

    std::unique_ptr<BulkExecuter> common, drumCommon, rev, cho, insAB, insL, ctrl, drumCtrl, arp, drumArp, osc,
        filter, key;
};

TEST_F(VoiceBlocksTest, ANormalVoiceOfAPartArrivesWholeInAFreshVoice)
{
    constexpr uint16_t part = 3;
    fillVoice(part, 7);
    // Must be set before the dump as well as before receiving. The part is not 0, so an executer
    // that ignored this number would work on the wrong voice and fail the comparison.
    shared.voicePartNum = part;
    JobTools::initTemporaryVoiceModel(temporary, part, true);
    receiveAll(normalVoiceBlocks(), dumpAll(normalVoiceBlocks()));
    expectVoiceCarried(part, false);
}

TEST_F(VoiceBlocksTest, ADrumVoiceArrivesWholeInAFreshVoice)
{
    // Precedes fillVoice, whose element loop goes by the size it finds; expectVoiceCarried later
    // indexes 73 elements in both voices.
    model->voice(0)->initialize(1, true);
    fillVoice(0, 11);
    JobTools::initTemporaryVoiceModel(temporary, 0, false);
    const std::vector<Block> blocks = drumVoiceBlocks();
    // 8 blocks for the voice as a whole and 73 keys make 81. A list of another length ends the
    // test here, before an incomplete trip is judged.
    ASSERT_EQ(blocks.size(), 81u);
    receiveAll(blocks, dumpAll(blocks));
    expectVoiceCarried(0, true);
}

TEST_F(VoiceBlocksTest, ThePartVoiceEqGoesToItsOwnPart)
{
    auto& eq5 = model->multi()->parts[5].eq.param8;
    put<unsigned char>(eq5, MultiPartEqParam8::EQLowGain, 70);
    shared.voicePartNum = 5;
    // The EQ gain is set in the multi tree, under part 5, yet leaves in the voice's common block:
    // byte 46, counted from where the data begins in the message.
    const Bytes message = dump(*common, {0x40, 0, 0}, NormalVoice_Common);
    EXPECT_EQ(message[BulkLayout::Data + 46], 70);
    ASSERT_EQ(receive(*common, {0x40, 0, 0}, NormalVoice_Common, 0, message), BDA_SUCCESS);
    EXPECT_EQ(value(temporary->multi()->parts[5].eq.param8, MultiPartEqParam8::EQLowGain), 70);
    // Part 0 was never given 70, so finding it there would mean the received value had gone to the
    // wrong part.
    EXPECT_NE(value(temporary->multi()->parts[0].eq.param8, MultiPartEqParam8::EQLowGain), 70);
}

// Encodings of the voice blocks: bytes at data offsets and the values they
// stand for, both directions.
TEST_F(VoiceBlocksTest, Encodings)
{
    auto& voice = *model->voice(0);
    auto& eq = model->multi()->parts[0].eq.param8;
    // The two selects share byte 30, the first in the low four bits and the second in the high
    // four: 1 and 2 give 0x21.
    put<unsigned char>(voice.common.param8, C::KnobFunctionSelect1, 1);
    put<unsigned char>(voice.common.param8, C::KnobFunctionSelect2, 2);
    // 182 does not fit in seven bits and is split over two bytes: 182 = 1 x 128 + 54, hence 0x01
    // and 0x36.
    put<unsigned char>(eq, MultiPartEqParam8::EQLowFrequency, 182);
    Bytes data = build(*common, {0x40, 0, 0}, NormalVoice_Common);
    EXPECT_EQ(data[30], 0x21);
    EXPECT_EQ(data[44], 0x01);
    EXPECT_EQ(data[45], 0x36);
    // The same offsets that UnheldBytes lists for NormalVoice_Common; a change to one list needs
    // the other changed too.
    for (unsigned reserved : {20u, 21u, 22u, 23u, 26u, 27u, 28u, 29u, 39u, 47u, 55u, 60u, 61u, 62u, 78u, 79u})
        EXPECT_EQ(data[reserved], 0) << reserved;

    // Only the low bit of the first byte of an 8-bit pair counts.
    data[44] = 0x03;
    data[30] = 0x21;
    // If both set bits of 0x03 counted, the pair would read as 3 x 128 + 54 = 438; with the low
    // bit alone it is 182 again.
    ASSERT_EQ(receiveData(*common, {0x40, 0, 0}, NormalVoice_Common, 0, data), BDA_SUCCESS);
    EXPECT_EQ(value(temporary->multi()->parts[0].eq.param8, MultiPartEqParam8::EQLowFrequency), 182);
    EXPECT_EQ(value(temporary->voice(0)->common.param8, C::KnobFunctionSelect1), 1);
    EXPECT_EQ(value(temporary->voice(0)->common.param8, C::KnobFunctionSelect2), 2);

    // Wave number 8447 is 0x41 0x7F; the controller switches are bits.
    auto& element = voice.elements[0];
    // Split at seven bits like the frequency: 65 x 128 + 127 = 8447.
    put<unsigned short>(element.param16, VoiceElementParam16::WaveNumber, 8447);
    // Bit s belongs to switch s, so 0x25 turns on switches 0, 2 and 5.
    for (uint16_t s = 0; s < 6; ++s)
        put<unsigned char>(element.param8, E::ControllerSet1ElementSw + s, (0x25 >> s) & 1);
    Bytes osc0 = build(*osc, {0x41, 0, 0}, NormalVoice_ElmOsc, 0);
    // The two bytes are checked only if the model kept 8447 after the put; with any other number
    // they would rightly differ.
    if (value(element.param16, VoiceElementParam16::WaveNumber) == 8447) {
        EXPECT_EQ(osc0[2], 0x41);
        EXPECT_EQ(osc0[3], 0x7F);
    }
    EXPECT_EQ(osc0[19], 0x25);
    // The low six bits of 0x5A are the exact opposite of those in 0x25: switches 1, 3 and 4 on, 0,
    // 2 and 5 off. Each switch must therefore arrive changed from the source. Bit 6 is set too,
    // but the loop below stops at bit 5.
    osc0[19] = 0x5A;
    ASSERT_EQ(receiveData(*osc, {0x41, 0, 0}, NormalVoice_ElmOsc, 0, osc0), BDA_SUCCESS);
    for (uint16_t s = 0; s < 6; ++s)
        EXPECT_EQ(value(temporary->voice(0)->elements[0].param8, E::ControllerSet1ElementSw + s), (0x5A >> s) & 1);
}

TEST_F(VoiceBlocksTest, BreakPointsArriveExactlyAndTheCorrectionIsOnAfterwards)
{
    Bytes data = build(*osc, {0x41, 2, 0}, NormalVoice_ElmOsc, 2);
    // The step from 60 down to 40 breaks ascending order, so a correction that forced the points
    // to ascend while they are written would change a value and fail the exact comparison.
    const unsigned char points[] = {60, 40, 80, 100};
    std::copy(points, points + 4, data.begin() + 44);
    ASSERT_EQ(receiveData(*osc, {0x41, 2, 0}, NormalVoice_ElmOsc, 2, data), BDA_SUCCESS);
    auto& element = temporary->voice(0)->elements[2];
    for (uint16_t k = 0; k < 4; ++k)
        EXPECT_EQ(value(element.param8, E::LevelScalingBreakPoint1 + k), points[k]);
    // The exact values alone would also pass with the correction left off, so its state is asked
    // for separately.
    EXPECT_TRUE(element.param8.isCorrectType());
}

TEST_F(VoiceBlocksTest, ReservedBytesOfElementFilterAndDrumArpeggioStayZero)
{
    const Bytes filterData = build(*filter, {0x42, 1, 0}, NormalVoice_ElmFilter, 1);
    for (unsigned reserved : {1u, 7u, 19u, 41u, 57u, 61u})
        EXPECT_EQ(filterData[reserved], 0) << reserved;
    // Set before both builds, so that the same model value gives 1 in the drum block and 0 in the
    // normal one.
    put<unsigned char>(model->arpeggio()->parts[0].param8, ArpeggioPartParam8::ARPFixedSDBD, 1);
    EXPECT_EQ(build(*drumArp, {0x46, 0x30, 0}, DrumVoice_Arp)[18], 1);
    EXPECT_EQ(build(*arp, {0x40, 0x30, 0}, NormalVoice_Arp)[18], 0);
}

TEST_F(VoiceBlocksTest, ADrumControllerBlockLeavesTheLfoAlone)
{
    auto& commonParams = temporary->voice(0)->common.param8;
    // Read before the block is received, because the comparison needs the value from before.
    const unsigned char lfoWave = value(commonParams, C::LFOWave);
    Bytes data(D_VOICE_COMMON_CTRL_BLOCK_SIZE, 5);
    ASSERT_EQ(receiveData(*drumCtrl, {0x46, 8, 0}, DrumVoice_Ctrl, 0, data), BDA_SUCCESS);
    EXPECT_EQ(value(commonParams, C::LFOWave), lfoWave);
    // Shows that the block was really applied; without this, a block that did nothing would pass
    // the LFO check as well.
    EXPECT_EQ(value(commonParams, C::ControllerSet6Source), 5);
}

TEST_F(VoiceBlocksTest, RefusedBlocksChangeNothing)
{
    auto& commonParams = temporary->voice(0)->common.param8;
    const unsigned char volume = value(commonParams, C::Volume);
    // The length 79 is one short of the 80 data bytes used for the same kind at the end of this
    // test. The InsL kind appears twice: insAB refuses the kind itself with the general error,
    // while insL knows it and reports the size.
    expectRefused({
        {common.get(), NormalVoice_Common, 79, BDA_ERROR_MSG_SIZE},
        {arp.get(), NormalVoice_Arp, 85, BDA_ERROR_ALL},
        {insAB.get(), NormalVoice_InsL, 36, BDA_ERROR_ALL}, // not an A/B block type
        {insL.get(), NormalVoice_InsL, 67, BDA_ERROR_MSG_SIZE},
        {osc.get(), NormalVoice_ElmOsc, 87, BDA_ERROR_MSG_SIZE},
        {key.get(), DrumVoice_Key, 45, BDA_ERROR_MSG_SIZE},
    }, Address{0x40, 0, 0});
    EXPECT_EQ(value(commonParams, C::Volume), volume);

    // No temporary set: no model to work on.
    BulkExecuterContext none{&jobs, tools.get(), &shared, nullptr};
    // The data has the full 80 bytes, so the refusal comes from the null temporary in the context
    // and not from the length.
    BulkExecuterVoiceCommon orphan(none, N_VOICE_COMMON_BLOCK_SIZE);
    EXPECT_EQ(receiveData(orphan, {0x40, 0, 0}, NormalVoice_Common, 0, Bytes(80)), BDA_ERROR_ALL);
}

} // namespace
} // namespace BlockTest
