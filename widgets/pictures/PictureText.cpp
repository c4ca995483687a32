/*
 * Writes captions into boxes at the largest size that fits, on one line or wrapped, and reports
 * whether anything was drawn. Single lines go through a stored shape; wrapped text is measured
 * anew by Qt at each size.
 */
#include "widgets/pictures/PictureText.h"

#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureLine.h"
#include "widgets/pictures/PictureTextFit.h"
#include "widgets/pictures/PictureTextStore.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Pictures_vst_kelta_keltb {

QFont pictureFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool writeFitted(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                 int maxPixels, Qt::Alignment alignment, bool bold)
{
    const PictureLine line = shapedLine(text, bold);
    const int pixels = fittedPixels(box, line, maxPixels, bold);
    if (pixels == 0)
        return false;
    // Glyph runs are painted in the pen's colour, so it is set before the draw; the painter keeps
    // it afterwards.
    painter.setPen(colour);
    line.draw(painter, box, alignment, pixels);
    return true;
}

bool writeWrapped(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                  int maxPixels, bool bold)
{
    if (text.isEmpty())
        return false;
    // With maxPixels 9 the sizes tried are 9, 8 and 7; a maxPixels below MinTextPixels draws
    // nothing.
    for (int pixels = maxPixels; pixels >= MinTextPixels; --pixels) {
        const QFont font = pictureFont(pixels, bold);
        const QRectF needed = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        // Wrapping happens only between words, so one long word can still be wider than the box.
        if (needed.width() > box.width() || needed.height() > box.height())
            continue;
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        return true;
    }
    return false;
}

} // namespace Pictures_vst_kelta_keltb
