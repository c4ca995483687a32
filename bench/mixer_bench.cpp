// The large mixing mixer on the instrument's memory API: 1,000 parameter
// changes (volume, pan and a name letter of every part, posted by the model
// as received changes are) followed to the last repaint, with the repaints
// each strip took; 10,000 notes to the select buttons' LEDs (wall and CPU
// time); and a part switch until the panel's events are done.
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"

#include "framework/appserver/CAppServer.h"

#include "bench/PaintCount.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;

[[maybe_unused]] const bool mixerPlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The application, one memory API and a shown large mixer bound to it.
struct MixerProcess {
    MixerProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance())
    {
        top.resize(805, 522);
        panel = new MixerPartL(&top, &host);
        panel->initialize(stack.memapi.get());
        top.show();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QtOptServer_vst_kelta_keltb::CAppServer* server;
    MainEditorTest::InstrumentStack stack;
    MixerTest::RecordingMixerHost host;
    QWidget top;
    MixerPartL* panel = nullptr;
};

MixerProcess& mixerProcess()
{
    static MixerProcess* const made = new MixerProcess; // lives as long as the program
    return *made;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The first parameter address of a named address of the stack.
struct ParamAddress {
    short element;
    short param;
    short channel;
};

ParamAddress addressOf(MainEditorTest::InstrumentStack& stack, const QString& named)
{
    MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
    stack.memapi->MAPI_parse(parsed, &named);
    const ParamAddress address{parsed.address[0].element, parsed.address[0].param, parsed.address[0].channel};
    parsed.release();
    return address;
}

void parameterChangesToLastRepaint(benchmark::State& state)
{
    MixerProcess& shared = mixerProcess();
    // Volume, pan and the first name letter of each part.
    std::vector<ParamAddress> targets;
    for (int part = 0; part < MixerPartPanel::PartCount; ++part)
        for (const char* name : {"kMultiPartParam8/kVolume", "kMultiPartParam8/kPan", "kVoiceCommon/kName"})
            targets.push_back(addressOf(shared.stack, QStringLiteral("%1%2")
                                                          .arg(part, 2, 16, QLatin1Char('0'))
                                                          .toUpper()
                                                          .arg(QLatin1String(name))));
    PaintCount paints[MixerPartPanel::PartCount];
    for (int part = 0; part < MixerPartPanel::PartCount; ++part)
        for (QWidget* widget : shared.panel->strip(part)->findChildren<QWidget*>())
            widget->installEventFilter(&paints[part]);
    int round = 0;
    long changes = 0;
    for (auto _ : state) {
        ++round;
        QElapsedTimer timer;
        timer.start();
        // 1,000 changes over the 48 targets, each a value new to its parameter.
        for (int change = 0; change < 1000; ++change) {
            const ParamAddress& at = targets[std::size_t(change) % targets.size()];
            shared.stack.set(at.element, at.param, at.channel, 'A' + (round + change / int(targets.size())) % 26);
        }
        changes += 1000;
        MixerProcess::settle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    long total = 0;
    for (const PaintCount& strip : paints)
        total += strip.paints;
    state.counters["repaints_per_strip_per_1000"] =
        double(total) / MixerPartPanel::PartCount / double(state.iterations());
    for (QWidget* widget : shared.panel->findChildren<QWidget*>())
        for (PaintCount& strip : paints)
            widget->removeEventFilter(&strip);
}
BENCHMARK(parameterChangesToLastRepaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void notesToLeds(benchmark::State& state)
{
    MixerProcess& shared = mixerProcess();
    for (auto _ : state) {
        const double cpuBefore = processSeconds();
        QElapsedTimer timer;
        timer.start();
        for (int note = 0; note < 10000; ++note)
            shared.panel->updateNoteOn(note % 16, (note / 16) % 2 == 0);
        MixerProcess::settle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["cpu_ms"] = 1000.0 * (processSeconds() - cpuBefore);
    }
}
BENCHMARK(notesToLeds)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void partSwitch(benchmark::State& state)
{
    MixerProcess& shared = mixerProcess();
    int part = 0;
    for (auto _ : state) {
        part = (part + 1) % 16;
        QElapsedTimer timer;
        timer.start();
        shared.panel->setPart(part);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(partSwitch)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
