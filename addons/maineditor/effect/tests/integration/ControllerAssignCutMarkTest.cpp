// A foot-switch value too long for its place ("octave reset"), as a person
// sees it on an X server: cut, it ends in a mark that reads as a mark (dots
// on the line), not as letters. The grabbed page is kept as
// bin/../gallery/controller_assign_cut_value.png.
#include "addons/maineditor/effect/tests/ControllerAssignPage.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ControllerAssignCutMark, ACutFootSwitchValueEndsInDotsOnItsLine)
{
    EffectPageTest::ControllerAssignPage shown;
    QWidget& page = shown.page;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto* text = shown.control("textFS");
    ASSERT_NE(text, nullptr);
    shown.setFootSwitch(100); // "octave reset"
    const QImage grabbed = page.grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    ASSERT_TRUE(grabbed.save(folder.filePath(QStringLiteral("controller_assign_cut_value.png"))));

    const QRect place = text->geometry();
    const int ground = qGray(grabbed.pixel(place.topLeft()));
    auto ink = [&](int x, int y) { return std::abs(qGray(grabbed.pixel(x, y)) - ground) >= 70; };
    int last = -1;
    int textTop = place.bottom() + 1;
    int textBottom = place.top() - 1;
    for (int x = place.left(); x <= place.right(); ++x)
        for (int y = place.top(); y <= place.bottom(); ++y)
            if (ink(x, y)) {
                last = x;
                textTop = std::min(textTop, y);
                textBottom = std::max(textBottom, y);
            }
    ASSERT_GE(last, 0) << "no words drawn";
    // The end of the cut text: its last four columns hold the mark's last
    // dot, low and flat; a letter there (an "l", an "f") rises higher.
    int markTop = place.bottom() + 1;
    for (int x = last - 3; x <= last; ++x)
        for (int y = place.top(); y <= place.bottom(); ++y)
            if (ink(x, y))
                markTop = std::min(markTop, y);
    EXPECT_GE(textBottom - textTop, 4) << "the words are too small to tell a mark from letters";
    EXPECT_LE(textBottom - markTop, 2) << "the text ends in a tall glyph, not in a cut mark";
}

} // namespace
