/*
 * The test runs renotifyVoiceModePairs over the instrument's real address tables and checks the
 * order and number of its calls. A recording memory API stores each updateLeaf and
 * initializeLeaves call, and the test then walks both lists two entries at a time, multi side
 * first, voice side second. With three pairs of which one is a type pair, it would expect six
 * updates and two initialisations.
 */
#include "console/memapi/VoiceModePairs.h"

#include "console/addresses/tests/InstrumentTables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using namespace AddressTableTest;

// The instrument's table over real trees, noting each leaf reported.
class RecordingTableMemAPI : public TableMemAPI {
public:
    using TableMemAPI::TableMemAPI;
    // Both overrides only record and do not call the base class, so the lists hold the bare
    // sequence of calls.
    void updateLeaf(void* part, int index) override { updated.emplace_back(part, index); }
    void initializeLeaves(void* part) override { initialized.push_back(part); }

    std::vector<std::pair<void*, int>> updated;
    std::vector<void*> initialized;
};

// The member order matters: the model takes the manager and the memory API takes the model, so
// each must be constructed before the next and destroyed after it.
struct RecordingTables {
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    RecordingTableMemAPI api{model};
};

} // namespace

TEST(VoiceModePairsTest, BothLeavesOfEveryPairAreReportedAndTypeBlocksInitialised)
{
    RecordingTables tables;
    InstrumentAddressTables& map = tables.api.addressTables();
    ASSERT_FALSE(map.voiceModePairs().empty());
    ConsoleModes_vst_kelta_keltb::renotifyVoiceModePairs(tables.api, map);

    // This must hold before the loop, which reads entry i + 1 and so relies on an even count.
    ASSERT_EQ(tables.api.updated.size(), 2 * map.voiceModePairs().size());
    for (std::size_t i = 0; i < tables.api.updated.size(); i += 2) {
        TMemLeaf const multi{tables.api.updated[i].first, static_cast<uint32_t>(tables.api.updated[i].second)};
        TMemLeaf const voice{tables.api.updated[i + 1].first, static_cast<uint32_t>(tables.api.updated[i + 1].second)};
        ASSERT_TRUE(map.voiceModeLeafOf(multi).has_value());
        EXPECT_EQ(*map.voiceModeLeafOf(multi), voice);
    }

    // Counted from the multi leaf of each pair. Requiring more than zero keeps the initialisation
    // check below from passing on empty lists.
    std::size_t typePairs = 0;
    for (const auto& [multi, voice] : map.voiceModePairs())
        typePairs += map.isTypeIndex(multi) ? 1 : 0;
    EXPECT_GT(typePairs, 0u);
    ASSERT_EQ(tables.api.initialized.size(), 2 * typePairs);
    for (std::size_t i = 0; i < tables.api.initialized.size(); i += 2) {
        // initializeLeaves receives only the part, so the index is looked up from it to form the
        // multi leaf; the partner of that leaf must then be the very next part initialised.
        auto index = map.typeIndexOf(tables.api.initialized[i]);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(map.voiceModeLeafOf({tables.api.initialized[i], *index})->part, tables.api.initialized[i + 1]);
    }
}
