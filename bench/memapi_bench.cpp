// The memory API's share of an edit and of a burst from the instrument, and
// the address lookup at the instrument's size.
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TObserverProxy.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/modelservice/ModelServiceQObject.h"
#include "framework/modelservice/ModelServiceRegistration.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace ModelService_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;
using namespace ModelSrv_vst_kelta_keltb;

namespace {

// The lambda runs while the program's statics are initialised, so the platform is set before a
// Bench asks for CAppServer::Instance(). If either variable is non-empty the environment stays as
// it is. The bool is there to give the lambda a place to run.
[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

constexpr short kBulk = 1;
constexpr int BulkLeaves = 1000;
constexpr short LookupElements = 100;
constexpr short LookupParams = 100;
constexpr short LookupChannels = 16; // 100 x 100 x 16 = 160,000 addresses

class BenchRoot : public ModelRoot {
public:
    explicit BenchRoot(EventPortManager* manager) : ModelRoot(manager), bulk(this, "bulk")
    {
        // Called from the body, when bulk has already been constructed on this root.
        startAsLocalServer(nullptr, false);
    }
    ModelLeaves<unsigned char, BulkLeaves> bulk;
};

// kBulk: one address per leaf of the bulk part; elements 2 to 101 hold the
// lookup addresses, on the same leaves.
class BenchAssistant : public ModelServiceAssistant {
public:
    BenchAssistant(ModelServiceIMemAPI* api, BenchRoot& root, bool lookupTable)
        : ModelServiceAssistant(api), m_root(root), m_lookupTable(lookupTable)
    {
    }
    void initialize() override
    {
        // The parameter number is also the leaf index, so address (kBulk, 7, 0), named p7, is leaf
        // 7. The burst benchmark relies on this: it writes by leaf index and counts by address.
        for (int p = 0; p < BulkLeaves; ++p)
            addAssistantMap(memoryApi(), "kBulk", ("p" + std::to_string(p)).c_str(), kBulk, p, 0, &m_root.bulk, p);
        if (!m_lookupTable)
            return;
        // index runs through all 160,000 addresses and wraps at 1,000, so 160 addresses share each
        // leaf. Element 2, param 62, channel 8 has index 62 × 16 + 8 = 1000 and lands on leaf 0
        // again. Elements start at 2 to stay clear of kBulk, which is element 1.
        int index = 0;
        for (short e = 2; e < 2 + LookupElements; ++e)
            for (short p = 0; p < LookupParams; ++p)
                for (short c = 0; c < LookupChannels; ++c)
                    addAssistantMap(memoryApi(), "kLookup", "p", e, p, c, &m_root.bulk, index++ % BulkLeaves);
    }

private:
    BenchRoot& m_root;
    bool m_lookupTable;
};

class BenchMemAPI : public ModelServiceIMemAPI {
public:
    BenchMemAPI(BenchRoot& root, bool lookupTable)
    {
        // The assistant is attached before it fills the table, and the Qt object is set last, once
        // the addresses are mapped.
        initialize();
        auto* assistant = new BenchAssistant(this, root, lookupTable);
        attachAssistant(assistant);
        assistant->initialize();
        setQtObject(new ModelServiceQObject(this));
    }
    // Bench declares api after root, so this runs while the leaves named in the table still exist.
    ~BenchMemAPI() override { terminate(); }
    int QueryInterface(CFUUIDBytes, void**) override { return MemAPI_NoInterface; }
    // The count is constant, so AddRef and Release do not govern the lifetime; the object lives as
    // long as the Bench that holds it by value.
    unsigned int AddRef() override { return 1; }
    unsigned int Release() override { return 1; }
    int MAPI_incDecMode() const override { return 0; }
};

// Members are built in the order declared: server, manager, root on that manager, then api on
// root. Destruction runs backwards, so api goes before the leaves it maps and root before its
// manager. Reordering the members breaks this chain.
struct Bench {
    explicit Bench(bool lookupTable = false) : api(root, lookupTable) {}
    QtOptServer_vst_kelta_keltb::CAppServer* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    std::unique_ptr<EventPortManager> manager =
        std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    BenchRoot root{manager.get()};
    BenchMemAPI api;
};

// Counts the notifications of one address on the GUI thread.
struct CountingObserver {
    // Receiver of the connection: Qt runs the lambda in this object's thread and drops the
    // connection when the object is destroyed.
    QObject context;
    int heard = 0;
};

void setIndParamToOneObserver(benchmark::State& state)
{
    Bench bench;
    QObject page;
    CSimpleNotifier* notifier = CSimpleNotifier::Create(bench.api, &page, "00kBulk/p7", 0, nullptr);
    int64_t heard = 0;
    QObject::connect(notifier, &CSimpleNotifier::valueChanged, &page, [&heard] { ++heard; });
    int value = 0;
    for (auto _ : state) {
        // The value goes 1, 2, up to 127, then 0, so each write differs from the one before. The
        // check after the loop counts on a real change in each iteration.
        value = (value + 1) & 0x7F;
        bench.api.MAPI_setIndParam(kBulk, 7, 0, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    if (heard != state.iterations())
        state.SkipWithError("the observer did not hear every change");
}
BENCHMARK(setIndParamToOneObserver);

void burstFromReceiveThreadByOneCommit(benchmark::State& state)
{
    Bench bench;
    std::vector<std::unique_ptr<CountingObserver>> observers;
    for (int p = 0; p < BulkLeaves; ++p) {
        // Each counter is held by pointer, so its address stays put when the vector grows; the
        // lambda below keeps that address.
        observers.push_back(std::make_unique<CountingObserver>());
        auto* observer = new TObserverProxy;
        bench.api.MAPI_registerObserver(nullptr, observerId(kBulk, p, 0), observer);
        CountingObserver* counting = observers.back().get();
        QObject::connect(observer, &TObserverProxy::trigger, &counting->context, [counting] { ++counting->heard; });
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Ten passes over the 1,000 leaves: in round 1, leaf 0 gets 1, 2, up to 10. join() returns
        // before this thread processes events, so all 10,000 changes are made by then and the ten
        // changes of a leaf can reach its observer as one.
        std::thread([&] {
            for (int change = 0; change < 10 * BulkLeaves; ++change)
                bench.root.bulk.set(static_cast<unsigned char>(round + change / BulkLeaves), change % BulkLeaves,
                                   false);
        }).join();
        // The wait is inside the timed loop, so delivery counts along with the writes. It watches
        // the last leaf; the check after the loop covers the others.
        while (observers.back()->heard < round)
            QCoreApplication::processEvents();
    }
    for (auto const& observer : observers)
        if (observer->heard != round)
            state.SkipWithError("a leaf was not delivered exactly once per burst");
}
BENCHMARK(burstFromReceiveThreadByOneCommit)->Unit(benchmark::kMillisecond);

void leafFromAddressAmong160000(benchmark::State& state)
{
    Bench bench(true);
    // A fixed seed gives the same queries on each run, and drawing them before the loop keeps the
    // generator out of the timing. Elements fall in 2 to 101, so each query is a mapped address.
    std::mt19937 random(7);
    std::vector<std::array<short, 3>> queries;
    for (int i = 0; i < 4096; ++i)
        queries.push_back({static_cast<short>(2 + random() % LookupElements),
                           static_cast<short>(random() % LookupParams), static_cast<short>(random() % LookupChannels)});
    std::size_t i = 0;
    for (auto _ : state) {
        // 4096 is a power of two, so the mask wraps the index from 4095 back to 0.
        auto const& [e, p, c] = queries[i++ & 4095];
        benchmark::DoNotOptimize(bench.api.leafFromAddress(e, p, c));
    }
}
BENCHMARK(leafFromAddressAmong160000);

} // namespace
