// Parameter changes received from the instrument, on the whole memory API
// with the editor's receive side, online and ready: through the receive
// threads and on the calling thread, in messages a second and heap
// allocations a message (every allocation of the process is counted), and
// as a multiple of what a USB MIDI link carries at most.
#include "console/protocol/tests/AllocationCount.h"

#include "console/midi/AddressConstants.h"
#include "console/protocol/tests/ReceivingMemAPI.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QtGlobal>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using ReceiveSideTest::ReceivingMemAPI;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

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

// Twice as many threads as the process may use cores, each spinning, for
// as long as it lives: the load under which the receive threads must keep up.
class Load {
public:
    explicit Load(bool on)
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        int const usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
        int const threads = on ? 2 * usable : 0;
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed))
                    benchmark::DoNotOptimize(m_spins += 1);
            });
    }
    ~Load()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_spins{0};
    std::vector<std::thread> m_threads;
};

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

// The instrument's messages of a busy moment, in cycles of 64: 16 changes
// of five parameters over fifteen parts (pan, detune, the two sends, dry
// level), then 48 part volumes, the sixteen parts in turn, as sixteen
// faders moved together send them; or, as a sweep, part volumes alone.
// Within a run of part volumes still queued the receive thread keeps only
// the newest of each part.
class BusyInstrument {
public:
    static constexpr int kCycle = 64;
    static constexpr int kChanges = 16;
    static constexpr unsigned char kPartParameters[] = {0x0F, 0x10, 0x11, 0x12, 0x13};
    // The last message of every burst: the sixteenth part's pan.
    static constexpr Midi::Address kLast{0x37, 0x0F, 0x0F};

    explicit BusyInstrument(bool sweep) : m_sweep(sweep) {}

    // The i-th message (a new value each time).
    const std::vector<unsigned char>& message(long i)
    {
        int const at = int(i % kCycle);
        if (m_sweep || at >= kChanges)
            return set({Midi::kPartVolumeAdrs.high, static_cast<unsigned char>(i % 16), Midi::kPartVolumeAdrs.low},
                       static_cast<unsigned char>((i / 16) & 0x7F));
        long const change = (i / kCycle) * kChanges + at;
        return set({0x37, static_cast<unsigned char>(change % 15),
                    kPartParameters[(change / 15) % long(std::size(kPartParameters))]},
                   static_cast<unsigned char>(i & 0x7F));
    }
    // The last message of the n-th burst.
    const std::vector<unsigned char>& last(long n) { return set(kLast, static_cast<unsigned char>(n & 0x7F)); }

private:
    const std::vector<unsigned char>& set(Midi::Address address, unsigned char value)
    {
        m_message[6] = address.high;
        m_message[7] = address.mid;
        m_message[8] = address.low;
        m_message[9] = value;
        return m_message;
    }

    bool m_sweep;
    std::vector<unsigned char> m_message = ReceiveTest::parameterChange(kLast, {0});
};

// Bursts of range(0) messages of the busy instrument (BusyInstrument),
// handed to MAPI_readMIDIFromPort as the transport's input thread does, each
// measured until the dispatcher has reported the burst's last message (the
// time is taken as it reports it); the
// model's observers (one notifier for each address, as a window's widgets)
// then deliver on the GUI thread before the next burst, as they do in the
// editor between the instrument's bursts. range(1) 1: a sweep of part
// volumes instead of the mixed cycle. range(2) 1: with twice as many
// spinning threads beside it as the process may use cores. thinned%: the
// share of the messages that the receive thread thinned out; inputNs/msg:
// the input thread's wall time a message to hand the burst in.
void busyInstrumentThroughTheThreads(benchmark::State& state)
{
    Receiving receiving;
    ReceivingMemAPI& api = *receiving.api;
    long const burst = state.range(0);
    BusyInstrument instrument(state.range(1) != 0);
    std::atomic<long> heard{0};
    // The value of the last message of a burst heard last, and when the
    // dispatcher reported it: the burst ends there, however long the
    // waiting thread then takes to be scheduled.
    std::mutex lastMutex;
    std::condition_variable lastHeard;
    int lastValue = -1;
    std::chrono::steady_clock::time_point lastAt;
    Midi::CMidiReceive* dispatcher = api.memapi->protocolObjects()->receiveDispatcher();
    QObject::connect(
        dispatcher, &Midi::CMidiReceive::parameterChangesReceive, dispatcher,
        [&](Midi::ReceivedChanges changes) {
            heard.fetch_add(long(changes.size()), std::memory_order_relaxed);
            for (const Midi::ReceivedChange& change : changes)
                if (change.address == BusyInstrument::kLast) {
                    auto const at = std::chrono::steady_clock::now();
                    std::lock_guard lock(lastMutex);
                    lastValue = change.value;
                    lastAt = at;
                    lastHeard.notify_one();
                }
        },
        Qt::DirectConnection);
    // One observer for each address of the cycle, as the widgets of a window.
    std::vector<std::unique_ptr<MemAPI_vst_kelta_keltb::CSimpleNotifier>> observers;
    for (int part = 0; part < 16; ++part)
        for (const char* parameter : {"kVolume", "kPan", "kDetune", "kReverbSend", "kChorusSend", "kDryLevel"})
            observers.emplace_back(MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(
                *api.memapi, nullptr,
                QString::asprintf("%02XkMultiPartParam8/", part) + QLatin1String(parameter), 0, nullptr));
    auto const handIn = [&](const std::vector<unsigned char>& m) {
        api.memapi->MAPI_readMIDIFromPort(1, m.data(), static_cast<int>(m.size()), false, false);
    };
    auto const deliver = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    long bursts = 0;
    long next = 0;
    std::uint64_t allocations = 0;
    double measured = 0;
    double handing = 0;
    Load const load(state.range(2) != 0);
    for (auto _ : state) {
        std::uint64_t const before = AllocationCount::allocations();
        auto const start = std::chrono::steady_clock::now();
        for (long i = 1; i < burst; ++i)
            handIn(instrument.message(next++));
        handIn(instrument.last(++bursts));
        handing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::chrono::steady_clock::time_point end;
        {
            std::unique_lock lock(lastMutex);
            if (!lastHeard.wait_until(lock, start + std::chrono::seconds(60),
                                      [&] { return lastValue == int(bursts & 0x7F); })) {
                state.SkipWithError("the burst's last message did not arrive");
                return;
            }
            end = lastAt;
        }
        allocations += AllocationCount::allocations() - before;
        double const seconds = std::chrono::duration<double>(end - start).count();
        measured += seconds;
        state.SetIterationTime(seconds);
        deliver();
    }
    long const messages = long(state.iterations()) * burst;
    state.counters["thinned%"] = benchmark::Counter(100.0 * double(messages - heard.load()) / double(messages));
    state.counters["ns/msg"] = benchmark::Counter(1e9 * measured / double(messages));
    state.counters["inputNs/msg"] = benchmark::Counter(1e9 * handing / double(messages));
    report(state, messages, allocations, instrument.last(0).size());
}
BENCHMARK(busyInstrumentThroughTheThreads)
    ->ArgsProduct({{1000, 8192, 32768}, {0, 1}, {0, 1}})
    ->ArgNames({"burst", "sweep", "load"})
    ->UseManualTime();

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
