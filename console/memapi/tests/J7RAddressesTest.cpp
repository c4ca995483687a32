/*
 * Tests how a started memory API turns addresses, triples of element, parameter and channel, into
 * leaves of its model, and what an edit at such an address sets off. Addresses are counted,
 * resolved in both directions and compared across two instances; edits are followed to the edit
 * flags, the host and the MIDI output. The tests build their own memory APIs, so model values do
 * not carry over from one to the next, while the steps inside a test often rely on values that
 * earlier steps left behind.
 */
#include "MemAPIFixture.h"

#include "console/addresses/AddressSets.h"
#include "console/addresses/InsideAddresses.h"
#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/modes/ModelModes.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

TEST(J7RAddressesTest, StartUpRegistersTheWholeAddressTable)
{
    MemAPIHolder memapi = makeMemAPI();
    // A set of part and index, so that two addresses leading to the same leaf count once: the
    // number checked is that of distinct leaves, not of addresses.
    std::set<std::pair<void*, uint32_t>> leaves;
    forEachAddress(leafAddressSets(), [&](short element, short param, short channel) {
        TMemLeaf const leaf = memapi->leafFromAddress(element, param, channel);
        // A null part means that the address has no leaf; such addresses are skipped rather than
        // counted.
        if (leaf.part != nullptr)
            leaves.insert({leaf.part, leaf.index});
    });
    EXPECT_EQ(leaves.size(), 166027u);
    int inside = 0;
    for (const InsideValue& value : insideValues())
        for (short channel = 0; channel < value.channels; ++channel) {
            // Preset to failure for each read, so that a read that never writes the status is not
            // counted as a success.
            int status = MemAPI_Failure;
            memapi->MAPI_getIndParam(value.element, value.parameter, channel, false, &status);
            inside += status == MemAPI_Success;
        }
    EXPECT_EQ(inside, 50);
    int indexUsed = 0;
    forEachAddress(indexUsedSets(), [&](short e, short p, short c) { indexUsed += memapi->isIndexUsed(e, p, c); });
    EXPECT_EQ(indexUsed, 2612);
    // The registration functions find the tables through the memory API's interface id.
    ASSERT_EQ(instrumentTablesOf(memapi.get()), &memapi->engine().addressTables());
    EXPECT_EQ(memapi->engine().addressTables().hostParameterCount(), 224u);

    int status = MemAPI_Failure;
    // The host's id packs the address in decimal: 37 * 1000000 + 12 * 1000 + 3 = 37012003. The
    // same scheme gives the ids used in the tests below.
    EXPECT_EQ(memapi->MAPI_getVSTParamID(37, 12, 3, &status), 37012003u);
    EXPECT_EQ(status, MemAPI_Success);

    // Parameter paths take the nodes' display names.
    QString path;
    // Channels count from 0 and the names from 1, so channel 3 is "Part4" and channel 15 "Part16".
    EXPECT_EQ(memapi->MAPI_getParamPath(48, 1, 3, path), MemAPI_Success);
    EXPECT_EQ(path, QStringLiteral("Part4"));
    EXPECT_EQ(memapi->MAPI_getParamPath(4, 1, 15, path), MemAPI_Success);
    EXPECT_TRUE(path.contains(QStringLiteral("Part16"))) << path.toStdString();
}

// Two editors in one process read one address table, each through its own
// model: the same addresses, names and marks, the leaves, type blocks,
// voice-mode copies, host parameters, inside values and node names their own.
TEST(J7RAddressesTest, TwoInstancesShareOneTableAndEachReachesOnlyItsOwnModel)
{
    MemAPIHolder first = makeMemAPI();
    MemAPIHolder second = makeMemAPI();
    EXPECT_EQ(&first->addressTable(), &second->addressTable());

    // One memory API with the model behind it. The checks in the loop take their expected leaves
    // from this model, so an address resolved into the other instance's model fails.
    struct Instance {
        J7RIMemAPI& memapi;
        CMA_vst_kelta_keltb::CoreModelServer& model;
    };
    Instance const instances[] = {{*first, first->MAPI_getJ7RAssistant()->hub()->getCoreModel()},
                                  {*second, second->MAPI_getJ7RAssistant()->hub()->getCoreModel()}};
    for (const Instance& instance : instances) {
        SCOPED_TRACE(&instance == &instances[0] ? "first" : "second");
        J7RIMemAPI& memapi = instance.memapi;
        auto& multi = *instance.model.multi();
        auto& voice4 = *instance.model.voice(3);
        struct Case {
            short element, param, channel;
            void* part;
            uint32_t index;
        };
        // The expected parts are pointers into this instance's model, so the table has to be built
        // anew for each instance. Channel 3 selects the fourth part and the fourth voice, hence
        // parts[3] and voice(3).
        const Case cases[] = {
            {37, 12, 3, &multi.parts[3].param8, CMA_vst_kelta_keltb::MultiPartParam8::Volume},
            {48, 2, 3, &voice4.common.type, 0},
            {199, 1, 3, &voice4.elements[72].param16, CMA_vst_kelta_keltb::VoiceElementParam16::WaveNumber},
        };
        for (const Case& c : cases) {
            // The qualified name calls the base interface's own function, whatever the derived
            // interface declares or overrides under that name.
            TMemLeaf const leaf = memapi.ModelServiceIMemAPI::leafFromAddress(c.element, c.param, c.channel);
            EXPECT_EQ(leaf, (TMemLeaf{c.part, c.index})) << c.element << "," << c.param << "," << c.channel;
            // The way back must give the address that was asked for, not merely some address of
            // the same leaf.
            IMemAPI::TSingleBaseAddress const back = memapi.addressFromLeaf(leaf);
            EXPECT_EQ(std::tuple(back.element, back.param, back.channel), std::tuple(c.element, c.param, c.channel));
        }
        EXPECT_EQ(memapi.engine().addressTables().typeTablePart(27, 3, 0), &multi.reverb.param16);
        // Voice mode pairs a leaf of the multi with one of the voice: here the volume of the
        // multi's first part with the common volume of voice 0.
        TMemLeaf const volume{&multi.parts[0].param8, CMA_vst_kelta_keltb::MultiPartParam8::Volume};
        EXPECT_EQ(memapi.engine().addressTables().voiceModeLeafOf(volume),
                  (TMemLeaf{&instance.model.voice(0)->common.param8, CMA_vst_kelta_keltb::VoiceCommonParam8::Volume}));
        const TMemLeaf* host = memapi.engine().addressTables().hostLeaf(37012003u);
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->part, &multi.parts[3].param8);
        EXPECT_STREQ(*memapi.engine().addressTables().nodeName(&multi.parts[15]), "Part16");
        QString block = QStringLiteral("72kVoiceElementParam8");
        QString param = QStringLiteral("kFilterType");
        short element = 0;
        short parameter = 0;
        EXPECT_TRUE(memapi.searchNamedAddress(block, param, 0, &element, &parameter));
        EXPECT_EQ(element, 126);
        EXPECT_EQ(parameter, 85);
    }

    // Writes reach the writer's model and inside values only; a renamed node is the renamer's.
    first->MAPI_setIndParam(37, 12, 3, 21, 0xFFFFFFFF, IMemAPI::kPostDefault);
    second->MAPI_setIndParam(37, 12, 3, 42, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(first->MAPI_getIndParam(37, 12, 3, false), 21);
    EXPECT_EQ(second->MAPI_getIndParam(37, 12, 3, false), 42);
    first->MAPI_setIndParam(202, 14, 0, 120, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(first->MAPI_getIndParam(202, 14, 0, false), 120);
    EXPECT_EQ(second->MAPI_getIndParam(202, 14, 0, false), 0);
    auto& firstParts = first->MAPI_getJ7RAssistant()->hub()->getCoreModel().multi()->parts;
    auto& secondParts = second->MAPI_getJ7RAssistant()->hub()->getCoreModel().multi()->parts;
    first->engine().addressTables().setNodeName(&firstParts[15], "Renamed");
    EXPECT_STREQ(*second->engine().addressTables().nodeName(&secondParts[15]), "Part16");
    // Names are looked up by the node's own address, so the second table knows nothing of a node
    // in the first model, renamed or not.
    EXPECT_FALSE(second->engine().addressTables().nodeName(&firstParts[15]).has_value());
}

// Follows one edit to the flags, the host id and the host's notices, then a write that comes from
// the host, then a value seen through the voice-mode pairing.
TEST(J7RAddressesTest, EditsReachTheFlagsTheHostAndTheVoiceModeStorage)
{
    MemAPIHolder memapi = makeMemAPI();
    RecordingVstConnect host;
    memapi->MAPI_setVSTConnectInterface(&host);

    memapi->MAPI_setIndParam(37, 12, 3, 33, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(memapi->MAPI_getIndParam(201, 1, 0, false), 1); // kAll
    EXPECT_EQ(memapi->MAPI_getIndParam(201, 3, 0, false), 1); // kMulti
    EXPECT_EQ(memapi->MAPI_getVSTParam(37012003u), 33);
    // The host flag rises on the way, before the host hears of the edit itself.
    std::vector<unsigned> const expected = {201005000u, 37012003u};
    EXPECT_EQ(host.changed, expected);

    // The host's own write is not reported back to it.
    host.changed.clear();
    EXPECT_EQ(memapi->MAPI_setVSTParam(37012003u, 34), MemAPI_Success);
    EXPECT_EQ(memapi->MAPI_getIndParam(37, 12, 3, false), 34);
    EXPECT_TRUE(host.changed.empty());

    // The value goes to the voice's address outside voice mode. Once the routing is switched, the
    // multi's address (37, 12, 0) reads the voice's storage and gives the same 90.
    memapi->MAPI_setIndParam(49, 21, 0, 90, 0xFFFFFFFF, IMemAPI::kPostDefault);
    memapi->engine().routing().setVoiceMode(true);
    EXPECT_EQ(memapi->MAPI_getIndParam(37, 12, 0, false), 90);
    memapi->engine().routing().setVoiceMode(false);
    // The host was declared after the memory API and is destroyed before it, so it has to be taken
    // away while both still exist.
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

// A flag that is up stays up without being written again, and the host
// hears the same notices in the same order as when every edit wrote it; a
// flag lowered by anyone is raised again by the next edit, before the host
// hears of the edit itself.
TEST(J7RAddressesTest, EachEditFindsItsFlagsUpAndTheHostHearsOfEachRaiseOnce)
{
    MemAPIHolder memapi = makeMemAPI();
    RecordingVstConnect host;
    memapi->MAPI_setVSTConnectInterface(&host);

    constexpr unsigned kHostFlag = 201005000u;
    constexpr unsigned kPartPan = 37012003u;
    // One edit with what must follow it: the host ids heard, in order, and the state of the four
    // flags afterwards.
    struct Step {
        const char* what;
        short element, param, channel;
        int value;
        std::vector<unsigned> heard;
        // kAll, kVST, kMulti and the sixth part's voice flag afterwards.
        std::vector<int> flags;
    };
    // The steps form one sequence and cannot be reordered: each starts from the flags and values
    // the previous ones left. The edit that raises nothing works because 35 was already written
    // two edits of that parameter's flags earlier, and 36 is then a real change.
    const std::vector<Step> steps = {
        {"the first edit raises the flags", 37, 12, 3, 33, {kHostFlag, kPartPan}, {1, 1, 1, 0}},
        {"the next finds them up", 37, 12, 3, 34, {kPartPan}, {1, 1, 1, 0}},
        {"the host flag lowered", EditFlag::element, EditFlag::kVST, 0, 0, {kHostFlag}, {1, 0, 1, 0}},
        {"the next edit raises it again first", 37, 12, 3, 35, {kHostFlag, kPartPan}, {1, 1, 1, 0}},
        {"the all and multi flags lowered", EditFlag::element, EditFlag::kAll, 0, 0, {}, {0, 1, 1, 0}},
        {"", EditFlag::element, EditFlag::kMulti, 0, 0, {}, {0, 1, 0, 0}},
        {"an edit of the same value raises nothing", 37, 12, 3, 35, {}, {0, 1, 0, 0}},
        {"a new value raises them again", 37, 12, 3, 36, {kPartPan}, {1, 1, 1, 0}},
        {"a voice edit raises its part's flag", 49, 21, 5, 90, {}, {1, 1, 1, 1}},
        {"the voice flag lowered", EditFlag::element, EditFlag::kVoice, 5, 0, {}, {1, 1, 1, 0}},
        {"the next voice edit raises it again", 49, 21, 5, 91, {}, {1, 1, 1, 1}},
    };
    // Only the host flag and the part's pan are host parameters among these.
    auto heardOfThese = [&] {
        // Other ids may be reported as well; they are dropped here. The host's list is emptied
        // after the reading, so each step sees its own notices alone.
        std::vector<unsigned> heard;
        for (unsigned id : host.changed)
            if (id == kHostFlag || id == kPartPan)
                heard.push_back(id);
        host.changed.clear();
        return heard;
    };
    auto flags = [&] {
        // The order must match that of Step::flags, since the two vectors are compared element by
        // element.
        return std::vector<int>{memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kAll, 0, false),
                                memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kVST, 0, false),
                                memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kMulti, 0, false),
                                memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kVoice, 5, false)};
    };
    for (const Step& step : steps) {
        memapi->MAPI_setIndParam(step.element, step.param, step.channel, step.value, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
        EXPECT_EQ(heardOfThese(), step.heard) << step.what;
        EXPECT_EQ(flags(), step.flags) << step.what;
    }
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

// An edit of a part's voice raises that part's voice flag and no other; an
// edit of the multi raises none.
TEST(J7RAddressesTest, AVoiceEditRaisesTheVoiceFlagOfItsOwnPartOnly)
{
    MemAPIHolder memapi = makeMemAPI();
    // Lists the parts whose flag is up instead of testing one part, so that a flag raised for a
    // wrong part shows in the comparison.
    auto voiceFlags = [&] {
        std::vector<int> raised;
        for (short part = 0; part < 16; ++part)
            if (memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kVoice, part, false) != 0)
                raised.push_back(part);
        return raised;
    };
    auto clearVoiceFlags = [&] {
        for (short part = 0; part < 16; ++part)
            memapi->MAPI_setIndParam(EditFlag::element, EditFlag::kVoice, part, 0, 0xFFFFFFFF, IMemAPI::kPostDefault);
    };
    // The first, a middle and the last part. The values written are 90, 95 and 105, one for each
    // part.
    for (short part : {0, 5, 15}) {
        clearVoiceFlags();
        memapi->MAPI_setIndParam(49, 21, part, 90 + part, 0xFFFFFFFF, IMemAPI::kPostDefault);
        EXPECT_EQ(voiceFlags(), std::vector<int>{part}) << part;
    }
    // The last turn of the loop left part 15's flag up; without this clearing the empty list
    // expected below could not be met.
    clearVoiceFlags();
    memapi->MAPI_setIndParam(37, 12, 3, 33, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(voiceFlags(), std::vector<int>{});
}

TEST(J7RAddressesTest, AnEditWhileOnlineLeavesAsOneParameterChange)
{
    // Declared before the memory API, so that it is destroyed after the object that writes to it.
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    MemAPIHolder memapi = makeMemAPI();
    memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
    // Applies mode 3 to the hub directly; the callback hands the names that come with the mode to
    // this instance's address table.
    ConsoleModes_vst_kelta_keltb::changeModelMode(
        *memapi->MAPI_getJ7RAssistant()->hub(), 3,
        [&](const auto& node, const char* name) { memapi->engine().addressTables().setNodeName(&node, name); });
    memapi->MAPI_setIndParam(37, 12, 3, 33, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_TRUE(instrumentSide.written.empty()); // offline
    memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, IMemAPI::kPostDefault);
    memapi->MAPI_setIndParam(37, 12, 3, 34, 0xFFFFFFFF, IMemAPI::kPostDefault);
    // Exactly one message for both calls above: going online writes nothing of its own, and the
    // value 33 set while offline is not sent afterwards.
    ASSERT_EQ(instrumentSide.written.size(), 1u);
    const std::vector<unsigned char>& message = instrumentSide.written.front();
    ASSERT_EQ(message.size(), 11u);
    EXPECT_EQ(message.front(), 0xF0);
    // The new value is the last data byte, just before the closing 0xF7: index 9 of 11 bytes. It
    // fits one byte, as 34 is below 128.
    EXPECT_EQ(message[9], 34);
    EXPECT_EQ(message.back(), 0xF7);

    // An edit goes out as the editor's even while the model is being loaded.
    CMA_vst_kelta_keltb::GroupIdManagementTool& source =
        memapi->MAPI_getJ7RAssistant()->hub()->messageSourceTool();
    // Makes loading the current message source, which the edit must override for its own message
    // and then put back. The call to returns() ends what setup() began.
    source.setup(CMA_vst_kelta_keltb::MessageSource_Load);
    memapi->MAPI_setIndParam(37, 12, 3, 35, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(source.current(), CMA_vst_kelta_keltb::MessageSource_Load);
    source.returns();
    ASSERT_EQ(instrumentSide.written.size(), 2u);
    EXPECT_EQ(instrumentSide.written.back()[9], 35);
}

} // namespace
