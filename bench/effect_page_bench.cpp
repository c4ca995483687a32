// The part effect page on the instrument's memory API, switching between
// the parts whose insertion is on (the model keeps it on for eight parts at
// most), each part's insertion A set to the flanger, whose panel embeds the
// flanger add-on's editor, loaded from the build's Plugins/ folder and opened as the shell
// opens it: a part switch of the page until its last repaint (the
// coalesced type change done and the events handled), with the paints per
// switch of the page and its embedded editor, the editors created in all
// and whether an editor is embedded after the last switch. A frame is
// 16 ms.
#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/effect/tests/AddOnEditorServices.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "framework/appserver/CAppServer.h"
#include "widgets/popups/CVPopup.h"

#include "bench/PaintCount.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>

#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;

[[maybe_unused]] const bool effectPagePlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// The insertion type whose panel embeds the flanger add-on's editor.
constexpr int EmbeddingType = 17;

// The application, one memory API and the shown page, the insertion A of
// every part whose insertion is on of the embedding type.
struct PageProcess {
    PageProcess()
        : server(QtOptServer_vst_kelta_keltb::CAppServer::Instance()),
          services(QStringLiteral(KELTA_MODULE_FOLDER), stack.memapi.get())
    {
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, &services);
        // Mixing mode, offline; every part's insertion asked on, connected in series.
        MixerTest::setNamed(stack, "00kEditorState/kMode", 1);
        MixerTest::setNamed(stack, "00kEditorState/kOnline", 0);
        for (int part = 0; part < 16; ++part) {
            const QByteArray prefix = partPrefix(part).toLatin1();
            MixerTest::setNamed(stack, prefix + "kMultiPartParam8/kInsertionSwitch", 1);
            MixerTest::setNamed(stack, prefix + "kVoiceInsertionParam8/kConnectType", 0);
        }
        page = new PartCommonEffect(&window);
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->effectSelect(EffectSelectA);
        frame.resize(515, 540);
        frame.show();
        for (int part = 0; part < 16; ++part)
            if (MixerTest::namedValue(stack, partPrefix(part).toLatin1() + "kMultiPartParam8/kInsertionSwitch") == 1)
                insertionParts.push_back(part);
        for (int part : insertionParts) {
            page->setPart(part);
            page->insertion()->insertionEffectAType->setValue(EmbeddingType);
            settle();
        }
    }
    // Until the panel's coalesced type change has run and no event waits.
    void settle() const
    {
        for (QDeadlineTimer limit(2000); page->insertionParameters()->typeChangePending() && !limit.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    QtOptServer_vst_kelta_keltb::CAppServer* server;
    MainEditorTest::InstrumentStack stack;
    EffectPanelTest::AddOnEditorServices services;
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    PartCommonEffect* page = nullptr; // a child of frame
    std::vector<int> insertionParts;
};

PageProcess& pageProcess()
{
    static PageProcess* const made = new PageProcess; // lives as long as the program
    return *made;
}

void partEffectPagePartSwitch(benchmark::State& state)
{
    PageProcess& shared = pageProcess();
    if (shared.insertionParts.size() < 2 || shared.page->insertionParameters()->addOnEditor() == nullptr) {
        state.SkipWithError("no effect editor is embedded");
        return;
    }
    PaintCount paints;
    // The embedded editor's widgets are the page's children too.
    const QList<QWidget*> widgets = shared.page->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(&paints);
    const std::size_t createdBefore = shared.services.opened.size();
    std::size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % shared.insertionParts.size();
        QElapsedTimer timer;
        timer.start();
        shared.page->setPart(shared.insertionParts[next]);
        shared.settle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["paints_per_switch"] = double(paints.paints) / double(state.iterations());
    state.counters["editor_embedded"] = shared.page->insertionParameters()->addOnEditor() != nullptr ? 1 : 0;
    state.counters["editors_created"] = double(shared.services.opened.size() - createdBefore);
    state.counters["addons_loaded"] = double(shared.services.addOnCount());
    state.counters["parts"] = double(shared.insertionParts.size());
    for (QWidget* widget : widgets)
        widget->removeEventFilter(&paints);
}
BENCHMARK(partEffectPagePartSwitch)->UseManualTime()->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
