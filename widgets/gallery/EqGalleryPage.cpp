/*
 * Builds a page of three EQ curves, each with generated pictures and one semicolon-joined list of
 * addresses. All the lists share one element, so a single counter runs through them and gives each
 * address its own number: 0 to 16 for the master, 17 to 23 for the part and 24 to 28 for the
 * element curve. Adding or moving an entry therefore shifts the numbers of those after it. Assign
 * runs last, when the three curves have their lists.
 */
#include "widgets/gallery/EqGalleryPage.h"

#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QPainter>
#include <QWidget>

namespace Widgets_vst_kelta_keltb {

namespace {

constexpr short kEqElement = 60;
const QColor kGraphBackground(24, 28, 40);
const QColor kGrid(60, 66, 90);

// The background: a dark field with a grid line at the default gain.
QPixmap graphBackground(QSize size, const QRect& area)
{
    QPixmap picture = filledPicture(size, kGraphBackground);
    QPainter painter(&picture);
    painter.setPen(kGrid);
    // An outline drawn by drawRect reaches one pixel beyond the right and bottom of its QRect, so
    // moving just the left and top puts the frame one pixel outside the area on all four sides. An
    // area spanning x 18 to 352 gets its vertical lines at 17 and 353.
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    return picture;
}

// Handles: frames of 9 by 9, two per band (plain, lit).
QPixmap handleStrip(int bands)
{
    QList<QColor> colours;
    // Both frames of a band share a hue, and the modulo keeps it below 360 as fromHsv requires.
    // Five bands use hues 0 to 240 and give a strip of 9 x 90.
    for (int band = 0; band < bands; ++band)
        colours << QColor::fromHsv(band * 60 % 360, 160, 200) << QColor::fromHsv(band * 60 % 360, 255, 255);
    return bandStrip(QSize(9, 9), colours);
}

QPixmap cursorStrip(int frames)
{
    QList<QColor> colours;
    for (int frame = 0; frame < frames; ++frame)
        colours << QColor::fromHsv(frame * 22 % 360, 200, 230);
    return bandStrip(QSize(16, 16), colours);
}

// Both ranges are half-widths around zero: a gainRange of 24 becomes -24 to 24.
void setCurve(CEqCurve& curve, QSize size, QRect area, int gainRange, int dragRange, double ratio, int bands)
{
    curve.setPixmap(graphBackground(size, area));
    curve.setHandleImage(handleStrip(bands));
    curve.setNHandleImages(bands);
    curve.setBandCount(bands);
    curve.setProperty("gainMin", -gainRange);
    curve.setProperty("gainMax", gainRange);
    curve.setProperty("realgainMin", -dragRange);
    curve.setProperty("realgainMax", dragRange);
    curve.setProperty("graphArea", area);
    curve.setProperty("ratioValue", ratio);
    // The frame counts passed here are repeated in the count properties below, so change them
    // together.
    curve.setCrossLrCursorPixmap(cursorStrip(3));
    curve.setCrossUpDownCursorPixmap(cursorStrip(3));
    curve.setUpDownCursorPixmap(cursorStrip(3));
    curve.setCrossCursorPixmap(cursorStrip(16));
    for (const char* name : {"crossLrCursorPixmapCount", "crossUpDownCursorPixmapCount", "upDownCursorPixmapCount"})
        curve.setProperty(name, 3);
    curve.setProperty("crossCursorPixmapCount", 16);
    curve.resize(size);
}

// Returns the address so that a caller can name it and add it to a list in one expression.
QString named(GalleryMemory& memory, const QString& name, short param, int value)
{
    QString const address = QStringLiteral("00GalleryEq/") + name;
    memory.name(address, kEqElement, param, value);
    return address;
}

} // namespace

QWidget* makeEqGalleryPage(GalleryMemory& memory)
{
    auto* page = new QWidget;
    page->setFixedSize(EqPagePoints::page);
    short param = 0;

    QStringList master;
    for (int band = 0; band < 5; ++band) {
        bool const boosted = band == EqPagePoints::boostedBand;
        // Each band fills four slots: gain, frequency, Q and shape. Bands 1 to 3 leave the shape
        // slot empty and use up no number, so the list keeps 20 slots for 17 parameters. The
        // numbering relies on << evaluating its operands from left to right. Band 1 gets gain 64
        // and frequency 22.
        master << named(memory, QStringLiteral("MasterGain%1").arg(band), param++,
                        boosted ? EqPagePoints::boostedGain : 64)
               << named(memory, QStringLiteral("MasterFrequency%1").arg(band), param++,
                        boosted ? EqPagePoints::boostedFrequency : 8 + 14 * band)
               << named(memory, QStringLiteral("MasterQ%1").arg(band), param++, 60)
               << (band == 0 || band == 4 ? named(memory, QStringLiteral("MasterShape%1").arg(band), param++, 0)
                                          : QString());
    }
    auto* masterCurve = new CMasterEqCurve(page, "masterEqCurve");
    setCurve(*masterCurve, QSize(370, 100), QRect(QPoint(18, 10), QPoint(352, 88)), 24, 12, 3.8, 5);
    masterCurve->setNamedAddress(master.join(QLatin1Char(';')));
    masterCurve->move(EqPagePoints::master);

    // One Q leads the list, then a frequency and a gain for each band. Frequencies run 40, 130,
    // 220, and gains alternate between 76 and 52, which is 12 above and below 64. The counter is
    // captured by reference, so numbering carries on from the previous curve.
    auto channelList = [&](const QString& stem, int bands, int q) {
        QStringList parts{named(memory, stem + QStringLiteral("Q"), param++, q)};
        for (int band = 0; band < bands; ++band)
            parts << named(memory, stem + QStringLiteral("Frequency%1").arg(band), param++, 40 + 90 * band)
                  << named(memory, stem + QStringLiteral("Gain%1").arg(band), param++, band % 2 == 0 ? 76 : 52);
        return parts.join(QLatin1Char(';'));
    };
    auto* part = new C3BandEqCurve(page, "partEqCurve");
    setCurve(*part, QSize(240, 100), QRect(QPoint(18, 10), QPoint(227, 88)), 64, 32, 0.9, 3);
    part->setNamedAddress(channelList(QStringLiteral("Part"), 3, 20));
    part->move(EqPagePoints::part);

    auto* element = new C2BandEqCurve(page, "elementEqCurve");
    setCurve(*element, QSize(240, 100), QRect(QPoint(18, 10), QPoint(227, 88)), 64, 32, 0.9, 2);
    element->setNamedAddress(channelList(QStringLiteral("Element"), 2, 10));
    element->move(EqPagePoints::element);

    memory.assign(*page);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
