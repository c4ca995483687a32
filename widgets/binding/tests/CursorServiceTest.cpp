#include "widgets/binding/CursorService.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Widgets_vst_kelta_keltb;

namespace {

// A cursor service that keeps the override stack and the pointer to itself.
class RecordingCursorService : public CursorService {
public:
    QPoint pointerPosition() const override { return pointer; }
    void warpPointer(const QPoint& global) override { pointer = global; }
    void setBlankCursor(QWidget&, bool blank) override { blanked = blank; }
    void pushOverrideCursor(const QCursor& cursor) override { stack.push_back(cursor.shape()); }
    void popOverrideCursor() override
    {
        ASSERT_FALSE(stack.empty()) << "popped an override cursor nobody pushed";
        stack.pop_back();
    }

    QPoint pointer;
    bool blanked = false;
    std::vector<Qt::CursorShape> stack;
};

} // namespace

TEST(OverrideCursor, AHolderPopsOnlyTheCursorItPushed)
{
    RecordingCursorService service;
    const ScopedCursorService installed(service);
    service.stack.push_back(Qt::WaitCursor); // pushed by someone else
    {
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
    CursorService* const outside = &cursorService();
    RecordingCursorService first;
    {
        const ScopedCursorService installFirst(first);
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
