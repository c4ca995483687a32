#pragma once

// A main window as the shell makes it: on the real memory API stack, with
// the shell's services and recording panels, bound by EX_postInitialize.

#include "addons/maineditor/areas/MonotonicClock.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/FakePanels.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace MainEditorTest {

// A clock the test moves by hand.
class HandClock : public MainEditor_vst_kelta_keltb::MonotonicClock {
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 1000;
};

inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Lets the window's timers run for a while.
inline void runEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

class MainWindowFixture : public testing::Test {
protected:
    using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

    explicit MainWindowFixture(int hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost) : stack(hostType) {}

    // Makes and binds the window; the instrument's current part first.
    void open(int instrumentPart = 0)
    {
        stack.set(20, 1, 0, instrumentPart);
        window = std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &panels);
        window->setSlideClock(&clock);
        window->EX_postInitialize(stack.memapi.get());
        runEvents(20);
        panels.log.clear();
    }
    // Asks for every mixer, so that each is made (the window makes one that
    // it does not show only when it is first needed) and hears from then on
    // what the window tells the mixers; the log of their making is cleared.
    void askForEveryMixer()
    {
        for (int kind = 0; kind < MainEditor_vst_kelta_keltb::MixerKindCount; ++kind)
            window->mixer(MixerKind(kind));
        panels.log.clear();
    }
    MainEditorTest::RecordingMixer& mixer(MixerKind kind)
    {
        return static_cast<RecordingMixer&>(*window->mixer(kind));
    }
    RecordingTree& tree() { return static_cast<RecordingTree&>(*window->treeAndInfo()); }

    InstrumentStack stack;
    FakeClientServices services;
    RecordingPanelFactory panels;
    HandClock clock;
    std::unique_ptr<Window> window;
};

} // namespace MainEditorTest
