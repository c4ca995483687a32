#pragma once

#include "widgets_export.h"

#include <QPixmap>
#include <QRect>

namespace Widgets_vst_kelta_keltb {

// A film strip: one picture holding a widget's pictures in a grid, one row
// per state and one column per category. Cells are the strip's size divided
// by the counts (integer division: leftover pixels are never shown). No
// rows gives no cells; no columns counts as one column.
class WIDGETS_EXPORT FilmStrip {
public:
    FilmStrip() = default;
    FilmStrip(const QPixmap& strip, int rows, int columns = 1)
        : m_strip(strip), m_rows(rows), m_columns(columns)
    {
    }

    bool isNull() const { return m_strip.isNull() || m_rows <= 0; }
    int rows() const { return m_rows; }
    QSize cellSize() const;
    // The rectangle of a cell in the strip; null outside the grid.
    QRect cellRect(int row, int column = 0) const;
    // The picture of a cell; null outside the grid.
    QPixmap cell(int row, int column = 0) const;

private:
    int columns() const { return m_columns > 0 ? m_columns : 1; }

    QPixmap m_strip;
    int m_rows = 0;
    int m_columns = 1;
};

} // namespace Widgets_vst_kelta_keltb
