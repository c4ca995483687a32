/*
 * Exercises a BulkExecuterCreator built over the jobs fixture's manager and tools plus a temporary
 * model. Walking the slots checks the executer against the static size table, and a short list
 * pins kinds and sizes as literals. The last test sets state through one executer and reads it
 * through others.
 */
#include "model/bda/tests/BdaTestSupport.h"

#include "model/cma/core/TemporaryCoreModel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace BdaTest;

class BulkExecuterCreatorTest : public JobsTest::JobsFixture {
protected:
    void SetUp() override
    {
        JobsFixture::SetUp();
        temporary = tools->createTemporaryModel();
        creator = std::make_unique<BulkExecuterCreator>(manager.get(), &jobs, tools.get(), temporary, work.get());
    }
    void TearDown() override
    {
        // The creator holds the temporary model's pointer, so it goes before the model, and both
        // go before the base fixture takes down the manager and tools.
        creator.reset();
        CMA_vst_kelta_keltb::JobTools::destroyTemporaryModel(temporary);
        JobsFixture::TearDown();
    }

    std::vector<CMA_vst_kelta_keltb::JobReceiver*> jobs;
    CMA_vst_kelta_keltb::TemporaryCoreModel* temporary = nullptr;
    std::unique_ptr<BulkExecuterCreator> creator;
};

TEST_F(BulkExecuterCreatorTest, EverySlotHoldsItsOwnExecuterOfItsSize)
{
    // A set drops duplicates, so two slots sharing one executer would leave fewer than 77 entries.
    std::set<BulkExecuter*> distinct;
    for (std::size_t at = 0; at < ExecuterSlotSum; ++at) {
        const auto slot = static_cast<ExecuterSlot>(at);
        BulkExecuter* executer = creator->executer(slot);
        ASSERT_NE(executer, nullptr) << at;
        distinct.insert(executer);
        EXPECT_EQ(executer->getDataSize(), BulkExecuterCreator::dataSizeOf(slot)) << at;
        EXPECT_EQ(executer->getVoicePartNum(), 0);
        EXPECT_FALSE(executer->isServerModel());
    }
    // The loop follows ExecuterSlotSum but this count is a literal, so adding a slot means
    // changing it here too.
    EXPECT_EQ(distinct.size(), 77u);
    EXPECT_NE(dynamic_cast<BulkExecuterHeader*>(creator->executer(ExecuterSlot::Header)), nullptr);
    EXPECT_NE(dynamic_cast<BulkExecuterFooter*>(creator->executer(ExecuterSlot::Footer)), nullptr);

    struct Case {
        ExecuterSlot slot;
        ExecuterKind kind;
        uint32_t size;
    };
    // Size belongs to the slot and not to the kind: PerfArp and MultiArp are both MultiCommonArp,
    // yet take 13 and 14 bytes.
    for (const Case& c : {Case{ExecuterSlot::DrumVoiceCtrl, ExecuterKind::VoiceCommonCtrl, 24},
                          Case{ExecuterSlot::NormalVoiceCtrl, ExecuterKind::VoiceCommonCtrl, 60},
                          Case{ExecuterSlot::PerfArp, ExecuterKind::MultiCommonArp, 13},
                          Case{ExecuterSlot::MultiArp, ExecuterKind::MultiCommonArp, 14},
                          Case{ExecuterSlot::PerfRev, ExecuterKind::VoiceCommonRev, 38},
                          Case{ExecuterSlot::EditorMultiName, ExecuterKind::EditorMultiName, 2560},
                          Case{ExecuterSlot::ScreenCap, ExecuterKind::ScreenCap, 10240},
                          Case{ExecuterSlot::FavoriteLast, ExecuterKind::Favorite, 1},
                          Case{ExecuterSlot::FavoriteFirst, ExecuterKind::Favorite, 128}}) {
        EXPECT_EQ(BulkExecuterCreator::kindOf(c.slot), c.kind);
        EXPECT_EQ(creator->executer(c.slot)->getDataSize(), c.size);
    }
    EXPECT_EQ(creator->favorite(13)->getDataSize(), 72u) << "the drum preset bank";
    EXPECT_EQ(creator->favorite(14)->getDataSize(), 32u) << "the drum user bank";
}

TEST_F(BulkExecuterCreatorTest, AllExecutersShareOnePartNumberAndModelChoice)
{
    // The part number is set through one executer and the model choice through another, then both
    // are read from three different ones, so neither can be kept per executer.
    creator->executer(ExecuterSlot::NormalVoiceElmOsc)->setVoicePartNum(9);
    creator->executer(ExecuterSlot::Header)->setServerModel(true);
    for (ExecuterSlot slot : {ExecuterSlot::NormalVoiceCommon, ExecuterSlot::NormalVoiceArp, ExecuterSlot::FavoriteLast}) {
        EXPECT_EQ(creator->executer(slot)->getVoicePartNum(), 9);
        EXPECT_TRUE(creator->executer(slot)->isServerModel());
    }
}

} // namespace
