// The editor shell: a document from its creation until its add-ons are
// initialised, the Save and Load of a whole document through the host's
// stream, and one host call's trip to the GUI thread and back.
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/marshal/MarshalledCall.h"
#include "genericeditor/persistence/ClientIStream.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/tests/ShellFixture.h"

#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/resource.h>

using namespace GenericEditor_vst_kelta_keltb;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    return true;
}();

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A module folder whose Plugins/ holds the add-on given at build time (when there is one).
QString moduleFolder()
{
    static QTemporaryDir folder;
#ifdef SHELL_BENCH_ADDON
    static const bool placed = [] {
        QDir().mkpath(folder.path() + "/Plugins");
        return QFile::copy(QStringLiteral(SHELL_BENCH_ADDON), folder.path() + "/Plugins/addon.so");
    }();
    (void)placed;
#endif
    return folder.path();
}

// The tests' parts: the module folder above, a factory of plain memory
// APIs, the editor's preferences (on the test settings store) and no MIDI
// proxies.
DocumentParts benchParts()
{
    return ShellTest::testParts(moduleFolder());
}

CompIPersistStream& persistenceOf(CompIMPInitialise& document)
{
    void* out = nullptr;
    document.QueryInterface(ShellId::PersistStream, &out);
    auto* persistence = static_cast<CompIPersistStream*>(static_cast<IPersistStream*>(out));
    persistence->Release();
    return *persistence;
}

// From the document's creation until its add-ons are initialised (the
// memory API made and connected on the way); each document goes after its run.
void documentToAddOnsInitialised(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* document = new CompIMPInitialise(benchParts());
        document->VST_MPConnect();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        document->Release();
        QCoreApplication::processEvents();
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(documentToAddOnsInitialised)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Save and Load of a whole document through a ClientIStream over a buffer.
void saveAndLoad(benchmark::State& state)
{
    auto* document = new CompIMPInitialise(benchParts());
    document->VST_MPConnect();
    CompIPersistStream& persistence = persistenceOf(*document);
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        auto* stream = new ClientIStream;
        stream->setIODevice(buffer);
        if (persistence.Save(stream, false) != 0)
            state.SkipWithError("save failed");
        buffer.seek(0);
        if (persistence.Load(stream) != 0)
            state.SkipWithError("load failed");
        stream->Release();
    }
    state.counters["blob_bytes"] = double(bytes.size());
    document->Release();
    QCoreApplication::processEvents();
}
BENCHMARK(saveAndLoad)->Unit(benchmark::kMillisecond);

// A host thread's call carried to the GUI thread, which waits in its event
// loop, and its result back to the waiting host thread.
void hostCallTrip(benchmark::State& state)
{
    auto* document = new CompIMPInitialise(DocumentParts{});
    std::mutex mutex;
    std::condition_variable wake;
    int requested = 0;
    int answered = 0;
    std::atomic<bool> stop{false};
    double lastTrip = 0;
    QEventLoop loop;
    std::thread host([&] {
        for (int served = 0;; ++served) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return requested > served || stop; });
                if (stop)
                    return;
            }
            const auto start = std::chrono::steady_clock::now();
            postCall(document, [] { return 1; })->wait();
            lastTrip = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            {
                std::lock_guard lock(mutex);
                ++answered;
            }
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        }
    });
    for (auto _ : state) {
        {
            std::lock_guard lock(mutex);
            ++requested;
        }
        wake.notify_one();
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (answered == requested)
                    break;
            }
            loop.exec();
        }
        state.SetIterationTime(lastTrip);
    }
    stop = true;
    wake.notify_one();
    host.join();
    document->Release();
}
BENCHMARK(hostCallTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
