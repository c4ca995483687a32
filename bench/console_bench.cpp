// The instrument memory API: building its address table at start-up, an
// edit through the table into the parameter model, and an edit through the
// whole object to the bytes at its MIDI output.
#include "console/addresses/tests/InstrumentTables.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/modes/ModelModes.h"
#include "console/startup/J7RAssistant.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

using namespace AddressTableTest;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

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

// The memory API whose MIDI output counts the bytes it is given.
class CountingMemAPI : public J7RIMemAPI {
public:
    CountingMemAPI() : J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false) {}
    int MAPI_writeMIDI(const void*, int length) const override
    {
        bytes += length;
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }
    mutable long bytes = 0;
};

// MAPI_setIndParam on the whole object, online: the address table, the
// parameter model, its transmission and the send bridge, the change
// routing with its edit flags, to the bytes at the MIDI output.
void setIndParamToTheMidiOutput(benchmark::State& state)
{
    QtOptServer_vst_kelta_keltb::CAppServer* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    auto* memapi = new CountingMemAPI;
    // A multi mode, as synchronisation leaves the model, and online and ready.
    ConsoleModes::changeModelMode(*memapi->j7rAssistant()->hub(), 3, [&](const auto& node, const char* name) {
        memapi->addressTables().setNodeName(&node, name);
    });
    memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, IMemAPI::kPostDefault);
    int value = 0;
    long sent = 0;
    for (auto _ : state) {
        value = (value + 1) & 0x7F;
        memapi->MAPI_setIndParam(37, 12, 3, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
        sent = memapi->bytes;
    }
    if (sent == 0)
        state.SkipWithError("no bytes reached the MIDI output");
    state.counters["bytes/edit"] = benchmark::Counter(static_cast<double>(sent) / state.iterations());
    memapi->Release();
    server->release();
}
BENCHMARK(setIndParamToTheMidiOutput);

} // namespace
