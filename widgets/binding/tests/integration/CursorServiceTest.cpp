// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "widgets/binding/CursorService.h"

#include "widgets/binding/tests/integration/XcbAppServerEnvironment.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Widgets_vst_kelta_keltb;

namespace {

// Initialising this constant registers the environment before the tests run; GoogleTest owns the
// object and deletes it.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

} // namespace

TEST(QtCursorService, AWidgetLeavesTheOverrideCursorStackAsItFoundIt)
{
    ASSERT_EQ(nullptr, QGuiApplication::overrideCursor());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        OverrideCursor holder;
        // Nothing has been pushed through this holder yet, so its pop() must not take off the wait
        // cursor set outside it.
        holder.pop();
        ASSERT_NE(nullptr, QGuiApplication::overrideCursor());
        EXPECT_EQ(Qt::WaitCursor, QGuiApplication::overrideCursor()->shape());
        holder.push(QCursor(Qt::SizeVerCursor));
        EXPECT_EQ(Qt::SizeVerCursor, QGuiApplication::overrideCursor()->shape());
    }
    // The holder went out of scope with its cursor still pushed; its destructor must take off that
    // one entry and leave the wait cursor on top.
    ASSERT_NE(nullptr, QGuiApplication::overrideCursor());
    EXPECT_EQ(Qt::WaitCursor, QGuiApplication::overrideCursor()->shape());
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
}

TEST(QtCursorService, ThePointerMovesWhereItIsWarpedAndABlankCursorComesOff)
{
    QWidget widget;
    widget.resize(200, 200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QPoint target = widget.mapToGlobal(QPoint(50, 60));
    cursorService().warpPointer(target);
    // The X server carries out the warp asynchronously, so the position is polled while events
    // run, until it matches or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursorService().pointerPosition() == target; }));

    cursorService().setBlankCursor(widget, true);
    EXPECT_EQ(Qt::BlankCursor, widget.cursor().shape());
    cursorService().setBlankCursor(widget, false);
    EXPECT_EQ(Qt::ArrowCursor, widget.cursor().shape());
}
