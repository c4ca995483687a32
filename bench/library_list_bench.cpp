// The voice library's two views over the instrument's memory API with every
// bank listed and every user place holding a voice (about 1,800 voices): a
// whole rebuild from the voice texts to the first paint, and the in-place
// refresh of every row to the paint.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "console/addresses/AddressCatalogue.h"
#include "console/buffers/VoiceBank.h"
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

// Stores the first part's voice, named with a category code that walks the
// categories, into every place of every bank that takes stored voices; a
// normal voice for the normal banks, a drum voice for the drum bank.
void fillUserBanks(MainEditorTest::InstrumentStack& stack)
{
    using namespace VoiceBank_vst_kelta_keltb;
    namespace Voice = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon;
    constexpr short Part = 0;
    for (int bank = 0; bank < BankCount; ++bank) {
        if (!canStore(bank))
            continue;
        const BankInfo& info = *bankInfo(bank);
        stack.set(Voice::element, Voice::kType, Part, info.drum ? 1 : 0);
        for (int program = 0; program < info.programs; ++program) {
            const QString name = QStringLiteral("%1:%2 %3").arg(program % 40).arg(info.shortName).arg(program);
            stack.memapi->MAPI_setStringParam(Voice::element, Voice::kName, Part, name);
            stack.memapi->MAPI_storeMixVoice(Part, bank, program);
        }
    }
    stack.set(Voice::element, Voice::kType, Part, 0);
}

// The process's application, one memory API with its user banks full and
// the shown list.
struct LibraryBenchProcess {
    LibraryBenchProcess()
        : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()), catalog(*stack.memapi)
    {
        fillUserBanks(stack);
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
