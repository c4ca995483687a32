// Preloaded into the staged standalone editor (LD_PRELOAD) by
// editor_person_bench: when the editor's application is made, it plays one
// case of what a person does (KELTA_TIMING_CASE) through the editor's own
// keys, menus and buttons, times each action to the window's last repaint
// (RepaintTimer; the pulse of a dialog's enter frame, which goes on while
// the dialog is open, counted apart and not waited for) and writes one
// JSON object a line to the file that
// KELTA_TIMING_RESULT names, the last {"done": true}; then it ends the
// process without the questions of a close. The case's steps run on a
// thread of their own and hand each action to the GUI thread, so that a
// modal dialog's loop holds up nothing of the script.
#include "bench/ProcessStatus.h"
#include "bench/RepaintTimer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs work on the GUI thread and waits for it; also while a modal dialog's
// loop runs there.
template <typename Work> void onGui(Work&& work)
{
    QMetaObject::invokeMethod(qApp, std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double residentMiB()
{
    return statusMiB(QStringLiteral("/proc/self/status"), "VmRSS");
}

// The editor's main widget, once shown; GUI thread.
QWidget* shownEditor()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && QByteArray(widget->metaObject()->className()).contains("MainEditorIEditorExtensions"))
            return widget;
    return nullptr;
}

// The shown widget of that object name; GUI thread.
QWidget* shownWidget(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

// The menu command of that text (its mnemonic left out); GUI thread.
QAction* command(const QString& text)
{
    for (QWidget* widget : QApplication::allWidgets())
        for (QAction* action : widget->actions())
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
    return nullptr;
}

// Whether a paint of widget over region lies wholly in a shown dialog's
// enter frame, the window-less element "frameEnter" that pulses behind the
// dialog's default button: its own widget's paint there, or the button's
// over it. Only paints no larger than a frame are looked at. The frames of
// a window are looked up once a run of paints: a search of the whole window
// for each small paint took longer than the paint, and the timings measured
// the search. GUI thread.
class EnterFrames {
public:
    bool operator()(const QWidget& widget, const QRegion& region, bool firstOfRun)
    {
        m_stale = m_stale || firstOfRun;
        constexpr QSize LargestFrame(45, 21);
        const QRect painted = region.boundingRect();
        if (painted.width() > LargestFrame.width() || painted.height() > LargestFrame.height())
            return false;
        QWidget* window = widget.window();
        if (m_stale || window != m_window) {
            m_window = window;
            m_frames.clear();
            for (QObject* frame : window->findChildren<QObject*>(QStringLiteral("frameEnter")))
                m_frames.emplace_back(frame);
            m_stale = false;
        }
        const QRect onWindow(widget.mapTo(window, painted.topLeft()), painted.size());
        for (const QPointer<QObject>& frame : m_frames) {
            auto* holder = frame != nullptr ? qobject_cast<QWidget*>(frame->parent()) : nullptr;
            if (holder == nullptr || !holder->isVisible() || !frame->inherits("CExpress"))
                continue;
            const QRect geometry = frame->property("geometry").toRect();
            if (QRect(holder->mapTo(window, geometry.topLeft()), geometry.size()).contains(onWindow))
                return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::vector<QPointer<QObject>> m_frames;
    bool m_stale = true;
};

// The shown windows, and the shown dialogs of the sync and setup add-on,
// which are frames inside the editor's window; GUI thread.
std::set<QWidget*> shownWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.insert(widget);
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits("SyncInit_vst_kelta_keltb::SyncDialogFrame") && widget->isVisible())
            shown.insert(widget);
    return shown;
}

class Script {
public:
    // Made with the application, on its thread: times the start from there
    // to the shown editor's last repaint.
    Script(QString name, QString resultPath) : m_name(std::move(name)), m_out(resultPath), m_madeAt(Clock::now())
    {
        m_out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_timer = new RepaintTimer({20, 100, 300000, [] { return shownEditor() != nullptr; }, EnterFrames()});
        m_timer->start([] {}, [this](const RepaintTiming& timing) { m_start.set_value(timing); });
    }

    void run()
    {
        const RepaintTiming shown = m_start.get_future().get();
        const double cpuToShown = processCpuSeconds();
        if (!shown.quiet)
            return fail("the editor was never shown, or its start-up repaints never ended");
        onGui([this] {
            m_window = shownEditor()->window();
            m_window->activateWindow();
        });
        write({{"step", "start"},
               {"ms", shown.toLastRepaintMs},
               {"stall_ms", shown.longestStallMs},
               {"paints", double(shown.paints)},
               {"quiet", shown.quiet}});
        write({{"step", "start_rss_MiB"}, {"value", residentMiB()}});
        write({{"step", "start_cpu_ms"}, {"value", 1000.0 * cpuToShown}});
        if (m_name == QLatin1String("idle_minute"))
            return idleMinute();
        if (m_name.startsWith(QLatin1String("during_sync_")))
            return duringSync();
        if (!settled())
            return fail("the editor never went quiet after its start");
        if (m_name.startsWith(QLatin1String("switch_")))
            return switches();
        if (m_name == QLatin1String("control_set"))
            return controlSet();
        if (m_name.startsWith(QLatin1String("dialog ")))
            return dialog(m_name.mid(7));
        if (m_name == QLatin1String("file_open"))
            return fileOpen();
        if (m_name == QLatin1String("manual"))
            return manual();
        if (m_name != QLatin1String("start"))
            fail("no such case");
    }

    void finish()
    {
        write({{"done", true}});
        m_out.close();
        std::fflush(nullptr);
        ::_exit(0);
    }

private:
    // Waits until the condition, looked at on the GUI thread every 20 ms, holds.
    template <typename Condition> bool until(Condition condition, std::chrono::seconds within)
    {
        const auto end = Clock::now() + within;
        for (;;) {
            bool holds = false;
            onGui([&] { holds = condition(); });
            if (holds)
                return true;
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(20ms);
        }
    }

    // The action timed to its last repaint, the enter frames' pulse apart.
    RepaintTiming measure(std::function<void()> action, RepaintSettle settle = RepaintSettle())
    {
        settle.apart = EnterFrames();
        std::promise<RepaintTiming> timed;
        auto timing = timed.get_future();
        onGui([&] {
            delete m_timer;
            m_timer = new RepaintTimer(settle);
            m_timer->start(std::move(action), [&](const RepaintTiming& result) { timed.set_value(result); });
        });
        return timing.get();
    }

    // Quiet after start-up: the synchronisation with the instrument, and
    // what else start-up begins, over.
    bool settled()
    {
        for (int tries = 0; tries < 30; ++tries)
            if (measure([] {}, {20, 1000, 10000}).quiet)
                return true;
        return false;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : m_window, key, modifiers);
    }

    // A person's key or click as a measured action, written as the step.
    RepaintTiming step(const char* name, std::function<void()> action, RepaintSettle settle = RepaintSettle())
    {
        const RepaintTiming timing = measure(std::move(action), settle);
        write({{"step", name},
               {"ms", timing.toLastRepaintMs},
               {"stall_ms", timing.longestStallMs},
               {"paints", double(timing.paints)},
               {"pulse_paints", double(timing.apartPaints)},
               {"quiet", timing.quiet}});
        return timing;
    }

    void click(const QString& name)
    {
        if (QWidget* widget = shownWidget(name))
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The edit screen with the part page of that button shown.
    bool editScreenWith(const QString& page)
    {
        measure([this] { key(Qt::Key_Left, Qt::ControlModifier); });
        if (!until([&] { return shownWidget(page) != nullptr; }, 30s))
            return false;
        measure([this, page] { click(page); });
        return true;
    }

    void switches()
    {
        const QString page = m_name == QLatin1String("switch_effect") ? QStringLiteral("selectPartCommonEffect")
                             : m_name == QLatin1String("switch_lfo")    ? QStringLiteral("selectPartCommonLFO")
                             : m_name == QLatin1String("switch_element_all") ? QStringLiteral("selectNormalElementAll")
                                                                           : QString();
        if (!page.isEmpty() && !editScreenWith(page))
            return fail("the page's button was never shown");
        // Down through the sixteen parts from the first, then back up: each
        // key a real switch (past the last part the key does nothing).
        for (int i = 0; i < 24; ++i)
            step("switch", [this, i] { key(i < 15 ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier); });
    }

    // What a person who does not wait for the start-up synchronisation
    // meets: a page opened, or Setup opened and closed, at once; then the
    // rest of the first 15 s as one step, whose stall is the longest the
    // window froze under the person's hand.
    void duringSync()
    {
        if (m_name == QLatin1String("during_sync_page")) {
            step("slide", [this] { key(Qt::Key_Left, Qt::ControlModifier); });
            if (!until([] { return shownWidget(QStringLiteral("selectPartCommonLFO")) != nullptr; }, 30s))
                return fail("the page's button was never shown");
            step("open_page", [this] { click(QStringLiteral("selectPartCommonLFO")); });
        } else if (m_name == QLatin1String("during_sync_setup")) {
            std::set<QWidget*> before;
            QAction* action = nullptr;
            onGui([&] {
                before = shownWindows();
                action = command(QStringLiteral("Setup..."));
            });
            if (action == nullptr)
                return fail("no such command");
            step("setup_open", [action] { action->trigger(); });
            step("setup_close", [before] { closeShownBut(before); });
        } else {
            return fail("no such case");
        }
        // The synchronisation runs within the first 15 s after the start (it
        // has quiet seconds of its own): the step covers them all.
        const auto firstSeconds = m_madeAt + 15s;
        step("rest_of_sync", [] {}, {20, 1000, 120000, [firstSeconds] { return Clock::now() >= firstSeconds; }});
    }

    void controlSet()
    {
        if (!editScreenWith(QStringLiteral("selectPartCommonGeneral")))
            return fail("the page's button was never shown");
        step("first_open", [this] { click(QStringLiteral("selectPartCommonControlSet")); });
        measure([this] { click(QStringLiteral("selectPartCommonGeneral")); });
        step("second_open", [this] { click(QStringLiteral("selectPartCommonControlSet")); });
    }

    // The menu command's window opened, its paints over three seconds while
    // it stays open (those of its enter frame's pulse apart), then closed;
    // then opened and closed once more.
    void dialog(const QString& text)
    {
        std::set<QWidget*> before;
        QAction* action = nullptr;
        onGui([&] {
            before = shownWindows();
            action = command(text);
        });
        if (action == nullptr)
            return fail("no such command");
        step("open", [action] { action->trigger(); });
        long paints = 0;
        long pulse = 0;
        onGui([&] {
            paints = m_timer->paintsSoFar();
            pulse = m_timer->apartPaintsSoFar();
        });
        const auto start = Clock::now();
        std::this_thread::sleep_for(3s);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        onGui([&] {
            paints = m_timer->paintsSoFar() - paints;
            pulse = m_timer->apartPaintsSoFar() - pulse;
        });
        write({{"step", "paints_per_s_open"}, {"value", double(paints) / seconds}});
        write({{"step", "pulse_paints_per_s_open"}, {"value", double(pulse) / seconds}});
        closeWindowsBut(before);
        settled();
        step("second_open", [action] { action->trigger(); });
        closeWindowsBut(before);
    }

    void closeWindowsBut(const std::set<QWidget*>& before)
    {
        onGui([&] { closeShownBut(before); });
    }

    // The windows shown since before closed, as their close buttons do; GUI thread.
    static void closeShownBut(const std::set<QWidget*>& before)
    {
        for (QWidget* window : shownWindows())
            if (before.count(window) == 0) {
                if (auto* modal = qobject_cast<QDialog*>(window))
                    modal->reject();
                else
                    window->close();
            }
    }

    // The document saved, then opened twice with File > Open..., each from
    // the file dialog's acceptance to the last repaint; the synchronisation
    // dialog that an open shows is closed before the next, as a person,
    // whom it keeps from the menus, closes it.
    void fileOpen()
    {
        const QString path = qEnvironmentVariable("KELTA_TIMING_DOCUMENT");
        if (!answerFileDialog(QStringLiteral("Save As..."), path, nullptr) || !until([&] { return QFile::exists(path); }, 60s))
            return fail("the document was not saved");
        settled();
        for (const char* name : {"first_open", "second_open"}) {
            std::set<QWidget*> before;
            onGui([&] { before = shownWindows(); });
            if (!answerFileDialog(QStringLiteral("Open..."), path, name))
                return fail("no file dialog");
            closeWindowsBut(before);
            settled();
        }
    }

    // The command's file dialog answered with the path; the answer timed as
    // the step when it has a name.
    bool answerFileDialog(const QString& text, const QString& path, const char* name)
    {
        QAction* action = nullptr;
        onGui([&] { action = command(text); });
        if (action == nullptr)
            return false;
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        if (!until([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }, 30s))
            return false;
        const auto answer = [path] {
            if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // The dialog writes a file chosen so into its name field only while the field has no
                // focus (a person's typing there wins); a shown dialog gives it the focus.
                if (QWidget* focused = files->focusWidget())
                    focused->clearFocus();
                files->selectFile(path);
                static_cast<QDialog*>(files)->accept(); // the dialog's Open or Save
            }
        };
        if (name != nullptr)
            step(name, answer);
        else
            measure(answer);
        return true;
    }

    void manual()
    {
        std::set<QWidget*> before;
        QAction* action = nullptr;
        onGui([&] {
            before = shownWindows();
            action = command(QStringLiteral("Manual"));
        });
        if (action == nullptr)
            return fail("no such command");
        const double rssBefore = residentMiB();
        step("open", [action] { action->trigger(); });
        write({{"step", "rss_growth_MiB"}, {"value", residentMiB() - rssBefore}});
        closeWindowsBut(before);
    }

    // The process's CPU over the first minute after the window was shown
    // (the automatic synchronisation among it).
    void idleMinute()
    {
        const double cpu = processCpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(60s);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        write({{"step", "idle_cpu_percent"}, {"value", 100.0 * (processCpuSeconds() - cpu) / seconds}});
    }

    void fail(const char* why)
    {
        QStringList commands;
        onGui([&] {
            for (QWidget* widget : QApplication::allWidgets())
                for (QAction* action : widget->actions())
                    if (!action->text().isEmpty())
                        commands << QString(action->text()).remove(QLatin1Char('&'));
        });
        commands.removeDuplicates();
        write({{"error", why}, {"commands", commands.join(QLatin1String(" | "))}});
    }

    void write(const QJsonObject& line)
    {
        QJsonObject written = line;
        written.insert(QStringLiteral("case"), m_name);
        m_out.write(QJsonDocument(written).toJson(QJsonDocument::Compact) + '\n');
        m_out.flush();
    }

    const QString m_name;
    QFile m_out;
    const Clock::time_point m_madeAt; // with the application
    std::promise<RepaintTiming> m_start;
    RepaintTimer* m_timer = nullptr; // GUI thread's
    QWidget* m_window = nullptr;
};

// Made with the application, on its thread: the script begins on a thread
// of its own once the application's loop runs.
void startScript()
{
    const QString name = qEnvironmentVariable("KELTA_TIMING_CASE");
    const QString result = qEnvironmentVariable("KELTA_TIMING_RESULT");
    if (name.isEmpty() || result.isEmpty() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    auto* script = new Script(name, result); // lives until the process ends
    std::thread([script] {
        script->run();
        script->finish();
    }).detach();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)
