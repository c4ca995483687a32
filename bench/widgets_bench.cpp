// A shown page of 200 bound widgets (faders, pixmap sliders and on/off
// buttons, each on its own parameter) receiving 1,000 parameter changes from
// a receive thread: the time until the page shows every last value, the
// face rebuilds and repaints per widget, and the page's CPU while idle.
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/sliders/CFader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace MemAPI_vst_kelta_keltb;
using MemAPITest::FakeMemAPI;

namespace {

constexpr int kWidgets = 200;
constexpr int kChanges = 1000;
constexpr short kElement = 7;
constexpr int kColumns = 20;

[[maybe_unused]] const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

QPixmap cells(QSize cell, int rows)
{
    QPixmap picture(cell.width(), cell.height() * rows);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int row = 0; row < rows; ++row)
        painter.fillRect(0, row * cell.height(), cell.width(), cell.height(),
                         QColor::fromHsv(row * 3 % 360, 200, 200));
    return picture;
}

// A widget that counts its face rebuilds and paints and remembers the value
// it showed at its last paint.
template <class Widget> class Counted : public Widget {
public:
    using Widget::Widget;
    std::function<int()> shownValue;
    int rebuilds = 0;
    int paints = 0;
    int painted = -1;

    void repaintScreenPrimitive(QPainter& painter) override
    {
        ++rebuilds;
        Widget::repaintScreenPrimitive(painter);
    }

protected:
    bool event(QEvent* event) override
    {
        const bool result = Widget::event(event);
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted = shownValue();
        }
        return result;
    }
};

struct Entry {
    TMemProxy* proxy;
    int* rebuilds;
    int* paints;
    int* painted;
    std::function<int(int)> shownFor; // what the widget shows for a model value
};

class Page {
public:
    Page()
    {
        for (int index = 0; index < kWidgets; ++index) {
            const QPoint place(index % kColumns * 40, index / kColumns * 60);
            switch (index % 3) {
            case 0: {
                auto* fader = new Counted<CFader>(&m_page);
                fader->setGeometry(QRect(place, QSize(20, 60)));
                fader->setThumbImage(cells({20, 10}, 2));
                fader->setnSubImages(2);
                fader->shownValue = [fader] { return fader->value(); };
                add(*fader, index, fader->rebuilds, fader->paints, fader->painted, [](int v) { return v; });
                break;
            }
            case 1: {
                auto* slider = new Counted<CPixmapSlider>(&m_page);
                slider->setGeometry(QRect(place, QSize(30, 30)));
                slider->setCombinedImage(cells({30, 30}, 128));
                slider->setnSubImages(128);
                slider->shownValue = [slider] { return slider->value(); };
                add(*slider, index, slider->rebuilds, slider->paints, slider->painted,
                    [](int v) { return v; });
                break;
            }
            default: {
                auto* button = new Counted<COnOffButton>(&m_page);
                button->setGeometry(QRect(place, QSize(30, 20)));
                button->setnSubImages(2);
                button->setCombinedImage(cells({30, 20}, 2));
                button->shownValue = [button] { return button->isChecked() ? 1 : 0; };
                add(*button, index, button->rebuilds, button->paints, button->painted,
                    [](int v) { return v == 1 ? 1 : 0; });
                break;
            }
            }
        }
        m_page.resize(kColumns * 40, (kWidgets / kColumns + 1) * 60);
        m_page.show();
        settle();
    }

    // Runs the page's events until nothing is pending.
    static void settle()
    {
        for (int round = 0; round < 5; ++round)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    void resetCounts()
    {
        for (const Entry& entry : m_entries)
            *entry.rebuilds = *entry.paints = 0;
    }

    // 1,000 changes, five per widget in turn, from a receive thread; answers
    // the seconds until every widget has painted its last value, or -1. With
    // guiBusy the GUI thread turns to its events only when the burst is in
    // (a GUI thread busy elsewhere meanwhile); otherwise it runs its event
    // loop, painting, while the changes arrive.
    double burst(int round, bool guiBusy)
    {
        m_api.writes.clear();
        std::vector<int> finalValues(m_entries.size());
        std::atomic<bool> received{false};
        QElapsedTimer clock;
        clock.start();
        std::thread receiver([&] {
            for (int change = 0; change < kChanges; ++change) {
                const int index = change % kWidgets;
                const int value = (round * 7 + change / kWidgets * 13 + index) % 128;
                m_api.MAPI_setIndParam(kElement, static_cast<short>(index), 0, value, 0, IMemAPI::kPostNone);
                finalValues[index] = value;
                m_entries[index].proxy->process(nullptr, kProcessModelChanged, 0);
            }
            received = true;
        });
        if (guiBusy)
            receiver.join();
        double seconds = -1;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (received && allShown(finalValues)) {
                seconds = clock.nsecsElapsed() / 1e9;
                break;
            }
        }
        if (receiver.joinable())
            receiver.join();
        return seconds;
    }

    // Only the receiver's own writes: a refresh never writes back.
    bool wrote() const { return m_api.writes.size() != kChanges; }
    double rebuildsPerWidget(bool maximum) const { return perWidget(&Entry::rebuilds, maximum); }
    double paintsPerWidget(bool maximum) const { return perWidget(&Entry::paints, maximum); }

private:
    template <class Widget>
    void add(Widget& widget, int index, int& rebuilds, int& paints, int& painted,
             std::function<int(int)> shownFor)
    {
        const QString address = QStringLiteral("00Page/Param%1").arg(index);
        m_api.name(address, kElement, static_cast<short>(index));
        widget.setNamedAddress(address);
        m_api.MAPI_assignServerChannel(&widget, 0);
        m_entries.push_back({&widget, &rebuilds, &paints, &painted, std::move(shownFor)});
    }

    bool allShown(const std::vector<int>& finalValues) const
    {
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            const Entry& entry = m_entries[index];
            if (*entry.painted != entry.shownFor(finalValues[index]))
                return false;
        }
        return true;
    }

    double perWidget(int* Entry::*count, bool maximum) const
    {
        int total = 0;
        int most = 0;
        for (const Entry& entry : m_entries) {
            total += *(entry.*count);
            most = std::max(most, *(entry.*count));
        }
        return maximum ? most : double(total) / m_entries.size();
    }

    FakeMemAPI m_api;
    QWidget m_page;
    std::vector<Entry> m_entries;
};

QtOptServer_vst_kelta_keltb::CAppServer& appServer()
{
    static QtOptServer_vst_kelta_keltb::CAppServer* const server =
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    return *server;
}

Page& page()
{
    appServer();
    static Page* const shown = new Page; // lives as long as the program's application
    return *shown;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void thousandChangesToTheRepaintedPage(benchmark::State& state)
{
    Page& shown = page();
    int round = 0;
    double rebuildsMax = 0;
    double rebuildsMean = 0;
    double paintsMax = 0;
    for (auto _ : state) {
        Page::settle();
        shown.resetCounts();
        const double seconds = shown.burst(++round, state.range(0) != 0);
        if (seconds < 0 || shown.wrote()) {
            state.SkipWithError(shown.wrote() ? "a refresh wrote back"
                                              : "the page never showed the last values");
            return;
        }
        state.SetIterationTime(seconds);
        rebuildsMax = std::max(rebuildsMax, shown.rebuildsPerWidget(true));
        rebuildsMean += shown.rebuildsPerWidget(false);
        paintsMax = std::max(paintsMax, shown.paintsPerWidget(true));
    }
    state.counters["rebuilds_per_widget_max"] = rebuildsMax;
    state.counters["rebuilds_per_widget_mean"] = rebuildsMean / std::max<int64_t>(state.iterations(), 1);
    state.counters["paints_per_widget_max"] = paintsMax;
}
// Argument 0: the GUI thread paints while the changes arrive; 1: it is busy until they are in.
BENCHMARK(thousandChangesToTheRepaintedPage)
    ->ArgName("guiBusy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5);

// The shown page with nothing arriving: the process's CPU over two seconds
// of its event loop, in percent of one core.
void idlePageCpu(benchmark::State& state)
{
    page();
    Page::settle();
    for (auto _ : state) {
        const double cpuBefore = processSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processSeconds() - cpuBefore;
        state.counters["idle_cpu_percent"] = 100.0 * cpu / (wall.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(idlePageCpu)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
