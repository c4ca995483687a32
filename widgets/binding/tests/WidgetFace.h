#pragma once

// Reading what a widget draws in a test: its face alone (no window
// background, no parent behind it) and colours under antialiasing.
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdlib>

namespace WidgetTest {

// The widget's face on a transparent picture of its size.
inline QImage faceOf(QWidget& widget)
{
    QImage face(widget.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    widget.render(&face, QPoint(), QRegion(), QWidget::DrawChildren);
    return face.convertToFormat(QImage::Format_ARGB32);
}

// The expected colour, whatever share of the pixel an antialiased line
// covers (the share's rounding moves a channel by a little).
inline bool looksLike(const QColor& seen, const QColor& expected)
{
    return seen.alpha() > 60 && std::abs(seen.red() - expected.red()) <= 3 &&
           std::abs(seen.green() - expected.green()) <= 3 && std::abs(seen.blue() - expected.blue()) <= 3;
}

} // namespace WidgetTest
