// The drawings of panels and words: backgrounds with their labels, plates,
// banners, lists, screens, the about box and connection diagrams.
#include "widgets/keyboards/KeyGeometry.h"
#include "widgets/pictures/DrawingParts.h"
#include "widgets/pictures/PictureText.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Pictures_vst_kelta_keltb {

namespace {

// A dialog's title band: as high as the close box standing in it with a
// margin of ten pixels above and below, the title after the box.
constexpr qreal TitleBandHeight = 31;
constexpr qreal TitleTextIndent = 40;

// The keys of a keyboard at their places, as the keyboard widget over
// them finds them: white keys, then black ones over their upper parts.
void drawKeyBed(QPainter& painter, const QRectF& place, const KeyBedLayout& layout)
{
    using Widgets_vst_kelta_keltb::KeyGeometry;
    KeyGeometry keys;
    keys.noteMin = layout.noteMin;
    keys.noteMax = layout.noteMax;
    keys.white = layout.white;
    keys.black = layout.black;
    keys.octaveWidth = layout.octaveWidth;
    keys.firstWhite = KeyGeometry::firstWhiteOf(layout.noteMin, layout.noteMax);
    painter.save();
    painter.translate(place.topLeft());
    painter.fillRect(QRectF(0, 0, place.width(), place.height()), Groove);
    for (int black = 0; black < 2; ++black)
        for (int note = keys.noteMin; note <= keys.noteMax; ++note) {
            if (KeyGeometry::isBlackKey(note % 12) != (black == 1))
                continue;
            QRect upper;
            QRect lower;
            if (!keys.keyRectangles(note, upper, lower))
                continue;
            if (black == 1) {
                const QRectF key = QRectF(upper).adjusted(0, 0, 1, 1);
                painter.fillRect(key, vertical(key, QColor(60, 60, 64), QColor(14, 14, 16)));
                continue;
            }
            const QRectF key = QRectF(upper.united(lower)).adjusted(0.5, 0, 0.5, 1);
            painter.setPen(QPen(QColor(90, 90, 90), 1));
            painter.setBrush(vertical(key, QColor(250, 250, 246), QColor(214, 214, 208)));
            painter.drawRect(key);
            if (note % 12 == 0)
                writeFitted(painter, QRectF(key.left(), key.bottom() - 10, key.width(), 9),
                            QStringLiteral("C%1").arg(note / 12 - 1), QColor(120, 120, 120), 8);
        }
    painter.restore();
}

void drawLabel(QPainter& painter, const PictureLabel& label, const PictureRow& row, const QColor& panel)
{
    const QRectF place(label.place);
    const QString text = QString::fromUtf8(label.text);
    switch (label.style) {
    case LabelStyle::Heading:
        writeFitted(painter, place.adjusted(0, 0, 0, -2), text, Ink, 11, Qt::AlignLeft | Qt::AlignVCenter,
                    true);
        painter.setPen(QPen(Lit.darker(140), 1));
        painter.drawLine(QPointF(place.left(), place.bottom() - 0.5),
                         QPointF(place.right(), place.bottom() - 0.5));
        break;
    case LabelStyle::Caption:
        writeFitted(painter, place, text, QColor(188, 188, 188), 10, Qt::AlignCenter);
        break;
    case LabelStyle::Beside:
        writeFitted(painter, place, text, QColor(200, 200, 200), 10, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case LabelStyle::Column:
        writeFitted(painter, place, text, Ink, 10, Qt::AlignCenter, true);
        break;
    case LabelStyle::Group: {
        painter.setPen(QPen(panel.lighter(190), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(place.adjusted(0.5, 5.5, -0.5, -0.5), 3, 3);
        const QFontMetricsF metrics(pictureFont(10, true));
        const QRectF title(place.left() + 6, place.top(),
                           std::min(place.width() - 12, metrics.horizontalAdvance(text) + 6), 11);
        painter.fillRect(title, panel);
        writeFitted(painter, title, text, Ink, 10, Qt::AlignCenter, true);
        break;
    }
    case LabelStyle::Track: {
        // Sunk into the panel: a dark groove with a light lower edge.
        const qreal middle = place.center().y();
        const QRectF groove(place.left(), middle - 1.5, place.width(), 3);
        painter.fillRect(groove, panel.darker(260));
        painter.setPen(QPen(panel.lighter(160), 1));
        painter.drawLine(QPointF(groove.left(), groove.bottom() + 0.5), QPointF(groove.right(), groove.bottom() + 0.5));
        break;
    }
    case LabelStyle::Title: {
        // Raised from the dialog's ground, the band a shade lighter still
        // and closed by a rule in the lit colour.
        const QColor face = panel.lighter(125);
        painter.setPen(QPen(panel.lighter(190), 1));
        painter.setBrush(face);
        painter.drawRoundedRect(place.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        const QRectF band(place.left() + 1, place.top() + 1, place.width() - 2, TitleBandHeight);
        painter.fillRect(band, vertical(band, face.lighter(135), face.lighter(110)));
        painter.setPen(QPen(Lit.darker(140), 1));
        painter.drawLine(QPointF(band.left(), band.bottom() + 0.5), QPointF(band.right(), band.bottom() + 0.5));
        writeFitted(painter, band.adjusted(TitleTextIndent, 0, -TitleTextIndent, 0), text, Ink, 14,
                    Qt::AlignLeft | Qt::AlignVCenter, true);
        break;
    }
    case LabelStyle::KeyBed:
        if (row.keys != nullptr)
            drawKeyBed(painter, place, *row.keys);
        break;
    }
}

} // namespace

void drawListRows(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect;
    painter.fillRect(r, vertical(r, cell.colour().lighter(115), cell.colour().darker(115)));
    painter.setPen(QPen(QColor(110, 110, 116), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void drawPlate(QPainter& painter, const Cell& cell)
{
    // Sunk into the panel: dark above and left, light below and right.
    const QRectF r = cell.rect;
    painter.fillRect(r, cell.colour());
    painter.setPen(QPen(cell.colour().darker(250), 1));
    painter.drawLine(r.topLeft() + QPointF(0, 0.5), r.topRight() + QPointF(0, 0.5));
    painter.drawLine(r.topLeft() + QPointF(0.5, 0), r.bottomLeft() + QPointF(0.5, 0));
    painter.setPen(QPen(cell.colour().lighter(220), 1));
    painter.drawLine(r.bottomLeft() + QPointF(0, -0.5), r.bottomRight() + QPointF(0, -0.5));
    painter.drawLine(r.topRight() + QPointF(-0.5, 0), r.bottomRight() + QPointF(-0.5, 0));
}

void drawBanner(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect;
    painter.fillRect(r, vertical(r, cell.colour().lighter(125), cell.colour().darker(120)));
    painter.setPen(QPen(cell.colour().lighter(170), 1));
    painter.drawLine(r.topLeft() + QPointF(0, 0.5), r.topRight() + QPointF(0, 0.5));
    writeFitted(painter, r.adjusted(4, 0, -4, 0), cell.words(), Qt::white,
                int(std::min(14.0, r.height() - 1)), Qt::AlignCenter, r.height() >= 12);
}

void drawWords(QPainter& painter, const Cell& cell)
{
    const int largest = int(std::min(12.0, cell.rect.height()));
    // A glyph of a font strip may need the whole width of its narrow cell.
    if (!writeFitted(painter, cell.rect.adjusted(1, 0, -1, 0), cell.words(), cell.colour(), largest,
                     Qt::AlignCenter))
        writeFitted(painter, cell.rect, cell.words(), cell.colour(), largest, Qt::AlignCenter);
}

void drawHighlight(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect;
    painter.fillRect(r, cell.colour().lighter(130));
    painter.setPen(QPen(cell.colour().lighter(220), 1));
    painter.drawLine(r.topLeft() + QPointF(0, 0.5), r.topRight() + QPointF(0, 0.5));
    painter.setPen(QPen(cell.colour().darker(200), 1));
    painter.drawLine(r.bottomLeft() + QPointF(0, -0.5), r.bottomRight() + QPointF(0, -0.5));
}

void drawBackground(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect;
    // A plain panel inside a lighter edge, so that the widgets standing on
    // it keep one colour around them.
    const QColor panel = cell.colour();
    painter.fillRect(r, panel);
    painter.setPen(QPen(panel.lighter(170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    for (const PictureLabel& label : cell.row.labels)
        drawLabel(painter, label, cell.row, panel);
}

void drawScreen(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect;
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    writeWrapped(painter, r.adjusted(10, 4, -10, -4), cell.words(), Qt::white, 22, true);
}

void drawAbout(QPainter& painter, const Cell& cell)
{
    // The labels of the box write the version at y 341, the copyright at
    // y 353 and the notice at y 543 from x 150; the name stands above.
    drawBackground(painter, cell);
    const QRectF r = cell.rect;
    const double x = r.left() + 150;
    const double width = 714;
    painter.fillRect(QRectF(x - 20, r.top() + 230, width + 40, 140), QColor(0, 0, 0, 70));
    writeFitted(painter, QRectF(x, r.top() + 250, width, 50), cell.words(), Qt::white, 40,
                Qt::AlignLeft | Qt::AlignVCenter, true);
    painter.setPen(QPen(Lit, 2));
    painter.drawLine(QPointF(x, r.top() + 318), QPointF(x + width, r.top() + 318));
    painter.setPen(QPen(QColor(90, 90, 96), 1));
    painter.drawLine(QPointF(x, r.top() + 538.5), QPointF(x + 680, r.top() + 538.5));
}

void drawWire(QPainter& painter, const Cell& cell)
{
    // Signal lines from the left to the right with a junction and an
    // arrow head; the picture's words pick how many branches it has.
    const QRectF r = cell.rect.adjusted(2, 2, -2, -2);
    painter.fillRect(cell.rect, QColor(0, 0, 0, 0));
    const QColor colour = cell.colour().lighter(160);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QString words = cell.words();
    const int branches = 1 + int(qHash(words) % 3);
    const double middle = r.center().y();
    painter.drawLine(QPointF(r.left(), middle), QPointF(r.right() - 6, middle));
    for (int b = 1; b < branches; ++b) {
        const double y = r.top() + r.height() * b / branches;
        const double x = r.left() + r.width() * (0.25 + 0.2 * b);
        painter.drawLine(QPointF(x, middle), QPointF(x, y));
        painter.drawLine(QPointF(x, y), QPointF(r.right() - 6, y));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, middle), 2, 2);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setBrush(colour);
    const QPointF tip(r.right(), middle);
    const QPointF head[] = {tip, tip + QPointF(-6, -4), tip + QPointF(-6, 4)};
    painter.drawPolygon(head, 3);
}

} // namespace Pictures_vst_kelta_keltb
