// Parameter changes received from the instrument, on the whole memory API
// with the editor's receive side, online and ready: through the receive
// threads and on the calling thread, in messages a second and heap
// allocations a message (every allocation of the process is counted), and
// as a multiple of what a USB MIDI link carries at most.
#include "console/protocol/tests/AllocationCount.h"

#include "console/protocol/tests/ReceivingMemAPI.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <chrono>

using ReceiveSideTest::ReceivingMemAPI;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

constexpr double kUsbMidiBytesPerSecond = 48000;

// The memory API within the process's application server.
class Receiving {
public:
    Receiving() : m_server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()), api(std::make_unique<ReceivingMemAPI>()) {}
    ~Receiving()
    {
        api.reset();
        m_server->release();
    }

private:
    QtOptServer_vst_kelta_keltb::CAppServer* m_server;

public:
    std::unique_ptr<ReceivingMemAPI> api;
};

void report(benchmark::State& state, long messages, std::uint64_t allocations, std::size_t messageBytes)
{
    state.SetItemsProcessed(messages);
    state.counters["allocs/msg"] = benchmark::Counter(double(allocations) / double(messages));
    state.counters["xUSB"] = benchmark::Counter(double(messages) * double(messageBytes) / kUsbMidiBytesPerSecond,
                                                benchmark::Counter::kIsRate);
}

// MAPI_readMIDIFromPort on the instrument port, as the transport's input
// thread calls it, in bursts of range(0) messages, each burst until the
// dispatcher has reported its last message: both receive queues and
// threads, the dispatcher's handlers, the model's write and its updaters;
// and the input thread's own time to hand a message over.
void receivedChangesThroughTheThreads(benchmark::State& state)
{
    Receiving receiving;
    ReceivingMemAPI& api = *receiving.api;
    long const burst = state.range(0);
    // Starts the threads and fills what fills on first use.
    api.send(100);
    long sent = 100;
    if (!api.waitHeard(sent)) {
        state.SkipWithError("the first changes did not arrive");
        return;
    }
    std::uint64_t const before = AllocationCount::allocations();
    std::chrono::steady_clock::duration handing{};
    for (auto _ : state) {
        auto const start = std::chrono::steady_clock::now();
        api.send(burst);
        handing += std::chrono::steady_clock::now() - start;
        sent += burst;
        if (!api.waitHeard(sent)) {
            state.SkipWithError("changes were lost");
            return;
        }
    }
    long const messages = long(state.iterations()) * burst;
    // The input thread's wall time a message, to hand it to both queues.
    state.counters["inputNs/msg"] =
        benchmark::Counter(std::chrono::duration<double, std::nano>(handing).count() / double(messages));
    report(state, messages, AllocationCount::allocations() - before, api.next().size());
}
BENCHMARK(receivedChangesThroughTheThreads)->Arg(1)->Arg(1000)->ArgName("burst")->UseRealTime();

// MAPI_receiveMIDI on the calling thread: the model's parse and write with
// its updaters, no queue, no thread.
void receivedChangeOnTheCallingThread(benchmark::State& state)
{
    Receiving receiving;
    ReceivingMemAPI& api = *receiving.api;
    std::uint64_t const before = AllocationCount::allocations();
    for (auto _ : state) {
        const std::vector<unsigned char>& m = api.next();
        if (api.memapi->MAPI_receiveMIDI(int(m.size()), m.data()) != MemAPI_vst_kelta_keltb::MemAPI_Success) {
            state.SkipWithError("the change was refused");
            return;
        }
    }
    report(state, long(state.iterations()), AllocationCount::allocations() - before, api.next().size());
}
BENCHMARK(receivedChangeOnTheCallingThread);

} // namespace
