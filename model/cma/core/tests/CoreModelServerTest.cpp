/*
 * Checks the server that builds the instrument's parameter trees: clients find each tree by name
 * through the port manager, the starting values and insertion units are in place, and teardown
 * withdraws the names. The fixture gives each test a fresh port manager and a fresh server, so
 * nothing one test sets reaches another. Two tests destroy the server early, one with its updaters
 * installed and one while a client still holds a tree.
 */
#include "model/cma/core/CoreModelServer.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/core/tests/RecordingHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/WaveParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelRoot;

namespace {

const CoreModelSpec instrumentSpec = CoreModelSpec::instrument();

class CoreServer : public testing::Test {
protected:
    // Declared before the server and so destroyed after it: the trees are served through this
    // manager, and two tests still use it once the server is gone.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = TreeTest::makeManager();
    std::unique_ptr<CoreModelServer> server =
        std::make_unique<CoreModelServer>(manager.get(), instrumentSpec);
};

} // namespace

TEST_F(CoreServer, ServesEveryTreeUnderItsName)
{
    std::vector<std::pair<std::string, ModelRoot*>> served = {
        {"Model_MultiParameter", server->multi()},   {"Model_MetronomeParameter", server->metronome()},
        {"Model_WaveParameter", server->waveform()}, {"Model_ArpeggioParameter", server->arpeggio()},
        {"Model_SystemParameter", server->system()}, {"Model_MasterParameter", server->master()},
        {"Model_RemoteParameter", server->remote()}, {"Model_AdditionalParameter", server->additional()}};
    // Parts count from 0 but the served names count from 1, so part 0 is looked up as
    // Model_VoiceParameterPart1 and part 15 as Model_VoiceParameterPart16.
    for (uint16_t part = 0; part < 16; ++part)
        served.emplace_back("Model_VoiceParameterPart" + std::to_string(part + 1), server->voice(part));
    ASSERT_EQ(served.size(), 24u);
    for (auto& [name, root] : served) {
        // A successful lookup takes a hold on the model, which releaseModel gives back below.
        // Comparing addresses shows that the client gets the server's own tree, not a second one.
        ModelRoot* proxy = ModelRoot::getModelClientProxy(manager.get(), name.c_str());
        EXPECT_EQ(proxy, root) << name;
        ModelRoot::releaseModel(proxy);
    }
    // Part 16 comes right after the sixteen named voice parts and is the metronome voice, reached
    // by another call.
    EXPECT_EQ(server->voice(16), server->metronome());
    EXPECT_EQ(server->metronome()->getPartNumber(), 16);
    EXPECT_EQ(server->master()->getZoneSum(), 4);
    EXPECT_EQ(server->remote()->getControllerSum(), 12);
}

TEST_F(CoreServer, BuildsUnnamedVoicesOnDemand)
{
    VoiceParameterModel* extra = server->voice(17);
    // Asking again returns the voice built by the first call. Part 17 gets a tree of its own and
    // does not wrap round to part 1.
    EXPECT_EQ(server->voice(17), extra);
    EXPECT_NE(extra, server->voice(1));
}

TEST_F(CoreServer, StartsWithInitialInsertionUnitsAndValues)
{
    InsertionUnitManagementTool& units = *server->insUnitTool();
    uint8_t unit = 0;
    // Units 0 to 7 start on the parts of the same number, so part 8 is the first part without a
    // unit and its insertion switch reads 0.
    for (uint16_t part = 0; part < 8; ++part) {
        ASSERT_TRUE(units.seekUsed(part, unit)) << part;
        EXPECT_EQ(unit, part);
    }
    EXPECT_FALSE(units.seekUsed(8, unit));
    EXPECT_EQ(server->multi()->getInsCount(), 8);
    EXPECT_EQ(server->multi()->parts[8].param8.value(MultiPartParam8::InsertionSwitch), 0);
    EXPECT_EQ(server->system()->system.param8.value(SystemParam8::DeviceNumber), 16);
    EXPECT_EQ(server->additional()->voice.param8.value(ADD::VoiceParam8::BankSelectMSB), 63);
}

TEST_F(CoreServer, MastersAndRemotesKeepTheirServedSizes)
{
    CoreModelSpec odd = instrumentSpec;
    // These sizes differ from the served ones on purpose: the trees still come out with 4 zones
    // and 12 controllers.
    odd.master.zoneSum = 2;
    odd.remote.controllerSum = 3;
    auto otherManager = TreeTest::makeManager();
    CoreModelServer other(otherManager.get(), odd);
    EXPECT_EQ(other.master()->getZoneSum(), 4);
    EXPECT_EQ(other.remote()->getControllerSum(), 12);
}

TEST_F(CoreServer, TeardownWithEveryUpdaterLeavesNoTreeServed)
{
    // No value is set after these calls, so null arguments will do: the test covers only
    // installing the updaters and tearing them down.
    server->initParameterCorrect(nullptr, nullptr);
    server->initRemoteChange(1, nullptr);
    server->initMasterChange(2, nullptr);
    server->initPerfChange(3, nullptr);
    server->initMultiChange(4, nullptr);
    server->initDemoChange(5, nullptr);
    server->initProgramChange(6, nullptr);
    server->initWaveSelectChange(7);
    server->initWaveNumberChange(8);
    server->initMetronomeChange(9);
    server.reset();
    for (const char* name : {"Model_MultiParameter", "Model_MetronomeParameter", "Model_WaveParameter",
                             "Model_AdditionalParameter", voiceParameterModelsName[15]})
        EXPECT_EQ(ModelRoot::getModelClientProxy(manager.get(), name), nullptr) << name;
}

TEST_F(CoreServer, ClientHoldOutlivesTheServer)
{
    // The proxy is a hold of its own, so the tree stays alive and writable after the server is
    // gone, until releaseModel ends that hold.
    ModelRoot* proxy = ModelRoot::getModelClientProxy(manager.get(), "Model_RemoteParameter");
    ASSERT_NE(proxy, nullptr);
    server.reset();
    static_cast<RemoteParameterModel*>(proxy)->common.param8.set(1, RemoteCommonParam8::KnobSliderOutSelect,
                                                                 false);
    ModelRoot::releaseModel(proxy);
}
