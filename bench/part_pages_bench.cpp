// The part pages on the instrument's memory API: each page built as the
// part tree builds it (constructed, initialised, bound, given the voice
// type, shown and painted), and pages rebound to another part or element
// (one show/hide pass, one repaint), against a 16 ms frame.
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "framework/appserver/CAppServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;

// Runs during static initialisation, before main and so before the application is created. DISPLAY
// is not consulted: even on a desktop the pages are drawn offscreen unless QT_QPA_PLATFORM names
// another platform.
[[maybe_unused]] const bool partPagesPlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

struct PartPagesProcess {
    // server is declared first, so CAppServer::Instance() runs before the instrument and the
    // window are constructed. Keep it ahead of them.
    PartPagesProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()) {}
    static void settle()
    {
        // Events handled in one pass can post further ones, such as a repaint after a layout, so
        // there are three passes. Each ends when the queue is empty or after about 5 ms, whichever
        // comes first, so a settle waits for nothing on an idle queue and spends roughly 15 ms at
        // most on a busy one.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    PartCommonTest::PartPageInstrument instrument;
    PartCommonTest::RecordingPartPageWindow window;
};

PartPagesProcess& partPagesProcess()
{
    // Built on the first call, which the benchmarks make before their timed loops. It is not
    // deleted, so the window is not torn down during static destruction at exit. All page
    // benchmarks share this instrument and window, so what one changes there is seen by the next.
    static PartPagesProcess* const made = new PartPagesProcess; // lives as long as the program
    return *made;
}

template <class Page> void BM_BuildPage(benchmark::State& state)
{
    PartPagesProcess& process = partPagesProcess();
    for (auto _ : state) {
        // The page lives inside the loop, so its destruction is timed with its construction. As a
        // local it is gone before the next iteration builds another on the same window.
        Page page(&process.window);
        page.initialize(process.instrument.memapi.get());
        page.setPart(1);
        page.setVoiceType(false);
        page.show();
        // repaint() paints at once instead of queueing, but does so for a visible widget, hence
        // after show(). The settle that follows handles the events left over from building and
        // showing.
        page.repaint();
        PartPagesProcess::settle();
    }
}
// Each benchmark is run five times and reports the mean, median and spread instead of the single
// runs.
BENCHMARK_TEMPLATE(BM_BuildPage, PartCommonGeneral)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, PartCommonArpeggiator)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, PartCommonControlSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, PartCommonLFO)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

template <class Page> void BM_RebindPartPage(benchmark::State& state)
{
    PartPagesProcess& process = partPagesProcess();
    Page page(&process.window);
    page.initialize(process.instrument.memapi.get());
    page.setPart(0);
    page.setVoiceType(false);
    page.show();
    // Clears the events from building and showing, so the loop below times the rebinding alone.
    PartPagesProcess::settle();
    int part = 0;
    for (auto _ : state) {
        // The page starts on part 0 and the loop goes 1, 2, up to 15, then 0, so each call moves
        // to a part other than the one shown. Setting the same part again could measure a call
        // with nothing to do.
        part = (part + 1) % 16;
        page.setPart(part);
        // Part of the measured time, since the updates and the repaint that setPart() queues are
        // handled here.
        PartPagesProcess::settle();
    }
}
BENCHMARK_TEMPLATE(BM_RebindPartPage, PartCommonGeneral)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The element pages with a graph: built as the others, and rebound to
// another part and element (one show/hide pass, one repaint).
using ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEG;
using ElementPages_vst_kelta_keltb::ElementLFOEQ;
using PitchFilter_vst_kelta_keltb::ElementFilterTypeFEG;
using PitchFilter_vst_kelta_keltb::ElementOscillatorPitch;
// BM_BuildPage calls setPart(1) on these pages too and does not choose an element; the element is
// set just in BM_RebindElementPage.
BENCHMARK_TEMPLATE(BM_BuildPage, ElementOscillatorPitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, ElementFilterTypeFEG)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, ElementLFOEQ)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, ElementAmplitudeLevelPanAEG)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

template <class Page> void BM_RebindElementPage(benchmark::State& state)
{
    PartPagesProcess& process = partPagesProcess();
    Page page(&process.window);
    page.initialize(process.instrument.memapi.get());
    page.setPartElement(0, 0);
    page.setVoiceType(false);
    page.show();
    PartPagesProcess::settle();
    int step = 0;
    for (auto _ : state) {
        ++step;
        // Part and element both change on each step: (1, 1), (2, 2), and at step 9 (9, 1). Because
        // 8 divides 16, the element is always the part modulo 8, so 16 of the 128 pairs are
        // visited, and step 16 is back at (0, 0).
        page.setPartElement(step % 16, step % 8);
        PartPagesProcess::settle();
    }
}
BENCHMARK_TEMPLATE(BM_RebindElementPage, ElementOscillatorPitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_RebindElementPage, ElementFilterTypeFEG)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_RebindElementPage, ElementLFOEQ)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_RebindElementPage, ElementAmplitudeLevelPanAEG)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The element scale pages and the all-elements page: built as the part
// tree builds them, and the all-elements page rebound to another part.
using ElementScaleAll_vst_kelta_keltb::ElementAll;
using ElementScaleAll_vst_kelta_keltb::ElementAmplitudeScale;
using ElementScaleAll_vst_kelta_keltb::ElementFilterScale;
BENCHMARK_TEMPLATE(BM_BuildPage, ElementFilterScale)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, ElementAmplitudeScale)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_BuildPage, ElementAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
// Uses the part version of the rebind, which needs setPart() and passes no element.
BENCHMARK_TEMPLATE(BM_RebindPartPage, ElementAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

// Defines main, which runs the benchmarks that static initialisers have registered, including
// those of other files linked into the same program. A program can hold one such line; a second
// would clash at link time.
BENCHMARK_MAIN();
