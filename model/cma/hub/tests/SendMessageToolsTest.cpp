/*
 * Checks what the send tools hand to a recording bridge. The tests set a device number in the
 * system model, send through the hub's tools, and compare the recorded messages with complete
 * expected frames. The device number affects the third byte of a frame and can also stop sending
 * altogether, so tests of editor commands set it first.
 */
#include "model/cma/hub/IdentityReply.h"
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <gtest/gtest.h>

using namespace HubTest;

namespace {

class EditorCommands : public testing::Test, public HubFixture {
protected:
    void SetUp() override { bridge.messages.clear(); }
    SendMessageTools& send() { return hub->sendTools(); }
    // Recordings are cleared after the model is changed, so later indexes count from 0. Messages
    // sent before a call are lost to later checks.
    void setDevice(uint8_t device)
    {
        hub->getCoreModel().system()->system.param8.set(device, SystemParam8::DeviceNumber, false);
        bridge.messages.clear();
        bridge.destinations.clear();
    }
};

// The body is placed between a six-byte head and the closing F7, so {0x70, 0, 0, 5} makes an
// 11-byte message. The device argument is the whole byte as sent, such as 0x13 for device 3.
Bytes editorCommand(uint8_t device, Bytes body)
{
    Bytes message = {0xF0, sysExManufacturerId, device, sysExModelId1, sysExModelId2, 0x00};
    message.insert(message.end(), body.begin(), body.end());
    message.push_back(0xF7);
    return message;
}

} // namespace

TEST_F(EditorCommands, DataEndsAtTheFirstByteOutsideSevenBitsAndTheRemotePortIsOne)
{
    setDevice(DeviceNumber_All);
    // 0xFF has its top bit set, so the data stops after 5 and the zeros behind it are not sent
    // either.
    send().sendSysEx(0x70, 0x00, 0x00, 5, 0xFF, 0, 0);
    send().sendSysExToRemotePort(0x0D, 0x00, 0x00, 3);
    ASSERT_EQ(bridge.messages.size(), 2u);
    EXPECT_EQ(bridge.messages[0], editorCommand(0x10, {0x70, 0x00, 0x00, 5}));
    EXPECT_EQ(bridge.destinations, (std::vector<uint16_t>{0, 1}));
}

TEST_F(EditorCommands, DeviceNumberSetsTheStatusNibbleOrSilencesEverything)
{
    setDevice(3);
    send().sendSysExCompareMode(1);
    setDevice(DeviceNumber_Off);
    send().sendSysExCompareMode(1);
    send().sendSysExIdentityReply(0, 1);
    ASSERT_EQ(bridge.messages.size(), 0u);
    // Silence lasts only while the number is Off: back at 3, the next command goes out with 0x10 |
    // 3 = 0x13.
    setDevice(3);
    send().sendSysExCompareMode(1);
    ASSERT_EQ(bridge.messages.size(), 1u);
    EXPECT_EQ(bridge.messages[0], editorCommand(0x13, {0x0A, 0x00, 0x02, 1}));
}

TEST_F(EditorCommands, FavouriteFlagsUseTheBanksMidByteAndRefuseUnknownBanksAndPrograms)
{
    setDevice(DeviceNumber_All);
    send().sendSysExFavoriteOperateFavoriteFlag(0, 0, 5, 1);
    send().sendSysExFavoriteOperateFavoriteFlag(127, 0, 0, 1);
    send().sendSysExFavoriteOperateFavoriteFlag(63, 32, 71, 2);
    // In this bank program 71 is sent and 72 is refused. With the unknown bank (1, 2) also
    // refused, five calls leave three messages.
    send().sendSysExFavoriteOperateFavoriteFlag(63, 32, 72, 2);
    send().sendSysExFavoriteOperateFavoriteFlag(1, 2, 0, 2);
    ASSERT_EQ(bridge.messages.size(), 3u);
    EXPECT_EQ(bridge.messages[0], editorCommand(0x10, {0x71, 9, 5, 1}));
    EXPECT_EQ(bridge.messages[1], editorCommand(0x10, {0x71, 33, 0, 1}));
    EXPECT_EQ(bridge.messages[2], editorCommand(0x10, {0x71, 32, 71, 2}));
}

TEST_F(EditorCommands, IdentityReplyIsFifteenBytes)
{
    setDevice(DeviceNumber_All);
    send().sendSysExIdentityReply(1, 4);
    ASSERT_EQ(bridge.messages.size(), 1u);
    auto const expected = identityReply(1, 4);
    EXPECT_EQ(bridge.messages[0], Bytes(expected.begin(), expected.end()));
    EXPECT_EQ(bridge.messages[0].size(), 15u);
    EXPECT_EQ(bridge.messages[0][10], 4);
    EXPECT_EQ(bridge.messages[0].back(), 0xF7);
}

TEST_F(EditorCommands, PortMessagesGoOnlyWhenThePortChanges)
{
    bridge.tgCommands.clear();
    send().sendPort(0, MessageSource_Edit);
    send().sendPort(15, MessageSource_Edit);
    send().sendPort(16, MessageSource_Edit);
    // Ports 0 and 15 share port number 1, so the second call sends nothing; port 16 moves to
    // number 2 and sends again.
    ASSERT_EQ(bridge.tgCommands.size(), 2u);
    EXPECT_EQ(bridge.tgCommands[0].command, 0x01000008u);
    EXPECT_EQ(Bytes(bridge.tgCommands[0].record.begin(), bridge.tgCommands[0].record.begin() + 3),
              (Bytes{0xF5, 1, 0}));
    EXPECT_EQ(bridge.tgCommands[1].record[1], 2);
}
