/*
 * Feeds operation messages, built as parameter changes or requests, through a ReceiveRig and
 * checks what they leave behind: the outcome, values in the parameter trees, recorded jobs and the
 * fake context's text events. The state a test writes into rig.context before sending decides how
 * an address is answered. Within one test the records keep growing, so later expectations build on
 * earlier messages.
 */
#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"

#include <gtest/gtest.h>

using namespace ReceiveTest;

namespace {

using Events = std::vector<std::string>;

class OperateHandlers : public ::testing::Test {
protected:
    AdditionalParameterModel& editor() { return *rig.models.additional(); }
    ReceiveOutcome operate(uint8_t high, uint8_t mid, uint8_t low, Bytes data,
                           uint16_t from = MessageSource_Instrument)
    {
        return rig.receive(parameterChange(high, mid, low, std::move(data)), from);
    }
    // Puts the job id in front of its fields, so one vector comparison covers both. With no job
    // recorded it returns an empty vector, so the comparison fails instead of reading back() of an
    // empty list.
    std::vector<uint32_t> lastJob()
    {
        if (rig.context.jobs.empty())
            return {};
        std::vector<uint32_t> job = {rig.context.jobs.back().id};
        job.insert(job.end(), rig.context.jobs.back().fields.begin(), rig.context.jobs.back().fields.end());
        return job;
    }

    ReceiveRig rig;
};

TEST_F(OperateHandlers, AModeChangeAsksTheStateMachinesOrConfirmsTheModeInForce)
{
    struct Case {
        const char* name;
        uint32_t state;
        bool master;
        uint8_t mode;
        Events events;
    };
    // Leaving voice for mode 5 asks for state 17, and leaving master for mode 0 names 13 as the
    // next state. A mode already in force is confirmed by a reply for multi but met with silence
    // for master.
    const Case cases[] = {
        {"multi from voice", StateTyp_GeneralVoice, false, 5, {"change 17"}},
        {"multi in multi", StateTyp_GeneralMulti, false, 5, {"mode 5"}},
        {"voice from master", StateTyp_GeneralMulti, true, 0, {"master off then 13"}},
        {"master", StateTyp_GeneralVoice, false, 4, {"master on"}},
        {"master in master", StateTyp_GeneralVoice, true, 4, {}},
        {"an unknown mode", StateTyp_GeneralVoice, false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one rig, so the events of the row before must go. The fake logs a state
        // request without changing its state, so each row sets its own.
        rig.context.events.clear();
        rig.context.state = c.state;
        rig.context.master = c.master;
        operate(0x0A, 0x00, 0x01, {c.mode});
        EXPECT_EQ(rig.context.events, c.events);
    }
}

TEST_F(OperateHandlers, TheMasterNumberIsTakenInTheMasterStateOnly)
{
    auto& master = editor().master.param8;
    operate(0x0A, 0x00, 0x00, {0x10});
    EXPECT_NE(master.value(ADD::MasterParam8::ProgramNumber), 0x10);
    rig.context.master = true;
    operate(0x0A, 0x00, 0x00, {0x10});
    EXPECT_EQ(master.value(ADD::MasterParam8::CurrentNumber), 0x10);
    EXPECT_EQ(master.value(ADD::MasterParam8::ProgramNumber), 0x10);
}

TEST_F(OperateHandlers, RequestsForTheModeAndCompareModeAnswerOnlyTheCompareMode)
{
    // This value is the 1 in the expected "compare 1". The three requests below leave that single
    // event between them.
    editor().common.param8.set(1, ADD::CommonParam8::CompareStateFlag, false);
    rig.context.state = StateTyp_GeneralMulti;
    rig.receive(parameterRequest(0x0A, 0x00, 0x01));
    rig.receive(parameterRequest(0x0A, 0x00, 0x02));
    rig.context.state = StateTyp_GeneralPerformance;
    rig.receive(parameterRequest(0x0A, 0x00, 0x02));
    EXPECT_EQ(rig.context.events, Events{"compare 1"});
}

TEST_F(OperateHandlers, APartSetControlIsAnsweredWithThePartInForce)
{
    rig.context.state = StateTyp_GeneralMulti;
    operate(0x0D, 0x00, 0x00, {0x03});
    // 0x14 is 20, outside the parts 0 to 15 that the fake stores, so the reply repeats the 3 from
    // before.
    operate(0x0D, 0x00, 0x00, {0x14});
    rig.context.state = StateTyp_GeneralVoice;
    operate(0x0D, 0x00, 0x00, {0x05});
    // In voice state the reply names part 0 although the 5 was stored. The extra parentheses keep
    // the macro from splitting the braces at their commas.
    EXPECT_EQ(rig.context.events, (Events{"part set 3", "part set 3", "part set 0"}));
    EXPECT_EQ(rig.context.partSetControl, 5);
}

TEST_F(OperateHandlers, MuteAndSoloOfTheMultiParts)
{
    namespace C = ADD::CommonParam8;
    auto& common = editor().common.param8;
    rig.context.state = StateTyp_GeneralMulti;
    // The data is a switch followed by a part. 0x10 is 16, one past the last part, and the next
    // message lacks the part byte, so both are dropped.
    EXPECT_EQ(operate(0x64, 0x00, 0x00, {0x01, 0x10}), ReceiveOutcome::Dropped);
    EXPECT_EQ(operate(0x64, 0x00, 0x00, {0x01}), ReceiveOutcome::Dropped);
    // Solo is switched on first so that the check below can see the mute clear it.
    common.set(1, C::PartSoloSwitch, false);
    EXPECT_EQ(operate(0x64, 0x00, 0x00, {0x01, 0x05}), ReceiveOutcome::Handled);
    EXPECT_EQ(editor().parts[5].param8.value(ADD::PartParam8::PartMuteSwitch), 1);
    EXPECT_EQ(common.value(C::PartSoloSwitch), 0);

    common.set(2, C::CurrentSelectPart, false);
    common.set(1, C::PartSoloSwitch, false);
    operate(0x64, 0x01, 0x00, {0x01, 0x05});
    EXPECT_EQ(common.value(C::CurrentSelectPart), 5);
    EXPECT_EQ(common.value(C::PartSoloSwitch), 1);
    // Switching solo off still selects the part named in the message, so the selection moves from
    // 5 to 6.
    operate(0x64, 0x01, 0x00, {0x00, 0x06});
    EXPECT_EQ(common.value(C::CurrentSelectPart), 6);
    EXPECT_EQ(common.value(C::PartSoloSwitch), 0);

    rig.context.state = StateTyp_GeneralVoice;
    // This message would clear the mute of part 5, so the 1 still found there shows that nothing
    // was written in voice state.
    EXPECT_EQ(operate(0x64, 0x00, 0x00, {0x00, 0x05}), ReceiveOutcome::Ignored);
    EXPECT_EQ(editor().parts[5].param8.value(ADD::PartParam8::PartMuteSwitch), 1);
}

TEST_F(OperateHandlers, AVoiceChangeWaitsForItsProgramAndStaysInAKnownBank)
{
    namespace V = ADD::VoiceParam8;
    auto& voice = editor().voice.param8;
    auto selection = [&] {
        return hex(
            {voice.value(V::BankSelectMSB), voice.value(V::BankSelectLSB), voice.value(V::ProgramNumber)});
    };
    operate(0x65, 0x00, 0x00, {0x3F});
    operate(0x65, 0x00, 0x01, {0x00});
    operate(0x65, 0x00, 0x02, {0x10});
    EXPECT_EQ(selection(), "3F 00 10");
    // The MSB is not sent again and stays 3F. Program 0x7F lies past the end of this bank and is
    // held at 0x47.
    operate(0x65, 0x00, 0x01, {0x20});
    operate(0x65, 0x00, 0x02, {0x7F});
    EXPECT_EQ(selection(), "3F 20 47");
    operate(0x65, 0x00, 0x00, {0x3F});
    // 0x3C is not accepted as a bank here: 3F 20 stays in force while the program still changes to
    // 05.
    operate(0x65, 0x00, 0x01, {0x3C});
    operate(0x65, 0x00, 0x02, {0x05});
    EXPECT_EQ(selection(), "3F 20 05");
}

TEST_F(OperateHandlers, StoreInformationStartsTheStoreOfTheVoiceOrOfAPartsMixingVoice)
{
    // The bytes are part, bank LSB and program, and the job gains the MSB 3F. In voice state part
    // 1 is dropped, and so are banks 0x28 and 0x3C.
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x00, 0x09, 0x05}), ReceiveOutcome::Handled);
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{22, 1, 0x3F, 0x09, 0x05, 0}));
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x01, 0x09, 0x05}), ReceiveOutcome::Dropped);
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x00, 0x28, 0x05}), ReceiveOutcome::Dropped);
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x00, 0x3C, 0x05}), ReceiveOutcome::Dropped);

    rig.context.state = StateTyp_GeneralMulti;
    // Bank 0x3C, refused in voice state, is accepted for a part of the multi. Program 0x0F still
    // passes there and 0x10 is dropped.
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x03, 0x3C, 0x0F}), ReceiveOutcome::Handled);
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{21, 1, 3, 0x3F, 0x3C, 0x0F}));
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x03, 0x3C, 0x10}), ReceiveOutcome::Dropped);
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x14, 0x09, 0x01}), ReceiveOutcome::Dropped);
    EXPECT_EQ(rig.context.jobs.size(), 2u);

    rig.context.state = StateTyp_GeneralPerformance;
    EXPECT_EQ(operate(0x70, 0x00, 0x00, {0x00, 0x09, 0x05}), ReceiveOutcome::Ignored);
    EXPECT_EQ(rig.context.jobs.size(), 2u);
}

TEST_F(OperateHandlers, AStoreOfTheMultiAsksForItsOwnMessageOnlyWhenTheEditorAsked)
{
    EXPECT_EQ(operate(0x70, 0x00, 0x09, {0x05}), ReceiveOutcome::Ignored);
    rig.context.state = StateTyp_GeneralMulti;
    operate(0x70, 0x00, 0x09, {0x05});
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{20, 1, 5, 1, 0, 0}));
    // The same message with the editor as its source changes the last job field from 0 to 2.
    operate(0x70, 0x00, 0x09, {0x05}, ReceiveSource_Editor);
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{20, 1, 5, 1, 0, 2}));
    EXPECT_EQ(rig.context.events, (Events{"popup on", "popup off", "popup on", "popup off"}));
}

TEST_F(OperateHandlers, GeneralOperations)
{
    rig.context.state = StateTyp_GeneralMulti;
    // The tempo arrives as two 7-bit halves: 2 * 128 + 0x20 = 288. The message in voice state
    // below would mean 128, so the unchanged 288 shows it had no effect.
    operate(0x70, 0x00, 0x0B, {0x02, 0x20});
    EXPECT_EQ(rig.models.arpeggio()->common.param16.value(ArpeggioCommonParam16::Tempo), 288);
    rig.context.state = StateTyp_GeneralVoice;
    operate(0x70, 0x00, 0x0B, {0x01, 0x00});
    EXPECT_EQ(rig.models.arpeggio()->common.param16.value(ArpeggioCommonParam16::Tempo), 288);

    // 0x15 is binary 10101, with three bits set: three of the four switches read 1 and the chorus
    // reads 0.
    operate(0x70, 0x03, 0x00, {0x15});
    namespace B = ADD::BypassParam8;
    auto& bypass = editor().bypass.param8;
    EXPECT_EQ(hex({bypass.value(B::ReverbEffectOnOff), bypass.value(B::ChorusEffectOnOff),
                   bypass.value(B::InsertionEffectOnOff), bypass.value(B::MasterEQOnOff)}),
              "01 00 01 01");

    operate(0x70, 0x02, 0x00, {0x01});
    EXPECT_EQ(editor().utility.param8.value(ADD::UtilityParam8::QuickSetupNumber), 1);

    operate(0x70, 0x00, 0x07, {});
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{16}));
    // The updaters are attached, yet none of these operations sends a message back to the
    // instrument.
    EXPECT_TRUE(rig.sent().empty());
}

TEST_F(OperateHandlers, AssignableFunctionSwitchesGoToTheToneGeneratorToo)
{
    namespace P = ADD::PartParam8;
    rig.context.state = StateTyp_GeneralMulti;
    // The first byte holds the switch bits, 0x03 for both, and the second is the part index, which
    // is why 0x14 further down is dropped.
    EXPECT_EQ(operate(0x70, 0x05, 0x00, {0x03, 0x02}), ReceiveOutcome::Handled);
    EXPECT_EQ(editor().parts[2].param8.value(P::AssignableSwitch1), 1);
    EXPECT_EQ(editor().parts[2].param8.value(P::AssignableSwitch2), 1);
    const auto& tg = rig.context.recorder.tgCommands;
    ASSERT_EQ(tg.size(), 2u);
    EXPECT_EQ(tg[0].command, 0x01000007u);
    // 0xB2 is a MIDI control change whose low nibble is the part, 2. Each switch has its own
    // controller, 0D or 0E, and 7F means on.
    EXPECT_EQ(hex({tg[0].record[0], tg[0].record[1], tg[0].record[2]}), "B2 0D 7F");
    EXPECT_EQ(hex({tg[1].record[0], tg[1].record[1], tg[1].record[2]}), "B2 0E 7F");
    EXPECT_EQ(operate(0x70, 0x05, 0x00, {0x03, 0x14}), ReceiveOutcome::Dropped);

    rig.context.state = StateTyp_GeneralPerformance;
    operate(0x70, 0x05, 0x00, {0x03, 0x05});
    EXPECT_EQ(editor().parts[5].param8.value(P::AssignableSwitch1), 0);
    rig.context.state = StateTyp_GeneralVoice;
    // In voice state part 1 is left alone, while the same switch bit for part 0 is taken.
    operate(0x70, 0x05, 0x00, {0x01, 0x01});
    EXPECT_EQ(editor().parts[1].param8.value(P::AssignableSwitch1), 0);
    operate(0x70, 0x05, 0x00, {0x01, 0x00});
    EXPECT_EQ(editor().parts[0].param8.value(P::AssignableSwitch1), 1);
}

TEST_F(OperateHandlers, FavouriteFlagsOfProgramsWithinTheirBank)
{
    // The middle address byte picks the bank, the low byte the program, and the data is the flag.
    // Two of the five messages pass: in bank 0x20 program 0x47 is accepted and 0x48 is not, and
    // address 0x0A comes out as bank LSB 09.
    operate(0x71, 0x20, 0x47, {0x02});
    operate(0x71, 0x20, 0x48, {0x02});
    operate(0x71, 0x21, 0x01, {0x01});
    operate(0x71, 0x00, 0x10, {0x04});
    operate(0x71, 0x0A, 0x7F, {0x03});
    EXPECT_EQ(rig.context.events, (Events{"favourite 3F 20 47 02", "favourite 3F 09 7F 03"}));
}

TEST_F(OperateHandlers, RemoteTemplateNumberAndStore)
{
    EXPECT_EQ(operate(0x01, 0x21, 0x00, {0x07}), ReceiveOutcome::Handled);
    EXPECT_EQ(lastJob(), (std::vector<uint32_t>{18, 1, 7, 0}));
    // Neither a second data byte nor a request starts a job, so the count below stays at 1.
    EXPECT_EQ(operate(0x01, 0x21, 0x00, {0x07, 0x00}), ReceiveOutcome::Ignored);
    rig.receive(parameterRequest(0x01, 0x21, 0x00));
    EXPECT_EQ(rig.context.jobs.size(), 1u);
    EXPECT_TRUE(rig.sent().empty());

    operate(0x01, 0x20, 0x00, {0x09});
    EXPECT_EQ(editor().remote.param8.value(ADD::RemoteParam8::ControlTemplateNumber), 9);
}

} // namespace
