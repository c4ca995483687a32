#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <poll.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace QtOptServer_vst_kelta_keltb;
using Clock = std::chrono::steady_clock;

namespace {

// Without an X display the application runs offscreen.
[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

std::atomic<int64_t> postedAt{0};
std::atomic<int64_t> ranAt{0};

int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void stamp(QObject*)
{
    ranAt = now();
}

// One poster thread: each round it posts a call and the GUI thread, waiting
// as a host loop does on the pump's descriptor, runs it. Reported is the
// time from posting to the call.
void BM_MarshalledCallLatency(benchmark::State& state)
{
    CAppServer* server = CAppServer::Instance();
    CPostedEventPump* pump = CAppServer::pump();
    std::mutex mutex;
    std::condition_variable go;
    int rounds = 0;
    bool stop = false;
    std::thread poster([&] {
        int done = 0;
        for (;;) {
            std::unique_lock lock(mutex);
            go.wait(lock, [&] { return stop || rounds > done; });
            if (stop)
                return;
            ++done;
            lock.unlock();
            postedAt = now();
            CAppServer::post(new TMarshallEvent(nullptr, stamp));
        }
    });
    for (auto _ : state) {
        ranAt = 0;
        {
            std::lock_guard lock(mutex);
            ++rounds;
        }
        go.notify_one();
        while (ranAt == 0) {
            pollfd watched{pump->descriptor(), POLLIN, 0};
            poll(&watched, 1, 1000);
            pump->deliver();
        }
        state.SetIterationTime(double(ranAt - postedAt) / 1e9);
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    go.notify_one();
    poster.join();
    server->release();
}
BENCHMARK(BM_MarshalledCallLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// An idle editor: Qt's loop with the pump for two seconds; reported is the
// share of one core it used.
void BM_IdlePumpCpu(benchmark::State& state)
{
    CAppServer* server = CAppServer::Instance();
    for (auto _ : state) {
        QEventLoop loop;
        const double before = processSeconds();
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["core_percent"] = (processSeconds() - before) / 2.0 * 100.0;
    }
    server->release();
}
BENCHMARK(BM_IdlePumpCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
