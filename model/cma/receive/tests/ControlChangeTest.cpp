/*
 * Feeds control changes to a ControlChangeReceiver and checks where each one ends up: in a
 * parameter of the model, in the tone generator's recorded commands, in a bank kept by the
 * context, or nowhere. A test sets the context's state and the receive switches first, then calls
 * cc() and reads the results. Recorded commands pile up during a test, so an expected list covers
 * every message since its start.
 */
#include "model/cma/receive/ControlChangeHandlers.h"
#include "model/cma/receive/ControlChangeReceiver.h"
#include "model/cma/receive/TgMidiCommand.h"
#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/modelsrv/ModelResults.h"

#include <gtest/gtest.h>

using namespace ReceiveTest;

namespace {

namespace P = MultiPartParam8;
namespace V = VoiceCommonParam8;

class ControlChanges : public ::testing::Test {
protected:
    ModelParams<unsigned char>& part(uint16_t number) { return rig.models.multi()->parts[number].param8; }
    ModelParams<unsigned char>& voiceCommon() { return rig.models.voice(0)->common.param8; }
    ModelParams<unsigned char>& system() { return rig.models.system()->system.param8; }
    // True means that the message was well formed, not that it had an effect: controllers 3 and 9
    // pass here and reach nothing.
    void cc(unsigned char controller, unsigned char value, unsigned char channel = 0,
            unsigned short source = MessageSource_Instrument)
    {
        EXPECT_TRUE(receiver.receiveControlChange(controller, value, source, channel));
    }
    // Keeps the commands whose top byte is that of the interface command and shows owner, status,
    // controller and value: "07 B2 04 63" is owner 7, channel 2, controller 4, value 99.
    std::vector<std::string> toneGenerator()
    {
        std::vector<std::string> commands;
        for (const auto& command : rig.context.recorder.tgCommands)
            if (command.command >> 24 == tgMidiInterfaceCommand >> 24)
                commands.push_back(
                    hex({command.command & 0xFF, command.record[0], command.record[1], command.record[2]}));
        return commands;
    }
    // Writes under the Load source and then pops it, so the message tested next meets the source
    // that was there before.
    void store(ModelParams<unsigned char>& leaf, unsigned char value, uint16_t index)
    {
        rig.context.pushMessageSource(MessageSource_Load);
        leaf.set(value, index, false);
        rig.context.popMessageSource();
    }

    // Must stay ahead of the receiver, which is built from this rig's context.
    ReceiveRig rig;
    ControlChangeReceiver receiver{rig.context};
};

TEST_F(ControlChanges, VolumeGoesWhereTheStateAndThePartsSwitchesSay)
{
    cc(7, 100);
    EXPECT_EQ(voiceCommon().value(V::Volume), 100);
    ASSERT_EQ(rig.sent().size(), 1u);

    rig.context.state = StateTyp_GeneralMulti;
    // With its switch off part 3 keeps its old volume, while part 4 takes the same message.
    store(part(3), 0, P::ReceiveVolumeExpression);
    const unsigned char before = part(3).value(P::Volume);
    cc(7, 90, 3);
    EXPECT_EQ(part(3).value(P::Volume), before);
    cc(7, 90, 4);
    EXPECT_EQ(part(4).value(P::Volume), 90);

    rig.context.state = StateTyp_GeneralPerformance;
    // In the performance state an instrument message on channel 5 leaves the part alone; the
    // part-voice-change source gets through, and channel 0 sets the common volume.
    cc(7, 80, 5);
    EXPECT_NE(part(5).value(P::Volume), 80);
    cc(7, 80, 5, ReceiveSource_PartVoiceChange);
    EXPECT_EQ(part(5).value(P::Volume), 80);
    cc(7, 70, 0);
    EXPECT_EQ(rig.models.multi()->common.param8.value(MultiCommonParam8::Volume), 70);
    EXPECT_TRUE(toneGenerator().empty());
    // Receiving has to put the context's source back to Edit, whatever source the message carried.
    EXPECT_EQ(rig.context.source, MessageSource_Edit);
}

TEST_F(ControlChanges, PitchBendSensitivityByRegisteredParameterZero)
{
    auto range = [&] {
        return hex(
            {voiceCommon().value(V::PitchBendRangeUpper), voiceCommon().value(V::PitchBendRangeLower)});
    };
    store(system(), 0, SystemParam8::FSAssign);
    const std::string initial = range();
    cc(6, 30);
    EXPECT_EQ(range(), initial) << "nothing selected";
    cc(101, 0);
    cc(100, 0);
    // The range is stored around 0x40 and stops at 24: 30 becomes 24, so upper is 0x58 and lower
    // 0x28. An increment at that limit changes nothing.
    cc(6, 30);
    EXPECT_EQ(range(), "58 28");
    cc(96, 0);
    EXPECT_EQ(range(), "58 28");
    cc(6, 12);
    EXPECT_EQ(range(), "4C 34");
    // Decrement goes from 12 to 11, that is 4B and 35; at 0 it stays at 40 40.
    cc(97, 0);
    EXPECT_EQ(range(), "4B 35");
    cc(6, 0);
    cc(97, 0);
    EXPECT_EQ(range(), "40 40");
    cc(100, 1);
    cc(6, 5);
    // Selecting a registered parameter is passed on, but data entry for parameter 0 is not, nor is
    // the first one, sent with nothing selected. Data entry for parameter 1 is.
    EXPECT_EQ(toneGenerator(),
              (std::vector<std::string>{"08 B0 65 00", "08 B0 64 00", "08 B0 64 01", "08 B0 06 05"}));
}

TEST_F(ControlChanges, WhatNoHandlerTakesGoesToTheToneGeneratorAndUnusedControllersGoNowhere)
{
    for (unsigned char controller : {2, 3, 4, 9, 12, 13, 14, 33, 102, 110, 119, 122})
        EXPECT_EQ(convertControlChangeToModel[controller](5, MessageSource_Instrument, 1, rig.context),
                  ModelSrv_vst_kelta_keltb::ModelRes_Void);
    // Controllers 2 and 4 are absent here, so the silence of the tone generator is checked just
    // for these ten.
    for (unsigned char controller : {3, 9, 12, 13, 14, 33, 102, 110, 119, 122})
        cc(controller, 5, 1);
    EXPECT_TRUE(toneGenerator().empty());
    // Source id 1 has owner 2, hence the leading 02; the default instrument source shows as 08 in
    // the other tests.
    cc(64, 127, 2, 1);
    EXPECT_EQ(toneGenerator(), std::vector<std::string>{"02 B2 40 7F"});
    // Called directly because cc() expects true; each call has one argument just past its limit of
    // 127, 127 or 15.
    EXPECT_FALSE(receiver.receiveControlChange(128, 0, 7, 0));
    EXPECT_FALSE(receiver.receiveControlChange(7, 128, 7, 0));
    EXPECT_FALSE(receiver.receiveControlChange(7, 0, 7, 16));
}

TEST_F(ControlChanges, ModulationReachesTheToneGeneratorForPartsThatReceiveIt)
{
    cc(1, 33, 4);
    rig.context.state = StateTyp_GeneralMulti;
    store(part(5), 0, P::ReceiveModulationWheel);
    cc(1, 34, 5);
    // The owner is 7 although the source is the instrument, since modulation goes out as a
    // physical controller. Value 34 is missing because part 5 does not receive it.
    EXPECT_EQ(toneGenerator(), std::vector<std::string>{"07 B4 01 21"});
}

TEST_F(ControlChanges, BankSelectsWaitForTheProgramChange)
{
    cc(0, 0x3F, 0);
    cc(32, 0x05, 0);
    EXPECT_EQ(hex({rig.context.midiVoiceBank.getMsb(), rig.context.midiVoiceBank.getLsb()}), "3F 05");
    // Cleared so that the next check proves channel 2 stores no bank in the voice state, not that
    // an old one was left.
    rig.context.midiVoiceBank.reset();
    cc(0, 0x3F, 2);
    EXPECT_FALSE(rig.context.midiVoiceBank.isMsbEffective());

    rig.context.state = StateTyp_GeneralPerformance;
    cc(0, 0x3F, 2);
    EXPECT_EQ(rig.context.performanceBank.getMsb(), 0x3F);
    // The multi state keeps one bank per part and obeys the part's ReceiveBankSelect; the
    // performance state has a single bank.
    rig.context.state = StateTyp_GeneralMulti;
    cc(32, 0x07, 2);
    EXPECT_EQ(rig.context.midiPartBanks[2].getLsb(), 0x07);
    store(part(3), 0, P::ReceiveBankSelect);
    cc(32, 0x07, 3);
    EXPECT_FALSE(rig.context.midiPartBanks[3].isLsbEffective());
}

TEST_F(ControlChanges, ModeMessagesAndResets)
{
    // 17 ends in mode 1 and 16 in mode 0, which fixes the upper edge of the values that controller
    // 126 acts on.
    cc(126, 17);
    EXPECT_EQ(voiceCommon().value(V::MonoPolyMode), 1);
    cc(126, 16);
    EXPECT_EQ(voiceCommon().value(V::MonoPolyMode), 0);
    cc(127, 0);
    EXPECT_EQ(voiceCommon().value(V::MonoPolyMode), 1);

    cc(125, 0);
    EXPECT_EQ(system().value(SystemParam8::BasicReceiveChannel), 16);
    cc(124, 0);
    // initial() takes no index and answers for currentIndex, so this has to be set before the
    // comparison.
    system().currentIndex = SystemParam8::BasicReceiveChannel;
    EXPECT_EQ(system().value(SystemParam8::BasicReceiveChannel), system().initial());
    EXPECT_EQ(toneGenerator(), (std::vector<std::string>{"08 B0 7B 00", "08 B0 7B 00"}));

    rig.models.additional()->parts[0].param8.set(1, ADD::PartParam8::AssignableSwitch1, false);
    cc(65, 127);
    // Selects registered parameter 0, so that the reset by controller 121 has a selection to
    // clear.
    cc(101, 0);
    cc(100, 0);
    cc(121, 0);
    EXPECT_EQ(voiceCommon().value(V::PortamentoSwitch), 0);
    EXPECT_EQ(rig.models.additional()->parts[0].param8.value(ADD::PartParam8::AssignableSwitch1), 0);
    uint16_t number = 0;
    EXPECT_FALSE(rig.context.rpn[0].isRPN(number));
}

class PhysicalControllers : public ControlChanges {};

TEST_F(PhysicalControllers, AFootControllerOnTheVolumeNumberLeavesOneVolumeWrite)
{
    rig.context.state = StateTyp_GeneralMulti;
    system().set(7, SystemParam8::FC1ControlNumber, false);
    // Assigning the control number may itself send a message; without this the count of one below
    // would not belong to the volume alone.
    rig.sent().clear();
    cc(7, 99, 2);
    EXPECT_EQ(part(2).value(P::Volume), 99);
    EXPECT_EQ(rig.sent().size(), 1u);
    // The foot controller goes out under number 4, not under the assigned 7.
    EXPECT_EQ(toneGenerator(), std::vector<std::string>{"07 B2 04 63"});
}

TEST_F(PhysicalControllers, PartsThatDoNotReceiveAControllerAreLeftOutOutsideTheVoiceState)
{
    system().set(20, SystemParam8::RBControlNumber, false);
    store(part(1), 0, P::ReceiveControlChange);
    // The switch is off, yet value 10 passes in the voice state; the same part drops 11 once the
    // state is multi.
    cc(20, 10, 1);
    rig.context.state = StateTyp_GeneralMulti;
    cc(20, 11, 1);
    cc(20, 12, 2);
    store(part(2), 0, P::ReceiveRibbonController);
    cc(20, 13, 2);
    EXPECT_EQ(toneGenerator(), (std::vector<std::string>{"07 B1 06 0A", "07 B2 06 0C"}));

    system().set(21, SystemParam8::RBControlNumber, false);
    // Number 20 is no longer assigned to the ribbon, so just the message on 21 adds a command.
    cc(20, 14, 0);
    cc(21, 15, 0);
    EXPECT_EQ(toneGenerator().back(), "07 B0 06 0F");
    EXPECT_EQ(toneGenerator().size(), 3u);
}

TEST_F(PhysicalControllers, AssignKnobValuesFromTheInstrumentShowInTheModel)
{
    system().set(30, SystemParam8::Assign1ControlNumber, false);
    // The same controller from the Edit source must not show in the model, but from the instrument
    // it must.
    cc(30, 44, 0, MessageSource_Edit);
    EXPECT_NE(voiceCommon().value(V::AssignableKnob1Value), 44);
    cc(30, 45, 0);
    EXPECT_EQ(voiceCommon().value(V::AssignableKnob1Value), 45);
    cc(30, 46, 3);
    EXPECT_EQ(part(3).value(P::AssignableKnob1Value), 46);
    EXPECT_EQ(rig.context.actionState, ActionStatus_Void);
}

TEST_F(PhysicalControllers, AnAssignableSwitchFollowsItsValueEvenWhereThePartDoesNotReceiveIt)
{
    auto& editor = rig.models.additional()->parts[4].param8;
    rig.context.state = StateTyp_GeneralMulti;
    system().set(40, SystemParam8::AssignableSwitch1Assign, false);
    store(part(4), 0, P::ReceiveAFunction1);
    // 64 is the lowest value that switches on and 63 the highest that switches off. The closed
    // receive switch keeps back the command, not the editor's own state.
    cc(40, 64, 4);
    EXPECT_EQ(editor.value(ADD::PartParam8::AssignableSwitch1), 1);
    cc(40, 63, 4);
    EXPECT_EQ(editor.value(ADD::PartParam8::AssignableSwitch1), 0);
    EXPECT_TRUE(toneGenerator().empty());
}

} // namespace
