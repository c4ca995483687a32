// The instrument memory API: building its address table at start-up, and an
// edit through the table into the parameter model.
#include "console/addresses/tests/InstrumentTables.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

using namespace AddressTableTest;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

void buildInstrumentAddressTable(benchmark::State& state)
{
    auto manager = std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
        EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    for (auto _ : state) {
        TableMemAPI api(model);
        benchmark::DoNotOptimize(api.MAPI_getNumElements());
    }
}
BENCHMARK(buildInstrumentAddressTable)->Unit(benchmark::kMillisecond);

// The address lookup and the model write of MAPI_setIndParam on the
// instrument's table: a part's volume, a new value each time.
void setIndParamIntoTheModel(benchmark::State& state)
{
    InstrumentTables tables;
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) & 0x7F;
        tables.api.MAPI_setIndParam(37, 12, 3, value, 0, IMemAPI::kPostDefault);
    }
    if (tables.api.MAPI_getIndParam(37, 12, 3, false) != value)
        state.SkipWithError("the value did not reach the model");
}
BENCHMARK(setIndParamIntoTheModel);

} // namespace
