/*
 * Times one parameter write that reaches a subscribed updater, and the saving and loading of a
 * node of 300 byte parameters and 100 16-bit values, through a MemoryHolder and through text
 * streams. Each benchmark builds its own manager, spec and root in that order, because the root is
 * constructed from the other two, and they are destroyed in reverse. A root starts itself as a
 * local server in its constructor body, after its members are built. The load benchmarks read back
 * what the same root saved before the timing began.
 */
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelParameters.h"
#include "servers/modelsrv/ModelRoot.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace ModelSrv_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Parameters from 0 to 127 without names.
class PlainSpec : public ParameterSpecInterface<unsigned char> {
public:
    explicit PlainSpec(uint16_t count) : m_count(count) {}
    void init(ModelParameters<unsigned char>*) override {}
    // No parameter switches the type: this answers false, the trigger test below does too, and the
    // type and initial counts are 0.
    bool changeType(unsigned char&, uint16_t, ModelParameters<unsigned char>*) override { return false; }
    uint16_t changeTypeParameterSum() override { return 0; }
    bool isChangeTypeTriggerParameter(uint16_t) override { return false; }
    void enableInitAtChangeType(bool) override {}
    uint16_t currentType() override { return 0; }
    uint16_t typeSum() override { return 0; }
    char const* typeName(uint16_t, uint8_t) override { return ""; }
    uint16_t currentInitial() override { return 0; }
    uint16_t initialSum() override { return 0; }
    char const* initialName(uint16_t, uint8_t) override { return ""; }
    uint16_t parameterSum() override { return m_count; }
    // The same name serves for each index, so parameters are told apart by number alone.
    char const* parameterName(uint16_t, uint8_t) override { return "p"; }
    uint32_t sum(uint16_t) override { return 0; }
    unsigned char initial(uint16_t) override { return 64; }
    unsigned char maximum(uint16_t) override { return 127; }
    unsigned char minimum(uint16_t) override { return 0; }
    unsigned char center(uint16_t) override { return 64; }
    bool isNeedConvertName(uint16_t) override { return false; }
    // Both name lookups return null, in keeping with isNeedConvertName() answering false.
    char const* nameFromIndex(uint16_t, uint8_t, uint8_t, uint32_t) override { return nullptr; }
    char const* nameFromValue(uint16_t, uint8_t, uint8_t, unsigned char const&) override { return nullptr; }
    bool isEnableUpdate(uint16_t) override { return true; }
    // Index and value are the same number because the minimum is 0: value 100 has index 100.
    uint32_t indexFromValue(uint16_t, unsigned char const& value) override { return value; }
    unsigned char valueFromIndex(uint16_t, uint32_t index) override
    {
        // The cast keeps the low eight bits, so an index must stay within 0 to 127 to give a valid
        // value; 300 would become 44.
        return static_cast<unsigned char>(index);
    }

private:
    uint16_t m_count;
};

class CountingUpdater : public ModelUpdater<unsigned char> {
public:
    // The part, value and index are ignored; the benchmark needs just the number of calls.
    void update(ModelPart*, unsigned char const&, uint16_t) override { ++calls; }
    uint64_t calls = 0;
};

class ParamRoot : public ModelRoot {
public:
    ParamRoot(EventPortManager* manager, PlainSpec& spec) : ModelRoot(manager), params(spec, this, "param8")
    {
        startAsLocalServer("bench", false);
    }
    ModelParameters<unsigned char> params;
};

// A node of 300 byte parameters and 100 16-bit values.
class WideRoot : public ModelRoot {
public:
    // params and words are constructed with the address of node, so node must stay declared before
    // them.
    WideRoot(EventPortManager* manager, PlainSpec& spec)
        : ModelRoot(manager), node(this, "node"), params(spec, &node, "param8"), words(&node, "words")
    {
        startAsLocalServer(nullptr, false);
        // The remainder keeps values within the maximum of PlainSpec: parameter 299 gets 299 % 128
        // = 43. The words reach 99 × 97 = 9603, which fits in 16 bits. The saved data is thus
        // varied rather than one repeated value.
        for (uint16_t i = 0; i < 300; ++i)
            params.set(static_cast<unsigned char>(i % 128), i, false);
        for (uint16_t i = 0; i < 100; ++i)
            words.set(static_cast<unsigned short>(i * 97), i, false);
    }
    ModelNode node;
    ModelParameters<unsigned char> params;
    ModelLeaves<unsigned short, 100> words;
};

void BM_SetParameterWithOneUpdater(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    PlainSpec spec(128);
    ParamRoot root(&manager, spec);
    // The pointer is kept because the count is read again after the loop, so the updater has to
    // stay alive until then.
    auto* updater = new CountingUpdater;
    root.params.subscribe(updater, false, ModelPartIndex_All);
    unsigned char value = 0;
    for (auto _ : state) {
        // Flips between 1 and 0, so each write differs from the one before and has something to
        // announce.
        value ^= 1;
        benchmark::DoNotOptimize(root.params.set(value, 17, false));
    }
    // Expects one call per iteration, already made when the loop ends, as no events are processed
    // here.
    if (updater->calls != static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("an edit was not announced");
}
BENCHMARK(BM_SetParameterWithOneUpdater);

void BM_SerializeNodeToHolder(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    PlainSpec spec(300);
    WideRoot root(&manager, spec);
    for (auto _ : state) {
        // A new holder for each iteration, so its construction and destruction are part of the
        // measured time.
        MemoryHolder holder(MemoryHolder::PayloadSize_Default);
        benchmark::DoNotOptimize(root.node.save(holder, ModelPartIndex_All));
    }
}
BENCHMARK(BM_SerializeNodeToHolder);

void BM_DeserializeNodeFromHolder(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    PlainSpec spec(300);
    WideRoot root(&manager, spec);
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    // Saved once, outside the timing. Each iteration then loads this one holder into the root it
    // came from, so the values written are those the root already has.
    root.node.save(holder, ModelPartIndex_All);
    for (auto _ : state)
        benchmark::DoNotOptimize(root.node.load(holder, true, ModelPartIndex_All));
}
BENCHMARK(BM_DeserializeNodeFromHolder);

void BM_SerializeNodeToText(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    PlainSpec spec(300);
    WideRoot root(&manager, spec);
    for (auto _ : state) {
        // An output stream appends, so a shared one would grow with each iteration; a new one
        // keeps the work equal.
        std::ostringstream text;
        benchmark::DoNotOptimize(root.node.save(text, ModelPartIndex_All));
    }
}
BENCHMARK(BM_SerializeNodeToText);

void BM_DeserializeNodeFromText(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    PlainSpec spec(300);
    WideRoot root(&manager, spec);
    std::ostringstream saved;
    root.node.save(saved, ModelPartIndex_All);
    // Copied out once, so the cost of str() stays outside the loop.
    std::string const text = saved.str();
    for (auto _ : state) {
        // Reading uses up a stream, so each iteration needs a new one that starts at the
        // beginning. The copy of the text into it is timed as well.
        std::istringstream in(text);
        benchmark::DoNotOptimize(root.node.load(in, true, ModelPartIndex_All));
    }
}
BENCHMARK(BM_DeserializeNodeFromText);

} // namespace
