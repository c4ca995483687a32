#pragma once

#include "widgets_export.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace Widgets_vst_kelta_keltb {

// Where the bars of a row of vertical value bars lie, and the domains that
// tile the row from left to right: the gap before bar 0, bar 0, the gap
// after it, bar 1, ..., bar N - 1 and the last gap, which reaches past the
// widget. Domain 2k + 1 is bar k, even domains are gaps. Each bar reacts to
// the pointer within margin pixels beside it (the margin before the first
// bar); with the margin half the gap, the reaction rectangles tile the row.
class WIDGETS_EXPORT BarRow {
public:
    static constexpr int None = -1;

    BarRow() = default;
    // count bars of size, gap apart, the first at (margin, top); the last
    // gap reaches to x = 2 x bar width + rowWidth - 1.
    BarRow(int count, QSize size, int gap, QPoint start, int rowWidth);

    int count() const { return static_cast<int>(m_bars.size()); }
    const QRect& bar(int index) const { return m_bars[index]; }
    const QRect& reaction(int index) const { return m_reactions[index]; }

    // The domain that holds x: 0 left of the row, the last one right of it.
    int domainOf(int x) const;
    // The first of the first `limit` bars whose reaction rectangle's columns
    // (its right edge + 1 included) hold x, or None.
    int reactingBar(int x, int limit) const;
    // The first of the first `limit` bars that holds the point, edges
    // included, or None.
    int barAt(const QPoint& point, int limit) const;
    // The middle column of a domain.
    int domainCentre(int domain) const;

private:
    static bool holdsColumn(const QRect& rect, int x) { return rect.left() <= x && x <= rect.right() + 1; }

    QList<QRect> m_bars;
    QList<QRect> m_reactions;
    QList<QRect> m_domains;
};

} // namespace Widgets_vst_kelta_keltb
