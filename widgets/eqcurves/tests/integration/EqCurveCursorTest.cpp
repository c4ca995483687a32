// Drags on the master EQ curve on an X server of its own: the bitmap cursors
// of a drag go on the application's override-cursor stack and come off it
// again, leaving what others pushed.
#include "widgets/binding/tests/BoundWidgetFixture.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/eqcurves/tests/MasterPageCurve.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

// Registered during static initialisation, so gtest sets it up before the first test runs; gtest
// owns and deletes the object.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new XcbAppServerEnvironment);

constexpr short kCursorEqElement = 9;

class CursorCurve : public testing::Test {
protected:
    void SetUp() override
    {
        QStringList parts;
        for (int band = 0; band < 5; ++band) {
            for (int field = 0; field < 4; ++field) {
                QString const name = addressOf(QStringLiteral("CursorEq/P%1_%2").arg(band).arg(field));
                // The fields are numbered in one run: band 2, field 1 has index 2 * 4 + 1 = 9 and
                // starts at 10 + 12 * 2 = 34.
                api.name(name, kCursorEqElement, short(band * 4 + field));
                api.values[{kCursorEqElement, short(band * 4 + field), 0}] = field == 1 ? 10 + 12 * band : 64;
                parts << name;
            }
        }
        setMasterPageCurve(curve);
        curve.setNamedAddress(parts.join(QLatin1Char(';')));
        // findChildren sees only notifiers that exist by now, so this loop has to stay after
        // setNamedAddress.
        for (auto* notifier : curve.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>())
            api.MAPI_assignServerChannel(notifier, 0);
        api.MAPI_assignServerChannel(&curve, 0);
        curve.show();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&curve));
        curve.updateErasePixmap();
        curve.flushErasePixmap(true);
    }

    void TearDown() override
    {
        // The override stack belongs to the whole application, so cursors left by a failed test
        // would leak into the next one. Each call pops one entry.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    // An empty stack reads as ArrowCursor, which matches neither shape the test expects, so one
    // pop too many shows up as a failure.
    static Qt::CursorShape overrideShape()
    {
        return QGuiApplication::overrideCursor() != nullptr ? QGuiApplication::overrideCursor()->shape()
                                                            : Qt::ArrowCursor;
    }

    // Declared before the curve, so it is destroyed after it.
    FakeMemAPI api;
    CMasterEqCurve curve;
};

} // namespace

TEST_F(CursorCurve, ADragShowsBitmapCursorsAndLeavesTheStackAsItFoundIt)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // another widget's
    QPoint const handle = curve.handleRect(1).center() + QPoint(1, 3);
    struct Step {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QPoint move;
    };
    for (Step step : {Step{"free drag", Qt::NoModifier, {6, -6}}, Step{"Shift drag", Qt::ShiftModifier, {8, 1}},
                      Step{"Q drag", Qt::AltModifier, {0, -8}}}) {
        // Read afresh for each step, because the drag before may have moved the handle.
        QPoint const start = curve.handleRect(1).center() + QPoint(1, 3);
        QTest::mouseMove(&curve, start);
        QTest::mousePress(&curve, Qt::LeftButton, step.modifiers, start);
        EXPECT_EQ(overrideShape(), Qt::BitmapCursor) << step.what;
        QTest::mouseMove(&curve, start + step.move);
        QTest::mouseMove(&curve, start + step.move * 2);
        EXPECT_EQ(overrideShape(), Qt::BitmapCursor) << step.what;
        // The point lies below the graph area, whose bottom is 88, but still inside the widget's
        // height of 100.
        QTest::mouseRelease(&curve, Qt::LeftButton, step.modifiers, QPoint(200, 97));
        EXPECT_EQ(overrideShape(), Qt::WaitCursor) << step.what << ": released away from the handles";
        curve.flushErasePixmap(true);
    }
    // Guards against an empty pass: presses that missed the handle would leave it where it was.
    EXPECT_NE(curve.handleRect(1).center() + QPoint(1, 3), handle) << "the drags moved the band";
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
