// The controller assign page: its nine rows bound to the system parameters,
// and the names its lists get from the control target table.
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/tests/ControllerAssignPage.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/TMemProxy.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using MainEditor_vst_kelta_keltb::MultiCommonControllerAssign;

// Checks which names the controller assign page's popup lists take from the control target table:
// first on bare lists with chosen ranges, then on a page initialised from an InstrumentStack's
// memory API, and last on grabbed pixels around the foot switch's knob. ControllerAssignRange
// pairs a list's range with the number of names expected for it. The page tests find their
// controls by object name, so those names are part of what they rely on.
struct ControllerAssignRange {
    int minimum;
    int maximum;
    int names;
};

TEST(MultiCommonControllerAssignNames, EveryListStartsAtTheFirstRowAndTakesOneNamePerValueUpToTheTable)
{
    // The expected count is maximum - minimum + 1, capped at the table's 101 rows: 1 to 95 gives
    // 95 names, while 0 to 200 would give 201 and stops at 101.
    for (const ControllerAssignRange& range : {ControllerAssignRange{0, 100, 101}, ControllerAssignRange{1, 95, 95},
                                               ControllerAssignRange{0, 95, 96}, ControllerAssignRange{0, 200, 101}}) {
        CVPopup_vst_kelta_keltb list(nullptr);
        list.setRange(range.minimum, range.maximum);
        MultiCommonControllerAssign::setControlTargetList(&list);
        const QStringList names = list.labels().split(';');
        ASSERT_EQ(names.size(), range.names) << range.maximum;
        // These positions hold the same names for the range from 1 as for those from 0, so the
        // minimum shifts nothing: the first name is row 0's.
        EXPECT_EQ(names[0], "off");
        EXPECT_EQ(names[32], "off");
        EXPECT_EQ(names[3], "---");
        EXPECT_EQ(names[1], "Modulation Wheel");
    }
    EXPECT_EQ(MultiCommonControllerAssign::controlTarget(100), "Octave Reset");
    EXPECT_EQ(MultiCommonControllerAssign::controlTarget(95), "Effects 5 Depth");
    EXPECT_EQ(MultiCommonControllerAssign::controlTarget(90), "---");
}

TEST(MultiCommonControllerAssignPage, TheNineRowsAreBoundAndNamedFromTheModel)
{
    MainEditorTest::InstrumentStack stack;
    EffectPageTest::EffectPageWindow window{PageWindow::NoCompareYet};
    MultiCommonControllerAssign page(&window);
    page.initialize(stack.memapi.get());
    EXPECT_TRUE(page.keepWhenReplaced());
    const auto* dial = page.findChild<CPopupDial_vst_kelta_keltb*>(QStringLiteral("dialBC"));
    ASSERT_NE(dial, nullptr);
    // Rows are 48 pixels apart, which puts the ninth at y 46 + 384 = 430.
    EXPECT_EQ(dial->geometry(), QRect(109, 46 + 48 * 8, 31, 31));
    EXPECT_TRUE(dial->memAPIReady());
    const auto* list = page.findChild<CVPopup_vst_kelta_keltb*>(QStringLiteral("selectAssignSw1"));
    ASSERT_NE(list, nullptr);
    const QStringList names = list->labels().split(';');
    EXPECT_EQ(names.size(), std::min(list->maximum() + 1 - list->minimum(), 101));
    EXPECT_EQ(names.front(), "off");
}

// The foot switch's value names ("arp sw" to "octave reset") are the
// longest texts beside a knob: on the grabbed page their words begin a
// clear gap after the knob's ring and end before the list.
TEST(MultiCommonControllerAssignPage, TheFootSwitchsValueNameStandsClearOfItsKnob)
{
    EffectPageTest::ControllerAssignPage shown;
    MultiCommonControllerAssign& page = shown.page;
    auto* dial = shown.control("dialFS");
    const auto* text = shown.control("textFS");
    const auto* list = shown.control("selectFS");
    ASSERT_TRUE(dial != nullptr && text != nullptr && list != nullptr);
    const int top = text->geometry().top();
    const int bottom = text->geometry().bottom();
    const int left = dial->geometry().left();
    const int right = list->geometry().left() - 1;
    for (int value : {96, 97, 100}) {
        SCOPED_TRACE(value);
        shown.setFootSwitch(value);
        // The two grabs differ only by the knob, so a pixel that changes between them belongs to
        // its ring. It is shown again for the next value's first grab.
        const QImage withKnob = page.grab().toImage();
        dial->hide();
        const QImage words = page.grab().toImage();
        dial->show();
        // The ground is sampled in the last column before the list, which the words must leave
        // free; a pixel at least 70 grey levels away from it counts as a word.
        const int ground = qGray(words.pixel(right, top));
        int ringEnd = left;
        int wordsBegin = right + 1;
        int wordsEnd = left;
        for (int x = left; x <= right; ++x)
            for (int y = top; y <= bottom; ++y) {
                if (withKnob.pixel(x, y) != words.pixel(x, y))
                    ringEnd = std::max(ringEnd, x);
                if (std::abs(qGray(words.pixel(x, y)) - ground) >= 70) {
                    wordsBegin = std::min(wordsBegin, x);
                    wordsEnd = std::max(wordsEnd, x);
                }
            }
        // A ring ending at x 140 with words from 145 leaves 145 - 140 - 1 = 4 free columns, just
        // enough to pass.
        EXPECT_GE(wordsBegin - ringEnd - 1, 4) << "the words begin at " << wordsBegin << ", the ring ends at " << ringEnd;
        EXPECT_LT(wordsEnd, right) << "the words run into the list";
    }
}

} // namespace
