/*
 * Checks which values the system tree takes, refuses or corrects, and what initialize writes into
 * it. Each test on the fixture gets a new tree served in the process, writes through a leaf's set,
 * inc or dec and reads back with value, so a refused write shows as the old value. Several
 * expectations rest on a parameter reading 0 until something is written to it. The last test
 * builds its own tree because it needs a spec that yields micro tunings.
 */
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using TreeTest::ServedTree;

namespace {

constexpr uint16_t basicReceiveChannel = SystemParam8::BasicReceiveChannel;
constexpr uint16_t keyboardTransmitChannel = SystemParam8::KeyboardTransmitChannel;

class System : public testing::Test {
protected:
    ModelParams<unsigned char>& param8() { return system->system.param8; }

    ServedTree<SystemParameterModel> system{SystemModelSpec{0, 2, 2, 0, 6}};
};

} // namespace

TEST_F(System, ChannelsTakeOnlyTheirTableValues)
{
    // Both values fall in the gap of the channel table between 16 and 127, so the 0 already stored
    // stays.
    for (unsigned char refused : {17, 100}) {
        param8().set(refused, basicReceiveChannel, false);
        EXPECT_EQ(param8().value(basicReceiveChannel), 0);
    }
    param8().set(16, basicReceiveChannel, false);
    EXPECT_EQ(param8().value(basicReceiveChannel), 16);

    param8().set(15, basicReceiveChannel, false);
    // Steps follow the table, not the number: 15 goes to 16, 16 jumps to 127, and a further step
    // at the last entry stays at 127. The dec below crosses the same gap back to 16.
    for (unsigned char expected : {16, 127, 127}) {
        param8().inc(basicReceiveChannel, false);
        EXPECT_EQ(param8().value(basicReceiveChannel), expected);
    }
    param8().dec(basicReceiveChannel, false);
    EXPECT_EQ(param8().value(basicReceiveChannel), 16);

    param8().set(15, keyboardTransmitChannel, false);
    // This table has no 16, unlike the receive channel's, so one step from 15 lands on 127.
    param8().inc(keyboardTransmitChannel, false);
    EXPECT_EQ(param8().value(keyboardTransmitChannel), 127);
}

TEST_F(System, CreatorProgramsStayWithinTheirBank)
{
    // The bank is written before the program because it decides the program's range: under bank 15
    // a 5 ends as 0, under bank 12 a 100 is cut to 71.
    param8().set(15, SystemParam8::PerformanceCreatorDrumVoiceBank, false);
    param8().set(5, SystemParam8::PerformanceCreatorDrumVoiceProgram, false);
    EXPECT_EQ(param8().value(SystemParam8::PerformanceCreatorDrumVoiceProgram), 0);
    param8().set(12, SystemParam8::PerformanceCreatorDrumVoiceBank, false);
    param8().set(100, SystemParam8::PerformanceCreatorDrumVoiceProgram, false);
    EXPECT_EQ(param8().value(SystemParam8::PerformanceCreatorDrumVoiceProgram), 71);
}

TEST_F(System, OneValueOutputsRefuseOthers)
{
    ModelParams<unsigned char>& adInput = system->audioInputParts[0].param8;
    adInput.set(1, AudioInputPartParam8::USBAudioOutputSelect, false);
    EXPECT_EQ(adInput.value(AudioInputPartParam8::USBAudioOutputSelect), 0);
    // The 1 goes in first so that the leaf holds its only value before the 0 is tried.
    system->sequencer.param8.set(1, SystemSeqParam8::ClickOutputSelect, false);
    system->sequencer.param8.set(0, SystemSeqParam8::ClickOutputSelect, false);
    EXPECT_EQ(system->sequencer.param8.value(SystemSeqParam8::ClickOutputSelect), 1);
}

TEST_F(System, InitializeSetsGlobalDefaults)
{
    // Moved off its default first, so that the 16 read below must come from initialize.
    param8().set(3, SystemParam8::DeviceNumber, false);
    system->initialize(false);
    EXPECT_EQ(param8().value(SystemParam8::DeviceNumber), 16);
    EXPECT_EQ(system->system.param16.value(SystemParam16::MasterTune), 1024);
    // The first byte is nonzero, so the path reads as empty only if getFromServer really writes to
    // the buffer.
    char path[257] = {1};
    system->system.autoloadPath.getFromServer(path, ModelPartIndex_All, &*system, false);
    EXPECT_STREQ(path, "");
    // One row for each quick setup, audio number first and MIDI number second.
    const unsigned char configs[6][2] = {{0, 2}, {1, 2}, {1, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (uint16_t id = 0; id < 6; ++id) {
        char name[9] = {};
        system->quickSetups[id].name.getFromServer(name, ModelPartIndex_All, &*system, false);
        // The default name is eight blanks, not an empty text; the ninth byte holds the
        // terminator.
        EXPECT_STREQ(name, "        ");
        EXPECT_EQ(system->quickSetups[id].param8.value(SystemQuickSetupParam8::ConfigNumberAudio),
                  configs[id][0])
            << id;
        EXPECT_EQ(system->quickSetups[id].param8.value(SystemQuickSetupParam8::ConfigNumberMidi),
                  configs[id][1])
            << id;
    }
    EXPECT_EQ(system->getMicroTuningSum(), 0);
    EXPECT_EQ(system->sequencer.param8.value(SystemSeqParam8::ClickOutputSelect), 1);
    EXPECT_EQ(system->masterEffect.param16.value(2), 3);
}

TEST(SystemMicroTunings, TakeTheirNamesByPosition)
{
    // This spec yields eight micro tunings where the fixture's yields none. Names count from 1, so
    // index 7 becomes "Init Tuning 8".
    ServedTree<SystemParameterModel> system{SystemModelSpec{1, 1, 2, 12, 1}};
    EXPECT_EQ(system->getMicroTuningSum(), 8);
    system->initialize(true);
    char name[21] = {};
    system->microTunings[7].name.getFromServer(name, ModelPartIndex_All, &*system, false);
    EXPECT_STREQ(name, "Init Tuning 8");
    EXPECT_EQ(system->microTunings[7].param8.value(SystemMicroTuningParam8::B), 128);
}
