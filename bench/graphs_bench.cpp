// A filter graph's face rendered afresh (the response computed for every
// column, the curve and the handle drawn, the face turned by a hue), to be
// read against the 16.7 ms of a 60 Hz frame.
#include "framework/appserver/CAppServer.h"
#include "widgets/graphs/CFilterEdit.h"

#include <benchmark/benchmark.h>

namespace {

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

void appServer()
{
    static QtOptServer_vst_kelta_keltb::CAppServer* const server =
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    (void)server;
}

// Marks the face stale and renders it as a paint would; argument: the hue.
template <class Graph> void renderFace(benchmark::State& state, Graph& graph)
{
    graph.setColorConversionHue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        graph.setDoubleBufferUpdate(true);
        graph.flushErasePixmap(true);
        benchmark::DoNotOptimize(graph.doubleBufferPixmap().cacheKey());
    }
}

void filterEditorRender(benchmark::State& state)
{
    appServer();
    CFilterEdit filter;
    filter.resize(300, 121);
    filter.setGraphRect(QRect(0, 0, 300, 121));
    filter.setIsShowHideHandle(false);
    filter.setIsAntialiasing(true);
    filter.setLineColor(QColor(255, 102, 102));
    filter.setBackgroundPixmap([] {
        QPixmap background(300, 121);
        background.fill(QColor(40, 44, 52));
        return background;
    }());
    filter.ensurePolished();
    filter.setType(Widgets_vst_kelta_keltb::kDualLpf);
    filter.setFreq(128);
    filter.setReso(90);
    filter.setDistance(180);
    renderFace(state, filter);
}
BENCHMARK(filterEditorRender)->ArgName("hue")->Arg(0)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
