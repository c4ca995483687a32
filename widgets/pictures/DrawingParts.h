#pragma once

// The drawings of the picture maker's kinds, each of one cell of a row
// (a frame of a category) or, for the single pictures, of the whole.

#include "widgets/pictures/PictureRow.h"

#include <QColor>
#include <QLinearGradient>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace Pictures_vst_kelta_keltb {

// The colours the drawings share: dark panels, light words, the editor's
// red for what is lit.
inline const QColor Ink{224, 224, 224};
inline const QColor DimInk{150, 150, 150};
inline const QColor Lit{255, 96, 84};
inline const QColor Groove{18, 18, 20};

struct Cell {
    const PictureRow& row;
    QRectF rect;
    int frame;
    int category;
    QString caption; // the row's whole caption

    QColor colour() const { return QColor::fromRgba(row.colour); }
    // The frame's place from 0 (first) to 1 (last).
    double share() const { return row.frames > 1 ? double(frame) / (row.frames - 1) : 0.0; }
    // The frame's words where each frame has its own, else the caption.
    QString words() const;
};

// A gradient from the top colour to the bottom one.
QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom);

// Controls. Knobs and faders are drawn a whole row at once: their frames
// share most of what they show.
void drawKnobStrip(QPainter& painter, const PictureRow& row, QSize cellSize);
void drawFaderStrip(QPainter& painter, const PictureRow& row, QSize cellSize);
void drawHandle(QPainter& painter, const Cell& cell);
void drawButton(QPainter& painter, const Cell& cell);
void drawLamp(QPainter& painter, const Cell& cell);
void drawTab(QPainter& painter, const Cell& cell);
void drawTabRow(QPainter& painter, const Cell& cell);
void drawEntry(QPainter& painter, const Cell& cell);
void drawSpin(QPainter& painter, const Cell& cell);
void drawRotarySwitch(QPainter& painter, const Cell& cell);
void drawSlideSwitch(QPainter& painter, const Cell& cell);
void drawLed(QPainter& painter, const Cell& cell);
void drawMeter(QPainter& painter, const Cell& cell);
void drawArrow(QPainter& painter, const Cell& cell);
void drawCursor(QPainter& painter, const Cell& cell);
void drawMarker(QPainter& painter, const Cell& cell);
void drawFolder(QPainter& painter, const Cell& cell);
void drawStatus(QPainter& painter, const Cell& cell);
void drawWaveShape(QPainter& painter, const Cell& cell);
void drawCurve(QPainter& painter, const Cell& cell);
void drawHue(QPainter& painter, const Cell& cell);

// Panels and words.
void drawListRows(QPainter& painter, const Cell& cell);
void drawPlate(QPainter& painter, const Cell& cell);
void drawBanner(QPainter& painter, const Cell& cell);
void drawWords(QPainter& painter, const Cell& cell);
void drawHighlight(QPainter& painter, const Cell& cell);
void drawBackground(QPainter& painter, const Cell& cell);
void drawScreen(QPainter& painter, const Cell& cell);
void drawAbout(QPainter& painter, const Cell& cell);
void drawWire(QPainter& painter, const Cell& cell);

} // namespace Pictures_vst_kelta_keltb
