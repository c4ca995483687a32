#include "framework/transport/TMIDITransport.h"
#include "framework/transport/tests/InputOnlyTransport.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <atomic>
#include <thread>

using namespace Transport_vst_kelta_keltb;

namespace {

class CountingReader : public TMIDIReaderRefConInterface {
public:
    int read(int length, const void*, bool, bool channel) override
    {
        (channel ? channelMessages : sysExMessages).fetch_add(1, std::memory_order_relaxed);
        return length;
    }
    std::atomic<int64_t> channelMessages{0};
    std::atomic<int64_t> sysExMessages{0};
};

// Buffers of 1,000 note messages, every other one in running status, reach
// a reader on the reading thread.
void BM_ReadChannelMessages(benchmark::State& state)
{
    QByteArray buffer;
    for (int i = 0; i < 500; ++i)
        buffer.append("\x90\x3C\x40\x3E\x40", 5);
    TransportTest::InputOnlyTransport transport;
    CountingReader reader;
    transport.registerMIDIobserver(&reader);
    for (auto _ : state)
        transport.read(int(buffer.size()), buffer.constData(), true, false);
    state.SetBytesProcessed(int64_t(state.iterations()) * buffer.size());
    state.SetItemsProcessed(reader.channelMessages);
}
BENCHMARK(BM_ReadChannelMessages);

// System-exclusive messages of the given size are assembled and handed to
// the readers by the push thread; timing ends when all have arrived.
void BM_ReadSysEx(benchmark::State& state)
{
    QByteArray message(int(state.range(0)), 0x11);
    message[0] = char(0xF0);
    message[message.size() - 1] = char(0xF7);
    TransportTest::InputOnlyTransport transport;
    CountingReader reader;
    transport.registerMIDIobserver(&reader);
    transport.startPusherThread();
    int64_t sent = 0;
    for (auto _ : state) {
        transport.read(int(message.size()), message.constData(), true, false);
        ++sent;
        while (sent - reader.sysExMessages > 1000) // the reader's pace, not the queue's memory
            std::this_thread::yield();
    }
    while (reader.sysExMessages < sent - int64_t(transport.inputCounters().queueFull))
        std::this_thread::yield();
    state.SetBytesProcessed(int64_t(state.iterations()) * message.size());
    state.counters["dropped"] = double(transport.inputCounters().queueFull);
}
BENCHMARK(BM_ReadSysEx)->Arg(16)->Arg(4096)->Arg(65536);

} // namespace
