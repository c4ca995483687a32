// The centre panel's part tree on the instrument's memory API with all
// twelve (stand-in) pages made: a part switch, which rebinds the tree and
// the shown page and shows the page again, followed to the last repaint;
// and a whole element copied to the clipboard and pasted into another
// element.
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "framework/appserver/CAppServer.h"
#include "widgets/buttons/CRadioButton.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

[[maybe_unused]] const bool treePlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

void settleTree()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The application, one memory API and a shown centre panel in its part area.
struct TreeProcess {
    TreeProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance())
    {
        auto port = std::make_unique<TreeTest::RecordingTreeWindow>();
        panel = std::make_unique<TreeAndInfo>(nullptr, std::move(port));
        panel->initialize(memapi.get());
        panel->setPart(0);
        panel->show();
        settleTree();
    }
    void press(QAbstractButton* button)
    {
        const QPointF centre = QRectF(button->rect()).center();
        QMouseEvent down(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &up);
    }
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    std::unique_ptr<TreeAndInfo> panel;
};

TreeProcess& treeProcess()
{
    static TreeProcess* const made = new TreeProcess; // lives as long as the program
    return *made;
}

void BM_TreePartSwitch(benchmark::State& state)
{
    TreeProcess& process = treeProcess();
    process.press(process.panel->treePart()->selectElementFilterScale);
    settleTree();
    int part = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        part = (part + 1) % 16;
        process.panel->setPart(part);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_TreePartSwitch)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TreeWholeElementCopyPaste(benchmark::State& state)
{
    TreeProcess& process = treeProcess();
    TreePart& tree = *process.panel->treePart();
    process.panel->setPart(3);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        process.press(tree.selectElement2);
        tree.doCopy();
        process.press(tree.selectElement5);
        tree.doPaste();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_TreeWholeElementCopyPaste)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
