#include "framework/modelservice/ModelPartKinds.h"
#include "framework/modelservice/tests/support/ServedModel.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace ModelServiceTest;
using ModelService_vst_kelta_keltb::ModelPartKind;
using ModelService_vst_kelta_keltb::ModelPartKinds;

namespace {

// Each part's kind, the first time (found) and every time after
// (remembered), on several threads at once: a kind remembered for one type
// never answers for another, a specified array is no plain array, and a
// part of no served kind stays so.
TEST(ModelPartKindsTest, EveryPartHasItsKindFirstAndEveryTimeAfterOnAnyThread)
{
    ServedFixture served;
    ServedRoot& root = served.root;
    struct Case {
        const char* why;
        ModelPart* part;
        ModelPartKind kind;
    };
    const std::vector<Case> cases = {
        {"an array with a value spec", &root.c, ModelPartKind::Specified8},
        {"an array of bytes", &root.volumes, ModelPartKind::Array8},
        {"an array of 16-bit numbers", &root.wide, ModelPartKind::Array16},
        {"a byte", &root.level, ModelPartKind::Single8},
        {"a 16-bit number", &root.tempo, ModelPartKind::Single16},
        {"a text", &root.title, ModelPartKind::Text},
        {"a node holds no value", &root.b, ModelPartKind::Other},
    };
    ModelPartKinds kinds;
    std::vector<std::thread> askers;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        askers.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round)
                for (std::size_t i = 0; i < cases.size(); ++i) {
                    const Case& c = cases[(i + std::size_t(t)) % cases.size()];
                    wrong[std::size_t(t)] += kinds.of(c.part) != c.kind;
                }
        });
    for (std::thread& asker : askers)
        asker.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(wrong[std::size_t(t)], 0) << "thread " << t;
    for (const Case& c : cases)
        EXPECT_EQ(kinds.of(c.part), c.kind) << c.why;
}

} // namespace
