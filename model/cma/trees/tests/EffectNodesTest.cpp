/*
 * Checks what effect nodes announce to their subscribers when an effect type is chosen or
 * initialised again. Each test serves a small tree, brings a node to its initial state, subscribes
 * a recorder and then writes a selector or initialises once more. The recorder logs entries of the
 * form value@index, so the tests can tell which parameters were announced and with what value.
 */
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using TreeTest::ServedTree;

namespace {

class EffectRoot : public CustomModelRoot {
public:
    explicit EffectRoot(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
        : CustomModelRoot(manager), reverb(this, "reverb"), adInsertion(this, "adInsertion", 2)
    {
    }

    ReverbNode reverb;
    ADInsertionNode adInsertion;
};

} // namespace

TEST(EffectNodes, InitializingTheDefaultTypeAnnouncesItAgain)
{
    ServedTree<EffectRoot> root;
    root->reverb.initialize(false);
    ModelParams<unsigned char>& param8 = root->reverb.param8;
    EffectNodeBase<ReverbEffectSpec>::ExceptionalParams& param16 = root->reverb.param16;
    EXPECT_EQ(param8.value(0), 64);
    EXPECT_EQ(param16.value(0), 1);
    EXPECT_EQ(param16.value(1), 0);
    unsigned short const initialParameter = param16.value(5);
    // Moves parameter 5 off its initial value, so that the second initialisation has something to
    // restore although the type stays the same.
    param16.set(static_cast<unsigned short>(initialParameter + 1), 5, false);

    std::vector<std::string> log;
    param16.subscribe(new TreeTest::RecordingUpdater<unsigned short>(log), false, ModelPartIndex_All);
    root->reverb.initialize(false);
    EXPECT_NE(std::find(log.begin(), log.end(), "1@0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "0@1"), log.end());
    EXPECT_EQ(param16.value(5), initialParameter);
}

TEST(EffectNodes, OnlyTheLowerSelectorsChangeTheType)
{
    ServedTree<EffectRoot> root;
    BlockNode& block = root->adInsertion.blocks[1];
    root->adInsertion.initialize(false);
    EXPECT_EQ(block.param16.value(2), 0);
    // Writing index 0 leaves the selector at index 2 as it was, unlike the write to index 1 below.
    block.param16.set(5, 0, false);
    EXPECT_EQ(block.param16.value(2), 0);
    std::vector<std::string> log;
    block.param16.subscribe(new TreeTest::RecordingUpdater<unsigned short>(log), false, ModelPartIndex_All);
    // Picks a value that differs from the stored one, so the write is a real change; more than one
    // log entry then shows that other parameters were announced along with it.
    block.param16.set(block.param16.value(1) == 0 ? 1 : 0, 1, false);
    EXPECT_GT(log.size(), 1u);
}

TEST(EffectNodes, ATypeChangeAnnouncesEveryReinitialisedParameter)
{
    ServedTree<EffectRoot> root;
    BlockNode& block = root->adInsertion.blocks[1];
    root->adInsertion.initialize(false);
    auto& spec = block.param16.spec;
    int announced = 0;
    // Tries types until one has at least one enabled parameter to check, then stops.
    for (unsigned short type = 1; type < 32 && announced == 0; ++type) {
        block.param16.set(type, 2, false);
        // The log starts after the type was set, so it holds just what the template choice
        // announces.
        std::vector<std::string> log;
        auto* recorder = new TreeTest::RecordingUpdater<unsigned short>(log);
        block.param16.subscribe(recorder, false, ModelPartIndex_All);
        block.param16.set(0, 4, true); // choosing the template re-initialises the type's parameters
        for (uint16_t p = spec.changeTypeParameterSum(); p < spec.parameterSum(); ++p) {
            if (!spec.isEnableUpdate(p))
                continue;
            ++announced;
            const std::string entry = std::to_string(block.param16.value(p)) + "@" + std::to_string(p);
            EXPECT_NE(std::find(log.begin(), log.end(), entry), log.end()) << entry;
        }
        // The recorder writes into a log local to this pass, so it is detached before that log is
        // destroyed.
        block.param16.unsubscribe(recorder, true);
    }
    // Without this check the test would pass even if no type had offered a parameter to compare.
    EXPECT_GT(announced, 0);
}
