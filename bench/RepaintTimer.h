#pragma once

// Times an action to the end of the last repaint it causes anywhere in the
// application: the paints of every widget are counted (ApplicationPaints),
// and a timer of 0 ms ticks once an event-loop pass. The window is quiet
// once no widget painted for `quietPasses` passes and `settleMs` ms, the
// paints set `apart` not counting (they are reported on their own); the action's time is then that of the first pass after its
// last paint, and the longest gap between two passes (the action's own run
// among them) is the longest the GUI thread went without taking events.
// An action whose repaints never stop within `boundMs` ends the measure
// there, not quiet; a `ready` condition, when given, must hold for quiet too.
//
// GUI thread only: start() and everything it calls run there; the result
// goes to the callback given to start(), on the GUI thread.
#include "bench/ApplicationPaints.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

struct RepaintTiming {
    double toLastRepaintMs = 0; // from the action's start to the first pass after its last paint (or after the action)
    double longestStallMs = 0;  // the longest gap between two event-loop passes
    long paints = 0;            // the widgets painted until quiet, those apart left out
    long apartPaints = 0;       // the paints set apart in that time
    bool quiet = false;         // false when the repaints went on to the bound
};

// What counts as quiet, and how long the repaints may go on.
struct RepaintSettle {
    int quietPasses = 20;
    int settleMs = 100;
    int boundMs = 10000;
    std::function<bool()> ready = [] { return true; }; // must also hold for quiet
    ApplicationPaints::Apart apart = {};               // paints that hold quiet off no longer
};

class RepaintTimer : public QObject {
public:
    explicit RepaintTimer(RepaintSettle settle = RepaintSettle()) : m_settle(settle), m_count(m_settle.apart)
    {
        QCoreApplication::instance()->installEventFilter(&m_count);
        m_pass.setInterval(0);
        QObject::connect(&m_pass, &QTimer::timeout, this, [this] { pass(); });
    }
    ~RepaintTimer() override { QCoreApplication::instance()->removeEventFilter(&m_count); }

    // The widgets painted since the timer was made, those apart left out.
    long paintsSoFar() const { return m_count.paints; }
    // The paints set apart since the timer was made.
    long apartPaintsSoFar() const { return m_count.apartPaints; }

    // Starts timing: the action runs from the event loop right after (a
    // modal dialog it opens keeps the passes ticking in its own loop), and
    // done receives the timing once the window is quiet or at the bound.
    void start(std::function<void()> action, std::function<void(const RepaintTiming&)> done)
    {
        m_done = std::move(done);
        m_result = {};
        m_paintsAtStart = m_count.paints;
        m_apartPaintsAtStart = m_count.apartPaints;
        m_paintsSeen = m_count.paints;
        m_actionRan = false;
        m_passedAfterAction = false;
        m_passesSincePaint = 0;
        m_clock.start();
        m_lastPassMs = 0;
        m_lastPaintPassMs = 0;
        QTimer::singleShot(0, this, [this, action = std::move(action)] {
            // A modal dialog's action returns only once the dialog closes.
            m_actionRan = true;
            action();
        });
        m_pass.start();
    }

private:
    void pass()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_result.longestStallMs = std::max(m_result.longestStallMs, now - m_lastPassMs);
        m_lastPassMs = now;
        if (!m_actionRan)
            return;
        if (!m_passedAfterAction) { // the action's own run, or the start of its modal dialog's loop
            m_passedAfterAction = true;
            m_lastPaintPassMs = now;
        }
        if (m_count.paints != m_paintsSeen) {
            m_paintsSeen = m_count.paints;
            m_lastPaintPassMs = now;
            m_passesSincePaint = 0;
            return;
        }
        ++m_passesSincePaint;
        const bool quiet = m_settle.ready() && m_passesSincePaint >= m_settle.quietPasses && now - m_lastPaintPassMs >= m_settle.settleMs;
        if (!quiet && now < m_settle.boundMs)
            return;
        m_pass.stop();
        m_result.quiet = quiet;
        m_result.toLastRepaintMs = quiet ? m_lastPaintPassMs : now;
        m_result.paints = m_count.paints - m_paintsAtStart;
        m_result.apartPaints = m_count.apartPaints - m_apartPaintsAtStart;
        auto done = std::move(m_done);
        done(m_result);
    }

    const RepaintSettle m_settle;
    ApplicationPaints m_count;
    QTimer m_pass;
    QElapsedTimer m_clock;
    std::function<void(const RepaintTiming&)> m_done;
    RepaintTiming m_result;
    long m_paintsAtStart = 0;
    long m_apartPaintsAtStart = 0;
    long m_paintsSeen = 0;
    bool m_actionRan = false;
    bool m_passedAfterAction = false;
    int m_passesSincePaint = 0;
    double m_lastPassMs = 0;
    double m_lastPaintPassMs = 0;
};

// The action timed to its last repaint, waited for in an event loop of its
// own (for benchmarks on the GUI thread that have no modal dialog to meet).
inline RepaintTiming timeToLastRepaint(std::function<void()> action, RepaintSettle settle = RepaintSettle())
{
    RepaintTimer timer(std::move(settle));
    RepaintTiming timing;
    QEventLoop loop;
    timer.start(std::move(action), [&](const RepaintTiming& result) {
        timing = result;
        loop.quit();
    });
    loop.exec();
    return timing;
}
