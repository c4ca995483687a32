// A whole bank imported with the import dialog, against the simulated
// instrument over the in-process MIDI service: the 128 voices of an editor
// document's Normal User 1 dropped as a bank on Normal User 2, from the
// drop to the end of the paced bulk that carries them to the instrument.
// The wall time is set against the time the bytes take on a MIDI cable
// (the instrument paced at 31,250 baud) and, unpaced, the editor's own time.
#include "bench/SyncBenchRun.h"

#include "addons/importstore/Import.h"
#include "addons/importstore/ImportList.h"
#include "addons/importstore/ImportUserBankList.h"
#include "addons/importstore/tests/ImportStoreTestShell.h"

#include "framework/appserver/CAppServer.h"
#include "framework/utilities/DialogHooks.h"

#include <QMessageBox>

using namespace SyncBench;
using ImportStore_vst_kelta_keltb::Import_vst_kelta_keltb;

namespace {

using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;
using NS_Utilities_vst_kelta_keltb::FileDialogRequest;

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

constexpr unsigned NormalUser1 = 9;
constexpr unsigned NormalUser2 = 10;

// No heartbeat watchdog during the run: the editor stays online as set.
constexpr EditorPeriods kImportPeriods{.heartbeatMs = 3600 * 1000};

// state.range(0): 1 paced at MIDI speed, 0 as fast as it goes.
void bankImportToTheEndOfItsBulk(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("bank.V4E"));
    DialogHooks::setFileDialogRunner([&](const FileDialogRequest&) { return FileDialogAnswer{document, {}}; });
    QString warning;
    DialogHooks::setMessageBoxRunner([&](QMessageBox& box) {
        warning = box.text();
        return int(QMessageBox::Ok);
    });
    for (auto _ : state) {
        EditorAndInstrument joined(kImportPeriods);
        ImportStoreTest::writeDocument(*joined.memapi, document);
        if (!joined.seedInstrument()) {
            state.SkipWithError("the instrument could not be seeded");
            break;
        }
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        joined.instrument.setPacing(state.range(0) != 0 ? SimulatedInstrument::kByteTime
                                                        : std::chrono::nanoseconds{0});
        std::unique_ptr<Import_vst_kelta_keltb> dialog = ImportStoreTest::openWindow<Import_vst_kelta_keltb>(
            ImportStore_vst_kelta_keltb::ImportStoreAction::Import, joined.memapi.get(), &joined.shell);
        dialog->show();
        dialog->fileOpenClicked();
        dialog->bankClicked();
        const QList<ImportStore_vst_kelta_keltb::ImportVoice>& voices = dialog->importList()->voices();
        int source = -1;
        for (int item = 0; item < voices.size() && source < 0; ++item)
            if (voices[item].bank == NormalUser1 && voices[item].number == 0)
                source = item;
        const int target = ImportStoreTest::placeRow(*dialog->userBankList(), NormalUser2, 0);
        if (source < 0 || target < 0) {
            state.SkipWithError("the document's bank or the target bank is not listed");
            break;
        }

        joined.instrument.resetTraffic();
        const double cpuStart = processCpuSeconds();
        const Clock::time_point start = Clock::now();
        const bool imported = dialog->doBankImport(source, target);
        const double wall = seconds(Clock::now() - start);
        const double cpu = processCpuSeconds() - cpuStart;
        if (!imported || !warning.isEmpty()) {
            state.SkipWithError("the import failed or warned");
            break;
        }
        const SimulatedInstrument::Traffic traffic = joined.instrument.traffic();
        state.SetIterationTime(wall);
        state.counters["bytes_to_instrument"] = double(traffic.bytesIn);
        state.counters["bytes_from_instrument"] = double(traffic.bytesOut);
        state.counters["messages"] = double(traffic.messagesIn + traffic.messagesOut);
        state.counters["cpu_s"] = cpu;
        if (state.range(0) != 0) {
            const double wire = seconds(SimulatedInstrument::kByteTime * traffic.bytesIn);
            state.counters["wire_s"] = wire;
            state.counters["wall_per_wire"] = wall / wire;
        }
    }
    DialogHooks::setFileDialogRunner({});
    DialogHooks::setMessageBoxRunner({});
    server->release();
}
BENCHMARK(bankImportToTheEndOfItsBulk)
    ->Arg(1)
    ->Arg(0)
    ->ArgNames({"paced"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
