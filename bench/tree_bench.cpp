// The centre panel's part tree in the real main window on the instrument's
// memory API, its twelve part pages made by the real page maker when the
// tree was built, the edit screen slid in: a part switch with each of the
// twelve pages shown, followed to the last repaint, once through the tree
// panel alone (the tree and its shown page rebound) and once through the
// window (every panel follows the part); and a whole element copied to the
// clipboard and pasted into another element.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "framework/appserver/CAppServer.h"
#include "widgets/buttons/CRadioButton.h"

#include "bench/PaintCount.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

[[maybe_unused]] const bool treePlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The application, one memory API and the shown window with its real
// panels, in the part area with the edit screen slid in.
struct TreeProcess {
    TreeProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance())
    {
        window.selectMultiPart(0);
        window.editMode();
        for (QDeadlineTimer limit(5000); window.isSlideRunning() && !limit.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    TreeAndInfo& panel() const { return *qobject_cast<TreeAndInfo*>(window.treeAndInfo()); }
    TreePart& tree() const { return *panel().treePart(); }

    QtOptServer_vst_kelta_keltb::CAppServer* server;
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels panels{stack.memapi.get()};
    Window& window = *panels.window;
};

TreeProcess& treeProcess()
{
    static TreeProcess* const made = new TreeProcess; // lives as long as the program
    return *made;
}

void press(QAbstractButton* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent down(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(button, &up);
}

// Handles events until a pass paints nothing more.
void toLastRepaint(const PaintCount& paints)
{
    for (long before = -1; before != paints.paints;) {
        before = paints.paints;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The tree's buttons that show each of the twelve part pages, the element
// pages on element 3.
using TreeButton = CRadioButton_vst_kelta_keltb* TreePart::*;
struct ShownPage {
    TreeButton group;
    TreeButton page;
};
constexpr ShownPage shownPages[] = {
    {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonGeneral},
    {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonArpeggiator},
    {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonControlSet},
    {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonLFO},
    {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonEffect},
    {&TreePart::selectElement3, &TreePart::selectElementOscillatorPitch},
    {&TreePart::selectElement3, &TreePart::selectElementFilterTypeFEG},
    {&TreePart::selectElement3, &TreePart::selectElementFilterScale},
    {&TreePart::selectElement3, &TreePart::selectElementAmplitudeLevelPanAEG},
    {&TreePart::selectElement3, &TreePart::selectElementAmplitudeScale},
    {&TreePart::selectElement3, &TreePart::selectElementLFOEQ},
    {&TreePart::selectNormalElementAll, &TreePart::selectNormalElementAll},
};

using PartSwitch = void (*)(TreeProcess&, int part);

// Switches the part round the sixteen with the given page shown, counting
// every paint of the window's widgets.
void partSwitch(benchmark::State& state, PartSwitch switchTo)
{
    TreeProcess& process = treeProcess();
    TreePart& tree = process.tree();
    const ShownPage& shown = shownPages[state.range(0)];
    process.window.selectMultiPart(0);
    press(tree.*shown.group);
    press(tree.*shown.page);
    PaintCount paints;
    const QList<QWidget*> widgets = process.panels.services.shell->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(&paints);
    toLastRepaint(paints);
    const CEditor* page = process.window.currentEditPage();
    if (page == nullptr || !page->isVisible()) {
        state.SkipWithError("no page is shown");
        return;
    }
    state.SetLabel(page->metaObject()->className());
    paints.paints = 0;
    int part = 0;
    for (auto _ : state) {
        part = (part + 1) % 16;
        QElapsedTimer timer;
        timer.start();
        switchTo(process, part);
        toLastRepaint(paints);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["paints_per_switch"] = double(paints.paints) / double(state.iterations());
    for (QWidget* widget : widgets)
        widget->removeEventFilter(&paints);
}

// A run per page of the tree (its index the argument): 32 switches to a
// run, medians of five runs.
void overEveryPage(benchmark::internal::Benchmark* run)
{
    run->DenseRange(0, 11)
        ->UseManualTime()
        ->Iterations(32)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

void treePanelPartSwitch(benchmark::State& state)
{
    partSwitch(state, [](TreeProcess& process, int part) { process.panel().setPart(part); });
}
BENCHMARK(treePanelPartSwitch)->Apply(overEveryPage);

void windowPartSwitch(benchmark::State& state)
{
    partSwitch(state, [](TreeProcess& process, int part) { process.window.selectMultiPart(part); });
}
BENCHMARK(windowPartSwitch)->Apply(overEveryPage);

// Element 2 copied as a whole (every element page's parameters) and pasted
// into element 5 of part 4, the oscillator page shown.
void wholeElementCopyPaste(benchmark::State& state)
{
    TreeProcess& process = treeProcess();
    TreePart& tree = process.tree();
    process.window.selectMultiPart(3);
    press(tree.selectElement2);
    press(tree.selectElementOscillatorPitch);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The three steps' shares, in milliseconds per copy and paste.
    double copying = 0, pasting = 0, handling = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        press(tree.selectElement2);
        process.panel().doCopy();
        const qint64 copied = timer.nsecsElapsed();
        press(tree.selectElement5);
        process.panel().doPaste();
        const qint64 pasted = timer.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 handled = timer.nsecsElapsed();
        state.SetIterationTime(double(handled) / 1e9);
        copying += double(copied) / 1e6;
        pasting += double(pasted - copied) / 1e6;
        handling += double(handled - pasted) / 1e6;
    }
    const double iterations = double(state.iterations());
    state.counters["copy_ms"] = copying / iterations;
    state.counters["paste_ms"] = pasting / iterations;
    state.counters["events_ms"] = handling / iterations;
}
BENCHMARK(wholeElementCopyPaste)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
