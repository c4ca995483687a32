/*
 * Measures what one parameter edit costs, in time and heap allocations, from the model to a bridge
 * that merely copies the message. Each benchmark starts two models as local servers, builds an
 * updater over them and a hub, then hands a model write to a shared timing loop. The message that
 * results lands in the hub's bridge, whose counters are compared before and after the loop, as is
 * the global allocation counter. The time is also set against what the same message would take on
 * a MIDI cable.
 */
#include "model/cma/transmit/MasterParameterUpdater.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/SendMessageBridge.h"
#include "model/cma/transmit/SystemParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

// Every allocation of this program is counted, so that the benchmark can
// show that an edit reaches the bridge without one.
namespace {
// Constant-initialised, so it already counts correctly while other globals are being constructed.
std::atomic<uint64_t> allocations{0};
}

namespace {
void* countedAllocation(std::size_t size)
{
    // Relaxed order is enough: the counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers would take for a failed allocation, so an empty
    // request asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}
} // namespace

void* operator new(std::size_t size)
{
    if (void* block = countedAllocation(size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    if (void* block = countedAllocation(size))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAllocation(size);
}

// The replaced forms of new take their blocks from malloc, so the matching deletes must use free,
// which ignores null.
void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

// The language calls this form when a constructor throws inside a nothrow new expression.
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

using namespace CMA_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

// The MIDI side's first step: copy the message out of the buffer.
class CopyingBridge : public SendMessageBridge {
public:
    using SendMessageBridge::sendMIDICommonMessage;
    void sendMIDICommonMessage(MemoryHolder& message, uint16_t) override
    {
        uint32_t length = 0;
        std::memcpy(&length, message.getBuffer() + 32, sizeof length);
        // The stored length is two more than the bytes copied: 13 gives the 11 bytes of a master
        // volume message.
        m_length = length - 2;
        std::memcpy(m_bytes, message.getBuffer() + 40, m_length);
        ++m_sent;
    }

    unsigned char m_bytes[64] = {};
    uint32_t m_length = 0;
    uint64_t m_sent = 0;
};

// An editor edit in the multi state, its messages going to the copying bridge.
class EditHub : public TransmitTest::FakeHub {
public:
    EditHub() { state = StateTyp_GeneralMulti; }
    SendMessageBridge& bridge() override { return m_bridge; }

    CopyingBridge m_bridge;
};

// The time one message of `bytes` takes on a MIDI cable: 10 bits a byte at 31,250 baud.
double wireMicroseconds(uint32_t bytes)
{
    // For 11 bytes: 110 bits at 31,250 a second take 3,520 microseconds.
    return bytes * 10.0 * 1e6 / 31250.0;
}

template <typename Edit> void reportEdit(benchmark::State& state, EditHub& hub, Edit edit)
{
    // Runs before the baselines are read, so first-use costs stay out of the counters. It also
    // leaves the value at 0, so the loop's 1, 0, 1 differs from the previous edit each time.
    edit(0);
    const uint64_t sentBefore = hub.m_bridge.m_sent;
    const uint64_t allocatedBefore = allocations.load();
    unsigned char value = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        value ^= 1;
        edit(value);
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const double edits = static_cast<double>(state.iterations());
    // Since C++17 the right side of an assignment is evaluated first, so allocations for the
    // counter's own map entry are not included.
    state.counters["allocations_per_edit"] = static_cast<double>(allocations.load() - allocatedBefore) / edits;
    state.counters["messages_per_edit"] = static_cast<double>(hub.m_bridge.m_sent - sentBefore) / edits;
    state.counters["message_bytes"] = hub.m_bridge.m_length;
    state.counters["wire_us"] = wireMicroseconds(hub.m_bridge.m_length);
    state.counters["edit_us"] = elapsed.count() / edits;
    state.counters["edit_percent_of_wire"] = 100.0 * elapsed.count() / edits / wireMicroseconds(hub.m_bridge.m_length);
}

// A master volume edit: model value to the 11 bytes in the bridge.
void BM_SystemParameterEditToBridge(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    SystemParameterModel system(&manager, SystemModelSpec{0, 2, 2, 0, 6});
    AdditionalParameterModel additional(&manager);
    system.startAsLocalServer("", false);
    additional.startAsLocalServer("", false);
    {
        EditHub hub;
        SysExMessageBuffer message(SysExMessageBuffer::SharedCapacity);
        TGInterfaceBuffer tgiBuffer(12);
        // No later line names the updater; it only has to exist while the model is written.
        // Declared last, it is destroyed first, while the hub and buffers it was given still
        // exist.
        SystemParameterUpdater updater(hub, tgiBuffer, message, system, additional);
        reportEdit(state, hub, [&](unsigned char v) { system.system.param8.set(v, SystemParam8::MasterVolume, false); });
    }
    system.stop(true);
    additional.stop(true);
}
BENCHMARK(BM_SystemParameterEditToBridge);

// A packed zone switch: the group's byte is built from the stored members.
void BM_MasterZoneSwitchEditToBridge(benchmark::State& state)
{
    EventPortManager manager(ConBehave_UseDirectOnly);
    MasterParameterModel master(&manager, MasterModelSpec{4});
    AdditionalParameterModel additional(&manager);
    master.startAsLocalServer("", false);
    additional.startAsLocalServer("", false);
    {
        EditHub hub;
        SysExMessageBuffer message(SysExMessageBuffer::SharedCapacity);
        MasterParameterUpdater updater(hub, message, master, additional);
        reportEdit(state, hub,
                   [&](unsigned char v) { master.zoneAt(1).param8.set(v, MasterZoneParam8::TransmitPB, false); });
    }
    // The models stop only after the inner block has destroyed the updater that refers to them.
    master.stop(true);
    additional.stop(true);
}
BENCHMARK(BM_MasterZoneSwitchEditToBridge);

} // namespace
