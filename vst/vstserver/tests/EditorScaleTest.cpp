// The scale the editor is drawn at on a desktop at 1x (the offscreen
// screen): a host's content scale above it is followed, the editor's size
// in the screen's pixels grows with it, rounded up, and a smaller factor
// leaves the desktop's.
#include "vst/vstserver/EditorScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using namespace VstServer_vst_kelta_keltb;

TEST(EditorScale, AHostsFactorAboveTheDesktopsIsFollowedAndNoneBelowIt)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    const struct {
        double factor;
        qreal ratio;
        QSize size; // of the editor's 1014 by 679
        const char* reason;
    } cases[] = {
        {1.0, 1.0, {1014, 679}, "the desktop's own scale"},
        {2.0, 2.0, {2028, 1358}, "a host at 2x"},
        {1.5, 1.5, {1521, 1019}, "a host at 1.5x: half pixels rounded up, so that nothing is cut"},
        {0.5, 1.0, {1014, 679}, "a host below the desktop: the words stay as large as the desktop makes them"},
        {1.25, 1.25, {1268, 849}, "a host at 1.25x after one below the desktop"},
        {1.0, 1.0, {1014, 679}, "a host at 1x: the desktop's scale again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        followHostScale(c.factor);
        EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), c.ratio);
        EXPECT_EQ(screenPixels(QSize(1014, 679)), c.size);
    }
}

} // namespace
