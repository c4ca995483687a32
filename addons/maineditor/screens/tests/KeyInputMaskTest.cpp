// The window's key mask as the widgets under it meet it: keys sent to a
// masked widget never reach it, and reach it again once it is given back.
#include "addons/maineditor/screens/KeyInputMask.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using MainEditor_vst_kelta_keltb::KeyInputMask;

class KeyCounter : public QWidget {
public:
    using QWidget::QWidget;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void keyReleaseEvent(QKeyEvent*) override { ++keys; }
};

// Returns 2 for a widget that gets its keys, one press and one release, and 0 for a masked one.
// The counter starts from zero on each call, so calls do not add up.
int keysReaching(KeyCounter& widget)
{
    widget.keys = 0;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &key);
    }
    return widget.keys;
}

TEST(KeyInputMaskTest, KeysSentToAMaskedWidgetNeverReachItUntilItIsGivenBack)
{
    KeyCounter panel;
    panel.setGeometry(0, 0, 200, 100);
    auto* under = new KeyCounter(&panel);
    under->setGeometry(10, 10, 40, 40);
    auto* beside = new KeyCounter(&panel);
    beside->setGeometry(150, 10, 40, 40);
    KeyInputMask mask;

    // The mask spans 0-99 both ways. The first child ends at x and y 49 and lies wholly inside;
    // the second starts at x 150 and lies outside.
    mask.disableKeyEvent(&panel, true, QRect(0, 0, 100, 100));
    EXPECT_EQ(keysReaching(*under), 0);
    EXPECT_EQ(keysReaching(*beside), 2);
    EXPECT_EQ(keysReaching(panel), 2) << "the mask does not cover the panel";

    mask.disableKeyEvent(&panel, false, QRect(0, 0, 100, 100));
    EXPECT_EQ(keysReaching(*under), 2);
}

// Nothing gives the keys back explicitly: the mask's destructor, run at the inner brace, has to do
// it. The null rectangle masks the widget itself.
TEST(KeyInputMaskTest, AWidgetOutlivingTheMaskGetsItsKeysBack)
{
    KeyCounter widget;
    {
        KeyInputMask mask;
        mask.disableKeyEvent(&widget, true, QRect());
        EXPECT_EQ(keysReaching(widget), 0);
    }
    EXPECT_EQ(keysReaching(widget), 2);
}

} // namespace
