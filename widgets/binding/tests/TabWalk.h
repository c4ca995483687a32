#pragma once

// Keys alone through a screen (a page, a dialog) on a real window: Tab
// from the screen's first control meets its controls in reading order,
// the drawn focus ring moving, and Shift+Tab goes back.
#include "widgets/binding/ReadingOrder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace TabWalk {

// Whether Tab passes the button: one of a group of which only one is on,
// and not the one on (arrows move along such a group).
inline bool passedInItsGroup(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return button != nullptr && button->isCheckable() && !button->isChecked() &&
           (button->autoExclusive() || (button->group() != nullptr && button->group()->exclusive()));
}

// The controls Tab reaches on the screen, in the order it reaches them:
// the screen's focus chain from its first control, its shown controls
// that take the focus by Tab.
inline std::vector<QWidget*> tabChainOf(QWidget& screen)
{
    std::vector<QWidget*> chain;
    for (QWidget* widget = screen.nextInFocusChain(); widget != &screen; widget = widget->nextInFocusChain()) {
        if (std::find(chain.begin(), chain.end(), widget) != chain.end())
            break;
        if (screen.isAncestorOf(widget) && widget->isVisibleTo(&screen) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !passedInItsGroup(*widget))
            chain.push_back(widget);
    }
    return chain;
}

// Tab goes through the screen's controls as the screen is read: rows from
// the top, each row from the left; a control standing less than a row's
// height below the top of a row's first control belongs to that row. The
// keys move the focus from the screen's first control on until it leaves
// the screen, the drawn focus ring moving with it, and Shift+Tab goes back.
inline void expectTabInReadingOrder(QWidget& screen)
{
    const std::vector<QWidget*> controls = tabChainOf(screen);
    ASSERT_GT(controls.size(), 1u) << "Tab reaches no controls";
    screen.window()->activateWindow();
    controls.front()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls.front()->hasFocus(); }));
    std::vector<QWidget*> reached{controls.front()};
    QImage before = screen.grab().toImage();
    while (reached.size() < controls.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !screen.isAncestorOf(focused) ||
            std::find(reached.begin(), reached.end(), focused) != reached.end())
            break;
        reached.push_back(focused);
        if (reached.size() <= 4) {
            QApplication::processEvents();
            const QImage after = screen.grab().toImage();
            EXPECT_NE(after, before) << "Tab " << reached.size() - 1 << " shows no change";
            before = after;
        }
    }
    // A control that selects what the screen shows (an effect block's
    // switch) may change the controls further on: the keys reach the
    // screen's controls up to where they leave it.
    EXPECT_GT(reached.size(), 1u) << "Tab leaves the screen at once";
    reached.back()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reached.back(), Qt::Key_Backtab, Qt::ShiftModifier);
    if (reached.size() > 1)
        EXPECT_EQ(QApplication::focusWidget(), reached[reached.size() - 2]) << "Shift+Tab goes back";

    std::vector<std::pair<QWidget*, QPoint>> byTop;
    for (QWidget* control : reached)
        byTop.emplace_back(control, control->mapTo(&screen, QPoint(0, 0)));
    std::stable_sort(byTop.begin(), byTop.end(), [](const auto& a, const auto& b) { return a.second.y() < b.second.y(); });
    QHash<QWidget*, std::pair<int, int>> rowAndLeft;
    int row = 0;
    int rowTop = byTop.front().second.y();
    for (const auto& [control, at] : byTop) {
        if (at.y() - rowTop >= Widgets_vst_kelta_keltb::ReadingRowHeight) {
            rowTop = at.y();
            ++row;
        }
        rowAndLeft.insert(control, {row, at.x()});
    }
    for (std::size_t i = 1; i < reached.size(); ++i) {
        const auto from = rowAndLeft.value(reached[i - 1]);
        const auto to = rowAndLeft.value(reached[i]);
        EXPECT_TRUE(from < to) << "Tab goes from " << reached[i - 1]->objectName().toStdString() << " (row "
                               << from.first << ", x " << from.second << ") to "
                               << reached[i]->objectName().toStdString() << " (row " << to.first << ", x "
                               << to.second << ")";
    }
}

} // namespace TabWalk
