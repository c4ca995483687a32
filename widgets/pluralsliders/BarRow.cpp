/*
 * Works out the columns of a row of bars once, in the constructor, and answers later lookups by
 * searching the lists from the left. holdsColumn also accepts the column after a right edge, so
 * where two neighbours share a column the left one wins.
 */
#include "widgets/pluralsliders/BarRow.h"

#include <algorithm>

namespace Widgets_vst_kelta_keltb {

BarRow::BarRow(int count, QSize size, int gap, QPoint start, int rowWidth)
{
    for (int i = 0; i < count; ++i) {
        const QRect bar(QPoint((gap + size.width()) * i + start.x(), start.y()), size);
        m_bars.append(bar);
        m_reactions.append(bar.adjusted(-start.x(), 0, start.x(), 0));
    }
    int left = 0;
    const auto addDomain = [&](int right) {
        m_domains.append(QRect(QPoint(left, 0), QPoint(right, 0)));
        left = right + 1;
    };
    // Two bars of width 10 with gap 4, start x 2 and row width 30 give the domains 0..1, 2..11,
    // 12..15, 16..25 and 26..49.
    addDomain(start.x() - 1);
    for (int i = 0; i < count; ++i) {
        addDomain(m_bars[i].right());
        addDomain(i + 1 < count ? m_bars[i].right() + gap : 2 * size.width() + rowWidth - 1);
    }
}

int BarRow::domainOf(int x) const
{
    if (m_domains.isEmpty())
        return None;
    if (x < 0)
        return 0;
    for (int d = 0; d < m_domains.size(); ++d) {
        if (holdsColumn(m_domains[d], x))
            return d;
    }
    return x > m_domains.last().right() ? static_cast<int>(m_domains.size()) - 1 : None;
}

int BarRow::reactingBar(int x, int limit) const
{
    const int bars = std::min(limit, count());
    for (int i = 0; i < bars; ++i) {
        if (holdsColumn(m_reactions[i], x))
            return i;
    }
    return None;
}

int BarRow::barAt(const QPoint& point, int limit) const
{
    const int bars = std::min(limit, count());
    for (int i = 0; i < bars; ++i) {
        if (m_bars[i].contains(point))
            return i;
    }
    return None;
}

int BarRow::domainCentre(int domain) const
{
    // For columns 2..11 this is (2 + 1 + 11) / 2 = 7.
    const QRect& rect = m_domains[domain];
    return (rect.left() + 1 + rect.right()) / 2;
}

} // namespace Widgets_vst_kelta_keltb
