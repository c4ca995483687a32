// The EQ curves against a 60 Hz frame (16.7 ms): the master curve's rebuild
// on a hover (five band lines and the sum over 335 columns, drawn), the same
// response maths alone, and a graphic EQ's curve after one band changed,
// kept up to date band by band against drawn anew.
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/eqcurves/tests/MasterPageCurve.h"
#include "widgets/eqmath/EqGain.h"
#include "widgets/eqmath/GeqGain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using MemAPITest::FakeMemAPI;

namespace {

constexpr short kEqBenchElement = 8;
constexpr int kMasterColumns = 335;

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The master EQ page's curve, bound to a fake memory API: five peaking and
// shelving bands spread over the range with boosts and cuts.
class MasterPage {
public:
    MasterPage()
    {
        QStringList parts;
        for (int band = 0; band < 5; ++band) {
            int const values[] = {64 + 3 * (band - 2) + 2, 8 + 12 * band, 30 + 10 * band, 1};
            for (int field = 0; field < 4; ++field) {
                QString const name = QStringLiteral("00Bench/Eq%1_%2").arg(band).arg(field);
                m_api.name(name, kEqBenchElement, short(band * 4 + field));
                m_api.values[{kEqBenchElement, short(band * 4 + field), 0}] = values[field];
                parts << name;
            }
        }
        QPixmap background(370, 100);
        background.fill(QColor(24, 28, 40));
        curve.setPixmap(background);
        WidgetTest::setMasterPageCurve(curve);
        curve.setNamedAddress(parts.join(QLatin1Char(';')));
        for (auto* notifier : curve.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>())
            m_api.MAPI_assignServerChannel(notifier, 0);
        m_api.MAPI_assignServerChannel(&curve, 0);
        curve.show();
        curve.flushErasePixmap(true);
    }

private:
    // The application comes before any widget.
    QtOptServer_vst_kelta_keltb::CAppServer* m_application = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    FakeMemAPI m_api;

public:
    CMasterEqCurve curve;
};

MasterPage& masterPage()
{
    static MasterPage* const page = new MasterPage; // lives as long as the program's application
    return *page;
}

void MasterCurveHoverRebuild(benchmark::State& state)
{
    MasterPage& page = masterPage();
    for (auto _ : state) {
        page.curve.updateErasePixmap();
        page.curve.flushErasePixmap(true);
    }
    // The share of a 60 Hz frame one rebuild takes.
    state.counters["frameShare"] = benchmark::Counter(double(state.iterations()) * 16.7e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MasterCurveHoverRebuild)->Unit(benchmark::kMicrosecond);

// The maths of one rebuild: five single-band curves and the sum.
void MasterCurveResponseMaths(benchmark::State& state)
{
    T_EQ_BAND_LIST bands{};
    bands.bandCount = 5;
    for (int band = 0; band < 5; ++band)
        bands.bands[band] = T_EQ_BAND{std::uint8_t(band), std::uint8_t(band == 0 ? 5 : band == 4 ? 4 : 1),
                                      (band - 2) * 300 + 200, std::uint16_t(30 + 45 * band), 36, 1, 1, 1, 0};
    T_EQ_BAND_LIST single{};
    single.bandCount = 1;
    std::vector<std::int32_t> points(kMasterColumns);
    T_GAINGRAPH_AREA curve{points.data(), kMasterColumns, 0, 254};
    for (auto _ : state) {
        for (int band = 0; band < 5; ++band) {
            single.bands[0] = bands.bands[band];
            single.bands[0].group = 0;
            Calc_EQGain(&curve, &single);
        }
        Calc_EQGain(&curve, &bands);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(MasterCurveResponseMaths)->Unit(benchmark::kMicrosecond);

// A 31-band graphic EQ with filters and notches; each round moves one band.
void GraphicEqBandChange(benchmark::State& state)
{
    bool const incremental = state.range(0) == 1;
    T_GEQ_DATA current{};
    current.layout = 31;
    current.notchCount = 2;
    for (int band = 0; band < kGeqMaxBands; ++band)
        current.bandGain[band] = (band % 7 - 3) * 300;
    current.notchFrequency[0] = 90;
    current.notchQ[0] = 40;
    current.notchFrequency[1] = 170;
    current.notchQ[1] = 80;
    current.hpfFrequency = 20;
    current.lpfFrequency = 230;
    std::vector<std::int32_t> points(kMasterColumns);
    T_GAINGRAPH_AREA curve{points.data(), kMasterColumns, 0, 254};
    T_GEQ_DATA shown{};
    Calc_GEQGain(&curve, &shown, &current, 1);
    int round = 0;
    for (auto _ : state) {
        current.bandGain[round % kGeqMaxBands] += round % 2 == 0 ? 50 : -50;
        ++round;
        Calc_GEQGain(&curve, &shown, &current, incremental ? 0 : 1);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(GraphicEqBandChange)->Arg(1)->ArgName("incremental")->Unit(benchmark::kMicrosecond);
BENCHMARK(GraphicEqBandChange)->Arg(0)->ArgName("incremental")->Unit(benchmark::kMicrosecond);

} // namespace
