/*
 * Builds a page of sliders from plain coloured pictures, so that the colour of a pixel tells which
 * part or frame is drawn there. filled and strip paint the pictures, bind names a value in the
 * memory and hands its address to a widget, and caption adds a label. The assign call must stay
 * after the address set-up; the scroll bar has a range and no address. The points in
 * SlidersPagePoints rest on the geometry and colours set here, so both must change together.
 */
#include "widgets/gallery/SlidersGalleryPage.h"

#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/pixmapsliders/CScrollBar.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CSliderChild.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Gallery {

using Widgets_vst_kelta_keltb::GalleryMemory;

namespace {

QPixmap filled(QSize size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// count cells of the given size side by side (along x) or stacked, cell n
// filled with colours[n % colours.size()].
QPixmap strip(QSize cell, int count, Qt::Orientation along, const QList<QColor>& colours)
{
    const bool across = along == Qt::Horizontal;
    // A new QPixmap has undefined content, but the cells cover all of it. colours must not be
    // empty, since its size divides the cell number.
    QPixmap picture(across ? QSize(cell.width() * count, cell.height())
                           : QSize(cell.width(), cell.height() * count));
    QPainter painter(&picture);
    for (int n = 0; n < count; ++n)
        painter.fillRect(QRect(across ? QPoint(n * cell.width(), 0) : QPoint(0, n * cell.height()), cell),
                         colours[n % colours.size()]);
    return picture;
}

// Names the parameter with its value and gives the widget its address; the
// page's memory binds them all once the page is built.
void bind(GalleryMemory& memory, MemAPI_vst_kelta_keltb::TMemProxy& proxy, const QString& name,
          GalleryParam param, int value)
{
    const QString address = QStringLiteral("00Gallery/") + name;
    memory.name(address, kGalleryElement, param, value);
    proxy.setNamedAddress(address);
}

// The text doubles as the object name, so a label can be found with findChild by its caption.
void caption(QWidget& page, const QString& text, const QPoint& at)
{
    auto* label = new QLabel(text, &page);
    label->setObjectName(text);
    label->move(at);
    label->adjustSize();
}

// The thumb picture is two 20 x 16 cells stacked, and the sub-image count of 2 must match it.
// Values are flipped to grow upwards: in a fader 143 high, value 100 puts the thumb's top at 127 -
// 100 = 27, so it covers rows 27 to 42, around the faderThumb point at y 35.
CFader* thumbFader(QWidget& page, const QRect& geometry)
{
    auto* fader = new CFader(&page);
    fader->setGeometry(geometry);
    fader->setThumbImage(strip({20, 16}, 2, Qt::Vertical, {Qt::red, Qt::darkGray}));
    fader->setnSubImages(2);
    fader->setPixmap(filled(geometry.size(), Qt::black));
    fader->setFlipValues(true);
    return fader;
}

} // namespace

QWidget* makeSlidersGalleryPage(GalleryMemory& memory)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Sliders"));
    page->resize(560, 200);

    // 143 pixels high with a 16-pixel thumb: a pixel per value of 0..127.
    CFader* fader = thumbFader(*page, {20, 0, 20, 143});
    bind(memory, *fader, QStringLiteral("FaderLevel"), FaderLevel, 100);
    caption(*page, QStringLiteral("CFader"), {10, 160});

    CFader* hueFader = thumbFader(*page, {80, 0, 20, 143});
    // Red has hue 0, so a turn by 120 makes the thumb green.
    hueFader->setColorConversionHue(120);
    bind(memory, *hueFader, QStringLiteral("HueLevel"), HueLevel, 100);
    caption(*page, QStringLiteral("hue 120"), {70, 160});

    auto* stripFader = new CFader(page);
    stripFader->setGeometry(150, 0, 40, 80);
    // One frame per value of 0..127 makes a picture 128 * 40 = 5120 wide. Odd frames are blue, so
    // 127 shows blue, and a frame off by one would show dark blue.
    stripFader->setStripPixmap(strip({40, 80}, 128, Qt::Horizontal, {Qt::darkBlue, Qt::blue}));
    bind(memory, *stripFader, QStringLiteral("StripLevel"), StripLevel, 127);
    caption(*page, QStringLiteral("CFader strip"), {140, 160});

    auto* twin = new CTwinSlider(page);
    twin->setGeometry(230, 30, 147, 20);
    twin->setSliderBackImage(filled({147, 20}, Qt::gray));
    twin->setSliderImage(filled({10, 20}, Qt::white));
    // The 10-pixel handle leaves 147 - 10 = 137 pixels of travel.
    twin->setMoveDomain({0, 0, 137, 20});
    twin->setEntireSliderSize({0, 0, 147, 20});
    twin->setFillColor(QColor(255, 128, 0));
    twin->setFillColorAlpha(255);
    twin->setFillRect({0, 0, 147, 20});
    twin->setLowAddress(QStringLiteral("00Gallery/NoteLow"));
    twin->setHighAddress(QStringLiteral("00Gallery/NoteHigh"));
    bind(memory, *twin, QStringLiteral("NoteLow"), NoteLow, 20);
    // Named directly, because a second bind would replace the twin's named address, which is the
    // low limit's.
    memory.name(QStringLiteral("00Gallery/NoteHigh"), kGalleryElement, NoteHigh, 100);
    caption(*page, QStringLiteral("CTwinSlider"), {230, 160});

    auto* pixmapSlider = new CPixmapSlider(page);
    pixmapSlider->setGeometry(420, 30, 50, 30);
    pixmapSlider->setCombinedImage(
        strip({50, 30}, 5, Qt::Vertical, {Qt::cyan, Qt::magenta, Qt::yellow, Qt::green, Qt::white}));
    // Must equal the number of cells in the strip above; frame 2, counted from 0, is the yellow
    // one.
    pixmapSlider->setnSubImages(5);
    bind(memory, *pixmapSlider, QStringLiteral("Curve"), Curve, 2);
    caption(*page, QStringLiteral("CPixmapSlider"), {394, 160});

    auto* scrollBar = new CScrollBar(page);
    scrollBar->setGeometry(520, 0, 16, 140);
    scrollBar->setScrollUpImage(strip({16, 20}, 2, Qt::Vertical, {Qt::blue, Qt::darkBlue}));
    scrollBar->setScrollDownImage(strip({16, 20}, 2, Qt::Vertical, {Qt::blue, Qt::darkBlue}));
    scrollBar->setHandleUpperImage(filled({16, 4}, Qt::red));
    scrollBar->setHandleLowerImage(filled({16, 4}, Qt::red));
    scrollBar->setHandleCenterImage(filled({16, 6}, Qt::green));
    scrollBar->setHandleGapImage(filled({16, 1}, Qt::yellow));
    scrollBar->setRange(0, 90);
    scrollBar->setPageStep(10);
    caption(*page, QStringLiteral("CScrollBar"), {494, 160});

    memory.assign(*page);
    return page;
}

} // namespace Gallery
