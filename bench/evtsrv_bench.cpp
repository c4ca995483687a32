/*
 * Times a send between two ports of one manager, and a round of ten 32-bit values through a
 * MemoryHolder. Ports, connection and holders are made before the timed loops, so only sends or
 * holder calls are measured.
 */
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace EvtSrv_vst_kelta_keltb;

namespace {

class EchoPort : public EventPort {
public:
    using EventPort::EventPort;

    unsigned int receiveMain(const char*, unsigned int, MemoryHolder* in, MemoryHolder* out) override
    {
        uint32_t value = 0;
        in->read(value);
        if (out) {
            // The benchmark passes the same reply holder on every send, so it is emptied before
            // the answer is written.
            out->clear();
            out->write(value + 1);
        }
        return EvtRes_Success;
    }
};

void BM_DirectSynchronousSend(benchmark::State& state)
{
    // The final 0 keeps a value already set in the environment, so a run can choose its own.
    setenv("EVTSRV_STOP_THREAD", "0", 0);
    setenv("EVTSRV_STOP_FIFO", "0", 0);
    setenv("EVTSRV_STOP_SOCKET", "0", 0);
    // Declared before the ports so that it is destroyed after them, as both were given its
    // address.
    EventPortManager manager(ConBehave_Default);
    EchoPort server(&manager);
    EchoPort client(&manager);
    server.makePublic("Bench_Server", nullptr);
    client.connect("Bench_Server", "Bench_Client", nullptr, nullptr, 0);
    MemoryHolder in(32);
    MemoryHolder out(32);
    in.write<uint32_t>(41);
    for (auto _ : state) {
        const unsigned int result = client.sendServerPort(0, 1, &in, &out, 0);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DirectSynchronousSend);

void BM_MemoryHolderWriteReadTenValues(benchmark::State& state)
{
    MemoryHolder holder(64);
    for (auto _ : state) {
        holder.clear();
        for (uint32_t i = 0; i < 10; ++i)
            holder.write(i);
        // Reading has to start again at the first value; the sum is then 0 + 1 + ... + 9 = 45.
        holder.rewind();
        uint32_t sum = 0;
        for (int i = 0; i < 10; ++i) {
            uint32_t value = 0;
            holder.read(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MemoryHolderWriteReadTenValues);

} // namespace
