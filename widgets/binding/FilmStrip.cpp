/*
 * Splits a strip into equal cells and copies one out; cellRect() checks the indices for cell().
 */
#include "widgets/binding/FilmStrip.h"

namespace Widgets_vst_kelta_keltb {

QSize FilmStrip::cellSize() const
{
    if (isNull())
        return {};
    return {m_strip.width() / columns(), m_strip.height() / m_rows};
}

QRect FilmStrip::cellRect(int row, int column) const
{
    if (isNull() || row < 0 || row >= m_rows || column < 0 || column >= columns())
        return {};
    const QSize size = cellSize();
    return {QPoint(column * size.width(), row * size.height()), size};
}

QPixmap FilmStrip::cell(int row, int column) const
{
    const QRect rect = cellRect(row, column);
    // The check is needed: QPixmap::copy() given an empty rectangle would copy the whole strip.
    return rect.isEmpty() ? QPixmap() : m_strip.copy(rect);
}

} // namespace Widgets_vst_kelta_keltb
