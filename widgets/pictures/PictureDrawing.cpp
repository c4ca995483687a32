/*
 * Turns one PictureRow into a finished image, a grid with categories side by side and frames one
 * below the other. The kind of the row selects either a function that paints the whole row or one
 * that is called for each cell under its own clip. The row's colour, kind and division into cells
 * also decide whether the image can do without an alpha channel. Drawing is done in the row's own
 * coordinates; for another pixel ratio the painter is scaled so that cell borders still fall on
 * whole device pixels.
 */
#include "widgets/pictures/PictureDrawing.h"

#include "widgets/pictures/DrawingParts.h"
#include "widgets/pictures/PictureCaptions.h"

#include <QPainter>

#include <cmath>

namespace Pictures_vst_kelta_keltb {

// The gradient lies in the painter's coordinates, not relative to the shape filled, so the
// rectangle passed should be the one about to be painted.
QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A caption without "|" serves all frames alike; once it has one, a frame beyond the last part
// gets no words.
QString Cell::words() const
{
    return caption.contains(QLatin1Char('|')) ? frameCaption(caption, frame) : caption;
}

namespace {

using Drawing = void (*)(QPainter&, const Cell&);
using RowDrawing = void (*)(QPainter&, const PictureRow&, QSize cellSize);

// The kinds drawn a whole row at once; null for those drawn cell by cell.
RowDrawing rowDrawingOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Knob:
    case PictureKind::CentreKnob:
    case PictureKind::PointerKnob:
    case PictureKind::PopupKnob:
        return drawKnobStrip;
    case PictureKind::Fader:
        return drawFaderStrip;
    default:
        return nullptr;
    }
}

// The result is called without a test for null, so a kind given null here needs its function in
// rowDrawingOf, and a new kind needs an entry in one of the two.
Drawing drawingOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Knob:
    case PictureKind::CentreKnob:
    case PictureKind::PointerKnob:
    case PictureKind::PopupKnob:
    case PictureKind::Fader:
        return nullptr; // a whole row at once: rowDrawingOf
    case PictureKind::Handle:
        return drawHandle;
    case PictureKind::Button:
        return drawButton;
    case PictureKind::Lamp:
        return drawLamp;
    case PictureKind::Tab:
        return drawTab;
    case PictureKind::TabRow:
        return drawTabRow;
    case PictureKind::Entry:
        return drawEntry;
    case PictureKind::Spin:
        return drawSpin;
    case PictureKind::RotarySwitch:
        return drawRotarySwitch;
    case PictureKind::SlideSwitch:
        return drawSlideSwitch;
    case PictureKind::Led:
        return drawLed;
    case PictureKind::Meter:
        return drawMeter;
    case PictureKind::Arrow:
        return drawArrow;
    case PictureKind::ListRows:
        return drawListRows;
    case PictureKind::Plate:
        return drawPlate;
    case PictureKind::Banner:
        return drawBanner;
    case PictureKind::Words:
        return drawWords;
    case PictureKind::Highlight:
        return drawHighlight;
    case PictureKind::Background:
        return drawBackground;
    case PictureKind::Screen:
        return drawScreen;
    case PictureKind::About:
        return drawAbout;
    case PictureKind::Cursor:
        return drawCursor;
    case PictureKind::Marker:
        return drawMarker;
    case PictureKind::Wire:
        return drawWire;
    case PictureKind::Folder:
        return drawFolder;
    case PictureKind::Status:
        return drawStatus;
    case PictureKind::WaveShape:
        return drawWaveShape;
    case PictureKind::Curve:
        return drawCurve;
    case PictureKind::Hue:
        return drawHue;
    case PictureKind::Plain:
        // A lambda without captures converts to the plain function pointer that Drawing is.
        return [](QPainter& painter, const Cell& cell) { painter.fillRect(cell.rect, cell.colour()); };
    }
    return nullptr;
}

// Whether the kind's drawing first paints the whole of each cell in the
// row's colour or in opaque colours of its own.
bool coversItsCells(const PictureRow& row)
{
    // True must hold for the entire cell, since drawnOpaque uses it to choose a format without
    // alpha. False is the cautious answer: it merely keeps the alpha channel.
    switch (row.kind) {
    case PictureKind::Entry:
    case PictureKind::ListRows:
    case PictureKind::Plate:
    case PictureKind::Banner:
    case PictureKind::Highlight:
    case PictureKind::TabRow:
    case PictureKind::Background:
    case PictureKind::About:
    case PictureKind::Plain:
        return true;
    case PictureKind::Arrow:
        return row.frames == 1; // a list's scroll row, on its dark ground
    case PictureKind::Knob:
    case PictureKind::CentreKnob:
    case PictureKind::PointerKnob:
    case PictureKind::PopupKnob:
    case PictureKind::Fader:
    case PictureKind::Handle:
    case PictureKind::Button:
    case PictureKind::Lamp:
    case PictureKind::Tab:
    case PictureKind::Spin:
    case PictureKind::RotarySwitch:
    case PictureKind::SlideSwitch:
    case PictureKind::Led:
    case PictureKind::Meter:
    case PictureKind::Words:
    case PictureKind::Screen:
    case PictureKind::Cursor:
    case PictureKind::Marker:
    case PictureKind::Wire:
    case PictureKind::Folder:
    case PictureKind::WaveShape:
    case PictureKind::Curve:
    case PictureKind::Hue:
    case PictureKind::Status:
        return false;
    }
    return false;
}

} // namespace

bool drawnOpaque(const PictureRow& row)
{
    // Cells are sized by whole division, so a remainder leaves a strip that no cell paints: a
    // height of 100 with 3 frames makes cells of 33 and leaves one line transparent. Such a
    // picture cannot count as opaque.
    const bool tiled = row.size.width() % std::max(1, row.categories) == 0 &&
                       row.size.height() % std::max(1, row.frames) == 0;
    return tiled && qAlpha(row.colour) == 255 && coversItsCells(row);
}

QImage drawPicture(const PictureRow& row, qreal ratio)
{
    return drawPicture(row, drawnOpaque(row) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
                       ratio);
}

// Rounds one cell and then multiplies, so that all cells get the same whole size. For length 330,
// 10 cells and ratio 1.25, a cell of 33 becomes 41 and the result is 410, not the 413 that
// rounding the whole would give. What the division leaves over is scaled separately. The number of
// cells must not be zero.
int devicePixels(int length, int cells, qreal ratio)
{
    const int cell = length / cells;
    return int(std::lround(cell * ratio)) * cells + int(std::lround((length - cell * cells) * ratio));
}

QImage drawPicture(const PictureRow& row, QImage::Format format, qreal ratio)
{
    // Counts below one are treated as one, which keeps the divisions below valid.
    const int frames = std::max(1, row.frames);
    const int categories = std::max(1, row.categories);
    const QSize cellSize(row.size.width() / categories, row.size.height() / frames);
    // An empty cell, as when there are more frames than lines of pixels, turns scaling off,
    // because the scale factors divide by the cell's width and height.
    const bool scaled = ratio != 1.0 && !cellSize.isEmpty();
    QImage image(scaled ? QSize(devicePixels(row.size.width(), categories, ratio),
                                devicePixels(row.size.height(), frames, ratio))
                        : row.size,
                 format);
    // A row with an empty size, or a failed allocation, gives a null image, which a painter cannot
    // open.
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, and many kinds leave parts of their cells unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The row's own coordinates, each cell onto its whole device pixels.
    if (scaled)
        painter.scale(std::lround(cellSize.width() * ratio) / double(cellSize.width()),
                      std::lround(cellSize.height() * ratio) / double(cellSize.height()));
    if (const RowDrawing wholeRow = rowDrawingOf(row.kind)) {
        wholeRow(painter, row, cellSize);
    } else {
        const Drawing drawing = drawingOf(row.kind);
        // The caption belongs to the row, so it is worked out once; each cell picks its own part
        // through words().
        const QString caption = captionOf(row);
        for (int category = 0; category < categories; ++category)
            for (int frame = 0; frame < frames; ++frame) {
                const QRect place(QPoint(category * cellSize.width(), frame * cellSize.height()), cellSize);
                // Saving and restoring around each cell keeps its clip, pen and brush from
                // reaching the next one.
                painter.save();
                painter.setClipRect(place);
                drawing(painter, Cell{row, QRectF(place), frame, category, caption});
                painter.restore();
            }
    }
    // The ratio is set only after painting has ended. Set before, it would make the painter apply
    // a scale of its own on top of the one above.
    painter.end();
    if (scaled)
        image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace Pictures_vst_kelta_keltb
