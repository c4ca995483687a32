#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include <gtest/gtest.h>

using namespace GalleryTest;

TEST(KeyboardsGallery, TheInstrumentsNoteLightsMiddleCInThePanelsKeyColour)
{
    auto shown = showPage("Keyboards");
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(shown->geometryOf("keyboardInstrument").size(), QSize(677, 59));
    // Middle C's lower part runs from x 299 to 311; D beside it stays white.
    EXPECT_EQ(shown->colourAt("keyboardInstrument", {305, 43}), QColor(255, 0, 30));
    EXPECT_EQ(shown->colourAt("keyboardInstrument", {305, 20}), QColor(255, 0, 30));
    EXPECT_EQ(shown->colourAt("keyboardInstrument", {318, 43}), QColor(Qt::white));
    EXPECT_EQ(shown->colourAt("keyboardInstrument", {299, 43}), QColor(160, 160, 160)) << "the key's edge shows";
    EXPECT_EQ(shown->colourAt("keyboardInstrument", {312, 20}), QColor(Qt::black)) << "an unlit black key";
}

TEST(KeyboardsGallery, TheChosenDrumKeysShowInTheDialogsColour)
{
    auto shown = showPage("Keyboards");
    ASSERT_NE(nullptr, shown);
    // C2 (note 36) starts at x 117; C3 (note 48) at x 208 is not chosen.
    EXPECT_EQ(shown->colourAt("drumkeySelectKeyboard", {123, 43}), QColor(255, 102, 102));
    EXPECT_EQ(shown->colourAt("drumkeySelectKeyboard", {214, 43}), QColor(Qt::white));
}
