// The synchronisation dialog's share of a full automatic synchronisation
// with the simulated instrument (every group on, from the instrument, from
// the first heartbeat to the ready state): the same run with and without
// the sync add-on's dialog shown and its bar following the manager's
// signals. The shell's stand-in starts the run (the test fixture's port
// preferences cannot make the dialog's panel ready), so the bar is driven
// as the running dialog drives it. Counters: the bar's repaints against
// the distinct percentages the manager reported (at most one repaint each
// is the aim), the time spent in the dialog, and the wall and CPU time.
#include "bench/SyncBenchRun.h"

#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/tests/BarPaintCounter.h"
#include "addons/sync/syncdialog/SyncDialog.h"

#include "framework/appserver/CAppServer.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QtGlobal>

using namespace SyncBench;
using SyncInit_vst_kelta_keltb::SyncDialog_vst_kelta_keltb;

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

struct AddOnReleaser {
    void operator()(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn) const
    {
        addOn->Release();
    }
};

// The dialog as the add-on makes it (editor 7), shown, following the
// run's manager; the time its slots take is summed.
class FollowingDialog {
public:
    explicit FollowingDialog(EditorAndInstrument& joined)
    {
        m_addOn->GP_initialize(joined.memapi.get(), &joined.shell);
        m_dialog = m_addOn->GP_create(7, nullptr);
        m_addOn->GP_extension(m_dialog, nullptr)->EX_postInitialize(joined.memapi.get());
        m_dialog->show();
        auto* dialog = dynamic_cast<SyncDialog_vst_kelta_keltb*>(m_dialog.data());
        counter.emplace(*dialog->bar());
        Midi::CAutoSyncManager* manager = joined.memapi->MAPI_getAutoSyncManager();
        const auto timed = [this](auto&& slot) {
            const Clock::time_point start = Clock::now();
            slot();
            slotTime += Clock::now() - start;
        };
        QObject::connect(manager, &Midi::CSyncManager::syncNext, dialog, [=](auto feature, auto direction) {
            timed([&] { dialog->setNext(feature, direction); });
        });
        QObject::connect(manager, &Midi::CSyncManager::syncProgress, dialog, [=, this](int percent) {
            percentages.insert(percent);
            if (percent != lastPercent)
                ++changes;
            lastPercent = percent;
            timed([&] { dialog->bar()->setPercent(percent); });
        });
        QObject::connect(manager, &Midi::CSyncManager::syncError, dialog,
                         [=](auto error) { timed([&] { dialog->bar()->setError(error); }); });
    }
    ~FollowingDialog() { delete m_dialog; }

    std::optional<SyncAddOnTest::BarPaintCounter> counter;
    QSet<int> percentages;
    // Reported percentages that differ from the one before, and the last.
    int changes = 0;
    int lastPercent = 0;
    Clock::duration slotTime{};

private:
    std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, AddOnReleaser> m_addOn{
        j7r_factory()};
    QPointer<QWidget> m_dialog;
};

// state.range(0): 1 paced at MIDI speed, 0 as fast as it goes;
// state.range(1): 1 with the dialog following the run, 0 without.
void fullAutomaticSyncWithDialog(benchmark::State& state)
{
    auto* server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    for (auto _ : state) {
        Run run(state.range(0) != 0);
        if (!run.joined.memapi->protocolObjects()->hasAutoSyncManager() || !run.seeded) {
            state.SkipWithError(
                "no automatic synchronisation manager, or the instrument could not be seeded");
            break;
        }
        std::optional<FollowingDialog> dialog;
        if (state.range(1) != 0)
            dialog.emplace(run.joined);
        const bool ready = run.measure(
            state, [&] { run.joined.instrument.setHeartbeatPeriod(std::chrono::milliseconds(1000)); },
            [&] { return run.joined.online() == ConsoleAddresses_vst_kelta_keltb::Online::Ready; });
        if (!ready) {
            state.SkipWithError("the synchronisation did not end ready");
            break;
        }
        if (dialog) {
            QCoreApplication::processEvents();
            state.counters["bar_repaints"] = dialog->counter->paints;
            state.counters["percentages"] = double(dialog->percentages.size());
            state.counters["repaints_per_percentage"] =
                double(dialog->counter->paints) / std::max<double>(1.0, double(dialog->percentages.size()));
            state.counters["percentage_changes"] = dialog->changes;
            state.counters["dialog_slot_s"] = seconds(dialog->slotTime);
        }
    }
    server->release();
}
BENCHMARK(fullAutomaticSyncWithDialog)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->ArgNames({"paced", "dialog"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
