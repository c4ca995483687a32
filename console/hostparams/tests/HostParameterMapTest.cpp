#include "console/addresses/tests/InstrumentTables.h"
#include "console/hostparams/HostParameterMap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace AddressTableTest;
using namespace ConsoleHostParams;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

class RecordingPort : public HostParameterPort {
public:
    bool isVoiceMode() const override { return voiceMode; }
    bool isComparing() const override { return comparing; }
    bool hasHostConnection() const override { return connected; }
    void valueChangedNotification(unsigned id) override { notified.push_back(id); }

    bool voiceMode = false;
    bool comparing = false;
    bool connected = true;
    std::vector<unsigned> notified;
};

// The table's memory API with the host notice at the end of every change,
// as the instrument's change routing gives it.
class NotifyingMemAPI : public TableMemAPI {
public:
    NotifyingMemAPI(CMA_vst_kelta_keltb::CoreModel& model, RecordingPort& port)
        : TableMemAPI(model), map(*this, addressTables(), port)
    {
    }
    void updateLeaf(void* part, int index) override
    {
        ModelServiceIMemAPI::updateLeaf(part, index);
        TMemLeaf const leaf{part, static_cast<uint32_t>(index)};
        if (hasLeafAddress(leaf)) {
            auto const a = addressFromLeaf(leaf);
            map.vstParameterValueChange(a.element, a.param, a.channel);
        }
    }
    void updateInside(short element, short param, short channel) override
    {
        ++insideUpdates;
        map.vstParameterValueChange(element, param, channel);
        ModelServiceIMemAPI::updateInside(element, param, channel);
    }

    HostParameterMap map;
    int insideUpdates = 0;
};

class HostParameters : public testing::Test {
protected:
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    RecordingPort port;
    NotifyingMemAPI api{model, port};
    HostParameterMap& map = api.map;

    static constexpr unsigned volumePart4 = 37012003u;
    static constexpr unsigned volumePart1 = 37012000u;
    static constexpr unsigned vstFlag = 201005000u;
};

TEST_F(HostParameters, IdsAndAddressesConvertBothWays)
{
    int status = MemAPI_Failure;
    EXPECT_EQ(map.MAPI_getVSTParamID(37, 12, 3, &status), volumePart4);
    EXPECT_EQ(status, MemAPI_Success);
    EXPECT_EQ(map.MAPI_getVSTParamID(37, 1, 0, &status), 37001000u);
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(map.MAPI_getVSTParamID(19, 1, 0, nullptr), 19001000u);

    status = MemAPI_Failure;
    IMemAPI::TSingleAddress const address = map.MAPI_getVSTAddress(vstFlag, &status);
    EXPECT_EQ(address.element, 201);
    EXPECT_EQ(address.param, 5);
    EXPECT_EQ(address.channel, 0);
    EXPECT_EQ(status, MemAPI_Success);
    map.MAPI_getVSTAddress(37001000u, &status);
    EXPECT_EQ(status, MemAPI_Failure);
}

TEST_F(HostParameters, HostParametersReadAndWriteTheirLeaves)
{
    int status = MemAPI_Failure;
    EXPECT_EQ(map.MAPI_setVSTParam(volumePart4, 77), MemAPI_Success);
    EXPECT_EQ(api.MAPI_getIndParam(37, 12, 3, false), 77);
    EXPECT_EQ(map.MAPI_getVSTParam(volumePart4, &status), 77);
    EXPECT_EQ(status, MemAPI_Success);
    EXPECT_EQ(map.MAPI_getVSTParamMax(volumePart4, nullptr), api.MAPI_getIndParamMax(37, 12, 3));
    EXPECT_EQ(map.MAPI_getVSTParamMin(volumePart4, nullptr), api.MAPI_getIndParamMin(37, 12, 3));
    EXPECT_EQ(map.MAPI_getVSTParamDefault(volumePart4, nullptr), api.MAPI_getIndParamDefault(37, 12, 3, false));

    QString text;
    EXPECT_EQ(map.MAPI_getVSTDisplayStringForValue(volumePart4, &text, 64), MemAPI_Success);
    EXPECT_EQ(text, QStringLiteral("64"));

    // An id that is neither kind.
    text = QStringLiteral("unchanged");
    EXPECT_EQ(map.MAPI_getVSTParam(37001000u, &status), 0);
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(map.MAPI_setVSTParam(37001000u, 5), MemAPI_Failure);
    EXPECT_EQ(map.MAPI_getVSTDisplayStringForValue(37001000u, &text, 5), MemAPI_Failure);
    EXPECT_EQ(map.MAPI_getVSTDisplayStringForValue(vstFlag, &text, 1), MemAPI_Failure);
    EXPECT_EQ(map.MAPI_getVSTDisplayStringForValue(volumePart4, nullptr, 1), MemAPI_Failure);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_EQ(map.leafFromParamID(37001000u).part, nullptr);
}

TEST_F(HostParameters, InVoiceModeAnIdReachesTheVoiceModeStorageUntilTheCacheIsReset)
{
    api.MAPI_setIndParam(37, 12, 0, 40, 0, IMemAPI::kPostDefault);
    api.MAPI_setIndParam(49, 21, 0, 90, 0, IMemAPI::kPostDefault);
    EXPECT_EQ(map.MAPI_getVSTParam(volumePart1, nullptr), 40);

    port.voiceMode = true;
    map.invalidateCache();
    EXPECT_EQ(map.MAPI_getVSTParam(volumePart1, nullptr), 90);
    map.MAPI_setVSTParam(volumePart1, 91);
    EXPECT_EQ(api.MAPI_getIndParam(49, 21, 0, false), 91);
    EXPECT_EQ(api.MAPI_getIndParam(37, 12, 0, false), 40);

    port.voiceMode = false;
    map.invalidateCache();
    EXPECT_EQ(map.MAPI_getVSTParam(volumePart1, nullptr), 40);
}

TEST_F(HostParameters, TheHostFlagIsLimitedToItsRangeAndChangesOnlyOnce)
{
    struct Step {
        int written;
        int stored;
        int insideUpdates;
    };
    // 0 -> 5 stores the maximum 1; 5 again and 1 change nothing.
    const Step steps[] = {{5, 1, 1}, {5, 1, 1}, {1, 1, 1}, {-3, 0, 2}};
    for (const Step& step : steps) {
        EXPECT_EQ(map.MAPI_setVSTParam(vstFlag, step.written), MemAPI_Success);
        EXPECT_EQ(map.MAPI_getVSTParam(vstFlag, nullptr), step.stored) << step.written;
        EXPECT_EQ(api.insideUpdates, step.insideUpdates) << step.written;
    }
    EXPECT_EQ(map.MAPI_getVSTParamMax(vstFlag, nullptr), 1);
}

TEST_F(HostParameters, TheHostHearsOfEveryChangeButItsOwnLeafWrites)
{
    map.MAPI_setVSTParam(volumePart4, 10);
    EXPECT_TRUE(port.notified.empty());

    api.MAPI_setIndParam(37, 12, 3, 11, 0, IMemAPI::kPostDefault);
    api.MAPI_setIndParam(37, 1, 3, 0, 0, IMemAPI::kPostDefault); // no host parameter
    map.MAPI_setVSTParam(vstFlag, 1);
    EXPECT_EQ(port.notified, (std::vector<unsigned>{volumePart4, vstFlag}));

    port.notified.clear();
    port.comparing = true;
    api.MAPI_setIndParam(37, 12, 3, 12, 0, IMemAPI::kPostDefault);
    port.comparing = false;
    port.connected = false;
    api.MAPI_setIndParam(37, 12, 3, 13, 0, IMemAPI::kPostDefault);
    EXPECT_TRUE(port.notified.empty());
}

} // namespace
