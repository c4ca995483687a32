#include "model/bda/tests/BdaTestSupport.h"

#include <benchmark/benchmark.h>

#include <numeric>

using namespace BdaTest;
using Bytes = std::vector<unsigned char>;

namespace {

// The bulk dump engine with its own executers over the served model, the
// content server and the job tools of the tests, writing to a recording
// bridge.
class BenchEngine : public BdaFixture {
public:
    BenchEngine()
    {
        SetUp();
        makeAssistant(BulkExecuterRegistry::engine());
    }
    ~BenchEngine() override { TearDown(); }
    void TestBody() override {}

    // A data set to request in a state of the instrument.
    struct Set {
        uint32_t state;
        unsigned char hi, mid, lo;
    };

    // The messages that answer the requests, in order.
    std::vector<Bytes> dumpSets(const std::vector<Set>& sets)
    {
        bridge->sent.clear();
        for (const Set& set : sets) {
            hub.state = set.state;
            request(set.hi, set.mid, set.lo);
        }
        return std::move(bridge->sent);
    }

    // Hands the messages back to the engine, each set in its state; the
    // number of messages taken.
    size_t receiveSets(const std::vector<Set>& sets, const std::vector<std::vector<Bytes>>& perSet)
    {
        size_t taken = 0;
        for (size_t s = 0; s < sets.size(); ++s) {
            hub.state = sets[s].state;
            for (const Bytes& message : perSet[s])
                taken += receive(message) == 0 ? 1 : 0;
        }
        return taken;
    }
};

size_t bytesOf(const std::vector<Bytes>& messages)
{
    return std::accumulate(messages.begin(), messages.end(), size_t{0},
                           [](size_t sum, const Bytes& m) { return sum + m.size(); });
}

// Seconds the bytes take on a MIDI cable: ten bits a byte at 31,250 baud.
double wireSeconds(size_t bytes)
{
    return bytes * 10.0 / 31250.0;
}

const std::vector<BenchEngine::Set> normalVoiceSet{{CMA_vst_kelta_keltb::StateTyp_GeneralVoice, 0x0E, 0x0F, 0x00}};

// Every edit buffer that the instrument's mode of the moment allows, and the
// system blocks: the normal voice, the sixteen part voices, the multi, the
// performance, the master and the remote template.
std::vector<BenchEngine::Set> allEditBuffers()
{
    using namespace CMA_vst_kelta_keltb;
    std::vector<BenchEngine::Set> sets{{StateTyp_GeneralVoice, 0x0E, 0x0F, 0x00}};
    for (unsigned char part = 0; part < 16; ++part)
        sets.push_back({StateTyp_GeneralMulti, 0x0E, 0x30, part});
    sets.push_back({StateTyp_GeneralMulti, 0x0E, 0x5F, 0x00});
    sets.push_back({StateTyp_GeneralPerformance, 0x0E, 0x4F, 0x00});
    sets.push_back({JobsTest::FakeHub::Master, 0x0E, 0x7F, 0x00});
    sets.push_back({JobsTest::FakeHub::Master, 0x0E, 0x6F, 0x00});
    for (unsigned char mid : {0x00, 0x40, 0x03, 0x04, 0x20, 0x21, 0x05, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x06})
        sets.push_back({StateTyp_GeneralMulti, 0x00, mid, 0x00});
    return sets;
}

void report(benchmark::State& state, const std::vector<Bytes>& messages)
{
    state.counters["messages"] = static_cast<double>(messages.size());
    state.counters["bytes"] = static_cast<double>(bytesOf(messages));
    state.counters["wire_s"] = wireSeconds(bytesOf(messages));
}

// Building the dumps of the sets from the model.
void dumpBenchmark(benchmark::State& state, const std::vector<BenchEngine::Set>& sets)
{
    BenchEngine engine;
    std::vector<Bytes> messages;
    for (auto _ : state)
        messages = engine.dumpSets(sets);
    report(state, messages);
}

// Taking the dumps of the sets into the model, set by set.
void receiveBenchmark(benchmark::State& state, const std::vector<BenchEngine::Set>& sets)
{
    BenchEngine engine;
    std::vector<std::vector<Bytes>> perSet;
    std::vector<Bytes> all;
    for (const BenchEngine::Set& set : sets) {
        perSet.push_back(engine.dumpSets({set}));
        all.insert(all.end(), perSet.back().begin(), perSet.back().end());
    }
    size_t taken = 0;
    for (auto _ : state)
        taken = engine.receiveSets(sets, perSet);
    if (taken != all.size())
        state.SkipWithError("a message of the sets was not taken");
    report(state, all);
}

void BM_NormalVoiceSetDumped(benchmark::State& state)
{
    dumpBenchmark(state, normalVoiceSet);
}
BENCHMARK(BM_NormalVoiceSetDumped)->Unit(benchmark::kMicrosecond);

void BM_NormalVoiceSetReceived(benchmark::State& state)
{
    receiveBenchmark(state, normalVoiceSet);
}
BENCHMARK(BM_NormalVoiceSetReceived)->Unit(benchmark::kMicrosecond);

void BM_AllEditBuffersAndSystemDumped(benchmark::State& state)
{
    dumpBenchmark(state, allEditBuffers());
}
BENCHMARK(BM_AllEditBuffersAndSystemDumped)->Unit(benchmark::kMillisecond);

void BM_AllEditBuffersAndSystemReceived(benchmark::State& state)
{
    receiveBenchmark(state, allEditBuffers());
}
BENCHMARK(BM_AllEditBuffersAndSystemReceived)->Unit(benchmark::kMillisecond);

} // namespace
