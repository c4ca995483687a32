// The drawings that show a shape: a wave on a button, a curve, the hues.
#include "widgets/pictures/DrawingParts.h"
#include "widgets/pictures/PictureText.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Pictures_vst_kelta_keltb {

namespace {

// The wave a caption names, as heights from 0 (bottom) to 1 (top) over one
// period from 0 to 1.
double waveAt(const QString& name, double x)
{
    // The name is compared in lower case, so the case used in a caption makes no difference. The
    // caller keeps x below 1. A name that matches none of the tests, an empty one included, falls
    // through to the stepped table at the end.
    const QString wave = name.toLower();
    const auto square = [x](double duty) { return x < duty ? 1.0 : 0.0; };
    // This exact test has to come before the prefix test below, which would match the name too.
    // The wave stays in the upper half: 0.5 at x = 0, 1 at x = 0.5, then back towards 0.5.
    if (wave == QLatin1String("triangle+"))
        return x < 0.5 ? 0.5 + x : 1.5 - x;
    if (wave.startsWith(QLatin1String("triangle")))
        return x < 0.5 ? 2 * x : 2 - 2 * x;
    if (wave == QLatin1String("saw up") || wave == QLatin1String("saw"))
        return x;
    if (wave == QLatin1String("saw down"))
        return 1 - x;
    if (wave == QLatin1String("squ1/4"))
        return square(0.25);
    if (wave == QLatin1String("squ1/3"))
        return square(1.0 / 3);
    if (wave == QLatin1String("squ2/3"))
        return square(2.0 / 3);
    if (wave == QLatin1String("squ3/4"))
        return square(0.75);
    if (wave == QLatin1String("square"))
        return square(0.5);
    // A slope of 4 cut off at 1: the wave climbs until x = 0.25, holds the top until 0.75 and
    // falls back towards 0 at the end.
    if (wave == QLatin1String("trapezoid"))
        return std::clamp(x < 0.5 ? 4 * x : 4 - 4 * x, 0.0, 1.0);
    if (wave == QLatin1String("all 0"))
        return 0.5;
    if (wave == QLatin1String("all -64"))
        return 0.0;
    if (wave == QLatin1String("all +63"))
        return 1.0;
    // Eighths of the period, numbered 0 to 7. For x = 0.3 the step is 2, which is high for "odd
    // step" and low for "even step".
    const int step = int(x * 8);
    if (wave == QLatin1String("odd step"))
        return step % 2 == 0 ? 0.85 : 0.15;
    if (wave == QLatin1String("even step"))
        return step % 2 == 1 ? 0.85 : 0.15;
    // Sample and hold, random and user shapes: steps at fixed heights.
    static constexpr double heights[] = {0.7, 0.2, 0.95, 0.45, 0.05, 0.8, 0.35, 0.6};
    // A name ending in 2 reads the same table from index 3, so it begins 0.45, 0.05, 0.8; the
    // modulo brings it round to 0.7 after five steps.
    const int shift = wave.endsWith(QLatin1Char('2')) ? 3 : 0;
    return heights[(step + shift) % 8];
}

} // namespace

void drawWaveShape(QPainter& painter, const Cell& cell)
{
    const QRectF& r = cell.rect;
    const bool on = cell.frame % 2 == 1;
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(on ? cell.colour().darker(250) : QColor(20, 20, 22), 1));
    painter.setBrush(on ? vertical(face, cell.colour().lighter(120), cell.colour().darker(115))
                        : vertical(face, QColor(78, 78, 82), QColor(50, 50, 54)));
    painter.drawRoundedRect(face, 2, 2);
    const QRectF graph = face.adjusted(3, 3, -3, -3);
    const QString wave = cell.words();
    QPolygonF line;
    // Two samples per pixel of width keep the jump of a square wave within about half a pixel, so
    // it looks upright. The minimum of 8 also keeps the divisor in the loop above zero on a very
    // narrow button.
    const int samples = std::max(8, int(graph.width()) * 2);
    // Two periods on a wide button, one on a square one.
    const double periods = graph.width() > graph.height() * 1.6 ? 2 : 1;
    for (int i = 0; i <= samples; ++i) {
        const double x = double(i) / samples;
        // The last sample ends the period rather than starting the next.
        const double phase = i == samples ? 0.9999 : std::fmod(x * periods, 1.0);
        line << QPointF(graph.left() + x * graph.width(),
                        graph.bottom() - waveAt(wave, phase) * graph.height());
    }
    painter.setPen(QPen(on ? QColor(Qt::white) : QColor(200, 200, 200), 1.2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void drawCurve(QPainter& painter, const Cell& cell)
{
    // Curve f of n bows from x^3 (f = 0) through the straight line to x^(1/3).
    const QRectF& r = cell.rect;
    painter.fillRect(r, vertical(r, QColor(30, 30, 34), QColor(20, 20, 24)));
    painter.setPen(QPen(QColor(70, 70, 76), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF graph = r.adjusted(14, 4, -4, -4);
    const double middle = (cell.row.frames - 1) / 2.0;
    // With 5 frames the middle is 2, so frames 0, 2 and 4 get the exponents 3, 1 and 1/3. A single
    // frame has middle 0; the test then yields a straight line instead of dividing by zero.
    const double exponent = std::pow(3.0, middle > 0 ? (middle - cell.frame) / middle : 0.0);
    QPolygonF line;
    for (int i = 0; i <= 24; ++i) {
        const double x = i / 24.0;
        line << QPointF(graph.left() + x * graph.width(),
                        graph.bottom() - std::pow(x, exponent) * graph.height());
    }
    painter.setPen(QPen(Lit, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    writeFitted(painter, QRectF(r.left() + 2, r.top(), 11, r.height()), QString::number(cell.frame), DimInk,
                10);
}

void drawHue(QPainter& painter, const Cell& cell)
{
    const QRectF& r = cell.rect;
    const bool upright = r.height() > r.width();
    QLinearGradient hues(r.topLeft(), upright ? r.bottomLeft() : r.topRight());
    // Seven stops 60 degrees apart. The last would be 360, outside the range fromHsv takes, so the
    // modulo turns it into 0 and the strip ends in the red it began with.
    for (int step = 0; step <= 6; ++step)
        hues.setColorAt(step / 6.0, QColor::fromHsv((step * 60) % 360, 200, 220));
    painter.fillRect(r, hues);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace Pictures_vst_kelta_keltb
