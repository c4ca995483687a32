/*
 * Builds a fixed-size page of six value widgets and paints their film strips at run time. A table
 * holds the name and starting value of each parameter, and an enum value picks the row for a
 * widget. Each widget goes through bind once it is set up, and a single assign follows when all of
 * them have addresses. The same table is handed out to callers, so they can compare a widget with
 * the value it was bound to.
 */
#include "widgets/gallery/DialsGalleryPage.h"

#include "framework/memapi/TMemProxy.h"

#include "widgets/dials/CDial.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QPainter>

#include <numbers>

namespace WidgetGallery {

namespace {

// Used both to paint the knob strips and to tell the dials how many frames they hold, so the two
// cannot drift apart.
constexpr int kKnobFrames = 32;

// The place of each widget in the table below.
enum Place : short { kDial, kPopupDial, kLabel, kDisabledLabel, kTextSlider, kSpinButton };

// The dial at its maximum, the popup dial at its minimum.
constexpr GalleryParameter parameters[] = {
    {"Dial", 127},         {"PopupDial", 0},    {"Label", 64},
    {"DisabledLabel", 12}, {"TextSlider", 100}, {"SpinButton", 3},
};

// A knob's film strip: frames of size, each a disc with a pointer at the
// frame's angle of the 300-degree sweep.
QPixmap knobStrip(int size)
{
    // Frames are stacked downwards, so a 40-pixel knob gives a strip of 40 x 1280.
    QPixmap strip(size, size * kKnobFrames);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < kKnobFrames; ++frame) {
        const QPointF centre(size / 2.0, size * frame + size / 2.0);
        // The 2-pixel margin keeps the smoothed edge of a disc out of the neighbouring frames. At
        // size 40 the radius is 18 and the pointer is 15 long.
        const double radius = size / 2.0 - 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 70, 80));
        painter.drawEllipse(centre, radius, radius);
        // Zero degrees points straight up, since y grows downwards and takes the negated cosine.
        // Dividing by one less than the frame count makes the ends exact: frame 0 gives -150
        // degrees and frame 31 gives +150.
        const double angle = (-150.0 + 300.0 * frame / (kKnobFrames - 1)) * std::numbers::pi / 180;
        painter.setPen(QPen(QColor(250, 200, 40), 3));
        painter.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * (radius - 3));
    }
    return strip;
}

// The spin button's three rows: normal, upper half lit, lower half lit.
QPixmap spinStrip()
{
    QPixmap strip(16, 96);
    QPainter painter(&strip);
    for (int row = 0; row < 3; ++row) {
        painter.fillRect(0, 32 * row, 16, 32, QColor(60, 60, 60));
        // Row 1 lights y 32 to 47 and row 2 lights y 80 to 95; row 0 stays plain.
        if (row > 0)
            painter.fillRect(0, 32 * row + (row == 1 ? 0 : 16), 16, 16, QColor(0, 160, 255));
    }
    return strip;
}

// Names the parameter of the widget's place and gives the widget its address.
void bind(Widgets_vst_kelta_keltb::GalleryMemory& memory, MemAPI_vst_kelta_keltb::TMemProxy& widget,
          Place place)
{
    // The place is both the table index and the parameter number, so the enum and the table must
    // keep the same order. For kLabel this gives "00Gallery/Label", parameter 2, value 64.
    const QString address = QStringLiteral("00Gallery/") + QLatin1String(parameters[place].name);
    memory.name(address, kDialsElement, place, parameters[place].value);
    widget.setNamedAddress(address);
}

} // namespace

std::span<const GalleryParameter> dialsGalleryParameters()
{
    // The span refers to a constant array that lasts as long as the program, so callers may keep
    // it.
    return parameters;
}

QWidget* makeDialsGalleryPage(Widgets_vst_kelta_keltb::GalleryMemory& memory)
{
    using P = DialsPagePoints;
    auto* page = new QWidget;
    page->setFixedSize(P::page);
    page->setAutoFillBackground(true);
    page->setPalette(QPalette(QColor(30, 30, 34)));

    auto* dial = new CDial(page);
    dial->setGeometry({P::dial, QSize(40, 40)});
    dial->setCombinedImage(knobStrip(40));
    dial->setnSubImages(kKnobFrames);
    bind(memory, *dial, kDial);

    auto* popupDial = new CPopupDial(page);
    popupDial->setGeometry({P::popupDial, QSize(40, 40)});
    popupDial->setCombinedImage(knobStrip(40));
    popupDial->setnSubImages(kKnobFrames);
    popupDial->setPopupImage(knobStrip(80));
    popupDial->setPopupLabelRect({10, 62, 60, 14});
    popupDial->setPopupLabelColor(Qt::white);
    bind(memory, *popupDial, kPopupDial);

    auto* label = new CLabelDisplay(page, "level");
    label->setGeometry({P::label, QSize(80, 20)});
    label->setBackgroundColor(QColor(20, 60, 120));
    label->setForegroundColor(Qt::white);
    bind(memory, *label, kLabel);

    auto* disabledLabel = new CLabelDisplay(page, "disabled level");
    disabledLabel->setGeometry({P::disabledLabel, QSize(80, 20)});
    disabledLabel->setBackgroundColor(QColor(20, 60, 120));
    disabledLabel->setForegroundColor(Qt::white);
    bind(memory, *disabledLabel, kDisabledLabel);

    auto* field = new CTextSlider(page);
    field->setGeometry({P::textSlider, QSize(60, 20)});
    field->setBackgroundColor(QColor(0, 0, 0));
    field->setForegroundColor(QColor(120, 255, 120));
    field->setAlignment(Qt::AlignCenter);
    bind(memory, *field, kTextSlider);

    auto* spin = new CSpinButton(page);
    spin->setGeometry({P::spinButton, QSize(16, 32)});
    spin->setCombinedImage(spinStrip());
    bind(memory, *spin, kSpinButton);
    memory.assign(*page);
    // Comes after assign, so the label is returned disabled whatever binding does to its enabled
    // state.
    disabledLabel->setEnabled(false);
    return page;
}

} // namespace WidgetGallery
