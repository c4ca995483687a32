/*
 * Drives picture radio buttons by mouse, keys, resets and process() calls, and compares their
 * checked states with the values written to a fake parameter store. The fixture puts three buttons
 * for the values 0, 1 and 2 on one parent, so Qt's own exclusivity acts together with the
 * parameter. The strip tests need neither store nor window: they call the paint method on a
 * transparent picture, where an alpha of 0 means that nothing was drawn.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace WidgetTest;

using Widgets_vst_kelta_keltb::filledPicture;

namespace {

constexpr short kModeElement = 11;
constexpr short kModeParam = 2;

// Three radio buttons for the values 0, 1 and 2 of one parameter.
class RadioGroup : public testing::Test {
protected:
    void SetUp() override
    {
        api.values[{kModeElement, kModeParam, 0}] = 0;
        for (int value = 0; value < 3; ++value) {
            auto& button = buttons[value];
            button = std::make_unique<CRadioButton>(&page);
            button->setOffState(filledPicture({40, 20}, Qt::darkGray));
            button->setOnState(filledPicture({40, 20}, Qt::yellow));
            button->setOnValue(value);
            button->move(0, value * 20);
        }
        page.show();
        // Bound only when all three have their onValue; the binding alone then checks the button
        // for 0, as no test sets that state.
        for (auto& button : buttons)
            bindWidget(api, *button, "Part/Mode", kModeElement, kModeParam);
    }

    void notifyAll()
    {
        for (auto& button : buttons)
            button->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    }

    FakeMemAPI api;
    QWidget page;
    // Declared after the page and so destroyed before it: a deleted button leaves its parent's
    // list of children, and the page does not delete it a second time.
    std::array<std::unique_ptr<CRadioButton>, 3> buttons;
};

} // namespace

TEST_F(RadioGroup, TheOffPictureFixesTheButtonToItsSize)
{
    EXPECT_EQ(QSize(40, 20), buttons[0]->size());
    EXPECT_EQ(QSize(40, 20), buttons[0]->minimumSize());
    EXPECT_EQ(QSize(40, 20), buttons[0]->maximumSize());
}

TEST_F(RadioGroup, AChangeElsewhereChecksTheButtonOfTheValueWithoutWriting)
{
    EXPECT_TRUE(buttons[0]->isChecked());
    api.values[{kModeElement, kModeParam, 0}] = 2;
    notifyAll();
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    // Button 0 went off and button 2 went on, yet showing a value is not choosing it, so nothing
    // is written.
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(RadioGroup, AClickWritesTheButtonsValueOnce)
{
    QTest::mouseClick(buttons[1].get(), Qt::LeftButton, {}, QPoint(20, 10));
    // One entry only: button 0, switched off by the same click, writes nothing of its own.
    EXPECT_EQ(std::vector<int>{1}, writtenValues(api));
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[0]->isChecked());
}

TEST_F(RadioGroup, AResetWritesOnlyThroughTheButtonOfTheDefault)
{
    // The three resets give one write, as 1 is the onValue of the middle button alone.
    api.defaultValue = 1;
    for (auto& button : buttons)
        button->reset2defaults(0);
    EXPECT_EQ(std::vector<int>{1}, writtenValues(api));
    EXPECT_TRUE(buttons[1]->isChecked());
}

TEST_F(RadioGroup, TheSpaceKeyNeverChoosesARadioButton)
{
    buttons[1]->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Sent directly, so that the accepted flag can be read afterwards. Qt passes an ignored key on
    // to the parent, so false means that the page did not take it either.
    QApplication::sendEvent(buttons[1].get(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(buttons[1].get(), &release);
    EXPECT_FALSE(press.isAccepted());
    EXPECT_FALSE(release.isAccepted());
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_TRUE(api.writes.empty());
}

TEST(CRadioButton, AStripRowIsPlacedByTheAlignmentInsideTheDrawingRectangle)
{
    CRadioButton button;
    button.resize(120, 60);
    button.setRadioDrawWidgetRect({10, 5, 100, 50});
    button.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QPixmap strip(30, 60);
    strip.fill(Qt::blue);
    button.setnSubImages(3);
    button.setCombinedImage(strip);

    QPixmap face(button.size());
    face.fill(Qt::transparent);
    QPainter painter(&face);
    button.repaintScreenPrimitive(painter);
    painter.end();

    const QImage image = face.toImage();
    // The rectangle covers x 10 to 109 and y 5 to 54, and a row of the strip is 30 by 20. Placed
    // right and bottom it fills x 80 to 109 and y 35 to 54: two opposite corners are blue, and the
    // pixels just left of and just above the first are empty.
    EXPECT_EQ(QColor(Qt::blue), image.pixelColor(80, 35));
    EXPECT_EQ(QColor(Qt::blue), image.pixelColor(109, 54));
    EXPECT_EQ(0, image.pixelColor(79, 35).alpha());
    EXPECT_EQ(0, image.pixelColor(80, 34).alpha());
}

TEST(CRadioButton, AStripShowsTheRowOfTheState)
{
    struct Case {
        int rows;
        bool checked;
        QColor shown;
    };
    // The order depends on the number of rows: with three the checked picture is row 0 and the
    // unchecked one row 1, with two it is the other way round. A single row draws nothing for a
    // checked button, written here as an invalid colour.
    const std::vector<Case> cases = {
        {3, true, Qt::red},  {3, false, Qt::green}, {2, true, Qt::green},
        {2, false, Qt::red}, {1, true, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, checked " << c.checked);
        CRadioButton button;
        button.resize(10, 10);
        QPixmap strip(10, 10 * c.rows);
        QPainter strokes(&strip);
        const std::array<QColor, 3> colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)};
        for (int row = 0; row < c.rows; ++row)
            strokes.fillRect(0, row * 10, 10, 10, colours[row]);
        strokes.end();
        button.setnSubImages(c.rows);
        button.setCombinedImage(strip);
        // Qt refuses to uncheck the checked button of an exclusive group; without exclusivity the
        // case alone sets the state.
        button.setAutoExclusive(false);
        button.setChecked(c.checked);
        QPixmap face(button.size());
        face.fill(Qt::transparent);
        QPainter painter(&face);
        button.repaintScreenPrimitive(painter);
        painter.end();
        const QColor seen = face.toImage().pixelColor(5, 5);
        if (c.shown.isValid())
            EXPECT_EQ(c.shown, seen);
        else
            EXPECT_EQ(0, seen.alpha());
    }
}

TEST(CRadioButton, TheNameGivenAtConstructionNamesTheObject)
{
    CRadioButton named(nullptr, "tempoRadio");
    CRadioButton unnamed;
    EXPECT_EQ(named.objectName(), QStringLiteral("tempoRadio"));
    EXPECT_TRUE(unnamed.objectName().isEmpty());
}
