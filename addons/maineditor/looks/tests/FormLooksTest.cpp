// A form's knob: its popup knob is made when a person first presses a
// knob, not when the form is built, and then shared by every knob.
#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/dials/CPopupDialChildPopup.h"
#include "widgets/pictures/PictureMaker.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Pictures_vst_kelta_keltb::drawnPictures;

QPixmap knobStrip()
{
    QPixmap strip(31, 3751);
    strip.fill(Qt::darkGray);
    return strip;
}

TEST(FormLooks, APopupKnobIsMadeAtTheFirstPressOfAKnobAndSharedByEveryKnob)
{
    QWidget form;
    form.resize(200, 100);
    auto* first = new CPopupDial_vst_kelta_keltb(&form);
    auto* second = new CPopupDial_vst_kelta_keltb(&form);
    first->setGeometry(10, 10, 31, 31);
    second->setGeometry(100, 10, 31, 31);
    const int drawnBefore = drawnPictures().count;
    Looks_vst_kelta_keltb::setUpKnob(first, knobStrip());
    Looks_vst_kelta_keltb::setUpKnob(second, knobStrip());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(drawnPictures().count, drawnBefore) << "building and showing knobs draws no popup knob";
    EXPECT_TRUE(first->popupImage().isNull());

    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(first->popupImage().size(), QSize(95, 11495)) << "the popup knob, 121 frames of 95 by 95";
    EXPECT_TRUE(first->isPopupOpen()) << "the press that brought the popup knob also opened it";
    ASSERT_NE(first->child(), nullptr);
    EXPECT_EQ(first->child()->size(), QSize(95, 95));
    EXPECT_LE(drawnPictures().count, drawnBefore + 1) << "drawn at most once (unless an earlier test drew it)";
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(15, 15));

    const int drawnAfterFirst = drawnPictures().count;
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(drawnPictures().count, drawnAfterFirst) << "the second knob shares the first one's picture";
    EXPECT_EQ(second->popupImage().cacheKey(), first->popupImage().cacheKey());
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(15, 15));
}

} // namespace
