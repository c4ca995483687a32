// The keyboard panel inside the main window with the real panels, on the
// instrument's memory API: a part switch of the panel until its events are
// done (with the panel's paints), 10,000 notes from a receive thread
// through the window's note monitor at 5 a millisecond (the on-screen
// keyboard's repaints a second), and a colour-hue change over the whole
// window until its events are done.
#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "framework/appserver/CAppServer.h"
#include "widgets/keyboards/CKeyboard.h"

#include "bench/PaintCount.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace MainEditor_vst_kelta_keltb;

[[maybe_unused]] const bool keyboardPlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The application, one memory API and a shown window with the factory's panels.
struct WindowProcess {
    WindowProcess() : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance())
    {
        window = std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(false, nullptr, &services,
                                                                               services.mainWidget, &factory);
        window->EX_postInitialize(stack.memapi.get());
        // The shell shows the whole window, the keyboard panel at its bottom included.
        services.shell->resize(1014, 720);
        services.shell->show();
        window->show();
        settle();
    }
    Keyboard* keyboard() const { return qobject_cast<Keyboard*>(window->keyboard()); }

    QtOptServer_vst_kelta_keltb::CAppServer* server;
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::FakeClientServices services;
    MixerPanelFactory factory;
    std::unique_ptr<MainEditorIEditorExtensions_vst_kelta_keltb> window;
};

WindowProcess& windowProcess()
{
    static WindowProcess* const made = new WindowProcess; // lives as long as the program
    return *made;
}

void keyboardPartSwitch(benchmark::State& state)
{
    WindowProcess& shared = windowProcess();
    Keyboard* panel = shared.keyboard();
    PaintCount paints;
    const QList<QWidget*> widgets = panel->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(&paints);
    int part = 0;
    for (auto _ : state) {
        part = (part + 1) % 16;
        QElapsedTimer timer;
        timer.start();
        panel->setPart(part);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["paints_per_switch"] = double(paints.paints) / double(state.iterations());
    for (QWidget* widget : widgets)
        widget->removeEventFilter(&paints);
    panel->setPart(0);
    settle();
}
BENCHMARK(keyboardPartSwitch)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void receivedNotes(benchmark::State& state)
{
    WindowProcess& shared = windowProcess();
    CKeyboard_vst_kelta_keltb* keys = shared.keyboard()->keyboardInstrument;
    NoteMonitor& monitor = shared.window->parts().noteMonitor();
    const int channel = shared.stack.value(37, 2, 0);
    for (auto _ : state) {
        PaintCount paints;
        keys->installEventFilter(&paints);
        std::atomic<bool> done{false};
        QElapsedTimer timer;
        timer.start();
        std::thread receive([&] {
            for (int i = 0; i < 10000; ++i) {
                // Five keys sound at a time: every batch lights and darkens some.
                NoteMonitor::noteOnCallBack(&monitor, channel, 21 + i % 88, 100);
                NoteMonitor::noteOffCallBack(&monitor, channel, 21 + (i + 83) % 88, 0);
                if (i % 5 == 4)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        receive.join();
        settle();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        keys->removeEventFilter(&paints);
        state.counters["repaints_per_second"] = double(paints.paints) / seconds;
    }
}
BENCHMARK(receivedNotes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void hueChange(benchmark::State& state)
{
    WindowProcess& shared = windowProcess();
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 37) % 360;
        QElapsedTimer timer;
        timer.start();
        shared.stack.set(202, 14, 0, hue);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    shared.stack.set(202, 14, 0, 0);
    settle();
}
BENCHMARK(hueChange)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
