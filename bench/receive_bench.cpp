#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <benchmark/benchmark.h>

using namespace ReceiveTest;

namespace {

// One received parameter change, from its bytes to the model: the length
// and header checks, the message source, three lookups of one byte each in
// the received-message map and a forced write of a multi part's volume,
// which runs that leaf's transmission updater (sending nothing back).
void BM_ReceiveOneParameterChange(benchmark::State& state)
{
    ReceiveRig rig;
    rig.context.state = StateTyp_GeneralMulti;
    Bytes message = parameterChange(0x37, 0x05, 0x0E, {0x00});
    const uint32_t length = static_cast<uint32_t>(message.size());
    uint8_t& value = message[9];
    for (auto _ : state) {
        value = static_cast<uint8_t>((value + 1) & 0x7F);
        benchmark::DoNotOptimize(
            rig.receiver.receiveSystemExclusive(length, message.data(), MessageSource_Instrument));
    }
    if (rig.models.multi()->parts[5].param8.value(MultiPartParam8::Volume) != value || !rig.sent().empty())
        state.SkipWithError("the change did not arrive, or was sent back");
}
BENCHMARK(BM_ReceiveOneParameterChange);

// The map alone: the three lookups and the handler's write.
void BM_MapDispatchOfOneParameterChange(benchmark::State& state)
{
    ReceiveRig rig;
    rig.context.state = StateTyp_GeneralMulti;
    rig.context.pushMessageSource(MessageSource_Instrument);
    uint8_t value = 0;
    ReceivedParameter parameter{0x37, 0x05, 0x0E, &value, 1};
    for (auto _ : state) {
        value = static_cast<uint8_t>((value + 1) & 0x7F);
        benchmark::DoNotOptimize(rig.receiver.holder().receivedParameterChange(rig.context, parameter));
    }
}
BENCHMARK(BM_MapDispatchOfOneParameterChange);

} // namespace
