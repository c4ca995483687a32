/*
 * Drives the curve widgets with synthetic pointer events against a fake memory API, then checks
 * the values written, the band records, the drawn pixels and the cursor stack. MasterCurve
 * prepares one fully bound master curve for each test, while ChannelCurve binds whichever two- or
 * three-band curve a test hands to its setUp. Parameter values are put straight into the fake, so
 * a test has to redraw before the records and handle positions reflect them. The write log grows
 * until it is cleared, which is why tests empty it before the step they examine.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/eqcurves/EqQConversion.h"
#include "widgets/eqcurves/tests/MasterPageCurve.h"
#include "widgets/eqmath/EqBandCalculators.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace WidgetTest;
using namespace EqMath_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;

namespace {

constexpr short kEqElement = 8;
const QColor kBackground(20, 30, 40);

// The parameter numbers of band b of the master EQ: gain, frequency, Q, shape.
short masterParam(int band, int field)
{
    // Four numbers per band in the order of the address list, so the Q of band 1 is 1 * 4 + 2 = 6.
    return short(band * 4 + field);
}

QString masterName(int band, int field)
{
    static const char* const fields[] = {"Gain", "Frequency", "Q", "Shape"};
    // Names count bands from 1 while indices count from 0: band 0, field 0 is "MasterEq/Gain1".
    return QStringLiteral("MasterEq/%1%2").arg(QLatin1String(fields[field])).arg(band + 1);
}

// The master page's list: four parts per band, no shape for bands 2 and 3.
QString masterList()
{
    QStringList parts;
    for (int band = 0; band < 5; ++band) {
        // The empty parts keep the groups of four aligned. The result has 20 parts, 18 of them
        // with an address.
        for (int field = 0; field < 4; ++field)
            parts << (field == 3 && (band == 2 || band == 3) ? QString() : addressOf(masterName(band, field)));
    }
    return parts.join(QLatin1Char(';'));
}

void mouseMove(QWidget& widget, QPoint position)
{
    sendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton);
}

// Binds the curve and its notifiers as a page's server assignment does.
void bindAll(FakeMemAPI& api, CEqCurve& curve)
{
    // The notifiers are found as children of the curve, so this has to run after setNamedAddress;
    // earlier there would be none to assign.
    for (auto* notifier : curve.findChildren<CSimpleNotifier*>())
        api.MAPI_assignServerChannel(notifier, 0);
    api.MAPI_assignServerChannel(&curve, 0);
}

// The master EQ curve as its page sets it up, bound to the fake: gains at
// the default 64, frequency values 10, 20, 30, 40, 50, Q 40, shape 1.
class MasterCurve : public testing::Test {
protected:
    // Names and values are in the fake before the curve is bound, so the first drawing already
    // finds them. The write log is cleared last, leaving each test to see only what it caused
    // itself.
    void SetUp() override
    {
        for (int band = 0; band < 5; ++band) {
            for (int field = 0; field < 4; ++field)
                api.name(addressOf(masterName(band, field)), kEqElement, masterParam(band, field));
            set(band, 0, 64);
            set(band, 1, 10 * (band + 1));
            set(band, 2, 40);
            set(band, 3, 1);
        }
        curve.setPixmap(background(370, 100));
        setMasterPageCurve(curve);
        curve.setNamedAddress(masterList());
        bindAll(api, curve);
        curve.show();
        curve.flushErasePixmap(true);
        api.writes.clear();
    }

    static QPixmap background(int w, int h)
    {
        QPixmap picture(w, h);
        picture.fill(kBackground);
        return picture;
    }

    void set(int band, int field, int value) { api.values[{kEqElement, masterParam(band, field), 0}] = value; }
    int value(int band, int field) { return api.values.value({kEqElement, masterParam(band, field), 0}); }
    bool wrote(int band, int field) const
    {
        // Only the parameter number is compared, so this tells that a write took place, not which
        // value it carried.
        return std::any_of(api.writes.begin(), api.writes.end(),
                           [&](const FakeMemAPI::Write& w) { return w.param == masterParam(band, field); });
    }
    // Where the pointer must be for the widget's hot spot to stand on p.
    static QPoint at(QPoint p) { return p + QPoint(1, 3); }
    QPoint handleCentre(int band) { return curve.handleRect(band).center(); }
    QImage face()
    {
        // The redraw is requested and carried out at once, so the image shows the values presently
        // in the fake rather than those of the last drawing.
        curve.updateErasePixmap();
        curve.flushErasePixmap(true);
        return curve.doubleBufferPixmap().toImage();
    }

    FakeMemAPI api;
    RecordingCursorService cursors;
    // The order of these members matters. The service must exist before it is installed, and the
    // curve, declared last, is destroyed first, while the recording service is still in place.
    Widgets_vst_kelta_keltb::ScopedCursorService useCursors{cursors};
    CMasterEqCurve curve;
};

} // namespace

TEST_F(MasterCurve, TheMasterGeometryPlacesHandlesByFrequencyAndGain)
{
    EXPECT_EQ(curve.handleX(10), 67) << "frequency value 10 is index 38";
    EXPECT_EQ(curve.GainMemToYPos(64, 0), 49) << "the default gain sits at the middle";
    // The 24 steps above the default cover the 39 pixels from 49 up to 10, the top of the graph.
    EXPECT_EQ(curve.GainMemToYPos(64 + 24, 0), 10);
    EXPECT_EQ(curve.GainMemToYPos(64 + 40, 0), 10) << "beyond the range the top";
    EXPECT_EQ(curve.XPosToFreqMem(18 + 1), 0);
    EXPECT_EQ(curve.XPosToFreqMem(400), 254);
    // The same top pixel that shows 64 + 24 gives only 64 + 12 when converted back, because the
    // writable gain range is narrower than the drawn one.
    EXPECT_EQ(curve.YPosToGainMem(10, 0), 64 + 12) << "a drag stops at the real limit";
    EXPECT_EQ(curve.YPosToGainMem(49, 0), 64);
    // Band 0's handle (9 by 9) is drawn around (67, 49), its hit area two
    // pixels wider on each side.
    EXPECT_EQ(curve.handleRect(0), QRect(QPoint(67 - 4 - 2, 49 - 4 - 2), QPoint(67 - 4 + 9 + 1, 49 - 4 + 9 + 1)));
}

TEST(EqQConversion, QParametersSelectTheirRowsAndOutsideValuesTheNearestEnd)
{
    struct Case {
        int value, master, channel;
    };
    // The pairs 13 and 14 show a step boundary in one table only: the master row stays 23 while
    // the channel row moves from 27 to 28. Values 0, -5, 32 and 255 check the clamping at both
    // ends, each against the range of its own table.
    for (Case c : {Case{1, 0, 18}, Case{120, 42, 40}, Case{0, 0, 17}, Case{-5, 0, 17}, Case{31, 30, 40},
                   Case{32, 30, 40}, Case{13, 23, 27}, Case{14, 23, 28}, Case{255, 42, 40}}) {
        EXPECT_EQ(EqCurves_vst_kelta_keltb::masterEqQIndex(c.value), c.master) << c.value;
        EXPECT_EQ(EqCurves_vst_kelta_keltb::channelEqQIndex(c.value), c.channel) << c.value;
    }
}

TEST_F(MasterCurve, BandRecordsFollowTheParametersBeforeEachDrawing)
{
    set(1, 0, 76);
    set(1, 2, 120);
    set(2, 2, 0); // no valid Q: the first row, never the entry before it
    set(0, 3, 0);
    set(4, 3, 0);
    face();
    // This reference is used again after the second drawing below, so the test relies on the block
    // being updated in place.
    const SEqBandBlock& bands = curve.eqData()->bands;
    // Twelve steps above the default 64 become 1200, so the record holds gain in hundredths of a
    // step.
    EXPECT_EQ(bands.bands[1].gain, 1200);
    EXPECT_EQ(bands.bands[1].q, 42);
    EXPECT_EQ(bands.bands[2].q, 0);
    EXPECT_EQ(bands.bands[1].frequency, 76) << "trunc(20 x 3.8)";
    EXPECT_EQ(bands.bands[0].type, LowShelf);
    EXPECT_EQ(bands.bands[4].type, HighShelf);
    EXPECT_EQ(bands.bands[2].type, Peaking);
    set(0, 3, 1);
    face();
    EXPECT_EQ(bands.bands[0].type, Peaking);
}

TEST_F(MasterCurve, APressedHandleDragsFrequencyAndGainWithinTheRealLimits)
{
    QPoint const start = handleCentre(1);
    press(curve, at(start));
    EXPECT_EQ(curve.activeBand(), 1);
    // The move goes far above the graph to force the gain to its limit, while 30 pixels to the
    // right are enough to raise the frequency above its starting 20.
    dragTo(curve, at(start + QPoint(30, -200)));
    release(curve, at(start + QPoint(30, -200)));
    EXPECT_EQ(value(1, 0), 64 + 12) << "the gain stops at the real maximum";
    EXPECT_GT(value(1, 1), 20);
    // A drag without modifiers must leave the Q alone.
    EXPECT_FALSE(wrote(1, 2));
}

TEST_F(MasterCurve, AShiftDragChoosesOneAxisByItsFirstMove)
{
    struct Case {
        QPoint firstMove;
        bool frequency, gain;
    };
    // The first move decides: 4 across against 3 down picks frequency, while the tie at 3 and 3
    // goes to gain.
    for (Case c : {Case{{3, 3}, false, true}, Case{{4, 3}, true, false}, Case{{0, -5}, false, true}}) {
        QPoint const start = handleCentre(2);
        // Without this the writes of the previous case would still be found by wrote() and hide a
        // wrong axis.
        api.writes.clear();
        press(curve, at(start), Qt::ShiftModifier);
        dragTo(curve, at(start + c.firstMove), Qt::ShiftModifier);
        // Later moves never change the decision.
        dragTo(curve, at(start + c.firstMove + QPoint(12, 12)), Qt::ShiftModifier);
        EXPECT_EQ(wrote(2, 1), c.frequency) << c.firstMove.x() << "," << c.firstMove.y();
        EXPECT_EQ(wrote(2, 0), c.gain) << c.firstMove.x() << "," << c.firstMove.y();
        release(curve, at(start + c.firstMove));
        set(2, 0, 64);
        set(2, 1, 30);
        // With the values restored and drawn again, handleCentre gives the next case the same
        // starting point.
        face();
    }
}

TEST_F(MasterCurve, PressesHitAHandleByThePointerOffset)
{
    QRect const handle = curve.handleRect(3);
    struct Case {
        QPoint event;
        int band;
    };
    // The hot spot lies 1 left of and 3 above the event position. Event offset (1, 3) therefore
    // hits the very corner of the hit area, while (-3, 3) lands 4 pixels left of it and (4, 2) one
    // pixel above it.
    for (Case c : {Case{handle.topLeft() + QPoint(4, 3), 3}, Case{handle.topLeft() + QPoint(1, 3), 3},
                   Case{handle.topLeft() + QPoint(-3, 3), -1}, Case{handle.topLeft() + QPoint(4, 2), -1}}) {
        press(curve, c.event);
        EXPECT_EQ(curve.activeBand(), c.band) << c.event.x() - handle.left() << "," << c.event.y() - handle.top();
        release(curve, c.event);
    }
}

TEST_F(MasterCurve, AnAltDragChangesTheQOfBandsThatHaveOne)
{
    QPoint const start = handleCentre(2);
    press(curve, at(start), Qt::AltModifier);
    dragTo(curve, at(start + QPoint(0, -6)), Qt::AltModifier);
    release(curve, at(start + QPoint(0, -6)));
    // Six pixels up at two per step add 3 to the initial Q of 40.
    EXPECT_EQ(value(2, 2), 43) << "two pixels up per step";
    EXPECT_FALSE(wrote(2, 0));
    // Band 0 as a low shelf has no Q.
    set(0, 3, 0);
    // The new shape has to be drawn before the drag, so that the curve treats band 0 as a shelf.
    face();
    api.writes.clear();
    press(curve, at(handleCentre(0)), Qt::AltModifier);
    dragTo(curve, at(handleCentre(0) + QPoint(0, -6)), Qt::AltModifier);
    release(curve, at(handleCentre(0)));
    EXPECT_FALSE(wrote(0, 2));
}

TEST_F(MasterCurve, OverrideCursorsComeAndGoWithTheWidgetsOwnPushes)
{
    // This entry sits below the widget's own cursors and must survive all of them; a pop too many
    // would remove it.
    cursors.stack.push_back(Qt::WaitCursor); // someone else's
    mouseMove(curve, at(handleCentre(1)));
    // An assertion rather than an expectation, since the following checks only make sense if the
    // widget has pushed its own cursor.
    ASSERT_EQ(cursors.stack.size(), 2u);
    EXPECT_EQ(cursors.stack.back(), Qt::PointingHandCursor);
    QPoint const start = handleCentre(1);
    press(curve, at(start));
    EXPECT_EQ(cursors.stack.back(), Qt::BitmapCursor);
    dragTo(curve, at(start + QPoint(5, 5)));
    release(curve, at(QPoint(200, 95)));
    EXPECT_EQ(cursors.stack, std::vector<Qt::CursorShape>{Qt::WaitCursor}) << "released away from any handle";
    mouseMove(curve, at(handleCentre(3)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&curve, &leave);
    EXPECT_EQ(cursors.stack, std::vector<Qt::CursorShape>{Qt::WaitCursor}) << "left over a handle";
    // Moving back over the handle pushes a cursor again, so the focus loss below has something to
    // take away.
    mouseMove(curve, at(handleCentre(3)));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&curve, &out);
    EXPECT_EQ(cursors.stack, std::vector<Qt::CursorShape>{Qt::WaitCursor}) << "lost the focus";
}

TEST_F(MasterCurve, AResetOverAHandleResetsThatBandOnly)
{
    set(1, 0, 70);
    set(3, 0, 70);
    // Hovering is enough to choose the band for the reset; no press is needed.
    mouseMove(curve, at(handleCentre(1)));
    curve.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    EXPECT_TRUE(wrote(1, 0));
    EXPECT_FALSE(wrote(3, 0));
    mouseMove(curve, at(QPoint(200, 95)));
    curve.process(nullptr, MemAPI_vst_kelta_keltb::kProcessReset, 0);
    // Band 3 still held 70 after the first reset. With the pointer away from every handle, the
    // second one reaches it too.
    EXPECT_EQ(value(3, 0), 64);
}

TEST_F(MasterCurve, AParameterChangeRedrawsTheCurve)
{
    // Drawing first clears the pending update, so the flag checked at the end can only come from
    // the model change.
    face();
    EXPECT_FALSE(curve.doubleBufferUpdate());
    set(2, 0, 76);
    curve.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_TRUE(curve.doubleBufferUpdate());
}

TEST_F(MasterCurve, AGraphWithoutWidthOrGainRangeDrawsItsBackgroundAndIgnoresPresses)
{
    QImage const drawn = face();
    int const y = curve.GainMemToYPos(64, 0);
    // This confirms that the intact curve paints something at this pixel; otherwise the background
    // checks in the loop would prove nothing.
    EXPECT_NE(drawn.pixelColor(200, y), kBackground) << "the flat summed curve";
    // Each pair spoils one dimension of the geometry: the first leaves the graph no width, the
    // second no gain range.
    for (auto [property, value] : {std::pair{"graphArea", QVariant(QRect(18, 10, 0, 79))},
                                   std::pair{"gainMax", QVariant(-24)}}) {
        CMasterEqCurve broken;
        setMasterPageCurve(broken);
        // Set after the page's own setup so that the spoiled value is the one that stays.
        broken.setProperty(property, value);
        broken.setPixmap(background(370, 100));
        broken.setNamedAddress(masterList());
        bindAll(api, broken);
        broken.show();
        broken.updateErasePixmap();
        broken.flushErasePixmap(true);
        QImage const plain = broken.doubleBufferPixmap().toImage();
        EXPECT_EQ(plain.pixelColor(200, y), kBackground) << property;
        EXPECT_EQ(plain.pixelColor(67, 49), kBackground) << property << ": no handles";
        api.writes.clear();
        // Band 0's handle stands here on an intact curve, so a press that did anything would show
        // up as a write or an active band.
        press(broken, at(QPoint(67, 49)));
        dragTo(broken, at(QPoint(90, 30)));
        release(broken, at(QPoint(90, 30)));
        EXPECT_TRUE(api.writes.empty()) << property;
        EXPECT_EQ(broken.activeBand(), -1) << property;
    }
}

TEST(EqCurveBands, TheBandCountIsCutToTheRoomOfABandBlock)
{
    CMasterEqCurve curve;
    // The counts cover both limits and one ordinary value: 20 is cut to 16, -1 is raised to 0 and
    // 5 is kept.
    for (auto [given, kept] : {std::pair{20, 16}, std::pair{-1, 0}, std::pair{5, 5}}) {
        curve.setBandCount(given);
        EXPECT_EQ(curve.bandCount(), kept);
    }
}

// The part EQ (three bands) and the element EQ (two bands) share one list
// form: the Q address, then frequency and gain per band.
class ChannelCurve : public testing::Test {
protected:
    // A template, so that the same setup serves both the two-band and the three-band curve.
    template <class Curve> void setUp(Curve& curve, int bands)
    {
        QStringList parts{addressOf(QStringLiteral("PartEq/Q"))};
        api.name(parts.first(), kEqElement, 0);
        api.values[{kEqElement, 0, 0}] = 0;
        for (int band = 0; band < bands; ++band) {
            for (int field = 0; field < 2; ++field) {
                QString const name = addressOf(QStringLiteral("PartEq/%1%2").arg(field == 0 ? "Freq" : "Gain").arg(band));
                api.name(name, kEqElement, short(1 + band * 2 + field));
                // Parameter 0 is the Q, and band 1 has frequency 3 and gain 4. The frequencies
                // start at 60, 120 and 180, which keeps the handles apart, and the gains at 64.
                api.values[{kEqElement, short(1 + band * 2 + field), 0}] = field == 0 ? 60 + 60 * band : 64;
                parts << name;
            }
        }
        curve.setHandleImage(eqFrames(2 * bands, 9));
        curve.setNHandleImages(bands);
        curve.setBandCount(bands);
        curve.setProperty("gainMin", -64);
        // The drawn range of 64 steps either way is twice the real one of 32, so a value's
        // position and the limit of a drag are separate matters here too.
        curve.setProperty("gainMax", 64);
        curve.setProperty("realgainMin", -32);
        curve.setProperty("realgainMax", 32);
        curve.setProperty("graphArea", QRect(QPoint(18, 10), QPoint(227, 88)));
        curve.setProperty("ratioValue", 0.9);
        curve.resize(240, 100);
        curve.setNamedAddress(parts.join(QLatin1Char(';')));
        bindAll(api, curve);
        curve.show();
        curve.updateErasePixmap();
        curve.flushErasePixmap(true);
    }
    FakeMemAPI api;
};

TEST_F(ChannelCurve, ThePartEqIsALowShelfAPeakWithTheQAndAHighShelf)
{
    C3BandEqCurve curve;
    setUp(curve, 3);
    const SEqBandBlock& bands = curve.eqData()->bands;
    EXPECT_EQ(bands.bands[0].type, LowShelf);
    EXPECT_EQ(bands.bands[1].type, Peaking);
    EXPECT_EQ(bands.bands[2].type, HighShelf);
    // Values 0 and 31 are the two ends of the channel Q parameter, so these checks cover the first
    // and last row of its table.
    EXPECT_EQ(bands.bands[1].q, 17) << "Q value 0";
    api.values[{kEqElement, 0, 0}] = 31;
    curve.updateErasePixmap();
    curve.flushErasePixmap(true);
    EXPECT_EQ(bands.bands[1].q, 40) << "Q value 31";
}

TEST_F(ChannelCurve, TheElementEqFollowsItsTypeAndCustomRange)
{
    C2BandEqCurve curve;
    setUp(curve, 2);
    const SEqBandBlock& bands = curve.eqData()->bands;
    struct Case {
        int type;
        std::uint8_t lowType, lowEnable, highEnable;
        bool lowHandle, highHandle;
    };
    // Type 0 shows both shelves and type 1 a single peaking band with one handle. Type 2 disables
    // both bands, and 5 stands for values beyond it that behave alike.
    for (Case c : {Case{0, LowShelf, 1, 1, true, true}, Case{1, Peaking, 1, 0, true, false},
                   Case{2, Peaking, 0, 0, false, false}, Case{5, Peaking, 0, 0, false, false}}) {
        curve.setTypeParameter(c.type);
        curve.flushErasePixmap(true);
        EXPECT_EQ(bands.bands[0].type, c.lowType) << c.type;
        EXPECT_EQ(bands.bands[0].enable, c.lowEnable) << c.type;
        EXPECT_EQ(bands.bands[1].enable, c.highEnable) << c.type;
        EXPECT_EQ(curve.handleRect(0).isValid(), c.lowHandle) << c.type;
        EXPECT_EQ(curve.handleRect(1).isValid(), c.highHandle) << c.type;
    }
    curve.setTypeParameter(0);
    curve.flushErasePixmap(true);
    curve.setCustomMinMax(true, 46, 182);
    // 300 pixels is more than the whole 240 pixel widget, so each drag is bound to run into the
    // custom limit on its side.
    for (int dx : {-300, 300}) {
        QPoint const start = curve.handleRect(0).center();
        press(curve, start + QPoint(1, 3));
        dragTo(curve, start + QPoint(1 + dx, 3));
        release(curve, start + QPoint(1 + dx, 3));
        // Parameter 1 is band 0's frequency.
        int const frequency = api.values.value({kEqElement, 1, 0});
        EXPECT_EQ(frequency, dx < 0 ? 46 : 182);
        // The handle has moved to the limit, so it is drawn again before the next pass asks for
        // its rectangle.
        curve.flushErasePixmap(true);
    }
}

TEST_F(MasterCurve, CommandClicksAndOtherButtonsLeaveTheCurveAlone)
{
    QPoint const handle = at(handleCentre(1));
    sendMouse(curve, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    dragTo(curve, handle + QPoint(10, -10));
    EXPECT_TRUE(api.writes.empty()) << "a Command click is the memory API's reset";
    sendMouse(curve, QEvent::MouseButtonPress, handle, Qt::RightButton, Qt::RightButton);
    dragTo(curve, handle + QPoint(10, -10));
    EXPECT_TRUE(api.writes.empty());
    press(curve, handle);
    // The left button is still reported as held here, so the drag begun by the press above has to
    // go on.
    sendMouse(curve, QEvent::MouseButtonRelease, handle, Qt::RightButton, Qt::LeftButton);
    dragTo(curve, handle + QPoint(10, -10));
    EXPECT_FALSE(api.writes.empty()) << "a right-button release ends no drag";
    release(curve, handle + QPoint(10, -10));
}

TEST_F(MasterCurve, TheBandUnderThePointerIsSignalledUnlessASpotlightIsSet)
{
    QSignalSpy onHandle(&curve, &CMasterEqCurve::mouseOnHandle);
    mouseMove(curve, at(handleCentre(3)));
    mouseMove(curve, at(QPoint(200, 95)));
    press(curve, at(handleCentre(2)));
    release(curve, at(handleCentre(2)));
    // Four events give three signals: entering band 3, leaving it, and the press on band 2. The
    // release on the same handle adds none.
    ASSERT_EQ(onHandle.size(), 3);
    EXPECT_EQ(onHandle[0][0].toInt(), 3);
    EXPECT_EQ(onHandle[1][0].toInt(), -1);
    EXPECT_EQ(onHandle[2][0].toInt(), 2);
    onHandle.clear();
    curve.setSpotlight(4);
    EXPECT_TRUE(curve.doubleBufferUpdate()) << "a new spotlight redraws";
    mouseMove(curve, at(handleCentre(3)));
    press(curve, at(handleCentre(3)));
    release(curve, at(handleCentre(3)));
    EXPECT_TRUE(onHandle.isEmpty());
    // Losing the focus still signals -1 with a spotlight set, although the moves and presses above
    // stayed silent.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&curve, &out);
    ASSERT_EQ(onHandle.size(), 1);
    EXPECT_EQ(onHandle[0][0].toInt(), -1);
    EXPECT_EQ(curve.activeBand(), -1);
}

TEST_F(MasterCurve, TheInformationListsOnlyTheParametersTheBandUses)
{
    // Hovers over the band first, because the list is built for the active band, then collects the
    // parameter numbers in list order.
    auto params = [this](int band) {
        mouseMove(curve, at(handleCentre(band)));
        std::vector<short> found;
        for (auto* address : curve.getAddressList())
            found.push_back(address->param);
        return found;
    };
    // In numbers this is 5, 4, 6: frequency, gain, then Q.
    EXPECT_EQ(params(1), (std::vector<short>{masterParam(1, 1), masterParam(1, 0), masterParam(1, 2)}));
    set(0, 3, 0);
    face();
    EXPECT_EQ(params(0), (std::vector<short>{masterParam(0, 1), masterParam(0, 0)})) << "a low shelf has no Q";
    mouseMove(curve, at(QPoint(200, 95)));
    // With no band under the pointer there is nothing to list.
    EXPECT_TRUE(curve.getAddressList().isEmpty());
}

TEST_F(MasterCurve, ACopyCarriesEveryBoundParameter)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    // For a copy, the data pointer carries the address of a stream for the curve to write its
    // records to, hence the cast.
    curve.process(reinterpret_cast<const quint8*>(&out), MemAPI_vst_kelta_keltb::kProcessCopy, 0);
    // Reading shares the buffer with writing, so the position has to go back to the start first.
    buffer.seek(0);
    QDataStream in(&buffer);
    std::vector<short> params;
    while (!in.atEnd()) {
        // Constructing the reader consumes one record, which is what moves the loop towards the
        // end of the stream.
        MemAPI_vst_kelta_keltb::TParamInfoReader const record(&in);
        params.push_back(record.param);
    }
    EXPECT_EQ(params.size(), 18u) << "five bands of gain, frequency and Q, two shapes";
    // The first record is band 0's gain, matching the order in which getSimpleList walks the
    // bands.
    EXPECT_EQ(params.front(), masterParam(0, 0));
}

TEST_F(ChannelCurve, AnElementBoostTypeDrawsALineInsteadOfCurves)
{
    C2BandEqCurve curve;
    setUp(curve, 2);
    curve.setTypeParameter(2);
    curve.flushErasePixmap(true);
    QImage const face = curve.doubleBufferPixmap().toImage();
    int const y = curve.GainMemToYPos(64 + 16, 0);
    // Sixteen steps of a 64 step half range over 39 pixels make 9.75, cut to 9, so the line lies
    // at 49 - 9 = 40.
    EXPECT_EQ(y, 10 + 39 - 9);
    // The sampled columns lie near the left edge, inside and on the right edge of the graph, which
    // spans 18 to 227.
    for (int x : {20, 120, 227})
        EXPECT_EQ(face.pixelColor(x, y), QColor(255, 255, 255)) << x;
    // Row 49 is the height of the default gain, where a summed curve without any boost would run.
    EXPECT_NE(face.pixelColor(120, 49), QColor(255, 255, 255)) << "no flat summed curve";
}
