#pragma once

// A cursor service that keeps the pointer and the override stack to itself,
// so that tests see warps and pushes without touching the screen.
#include "widgets/binding/CursorService.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace WidgetTest {

class RecordingCursorService : public Widgets_vst_kelta_keltb::CursorService {
public:
    QPoint pointerPosition() const override { return pointer; }
    void warpPointer(const QPoint& global) override
    {
        pointer = global;
        ++warps;
    }
    void setBlankCursor(QWidget&, bool blank) override { blanked = blank; }
    void pushOverrideCursor(const QCursor& cursor) override { stack.push_back(cursor.shape()); }
    void popOverrideCursor() override
    {
        ASSERT_FALSE(stack.empty()) << "popped an override cursor nobody pushed";
        stack.pop_back();
    }

    QPoint pointer;
    int warps = 0;
    bool blanked = false;
    std::vector<Qt::CursorShape> stack;
};

} // namespace WidgetTest
