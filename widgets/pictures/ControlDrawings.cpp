// The drawings of the controls: knobs, faders, buttons, switches, lights.
#include "widgets/pictures/DrawingParts.h"
#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pictures_vst_kelta_keltb {

namespace {

// Knobs turn from 7:30 (225° counterclockwise from 3 o'clock) clockwise
// through 270° to 4:30.
constexpr double KnobStart = 225.0;
constexpr double KnobSweep = 270.0;

QPointF onCircle(const QPointF& centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(radians) * radius, -std::sin(radians) * radius);
}

QRectF squareIn(const QRectF& rect)
{
    const double side = std::min(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

// The colour no lighter than 220 in any channel, so that the white
// pointer stands out from every body.
QColor belowWhite(const QColor& colour)
{
    return QColor(std::min(colour.red(), 220), std::min(colour.green(), 220), std::min(colour.blue(), 220));
}

// A round knob body with a light from the top left.
void drawKnobBody(QPainter& painter, const QRectF& body, const QColor& colour)
{
    QRadialGradient light(body.center() - QPointF(body.width() / 5, body.height() / 5), body.width() * 0.7);
    light.setColorAt(0, belowWhite(colour.lighter(135)));
    light.setColorAt(1, colour.darker(150));
    painter.setPen(QPen(colour.darker(250), 1));
    painter.setBrush(light);
    painter.drawEllipse(body);
}

// Where the parts of a knob lie in its area: the track's ring, the arc it
// runs along and the body inside it.
struct KnobPlaces {
    explicit KnobPlaces(const QRectF& area)
    {
        const QRectF square = squareIn(area);
        side = square.width();
        ring = std::max(1.5, side * 0.1);
        arc = square.adjusted(ring / 2 + 0.5, ring / 2 + 0.5, -ring / 2 - 0.5, -ring / 2 - 0.5);
        const double inset = ring + std::max(1.0, side * 0.06);
        body = square.adjusted(inset, inset, -inset, -inset);
    }
    double side;
    double ring;
    QRectF arc;
    QRectF body;
};

// The parts of a knob that are the same in every frame: the dark track,
// and the body, which lies over the lit arc.
void drawKnobTrack(QPainter& painter, const KnobPlaces& knob)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Groove, knob.ring, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(knob.arc, int(KnobStart * 16), int(-KnobSweep * 16));
}

// The parts of a frame: the lit arc up to the value (from the start or from
// the top) under the body, and the pointer over it.
void drawKnobLitArc(QPainter& painter, const KnobPlaces& knob, double share, bool fromTop)
{
    const double value = KnobStart - KnobSweep * share;
    const double from = fromTop ? 90.0 : KnobStart;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Lit, knob.ring, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(knob.arc, int(from * 16), int((value - from) * 16));
}

void drawKnobPointer(QPainter& painter, const KnobPlaces& knob, double share)
{
    const double value = KnobStart - KnobSweep * share;
    const double radius = knob.body.width() / 2;
    painter.setPen(QPen(Qt::white, std::max(1.6, knob.side * 0.08), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(onCircle(knob.body.center(), radius * 0.2, value),
                     onCircle(knob.body.center(), radius * 0.95, value));
}

// A popup knob's value plate under the place of its knob: the widget
// writes the value into (22, 76, 51, 12) of a 95-pixel wide cell.
QRectF drawPopupPlate(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(24, 24, 26, 235));
    painter.setPen(QPen(QColor(90, 90, 96), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const double scale = r.width() / 95.0;
    const QRectF plate(r.left() + 20 * scale, r.top() + 75 * scale, 55 * scale, 14 * scale);
    painter.setPen(QPen(QColor(70, 70, 74), 1));
    painter.setBrush(QColor(8, 8, 10));
    painter.drawRoundedRect(plate, 2, 2);
    return QRectF(r.left() + 14 * scale, r.top() + 6 * scale, 67 * scale, 67 * scale);
}

// A layer of a cell's size, drawn on a clear ground at the origin, at the
// resolution `onto` paints at; laid into a cell by layIn.
template <typename Draw>
QImage layer(QSize size, const QPainter& onto, Draw draw)
{
    const QTransform scale = onto.transform();
    const QSize pixels(int(std::lround(size.width() * scale.m11())),
                       int(std::lround(size.height() * scale.m22())));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (pixels != size && !size.isEmpty())
        painter.scale(pixels.width() / double(size.width()), pixels.height() / double(size.height()));
    draw(painter);
    return image;
}

// The layer of `size` laid at `at`, its pixels onto the painter's own.
void layIn(QPainter& painter, QPointF at, QSize size, const QImage& layer)
{
    painter.drawImage(QRectF(at, QSizeF(size)), layer);
}

enum class State { Off, On, Pressed, Disabled };

// Frame 0 is off and frame 1 on; with three or four frames the third is
// the pressed look and the fourth the disabled one.
State stateOf(const Cell& cell)
{
    switch (cell.frame) {
    case 0:
        return State::Off;
    case 1:
        return State::On;
    case 2:
        return State::Pressed;
    default:
        return State::Disabled;
    }
}

// A face of a button or tab in its state: the colour lights it when on.
void drawFace(QPainter& painter, const QRectF& face, State state, const QColor& colour, double radius)
{
    QColor top(86, 86, 90);
    QColor bottom(52, 52, 56);
    QColor edge(20, 20, 22);
    switch (state) {
    case State::Off:
        break;
    case State::On:
        top = colour.lighter(125);
        bottom = colour.darker(115);
        edge = colour.darker(260);
        break;
    case State::Pressed:
        top = colour.darker(170);
        bottom = colour.darker(120);
        edge = colour.darker(300);
        break;
    case State::Disabled:
        top = QColor(46, 46, 48);
        bottom = QColor(38, 38, 40);
        edge = QColor(58, 58, 60);
        break;
    }
    painter.setPen(QPen(edge, 1));
    painter.setBrush(vertical(face, top, bottom));
    painter.drawRoundedRect(face, radius, radius);
    if (state == State::Off || state == State::On) {
        painter.setPen(QPen(top.lighter(130), 1));
        painter.drawLine(face.topLeft() + QPointF(radius, 1), face.topRight() + QPointF(-radius, 1));
    }
}

QColor wordsColour(State state)
{
    switch (state) {
    case State::Off:
        return {210, 210, 210};
    case State::Disabled:
        return {96, 96, 96};
    default:
        return Qt::white;
    }
}

// A dot in the middle of a face too small for its words.
void drawDot(QPainter& painter, const QRectF& face, State state, const QColor& colour)
{
    const double side = std::max(2.0, std::min(face.width(), face.height()) * 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(state == State::On || state == State::Pressed ? colour.lighter(170) : Groove);
    painter.drawEllipse(QRectF(face.center().x() - side / 2, face.center().y() - side / 2, side, side));
}

QPolygonF triangle(const QRectF& box, const QString& direction)
{
    if (direction.contains(QLatin1String("Up")))
        return QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()});
    if (direction.contains(QLatin1String("Down")))
        return QPolygonF({box.topLeft(), box.topRight(), QPointF(box.center().x(), box.bottom())});
    if (direction.contains(QLatin1String("Left")))
        return QPolygonF({QPointF(box.left(), box.center().y()), box.topRight(), box.bottomRight()});
    return QPolygonF({box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
}

// A double-headed arrow along the line from a to b.
void drawDoubleArrow(QPainter& painter, const QPointF& a, const QPointF& b, double head, const QColor& fill)
{
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF across(-along.y(), along.x());
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(a + along * head + across * head * 0.8);
    path.lineTo(a + along * head + across * head * 0.3);
    path.lineTo(b - along * head + across * head * 0.3);
    path.lineTo(b - along * head + across * head * 0.8);
    path.lineTo(b);
    path.lineTo(b - along * head - across * head * 0.8);
    path.lineTo(b - along * head - across * head * 0.3);
    path.lineTo(a + along * head - across * head * 0.3);
    path.lineTo(a + along * head - across * head * 0.8);
    path.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    painter.drawPath(path);
}

} // namespace

void drawKnobStrip(QPainter& painter, const PictureRow& row, QSize cellSize)
{
    // The ground of every frame (a popup knob's plate and the track) and
    // the body are drawn once and laid into each frame; the lit arc and the
    // pointer are drawn a frame at a time.
    const QRectF cell(QPointF(0, 0), QSizeF(cellSize));
    const bool popup = row.kind == PictureKind::PopupKnob;
    QRectF area = cell;
    const QImage ground = layer(cellSize, painter, [&](QPainter& on) {
        if (popup)
            area = drawPopupPlate(on, cell);
        drawKnobTrack(on, KnobPlaces(area));
    });
    const KnobPlaces knob(area);
    const QColor colour = QColor::fromRgba(row.colour);
    const QImage body = layer(cellSize, painter, [&](QPainter& on) { drawKnobBody(on, knob.body, colour); });
    const bool lit = row.kind != PictureKind::PointerKnob;
    const bool fromTop = row.kind == PictureKind::CentreKnob;
    const int frames = std::max(1, row.frames);
    for (int category = 0; category < std::max(1, row.categories); ++category)
        for (int frame = 0; frame < frames; ++frame) {
            const QPoint at(category * cellSize.width(), frame * cellSize.height());
            const double share = frames > 1 ? double(frame) / (frames - 1) : 0.0;
            painter.save();
            painter.setClipRect(QRect(at, cellSize));
            painter.translate(at);
            // The cell is still clear: the ground is copied, not blended.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            layIn(painter, QPointF(0, 0), cellSize, ground);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (lit)
                drawKnobLitArc(painter, knob, share, fromTop);
            layIn(painter, QPointF(0, 0), cellSize, body);
            drawKnobPointer(painter, knob, share);
            painter.restore();
        }
}

namespace {

// Where the parts of a fader lie in a cell at a share of its way: the
// track, its lit part and the handle, at whole pixels so that the handle
// never wavers between frames.
struct FaderPlaces {
    FaderPlaces(const QRectF& r, double share)
    {
        const bool horizontal = r.width() >= r.height();
        const double thickness = horizontal ? r.height() : r.width();
        const double length = horizontal ? r.width() : r.height();
        const double handle = thickness;
        const double position = std::round(share * (length - handle));
        const double groove = std::max(2.0, thickness / 3);
        if (horizontal) {
            track = QRectF(r.left() + 1, r.center().y() - groove / 2, r.width() - 2, groove);
            fill = QRectF(track.left(), track.top(), position + handle / 2, groove);
            thumb = QRectF(r.left() + position, r.top(), handle, handle);
        } else {
            // Vertical faders rise: the first frame has the handle at the bottom.
            track = QRectF(r.center().x() - groove / 2, r.top() + 1, groove, r.height() - 2);
            const double top = r.bottom() - position - handle;
            fill = QRectF(track.left(), top + handle / 2, groove, r.bottom() - top - handle / 2 - 1);
            thumb = QRectF(r.left(), top, handle, handle);
        }
    }
    QRectF track;
    QRectF fill;
    QRectF thumb;
};

// A fader's handle with its grip across the way it moves.
void drawFaderHandle(QPainter& painter, const QRectF& thumb, bool horizontal)
{
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(vertical(thumb, QColor(235, 235, 235), QColor(150, 150, 154)));
    painter.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    if (horizontal)
        painter.drawLine(QPointF(thumb.center().x(), thumb.top() + 2),
                         QPointF(thumb.center().x(), thumb.bottom() - 2));
    else
        painter.drawLine(QPointF(thumb.left() + 2, thumb.center().y()),
                         QPointF(thumb.right() - 2, thumb.center().y()));
}

} // namespace

void drawFaderStrip(QPainter& painter, const PictureRow& row, QSize cellSize)
{
    // The handle is the same in every frame: it is drawn once and laid
    // over each frame's track at its place.
    const QRectF cell(QPointF(0, 0), QSizeF(cellSize));
    const bool horizontal = cell.width() >= cell.height();
    const QSizeF handleSize = FaderPlaces(cell, 0).thumb.size();
    const QImage handle = layer(handleSize.toSize(), painter, [&](QPainter& on) {
        drawFaderHandle(on, QRectF(QPointF(0, 0), handleSize), horizontal);
    });
    const int frames = std::max(1, row.frames);
    for (int category = 0; category < std::max(1, row.categories); ++category)
        for (int frame = 0; frame < frames; ++frame) {
            const QPoint at(category * cellSize.width(), frame * cellSize.height());
            const FaderPlaces places(cell, frames > 1 ? double(frame) / (frames - 1) : 0.0);
            painter.save();
            painter.setClipRect(QRect(at, cellSize));
            painter.translate(at);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Groove);
            painter.drawRect(places.track);
            painter.setBrush(Lit);
            painter.drawRect(places.fill);
            layIn(painter, places.thumb.topLeft(), handleSize.toSize(), handle);
            painter.restore();
        }
}

void drawHandle(QPainter& painter, const Cell& cell)
{
    const QRectF& r = cell.rect;
    const QColor colour = cell.frame > 0 ? cell.colour().darker(170) : cell.colour();
    if (r.width() < 5 || r.height() < 5) {
        // A piece of a handle or a groove: lighter in the middle than at its ends.
        const bool across = r.width() >= r.height();
        QLinearGradient shade(across ? r.topLeft() : r.topLeft(), across ? r.topRight() : r.bottomLeft());
        shade.setColorAt(0, colour.darker(220));
        shade.setColorAt(0.5, colour.lighter(120));
        shade.setColorAt(1, colour.darker(220));
        painter.fillRect(r, shade);
        return;
    }
    painter.setPen(QPen(colour.darker(300), 1));
    painter.setBrush(vertical(r, colour.lighter(130), colour.darker(130)));
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    painter.setPen(QPen(colour.darker(250), 1));
    if (r.width() > r.height())
        painter.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
    else
        painter.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 2));
}

void drawButton(QPainter& painter, const Cell& cell)
{
    const State state = stateOf(cell);
    const QRectF face = cell.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(3.0, face.height() / 4);
    drawFace(painter, face, state, cell.colour(), radius);
    if (cell.category > 0) {
        // A further category: the chosen look of the button, outlined.
        painter.setPen(QPen(Lit.lighter(130), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius, radius);
    }
    const QRectF words =
        face.adjusted(2, 0, -2, 0).translated(state == State::Pressed ? QPointF(1, 1) : QPointF());
    const QString caption = cell.words();
    // A symbol on a tiny button may take the whole face; words that fit
    // neither way give way to a dot.
    if (!caption.isEmpty() &&
        !writeFitted(painter, words, caption, wordsColour(state), int(std::min(12.0, face.height() - 2))) &&
        !writeFitted(painter, face, caption, wordsColour(state), MinTextPixels))
        drawDot(painter, face, state, cell.colour());
}

void drawStatus(QPainter& painter, const Cell& cell)
{
    static const QColor statuses[] = {{80, 80, 86}, {200, 140, 20}, {40, 170, 80}, {40, 110, 210}};
    const QRectF face = cell.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(3.0, face.height() / 4);
    drawFace(painter, face, cell.frame == 0 ? State::Off : State::On, statuses[cell.frame % 4], radius);
    writeFitted(painter, face.adjusted(2, 0, -2, 0), cell.words(), Qt::white,
                int(std::min(12.0, face.height() - 2)));
}

void drawLamp(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = cell.frame % 2 == 1;
    const QColor rim = cell.category > 0 ? QColor(150, 150, 156) : QColor(96, 96, 100);
    painter.setPen(QPen(rim, 1));
    painter.setBrush(on ? vertical(r, cell.colour().lighter(140), cell.colour())
                        : vertical(r, Groove, QColor(44, 44, 48)));
    painter.drawRect(r);
    if (on && r.width() >= 6 && r.height() >= 6) {
        // A tick.
        painter.setPen(
            QPen(Qt::white, std::max(1.0, r.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF points[] = {{r.left() + r.width() * 0.22, r.top() + r.height() * 0.52},
                                  {r.left() + r.width() * 0.42, r.top() + r.height() * 0.74},
                                  {r.left() + r.width() * 0.8, r.top() + r.height() * 0.26}};
        painter.drawPolyline(points, 3);
    }
}

namespace {

// A tab's face with its words, lit or not.
void drawTabFace(QPainter& painter, const QRectF& face, const QString& words, const QColor& colour, bool on)
{
    QPainterPath shape;
    const double radius = std::min(3.0, face.height() / 3);
    shape.moveTo(face.bottomLeft());
    shape.lineTo(face.left(), face.top() + radius);
    shape.quadTo(face.topLeft(), QPointF(face.left() + radius, face.top()));
    shape.lineTo(face.right() - radius, face.top());
    shape.quadTo(face.topRight(), QPointF(face.right(), face.top() + radius));
    shape.lineTo(face.bottomRight());
    shape.closeSubpath();
    painter.setPen(QPen(on ? colour.darker(250) : QColor(20, 20, 22), 1));
    painter.setBrush(on ? vertical(face, colour.lighter(120), colour)
                        : vertical(face, QColor(70, 70, 74), QColor(44, 44, 48)));
    painter.drawPath(shape);
    writeFitted(painter, face.adjusted(1, 0, -1, 0), words, on ? QColor(Qt::white) : DimInk,
                int(std::min(11.0, face.height() - 2)));
}

} // namespace

void drawTab(QPainter& painter, const Cell& cell)
{
    const State state = stateOf(cell);
    drawTabFace(painter, cell.rect.adjusted(0.5, 0.5, -0.5, -0.5), cell.words(), cell.colour(),
                state == State::On || state == State::Pressed);
}

void drawTabRow(QPainter& painter, const Cell& cell)
{
    const QStringList words = cell.caption.split(QLatin1Char('|'));
    const QRectF r = cell.rect;
    painter.fillRect(r, QColor(30, 30, 34));
    const int count = int(words.size());
    const int share = int(r.width()) / count;
    const int first = int(r.width()) - share * (count - 1);
    for (int tab = 0; tab < count; ++tab) {
        const double left = tab == 0 ? 0 : first + share * (tab - 1);
        const double width = tab == 0 ? first : share;
        const QRectF face(r.left() + left + 0.5, r.top() + 0.5, width - 1, r.height() - 1);
        drawTabFace(painter, face, words[tab], cell.colour(), tab == cell.frame);
    }
}

void drawEntry(QPainter& painter, const Cell& cell)
{
    const State state = stateOf(cell);
    const QRectF r = cell.rect;
    const bool on = state != State::Off && state != State::Disabled;
    painter.fillRect(r, on ? vertical(r, cell.colour().lighter(115), cell.colour().darker(110))
                           : vertical(r, QColor(44, 44, 48), QColor(36, 36, 40)));
    painter.setPen(QPen(on ? cell.colour().lighter(160) : QColor(60, 60, 64), 1));
    painter.drawLine(r.bottomLeft() + QPointF(0, -0.5), r.bottomRight() + QPointF(0, -0.5));
    // A marker at the left end: lit for the chosen entry.
    const double mark = std::min(5.0, r.height() / 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(Qt::white) : QColor(80, 80, 84));
    painter.drawEllipse(QRectF(r.left() + 4, r.center().y() - mark / 2, mark, mark));
    writeFitted(painter, r.adjusted(6 + mark, 0, -2, 0), cell.words(),
                on ? QColor(Qt::white) : QColor(190, 190, 190), int(std::min(11.0, r.height() - 3)),
                Qt::AlignLeft | Qt::AlignVCenter);
}

void drawSpin(QPainter& painter, const Cell& cell)
{
    // Rows: none pressed, the upper arrow pressed, the lower one pressed;
    // a further category is the dimmed look.
    const QRectF r = cell.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor face = cell.category > 0 ? QColor(44, 44, 48) : QColor(70, 70, 74);
    const QRectF upper(r.left(), r.top(), r.width(), r.height() / 2);
    const QRectF lower(r.left(), r.center().y(), r.width(), r.height() / 2);
    for (int half = 0; half < 2; ++half) {
        const QRectF part = half == 0 ? upper : lower;
        const bool pressed = cell.frame == half + 1;
        painter.setPen(QPen(Groove, 1));
        painter.setBrush(pressed ? vertical(part, Lit.darker(130), Lit)
                                 : vertical(part, face.lighter(120), face));
        painter.drawRect(part);
        const double w = part.width() * 0.5;
        const double h = part.height() * 0.45;
        const QRectF box(part.center().x() - w / 2, part.center().y() - h / 2, w, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cell.category > 0 ? DimInk.darker(130) : Ink);
        painter.drawPolygon(triangle(box, half == 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
    }
}

void drawRotarySwitch(QPainter& painter, const Cell& cell)
{
    const QRectF square = squareIn(cell.rect.adjusted(2, 2, -2, -2));
    const int positions = std::max(2, cell.row.frames);
    const QPointF centre = square.center();
    const double reach = square.width() / 2;
    painter.setPen(QPen(DimInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int p = 0; p < positions; ++p) {
        const double angle = KnobStart - KnobSweep * p / (positions - 1);
        painter.setPen(QPen(p == cell.frame ? Lit : DimInk, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(onCircle(centre, reach * 0.82, angle), onCircle(centre, reach, angle));
    }
    const QRectF body = square.adjusted(reach * 0.28, reach * 0.28, -reach * 0.28, -reach * 0.28);
    painter.setPen(QPen(cell.colour().darker(250), 1));
    painter.setBrush(vertical(body, cell.colour().lighter(120), cell.colour().darker(140)));
    painter.drawRoundedRect(body, body.width() / 5, body.width() / 5);
    const double angle = KnobStart - KnobSweep * cell.frame / (positions - 1);
    painter.setPen(QPen(Qt::black, std::max(1.5, body.width() / 10), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(body.center(), onCircle(body.center(), body.width() / 2 - 1, angle));
}

void drawSlideSwitch(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect.adjusted(0.5, 1.5, -0.5, -1.5);
    const int positions = std::max(2, cell.row.frames);
    painter.setPen(QPen(QColor(80, 80, 84), 1));
    painter.setBrush(Groove);
    painter.drawRoundedRect(r, 2, 2);
    const double lever = std::max(5.0, r.width() / (positions + 1));
    const double x = r.left() + cell.share() * (r.width() - lever);
    const QRectF knob(x, r.top() - 1, lever, r.height() + 2);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(vertical(knob, cell.colour().lighter(120), cell.colour().darker(130)));
    painter.drawRoundedRect(knob, 1.5, 1.5);
    painter.setPen(QPen(Lit, 1));
    painter.drawLine(QPointF(knob.center().x(), knob.top() + 2),
                     QPointF(knob.center().x(), knob.bottom() - 2));
}

void drawLed(QPainter& painter, const Cell& cell)
{
    // A picture of one frame is the lit light.
    const double level = cell.row.frames > 1 ? cell.share() : 1.0;
    const QColor colour = cell.colour();
    const QColor shown =
        QColor::fromRgbF(0.12 + 0.88 * level * colour.redF(), 0.12 + 0.88 * level * colour.greenF(),
                         0.12 + 0.88 * level * colour.blueF());
    const QRectF& r = cell.rect;
    if (r.width() < 7 || r.height() < 7) {
        // Too small to be round: the whole cell lit, brightest in the middle.
        painter.fillRect(r, shown.darker(140));
        painter.fillRect(r.adjusted(1, 1, -1, -1), shown);
        painter.fillRect(QRectF(r.center().x() - 0.5, r.center().y() - 0.5, 1, 1), shown.lighter(150));
        return;
    }
    const QRectF round = squareIn(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient glow(round.center() - QPointF(round.width() / 6, round.height() / 6), round.width() / 2);
    glow.setColorAt(0, shown.lighter(150));
    glow.setColorAt(1, shown.darker(130));
    painter.setPen(QPen(QColor(10, 10, 10), 1));
    painter.setBrush(glow);
    painter.drawEllipse(round);
}

void drawMeter(QPainter& painter, const Cell& cell)
{
    // The widget below fills the bar; the band leaves its inside clear and
    // draws its upper and lower edges, and the running and complete bands
    // their words in the middle.
    const QRectF& r = cell.rect;
    const QColor edge = cell.colour().lighter(100 + 25 * cell.frame);
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), 2), edge);
    painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 2), edge);
    writeFitted(painter, r.adjusted(8, 8, -8, -8), cell.words(), Ink, 13);
}

void drawArrow(QPainter& painter, const Cell& cell)
{
    const QRectF& r = cell.rect;
    const QString direction = cell.caption;
    if (cell.row.frames == 1) {
        // A list's scroll row: the arrow on a dark row.
        painter.fillRect(r, vertical(r, QColor(58, 58, 62), QColor(34, 34, 38)));
    }
    const bool on = cell.row.frames == 1 || cell.frame % 2 == 1;
    const QColor colour = on ? cell.colour().lighter(130) : DimInk.darker(120);
    const bool across =
        direction.contains(QLatin1String("Left")) || direction.contains(QLatin1String("Right"));
    const double along = across ? r.width() : r.height();
    const double side = across ? r.height() : r.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (along > side * 2.5 && side >= 5) {
        // A long arrow: a shaft and a head.
        const double head = std::min(side, along / 3);
        QRectF shaft;
        QRectF tip;
        const double thick = std::max(2.0, side / 5);
        if (across) {
            const bool right = direction.contains(QLatin1String("Right"));
            shaft = QRectF(r.left() + (right ? 4 : head), r.center().y() - thick / 2, r.width() - head - 4,
                           thick);
            tip = QRectF(right ? r.right() - head : r.left(), r.center().y() - head / 2, head, head);
        } else {
            const bool down = direction.contains(QLatin1String("Down"));
            shaft =
                QRectF(r.center().x() - thick / 2, r.top() + (down ? 4 : head), thick, r.height() - head - 4);
            tip = QRectF(r.center().x() - head / 2, down ? r.bottom() - head : r.top(), head, head);
        }
        painter.drawRect(shaft);
        painter.drawPolygon(triangle(tip, direction));
        return;
    }
    const double w = std::min(r.width() * 0.6, r.height() * 0.9);
    const double h = std::min(r.height() * 0.5, r.width() * 0.6);
    const QRectF box(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    painter.drawPolygon(triangle(box, direction));
}

void drawCursor(QPainter& painter, const Cell& cell)
{
    const QRectF r = cell.rect.adjusted(1, 1, -1, -1);
    const QColor fill = cell.frame == 0 ? QColor(Qt::white) : Lit.lighter(100 + 10 * cell.frame);
    const double head = std::max(3.0, std::min(r.width(), r.height()) / 3);
    const QString caption = cell.caption;
    const bool horizontal = caption.contains(QLatin1String("X")) || caption.contains(QLatin1String("Left"));
    const bool vertical = caption.contains(QLatin1String("Y")) || caption.contains(QLatin1String("Down"));
    if (horizontal || !vertical)
        drawDoubleArrow(painter, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), head,
                        fill);
    if (vertical || !horizontal)
        drawDoubleArrow(painter, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), head,
                        fill);
}

void drawMarker(QPainter& painter, const Cell& cell)
{
    // The bands' colours: low red, then green, purple, blue and yellow.
    static const QColor bands[] = {{255, 0, 0}, {0, 255, 0}, {204, 0, 255}, {0, 160, 255}, {255, 200, 0}};
    const QRectF r = cell.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor colour = bands[cell.frame % 5];
    painter.setPen(QPen(colour.darker(250), 1));
    painter.setBrush(vertical(r, colour.lighter(130), colour));
    if (r.width() >= 8 && r.height() >= 8) {
        painter.drawEllipse(squareIn(r));
        writeFitted(painter, r, QString::number(cell.frame + 1), Qt::black, int(r.height()), Qt::AlignCenter,
                    true);
        return;
    }
    // A narrow marker: a pin with its number of dots.
    painter.drawRoundedRect(r, 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int dot = 0; dot <= cell.frame && dot < 4; ++dot)
        painter.drawRect(QRectF(r.center().x() - 0.5, r.top() + 2 + dot * 2.5, 1, 1));
}

void drawFolder(QPainter& painter, const Cell& cell)
{
    // Frames: closed, open, closed lit, open lit.
    const QRectF r = cell.rect.adjusted(1.5, 0.5, -1.5, -0.5);
    const bool open = cell.frame % 2 == 1;
    const bool lit = cell.frame >= 2;
    const QColor colour = lit ? Lit : QColor(170, 150, 110);
    painter.setPen(QPen(colour.darker(220), 1));
    painter.setBrush(colour.darker(130));
    painter.drawRect(QRectF(r.left(), r.top(), r.width() * 0.45, r.height() * 0.3));
    painter.setBrush(colour);
    if (open) {
        const QPointF points[] = {{r.left(), r.top() + r.height() * 0.3},
                                  {r.right() - 1, r.top() + r.height() * 0.3},
                                  {r.right(), r.bottom()},
                                  {r.left() + 2, r.bottom()}};
        painter.drawPolygon(points, 4);
    } else {
        painter.drawRect(QRectF(r.left(), r.top() + r.height() * 0.25, r.width(), r.height() * 0.75));
    }
}

} // namespace Pictures_vst_kelta_keltb
