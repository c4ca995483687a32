/*
 * Checks the rules by which a voice tree corrects its parameters, and how those rules change with
 * the voice type and with neighbouring values. Tests write through the common or element leaves
 * and read the stored value back, mostly after initialize has set the tree up as a normal voice
 * (0) or a drum (1). Two tests use a second tree, once as the source of a memory image and once as
 * a twin that takes the same values one at a time. The last test covers the map that builds voice
 * trees when they are asked for.
 */
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using TreeTest::ServedTree;

namespace {

std::string nameOf(VoiceParameterModel& voice)
{
    char name[21] = {};
    voice.common.name.getFromServer(name, ModelPartIndex_All, &voice, false);
    return name;
}

class Voice : public testing::Test {
protected:
    ModelParams<unsigned char>& common() { return voice->common.param8; }
    // Returned as its own leaf type, because tests also call changeCorrectType and isCorrectType
    // on it.
    VoiceParameterModel::ElementNode::ExceptionalParam8& element(uint16_t id)
    {
        return voice->elements[id].param8;
    }

    // The 73 elements let one tree play both roles: a drum uses all of them as keys, a normal
    // voice the first eight.
    ServedTree<VoiceParameterModel> voice{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
};

} // namespace

TEST_F(Voice, DrumInitializeSetsEveryKey)
{
    // The drum initialisation has to leave this parameter alone, so the 3 is expected to survive
    // it.
    common().set(3, VoiceCommonParam8::LFOPhase, false);
    voice->initialize(1, false);
    EXPECT_EQ(nameOf(*voice), "Initialized Drum");
    EXPECT_EQ(voice->voiceType(), 1);
    EXPECT_EQ(common().value(VoiceCommonParam8::NumberOfElement), 73);
    for (uint16_t key = 0; key < 73; ++key)
        EXPECT_EQ(element(key).value(VoiceElementParam8::ElementSwitch), 1) << key;
    EXPECT_EQ(voice->elements[72].param16.value(VoiceElementParam16::WaveNumber), 2030);
    EXPECT_EQ(common().value(VoiceCommonParam8::LFOPhase), 3);
    EXPECT_EQ(voice->insertion.param8.value(VoiceEffectInsertionParam8::InsertionConnectType), 0);
}

TEST_F(Voice, NormalInitializeSetsEightElements)
{
    // Element 9 lies past the eight that a normal voice uses. Its switch must still be on
    // afterwards, which shows that initialize stops at element 7.
    element(9).set(1, VoiceElementParam8::ElementSwitch, false);
    voice->initialize(0, false);
    EXPECT_EQ(nameOf(*voice), "Initialized Voice");
    EXPECT_EQ(element(0).value(VoiceElementParam8::ElementSwitch), 1);
    for (uint16_t id = 1; id < 8; ++id)
        EXPECT_EQ(element(id).value(VoiceElementParam8::ElementSwitch), 0);
    EXPECT_EQ(element(9).value(VoiceElementParam8::ElementSwitch), 1);
    EXPECT_EQ(element(0).value(VoiceElementParam8::LevelScalingBreakPoint1), 36);
    EXPECT_EQ(element(0).value(VoiceElementParam8::LevelScalingBreakPoint4), 72);
    EXPECT_EQ(voice->elements[0].param16.value(VoiceElementParam16::WaveNumber), 1);
    EXPECT_EQ(common().value(VoiceCommonParam8::NumberOfElement), 8);
    EXPECT_EQ(voice->insertion.param8.value(VoiceEffectInsertionParam8::InsertionConnectType), 1);
    EXPECT_EQ(voice->insertion.param16.value(2), 0);
}

TEST_F(Voice, BreakPointsStayInOrder)
{
    voice->initialize(0, false);
    auto& leaf = element(0);
    // A break point is kept strictly between its neighbours. The 60 is pulled down to 59, one
    // below the next point, and the 30 below is raised to 37, one above point 1 at 36.
    leaf.set(60, VoiceElementParam8::LevelScalingBreakPoint2, false);
    EXPECT_EQ(leaf.value(VoiceElementParam8::LevelScalingBreakPoint2), 59);
    leaf.set(30, VoiceElementParam8::LevelScalingBreakPoint2, false);
    EXPECT_EQ(leaf.value(VoiceElementParam8::LevelScalingBreakPoint2), 37);
    // The first point has no lower neighbour, but the second still caps it: 100 becomes 47.
    leaf.set(100, VoiceElementParam8::FilterCutoffScalingBreakPoint1, false);
    EXPECT_EQ(leaf.value(VoiceElementParam8::FilterCutoffScalingBreakPoint1), 47);
    // With the correction off, point 3 takes a 30 even though point 1 stands at 36.
    leaf.changeCorrectType(false);
    leaf.set(30, VoiceElementParam8::LevelScalingBreakPoint3, false);
    EXPECT_EQ(leaf.value(VoiceElementParam8::LevelScalingBreakPoint3), 30);
}

TEST_F(Voice, StoredBreakPointsLoadUnchanged)
{
    ServedTree<VoiceParameterModel> stored{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
    stored->initialize(0, false);
    // Moves point 1 off its initial 36, so that the image carries a value no initialisation would
    // give.
    stored->elements[0].param8.set(20, VoiceElementParam8::LevelScalingBreakPoint1, false);
    uint32_t size = 0;
    void* image = stored->createMemoryImage(size, nullptr, ModelPartIndex_All);
    // The receiving tree has not been initialised, so its own break points differ from those in
    // the image. Correcting each incoming point against the old neighbours could shift it; the
    // load has to take the points as they are.
    voice->setMemoryImage(image, size, false, ModelPartIndex_All);
    // createMemoryImage hands the buffer to the caller, who has to give it back here once the load
    // is done.
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    for (uint16_t p : {51, 52, 53, 54, 109, 110, 111, 112})
        EXPECT_EQ(element(0).value(p), stored->elements[0].param8.value(p)) << p;
    EXPECT_EQ(element(0).value(VoiceElementParam8::LevelScalingBreakPoint1), 20);
    // The load must leave the correction switched on: the next set of 60 is again pulled down to
    // 59.
    EXPECT_TRUE(element(0).isCorrectType());
    element(0).set(60, VoiceElementParam8::LevelScalingBreakPoint2, false);
    EXPECT_EQ(element(0).value(VoiceElementParam8::LevelScalingBreakPoint2), 59);
}

TEST_F(Voice, EqLowFrequencyFollowsTheEqType)
{
    struct Case {
        unsigned char type;
        unsigned char written;
        unsigned char stored;
    };
    auto& leaf = element(0);
    // The type is set before the frequency because it decides the range. Type 1 raises 50 to 83,
    // type 0 lowers 200 to 182, and type 2 keeps 200.
    for (const Case& c : {Case{1, 50, 83}, Case{0, 200, 182}, Case{2, 200, 200}}) {
        leaf.set(c.type, VoiceElementParam8::EQType, false);
        leaf.set(c.written, VoiceElementParam8::EQLowFrequency, false);
        EXPECT_EQ(leaf.value(VoiceElementParam8::EQLowFrequency), c.stored) << int(c.type);
    }
}

TEST_F(Voice, AWriteOfTheWholeBlockStoresAndAnnouncesWhatASetPerParameterDoes)
{
    namespace E = VoiceElementParam8;
    struct Case {
        const char* reason;
        std::vector<std::pair<uint16_t, unsigned char>> changes; // over the initial values
        bool force;
    };
    const Case cases[] = {
        {"break points out of order are corrected against the points written before them",
         {{E::LevelScalingBreakPoint1, 80}, {E::LevelScalingBreakPoint2, 40}, {E::LevelScalingBreakPoint3, 50}},
         false},
        {"the EQ low frequency follows the EQ type written before it",
         {{E::EQType, 1}, {E::EQLowFrequency, 50}},
         false},
        {"values equal to the stored ones are announced only when forced", {}, false},
        {"forced, every value is announced", {}, true},
    };
    // The twin receives through single sets what the first tree receives in one setAll. Both are
    // initialised again for each case, so any difference comes from the way of writing.
    ServedTree<VoiceParameterModel> twin{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
    auto& whole = element(0);
    auto& single = twin->elements[0].param8;
    for (const Case& c : cases) {
        voice->initialize(0, false);
        twin->initialize(0, false);
        // Starts from the stored values, so an entry that the case does not change equals what the
        // leaf already holds.
        std::vector<unsigned char> values(whole.getElementSum());
        for (uint16_t p = 0; p < values.size(); ++p)
            values[p] = whole.value(p);
        for (const auto& [p, value] : c.changes)
            values[p] = value;
        std::vector<std::string> wholeLog;
        std::vector<std::string> singleLog;
        TreeTest::RecordingUpdater<unsigned char> wholeUpdater(wholeLog);
        TreeTest::RecordingUpdater<unsigned char> singleUpdater(singleLog);
        // Subscribed only after initialize, so the logs hold nothing but the notices of this
        // case's writes.
        whole.subscribe(&wholeUpdater, false, ModelPartIndex_All);
        single.subscribe(&singleUpdater, false, ModelPartIndex_All);

        whole.setAll(values.data(), c.force);
        // Ascending order matters: each value is corrected against those already written before
        // it, and setAll has to give the same result.
        for (uint16_t p = 0; p < values.size(); ++p)
            single.set(values[p], p, c.force);

        // The entries read "value@index", so equal logs mean the same corrected values, announced
        // for the same parameters in the same order.
        EXPECT_EQ(wholeLog, singleLog) << c.reason;
        // Forced, there is one notice for each parameter. Otherwise the log is empty exactly when
        // the case changes nothing.
        if (c.force)
            EXPECT_EQ(wholeLog.size(), values.size()) << c.reason;
        else
            EXPECT_EQ(wholeLog.empty(), c.changes.empty()) << c.reason;
        for (uint16_t p = 0; p < values.size(); ++p)
            EXPECT_EQ(whole.value(p), single.value(p)) << c.reason << " " << p;
        // The updaters and their logs end with this pass of the loop, while the leaves live on and
        // would call them in the next one.
        whole.unsubscribe(&wholeUpdater, false);
        single.unsubscribe(&singleUpdater, false);
    }
    // The corrections did take place.
    EXPECT_NE(whole.value(E::EQLowFrequency), 50);
}

TEST_F(Voice, ControllerTablesFollowTheVoiceType)
{
    voice->initialize(1, false);
    // The drum's destination table runs from 0 to 32 and goes on at 65. The 40 lies in the gap and
    // is refused, so the 0 stays.
    common().set(40, VoiceCommonParam8::ControllerSet1Destination, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet1Destination), 0);
    common().set(65, VoiceCommonParam8::ControllerSet1Destination, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet1Destination), 65);
    // The values 0 to 32 take the indices 0 to 32, so 65 comes next at 33.
    EXPECT_EQ(voice->common.spec8.indexFromValue(40, 65), 33u);
    common().set(100, VoiceCommonParam8::ControllerSet3Destination, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet3Destination), 67)
        << "beyond the gap a destination is limited, not refused";
    EXPECT_EQ(voice->common.spec8.indexFromValue(46, 20), 20u);
    // A value from the gap is no table entry and comes back unchanged as its own index.
    EXPECT_EQ(voice->common.spec8.indexFromValue(46, 40), 40u);
    common().set(32, VoiceCommonParam8::ControllerSet2Destination, false);
    // Parameter 43 is the destination set just above; a step from 32 crosses the gap to 65.
    common().inc(43, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet2Destination), 65);

    voice->initialize(0, false);
    common().set(1, VoiceCommonParam8::ControllerSet1Source, false);
    // For a normal voice the source table lacks 2: the set leaves the 1 in place, and the inc
    // below goes from 1 straight to 3.
    common().set(2, VoiceCommonParam8::ControllerSet1Source, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet1Source), 1);
    common().inc(39, false);
    EXPECT_EQ(common().value(VoiceCommonParam8::ControllerSet1Source), 3);
    EXPECT_EQ(voice->common.spec8.sum(VoiceCommonParam8::LFOTempoSpeed), 20u);
    EXPECT_EQ(voice->common.spec8.sum(VoiceCommonParam8::ControllerSet1Destination), 102u);
}

TEST(VoiceParameterModelMap, BuildsMissingPartsOnDemand)
{
    // Declared before the map, so that it outlives the trees built on it.
    auto manager = TreeTest::makeManager();
    VoiceParameterModelMap map(manager.get(), VoiceModelSpec{2, 2, 3}, false);
    EXPECT_TRUE(map.models().empty());
    VoiceParameterModel* twenty = map.parts(20);
    // A second request must return the same tree, not build another for part 20.
    EXPECT_EQ(map.parts(20), twenty);
    EXPECT_EQ(twenty->getPartNumber(), 20);
    EXPECT_EQ(twenty->getElementSum(), 3);
    // Writes to the last of the three elements, without the test having started the tree itself.
    twenty->elements[2].param8.set(1, VoiceElementParam8::ElementSwitch, false);
    EXPECT_EQ(twenty->elements[2].param8.value(VoiceElementParam8::ElementSwitch), 1);
}
