// The page of knobs, labels and value fields as the gallery harness shows
// it on the X server (and keeps it as gallery/Dials.png): what a person sees.
#include "widgets/gallery/DialsGalleryPage.h"
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/labels/CLabelDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using WidgetGallery::DialsPagePoints;

namespace {

class DialsGalleryPage : public testing::Test {
protected:
    void SetUp() override
    {
        shown = GalleryTest::showPage("Dials");
        ASSERT_NE(nullptr, shown);
        page = shown->page.get();
        picture = shown->picture;
    }

    QColor at(QPoint widget, QPoint inside) const { return picture.pixelColor(widget + inside); }

    std::unique_ptr<GalleryTest::ShownPage> shown;
    QWidget* page = nullptr;
    QImage picture;
};

} // namespace

TEST_F(DialsGalleryPage, EveryWidgetHasItsSizeOnThePage)
{
    EXPECT_EQ(DialsPagePoints::page, picture.size() / picture.devicePixelRatio());
    const struct {
        const char* className;
        QSize size;
    } expected[] = {{"CDial", {40, 40}},
                    {"CPopupDial", {40, 40}},
                    {"CLabelDisplay", {80, 20}},
                    {"CTextSlider", {60, 20}},
                    {"CSpinButton", {16, 32}}};
    for (const auto& e : expected) {
        const auto found =
            std::find_if(page->children().begin(), page->children().end(), [&](QObject* child) {
                return qstrcmp(child->metaObject()->className(), e.className) == 0;
            });
        ASSERT_NE(page->children().end(), found) << e.className;
        EXPECT_EQ(e.size, static_cast<QWidget*>(*found)->size()) << e.className;
    }
}

TEST_F(DialsGalleryPage, ColoursAtNamedPoints)
{
    // The disabled label is filled with the disabled grey, the enabled one with its colour.
    EXPECT_EQ(QColor(52, 54, 63), at(DialsPagePoints::disabledLabel, {3, 3}));
    EXPECT_EQ(QColor(20, 60, 120), at(DialsPagePoints::label, {3, 3}));
    // The dial at its maximum points to the lower right: the pointer's colour there, the disc at the lower
    // left.
    const QColor pointer = at(DialsPagePoints::dial, {25, 28});
    EXPECT_TRUE(pointer.red() > 200 && pointer.green() > 150 && pointer.blue() < 100)
        << pointer.name().toStdString();
    EXPECT_EQ(QColor(70, 70, 80), at(DialsPagePoints::dial, {12, 27}));
    // The spin button at rest shows its unlit row.
    EXPECT_EQ(QColor(60, 60, 60), at(DialsPagePoints::spinButton, {8, 8}));
}

TEST_F(DialsGalleryPage, TheLabelsShowTheDisplayTextsOfTheirValues)
{
    const auto labels = page->findChildren<CLabelDisplay*>();
    ASSERT_EQ(2, labels.size());
    EXPECT_EQ(QStringLiteral("64"), labels[0]->text());
    EXPECT_EQ(QStringLiteral("12"), labels[1]->text());
}
