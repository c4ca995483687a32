// The master effect and EQ page: the curve's twenty addresses, the band
// marker following the pointer and the open popup knobs, the Q controls of
// the outer bands following their shapes, and the marker records.
#include "addons/maineditor/effect/HandleInfo.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEnterEvent>
#include <QTest>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// Drives a MultiCommonMasterFXEQ page with hand-made enter and leave events, emitted popup and
// curve signals and model values, then reads back the highlighted band, the curve's spotlight, the
// marker and the Q controls. The page counts its bands from 0 to 4, low to high, with -1 for none,
// while the parameter addresses count from 1 to 5. The InstrumentStack is shared by the suite, so
// model values outlast a test, but the page is new each time and is initialised before it is
// shown. The final test examines HandleInfo without the fixture.
class MultiCommonMasterFXEQFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        page = std::make_unique<MultiCommonMasterFXEQ>(&window);
        page->initialize(stack.memapi.get());
        page->show();
    }
    template <class T> T* widget(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
    void enter(QWidget* target)
    {
        // sendEvent calls the handlers before it returns, so the result can be checked at once and
        // the real pointer's position plays no part.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(target, &event);
    }
    void leave(QWidget* target)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(target, &event);
    }
    CPopupDial_vst_kelta_keltb* dial(const char* name) const { return widget<CPopupDial_vst_kelta_keltb>(name); }
    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    bool markerAt(QPoint point, QColor colour) const
    {
        // Place, size and colour must all match; (2, 2) is the centre pixel of the 5 by 5 marker.
        const CExpress* marker = page->marker();
        return !marker->isHidden() && marker->geometry() == QRect(point, QSize(5, 5)) &&
               marker->backgroundPixmap().toImage().pixelColor(2, 2) == colour;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPageTest::EffectPageWindow window{PageWindow::NoCompareYet};
    std::unique_ptr<MultiCommonMasterFXEQ> page;
};

TEST_F(MultiCommonMasterFXEQFixture, TheCurveNamesTwentyAddressesFourPerBand)
{
    // Bands 3 and 4 have no shape address, but their fourth entry stays in the list as an empty
    // one. This keeps every band at four entries, so band 5's gain is at index 4 * 4 = 16.
    EXPECT_EQ(MultiCommonMasterFXEQ::curveAddressList(),
              "00kMultiMasterEqParam8/kEqGain1;00kMultiMasterEqParam8/kEqFrequency1;00kMultiMasterEqParam8/kEqQ1;"
              "00kMultiMasterEqParam8/kEqShape1;00kMultiMasterEqParam8/kEqGain2;00kMultiMasterEqParam8/kEqFrequency2;"
              "00kMultiMasterEqParam8/kEqQ2;00kMultiMasterEqParam8/kEqShape2;00kMultiMasterEqParam8/kEqGain3;"
              "00kMultiMasterEqParam8/kEqFrequency3;00kMultiMasterEqParam8/kEqQ3;;00kMultiMasterEqParam8/kEqGain4;"
              "00kMultiMasterEqParam8/kEqFrequency4;00kMultiMasterEqParam8/kEqQ4;;00kMultiMasterEqParam8/kEqGain5;"
              "00kMultiMasterEqParam8/kEqFrequency5;00kMultiMasterEqParam8/kEqQ5;00kMultiMasterEqParam8/kEqShape5");
    EXPECT_EQ(page->curve()->namedAddress(), "00kMultiMasterEqParam8/kEqGain1");
    EXPECT_EQ(dial("lowQ")->geometry().topLeft(), QPoint(179, 493));
    EXPECT_EQ(widget<QWidget>("textHighQ")->geometry().topLeft(), QPoint(473, 494));
}

TEST_F(MultiCommonMasterFXEQFixture, PointingAtATargetShowsItsBandsMarkerUntilThePointerLeaves)
{
    auto* textMidQ = widget<QWidget>("textMidQ");
    enter(textMidQ);
    EXPECT_EQ(page->highlightedBand(), 2);
    EXPECT_EQ(page->curve()->spotlight(), 2);
    EXPECT_TRUE(markerAt({321, 381}, QColor(0, 255, 0)));
    // A repeated enter is not counted twice: the single leave after it is enough to clear the
    // highlight.
    enter(textMidQ);
    leave(textMidQ);
    EXPECT_EQ(page->highlightedBand(), -1);
    EXPECT_EQ(page->curve()->spotlight(), -1);
    EXPECT_TRUE(page->marker()->isHidden());
}

TEST_F(MultiCommonMasterFXEQFixture, AnOpenPopupKnobWinsOverThePointerTheLatestFirst)
{
    // The signals are emitted directly, so no popup really opens. Band 0 wins over the pointer on
    // band 4, which takes over as soon as the popup is reported closed.
    emit dial("lowGain")->popupOpened(dial("lowGain"));
    enter(widget<QWidget>("highQ"));
    EXPECT_EQ(page->highlightedBand(), 0);
    emit dial("lowGain")->popupClosed(dial("lowGain"));
    EXPECT_EQ(page->highlightedBand(), 4);
    leave(widget<QWidget>("highQ"));

    // With two popups open the later one, band 3, wins. Closing it falls back to band 2, and
    // closing that one leaves -1, since the pointer has already left highQ.
    emit dial("midFreq")->popupOpened(dial("midFreq"));
    emit dial("highMidGain")->popupOpened(dial("highMidGain"));
    EXPECT_EQ(page->highlightedBand(), 3);
    EXPECT_TRUE(markerAt({387, 381}, QColor(0, 255, 255)));
    emit dial("highMidGain")->popupClosed(dial("highMidGain"));
    EXPECT_EQ(page->highlightedBand(), 2);
    emit dial("midFreq")->popupClosed(dial("midFreq"));
    EXPECT_EQ(page->highlightedBand(), -1);
}

TEST_F(MultiCommonMasterFXEQFixture, TheCurvesHandleShowsAMarkerWhileNoBandIsHighlighted)
{
    // The curve's handle places the marker alone: highlightedBand() stays at -1 throughout.
    emit page->curve()->mouseOnHandle(3);
    EXPECT_TRUE(markerAt({387, 381}, QColor(0, 255, 255)));
    EXPECT_EQ(page->highlightedBand(), -1);
    emit page->curve()->mouseOnHandle(-1);
    EXPECT_TRUE(page->marker()->isHidden());
    page->showStateHandle(1);
    // Index 5 lies past the last band, 4, and leaves the marker hidden even though band 1 was
    // asked for just before.
    page->showStateHandle(5);
    EXPECT_TRUE(page->marker()->isHidden());
}

TEST_F(MultiCommonMasterFXEQFixture, TheOuterBandsShowTheirQOnlyAsPeaks)
{
    // Each outer band is set to 0 and then to 1, so both hiding and showing are seen whatever
    // shape the shared model held before.
    setNamed("00kMultiMasterEqParam8/kEqShape1", 0);
    EXPECT_TRUE(dial("lowQ")->isHidden());
    EXPECT_TRUE(widget<QWidget>("textLowQ")->isHidden());
    setNamed("00kMultiMasterEqParam8/kEqShape1", 1);
    EXPECT_FALSE(dial("lowQ")->isHidden());
    setNamed("00kMultiMasterEqParam8/kEqShape5", 0);
    EXPECT_TRUE(dial("highQ")->isHidden());
    setNamed("00kMultiMasterEqParam8/kEqShape5", 1);
    EXPECT_FALSE(widget<QWidget>("textHighQ")->isHidden());
}

TEST_F(MultiCommonMasterFXEQFixture, GalleryPictureWithTheMidBandsMarker)
{
    enter(widget<QWidget>("textMidQ"));
    QTest::qWait(50);
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    // QImage::save does not create directories, so the folder has to exist before the picture is
    // written.
    folder.mkpath(QStringLiteral("."));
    const QImage picture = page->grab().toImage();
    // The mid band's marker has its corner at (321, 381), which puts its centre two pixels further
    // in, at (323, 383).
    EXPECT_EQ(picture.pixelColor(323, 383), QColor(0, 255, 0));
    EXPECT_TRUE(picture.save(folder.filePath(QStringLiteral("master_eq_marker.png"))));
}

TEST(HandleInfoRecord, ARecordCarriesAPixmapOfItsSizeAndColour)
{
    const HandleInfo red({189, 381}, {5, 5}, QColor(255, 0, 0, 255), 0);
    EXPECT_EQ(red.pixmap.size(), QSize(5, 5));
    EXPECT_EQ(red.pixmap.toImage().pixelColor(4, 4), QColor(255, 0, 0));
    // An empty size gives a null pixmap, as does a default record, whose handle index of -1 names
    // no band.
    EXPECT_TRUE(HandleInfo({1, 1}, {0, 0}, Qt::red, 1).pixmap.isNull());
    EXPECT_TRUE(HandleInfo().pixmap.isNull());
    EXPECT_EQ(HandleInfo().handleIndex, -1);
    const HandleInfo copy = red;
    EXPECT_EQ(copy.point, red.point);
    EXPECT_EQ(copy.pixmap.toImage(), red.pixmap.toImage());
}

} // namespace
