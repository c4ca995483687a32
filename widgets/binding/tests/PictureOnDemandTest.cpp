// A widget awaits one picture at its paint: a later one replaces it, it can
// be given at once or dropped, and none of that touches the picture the
// widget awaits from the pointer.
#include "widgets/binding/PictureOnDemand.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using namespace Pictures_vst_kelta_keltb;

// AwaitPointer and Enter work on the pointer's give, the other steps on the paint's; GiveNow and
// Drop must leave a pointer give waiting.
enum Step { AwaitA, AwaitB, AwaitPointer, GiveNow, Drop, Paint, Enter };

TEST(PictureOnDemand, OnePictureAwaitedAtPaintReplacedGivenNowOrDropped)
{
    struct Case {
        std::initializer_list<Step> steps;
        const char* given; // the gives run, in order
        const char* reason;
    };
    // In the last case B takes A's place, GiveNow runs B, and P still waits until Enter, which
    // makes "BP".
    const Case cases[] = {
        {{AwaitA, Paint, Paint}, "A", "given at the first paint only"},
        {{AwaitA, AwaitB, Paint}, "B", "a later give replaces one still awaited, which never runs"},
        {{AwaitA, GiveNow, Paint, GiveNow}, "A", "given now, then neither at the paint nor again"},
        {{AwaitA, Drop, Paint, GiveNow}, "", "a dropped give never runs"},
        {{GiveNow, Drop, Paint}, "", "nothing awaited: nothing to give or drop"},
        {{AwaitA, Paint, AwaitB, GiveNow}, "AB", "a give after the first paint awaits the next one"},
        {{AwaitPointer, AwaitA, Drop, Enter}, "P", "dropping the paint's give keeps the pointer's"},
        {{AwaitPointer, AwaitA, AwaitB, GiveNow, Enter}, "BP", "replacing the paint's give keeps the pointer's"},
    };
    for (const Case& c : cases) {
        QWidget widget;
        // The widget needs an area: grab() on an empty one would paint nothing, and the Paint step
        // would give nothing.
        widget.resize(10, 10);
        std::string given;
        for (const Step step : c.steps) {
            switch (step) {
            // The give only appends its letter when it runs, so registering it leaves the string
            // unchanged.
            case AwaitA: giveAtFirstPaint(&widget, [&given] { given += 'A'; }); break;
            case AwaitB: giveAtFirstPaint(&widget, [&given] { given += 'B'; }); break;
            case AwaitPointer: giveAtFirstPointer(&widget, [&given] { given += 'P'; }); break;
            case GiveNow: giveAwaitedNow(&widget); break;
            case Drop: dropAwaited(&widget); break;
            // grab() paints synchronously into a pixmap, so the widget gets its paint without
            // being shown.
            case Paint: widget.grab(); break;
            case Enter: {
                // The enter event goes straight to the widget and is handled before sendEvent
                // returns, wherever the real pointer stands.
                QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(&widget, &event);
                break;
            }
            }
        }
        // One comparison catches a give that is missing, run twice or out of order.
        EXPECT_EQ(c.given, given) << c.reason;
    }
}

} // namespace
