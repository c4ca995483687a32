/*
 * Checks the records that wave and metronome changes produce for the tone generator. Each updater
 * turns a leaf write into a record of eight bytes, four of code and four of value. Outside a bulk
 * a record goes straight to the bridge as a command, and during a bulk it is collected in the
 * TGInterfaceBuffer instead. The hub's action state makes that choice, so it is set before the
 * writes. Expected codes are taken from the same tables in TG, which leaves the tests to check the
 * element, key bank and value bytes placed around them.
 */
#include "model/cma/transmit/MetronomeParameterUpdater.h"
#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/WaveParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

using TgCommand = RecordingBridge::TgCommand;

class WaveTransmission : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These differ on purpose from the place the tests write to, which is element 0 and key
        // bank 0 of part 0. Key bank 0x123 even lies beyond the two the model holds, so it can
        // reach a record just through this setting.
        wave->setCurrentPart(2);
        wave->setCurrentElement(5);
        wave->setCurrentKeybank(0x123);
    }

    FakeHub hub;
    TGInterfaceBuffer tgiBuffer{12};
    ServedTree<WaveParameterModel> wave{WaveformModelSpec{.partSum = 4, .elementSum = 8, .keybankSum = 2}};
    WaveParameterUpdater updater{hub, tgiBuffer, *wave};
};

TEST_F(WaveTransmission, RecordsNameTheCurrentPartElementAndKeybankAndCarryTheLeafsWidth)
{
    auto& keybank = wave->part(0).element(0).keybank(0);
    keybank.param8.set(60, WaveKeybankParam8::CenterNote, false);
    keybank.param16.set(0x1234, WaveKeybankParam16::WXCCOEF1, false);
    keybank.param32.set(44100, WaveKeybankParam32::SampleRate, false);
    wave->part(0).element(0).common.param16.set(300, WaveCommonParam16::KeybankTotalCount, false);

    const uint8_t centerNote = TG::WK_PARAMETERS8[WaveKeybankParam8::CenterNote][3];
    const uint8_t coefficient = TG::WK_PARAMETERS16[WaveKeybankParam16::WXCCOEF1][3];
    const uint8_t sampleRate = TG::WK_PARAMETERS32[WaveKeybankParam32::SampleRate][3];
    const TgCode total = TG::WC_PARAMETERS[WaveCommonParam16::KeybankTotalCount];
    // The current element 5 and key bank 0x0123 fill bytes 0 to 2. Values stand high byte first at
    // the end: 44100 is 0xAC44 and 300 is 0x012C. The last record comes from a leaf that belongs
    // to no key bank, so bytes 1 and 2 keep the table's code.
    const std::vector<TgCommand> expected = {
        {0xF0000802, {5, 0x01, 0x23, centerNote, 0, 0, 0, 60}},
        {0xF0000802, {5, 0x01, 0x23, coefficient, 0, 0, 0x12, 0x34}},
        {0xF0000802, {5, 0x01, 0x23, sampleRate, 0, 0, 0xAC, 0x44}},
        {0xF0000802, {5, total[1], total[2], total[3], 0, 0, 0x01, 0x2C}},
    };
    EXPECT_EQ(hub.recorder.tgCommands, expected);
    EXPECT_TRUE(hub.recorder.messages.empty());
    EXPECT_EQ(tgiBuffer.recordCount(), 0u);
}

TEST_F(WaveTransmission, AWaveBulkCollectsTheRecordsAndAParameterRequestSendsNone)
{
    auto& keybank = wave->part(0).element(0).keybank(0);
    hub.actionState = ActionStatus_Execut_SendTgiBulkWave;
    keybank.param8.set(61, WaveKeybankParam8::CenterNote, false);
    keybank.param8.set(9, WaveKeybankParam8::Volume, false);
    keybank.param32.set(7, WaveKeybankParam32::WMDIDStartAddressStereoR, false);
    EXPECT_TRUE(hub.recorder.tgCommands.empty());
    // Three writes leave two records, so not each of these leaves has a part in the bulk.
    EXPECT_EQ(tgiBuffer.recordCount(), 2u);

    tgiBuffer.reset();
    // With the action state back to normal, the request source is the one thing left that can hold
    // the record back.
    hub.actionState = ActionStatus_Void;
    hub.source = MessageSource_Request;
    keybank.param8.set(62, WaveKeybankParam8::CenterNote, false);
    EXPECT_TRUE(hub.recorder.tgCommands.empty());
}

class MetronomeTransmission : public ::testing::Test {
protected:
    // The records collected so far, 8 bytes each.
    std::vector<Bytes> collected()
    {
        // Cuts the buffer into steps of eight: record 1 covers bytes 8 to 15. With no records the
        // result is empty.
        std::vector<Bytes> records;
        for (unsigned int r = 0; r < tgiBuffer.recordCount(); ++r)
            records.emplace_back(tgiBuffer.firstRecord() + 8 * r, tgiBuffer.firstRecord() + 8 * r + 8);
        return records;
    }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer tgiBuffer{2052};
    // Part index 16 is the last of 17 and comes back in the command as TgCommand_Voice | 16.
    ServedTree<VoiceParameterModel> metronome{uint16_t{16}, VoiceModelSpec{.partSum = 17, .insertionBlockSum = 2, .elementSum = 8}};
    MetronomeParameterUpdater updater{hub, tgiBuffer, message, *metronome};
};

namespace VC = VoiceCommonParam8;
namespace VE = VoiceElementParam8;

Bytes elementRecord(uint16_t index, uint8_t element, uint8_t value)
{
    // The element number replaces the table's second byte. The value fills just the last byte, so
    // this fits 8-bit leaves.
    const TgCode& code = TG::VE_PARAMETERS8[index];
    return {code[0], element, code[2], code[3], 0, 0, 0, value};
}

Bytes commonRecord(uint16_t index, uint8_t value)
{
    const TgCode& code = TG::VC_PARAMETERS[index];
    return {code[0], code[1], code[2], code[3], 0, 0, 0, value};
}

TEST_F(MetronomeTransmission, OutsideABulkOnlyTheWaveNumberReachesTheToneGeneratorAndNothingIsSent)
{
    metronome->common.param8.set(60, VC::AEGAttackTime, false);
    metronome->elements[1].param8.set(70, VE::AEGAttackTime, false);
    EXPECT_TRUE(hub.recorder.tgCommands.empty());
    EXPECT_EQ(tgiBuffer.recordCount(), 0u);

    // The wave number is split into bytes 6 and 7, so 0x0105 gives 0x01 and 0x05.
    metronome->elements[1].param16.set(0x0105, VoiceElementParam16::WaveNumber, false);
    ASSERT_EQ(hub.recorder.tgCommands.size(), 1u);
    EXPECT_EQ(hub.recorder.tgCommands[0].command, TgCommand_Voice | 16);
    EXPECT_EQ(hub.recorder.tgCommands[0].record[1], 1);
    EXPECT_EQ(hub.recorder.tgCommands[0].record[6], 0x01);
    EXPECT_EQ(hub.recorder.tgCommands[0].record[7], 0x05);
    EXPECT_TRUE(hub.recorder.messages.empty());
}

TEST_F(MetronomeTransmission, DuringABulkElementsGoRelativeToTheCommonValuesAndSwitchGroupsPacked)
{
    // Set before the bulk begins, so these three leave no records but still shift the element
    // values written later.
    metronome->common.param8.set(60, VC::AEGAttackTime, false);
    metronome->common.param8.set(20, VC::AEGDecayTime, false);
    metronome->common.param8.set(200, VC::CutoffFrequency, false);
    hub.actionState = ActionStatus_Execut_SendTgiBulk;
    metronome->common.param8.set(90, VC::Pan, false);
    metronome->common.param8.set(0, VC::MonoPolyMode, false);
    metronome->common.param8.set(1, VC::MonoPolyMode, false);
    metronome->elements[2].param8.set(70, VE::AEGAttackTime, false);
    metronome->elements[2].param8.set(10, VE::AEGDecay1Time, false);
    metronome->elements[2].param8.set(250, VE::FilterCutoffFrequency, false);
    // The switches share one record, which appears under set 6: sets 2 and 6 give bits 1 and 5,
    // 0x02 + 0x20 = 0x22.
    metronome->elements[2].param8.set(1, VE::ControllerSet2ElementSw, false);
    metronome->elements[2].param8.set(1, VE::ControllerSet6ElementSw, false);
    metronome->elements[2].param8.set(33, VE::Pan, false);

    // An element value is added to the common one less 64 and kept within 0 to 255: 70 + 60 - 64 =
    // 66, 10 + 20 - 64 falls below zero and becomes 0, and 250 + 200 - 64 = 386 becomes 255. Pan
    // stays 33 although the common pan is 90.
    const std::vector<Bytes> expected = {
        commonRecord(VC::MonoPolyMode, 0),
        elementRecord(VE::AEGAttackTime, 2, 66),
        elementRecord(VE::AEGDecay1Time, 2, 0),
        elementRecord(VE::FilterCutoffFrequency, 2, 255),
        elementRecord(VE::ControllerSet6ElementSw, 2, 0x22),
        elementRecord(VE::Pan, 2, 33),
    };
    EXPECT_EQ(collected(), expected);
    EXPECT_TRUE(hub.recorder.tgCommands.empty());
    EXPECT_TRUE(hub.recorder.messages.empty());
}

} // namespace
