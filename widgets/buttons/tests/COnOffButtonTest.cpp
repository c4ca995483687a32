/*
 * Checks an on/off button by sending it mouse events, process() calls and resets and then reading
 * its checked state and the values written to a fake parameter store. ShownButton puts the
 * parameter's value into the store first; a test then configures the button and calls bind() last,
 * before any input. The picture tests need no store: they cut strips of coloured rows and tell by
 * one pixel which row is shown.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"

#include "widgets/buttons/COnOffButton.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace WidgetTest;

namespace {

constexpr short kOnOffButtonElement = 10;
constexpr short kOnOffButtonParam = 1;

// A strip of one column whose rows are filled with the given colours.
QPixmap stripOfRows(QSize cell, const std::vector<QColor>& rows, int columns = 1)
{
    QPixmap strip(cell.width() * columns, cell.height() * static_cast<int>(rows.size()));
    QPainter painter(&strip);
    // A row has one colour across all its columns, so a pixel tells the row but not the column it
    // was cut from.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        painter.fillRect(0, row * cell.height(), strip.width(), cell.height(), rows[row]);
    return strip;
}

QColor colourAt(const QPixmap& picture, QPoint point)
{
    return picture.toImage().pixelColor(point);
}

struct ShownButton {
    explicit ShownButton(int parameter)
    {
        api.values[{kOnOffButtonElement, kOnOffButtonParam, 0}] = parameter;
        button.resize(30, 20);
        button.show();
    }
    void bind() { bindWidget(api, button, "Part/Switch", kOnOffButtonElement, kOnOffButtonParam); }
    void click() { QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(15, 12)); }

    // Declared before the button, so the button is destroyed first, while the store it was bound
    // to still exists.
    FakeMemAPI api;
    COnOffButton button;
};

} // namespace

TEST(COnOffButton, ClicksWriteTheOnValueOrZeroByTheButtonsLogic)
{
    struct Case {
        const char* what;
        std::function<void(COnOffButton&)> configure;
        std::vector<int> writtenByTwoClicks;
    };
    // Each case starts at 0 and is clicked twice. A clip value of 5 stands for the value 4:
    // without an off state the second click finds the button on and writes nothing, so the list
    // has one entry; with one it writes 0. Inverting the logic leaves the written values as they
    // are.
    const std::vector<Case> cases = {
        {"plain switch", [](COnOffButton&) {}, {1, 0}},
        {"inverted switch", [](COnOffButton& b) { b.setInvertedLogic(true); }, {1, 0}},
        {"choice of value 4, no off state", [](COnOffButton& b) { b.setBoolClipValue(5); }, {4}},
        {"choice of value 4 with an off state",
         [](COnOffButton& b) {
             b.setBoolClipValue(5);
             b.setHasOffState(true);
         },
         {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownButton shown(0);
        c.configure(shown.button);
        shown.bind();
        shown.click();
        shown.click();
        EXPECT_EQ(c.writtenByTwoClicks, writtenValues(shown.api));
    }
}

TEST(COnOffButton, AChoiceButtonFollowsItsValueAndAResetElsewhereSwitchesItOffWithoutWriting)
{
    ShownButton shown(4);
    shown.button.setBoolClipValue(5);
    shown.bind();
    EXPECT_TRUE(shown.button.isChecked());
    shown.api.values[{kOnOffButtonElement, kOnOffButtonParam, 0}] = 2;
    shown.button.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_FALSE(shown.button.isChecked());
    // Switched on again first; otherwise the reset would find the button off already and prove
    // nothing.
    shown.api.values[{kOnOffButtonElement, kOnOffButtonParam, 0}] = 4;
    shown.button.process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    shown.button.reset2defaults(0); // the fake's default is 64
    EXPECT_FALSE(shown.button.isChecked());
    EXPECT_TRUE(shown.api.writes.empty());
}

TEST(COnOffButton, APushTriggerWritesAtThePressAndTheReleaseChangesNothing)
{
    ShownButton shown(0);
    shown.button.setOnStateTrigger(COnOffButton::buttonPush);
    shown.bind();
    // Press and release are sent apart, so that the writes can be read between them.
    QTest::mousePress(&shown.button, Qt::LeftButton, {}, QPoint(15, 12));
    EXPECT_EQ(std::vector<int>{1}, writtenValues(shown.api));
    QTest::mouseRelease(&shown.button, Qt::LeftButton, {}, QPoint(15, 12));
    EXPECT_EQ(std::vector<int>{1}, writtenValues(shown.api));
    EXPECT_TRUE(shown.button.isChecked());
}

TEST(COnOffButton, AReleaseOutsideThePictureNeitherTogglesNorWrites)
{
    ShownButton shown(0);
    shown.bind();
    QTest::mousePress(&shown.button, Qt::LeftButton, {}, QPoint(15, 12));
    // The point (29, 1) is still inside the widget of 30 by 20, so this tests the button's own hit
    // area and not the widget's border.
    QTest::mouseRelease(&shown.button, Qt::LeftButton, {}, QPoint(29, 1));
    EXPECT_FALSE(shown.button.isChecked());
    EXPECT_TRUE(shown.api.writes.empty());
}

TEST(COnOffButton, PicturesAreCutFromTheStripWhateverTheNumberOfCategories)
{
    struct Case {
        int categories;
    };
    // No categories counts as one column instead of dividing by zero.
    for (const Case c : {Case{0}, Case{1}, Case{2}}) {
        SCOPED_TRACE(c.categories);
        COnOffButton button;
        button.resize(30, 20);
        button.setnSubImages(4);
        button.setnImageCategories(c.categories);
        button.setCombinedImage(
            stripOfRows({30, 20}, {Qt::red, Qt::green, Qt::blue, Qt::gray}, std::max(1, c.categories)));
        EXPECT_EQ(QColor(Qt::red), colourAt(button.staticPixmap(), {5, 5}));
        button.setChecked(true);
        EXPECT_EQ(QColor(Qt::green), colourAt(button.staticPixmap(), {5, 5}));
        // The button is still checked here: the clicked picture, row 2, goes before the checked
        // one, row 1.
        button.setClicked(true);
        EXPECT_EQ(QSize(30, 20), button.staticPixmap().size()); // the bare cell of row 2
        EXPECT_EQ(QColor(Qt::blue), colourAt(button.staticPixmap(), {5, 5}));
        // Cleared before disabling, so that the change to grey is due to the disabled state alone.
        button.setClicked(false);
        button.setEnabled(false); // four rows: the last one is the disabled picture
        EXPECT_EQ(QColor(Qt::gray), colourAt(button.staticPixmap(), {5, 5}));
        // The strip itself stays readable only with two or more categories; with 0 or 1 it reads
        // as null once the pictures are cut.
        EXPECT_EQ(c.categories < 2, button.combinedImage().isNull());
    }
}

TEST(COnOffButton, TheMetaObjectNamesTheClassWithoutTheSuffix)
{
    COnOffButton button;
    EXPECT_STREQ("COnOffButton", button.metaObject()->className());
    // inherits() compares class names along the meta-object chain, so code that looks a widget up
    // by its name depends on these strings.
    EXPECT_TRUE(button.inherits("QPushButton"));
}

namespace {

class CachingPage : public QWidget, public TCacheServer {};

} // namespace

TEST(COnOffButton, ButtonsOfOneNameOnACachingPageShareOnePictureRecord)
{
    CachingPage page;
    std::vector<COnOffButton*> buttons;
    for (const char* name : {"power", "power", "other"}) {
        // The page owns the button and deletes it as its child; the vector only points to it.
        auto* button = new COnOffButton(&page, name);
        button->resize(30, 20);
        button->setnSubImages(2);
        button->setCombinedImage(stripOfRows({30, 20}, {Qt::red, Qt::green}));
        buttons.push_back(button);
    }
    page.show();

    // Each button was given a strip of its own, so equal cache keys can only come from a shared
    // record. Comparing colours would not show this, as all three strips look the same.
    EXPECT_EQ(buttons[0]->staticPixmap().cacheKey(), buttons[1]->staticPixmap().cacheKey());
    EXPECT_NE(buttons[0]->staticPixmap().cacheKey(), buttons[2]->staticPixmap().cacheKey());
    buttons[1]->setChecked(true);
    EXPECT_EQ(QColor(Qt::green), colourAt(buttons[1]->staticPixmap(), {5, 5}));
}
