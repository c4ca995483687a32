/*
 * Builds the instrument's address table over real parameter trees and checks it in both
 * directions: from address, name or host id to a leaf (a part pointer with an index), and from a
 * leaf back to its address or its voice mode partner. The fixture's tests share one
 * InstrumentTables and only query it, so their order does not matter. The registration test adds
 * entries and therefore builds an instance of its own.
 */
#include "console/addresses/AddressSets.h"
#include "console/addresses/InstrumentRegistration.h"
#include "console/addresses/tests/InstrumentTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace AddressTableTest;
using namespace CMA_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// One table for the whole program: building it is the costly part.
class AddressTable : public testing::Test {
protected:
    // Runs once before the fixture's first test, so a test that changed the table or the model
    // would affect those after it.
    static void SetUpTestSuite() { s_tables = new InstrumentTables; }
    static void TearDownTestSuite()
    {
        // Members are destroyed in reverse order: the memory API terminates while the model its
        // assistant refers to still exists.
        delete s_tables;
        s_tables = nullptr;
    }

    TableMemAPI& api() { return s_tables->api; }
    CoreModelServer& model() { return s_tables->model; }
    InstrumentAddressTables& tables() { return api().addressTables(); }

    // The result's part is null when no leaf is registered at the address, which is what the tests
    // check for.
    TMemLeaf leaf(short element, short param, short channel)
    {
        return api().ModelServiceIMemAPI::leafFromAddress(element, param, channel);
    }

    // The element and parameter a named block and parameter name; {-1, -1} when unknown.
    std::pair<short, short> named(const char* block, const char* param)
    {
        QString blockName = QString::fromLatin1(block);
        QString paramName = QString::fromLatin1(param);
        short element = -1;
        short parameter = -1;
        // The -1 pair cannot be mistaken for a found address, so a failed lookup can be compared
        // like any other result.
        if (!api().searchNamedAddress(blockName, paramName, 0, &element, &parameter))
            return {-1, -1};
        return {element, parameter};
    }

    static InstrumentTables* s_tables;
};

InstrumentTables* AddressTable::s_tables = nullptr;

TEST_F(AddressTable, EveryAddressOfTheVocabularyHasALeafOfItsOwn)
{
    // A leaf's identity is its part together with its index, as many leaves share one part.
    std::set<std::pair<void*, uint32_t>> leaves;
    int missing = 0;
    int shared = 0;
    forEachAddress(leafAddressSets(), [&](short element, short param, short channel) {
        TMemLeaf const found = leaf(element, param, channel);
        if (found.part == nullptr) {
            ++missing;
            // Leaves only the lambda; the walk goes on with the next address, so missing counts
            // them all.
            return;
        }
        leaves.insert({found.part, found.index});
        // If two addresses led to one leaf, the way back could name only one of them, and the
        // other would be counted as shared.
        auto const back = api().addressFromLeaf(found);
        if (back.element != element || back.param != param || back.channel != channel)
            ++shared;
    });
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(shared, 0);
    // The same total AddressSetsTest expects of the vocabulary, so no two addresses fall together.
    EXPECT_EQ(leaves.size(), 166027u);
}

TEST_F(AddressTable, InsideValuesStartAtTheirDefaults)
{
    int registered = 0;
    for (const InsideValue& value : insideValues()) {
        for (short channel = 0; channel < value.channels; ++channel) {
            // Starts as a failure so that a call that does not report success is not counted
            // below.
            int status = MemAPI_Failure;
            EXPECT_EQ(api().MAPI_getIndParam(value.element, value.parameter, channel, false, &status), value.def)
                << value.name;
            EXPECT_EQ(api().MAPI_getIndParamMax(value.element, value.parameter, channel), value.maximum)
                << value.name;
            // Adds one for each channel that answers, so the total counts channels of values
            // rather than values.
            registered += status == MemAPI_Success;
        }
    }
    EXPECT_EQ(registered, 50);
    QString text;
    // Value 13 of the inside value at element 202, parameter 10 is shown as a drum key name: one
    // octave and one semitone up, "C# 1".
    EXPECT_EQ(api().MAPI_getDisplayStringForValue(0, 0, &text, nullptr, 13, 0, 202, 10), MemAPI_Success);
    EXPECT_EQ(text, QStringLiteral("C# 1"));
    QString name;
    EXPECT_EQ(api().MAPI_getParamName(202, 10, 0, name, nullptr), MemAPI_Success);
    EXPECT_EQ(name, QStringLiteral("Drum Key"));
}

TEST_F(AddressTable, MarksFollowTheVocabulary)
{
    int indexUsed = 0;
    // Each true adds one. Reaching the vocabulary's full count means that every address of the
    // sets carries the mark.
    forEachAddress(indexUsedSets(), [&](short e, short p, short c) { indexUsed += api().isIndexUsed(e, p, c); });
    int forced = 0;
    forEachAddress(forceUpdateSets(), [&](short e, short p, short c) { forced += api().isForceUpdate(e, p, c); });
    int hostBound = 0;
    forEachAddress(hostParameterSets(), [&](short e, short p, short c) {
        const TMemLeaf* host = tables().hostLeaf(hostParameterId(e, p, c));
        // The host id must lead to the very leaf of its address; merely finding some leaf is not
        // enough.
        hostBound += host != nullptr && *host == leaf(e, p, c);
    });
    EXPECT_EQ(indexUsed, 2612);
    EXPECT_EQ(forced, 2480);
    EXPECT_EQ(hostBound, 224);
    // Equal to the number found above, so no host id is registered beyond those of the sets.
    EXPECT_EQ(tables().hostParameterCount(), 224u);
    // Counting marked addresses would not notice a table that marks everything, so addresses
    // outside the sets are checked too.
    EXPECT_FALSE(api().isIndexUsed(37, 12, 0));
    EXPECT_FALSE(api().isForceUpdate(54, 1, 0));
    // Element 201, parameter 5, channel 0. This host id belongs to an inside value, which is
    // looked up and counted apart from the leaves.
    ASSERT_NE(tables().hostInsideAddress(201005000u), nullptr);
    EXPECT_EQ(tables().hostInsideValueCount(), 1u);
    EXPECT_EQ(tables().hostLeaf(hostParameterId(37, 1, 0)), nullptr);
}

TEST_F(AddressTable, LeavesSitAtTheIndicesOfTheirBlocks)
{
    MultiParameterModel& multi = *model().multi();
    // Voices are numbered from 0 here, so this is the one that channel 3 addresses below.
    VoiceParameterModel& voice3 = *model().voice(3);
    SystemParameterModel& system = *model().system();
    AdditionalParameterModel& additional = *model().additional();
    struct Case {
        short element, param, channel;
        void* part;
        uint32_t index;
    };
    // The element selects the block and the channel selects the part or voice. Element 126 is 72
    // blocks past 54, hence elements[72], and channel 3 makes it voice(3). Elements 5 and 16 both
    // belong to quick setups, one holding a name and the other the param8 values of setup 5, so
    // neighbouring elements need not lie in one kind of part.
    const Case cases[] = {
        {1, 22, 0, &system.system.param8, SystemParam8::DeviceNumber},
        {3, 1, 0, &system.sequencer.param8, SystemSeqParam8::MidiSync},
        {4, 1, 5, &additional.parts[5].param8, ADD::PartParam8::ProgramChangeFinish},
        {5, 1, 0, &system.quickSetups[0].name, 0},
        {16, 1, 0, &system.quickSetups[5].param8, SystemQuickSetupParam8::ConfigNumberMidi},
        {20, 2, 0, &additional.common.param8, ADD::CommonParam8::PartSoloSwitch},
        {31, 3, 0, &multi.adInsertion.blocks[1].param16, InsertionEffectSpec::Type},
        {37, 55, 3, &multi.parts[3].param8, MultiPartParam8::InsertionSwitch},
        {37, 56, 3, &multi.parts[3].param8, MultiPartParam8::AssignableKnob1Value},
        {48, 2, 3, &voice3.common.type, 0},
        {49, 3, 3, &voice3.common.param8, VoiceCommonParam8::KnobFunctionSelect1},
        {49, 4, 3, &voice3.common.param8, VoiceCommonParam8::KnobFunctionSelect2},
        {51, 37, 3, &voice3.insertion.param16, InsertionEffectSpec::SelectorSum + 31},
        {126, 137, 3, &voice3.elements[72].param8, VoiceElementParam8::LFOSet3DepthOffset},
        {199, 1, 3, &voice3.elements[72].param16, VoiceElementParam16::WaveNumber},
    };
    for (const Case& c : cases) {
        TMemLeaf const found = leaf(c.element, c.param, c.channel);
        EXPECT_EQ(found.part, c.part) << c.element << "," << c.param << "," << c.channel;
        EXPECT_EQ(found.index, c.index) << c.element << "," << c.param << "," << c.channel;
    }
    // Addresses in the gaps between parameters or past the end of a block must give no leaf, not
    // that of a neighbour.
    for (auto [e, p, c] : {std::tuple{202, 13, 0}, {49, 18, 3}, {17, 1, 0}, {37, 58, 0}, {200, 1, 0}})
        EXPECT_EQ(leaf(e, p, c).part, nullptr) << e << "," << p << "," << c;
}

TEST_F(AddressTable, NumberedBlocksAreNamedWithAndWithoutTheirIndex)
{
    using Named = std::pair<short, short>;
    // A name without an index means block 0, the same as the prefix "00".
    EXPECT_EQ(named("kVoiceElementParam8", "kPan"), Named(54, 7));
    EXPECT_EQ(named("00kVoiceElementParam8", "kPan"), Named(54, 7));
    // The two-digit prefix is added to the first block's element: 54 + 72 = 126.
    EXPECT_EQ(named("72kVoiceElementParam8", "kFilterType"), Named(126, 85));
    // Blocks run from 00 to 72, so 73 is unknown.
    EXPECT_EQ(named("73kVoiceElementParam8", "kPan"), Named(-1, -1));
    EXPECT_EQ(named("kSystemQuickSetupParam8", "kConfigNumberAudio"), Named(11, 0));
    EXPECT_EQ(named("05kSystemQuickSetup", "kName"), Named(10, 1));
    EXPECT_EQ(named("kMultiInsertionBlockParam16", "kTypeIndex"), Named(30, 3));
    EXPECT_EQ(named("01kVoiceInsertionBlockParam16", "kParameter16"), Named(53, 21));
    // Block 0 of a numbered effect block, whose first leaf is its type index:
    // both its names reach every parameter.
    EXPECT_EQ(named("kVoiceInsertionBlockParam16", "kParameter16"), Named(52, 21));
    EXPECT_EQ(named("00kVoiceInsertionBlockParam16", "kTypeIndex"), Named(52, 3));
    EXPECT_EQ(named("kMultiPartParam8", "kVolume"), Named(37, 12));
    // Inside values can be found by name as well, though they have no leaf.
    EXPECT_EQ(named("kEditorState", "kSelectElement"), Named(202, 10));
}

TEST_F(AddressTable, EffectTypeIndicesAndTheirVoiceModeCopiesAreTypeIndices)
{
    SystemParameterModel& system = *model().system();
    MultiParameterModel& multi = *model().multi();
    EXPECT_EQ(tables().typeIndexCount(), 19u + 34u);
    // The part comes back only for the address of a type index: parameter 3 of element 27 has one,
    // parameter 4 below gives null.
    EXPECT_EQ(tables().typeTablePart(27, 3, 0), &multi.reverb.param16);
    EXPECT_EQ(tables().typeTablePart(53, 3, 15), &model().voice(15)->insertion.blocks[1].param16);
    EXPECT_EQ(tables().typeTablePart(27, 4, 0), nullptr);
    // These copies in the system tree are looked up by leaf instead of by address.
    for (void* copy : {static_cast<void*>(&system.adInsertion.blocks[0].param16),
                       static_cast<void*>(&system.adInsertion.blocks[1].param16),
                       static_cast<void*>(&system.masterEffect.param16)})
        EXPECT_TRUE(tables().isTypeIndex({copy, InsertionEffectSpec::Type}));
    // Same part as the reverb type above but another index, so the part alone does not decide.
    EXPECT_FALSE(tables().isTypeIndex({&multi.reverb.param16, InsertionEffectSpec::Category}));
}

TEST_F(AddressTable, VoiceModePairsLeadBothWays)
{
    EXPECT_EQ(tables().voiceModePairs().size(), 128u);
    VoiceParameterModel& voice1 = *model().voice(0);
    struct Case {
        short element, param;
        TMemLeaf voiceMode;
    };
    // Channel 0 on the multi side pairs with voice(0), with part 0 of the arpeggio, or with values
    // of the system and additional trees.
    const Case cases[] = {
        {37, 12, {&voice1.common.param8, VoiceCommonParam8::Volume}},
        {37, 18, {&voice1.common.param8, VoiceCommonParam8::NoteShift}},
        {37, 3, {&voice1.common.param8, VoiceCommonParam8::MonoPolyMode}},
        {43, 3, {&model().system()->system.param8, SystemParam8::ARPMidiOutChannel}},
        {41, 1, {&model().arpeggio()->parts[0].param8, ArpeggioPartParam8::Switch}},
        {35, 3, {&model().additional()->voice.param8, ADD::VoiceParam8::ProgramNumber}},
        {38, 7, {&model().system()->audioInputParts[0].param8, AudioInputPartParam8::USBAudioOutputSelect}},
    };
    // Looked up from both sides, so a pair entered in one direction only fails.
    for (const Case& c : cases) {
        TMemLeaf const multiSide = leaf(c.element, c.param, 0);
        EXPECT_EQ(tables().voiceModeLeafOf(multiSide), c.voiceMode) << c.element << "," << c.param;
        EXPECT_EQ(tables().multiLeafOf(c.voiceMode), multiSide) << c.element << "," << c.param;
    }
    // Element 37, parameter 12 is paired on channel 0 above but not on channel 1.
    for (auto [e, p, c] : {std::tuple{37, 50, 0}, {37, 55, 0}, {38, 8, 0}, {37, 12, 1}})
        EXPECT_FALSE(tables().voiceModeLeafOf(leaf(e, p, c)).has_value()) << e << "," << p << "," << c;
}

TEST_F(AddressTable, NodesGetTheirDisplayNames)
{
    MultiParameterModel& multi = *model().multi();
    VoiceParameterModel& voice16 = *model().voice(15);
    EXPECT_STREQ(*tables().nodeName(model().system()), "Global");
    // Display names count from 1 while the arrays count from 0: parts[15] is "Part16".
    EXPECT_STREQ(*tables().nodeName(&multi.parts[15]), "Part16");
    EXPECT_STREQ(*tables().nodeName(&multi.parts[2].eq), "EQ");
    EXPECT_STREQ(*tables().nodeName(&multi.adInsertion.blocks[1]), "Effect B");
    EXPECT_STREQ(*tables().nodeName(&multi.audioInputParts[0]), "AD");
    // This node is known but has an empty name, unlike an unknown node, which has no value at all.
    // Dereferencing the result is valid only for known nodes.
    EXPECT_STREQ(*tables().nodeName(&multi.common), "");
    EXPECT_STREQ(*tables().nodeName(&voice16), "Part16");
    EXPECT_STREQ(*tables().nodeName(&voice16.common.name), "Voice Name");
    EXPECT_STREQ(*tables().nodeName(&voice16.elements[7]), "Element8");
    // Names of elements stop at the eighth, although the voice has elements up to index 72 at
    // least.
    EXPECT_FALSE(tables().nodeName(&voice16.elements[8]).has_value());
    EXPECT_STREQ(*tables().nodeName(&model().arpeggio()->partsFlag[0]), "Part1");
}

// A memory API of the model service alone: the instrument's functions leave it alone.
TEST(InstrumentRegistration, OtherMemoryApisAreLeftAlone)
{
    InstrumentTables instrument;
    class PlainMemAPI : public ModelServiceIMemAPI {
    public:
        // Leaves the out pointer unwritten, so a caller gets no instrument tables from this memory
        // API.
        int QueryInterface(MemAPI_vst_kelta_keltb::CFUUIDBytes, void**) override { return 0; }
        unsigned int AddRef() override { return 1; }
        unsigned int Release() override { return 1; }
        int MAPI_incDecMode() const override { return 0; }
    } plain;
    // A real part, so the calls below cannot be turned away for lack of one.
    void* part = &instrument.model.multi()->common.param8;
    addAssistantMapEx(&plain, "kBlock", "kParam", 60, 1, 2, 0, part, 0);
    addAssistantTypeMap(&plain, "kBlock", "kParam", 60, 1, 0, part, 0);
    // A null memory API must be accepted as well and do nothing.
    addAssistantMapEx(nullptr, "kBlock", "kParam", 60, 1, 2, 0, part, 0);
    // The address the first call would have made: element 60 plus index 2, parameter 1.
    EXPECT_EQ(plain.ModelServiceIMemAPI::leafFromAddress(62, 1, 0).part, nullptr);
    EXPECT_EQ(instrumentTablesOf(&plain), nullptr);

    // The block-and-parameter form names the address with both indices.
    addAssistantMapEx(&instrument.api, "kBlock", "kParam", 60, 10, 1, 2, 0, part, 3);
    // Element 60 + 1 and parameter 10 + 2. The same indices become the prefixes of the names
    // looked up next, "01kBlock" and "02kParam".
    EXPECT_EQ(instrument.api.ModelServiceIMemAPI::leafFromAddress(61, 12, 0), (TMemLeaf{part, 3}));
    QString block = QStringLiteral("01kBlock");
    QString param = QStringLiteral("02kParam");
    short element = 0;
    short parameter = 0;
    EXPECT_TRUE(instrument.api.searchNamedAddress(block, param, 0, &element, &parameter));
    EXPECT_EQ(element, 61);
    EXPECT_EQ(parameter, 12);
    // Only block 1 was registered, so the name without an index, which stands for block 0, finds
    // nothing.
    block = QStringLiteral("kBlock");
    EXPECT_FALSE(instrument.api.searchNamedAddress(block, param, 0, &element, &parameter));
}

} // namespace
