/*
 * The tests run J7R_Color::conversion() on a small object tree and read the hue back from the
 * objects that have one. The tree puts hued objects below a plain frame, a label and a timer, so a
 * conversion passes only if it walks through objects without a hue and through children that are
 * not widgets.
 */
#include "addons/common/CEventFilter.h"
#include "addons/common/J7R_Color.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A filter that opens no menu: only its hue is looked at.
class J7RColorSilentFilter : public CEventFilter {
public:
    using CEventFilter::CEventFilter;

protected:
    bool isMaskMenu(QWidget*, int) override { return false; }
    void createMenu(const QPoint&) override {}
    bool isCreateAction(QWidget*, int) override { return false; }
};

// A page as the editor builds one: hued widgets below plain containers,
// labels and timers, and a filter among the children.
struct J7RColorPage {
    // The members are initialised in this order, and each one names an earlier member as its
    // parent. The page owns them all through Qt's object tree and deletes them with itself.
    CBgFrame_vst_kelta_keltb page;
    QFrame* plain = new QFrame(&page);
    QLabel* label = new QLabel(plain);
    CDial_vst_kelta_keltb* dial = new CDial_vst_kelta_keltb(label);
    QTimer* timer = new QTimer(plain);
    COnOffButton_vst_kelta_keltb* button = new COnOffButton_vst_kelta_keltb(plain);
    CLabelDisplay_vst_kelta_keltb* display = new CLabelDisplay_vst_kelta_keltb(&page);
    CExpress* led = new CExpress(plain);
    J7RColorSilentFilter* filter = new J7RColorSilentFilter(nullptr, timer);

    std::vector<int> hues() const
    {
        return {page.colorConversionHue(),   dial->colorConversionHue(), button->colorConversionHue(),
                display->colorConversionHue(), led->colorConversionHue(),  filter->colorConversionHue()};
    }
};

} // namespace

TEST(J7RColorTest, EveryHuedObjectOfTheTreeTakesTheOffsetBroughtIntoACircle)
{
    struct Case {
        int hue, offset;
    } cases[] = {{120, 120}, {360, 0}, {-30, 330}, {0, 0}, {359, 359}, {725, 5}, {-360, 0}};
    J7RColorPage tree;
    // One tree serves all cases, so this also shows that a new hue replaces the last one: after
    // 120, a hue of 360 gives 0, not 120. Negative hues wrap upwards, -30 + 360 = 330, and 725
    // loses two full turns to give 5.
    for (const Case& c : cases) {
        J7R_Color::conversion(&tree.page, c.hue);
        EXPECT_EQ(tree.hues(), std::vector<int>(6, c.offset)) << "hue " << c.hue;
    }
}

TEST(J7RColorTest, AConversionBelowAPlainFrameLeavesEverythingAboveAlone)
{
    J7RColorPage tree;
    J7R_Color::conversion(tree.plain, 90);
    EXPECT_EQ(tree.page.colorConversionHue(), 0);
    // The display is a sibling of the plain frame, not a child, so it keeps its 0.
    EXPECT_EQ(tree.display->colorConversionHue(), 0);
    EXPECT_EQ(tree.dial->colorConversionHue(), 90);
    EXPECT_EQ(tree.button->colorConversionHue(), 90);
    EXPECT_EQ(tree.filter->colorConversionHue(), 90);
}
