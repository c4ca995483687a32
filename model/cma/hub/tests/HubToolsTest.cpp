/*
 * Tests the hub's small bookkeeping tools one by one: the stack of message sources, the action
 * flags, the device number, the received controls, the registered parameter selection and the
 * pending bank. Nearly all are built bare, without a hub, and driven through their own calls; the
 * device number test takes its tool from a hub because the value lives in the system tree.
 */
#include "model/cma/hub/ActionStateManagementTool.h"
#include "model/cma/hub/BankSelectManagementTool.h"
#include "model/cma/hub/GroupIdManagementTool.h"
#include "model/cma/hub/RecevedMidiCtrlManagementTool.h"
#include "model/cma/hub/RegisterdParameterManagementTool.h"
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <gtest/gtest.h>

using namespace HubTest;

TEST(MessageSourceStack, NestedSetupsRestoreTheOuterIdAndAnUnmatchedReturnKeepsTheCurrentOne)
{
    GroupIdManagementTool tool;
    tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Edit);
    tool.setup(MessageSource_Instrument);
    tool.setup(MessageSource_JobWrite);
    EXPECT_TRUE(tool.check(MessageSource_JobWrite));
    tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Instrument);
    tool.returns();
    // One return more than there were setups, which must leave the outermost id in place.
    tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Edit);
}

TEST(MessageSourceStack, SetupsNestedBeyondTheKeptIdsLeaveTheCurrentIdAndTheKeptOnesStillRestore)
{
    GroupIdManagementTool tool;
    tool.setup(MessageSource_Instrument);
    // Goes past the limit on purpose. With n kept ids, the first setup, the n + 1 made here and
    // the last one give n + 3 levels, and the same number of returns leads back to the start.
    // Levels beyond the limit are therefore still counted although their ids are lost; otherwise
    // the returns would reach the kept ids too early.
    for (std::size_t i = 1; i < GroupIdManagementTool::kKeptIds + 2; ++i)
        tool.setup(MessageSource_JobWrite);
    tool.setup(MessageSource_Load);
    tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Load) << "the id it replaced was not kept";
    for (std::size_t i = 1; i < GroupIdManagementTool::kKeptIds + 2; ++i)
        tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Instrument);
    tool.returns();
    EXPECT_EQ(tool.current(), MessageSource_Edit);
}

TEST(ActionState, BitsGoOnAndOffByMask)
{
    ActionStateManagementTool tool;
    tool.off(ActionStatus_Execut_ReflectVoice);
    EXPECT_EQ(tool.flags(), ActionStatus_Void);
    tool.on(ActionStatus_Execut_ReflectVoice | ActionStatus_Execut_SendTgiBulk);
    // The voice bit is enough for the Reflect check to succeed, and taking it away ends that
    // without touching the bulk bit.
    EXPECT_TRUE(tool.check(ActionStatus_Execut_Reflect));
    tool.off(ActionStatus_Execut_ReflectVoice);
    EXPECT_FALSE(tool.check(ActionStatus_Execut_Reflect));
    EXPECT_TRUE(tool.check(ActionStatus_Execut_SendTgiBulk));
}

TEST(DeviceNumber, AllAddressesDeviceZeroAndOffRefusesWithoutTouchingTheOutput)
{
    HubFixture fixture;
    DeviceIdManagementTool& tool = fixture.hub->deviceIdTool();
    auto& system = fixture.hub->getCoreModel().system()->system.param8;
    EXPECT_TRUE(tool.check());
    EXPECT_EQ(tool.get(), 0);
    system.set(5, SystemParam8::DeviceNumber, false);
    EXPECT_EQ(tool.get(), 5);
    tool.watchBegins();
    system.set(DeviceNumber_Off, SystemParam8::DeviceNumber, false);
    // The 9 is a marker: a refused request must leave the caller's variable as it was.
    uint8_t out = 9;
    EXPECT_FALSE(tool.check());
    EXPECT_FALSE(tool.checkAndGet(out));
    EXPECT_EQ(out, 9);
    EXPECT_FALSE(fixture.hub->checkDeviceId());
}

TEST(ReceivedControls, PartSetControlKeepsTheStoredPartForAnEqualOrOutOfRangeValue)
{
    RecevedMidiCtrlManagementTool tool(16, 0);
    // The call returns the part stored before it: 0 when 3 is set, then 3 when the out-of-range 16
    // is refused.
    EXPECT_EQ(tool.setPartSetCtrl(3), 0);
    EXPECT_EQ(tool.setPartSetCtrl(16), 3);
    EXPECT_EQ(tool.getPartSetCtrl(), 3);
    tool.setBulkCtrlTarget(2, 7);
    tool.clearBulkCtrlTarget();
    // Clearing forgets the target only; the controller number 7 stays readable.
    EXPECT_EQ(tool.getBulkCtrlTarget(), RecevedMidiCtrlManagementTool::NoTarget);
    EXPECT_EQ(tool.getBulkCtrlNumber(), 7);
}

TEST(RegisteredParameters, SelectionFollowsBothNumberBytesAndTheNullNumberDeselects)
{
    RegisterdParameterManagementTool tool;
    uint16_t number = 0xFFFF;
    tool.receivedRPNMsb(0);
    EXPECT_FALSE(tool.isRPN(number));
    tool.receivedRPNLsb(0);
    EXPECT_TRUE(tool.isRPN(number));
    EXPECT_EQ(number, 0);
    // A single byte of a non-registered number is enough to end the registered selection.
    tool.receivedNRPNMsb(1);
    EXPECT_FALSE(tool.isRPN(number));
    tool.receivedRPNMsb(127);
    tool.receivedRPNLsb(127);
    // 127/127 is the MIDI null number. The answer is false, yet the number is still written out,
    // with the MSB in the high byte: 0x7F7F.
    EXPECT_FALSE(tool.isRPN(number));
    EXPECT_EQ(number, 0x7F7F);
}

TEST(PendingBankSelect, OnlyTheWatchedIndexConsumesBothHalves)
{
    BankSelectManagementTool tool;
    tool.setMsb(63);
    EXPECT_FALSE(tool.isEffective());
    EXPECT_TRUE(tool.isMsbEffective());
    tool.setLsb(5);
    // An update for index 1 leaves both halves pending, and the one for index 2 uses them up
    // together.
    tool.update(nullptr, 1, 1);
    EXPECT_TRUE(tool.isEffective());
    tool.update(nullptr, 1, 2);
    EXPECT_FALSE(tool.isMsbEffective());
    EXPECT_FALSE(tool.isLsbEffective());
}
