#include "MemAPIFixture.h"
#include "PortHostConnection.h"

#include "console/document/tests/MapPreferences.h"
#include "console/memapi/J7RProtocolPort.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Inputs = std::vector<std::string>;

// A plug-in's memory API with its port components in a host that offers
// audio inputs; the host's project keeps the state with the preferences.
class J7RHostStateAudioInputsTest : public testing::Test {
protected:
    J7RHostStateAudioInputsTest()
    {
        J7RStartupOptions_vst_kelta_keltb options = quietProbe();
        options.protocol = Console_vst_kelta_keltb::makeEditorProtocolObjects;
        memapi = makeMemAPI(std::move(options));
        connection.audioIns = {{"Mic", "in|Mic"},
                               {"Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 3"},
                               {"Orvane KELTA/KELTB 4", "in|Orvane KELTA/KELTB 4"}};
        memapi->MAPI_setVSTConnectInterface(&connection);
        memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
    }
    ~J7RHostStateAudioInputsTest() override { memapi->MAPI_setVSTConnectInterface(nullptr); }

    void storeInputs(const Inputs& identifiers)
    {
        for (int k = 0; k < 4; ++k)
            prefs.items[QString::number(542 + k)] = QString::fromStdString(identifiers[k]);
    }
    Inputs storedInputs() const
    {
        Inputs identifiers;
        for (int k = 0; k < 4; ++k)
            identifiers.push_back(prefs.getProperty(542 + k).toString().toStdString());
        return identifiers;
    }
    QByteArray hostState()
    {
        QByteArray state;
        EXPECT_EQ(saveHostState(*memapi, state), MemAPI_Success);
        return state;
    }
    int loadHostState(const QByteArray& state)
    {
        connection.audioChoices.clear();
        return ConsoleMemAPITest::loadHostState(*memapi, state);
    }
    int masterTune() const { return memapi->MAPI_getIndParam(2, 1, 0, false); }
    void setMasterTune(int value)
    {
        memapi->MAPI_setIndParam(2, 1, 0, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }

    DocumentTest::MapPrefsQuery prefs;
    PortHostConnection connection;
    MemAPIHolder memapi; // released first
};

TEST_F(J7RHostStateAudioInputsTest, LoadingTheHostStateConnectsTheAudioInputsItStored)
{
    const Inputs chosen{"in|Orvane KELTA/KELTB 3", "in|Mic", "", "Not Assigned"};
    storeInputs(chosen);
    setMasterTune(1000);
    const QByteArray kept = hostState();

    storeInputs({"in|Mic", "", "in|Orvane KELTA/KELTB 4", "in|Orvane KELTA/KELTB 3"});
    setMasterTune(1050);
    ASSERT_EQ(loadHostState(kept), MemAPI_Success);
    EXPECT_EQ(storedInputs(), chosen);
    ASSERT_FALSE(connection.audioChoices.empty());
    EXPECT_EQ(connection.audioChoices.back(), (Inputs{"in|Orvane KELTA/KELTB 3", "in|Mic", "", ""}));
    EXPECT_EQ(masterTune(), 1000);
}

TEST_F(J7RHostStateAudioInputsTest, PortsTheHostNoLongerOffersLeaveTheirInputsUnconnectedAndTheLoadGoesOn)
{
    storeInputs({"in|Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 4", "in|Mic", ""});
    setMasterTune(1000);
    const QByteArray kept = hostState();

    // The host now names the instrument's port 3 differently and has lost
    // its port 4 and the microphone.
    connection.audioIns = {{"Orvane KELTA/KELTB 3", "bus|Orvane KELTA/KELTB - 3"}, {"Line", "in|Line"}};
    setMasterTune(1050);
    ASSERT_EQ(loadHostState(kept), MemAPI_Success);
    ASSERT_FALSE(connection.audioChoices.empty());
    EXPECT_EQ(connection.audioChoices.back(), (Inputs{"bus|Orvane KELTA/KELTB - 3", "", "", ""}));
    EXPECT_EQ(storedInputs(), (Inputs{"in|Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 4", "in|Mic", ""}))
        << "the stored identifiers keep their text";
    EXPECT_EQ(masterTune(), 1000);

    // Without a host connection there is no port list and the load goes on.
    memapi->MAPI_setVSTConnectInterface(nullptr);
    setMasterTune(1050);
    ASSERT_EQ(loadHostState(kept), MemAPI_Success);
    EXPECT_EQ(masterTune(), 1000);
}

} // namespace
