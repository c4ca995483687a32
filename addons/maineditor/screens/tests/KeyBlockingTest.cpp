// Key blocking of panels under a mask, and filters on whole widget trees.
#include "addons/maineditor/screens/KeyBlocking.h"

#include <QObject>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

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
