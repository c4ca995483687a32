// Runs on an X server of its own: a drag across a shown window.
#include "widgets/buttonrows/CPluralButtons.h"

#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

// The initializer runs before main, so the environment is registered before any test starts; the
// test framework takes ownership of it.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new XcbAppServerEnvironment);

} // namespace

TEST(ButtonRowWindow, ADragAcrossAShownRowSwitchesTheButtonsItCrossesAndLeavesTheCursorAlone)
{
    FakeMemAPI api;
    QWidget window;
    auto* row = new CPluralButtons(&window, "elementSwitches");
    QPixmap strip(20, 24);
    strip.fill(Qt::darkGray);
    QPainter(&strip).fillRect(0, 12, 20, 12, Qt::yellow);
    row->setButtonImage(strip);
    row->setButtonCount(12);
    row->setSubImages(2);
    row->setStartButtonPoint({3, 3});
    row->setVertical(false);
    row->setButtonInterval(26);
    // Twelve buttons spaced 26 apart from x 3 need a width of 3 + 312 = 315.
    row->setGeometry(0, 0, 3 + 12 * 26, 20);
    QStringList addresses;
    for (int i = 0; i < 12; ++i) {
        addresses << addressOf(QStringLiteral("Element/Switch%1").arg(i));
        api.name(addresses.back(), 7, static_cast<short>(i));
    }
    row->setNamedAddress(addresses.join(QLatin1Char(';')));
    for (auto* notifier : row->findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>())
        api.MAPI_assignServerChannel(notifier, 0);
    api.MAPI_assignServerChannel(row, 0);
    window.resize(row->size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QCursor* cursorBefore = QGuiApplication::overrideCursor();

    // Button 3 begins at 3 + 78 = 81, so its point is x 92, y 12: the middle of a 20 by 12 cell,
    // moved by 1 and 3.
    const auto onButton = [](int index) { return QPoint(3 + 26 * index + 10 + 1, 3 + 6 + 3); };
    QTest::mousePress(row, Qt::LeftButton, {}, onButton(3));
    // One move jumps from button 3 to button 9; no event lands on 4 to 8, yet they must switch
    // too.
    QTest::mouseMove(row, onButton(9));
    QTest::mouseRelease(row, Qt::LeftButton, {}, onButton(9));

    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i >= 3 && i <= 9 ? 1 : 0, (api.values.value({7, static_cast<short>(i), 0})));
    }
    // Compares pointers, so a drag that left an override cursor behind would fail here.
    EXPECT_EQ(cursorBefore, QGuiApplication::overrideCursor());
}
