// The voice library's two views over the instrument's memory API with every
// bank listed (about 1,800 voices): a whole rebuild from the voice texts to
// the first paint, and the in-place refresh of every row to the paint.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The process's application, one memory API and the shown list.
struct LibraryBenchProcess {
    LibraryBenchProcess()
        : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()), catalog(*stack.memapi)
    {
        panel.resize(500, 500);
        list = new CLibraryList_vst_kelta_keltb(&panel, "Bank/Name", 135, Qt::AlignLeft | Qt::AlignVCenter,
                                                true, -1, true, true);
        list->setGeometry(12, 31, 476, 461);
        panel.show();
        QCoreApplication::processEvents();
    }
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    MainEditorTest::InstrumentStack stack;
    MemApiVoiceCatalog catalog;
    QWidget panel;
    CLibraryList_vst_kelta_keltb* list = nullptr;
};

LibraryBenchProcess& libraryBench()
{
    static LibraryBenchProcess* const made = new LibraryBenchProcess; // lives as long as the program
    return *made;
}

using RowBuilder = QList<VoiceListRow> (*)(const VoiceCatalog&, const VoiceTexts&);

void rebuildView(benchmark::State& state, RowBuilder build)
{
    LibraryBenchProcess& shared = libraryBench();
    qsizetype voices = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QList<VoiceListRow> rows = build(shared.catalog, shared.catalog.voiceTexts());
        fillVoiceList(*shared.list, rows);
        shared.list->allOpen();
        shared.list->moveCursor(int(rows.size() / 2));
        shared.list->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        voices = rows.size();
    }
    state.counters["voices"] = double(voices);
}

void categoryViewRebuild(benchmark::State& state)
{
    rebuildView(state, &categoryViewRows);
}

void bankViewRebuild(benchmark::State& state)
{
    rebuildView(state, &bankViewRows);
}

// Every row rewritten from the memory API as after a paste, then painted.
void bankViewRefreshInPlace(benchmark::State& state)
{
    LibraryBenchProcess& shared = libraryBench();
    QList<VoiceListRow> rows = bankViewRows(shared.catalog, shared.catalog.voiceTexts());
    fillVoiceList(*shared.list, rows);
    shared.list->allOpen();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows = bankViewRows(shared.catalog, shared.catalog.voiceTexts());
        for (int index = 0; index < rows.size(); ++index)
            shared.list->updateItem(index, rows[index].name, rows[index].texts, rows[index].favorite);
        shared.list->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

} // namespace

BENCHMARK(categoryViewRebuild)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(bankViewRebuild)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(bankViewRefreshInPlace)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
