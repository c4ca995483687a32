// A form's controls in reading order for Tab: row by row from the top and
// each row from the left, whatever order they were made in, and together
// where the form stands among the window's other controls.
#include "widgets/binding/ReadingOrder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

using Widgets_vst_kelta_keltb::arrangeInReadingOrder;

QWidget* control(QWidget* parent, const QString& name, QPoint at)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setGeometry(QRect(at, QSize(20, 10)));
    return widget;
}

// The names of the controls Tab reaches from the window on, once round.
QStringList tabChain(QWidget& window)
{
    QStringList names;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            names << widget->objectName();
    return names;
}

} // namespace

TEST(ReadingOrder, TabReadsAFormRowByRowFromTheLeftWhateverOrderItWasMadeIn)
{
    // Places in reading order: a row may stand a few pixels out of line.
    const QPoint places[] = {{10, 2}, {60, 0}, {110, 4}, {5, 30}, {70, 31}, {30, 60}, {90, 58}};
    std::vector<int> made(std::size(places));
    std::iota(made.begin(), made.end(), 0);
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(made.begin(), made.end(), random);
        QWidget window;
        control(&window, QStringLiteral("before"), {0, 200});
        auto* form = new QWidget(&window);
        form->setGeometry(0, 0, 200, 100);
        auto* inner = new QWidget(form);
        inner->setGeometry(0, 50, 200, 50);
        for (int index : made) {
            // The lowest row stands on a frame of its own inside the form.
            QWidget* parent = places[index].y() >= 50 ? inner : form;
            control(parent, QString::number(index), places[index] - parent->mapTo(&window, QPoint(0, 0)));
        }
        control(&window, QStringLiteral("after"), {0, 220});
        arrangeInReadingOrder(*form);
        EXPECT_EQ(tabChain(window).join(QLatin1Char(' ')), QStringLiteral("before 0 1 2 3 4 5 6 after"));
    }
}

TEST(ReadingOrder, TheTabKeyFollowsTheArrangedOrder)
{
    QWidget window;
    window.resize(200, 100);
    QWidget* right = control(&window, QStringLiteral("right"), {100, 0});
    QWidget* left = control(&window, QStringLiteral("left"), {0, 0});
    QWidget* below = control(&window, QStringLiteral("below"), {0, 40});
    arrangeInReadingOrder(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    left->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->hasFocus(); }));
    for (QWidget* next : {right, below, left}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }
}
