/*
 * Checks that a cursor holder takes back its own push and no other, and that installed cursor
 * services nest. A ScopedCursorService routes calls to a RecordingCursorService, whose stack and
 * pointer position the tests then read.
 */
#include "widgets/binding/CursorService.h"
#include "widgets/binding/tests/RecordingCursorService.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Widgets_vst_kelta_keltb;

using WidgetTest::RecordingCursorService;

TEST(OverrideCursor, AHolderPopsOnlyTheCursorItPushed)
{
    RecordingCursorService service;
    const ScopedCursorService installed(service);
    service.stack.push_back(Qt::WaitCursor); // pushed by someone else
    {
        // The inner block ends the holder while the recording service is still installed, so the
        // destructor's pop shows in service.stack.
        OverrideCursor holder;
        holder.pop(); // a focus loss before any push
        EXPECT_EQ(1u, service.stack.size());
        holder.push(QCursor(Qt::SizeVerCursor));
        holder.push(QCursor(Qt::SizeVerCursor)); // a second press pushes nothing more
        EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::SizeVerCursor}), service.stack);
        holder.pop();
        holder.pop();
        EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor}), service.stack);
        holder.push(QCursor(Qt::BlankCursor));
    } // the destructor pops what is still pushed
    EXPECT_EQ((std::vector<Qt::CursorShape>{Qt::WaitCursor}), service.stack);
}

TEST(CursorService, AnInstalledServiceIsUsedUntilItsScopeEnds)
{
    // Taken before any installation, to compare with at the end.
    CursorService* const outside = &cursorService();
    RecordingCursorService first;
    {
        const ScopedCursorService installFirst(first);
        // Outlives the inner scope so that its pointer can still be read.
        RecordingCursorService second;
        {
            const ScopedCursorService installSecond(second);
            cursorService().warpPointer({40, 50});
        }
        EXPECT_EQ(QPoint(40, 50), second.pointer);
        EXPECT_EQ(&first, &cursorService());
    }
    EXPECT_EQ(outside, &cursorService());
}
