// A measuring hook preloaded into the staged editor (tools/painttrace/run.sh
// starts it so):
//
//     PAINTTRACE_CASE=switch|controlset PAINTTRACE_OUT=<report> \
//     [PAINTTRACE_GRAB=<prefix>] LD_PRELOAD=<build>/lib/libpainttrace.so standalone_host
//
// It waits until the window has gone quiet after its start, then runs the
// case's action (a part switch with the part's Effect page shown, 24 times;
// the Control Set page's first and second open); after each it waits until
// nothing has painted for QuietMs and writes the time from the action to the
// end of its last paint, the paints by widget class (and window, when not the
// main one), and the callers of repaint() and, for a storm, of update(). With
// PAINTTRACE_GRAB a storm's window picture and widget tree are kept. It ends
// the editor at the end.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

// Both waits are in milliseconds. Each measured step lasts at least QuietMs, so the 24 part
// switches take a minute or more.
constexpr int QuietMs = 2500;
constexpr int StartQuietMs = 6000;

// The state shared by the event filter, the replaced repaint and update, and the runner. Times are
// milliseconds of clock. There is no lock, as Qt widgets are used from the GUI thread only.
struct Trace {
    QElapsedTimer clock;
    qint64 lastPaintEnd = 0;
    // Stays at -1 until the first measured action; noteCaller records nothing before that.
    qint64 actionStart = -1;
    int paints = 0;
    QHash<QString, int> classes;
    std::map<std::string, int> callers;
    // Gates the recording of callers only; paints are counted all the time and reset at the start
    // of each step.
    bool tracing = false;
};

// Built on first use, so a repaint or update that comes before install still finds a valid object.
Trace& trace()
{
    static Trace t;
    return t;
}

// Gives the function name without its parameters: _ZN7QWidget7repaintEv becomes QWidget::repaint()
// and then QWidget::repaint. A name that cannot be demangled is kept raw, and an address without a
// known symbol gives a question mark.
std::string symbolOf(void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_sname == nullptr)
        return "?";
    int status = 0;
    char* name = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string out = status == 0 && name != nullptr ? name : info.dli_sname;
    // The demangler allocates its result with malloc, so it is freed here; free accepts the null
    // of a failed call.
    std::free(name);
    const auto paren = out.find('(');
    return paren == std::string::npos ? out : out.substr(0, paren);
}

void noteCaller(const char* what, const QWidget* widget)
{
    Trace& t = trace();
    if (!t.tracing || t.actionStart < 0)
        return;
    // An update within the first 50 ms is taken as the action's direct effect and dropped; a
    // repaint is recorded at any time.
    const bool late = t.clock.elapsed() - t.actionStart >= 50;
    if (!late && what[0] != 'r')
        return;
    void* frames[8];
    const int n = backtrace(frames, 8);
    std::string chain = late ? std::string("late ") + what : std::string(what);
    chain += std::string(" ") + widget->metaObject()->className() + " '" + widget->objectName().toStdString() + "'";
    // Frame 0 is this function and frame 1 the replaced repaint or update, so the chain starts at
    // frame 2 and names at most six callers.
    for (int i = 2; i < n; ++i)
        chain += " < " + symbolOf(frames[i]);
    ++t.callers[chain];
}

// Installed on the application, so it sees events before their receivers do.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only widgets pass this test, which makes the cast to QWidget below valid.
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            Trace& t = trace();
            ++t.paints;
            // The class, and the window it paints in when that is not the main window.
            QString key = QString::fromLatin1(object->metaObject()->className());
            const QWidget* window = static_cast<QWidget*>(object)->window();
            if (!QByteArray(window->metaObject()->className()).startsWith("PluginWindow"))
                key += QLatin1Char('@') + QString::fromLatin1(window->metaObject()->className());
            ++t.classes[key];
            t.lastPaintEnd = t.clock.elapsed();
        }
        // False lets the event go on to its widget; true would stop the painting.
        return false;
    }
};

// Null until the editor's widget exists, which run polls for.
QWidget* mainWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (QByteArray(widget->metaObject()->className()).startsWith("MainEditorIEditorExtensions"))
            return widget;
    return nullptr;
}

// A widget with the right name but another type is passed over and the search goes on.
template <typename T> T* named(const char* name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String(name))
            if (T* found = qobject_cast<T*>(widget))
                return found;
    return nullptr;
}

void click(QWidget* widget)
{
    // A button that was not found makes the click do nothing, and the step is still measured.
    if (widget != nullptr)
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Waits until nothing has painted for quietMs.
void waitQuiet(int quietMs)
{
    Trace& t = trace();
    // The wait counts from the later of last paint and action: with the last paint at 900 and
    // quietMs 2500 it ends at about 3400. qWait processes events, so paints and timers go on
    // meanwhile.
    while (t.clock.elapsed() - std::max(t.lastPaintEnd, t.actionStart) < quietMs)
        QTest::qWait(20);
}

class Runner {
public:
    explicit Runner(QTextStream& out) : m_out(out) {}

    // Everything is reset before the action, so that earlier paints stay out of the figures.
    // Setting lastPaintEnd to the start makes a step without paints report 0 ms.
    void measure(const QString& label, const std::function<void()>& action)
    {
        Trace& t = trace();
        t.paints = 0;
        t.classes.clear();
        t.callers.clear();
        t.tracing = true;
        t.actionStart = t.clock.elapsed();
        t.lastPaintEnd = t.actionStart;
        action();
        if (qEnvironmentVariableIsSet("PAINTTRACE_GRAB"))
            QTimer::singleShot(600, [label] {
                if (trace().paints < 1000)
                    return;
                // Grabbing renders the widgets, and those paints pass the filter too, so they are
                // part of the step's counts.
                mainWindow()->window()->grab().save(qEnvironmentVariable("PAINTTRACE_GRAB") + label + ".png");
                QFile dump(qEnvironmentVariable("PAINTTRACE_GRAB") + label + ".txt");
                dump.open(QIODevice::WriteOnly);
                QTextStream d(&dump);
                std::function<void(QWidget*, int)> walk = [&](QWidget* w, int depth) {
                    if (!w->isVisible() || depth > 6)
                        return;
                    d << QString(depth * 2, QLatin1Char(' ')) << w->metaObject()->className() << " '"
                      << w->objectName() << "' " << w->geometry().x() << "," << w->geometry().y() << " "
                      << w->width() << "x" << w->height() << " opaque=" << w->testAttribute(Qt::WA_OpaquePaintEvent)
                      << " autofill=" << w->autoFillBackground() << "\n";
                    for (QObject* child : w->children())
                        if (child->isWidgetType())
                            walk(static_cast<QWidget*>(child), depth + 1);
                };
                walk(mainWindow()->window(), 0);
            });
        // Taken before the wait, so it covers the action's synchronous part: returned=40 with
        // ms=320 means that painting went on after the call.
        const qint64 returned = t.clock.elapsed() - t.actionStart;
        waitQuiet(QuietMs);
        t.tracing = false;
        m_out << label << " ms=" << (t.lastPaintEnd - t.actionStart) << " returned=" << returned
              << " paints=" << t.paints;
        QList<QPair<int, QString>> sorted;
        for (auto it = t.classes.cbegin(); it != t.classes.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        // The six largest counts are written whatever their size, later ones only from 20 up:
        // after 90, 40, 30, 25, 22 and 21, a 20 is still written and a 19 is not.
        for (int i = 0; i < sorted.size() && (i < 6 || sorted[i].first >= 20); ++i)
            m_out << " " << sorted[i].second << ":" << sorted[i].first;
        m_out << "\n";
        // Chains that begin with repaint are written at any count. Others, including those marked
        // late, need more than 400 paints in the step and more than 20 calls.
        for (const auto& [chain, count] : t.callers)
            if (chain.rfind("repaint", 0) == 0 || (t.paints > 400 && count > 20))
                m_out << "    " << count << " " << QString::fromStdString(chain) << "\n";
        // Keeps the finished steps in the report if the editor ends early.
        m_out.flush();
    }

private:
    QTextStream& m_out;
};

void run()
{
    static QFile file(qEnvironmentVariable("PAINTTRACE_OUT", "/tmp/painttrace.txt"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    static QTextStream out(&file);
    const QString which = qEnvironmentVariable("PAINTTRACE_CASE", "switch");
    Trace& t = trace();
    while (mainWindow() == nullptr || !mainWindow()->isVisible())
        QTest::qWait(100);
    QTest::qWait(3000);
    waitQuiet(StartQuietMs);
    out << "started at " << t.clock.elapsed() << " ms\n";
    Runner runner(out);
    QWidget* window = mainWindow();
    // The page is opened and left to settle first, so its paints do not fall into the first
    // switch. A case name that matches neither branch writes only the start and end lines.
    if (which == QLatin1String("switch")) {
        QMetaObject::invokeMethod(window, "editMode");
        waitQuiet(QuietMs);
        click(named<QWidget>("selectNormalElementAll"));
        waitQuiet(QuietMs);
        click(named<QWidget>("selectPartCommonEffect"));
        waitQuiet(QuietMs);
        for (int i = 0; i < 24; ++i) {
            // Runs through 1 to 15, then 0, then 1 to 8, so no step selects the part of the step
            // before. The label counts from 1: the last one is "switch to 9".
            const int part = (i + 1) % 16;
            runner.measure(QStringLiteral("switch to %1").arg(part + 1), [&] {
                QMetaObject::invokeMethod(window, "selectMultiPart", Q_ARG(int, part), Q_ARG(bool, false),
                                          Q_ARG(bool, false));
            });
        }
    } else if (which == QLatin1String("controlset")) {
        QMetaObject::invokeMethod(window, "editMode");
        waitQuiet(QuietMs);
        runner.measure(QStringLiteral("control set first"),
                       [&] { click(named<QWidget>("selectPartCommonControlSet")); });
        // Leaves the page again, so that the second open is a real change of page.
        click(named<QWidget>("selectPartCommonGeneral"));
        waitQuiet(QuietMs);
        runner.measure(QStringLiteral("control set second"),
                       [&] { click(named<QWidget>("selectPartCommonControlSet")); });
    }
    out << "end\n";
    out.flush();
    // Ends the process without destructors or exit handlers, so the stream has to be flushed
    // before.
    std::_Exit(0);
}

void install()
{
    // The clock starts before the filter is installed, because the filter reads it.
    trace().clock.start();
    qApp->installEventFilter(new PaintCounter);
    // run blocks until the measurement is over, so it is put off until the event loop runs.
    QTimer::singleShot(0, qApp, [] { run(); });
}

} // namespace

// Seen by the callers in other libraries through the dynamic linker.
void QWidget::repaint()
{
    // RTLD_NEXT finds the definition after this library's own, that is Qt's; calling repaint by
    // name here would recurse. The lookup happens once and needs the mangled name.
    static auto original = reinterpret_cast<void (*)(QWidget*)>(dlsym(RTLD_NEXT, "_ZN7QWidget7repaintEv"));
    noteCaller("repaint", this);
    original(this);
}

void QWidget::update()
{
    // Only the update without arguments is replaced; calls to its overloads are not noted here.
    static auto original = reinterpret_cast<void (*)(QWidget*)>(dlsym(RTLD_NEXT, "_ZN7QWidget6updateEv"));
    noteCaller("update", this);
    original(this);
}

// Qt calls install when the application object is constructed, so the preloaded library needs no
// call from the editor.
Q_COREAPP_STARTUP_FUNCTION(install)
