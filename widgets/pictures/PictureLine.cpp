/*
 * Shapes words once at ReferencePixels and reuses that shape for every size asked for later. The
 * constructor keeps the glyph runs and their total advance; measuring and drawing only multiply by
 * pixels / ReferencePixels, and drawing gives a copy of each run the font of the wanted size. The
 * stored runs stay unchanged, so one line can be drawn repeatedly at different sizes.
 */
#include "widgets/pictures/PictureLine.h"

#include "widgets/pictures/PictureText.h"
#include "widgets/pictures/PictureTextStore.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace Pictures_vst_kelta_keltb {

namespace {

// One line holds no breaks: they are spaces, as in a single-line drawText.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

QRawFont referenceFont(bool bold)
{
    return QRawFont::fromFont(pictureFont(ReferencePixels, bold));
}

PictureLine::PictureLine(const QString& text, bool bold)
{
    QTextLayout layout(oneLine(text), pictureFont(ReferencePixels, bold));
    QTextOption option;
    // Design metrics keep the advances free of rounding to the 64 pixel size, which scaling would
    // otherwise carry into other sizes.
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Without a valid line the runs stay empty and the advance stays 0.
    if (!line.isValid())
        return;
    m_advance = line.horizontalAdvance();
    m_runs = layout.glyphRuns();
}

double PictureLine::advance(int pixels) const
{
    // An advance of 320 at 64 pixels becomes 320 * 16 / 64 = 80 at 16. The double comes first, so
    // no integer division truncates.
    return m_advance * pixels / ReferencePixels;
}

void PictureLine::draw(QPainter& painter, const QRectF& box, Qt::Alignment alignment, int pixels) const
{
    const double scale = double(pixels) / ReferencePixels;
    QList<QGlyphRun> sized = m_runs;
    double ascent = 0;
    double descent = 0;
    for (QGlyphRun& run : sized) {
        run.setRawFont(sizedFont(run.rawFont(), pixels));
        QList<QPointF> places = run.positions();
        // The layout's y goes to 0 because drawGlyphRun below is given the baseline, y + ascent.
        for (QPointF& place : places)
            place = QPointF(place.x() * scale, 0);
        run.setPositions(places);
        ascent = std::max(ascent, run.rawFont().ascent());
        descent = std::max(descent, run.rawFont().descent());
    }
    const double width = advance(pixels);
    const double height = ascent + descent;
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    double y = box.top();
    if (alignment & Qt::AlignBottom)
        y = box.bottom() - height;
    else if (alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - height) / 2;
    // Only words that stick out of the box need the clip; save and restore then leave the caller's
    // clip as it was.
    const bool clipped = !box.contains(QRectF(x, y, width, height));
    if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : sized)
        painter.drawGlyphRun(QPointF(x, y + ascent), run);
    if (clipped)
        painter.restore();
}

} // namespace Pictures_vst_kelta_keltb
