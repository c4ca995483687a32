// Key blocking of panels under a mask, and filters on whole widget trees.
#include "addons/maineditor/screens/KeyBlocking.h"

#include <QObject>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

using MainEditor_vst_kelta_keltb::disableKeyEvent;
using MainEditor_vst_kelta_keltb::eventFilterInstall;

// Notes the objects whose events it sees first.
class KeyBlockingProbe : public QObject {
public:
    bool filters(QWidget* widget)
    {
        seen.clear();
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(widget, &event);
        return seen.count(widget) == 1;
    }
    std::set<QObject*> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::User)
            seen.insert(watched);
        return false;
    }
};

// A 300 by 200 panel: a strip (0, 0, 100, 200) with a button inside, and a
// box (150, 0, 100, 50) that lies outside a mask of x 0-119.
struct KeyBlockingPanel {
    KeyBlockingPanel()
    {
        panel.setGeometry(0, 0, 300, 200);
        strip->setGeometry(0, 0, 100, 200);
        button->setGeometry(10, 150, 30, 20);
        box->setGeometry(150, 0, 100, 50);
    }
    QWidget panel;
    QWidget* strip = new QWidget(&panel);
    QWidget* button = new QWidget(strip);
    QWidget* box = new QWidget(&panel);
};

TEST(KeyBlockingTest, ANullRectangleBlocksThePanelAndEveryWidgetInIt)
{
    KeyBlockingPanel p;
    KeyBlockingProbe probe;
    disableKeyEvent(&p.panel, true, QRect(), &probe);
    for (QWidget* widget : {&p.panel, p.strip, p.button, p.box})
        EXPECT_TRUE(probe.filters(widget));
    disableKeyEvent(&p.panel, false, QRect(), &probe);
    for (QWidget* widget : {&p.panel, p.strip, p.button, p.box})
        EXPECT_FALSE(probe.filters(widget));
}

TEST(KeyBlockingTest, AMaskBlocksWhatLiesWhollyUnderItAndLeavesThePanelAndTheRest)
{
    KeyBlockingPanel p;
    KeyBlockingProbe probe;
    disableKeyEvent(&p.panel, true, QRect(0, 0, 120, 200), &probe);
    EXPECT_TRUE(probe.filters(p.strip));
    EXPECT_TRUE(probe.filters(p.button));
    EXPECT_FALSE(probe.filters(p.box));
    EXPECT_FALSE(probe.filters(&p.panel)) << "the mask does not contain the panel";
    // An exemption afterwards gives a widget under the mask its keys back.
    disableKeyEvent(p.button, false, QRect(), &probe);
    EXPECT_FALSE(probe.filters(p.button));
}

// Random trees of widgets, each inside its parent, under random masks: a
// descendant of the panel loses its key input exactly when it lies wholly
// under the mask, however deep it sits, and gets it back when the mask goes.
TEST(KeyBlockingTest, AWidgetOfAnyDepthIsBlockedExactlyWhenItLiesWhollyUnderTheMask)
{
    std::mt19937 random(20261229);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 60; ++round) {
        QWidget panel;
        panel.setGeometry(0, 0, 300, 200);
        std::vector<QWidget*> widgets{&panel};
        for (int i = 0; i < 12; ++i) {
            QWidget* parent = widgets[std::size_t(between(0, int(widgets.size()) - 1))];
            const int width = between(1, parent->width());
            const int height = between(1, parent->height());
            auto* child = new QWidget(parent);
            child->setGeometry(between(0, parent->width() - width), between(0, parent->height() - height), width,
                               height);
            widgets.push_back(child);
        }
        const QRect mask(between(0, 150), between(0, 100), between(1, 200), between(1, 150));
        KeyBlockingProbe probe;
        disableKeyEvent(&panel, true, mask, &probe);
        for (std::size_t i = 1; i < widgets.size(); ++i) {
            QWidget* widget = widgets[i];
            const QRect inPanel(widget->mapTo(&panel, QPoint(0, 0)), widget->size());
            EXPECT_EQ(probe.filters(widget), mask.contains(inPanel))
                << "round " << round << ", widget " << i << " at " << inPanel.x() << "," << inPanel.y() << " "
                << inPanel.width() << "x" << inPanel.height() << ", mask " << mask.x() << "," << mask.y() << " "
                << mask.width() << "x" << mask.height();
        }
        disableKeyEvent(&panel, false, mask, &probe);
        for (QWidget* widget : widgets)
            EXPECT_FALSE(probe.filters(widget)) << "round " << round;
    }
}

TEST(KeyBlockingTest, AFilterInstalledOnATreeSeesEveryWidgetOfIt)
{
    KeyBlockingPanel p;
    KeyBlockingProbe probe;
    eventFilterInstall(&p.panel, &probe);
    for (QWidget* widget : {&p.panel, p.strip, p.button, p.box})
        EXPECT_TRUE(probe.filters(widget));
    eventFilterInstall(nullptr, &probe);
}

} // namespace
