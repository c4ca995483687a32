// The editor's menus as the xcb platform draws them: the menu bar's titles
// read at a glance (plain grey letters, no coloured fringes, at least
// 4.5:1 against the bar), and a disabled entry looks disabled (dimmer
// words, no highlight under the pointer) beside a live one. The grabbed
// bar and menu are kept as bin/../gallery/menu_bar.png and menu_entries.png.
#include "framework/utilities/MenuStyle.h"
#include "framework/utilities/tests/integration/Gallery.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

double luminance(QRgb colour)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The words drawn in a place over its ground (the colour at its top left).
struct Words {
    QRgb ground = 0;
    int ink = 0;         // pixels other than the ground
    int readable = 0;    // of those, pixels at 4.5:1 or more against the ground: the
                         // strokes of smoothed letters, at least a third of their ink
    int coloured = 0;    // of those, pixels of no grey (a fringe of red, green or blue)
    double strongest = 1; // the contrast of the most distinct pixel
    int height = 0;      // rows holding ink
};

Words wordsIn(const QImage& image, const QRect& place)
{
    Words words;
    const QRect inside = place.intersected(image.rect());
    words.ground = image.pixel(inside.topLeft());
    int top = inside.bottom() + 1;
    int bottom = inside.top() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double seen = contrast(pixel, words.ground);
            if (seen < 1.2)
                continue;
            ++words.ink;
            words.readable += seen >= 4.5 ? 1 : 0;
            const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                               std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            words.coloured += spread > 24 ? 1 : 0;
            words.strongest = std::max(words.strongest, seen);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    words.height = words.ink > 0 ? bottom - top + 1 : 0;
    return words;
}

class MenusOnX : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        for (const char* title : {"&File", "&Edit", "&Bulk", "&Help"}) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
            setMenuStyle(&style, menu);
            menus.push_back(menu);
        }
        setMenuStyle(&style, window.menuBar());
        live = menus[0]->addAction(QStringLiteral("&Open...\tCtrl+O"));
        dead = menus[0]->addAction(QStringLiteral("&Save\tCtrl+S"));
        dead->setEnabled(false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    CMenuStyle style;
    QMainWindow window;
    std::vector<QMenu*> menus;
    QAction* live = nullptr;
    QAction* dead = nullptr;
};

TEST_F(MenusOnX, TheMenuBarsTitlesReadAtAGlance)
{
    QMenuBar& bar = *window.menuBar();
    const QImage grabbed = bar.grab().toImage();
    ASSERT_TRUE(grabbed.save(UtilitiesTest::gallery().filePath(QStringLiteral("menu_bar.png"))));
    for (QMenu* menu : menus) {
        SCOPED_TRACE(menu->title().toStdString());
        const Words words = wordsIn(grabbed, bar.actionGeometry(menu->menuAction()));
        ASSERT_GT(words.ink, 0) << "no title drawn";
        EXPECT_GE(words.readable * 3, words.ink) << "the letters are dim against the bar";
        EXPECT_EQ(words.coloured, 0) << "the letters have coloured fringes";
        EXPECT_GE(words.height, 8) << "the letters are too small to read at a glance";
    }
}

TEST_F(MenusOnX, ADisabledEntryLooksDisabledBesideALiveOne)
{
    QMenu& menu = *menus[0];
    menu.popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    struct Case {
        const char* what;
        QAction* hovered;
    } cases[] = {{"nothing under the pointer", nullptr}, {"the disabled entry under the pointer", dead}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hovered != nullptr)
            QTest::mouseMove(&menu, menu.actionGeometry(c.hovered).center());
        QCoreApplication::processEvents();
        const QImage grabbed = menu.grab().toImage();
        if (c.hovered == dead) {
            ASSERT_TRUE(grabbed.save(UtilitiesTest::gallery().filePath(QStringLiteral("menu_entries.png"))));
        }
        const QRect liveRow = menu.actionGeometry(live);
        const QRect deadRow = menu.actionGeometry(dead);
        // The words only: from the text's column to the row's middle.
        auto wordsOf = [](const QRect& row) { return QRect(row.left() + 25, row.top() + 2, row.width() / 2, row.height() - 4); };
        const Words liveWords = wordsIn(grabbed, wordsOf(liveRow));
        const Words deadWords = wordsIn(grabbed, wordsOf(deadRow));
        ASSERT_GT(liveWords.ink, 0);
        ASSERT_GT(deadWords.ink, 0) << "the disabled entry shows no words";
        EXPECT_GE(liveWords.readable * 3, liveWords.ink) << "the live entry is dim";
        EXPECT_EQ(deadWords.ground, liveWords.ground) << "the disabled entry is highlighted";
        EXPECT_GE(deadWords.strongest, 1.8) << "the disabled entry cannot be read at all";
        EXPECT_LE(deadWords.strongest * 2, liveWords.strongest) << "the disabled entry is as bright as the live one";
        EXPECT_EQ(deadWords.readable, 0) << "parts of the disabled entry are as distinct as live words";
    }
    menu.hide();
}

} // namespace
