/*
 * Edits a served remote model and checks the system exclusive messages that reach the hub's
 * recording bridge. The updater is built on both model trees, so a write to a leaf is enough to
 * start a transmission, and no test calls the updater itself. What is sent depends on the hub's
 * action state, and an edit that goes out also raises ModeEdit in the additional model.
 */
#include "model/cma/transmit/RemoteParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

class RemoteTransmission : public ::testing::Test {
protected:
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<RemoteParameterModel> remote{RemoteModelSpec{.controllerSum = 12}};
    ServedTree<AdditionalParameterModel> additional;
    // Declared last because it is built from the members above, and so it is destroyed before
    // them.
    RemoteParameterUpdater updater{hub, message, *remote, *additional};
};

TEST_F(RemoteTransmission, ControllerNameGoesOutPerCharacterAtTheControllersAddress)
{
    writeText(remote->controller(3).parameterName, "CUTOFF", false);
    ASSERT_EQ(sent().size(), 15u);
    const Bytes letters = {0x43, 0x55, 0x54, 0x4F, 0x46, 0x46};
    // Controller 3 gives the middle byte 0x10 + 3. Past the six letters zeros fill the field: k =
    // 6 goes to 0x0F with data 0.
    for (uint8_t k = 0; k < 15; ++k)
        EXPECT_EQ(sent()[k], parameterChange(0x01, 0x13, 0x09 + k, {k < letters.size() ? letters[k] : uint8_t{0}}));
    EXPECT_EQ(hub.recorder.destinations, std::vector<uint16_t>(15, RemoteParameterUpdater::Destination));
}

TEST_F(RemoteTransmission, ControllerNumberStringGoesOutWholeInOneMessage)
{
    writeText(remote->controller(0).parameterId, "12", false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x01, 0x10, 0x00, {0x31, 0x32, 0, 0, 0, 0, 0, 0, 0})});
}

TEST_F(RemoteTransmission, EachLeafSendsToItsAddress)
{
    writeText(remote->common.vstiName, "V", false);
    EXPECT_EQ(sent().front(), parameterChange(0x01, 0x00, 0x0D, {'V'}));
    sent().clear();
    writeText(remote->common.templateName, "ABCDEFGHIJKLM", false);
    ASSERT_EQ(sent().size(), 13u);
    // The thirteenth character lands on 0x0C, just below the 0x0D where vstiName starts.
    EXPECT_EQ(sent().back(), parameterChange(0x01, 0x00, 0x0C, {'M'}));
    sent().clear();
    // Controller 11 gives 0x10 + 11 = 0x1B.
    remote->controller(11).param8.set(20, RemoteControllerParam8::ControlChangeNumber, false);
    remote->common.param8.set(1, RemoteCommonParam8::SliderRemotePolarity, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{parameterChange(0x01, 0x1B, 0x18, {20}),
                                          parameterChange(0x01, 0x00, 0x1A, {1})}));
    EXPECT_EQ(additional->remote.param8.value(ADD::RemoteParam8::ModeEdit), 1);
}

TEST_F(RemoteTransmission, NothingGoesOutWhileARemoteIsLoaded)
{
    // This state holds back the edit flag as well as the messages.
    hub.actionState = ActionStatus_Execut_ReflectRemote;
    remote->controller(0).param8.set(20, RemoteControllerParam8::ControlChangeNumber, false);
    writeText(remote->controller(0).parameterId, "7", false);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(additional->remote.param8.value(ADD::RemoteParam8::ModeEdit), 0);
}

} // namespace
