/*
 * Draws menu parts through CMenuStyle into small off-screen images and compares single pixels with
 * the expected colours. The fixture supplies the style, an item option with a fixed rectangle and
 * font, and a search for a colour within an area. Tests change that option or the style's hue,
 * render, then read the image back. Text is looked for by colour within an area, while highlights,
 * boxes and lines are probed at exact coordinates. The last test applies the style to a real QMenu
 * and checks the style and font it ends up with.
 */
#include "framework/utilities/MenuStyle.h"
#include "framework/utilities/HueConversion.h"
#include "framework/utilities/Language.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Columns run from 0 to 159 and rows from 0 to 23, because QRect's right() and bottom() name the
// last pixel inside.
constexpr QRect ItemRect(0, 0, 160, 24);

class MenuStyleTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with a newly constructed
    // style; within a test, a changed hue stays in force for the draws that follow.
    CMenuStyle style;

    static QStyleOptionMenuItem item(QStyle::State state, const QString& text = "WWW")
    {
        QStyleOptionMenuItem option;
        option.rect = ItemRect;
        option.state = state;
        option.text = text;
        option.font = QFont("DejaVu Sans", 12);
        // Setting the font does not update the metrics, which are a separate member; they must
        // come from the same font because the separator test measures its text with them.
        option.fontMetrics = QFontMetrics(option.font);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        return option;
    }

    // Takes the option by reference to its base type, so the menu item fields are still there for
    // the style to reach through the pointer. The image starts transparent, so a pixel the style
    // leaves alone reads as 0 and not as a background colour.
    QImage draw(QStyle::ControlElement element, const QStyleOption& option) const
    {
        QImage image(ItemRect.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawControl(element, &option, &painter);
        return image;
    }

    // True as soon as one pixel in the area, borders included, equals the colour exactly.
    // QColor::rgb() has full alpha, so transparent pixels and the blended edges of smoothed glyphs
    // do not match; at least one fully covered pixel is needed.
    static bool holds(const QImage& image, const QRect& area, QColor colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == colour.rgb())
                    return true;
        return false;
    }
};

} // namespace

TEST_F(MenuStyleTest, ItemsShowTheirStateInHighlightAndText)
{
    // Columns 25 to 124 lie right of the check box, which ends at column 17, so only the label can
    // supply the colour.
    const QRect textArea(25, 2, 100, 20);
    struct Case {
        const char* what;
        QStyle::State state;
        int hue;
        QColor highlight;
        // Turning the hue by 120 degrees moves the hovered red (143, 67, 67) to green (67, 143,
        // 67), while the greys, having equal channels, stay the same. The state without
        // State_Enabled counts as disabled, and it wins over State_Selected.
        QColor text;
    } cases[] = {
        {"plain", QStyle::State_Enabled, 0, QColor(51, 51, 51), QColor(187, 187, 187)},
        {"hovered", QStyle::State_Enabled | QStyle::State_Selected, 0, QColor(143, 67, 67), Qt::white},
        {"pressed", QStyle::State_Enabled | QStyle::State_Sunken, 0, QColor(255, 102, 102), Qt::white},
        {"disabled", QStyle::State_None, 0, QColor(51, 51, 51), QColor(102, 102, 102)},
        {"disabled, hovered: no highlight", QStyle::State_Selected, 0, QColor(51, 51, 51), QColor(102, 102, 102)},
        {"hovered, hue 120", QStyle::State_Enabled | QStyle::State_Selected, 120, QColor(67, 143, 67),
         Qt::white},
        {"plain, hue 120", QStyle::State_Enabled, 120, QColor(51, 51, 51), QColor(187, 187, 187)},
    };
    for (const Case& c : cases) {
        style.colorConversionHue = c.hue;
        const QImage image = draw(QStyle::CE_MenuItem, item(c.state));
        EXPECT_EQ(image.pixel(0, 0), QColor(51, 51, 51).rgb()) << c.what;
        // Column 156 lies inside the highlight and column 159 outside it, so together with the
        // corner probe this shows that the highlight stops short of the item's edges.
        EXPECT_EQ(image.pixel(ItemRect.right() - 3, 12), c.highlight.rgb()) << c.what;
        EXPECT_EQ(image.pixel(ItemRect.right(), 12), QColor(51, 51, 51).rgb()) << c.what;
        EXPECT_TRUE(holds(image, textArea, c.text)) << c.what;
    }
}

TEST_F(MenuStyleTest, CheckBoxesAreDrawnForCheckableItemsWithoutIcons)
{
    // The box covers columns 9 to 17 and rows 7 to 15, so its middle is 9 + 4 = 13 and 7 + 4 = 11.
    const QPoint centre(13, 11); // the middle of the 9 x 9 box
    struct Case {
        QStyle::State state;
        bool checked;
        QColor centreColour;
    } cases[] = {
        {QStyle::State_Enabled, false, QColor(0x32, 0x32, 0x32)},
        {QStyle::State_Enabled, true, QColor(0xFF, 0x66, 0x66)},
        {QStyle::State_Enabled | QStyle::State_Sunken, false, QColor(0xFF, 0x66, 0x66)},
    };
    for (const Case& c : cases) {
        QStyleOptionMenuItem option = item(c.state);
        option.checkType = QStyleOptionMenuItem::NonExclusive;
        option.checked = c.checked;
        const QImage image = draw(QStyle::CE_MenuItem, option);
        EXPECT_EQ(image.pixel(centre), c.centreColour.rgb()) << c.checked;
        // The box's top left corner: grey around an empty box, and the same red as the middle when
        // the item is checked or pressed.
        EXPECT_EQ(image.pixel(9, 7),
                  QColor(c.centreColour == QColor(0x32, 0x32, 0x32) ? 0x727373 : 0xFF6666).rgb());
    }

    QStyleOptionMenuItem withIcon = item(QStyle::State_Enabled);
    withIcon.checkType = QStyleOptionMenuItem::NonExclusive;
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    withIcon.icon = QIcon(icon);
    const QImage image = draw(QStyle::CE_MenuItem, withIcon);
    // Column 13 of row 7 would be on the box's top edge; with an icon the frame's grey must be
    // missing there, and the icon's blue must show up in the left 20 columns instead.
    EXPECT_NE(image.pixel(centre.x(), 7), QColor(0x727373).rgb());
    EXPECT_TRUE(holds(image, QRect(0, 0, 20, 24), Qt::blue));
}

TEST_F(MenuStyleTest, SeparatorsDrawTheirTextThenALine)
{
    QStyleOptionMenuItem option = item(QStyle::State_Enabled, "");
    option.menuItemType = QStyleOptionMenuItem::Separator;
    // Integer division gives (0 + 23) / 2 = 11, the row the line is drawn on.
    const int middle = (ItemRect.top() + ItemRect.bottom()) / 2;
    QImage image = draw(QStyle::CE_MenuItem, option);
    EXPECT_EQ(image.pixel(5, middle), QColor(153, 153, 153).rgb());
    EXPECT_EQ(image.pixel(ItemRect.right() - 5, middle), QColor(153, 153, 153).rgb());
    // Without text the line starts at column 5, so column 4 still has the background.
    EXPECT_EQ(image.pixel(4, middle), QColor(51, 51, 51).rgb());

    option.text = "Edit";
    image = draw(QStyle::CE_MenuItem, option);
    // With text the line starts 10 pixels after the text's advance: an advance of 30 would put its
    // first pixel at column 40 and leave column 39 as background.
    const int lineStart = option.fontMetrics.horizontalAdvance("Edit") + 10;
    EXPECT_EQ(image.pixel(lineStart - 1, middle), QColor(51, 51, 51).rgb());
    EXPECT_EQ(image.pixel(lineStart, middle), QColor(153, 153, 153).rgb());
}

TEST_F(MenuStyleTest, TextsDropAmpersandsAndSpellBackspaceOut)
{
    EXPECT_EQ(CMenuStyle::visibleText("&Save"), "Save");
    // Both ampersands of a doubled pair go as well, leaving the two spaces around them; no literal
    // ampersand survives.
    EXPECT_EQ(CMenuStyle::visibleText("Mix && Match"), "Mix  Match");
    EXPECT_EQ(CMenuStyle::shortcutText("Ctrl+Backspace"), "Ctrl+Del (BS)");
    // The replacement is case-sensitive, so a lower-case name passes through unchanged.
    EXPECT_EQ(CMenuStyle::shortcutText("Ctrl+backspace"), "Ctrl+backspace");
    EXPECT_EQ(CMenuStyle::shortcutText("Ctrl+Z"), "Ctrl+Z");

    // An item with a shortcut column draws the same text as one without.
    const QImage plain = draw(QStyle::CE_MenuItem, item(QStyle::State_Enabled, "Delete"));
    // The tab splits the label from the shortcut. The first 60 columns must match the plain item
    // pixel for pixel, so neither the ampersand nor the shortcut may shift or mark the label; the
    // shortcut itself is looked for from column 70 to 157.
    QStyleOptionMenuItem tabbed = item(QStyle::State_Enabled, "&Delete\tCtrl+Backspace");
    tabbed.reservedShortcutWidth = 80;
    const QImage withShortcut = draw(QStyle::CE_MenuItem, tabbed);
    EXPECT_EQ(plain.copy(0, 0, 60, 24), withShortcut.copy(0, 0, 60, 24));
    EXPECT_TRUE(holds(withShortcut, QRect(70, 2, 88, 20), QColor(187, 187, 187)));
}

TEST_F(MenuStyleTest, MenuBarItemsAreBlackWhenSelectedAndAtLeast14High)
{
    const QImage selected =
        draw(QStyle::CE_MenuBarItem, item(QStyle::State_Enabled | QStyle::State_Selected, "File"));
    const QImage plain = draw(QStyle::CE_MenuBarItem, item(QStyle::State_Enabled, "File"));
    // Set only after the first two images are drawn, so the third shows that an unselected bar
    // item keeps its background colour whatever the hue.
    style.colorConversionHue = 200;
    const QImage turned = draw(QStyle::CE_MenuBarItem, item(QStyle::State_Enabled, "File"));
    EXPECT_EQ(selected.pixel(1, 1), QColor(0, 0, 0).rgb());
    EXPECT_EQ(plain.pixel(1, 1), MenuItemColor.rgb());
    EXPECT_EQ(turned.pixel(1, 1), MenuItemColor.rgb());
    EXPECT_TRUE(holds(plain, ItemRect, Qt::white));

    QStyleOptionMenuItem option = item(QStyle::State_Enabled, "File");
    // Heights of 5 and 14 must give the same size, which shows the lower one being raised.
    const QSize low = style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 5));
    const QSize high = style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 14));
    EXPECT_EQ(low, high);
}

TEST_F(MenuStyleTest, MenuFramesHaveAWhiteOutline)
{
    QStyleOption option;
    option.rect = QRect(0, 0, 10, 8);
    QImage image(10, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameMenu, &option, &painter);
    style.drawPrimitive(QStyle::PE_PanelMenuBar, &option, &painter); // fills over it
    // The painter has to let go of the image before begin() can be called on it again below.
    painter.end();
    EXPECT_EQ(image.pixel(0, 0), MenuItemColor.rgb());

    image.fill(Qt::transparent);
    painter.begin(&image);
    style.drawPrimitive(QStyle::PE_FrameMenu, &option, &painter);
    painter.end();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(9, 7), qRgb(255, 255, 255));
    // Still transparent inside, so the frame primitive draws an outline and does not fill.
    EXPECT_EQ(image.pixel(5, 4), 0u);
}

TEST_F(MenuStyleTest, MenusGetTheStyleAndTheMenuFontOfTheLanguage)
{
    QMenu menu;
    const QFont before = menu.font();
    // A null style leaves the menu untouched, font included.
    setMenuStyle<QMenu>(nullptr, &menu);
    EXPECT_NE(menu.style(), &style);
    EXPECT_EQ(menu.font(), before);

    setMenuStyle<QMenu>(&style, &menu);
    EXPECT_EQ(menu.style(), &style);
    // The bitmap family is not installed here: its stand-in, asked for by
    // the family first.
    EXPECT_EQ(menu.font().family(), "SOREL VJ font 8");
    // value(1) yields an empty string when there is no second family, so a missing fallback fails
    // the check without reading out of range.
    EXPECT_EQ(menu.font().families().value(1), "DejaVu Sans");
    EXPECT_EQ(menu.font().pixelSize(), 11);

    setIsLanguageJp(true);
    setMenuStyle<QMenu>(&style, &menu);
    // The language setting is not part of the fixture and would carry over to later tests, so it
    // is switched off as soon as the font has been chosen.
    setIsLanguageJp(false);
    EXPECT_EQ(menu.font().family(), "Osaka");
    EXPECT_EQ(menu.font().pixelSize(), 10);
}
