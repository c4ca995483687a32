// The element page pattern: rebinding and a change of voice type re-run
// the page's show/hide, and a handle-target table registers knob and text
// of each row with their handle.
#include "addons/maineditor/element/common/ElementGraphPage.h"
#include "addons/maineditor/element/common/ElementHandleTargets.h"
#include "addons/maineditor/element/common/ElementVisibility.h"
#include "addons/maineditor/partcommon/HandleTargets.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace ElementPages_vst_kelta_keltb;

// Counts the show/hide runs so that the test can see which setters cause one. It is built on a
// null window and so needs no editor around it.
class CountingPage : public ElementGraphPage {
public:
    CountingPage() : ElementGraphPage(nullptr) {}
    int showHideRuns = 0;

protected:
    void widgetShowHide() override { ++showHideRuns; }
};

TEST(ElementGraphPage, RebindingAndAVoiceTypeChangeRerunTheShowHide)
{
    CountingPage page;
    EXPECT_TRUE(page.keepWhenReplaced());
    EXPECT_EQ(page.showHideRuns, 0) << "building the page shows and hides nothing";
    page.setPartElement(3, 5);
    // Part and element change together in a single run, not in one run each.
    EXPECT_EQ(page.showHideRuns, 1);
    EXPECT_EQ(page.part(), 3);
    EXPECT_EQ(page.element(), 5);
    page.setPart(4);
    EXPECT_EQ(page.showHideRuns, 2);
    EXPECT_EQ(page.element(), 5) << "setPart keeps the element";
    page.setVoiceType(true);
    EXPECT_EQ(page.showHideRuns, 3);
    EXPECT_TRUE(page.drumVoice());
}

TEST(ElementHandleTargets, EachRowMakesKnobAndTextTargetsOfItsHandle)
{
    QWidget form;
    std::vector<int> spotlights;
    PartCommon_vst_kelta_keltb::HandleTargets set(
        &form, [&spotlights](int handle) { spotlights.push_back(handle); });
    // The form is the Qt parent and deletes the widgets; the object names are what the rows below
    // refer to.
    for (const char* name : {"dialA", "dialB"})
        (new CPopupDial_vst_kelta_keltb(&form))->setObjectName(QLatin1String(name));
    for (const char* name : {"textA", "textB"})
        (new CTextSlider_vst_kelta_keltb(&form, nullptr, {}))->setObjectName(QLatin1String(name));
    // Handle 3 in the second row differs from its row index 1, so a target registered by index
    // would fail the spotlight check.
    constexpr std::array rows{HandleTargetRow{"dialA", "textA", 0}, HandleTargetRow{"dialB", "textB", 3}};
    appendHandleTargets(set, &form, rows);

    for (const char* name : {"dialA", "textA", "dialB", "textB"})
        EXPECT_TRUE(set.isTarget(form.findChild<QWidget*>(QLatin1String(name)))) << name;
    auto* textB = form.findChild<QWidget*>(QStringLiteral("textB"));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // The event is sent directly, so the form need not be shown nor the mouse moved.
    QCoreApplication::sendEvent(textB, &enter);
    auto* dialA = form.findChild<CPopupDial_vst_kelta_keltb*>(QStringLiteral("dialA"));
    emit dialA->popupOpened(dialA);
    emit dialA->popupClosed(dialA);
    // Entering textB gives 3, opening dialA's popup gives 0, and closing it goes back to 3, the
    // handle of the target entered before.
    EXPECT_EQ(spotlights, (std::vector<int>{3, 0, 3}));

    setControlsVisible(&form, {"dialA", "textB"}, false);
    // isHidden is asked because the form is never shown, which makes isVisible false for every
    // child.
    EXPECT_TRUE(dialA->isHidden());
    EXPECT_TRUE(textB->isHidden());
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("textA"))->isHidden());
}

} // namespace
