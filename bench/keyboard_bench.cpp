// A shown on-screen keyboard (the keyboard panel's, 88 keys) receiving
// 10,000 notes from a receive thread: the time until it shows the state the
// last notes left, how often its face was rebuilt and painted for them, the
// repaint requests made, and the process's CPU for the burst.
#include "widgets/keyboards/CKeyboard.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int kNotes = 10000;

// Runs during static initialisation, so before the QApplication that reads the variable is made; a
// platform already set in the environment is kept.
[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The keyboard, counting its face rebuilds and paints.
class CountedKeyboard : public CKeyboard {
public:
    using CKeyboard::CKeyboard;
    int rebuilds = 0;
    int paints = 0;

    void repaintScreenPrimitive(QPainter& painter) override
    {
        ++rebuilds;
        CKeyboard::repaintScreenPrimitive(painter);
    }

protected:
    // Counts the paint events delivered to the widget, which can differ from the face rebuilds
    // counted above.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return CKeyboard::event(event);
    }
};

// The process's CPU time, every thread's.
double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

CountedKeyboard& keyboard()
{
    // QApplication keeps a reference to argc and uses argv throughout its life, so both are
    // static.
    static int argc = 1;
    static char name[] = "keyboard_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = new QApplication(argc, argv); // lives as long as the program
    (void)application;
    static CountedKeyboard* const shown = [] {
        auto* made = new CountedKeyboard(nullptr, "keyboardInstrument"); // lives as long as the application
        // The 88 keys from 21 to 108 hold 52 white ones: 52 * 13 = 676 pixels, and one more. An
        // octave is 7 * 13 = 91.
        made->resize(677, 59);
        made->setNoteNumMin(21);
        made->setNoteNumMax(108);
        made->setWhiteKeySize({13, 55});
        made->setBlackKeySize({10, 32});
        made->setOctaveWidth(91);
        made->setPushKeyColor(QColor(255, 0, 30));
        made->show();
        return made;
    }();
    return *shown;
}

void settle()
{
    // Handling one event can post another, so a single pass might leave work behind. Each pass
    // ends early once nothing is pending.
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void tenThousandReceivedNotes(benchmark::State& state)
{
    CountedKeyboard& shown = keyboard();
    std::atomic<int> requests{0};
    // A direct connection runs the counter in whichever thread emits the signal, so requests is
    // atomic.
    const QMetaObject::Connection countOn =
        QObject::connect(&shown, &CKeyboard::emitRecieveNoteOn, &shown, [&] { ++requests; }, Qt::DirectConnection);
    const QMetaObject::Connection countOff =
        QObject::connect(&shown, &CKeyboard::emitRecieveNoteOff, &shown, [&] { ++requests; }, Qt::DirectConnection);
    const bool guiBusy = state.range(0) != 0;
    double rebuilds = 0;
    double paints = 0;
    double requested = 0;
    double cpu = 0;
    int round = 0;
    for (auto _ : state) {
        // The keys released from the previous round are painted before the counters are zeroed, so
        // the burst alone is counted.
        settle();
        shown.allNoteOff();
        settle();
        shown.rebuilds = shown.paints = 0;
        requests = 0;
        ++round;
        std::vector<bool> lit(128, false);
        // Works out the final state with the receiver's own formula; later notes overwrite earlier
        // ones. As 7 and 128 share no factor, each 128 steps visit every note once. 10,000 notes
        // make 78 whole passes and 16 notes more. In round 1, pass 77 gives 78 % 3 = 0, all on,
        // then pass 78 gives 79 % 3 = 1, so notes 1, 8, 15 up to 106 go off.
        for (int i = 0; i < kNotes; ++i)
            lit[static_cast<std::size_t>((i * 7 + round) % 128)] = (i / 128 + round) % 3 != 1;
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        std::atomic<bool> received{false};
        std::thread receiver([&] {
            for (int i = 0; i < kNotes; ++i) {
                const int note = (i * 7 + round) % 128;
                if ((i / 128 + round) % 3 != 1)
                    shown.receiveNoteOn(0, note, 100);
                else
                    shown.receiveNoteOff(0, note, 0);
            }
            received = true;
        });
        // Joining here keeps the GUI thread from handling events until the whole burst is in; the
        // clock is already running, so that wait is part of the time.
        if (guiBusy)
            receiver.join();
        const auto allShown = [&] {
            for (int note = 21; note <= 108; ++note) {
                if (shown.isPressed(note) != lit[static_cast<std::size_t>(note)])
                    return false;
            }
            return true;
        };
        double seconds = -1;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            // The keys may match the final state by chance in mid-burst, so a match counts only
            // once the receiver has finished.
            if (received && allShown()) {
                seconds = clock.nsecsElapsed() / 1e9;
                break;
            }
        }
        // Destroying a joinable thread ends the program, and this one uses locals by reference, so
        // it is joined on the timeout path too.
        if (receiver.joinable())
            receiver.join();
        settle();
        if (seconds < 0) {
            state.SkipWithError("the keyboard never showed the last notes");
            return;
        }
        state.SetIterationTime(seconds);
        // Read after settling, so the CPU time and the counts include repaints that finish after
        // the measured time has stopped.
        cpu += cpuSeconds() - cpuBefore;
        rebuilds += shown.rebuilds;
        paints += shown.paints;
        requested += requests;
    }
    const double iterations = std::max<double>(static_cast<double>(state.iterations()), 1);
    state.counters["rebuilds"] = rebuilds / iterations;
    state.counters["paints"] = paints / iterations;
    state.counters["repaint_requests"] = requested / iterations;
    state.counters["cpu_ms"] = 1000 * cpu / iterations;
    QObject::disconnect(countOn);
    QObject::disconnect(countOff);
}
// Argument 0: the GUI thread paints while the notes arrive; 1: it is busy until they are in.
BENCHMARK(tenThousandReceivedNotes)
    ->ArgsProduct({{0, 1}})
    ->ArgNames({"guiBusy"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5);

} // namespace
