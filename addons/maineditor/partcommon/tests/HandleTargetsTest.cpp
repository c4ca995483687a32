// The spotlight of a handle set: which handle a graph highlights while the
// pointer passes over its targets and their value popups open and close.
#include "addons/maineditor/partcommon/HandleTargets.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using PartCommon_vst_kelta_keltb::HandleTargets;

// Three targets of two handles on a page: dial 0 and text 0 of handle 1,
// dial 1 of handle 2; the graph counts the calls it gets.
class HandleTargetsSpotlight : public ::testing::Test {
protected:
    // The dial and the text share handle 1, so moving between them must not count as a change;
    // other stays unregistered on purpose.
    HandleTargetsSpotlight()
    {
        targets.appendHandleTarget(dialA, 1);
        targets.appendHandleTarget(textA, 1);
        targets.appendHandleTarget(dialB, 2);
    }

    enum Step { EnterDialA, LeaveDialA, EnterTextA, LeaveTextA, EnterDialB, LeaveDialB, OpenA, CloseA, OpenB, CloseB, EnterOther };

    // No popup really opens: the dial's signals are emitted by hand, which lets a case put
    // openings and closings in any order.
    void run(Step step)
    {
        switch (step) {
        case EnterDialA: return enter(dialA);
        case LeaveDialA: return leave(dialA);
        case EnterTextA: return enter(textA);
        case LeaveTextA: return leave(textA);
        case EnterDialB: return enter(dialB);
        case LeaveDialB: return leave(dialB);
        case OpenA: emit dialA->popupOpened(dialA); return;
        case CloseA: emit dialA->popupClosed(dialA); return;
        case OpenB: emit dialB->popupOpened(dialB); return;
        case CloseB: emit dialB->popupClosed(dialB); return;
        case EnterOther: return enter(other);
        }
    }
    // sendEvent delivers at once and through the event filters, so a step has taken full effect
    // before the next, and the event can live on the stack.
    void enter(QWidget* widget)
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &event);
    }
    void leave(QWidget* widget)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }

    QWidget page;
    CPopupDial_vst_kelta_keltb* dialA = new CPopupDial_vst_kelta_keltb(&page);
    CTextSlider_vst_kelta_keltb* textA = new CTextSlider_vst_kelta_keltb(&page, nullptr, {});
    CPopupDial_vst_kelta_keltb* dialB = new CPopupDial_vst_kelta_keltb(&page);
    QWidget* other = new QWidget(&page);
    std::vector<int> graphCalls;
    std::vector<int> changes;
    // Declared last and so destroyed first, while the widgets and the vectors its callbacks write
    // to still exist. Both callbacks record the handle they are given, with -1 for none.
    HandleTargets targets{&page, [this](int handle) { graphCalls.push_back(handle); },
                          [this](int handle) { changes.push_back(handle); }};
};

// An open popup outranks the pointer. In the third case OpenA gives 1, entering dial B gives no
// call, CloseA falls back to the dial under the pointer, 2, and leaving it gives -1.
TEST_F(HandleTargetsSpotlight, TheGraphIsAskedOncePerChangeAndTheLastPopupWins)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {"dial then its text: one handle, one call", {EnterDialA, EnterTextA, LeaveDialA, LeaveTextA}, {1, -1}},
        {"an Enter twice and a stray Leave change nothing", {EnterDialA, EnterDialA, LeaveDialB, LeaveDialA}, {1, -1}},
        {"an open popup keeps its handle over other targets",
         {OpenA, EnterDialB, CloseA, LeaveDialB},
         {1, 2, -1}},
        {"the popup opened last wins; closing it returns to the earlier", {OpenA, OpenB, CloseB, CloseA}, {1, 2, 1, -1}},
        {"a popup opened twice is entered once; a close without open is ignored",
         {CloseB, OpenA, OpenA, CloseA},
         {1, -1}},
        {"widgets that are no target are ignored", {EnterOther}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the records are emptied here, while the state of targets
        // carries over; the check for -1 at the end of a case ensures that the next starts with no
        // handle.
        graphCalls.clear();
        changes.clear();
        for (Step step : c.steps)
            run(step);
        EXPECT_EQ(graphCalls, c.calls);
        EXPECT_EQ(changes, c.calls);
        EXPECT_EQ(targets.currentHandle(), -1);
    }
}

// A filter that returned true would keep the event from the widget, and the dials would miss their
// own enter and leave handling. Checked for a target, for a widget that is none and for the filter
// object itself.
TEST_F(HandleTargetsSpotlight, TheFilterConsumesNoEvent)
{
    QEvent event(QEvent::Leave);
    EXPECT_FALSE(targets.eventFilter(dialA, &event));
    EXPECT_FALSE(targets.eventFilter(other, &event));
    EXPECT_FALSE(targets.eventFilter(&targets, &event));
}

} // namespace
