// The fixed size hints of the drawn widgets, seen where they matter: a
// layout gives a widget with no geometry of its own the size its hint asks
// for, and may shrink it to its minimum hint.
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"

#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SizeHintCase {
    const char* widget;
    // Makes the widget as a child of the given page, which then owns and deletes it.
    std::function<QWidget*(QWidget*)> make;
    QSize hint;
    const char* reason;
};

} // namespace

// Each widget stands alone in a page's layout, so the page's own sizes show what the layout made
// of the widget's two hints.
TEST(SizeHints, ALayoutGivesEachWidgetItsHintAndMayShrinkItToNothing)
{
    const SizeHintCase cases[] = {
        {"CBgFrame", [](QWidget* p) { return new CBgFrame_vst_kelta_keltb(p); }, {100, 100}, "a panel's backdrop"},
        {"CFocusFrame", [](QWidget* p) { return new CFocusFrame_vst_kelta_keltb(p); }, {100, 100}, "a focus frame"},
        {"CLabelDisplay", [](QWidget* p) { return new CLabelDisplay_vst_kelta_keltb(p); }, {50, 13},
         "a value label, whatever its text (QLabel would ask for its text's size)"},
        {"CTextSlider", [](QWidget* p) { return new CTextSlider_vst_kelta_keltb(p); }, {50, 13},
         "a value text (QAbstractSlider asks for no size at all)"},
        {"CVPopup", [](QWidget* p) { return new CVPopup_vst_kelta_keltb(p); }, {100, 100}, "a value selector"},
        {"CPixmapSlider", [](QWidget* p) { return new CPixmapSlider_vst_kelta_keltb(p); }, {16, 16},
         "a picture slider, with or without its film strip"},
        {"CSpinButton", [](QWidget* p) { return new CSpinButton_vst_kelta_keltb(p); }, {16, 16}, "a spin button"},
    };
    for (const SizeHintCase& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + ": " + c.reason);
        QWidget page;
        auto* layout = new QHBoxLayout(&page);
        // Default margins would add to the page's minimum, and the 0 by 0 check below would fail
        // whatever the widget asks for.
        layout->setContentsMargins(0, 0, 0, 0);
        QWidget* widget = c.make(&page);
        // Preferred lets the layout shrink the widget below its hint. Under a policy that can't
        // shrink, such as Fixed, the hint itself would be the minimum, for example 100 by 100 for
        // CBgFrame.
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout->addWidget(widget);
        // Brings the page to its layout's preferred size, which with one widget and no margins is
        // that widget's hint.
        page.adjustSize();
        // Showing the page makes the layout set the child's geometry, so the width and height read
        // next are the layout's result.
        page.show();
        EXPECT_EQ(widget->width(), c.hint.width());
        EXPECT_EQ(widget->height(), c.hint.height());
        // For a page with a layout this is the layout's minimum, here that of its only widget.
        const QSize least = page.minimumSizeHint();
        EXPECT_TRUE(least.width() == 0 && least.height() == 0) << "the minimum hint is a valid 0 by 0, not "
                                                               << least.width() << " by " << least.height();
    }
}
