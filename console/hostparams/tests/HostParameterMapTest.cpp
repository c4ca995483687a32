/*
 * Checks the host parameter map against a core model and address tables, with the editor's address
 * calls as the yardstick. NotifyingMemAPI is both the service the map writes to and the source of
 * change notices, so a write through the map comes back to it through updateLeaf or updateInside
 * and may end in RecordingPort, which collects the ids. The tests flip the port's switches
 * directly to change mode, compare state and connection; after a mode flip they reset the map's
 * cache themselves.
 */
#include "console/addresses/AddressSets.h"
#include "console/addresses/tests/InstrumentTables.h"
#include "console/hostparams/HostParameterMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AddressTableTest;
using namespace ConsoleHostParams_vst_kelta_keltb;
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
    // The base is built before the map member, so its address tables exist when the map takes a
    // reference to them.
    NotifyingMemAPI(CMA_vst_kelta_keltb::CoreModel& model, RecordingPort& port)
        : TableMemAPI(model), map(*this, addressTables(), port)
    {
    }
    void updateLeaf(void* part, int index) override
    {
        ModelServiceIMemAPI::updateLeaf(part, index);
        TMemLeaf const leaf{part, static_cast<uint32_t>(index)};
        // Notices are made only for leaves that have an address, since the map takes element,
        // param and channel, not a leaf.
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
    // Declaration order matters: the model takes the event manager, and the memory API takes the
    // model and the port, so each must exist before its user and outlive it.
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    RecordingPort port;
    NotifyingMemAPI api{model, port};
    HostParameterMap& map = api.map;

    // Channels count from 0, so part 4 is channel 3: 37 * 1000000 + 12 * 1000 + 3.
    static constexpr unsigned volumePart4 = 37012003u;
    static constexpr unsigned volumePart1 = 37012000u;
    static constexpr unsigned vstFlag = 201005000u;
};

TEST_F(HostParameters, IdsAndAddressesConvertBothWays)
{
    int status = MemAPI_Failure;
    EXPECT_EQ(map.paramId(37, 12, 3, &status), volumePart4);
    EXPECT_EQ(status, MemAPI_Success);
    EXPECT_EQ(map.paramId(37, 1, 0, &status), 37001000u);
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(map.paramId(19, 1, 0, nullptr), 19001000u);

    status = MemAPI_Failure;
    IMemAPI::TSingleAddress const address = map.address(vstFlag, &status);
    EXPECT_EQ(address.element, 201);
    EXPECT_EQ(address.param, 5);
    EXPECT_EQ(address.channel, 0);
    EXPECT_EQ(status, MemAPI_Success);
    // The status holds success from the call before, so the failure seen next was written by this
    // call.
    map.address(37001000u, &status);
    EXPECT_EQ(status, MemAPI_Failure);
}

TEST_F(HostParameters, HostParametersReadAndWriteTheirLeaves)
{
    int status = MemAPI_Failure;
    // Written through the map and read back through the editor's address, which shows that both
    // reach one leaf.
    EXPECT_EQ(map.setValue(volumePart4, 77), MemAPI_Success);
    EXPECT_EQ(api.MAPI_getIndParam(37, 12, 3, false), 77);
    EXPECT_EQ(map.value(volumePart4, &status), 77);
    EXPECT_EQ(status, MemAPI_Success);
    EXPECT_EQ(map.maximum(volumePart4, nullptr), api.MAPI_getIndParamMax(37, 12, 3));
    EXPECT_EQ(map.minimum(volumePart4, nullptr), api.MAPI_getIndParamMin(37, 12, 3));
    EXPECT_EQ(map.defaultValue(volumePart4, nullptr), api.MAPI_getIndParamDefault(37, 12, 3, false));

    QString text;
    EXPECT_EQ(map.displayText(volumePart4, &text, 64), MemAPI_Success);
    EXPECT_EQ(text, QStringLiteral("64"));

    // An id that is neither kind.
    text = QStringLiteral("unchanged");
    EXPECT_EQ(map.value(37001000u, &status), 0);
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(map.setValue(37001000u, 5), MemAPI_Failure);
    EXPECT_EQ(map.displayText(37001000u, &text, 5), MemAPI_Failure);
    // The flag is a known id but has no value-name function, so its text fails although its value
    // can be read.
    EXPECT_EQ(map.displayText(vstFlag, &text, 1), MemAPI_Failure);
    EXPECT_EQ(map.displayText(volumePart4, nullptr, 1), MemAPI_Failure);
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    // The range form leaves the text of each value it cannot name empty.
    EXPECT_EQ(map.displayTexts(37001000u, 4, 5), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(map.displayTexts(vstFlag, 0, 1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(map.leafFromParamID(37001000u).part, nullptr);
}

// A host parameter on an address of each kind, with the address's own mark.
struct AddressKind {
    const char* kind;
    short element;
    short param;
    // The test copies this mark to the host id, so that both sides ask the service in the same
    // way.
    bool indexUsed;
    // The bounds the editor's address answers, or failure for none.
    int minimum;
    int maximum;
    // Also the result expected of each write: a row without bounds refuses every value tried.
    int boundsStatus;
};

// Part 1 plays a drum voice, whose controller destinations skip the values
// 33 to 64: 36 positions below a maximum value of 101.
const AddressKind addressKinds[] = {
    {"index-bound, a drum voice's controller destination", 49, 38, true, 0, 35, MemAPI_Success},
    {"index-bound, the receive channel (16 channels and off)", 37, 2, true, 0, 16, MemAPI_Success},
    {"signed, the AEG attack around its centre 64", 37, 44, false, 0, 127, MemAPI_Success},
    {"14-bit, an element's wave number", 127, 1, false, 1, 16383, MemAPI_Success},
    {"text, the voice name", 48, 1, false, 0, 0, MemAPI_Failure},
};

TEST_F(HostParameters, AHostParameterAnswersAsTheEditorsAddressDoes)
{
    // Comes before the loop because the first row's bounds, 0 to 35, are those of a drum voice on
    // part 1.
    EXPECT_EQ(api.MAPI_setIndParam(48, 2, 0, 1, 0, IMemAPI::kPostDefault), MemAPI_Success); // drum voice
    for (const AddressKind& a : addressKinds) {
        SCOPED_TRACE(a.kind);
        ASSERT_EQ(api.isIndexUsed(a.element, a.param, 0), a.indexUsed);
        TMemLeaf const leaf = api.leafFromAddress(a.element, a.param, 0);
        ASSERT_NE(leaf.part, nullptr);
        // Makes the address a host parameter at run time. No row's id has been looked up before,
        // so the map holds no cached miss for it.
        api.addressTables().addVSTAssistantMap(a.element, a.param, 0, leaf.part, static_cast<int>(leaf.index));
        if (a.indexUsed)
            api.addressTables().addVSTIndexUsedMap(a.element, a.param, 0);
        unsigned const id = ConsoleAddresses_vst_kelta_keltb::hostParameterId(a.element, a.param, 0);

        int hostStatus = -1;
        int editorStatus = -1;
        EXPECT_EQ(map.minimum(id, &hostStatus), a.minimum);
        EXPECT_EQ(hostStatus, a.boundsStatus);
        EXPECT_EQ(map.maximum(id, &hostStatus), a.maximum);
        EXPECT_EQ(hostStatus, a.boundsStatus);
        EXPECT_EQ(api.MAPI_getIndParamMin(a.element, a.param, 0, &editorStatus), a.minimum);
        EXPECT_EQ(api.MAPI_getIndParamMax(a.element, a.param, 0, &editorStatus), a.maximum);
        EXPECT_EQ(editorStatus, a.boundsStatus);
        EXPECT_EQ(map.defaultValue(id, &hostStatus),
                  api.MAPI_getIndParamDefault(a.element, a.param, 0, false, &editorStatus));
        EXPECT_EQ(hostStatus, editorStatus);

        // One list serves every row: -1, 0 and 1 try the lower bounds, 35 and 36 the end of the
        // drum destinations, 127 the signed row's maximum, 16383 and 16384 the 14-bit one.
        for (int value : {-1, 0, 1, 35, 36, 64, 101, 127, 16383, 16384}) {
            SCOPED_TRACE(value);
            QString hostText;
            QString editorText;
            EXPECT_EQ(map.displayText(id, &hostText, value),
                      api.MAPI_getDisplayStringForValue(0, 0, &editorText, nullptr, value, 0, a.element, a.param));
            EXPECT_EQ(hostText, editorText);
            // The range form names the value as the one-value form does.
            std::vector<std::string> const ranged = map.displayTexts(id, value - 1, value);
            ASSERT_EQ(ranged.size(), 2u);
            EXPECT_EQ(ranged[1], hostText.toLatin1().toStdString());

            // The host writes first and the editor repeats the same value; the stored value must
            // be the same after both, out-of-range values included.
            int const hostWrite = map.setValue(id, value);
            int const hostStored = map.value(id, &hostStatus);
            EXPECT_EQ(hostStored, api.MAPI_getIndParam(a.element, a.param, 0, false, &editorStatus));
            EXPECT_EQ(hostStatus, editorStatus);
            EXPECT_EQ(hostWrite, api.MAPI_setIndParam(a.element, a.param, 0, value, 0, IMemAPI::kPostDefault));
            EXPECT_EQ(hostStored, api.MAPI_getIndParam(a.element, a.param, 0, false));
            // A leaf that the model service does not serve takes no value.
            EXPECT_EQ(hostWrite, a.boundsStatus);
        }
    }
}

TEST_F(HostParameters, InVoiceModeAnIdReachesTheVoiceModeStorageUntilTheCacheIsReset)
{
    api.MAPI_setIndParam(37, 12, 0, 40, 0, IMemAPI::kPostDefault);
    api.MAPI_setIndParam(49, 21, 0, 90, 0, IMemAPI::kPostDefault);
    EXPECT_EQ(map.value(volumePart1, nullptr), 40);

    port.voiceMode = true;
    // The read above cached the normal leaf under this id; without the reset the next read would
    // still give 40.
    map.invalidateCache();
    EXPECT_EQ(map.value(volumePart1, nullptr), 90);
    map.setValue(volumePart1, 91);
    EXPECT_EQ(api.MAPI_getIndParam(49, 21, 0, false), 91);
    // The normal storage keeps its 40: the write in voice mode reached only the other leaf.
    EXPECT_EQ(api.MAPI_getIndParam(37, 12, 0, false), 40);

    port.voiceMode = false;
    map.invalidateCache();
    EXPECT_EQ(map.value(volumePart1, nullptr), 40);
}

TEST_F(HostParameters, TheHostFlagIsLimitedToItsRangeAndChangesOnlyOnce)
{
    struct Step {
        int written;
        int stored;
        // A running total over the steps, not the count of one step: -3 is limited to 0, a real
        // change from 1, and makes it 2.
        int insideUpdates;
    };
    // 0 -> 5 stores the maximum 1; 5 again and 1 change nothing.
    const Step steps[] = {{5, 1, 1}, {5, 1, 1}, {1, 1, 1}, {-3, 0, 2}};
    for (const Step& step : steps) {
        EXPECT_EQ(map.setValue(vstFlag, step.written), MemAPI_Success);
        EXPECT_EQ(map.value(vstFlag, nullptr), step.stored) << step.written;
        EXPECT_EQ(api.insideUpdates, step.insideUpdates) << step.written;
    }
    EXPECT_EQ(map.maximum(vstFlag, nullptr), 1);
}

TEST_F(HostParameters, TheHostHearsOfEveryChangeButItsOwnLeafWrites)
{
    // A leaf write through the map carries the thread mark, so the notice raised inside it is
    // dropped.
    map.setValue(volumePart4, 10);
    EXPECT_TRUE(port.notified.empty());

    api.MAPI_setIndParam(37, 12, 3, 11, 0, IMemAPI::kPostDefault);
    api.MAPI_setIndParam(37, 1, 3, 0, 0, IMemAPI::kPostDefault); // no host parameter
    // An inside value is written without that mark, so the host hears of this one.
    map.setValue(vstFlag, 1);
    EXPECT_EQ(port.notified, (std::vector<unsigned>{volumePart4, vstFlag}));

    port.notified.clear();
    port.comparing = true;
    api.MAPI_setIndParam(37, 12, 3, 12, 0, IMemAPI::kPostDefault);
    port.comparing = false;
    // Comparing is off again, so the missing connection alone must hold back the last notice.
    port.connected = false;
    api.MAPI_setIndParam(37, 12, 3, 13, 0, IMemAPI::kPostDefault);
    EXPECT_TRUE(port.notified.empty());
}

} // namespace
