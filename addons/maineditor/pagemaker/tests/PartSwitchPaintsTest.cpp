// A part switch on the edit screen paints what the new part changes on the
// shown page, never the whole page: every page of the part's and the
// element's trees.
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"
#include "widgets/buttons/CRadioButton.h"

#include <QPaintEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The regions a widget was painted in.
class PageRegionsPainted : public QObject {
public:
    // The filter sits on this one widget. Qt sends each child widget paint events of its own, so a
    // repainted child adds nothing to the regions here.
    explicit PageRegionsPainted(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PageRegionsPainted() override
    {
        // The page may be destroyed before the recorder; the QPointer is null then and there is no
        // filter left to remove.
        if (m_widget != nullptr)
            m_widget->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // False lets the event go on to the widget, so the page paints as it would without the
        // recorder.
        return false;
    }
    std::vector<QRegion> regions;

private:
    QPointer<QWidget> m_widget;
};

TreePart& partTreeOf(Window& window)
{
    return *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treePart();
}

// Opens each page of the table by clicking through the part tree, lets it settle, then records its
// paints over three part switches and checks every recorded region against the page's rectangle.
TEST(PartSwitchPaints, NoPartSwitchRepaintsTheWholeShownPage)
{
    // Each page's show-and-hide batch held the page's painting off and gave
    // it back with a repaint of the whole page (over a hundred widgets a
    // switch), and the general page set its background anew each time.
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels pages(stack.memapi.get());
    Window& window = *pages.window;
    window.editMode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 15000));
    struct Page {
        const char* name;
        // Members of TreePart rather than button pointers: each button is looked up in the tree
        // just before its click. The order matters, since a button must be visible when its turn
        // comes, and the earlier clicks open the branch it is on.
        std::vector<CRadioButton_vst_kelta_keltb* TreePart::*> clicks;
    };
    const Page shownPages[] = {
        {"general", {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonGeneral}},
        {"arpeggiator", {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonArpeggiator}},
        {"control set", {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonControlSet}},
        {"LFO", {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonLFO}},
        {"effect", {&TreePart::selectNormalPartCommon, &TreePart::selectPartCommonEffect}},
        {"oscillator pitch", {&TreePart::selectNormalElement, &TreePart::selectElementOscillatorPitch}},
        {"filter type FEG",
         {&TreePart::selectNormalElement, &TreePart::selectElementFilter, &TreePart::selectElementFilterTypeFEG}},
        {"filter scale",
         {&TreePart::selectNormalElement, &TreePart::selectElementFilter, &TreePart::selectElementFilterScale}},
        {"amplitude level pan AEG",
         {&TreePart::selectNormalElement, &TreePart::selectElementAmplitude,
          &TreePart::selectElementAmplitudeLevelPanAEG}},
        {"amplitude scale",
         {&TreePart::selectNormalElement, &TreePart::selectElementAmplitude, &TreePart::selectElementAmplitudeScale}},
        {"LFO EQ", {&TreePart::selectNormalElement, &TreePart::selectElementLFOEQ}},
        {"element all", {&TreePart::selectNormalElementAll}},
    };
    // Runs on from page to page, so the pages meet different parts: general is switched to 1, 2
    // and 3, arpeggiator to 4, 5 and 6, and oscillator pitch, after the wrap at 16, to 0, 1 and 2.
    int part = 0;
    for (const Page& shown : shownPages) {
        SCOPED_TRACE(shown.name);
        for (auto button : shown.clicks) {
            QWidget* const clicked = partTreeOf(window).*button;
            ASSERT_TRUE(clicked->isVisible());
            QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
        }
        // Opening a page may well paint all of it. Those paints have to be over before the
        // recorder is installed, or they would count as a switch's.
        MainEditorTest::runEvents(60);
        QWidget* const page = window.currentEditPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        PageRegionsPainted painted(page);
        for (int switches = 0; switches < 3; ++switches) {
            part = (part + 1) % 16;
            window.selectMultiPart(part);
            // Events run after each switch, so its paints are delivered before the next one;
            // otherwise Qt could merge the updates of several switches into one region.
            MainEditorTest::runEvents(40);
        }
        // What is left of the page's rectangle without the region must not be empty. Each paint is
        // judged alone: two paints of one half each pass, a single one covering both halves fails.
        for (const QRegion& region : painted.regions)
            EXPECT_FALSE((QRegion(page->rect()) - region).isEmpty()) << "the whole page painted";
    }
}

} // namespace
