/*
 * Checks the effect meter of the hub: how measured levels become display steps, and when a
 * measurement is requested. The conversions are static and tested by themselves, while the monitor
 * is driven by writing its parameters in the tree and calling the hub's cycle. Requests to the
 * tone generator are counted from the bridge's commands.
 */
#include "model/cma/hub/HvmMonitorManagementTool.h"
#include "model/cma/hub/tests/HubTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace HubTest;
using Monitor = ADD::HvmMonitorParam8::Index;

TEST(MeterSteps, DecibelsAndLedLevelsMapToTheirSteps)
{
    // A level of 10^(-25/10) reads -25 dB before the offset of 3 dB.
    EXPECT_EQ(HvmMonitorManagementTool::convertMeter(std::pow(10.0, -2.5), 3.0), 1);
    // The offset is added in decibels: -26 + 3 = -23 gives step 0, while the -25 + 3 = -22 above
    // just reaches step 1.
    EXPECT_EQ(HvmMonitorManagementTool::convertMeter(std::pow(10.0, -2.6), 3.0), 0);
    EXPECT_EQ(HvmMonitorManagementTool::convertMeter(1.0, 3.5), 32);
    // The pairs fit steps that are 4681 levels wide: 4682 opens step 2 and 28087 (6 * 4681 + 1)
    // opens step 7, which then holds up to 65535.
    const std::pair<uint16_t, uint8_t> leds[] = {{0, 0}, {1, 1}, {4681, 1}, {4682, 2}, {28087, 7}, {65535, 7}};
    for (auto [level, step] : leds)
        EXPECT_EQ(HvmMonitorManagementTool::convertLedWah(level), step) << level;
}

namespace {

class Meter : public testing::Test, public HubFixture {
protected:
    ModelParams<unsigned char>& monitor() { return hub->getCoreModel().additional()->hvm.monitor[0].param8; }
    // Counts the measuring requests alone, so other commands sent in between do not disturb the
    // result.
    long queries()
    {
        return std::count_if(bridge.tgCommands.begin(), bridge.tgCommands.end(),
                             [](const RecordingBridge::TgCommand& sent) { return sent.command == 0xF4308004u; });
    }
};

} // namespace

TEST_F(Meter, SwitchingOnWithoutABlockZeroesTheValuesAndAChangedTargetSwitchesOff)
{
    // The 5 is planted first, so the 0 read after switching on shows that the value was cleared.
    monitor().set(5, Monitor::Value1, false);
    monitor().set(1, Monitor::Part, false);
    monitor().set(1, Monitor::Switch, false);
    EXPECT_EQ(monitor().value(Monitor::Value1), 0);
    monitor().set(2, Monitor::Part, false);
    EXPECT_EQ(monitor().value(Monitor::Switch), 0);
}

TEST_F(Meter, TheCycleMeasuresOnceEveryFiftyOneCalls)
{
    monitor().set(1, Monitor::Effect, false);
    HvmMonitorManagementTool::Target target;
    // The meter type has to match the target, so it is taken from the hub; without a target there
    // would be nothing to measure.
    ASSERT_TRUE(hub->hvmMonitor(0).targetInfo(target));
    monitor().set(target.meterType, Monitor::Type, false);
    bridge.tgCommands.clear();
    monitor().set(1, Monitor::Switch, false);
    EXPECT_EQ(queries(), 1);
    // Switching on has already sent one request. Fifty calls pass without another, and the
    // fifty-first sends the second.
    for (int call = 0; call < 50; ++call)
        hub->cycleHvmMonitoring();
    EXPECT_EQ(queries(), 1);
    hub->cycleHvmMonitoring();
    EXPECT_EQ(queries(), 2);
}
