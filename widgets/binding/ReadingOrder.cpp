#include "widgets/binding/ReadingOrder.h"

#include <QWidget>

#include <algorithm>
#include <tuple>

namespace Widgets_vst_kelta_keltb {

void arrangeInReadingOrder(QWidget& root)
{
    struct Placed {
        QWidget* control;
        QPoint at;
        int chain; // where it stood in the focus chain
        int row = 0;
    };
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
    // From the top down, a control starts a row unless it stands within a
    // row's height below the row's first control.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    int rowTop = placed.front().at.y();
    int row = 0;
    for (Placed& control : placed) {
        if (control.at.y() - rowTop >= ReadingRowHeight) {
            rowTop = control.at.y();
            ++row;
        }
        control.row = row;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::make_tuple(a.row, a.at.x()) < std::make_tuple(b.row, b.at.x());
    });
    for (const Placed& next : placed) {
        QWidget::setTabOrder(before, next.control);
        before = next.control;
    }
}

} // namespace Widgets_vst_kelta_keltb
