// The editor document's Save and Open as the File menu's commands run them
// (without their 50 ms wait), on the instrument's memory API after
// start-up: writing a .V4E through a temporary file and reading it back
// into the model.
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/qobject/J7RQObject.h"

#include "console/document/tests/MapPreferences.h"

#include "framework/appserver/CAppServer.h"
#include "framework/utilities/DialogHooks.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

using NS_Utilities_vst_kelta_keltb::DialogHooks;

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The process's application and one memory API with a named document.
struct DocumentProcess {
    DocumentProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance())
    {
        memapi->MAPI_associate(nullptr, &preferences, 0, nullptr);
        const QString path = folder.filePath("bench.V4E");
        DialogHooks::setFileDialogRunner([path](const NS_Utilities_vst_kelta_keltb::FileDialogRequest&) {
            return NS_Utilities_vst_kelta_keltb::FileDialogAnswer{path, QString()};
        });
        DialogHooks::setMessageBoxRunner([](QMessageBox&) { return int(QMessageBox::Yes); });
        memapi->qObject()->DSL_saveAs(nullptr, 0);
        bytes = QFileInfo(path).size();
    }
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    DocumentTest::MapPrefsQuery preferences;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI();
    QTemporaryDir folder;
    qint64 bytes = 0;
};

DocumentProcess& documentProcess()
{
    static DocumentProcess* const made = new DocumentProcess; // lives as long as the program
    return *made;
}

void BM_SaveDocument(benchmark::State& state)
{
    DocumentProcess& process = documentProcess();
    for (auto _ : state)
        benchmark::DoNotOptimize(process.memapi->qObject()->DSL_save(nullptr, 0));
    state.counters["file_KiB"] = double(process.bytes) / 1024.0;
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    DocumentProcess& process = documentProcess();
    for (auto _ : state)
        benchmark::DoNotOptimize(process.memapi->qObject()->DSL_load(nullptr, 0));
    state.counters["file_KiB"] = double(process.bytes) / 1024.0;
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

} // namespace
