#include "widgets/binding/ReadingOrder.h"

#include <QWidget>

#include <algorithm>
#include <tuple>

namespace Widgets_vst_kelta_keltb {

namespace {

struct Placed {
    QWidget* control;
    QPoint at;
    int chain; // where it stood in the focus chain
    int row = 0;
};

// Orders the controls rows from the top, each from the left: from the top
// down, a control starts a row unless it stands within a row's height
// below the row's first control.
void intoRows(std::vector<Placed>::iterator first, std::vector<Placed>::iterator last)
{
    if (first == last)
        return;
    std::stable_sort(first, last, [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    int rowTop = first->at.y();
    int row = 0;
    for (auto control = first; control != last; ++control) {
        if (control->at.y() - rowTop >= ReadingRowHeight) {
            rowTop = control->at.y();
            ++row;
        }
        control->row = row;
    }
    std::stable_sort(first, last, [](const Placed& a, const Placed& b) {
        return std::make_tuple(a.row, a.at.x()) < std::make_tuple(b.row, b.at.x());
    });
}

} // namespace

void arrangeInReadingOrder(QWidget& root)
{
    std::vector<Placed> placed;
    int chain = 0;
    for (QWidget* widget = root.nextInFocusChain(); widget != &root; widget = widget->nextInFocusChain(), ++chain)
        if (root.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            placed.push_back({widget, widget->mapTo(&root, QPoint(0, 0)), chain});
    if (placed.size() < 2)
        return;
    QWidget* before = std::min_element(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
                          return a.chain < b.chain;
                      })->control->previousInFocusChain();
    // The shown controls make the rows a person reads; the hidden ones
    // follow in rows of their own, so that none of them splits or joins
    // the rows of what is shown.
    const auto hiddenFrom =
        std::stable_partition(placed.begin(), placed.end(), [&root](const Placed& p) { return p.control->isVisibleTo(&root); });
    intoRows(placed.begin(), hiddenFrom);
    intoRows(hiddenFrom, placed.end());
    for (const Placed& next : placed) {
        QWidget::setTabOrder(before, next.control);
        before = next.control;
    }
}

} // namespace Widgets_vst_kelta_keltb
