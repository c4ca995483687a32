/*
 * Probes the shown pages for their pictures, colours, sizes and texts. Each test asks showPage for
 * a fresh page with its own fake memory, stops if none came back, and then reads pixels by widget
 * object name or looks up a child for its text. Expected colours and values are those the gallery
 * pages set up, so a change to a page's layout or values has to be matched here.
 */
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace GalleryTest;

TEST(Gallery, EveryPageIsShownAndSavedAsAPicture)
{
    for (const auto& entry : galleryPages()) {
        SCOPED_TRACE(entry.name);
        auto shown = showPage(entry.name);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(shown->page->size(), shown->picture.size());
        // The picture is loaded back from disk, which shows that the folder was made and the file
        // written; a failed save leaves a null image unless an older file is still there.
        const QImage saved(shown->file);
        ASSERT_FALSE(saved.isNull()) << shown->file.toStdString();
        EXPECT_EQ(shown->picture.size(), saved.size());
    }
}

TEST(Gallery, Hue120TurnsARedStripGreen)
{
    auto shown = showPage("Frames");
    ASSERT_NE(nullptr, shown);
    // Both strips are probed at the same inner point, so the only difference expected is the hue
    // turn: red at 0 degrees moves by 120 to green.
    EXPECT_EQ(QColor(Qt::red), shown->colourAt("redStrip", {30, 10}));
    EXPECT_EQ(QColor(Qt::green), shown->colourAt("turnedStrip", {30, 10}));
}

TEST(Gallery, TheExpressionElementWritesItsTextOnTheFocusFrame)
{
    auto shown = showPage("Frames");
    ASSERT_NE(nullptr, shown);
    const auto* label = shown->page->findChild<CExpress*>(QStringLiteral("framesLabel"));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(QStringLiteral("Frames"), label->text());
    // The label's geometry is relative to its parent, so it is moved by the frame's place on the
    // page to get picture coordinates.
    const QRect area = label->geometry().translated(shown->geometryOf("focusFrame").topLeft());
    int white = 0;
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Greys from 60 to 240 count for neither side, which keeps the soft edges of
            // antialiased letters out of both sums.
            const int grey = qGray(shown->picture.pixel(x, y));
            white += grey > 240 ? 1 : 0;
            dark += grey < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(white, dark) << "a white background";
    EXPECT_GT(dark, 20) << "with black letters on it";
}

TEST(Gallery, ARadioButtonIsFixedToIts40By20Picture)
{
    auto shown = showPage("Buttons");
    ASSERT_NE(nullptr, shown);
    for (const char* radio : {"radio0", "radio1", "radio2"}) {
        SCOPED_TRACE(radio);
        EXPECT_EQ(QSize(40, 20), shown->geometryOf(radio).size());
    }
    EXPECT_EQ(QColor(Qt::darkGray), shown->colourAt("radio0", {20, 10}));
    EXPECT_EQ(QColor(Qt::yellow), shown->colourAt("radio1", {20, 10})) << "the parameter holds 1";
    EXPECT_EQ(QColor(Qt::green), shown->colourAt("switch", {15, 10})) << "the switch is on";
}

TEST(Gallery, TheButtonRowShowsTheModelsMuteStatesAndTheNameEditorItsText)
{
    auto shown = showPage("Lists");
    ASSERT_NE(nullptr, shown);
    for (int button = 0; button < 8; ++button) {
        SCOPED_TRACE(button);
        const QColor expected = button == 2 || button == 5 ? QColor(Qt::yellow) : QColor(Qt::darkGray);
        // Buttons are 20 pixels apart from y 8, and the probe lies 6 pixels into each: button 2 is
        // read at 8 + 40 + 6 = 54.
        EXPECT_EQ(expected, shown->colourAt("muteButtons", {10, 8 + 20 * button + 6}));
    }
    const auto* name = shown->page->findChild<CNameEditor*>(QStringLiteral("nameEditor"));
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(QStringLiteral("Gallery"), name->text());
    EXPECT_EQ(QSize(160, 24), shown->geometryOf("nameEditor").size());
}
