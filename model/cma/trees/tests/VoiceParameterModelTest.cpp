#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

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
    VoiceParameterModel::ElementNode::ExceptionalParam8& element(uint16_t id)
    {
        return voice->elements[id].param8;
    }

    ServedTree<VoiceParameterModel> voice{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
};

} // namespace

TEST_F(Voice, DrumInitializeSetsEveryKey)
{
    common().set(3, 57, false);
    voice->initialize(1, false);
    EXPECT_EQ(nameOf(*voice), "Initialized Drum");
    EXPECT_EQ(voice->voiceType(), 1);
    EXPECT_EQ(common().value(VoiceCommonParam8::NumberOfElement), 73);
    for (uint16_t key = 0; key < 73; ++key)
        EXPECT_EQ(element(key).value(0), 1) << key;
    EXPECT_EQ(voice->elements[72].param16.value(0), 2030);
    EXPECT_EQ(common().value(57), 3);
    EXPECT_EQ(voice->insertion.param8.value(0), 0);
}

TEST_F(Voice, NormalInitializeSetsEightElements)
{
    element(9).set(1, 0, false);
    voice->initialize(0, false);
    EXPECT_EQ(nameOf(*voice), "Initialized Voice");
    EXPECT_EQ(element(0).value(0), 1);
    for (uint16_t id = 1; id < 8; ++id)
        EXPECT_EQ(element(id).value(0), 0);
    EXPECT_EQ(element(9).value(0), 1);
    EXPECT_EQ(element(0).value(51), 36);
    EXPECT_EQ(element(0).value(54), 72);
    EXPECT_EQ(voice->elements[0].param16.value(0), 1);
    EXPECT_EQ(common().value(VoiceCommonParam8::NumberOfElement), 8);
    EXPECT_EQ(voice->insertion.param8.value(0), 1);
    EXPECT_EQ(voice->insertion.param16.value(2), 0);
}

TEST_F(Voice, BreakPointsStayInOrder)
{
    voice->initialize(0, false);
    auto& leaf = element(0);
    leaf.set(60, 52, false);
    EXPECT_EQ(leaf.value(52), 59);
    leaf.set(30, 52, false);
    EXPECT_EQ(leaf.value(52), 37);
    leaf.set(100, 109, false);
    EXPECT_EQ(leaf.value(109), 47);
    leaf.changeCorrectType(false);
    leaf.set(30, 53, false);
    EXPECT_EQ(leaf.value(53), 30);
}

TEST_F(Voice, StoredBreakPointsLoadUnchanged)
{
    ServedTree<VoiceParameterModel> stored{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
    stored->initialize(0, false);
    stored->elements[0].param8.set(20, 51, false);
    uint32_t size = 0;
    void* image = stored->createMemoryImage(size, nullptr, ModelPartIndex_All);
    voice->setMemoryImage(image, size, false, ModelPartIndex_All);
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    for (uint16_t p : {51, 52, 53, 54, 109, 110, 111, 112})
        EXPECT_EQ(element(0).value(p), stored->elements[0].param8.value(p)) << p;
    EXPECT_EQ(element(0).value(51), 20);
    EXPECT_TRUE(element(0).isCorrectType());
    element(0).set(60, 52, false);
    EXPECT_EQ(element(0).value(52), 59);
}

TEST_F(Voice, EqLowFrequencyFollowsTheEqType)
{
    struct Case {
        unsigned char type;
        unsigned char written;
        unsigned char stored;
    };
    auto& leaf = element(0);
    for (const Case& c : {Case{1, 50, 83}, Case{0, 200, 182}, Case{2, 200, 200}}) {
        leaf.set(c.type, VoiceElementParam8::EQType, false);
        leaf.set(c.written, 121, false);
        EXPECT_EQ(leaf.value(121), c.stored) << int(c.type);
    }
}

TEST_F(Voice, ControllerTablesFollowTheVoiceType)
{
    voice->initialize(1, false);
    common().set(40, 40, false);
    EXPECT_EQ(common().value(40), 0);
    common().set(65, 40, false);
    EXPECT_EQ(common().value(40), 65);
    EXPECT_EQ(voice->common.spec8.indexFromValue(40, 65), 33u);
    common().set(100, 46, false);
    EXPECT_EQ(common().value(46), 67) << "beyond the gap a destination is limited, not refused";
    EXPECT_EQ(voice->common.spec8.indexFromValue(46, 20), 20u);
    EXPECT_EQ(voice->common.spec8.indexFromValue(46, 40), 40u);
    common().set(32, 43, false);
    common().inc(43, false);
    EXPECT_EQ(common().value(43), 65);

    voice->initialize(0, false);
    common().set(1, 39, false);
    common().set(2, 39, false);
    EXPECT_EQ(common().value(39), 1);
    common().inc(39, false);
    EXPECT_EQ(common().value(39), 3);
    EXPECT_EQ(voice->common.spec8.sum(60), 20u);
    EXPECT_EQ(voice->common.spec8.sum(40), 102u);
}

TEST(VoiceParameterModelMap, BuildsMissingPartsOnDemand)
{
    auto manager = TreeTest::makeManager();
    VoiceParameterModelMap map(manager.get(), VoiceModelSpec{2, 2, 3}, false);
    EXPECT_TRUE(map.models().empty());
    VoiceParameterModel* twenty = map.parts(20);
    EXPECT_EQ(map.parts(20), twenty);
    EXPECT_EQ(twenty->getPartNumber(), 20);
    EXPECT_EQ(twenty->getElementSum(), 3);
    twenty->elements[2].param8.set(1, 0, false);
    EXPECT_EQ(twenty->elements[2].param8.value(0), 1);
}
