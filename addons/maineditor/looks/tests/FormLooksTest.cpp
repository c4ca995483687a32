// A form's knob takes its pictures when they are first needed: its film
// strip when it is first painted (a knob on a page never shown draws none),
// its popup knob when the pointer first reaches a knob, shared by every
// knob.
#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/dials/CPopupDialChildPopup.h"
#include "widgets/pictures/PictureMaker.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Pictures_vst_kelta_keltb::drawnPictures;

// A knob set up with a strip whose making is counted.
struct CountedKnob {
    CountedKnob(QWidget* parent, QPoint at) : knob(new CPopupDial_vst_kelta_keltb(parent))
    {
        knob->setGeometry(QRect(at, QSize(31, 31)));
        Looks_vst_kelta_keltb::setUpKnob(knob, [this] {
            ++made;
            QPixmap strip(31, 3751);
            strip.fill(Qt::darkGray);
            return strip;
        });
    }
    CPopupDial_vst_kelta_keltb* knob;
    int made = 0;
};

TEST(FormLooks, AKnobsStripIsMadeAtItsFirstPaintAndNotForAPageNeverShown)
{
    QWidget form;
    form.resize(300, 100);
    CountedKnob shown(&form, {10, 10});
    auto* hiddenPage = new QWidget(&form);
    hiddenPage->setGeometry(100, 0, 100, 100);
    hiddenPage->hide();
    CountedKnob onHiddenPage(hiddenPage, {10, 10});
    EXPECT_EQ(shown.made, 0) << "nothing made with the form";

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    EXPECT_EQ(shown.made, 1) << "made once, for the first paint";
    EXPECT_EQ(shown.knob->combinedImage().size(), QSize(31, 3751));
    const QImage face = shown.knob->grab().toImage();
    EXPECT_EQ(face.pixelColor(15, 15), QColor(Qt::darkGray)) << "the first frame painted shows the strip";
    EXPECT_EQ(shown.made, 1) << "not made again for later paints";
    EXPECT_EQ(onHiddenPage.made, 0) << "a knob on a page never shown never makes its strip";
    EXPECT_TRUE(onHiddenPage.knob->combinedImage().isNull());

    onHiddenPage.knob->grab();
    EXPECT_EQ(onHiddenPage.made, 1) << "a grab paints it, so it gets its strip";
}

// Hands a widget its presses itself, keeping them from the filters
// installed before it, as the memory API's filter does for bound widgets.
class DeliveringFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        return watched->event(event);
    }
};

// What a person's pointer does over a knob, sent to the knob (the
// process's cursor stays where it is for the tests that follow).
void enter(QWidget* knob)
{
    QEnterEvent event(QPointF(15, 15), QPointF(15, 15), QPointF(knob->mapToGlobal(QPoint(15, 15))));
    QCoreApplication::sendEvent(knob, &event);
}
void click(QWidget* knob, QEvent::Type type)
{
    const QPointF at(15, 15);
    QMouseEvent event(type, at, knob->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(knob, &event);
}

TEST(FormLooks, APopupKnobIsMadeWhenThePointerFirstReachesAKnobAndSharedByEveryKnob)
{
    QWidget form;
    form.resize(200, 100);
    const int drawnBefore = drawnPictures().count;
    CountedKnob first(&form, {10, 10});
    CountedKnob bound(&form, {100, 10});
    DeliveringFilter memoryApi;
    bound.knob->installEventFilter(&memoryApi);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(drawnPictures().count, drawnBefore) << "building and showing knobs draws no popup knob";
    EXPECT_TRUE(first.knob->popupImage().isNull());

    click(first.knob, QEvent::MouseButtonPress);
    EXPECT_EQ(first.knob->popupImage().size(), QSize(95, 11495)) << "the popup knob, 121 frames of 95 by 95";
    EXPECT_TRUE(first.knob->isPopupOpen()) << "the press that brought it opened it";
    ASSERT_NE(first.knob->child(), nullptr);
    EXPECT_EQ(first.knob->child()->size(), QSize(95, 95));
    EXPECT_LE(drawnPictures().count, drawnBefore + 1) << "drawn at most once (unless an earlier test drew it)";
    click(first.knob, QEvent::MouseButtonRelease);
    first.knob->popupAction(false);

    const int drawnAfterFirst = drawnPictures().count;
    enter(bound.knob);
    click(bound.knob, QEvent::MouseButtonPress);
    EXPECT_TRUE(bound.knob->isPopupOpen())
        << "a knob whose presses another filter hands it has its popup knob from the pointer's entering";
    EXPECT_EQ(drawnPictures().count, drawnAfterFirst) << "the second knob shares the first one's picture";
    EXPECT_EQ(bound.knob->popupImage().cacheKey(), first.knob->popupImage().cacheKey());
    click(bound.knob, QEvent::MouseButtonRelease);
    bound.knob->popupAction(false);
}

} // namespace
