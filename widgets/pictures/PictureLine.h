#pragma once

// Words on one line of a picture, shaped once at ReferencePixels and then
// measured and drawn at any pixel size from that shape: the glyphs' places
// are the font's design advances, which scale with the size, and each
// size's glyphs are drawn from that size's own font, so they stay hinted
// and crisp (PictureTextStore keeps the lines and the sized fonts). Placed
// in a box as QPainter::drawText places one line: aligned on its advance
// and its ascent and descent, clipped to the box when it is larger. The
// thread that makes a line draws it.

#include "widgets_export.h"

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace Pictures_vst_kelta_keltb {

inline constexpr int ReferencePixels = 64;

// The picture font (pictureFont) at ReferencePixels, as the font database
// gives it to this thread: the font lines are shaped with.
WIDGETS_EXPORT QRawFont referenceFont(bool bold);

class WIDGETS_EXPORT PictureLine {
public:
    PictureLine(const QString& text, bool bold);

    bool isEmpty() const { return m_runs.isEmpty(); }

    // The room the words take along the line at the pixel size.
    double advance(int pixels) const;

    void draw(QPainter& painter, const QRectF& box, Qt::Alignment alignment, int pixels) const;

private:
    QList<QGlyphRun> m_runs;
    double m_advance = 0; // at ReferencePixels
};

} // namespace Pictures_vst_kelta_keltb
