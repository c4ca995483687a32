/*
 * Tests the additional parameter model: edit and compare modes, initial values, and program and
 * bank steps. Some cases subscribe an updater that logs each change as value@index, so that they
 * can check the order of notifications, or that none came, besides the final values. The step
 * cases set a bank and current number, take a step, and read back the bank and program number it
 * led to.
 */
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using TreeTest::ServedTree;

namespace {

constexpr uint16_t modeEditCompare = ADD::PartParam8::ModeEditCompare;

class Additional : public testing::Test {
protected:
    // Steps count from CurrentNumber, so that is what gets set here; voice() reads ProgramNumber,
    // which is a separate value.
    void setVoice(uint8_t msb, uint8_t lsb, uint8_t current)
    {
        ModelParams<unsigned char>& leaf = additional->voice.param8;
        leaf.set(msb, ADD::VoiceParam8::BankSelectMSB, false);
        leaf.set(lsb, ADD::VoiceParam8::BankSelectLSB, false);
        leaf.set(current, ADD::VoiceParam8::CurrentNumber, false);
    }

    BankProgram voice()
    {
        ModelParams<unsigned char>& leaf = additional->voice.param8;
        return {leaf.value(ADD::VoiceParam8::BankSelectMSB), leaf.value(ADD::VoiceParam8::BankSelectLSB),
                leaf.value(ADD::VoiceParam8::ProgramNumber)};
    }

    // Each test gets a fixture of its own, so changes to this tree do not carry over.
    ServedTree<AdditionalParameterModel> additional;
};

} // namespace

TEST_F(Additional, EditCompareChangesOnlyBetweenNeighbours)
{
    for (EditCompareParam8* leaf : {&additional->common.param8, &additional->parts[7].param8}) {
        std::vector<std::string> log;
        leaf->subscribe(new TreeTest::RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
        // A jump from 0 to 2 is refused: the value stays 0 and no updater hears of it.
        leaf->set(2, modeEditCompare, false);
        EXPECT_EQ(leaf->value(modeEditCompare), 0);
        EXPECT_TRUE(log.empty());
        // Each value is one away from the last, so all four are accepted and logged, at index 2.
        for (unsigned char step : {1, 2, 1, 0})
            leaf->set(step, modeEditCompare, false);
        EXPECT_EQ(log, (std::vector<std::string>{"1@2", "2@2", "1@2", "0@2"}));
    }
}

TEST_F(Additional, InitializeLeavesComparisonThroughEditing)
{
    // Mode 2 can be reached only through 1, hence two writes. The updater is subscribed after
    // them, so the log holds just what initialize() does.
    additional->parts[4].param8.set(1, modeEditCompare, false);
    additional->parts[4].param8.set(2, modeEditCompare, false);
    std::vector<std::string> log;
    additional->parts[4].param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(log), false,
                                          modeEditCompare);
    additional->performance.tryComparison.set(1, false);
    additional->initialize(false);

    // initialize() has to come down from 2 by way of 1, as the leaf takes only neighbouring
    // values.
    EXPECT_EQ(log, (std::vector<std::string>{"1@2", "0@2"}));
    EXPECT_EQ(voice(), (BankProgram{63, 0, 0}));
    EXPECT_EQ(additional->performance.param8.value(ADD::PerfParam8::BankSelectLSB), 64);
    EXPECT_EQ(additional->system.param8.value(ADD::SystemParam8::ClickBeat), 3);
    EXPECT_EQ(additional->system.param8.value(ADD::SystemParam8::AudioVolume), 255);
    EXPECT_EQ(additional->system.param8.value(ADD::SystemParam8::AudioPlaySwitch), 1);
    EXPECT_EQ(additional->hvm.monitor[0].param8.value(ADD::HvmMonitorParam8::OutMeterAdjustmentValue), 10);
    EXPECT_EQ(additional->hvm.monitor[1].param8.value(ADD::HvmMonitorParam8::OutMeterAdjustmentValue), 10);
    EXPECT_EQ(additional->tempo.param16.value(ADD::TempoParam16::InternalTempo), 50);
    // Starts at 1 so that a get() that wrote nothing would fail the check.
    unsigned char comparison = 1;
    additional->performance.tryComparison.get(comparison, false);
    EXPECT_EQ(comparison, 0);
}

TEST_F(Additional, ProgramStepsCrossVoiceBanks)
{
    setVoice(63, 11, 120);
    unsigned char msb = 0, lsb = 0, program = 0;
    // 120 + 10 = 130 runs past the 128 programs of the bank, which leaves program 2 of the next
    // one. That bank has LSB 32, not 12, so LSBs are not consecutive. This overload also hands
    // back the selection it reached.
    EXPECT_TRUE(additional->voice.incrementProgramNumber(msb, lsb, program, 10, true));
    EXPECT_EQ(voice(), (BankProgram{63, 32, 2}));
    EXPECT_EQ((BankProgram{msb, lsb, program}), (BankProgram{63, 32, 2}));

    setVoice(63, 11, 120);
    // Without leave to cross banks the step stops at 127, the end of the bank, and still returns
    // true.
    EXPECT_TRUE(additional->voice.incrementProgramNumber(10, false));
    EXPECT_EQ(voice(), (BankProgram{63, 11, 127}));

    setVoice(127, 0, 0);
    // Nothing follows program 0 of bank 127/0, so even a single step fails.
    EXPECT_FALSE(additional->voice.incrementProgramNumber(1, true));

    setVoice(63, 1, 5);
    // 5 - 10 = -5 falls into the bank before, where it becomes 128 - 5 = 123.
    EXPECT_TRUE(additional->voice.decrementProgramNumber(10, true));
    EXPECT_EQ(voice(), (BankProgram{63, 0, 123}));
    // The voice node leaves the current number alone; the performance node writes it.
    EXPECT_EQ(additional->voice.param8.value(ADD::VoiceParam8::CurrentNumber), 5);

    ModelParams<unsigned char>& perf = additional->performance.param8;
    perf.set(63, ADD::PerfParam8::BankSelectMSB, false);
    perf.set(66, ADD::PerfParam8::BankSelectLSB, false);
    perf.set(127, ADD::PerfParam8::CurrentNumber, false);
    // From 127 one step leads to program 0 of the next bank, LSB 67.
    EXPECT_TRUE(additional->performance.incrementProgramNumber(1, true));
    EXPECT_EQ(perf.value(ADD::PerfParam8::BankSelectLSB), 67);
    EXPECT_EQ(perf.value(ADD::PerfParam8::ProgramNumber), 0);
    EXPECT_EQ(perf.value(ADD::PerfParam8::CurrentNumber), 0);
}

TEST_F(Additional, BankStepsAndReceivedSelections)
{
    setVoice(1, 2, 100);
    // No bank comes before 1/2, and the one after it has LSB 1, so the order of banks does not
    // follow the LSB.
    EXPECT_FALSE(additional->voice.decrementBankSelect(true));
    EXPECT_TRUE(additional->voice.incrementBankSelect(false));
    EXPECT_EQ(additional->voice.param8.value(ADD::VoiceParam8::BankSelectLSB), 1);

    setVoice(63, 32, 100);
    EXPECT_TRUE(additional->voice.incrementBankSelect(true));
    // Entering bank 63/40 lowers the number from 100 to 31.
    EXPECT_EQ(voice(), (BankProgram{63, 40, 31}));
    setVoice(127, 0, 0);
    EXPECT_FALSE(additional->voice.incrementBankSelect(true));

    uint16_t size = 0;
    // The failed step left 127/0 selected, the last of 16 banks when counted from 0.
    EXPECT_EQ(additional->voice.currentBankSelectIndx(size), 15);
    EXPECT_EQ(size, 16);

    unsigned char msb = 9, lsb = 9, program = 80;
    // The values are corrected in place, so true does not mean that 9/9/80 was accepted as it
    // stood.
    EXPECT_TRUE(additional->voice.correctBankSelAndProgramNum(msb, lsb, program));
    EXPECT_EQ((BankProgram{msb, lsb, program}), (BankProgram{127, 0, 0}));
}
