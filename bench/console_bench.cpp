// The instrument memory API: building its address table at start-up, an
// edit through the table into the parameter model, an edit through the
// whole object to the bytes at its MIDI output and at the editor shell's
// proxy, and a change received from the instrument to a bound observer.
#include "console/addresses/tests/InstrumentTables.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/modes/ModelModes.h"
#include "console/startup/J7RAssistant.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtGlobal>

#include <vector>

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
    ConsoleModes_vst_kelta_keltb::changeModelMode(
        *memapi->MAPI_getJ7RAssistant()->hub(), 3,
        [&](const auto& node, const char* name) { instrumentTablesOf(memapi)->setNodeName(&node, name); });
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

// The editor shell's MIDI proxy on the instrument side: keeps the last
// message written (in a buffer that keeps its capacity) and counts the bytes.
class RecordingProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    bool write(int length, const void* data) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        last.assign(bytes, bytes + length);
        total += length;
        return true;
    }
    void setReceiveChannelMessages(bool) override {}

    std::vector<unsigned char> last;
    long total = 0;
};

// The editor shell's preferences: every item 0 (device number 0).
class ZeroPreferences : public MemAPI_vst_kelta_keltb::IPrefsQuery {
public:
    QVariant getProperty(int) const override { return QVariant(0); }
    void setProperty(int, const QVariant&) override {}
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override {}
};

// A whole memory API with the shell's preferences and the recording proxy
// associated on the instrument side, online and ready; without a receive
// side unless the options give the protocol objects.
class OnlineMemAPI {
public:
    explicit OnlineMemAPI(J7RStartupOptions_vst_kelta_keltb options = {})
        : m_server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()),
          memapi(new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)))
    {
        memapi->MAPI_associate(&instrument, &m_preferences, 1, nullptr);
        memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    ~OnlineMemAPI()
    {
        memapi->MAPI_associate(nullptr, nullptr, 1, nullptr);
        memapi->Release();
        m_server->release();
    }
    // A part's volume as an edit of the user's.
    void editVolume(int value)
    {
        memapi->MAPI_setIndParam(kPart, kVolume, kChannel, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }

    static constexpr short kPart = 37;
    static constexpr short kVolume = 12;
    static constexpr short kChannel = 3;

private:
    QtOptServer_vst_kelta_keltb::CAppServer* m_server;
    ZeroPreferences m_preferences;

public:
    RecordingProxy instrument;
    J7RIMemAPI* memapi;
};

// MAPI_setIndParam to the bytes at the proxy associated with MAPI_associate:
// the path above plus the memory API's one MIDI output, which routes the
// system exclusive to the instrument side.
void setIndParamToTheRecordingProxy(benchmark::State& state)
{
    OnlineMemAPI online;
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) & 0x7F;
        online.editVolume(value);
    }
    const std::vector<unsigned char>& last = online.instrument.last;
    if (last.size() < 2 || last[last.size() - 2] != value)
        state.SkipWithError("the edit did not reach the proxy");
    state.counters["bytes/edit"] =
        benchmark::Counter(static_cast<double>(online.instrument.total) / static_cast<double>(state.iterations()));
}
BENCHMARK(setIndParamToTheRecordingProxy);

// A parameter change from the instrument until the observer bound to its
// address hears the new value: the model's receive map and write, the
// leaf's updater, the change routing, the model service's delivery and the
// notifier's signal. receiveThreads 0: handed to MAPI_receiveMIDI on the GUI
// thread, delivered at once. receiveThreads 1: handed to
// MAPI_readMIDIFromPort as the instrument port's input, through the editor's
// receive queues and thread into the model, the delivery queued back to the
// GUI thread's event loop.
void receivedChangeToTheObserver(benchmark::State& state)
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier;
    bool const throughReceiveThreads = state.range(0) != 0;
    J7RStartupOptions_vst_kelta_keltb options;
    if (throughReceiveThreads) {
        options = Console_vst_kelta_keltb::editorStartupOptions();
        // No active-sense probe during the measurement.
        options.watchdogs.activeSenseMs = 3600 * 1000;
    }
    OnlineMemAPI online(std::move(options));
    // The instrument's message for the address is the one the editor sends for it.
    online.editVolume(1);
    std::vector<unsigned char> message = online.instrument.last;
    if (message.size() < 2) {
        state.SkipWithError("no message for the address");
        return;
    }
    unsigned char& data = message[message.size() - 2];
    auto const receive = [&] {
        int const length = static_cast<int>(message.size());
        return throughReceiveThreads ? online.memapi->MAPI_readMIDIFromPort(1, message.data(), length, false, false)
                                     : online.memapi->MAPI_receiveMIDI(length, message.data());
    };

    IMemAPI::TSingleAddress address;
    address.element = OnlineMemAPI::kPart;
    address.param = OnlineMemAPI::kVolume;
    address.channel = OnlineMemAPI::kChannel;
    CSimpleNotifier* observer = CSimpleNotifier::Create(*online.memapi, nullptr, &address, 0, nullptr);
    long heard = 0;
    int heardValue = -1;
    QObject::connect(observer, &CSimpleNotifier::valueChanged, [&](int value) {
        ++heard;
        heardValue = value;
    });
    int value = 1;
    QElapsedTimer waited;
    for (auto _ : state) {
        value = (value + 1) & 0x7F;
        data = static_cast<unsigned char>(value);
        long const before = heard;
        if (receive() != MemAPI_vst_kelta_keltb::MemAPI_Success) {
            state.SkipWithError("the message was refused");
            break;
        }
        waited.start();
        while (heard == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (heard == before) {
            state.SkipWithError("the observer heard nothing");
            break;
        }
    }
    if (heardValue != value)
        state.SkipWithError("the observer heard another value");
    delete observer;
}
BENCHMARK(receivedChangeToTheObserver)->Arg(0)->Arg(1)->ArgName("receiveThreads");

} // namespace
