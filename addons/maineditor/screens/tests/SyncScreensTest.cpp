// The sync and initial-error screens over the main window: the progress
// bar's fill, completion and errors, and their labels' slots.
#include "addons/maineditor/screens/ScreenConstants.h"
#include "addons/maineditor/screens/ScreenPictures.h"
#include "addons/maineditor/screens/tests/ScreenTestHost.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ScreensTest;
namespace Pictures = MainEditor_vst_kelta_keltb::ScreenPictures;
using MainEditor_vst_kelta_keltb::SyncScreens;

// A row of the bar inside its two outlines, above the text.
constexpr int syncBarRow = 430;

// The last x of the bar's filled part (219 for none).
int lastFilledX(const QImage& screen)
{
    // The fill colour is read from a full bar of the same size, so the test holds no colour of its
    // own. The scan covers x 222-788, which leaves the outlines out.
    const QColor filled = Pictures::syncProgress(screen.size(), 100).toImage().pixelColor(400, syncBarRow);
    int last = 219;
    for (int x = 222; x < 789; ++x)
        if (screen.pixelColor(x, syncBarRow) == filled)
            last = x;
    return last;
}

TEST(SyncScreensTest, TheProgressFillsTheBarFromItsLeftEdgeClampedToWhole)
{
    // The bar spans x 220-790, which is 571 pixels. At 50 percent the last filled x is 504, so 285
    // of them are filled. Values below 0 and above 100 must give the same bar as 0 and 100.
    const struct {
        int percent;
        int lastX;
    } cases[] = {{0, 219}, {-20, 219}, {50, 504}, {100, 790}, {250, 790}};
    for (const auto& c : cases) {
        const QImage screen = Pictures::syncProgress(QSize(1014, 655), c.percent).toImage();
        // The outlines cover x 220-221 and 789-790 of the row.
        const int last = lastFilledX(screen);
        // The scan cannot see the outlines, so its result is mapped to the bar's ends: below 222
        // counts as empty (219), and 788 counts as full (790). A result in between, such as 504,
        // stays as it is.
        EXPECT_EQ(last < 222 ? 219 : (last >= 788 ? 790 : last), c.lastX) << c.percent;
    }
    const QImage half = Pictures::syncProgress(QSize(1014, 655), 50).toImage();
    // The edge of the fill lies exactly between 504 and 505, and from 505 on the bar has its empty
    // colour.
    EXPECT_NE(half.pixelColor(504, syncBarRow), half.pixelColor(505, syncBarRow));
    EXPECT_EQ(half.pixelColor(505, syncBarRow), half.pixelColor(780, syncBarRow));
}

TEST(SyncScreensTest, EachErrorCodeHasItsTextAndOthersTheGeneralOne)
{
    // Codes 2, 3 and 7 stand for those without a text of their own.
    const struct {
        int error;
        QString text;
    } cases[] = {{1, "Communicate Time Out Error"}, {4, "Firmware Version Error"}, {5, "Port Open Error"},
                 {6, "Incorrect Hardware"},         {2, "Synchronize Error"},      {3, "Synchronize Error"},
                 {7, "Synchronize Error"}};
    for (const auto& c : cases)
        EXPECT_EQ(Pictures::syncErrorText(c.error), c.text) << c.error;
}

class SyncScreensFixture : public testing::Test {
protected:
    SyncScreens& sync() { return host.screens->syncScreens(); }
    // Needs a label in the slot; call it after the screen has been put up.
    QImage shown() const { return host.syncLabel->pixmap().toImage(); }
    ScreenTestHost host;
};

// waitSync(true) has not been called, so none of the three may create a label or mark the screen
// as shown.
TEST_F(SyncScreensFixture, ProgressCompletionAndErrorsAreIgnoredWhileTheScreenIsNotUp)
{
    sync().progressSync(50);
    sync().completeSync(100);
    sync().errorSync(1);
    EXPECT_EQ(host.syncLabel, nullptr);
    EXPECT_FALSE(sync().isSyncShown());
}

TEST_F(SyncScreensFixture, TheScreenShowsTheProgressAndCompletesFrom100)
{
    sync().waitSync(true);
    ASSERT_NE(host.syncLabel, nullptr);
    EXPECT_EQ(host.syncLabel->geometry(), host.window->rect());
    EXPECT_TRUE(host.memapiHolder->MAPI_isLockMenuBar());
    sync().progressSync(50);
    EXPECT_EQ(shown(), Pictures::syncProgress(host.window->size(), 50).toImage());

    // 99 is not complete yet, so the picture of 50 percent must remain.
    sync().completeSync(99);
    EXPECT_EQ(shown(), Pictures::syncProgress(host.window->size(), 50).toImage());
    QElapsedTimer timer;
    // Started before the call, so the elapsed time cannot come out shorter than the real delay.
    // The bound of 900 leaves room for a one-second timer that fires a little early.
    timer.start();
    sync().completeSync(100);
    EXPECT_EQ(shown(), Pictures::syncComplete(host.window->size()).toImage());

    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return !sync().isSyncShown(); }, 3000));
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
}

TEST_F(SyncScreensFixture, AnErrorShowsItsTextAndTheScreenStaysFiveSeconds)
{
    sync().waitSync(true);
    sync().errorSync(2);
    EXPECT_EQ(shown(), Pictures::syncError(host.window->size(), "Synchronize Error").toImage());
    // The condition is never true, so the full 1200 ms pass. That is longer than the second a
    // completed screen stays, which shows that an error does not use the shorter delay.
    ConsoleMemAPITest::waitFor([] { return false; }, 1200);
    EXPECT_TRUE(sync().isSyncShown());
}

TEST_F(SyncScreensFixture, ALabelScheduledForDeletionLeavesItsSlotAtOnce)
{
    sync().waitSync(true);
    // A QPointer turns null when its label is deleted, so the later comparison holds whether the
    // old label is already gone or still waiting for its deletion.
    QPointer<QLabel> first = host.syncLabel;
    sync().waitSync(false);
    EXPECT_EQ(host.syncLabel, nullptr);
    sync().waitSync(true);
    EXPECT_NE(host.syncLabel, nullptr);
    EXPECT_NE(host.syncLabel.data(), first.data()) << "a new label, not the one being deleted";
    EXPECT_TRUE(host.syncLabel->isVisibleTo(host.window));

    sync().initialError(5000, "No Audio Port Connection");
    QPointer<QLabel> error = host.initialErrorLabel;
    sync().initialError(0, "No Audio Port Connection");
    EXPECT_EQ(host.initialErrorLabel, nullptr);
    // Either state will do: the label is deleted, or it is hidden until the deletion is carried
    // out.
    EXPECT_TRUE(error.isNull() || error->isHidden());
}

// A control of the page beneath the screen: one colour, its paints counted.
class CountedControl : public QWidget {
public:
    explicit CountedControl(QWidget* parent) : QWidget(parent) { setGeometry(300, 200, 80, 40); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(20, 180, 40));
    }
};

// The part's data arriving during the synchronisation changes the page
// beneath the screen again and again: the screen shows the page as it was
// through its tint and keeps those changes, and its own progress, from
// painting the page; once it goes the page shows its values again.
TEST_F(SyncScreensFixture, WhatChangesBeneathTheScreenPaintsNothingUntilItGoes)
{
    auto* control = new CountedControl(host.window);
    host.shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.shell));
    // The control has to be painted once first; otherwise a count of zero later would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->paints > 0; }));
    sync().waitSync(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync().isSyncShown() && host.syncLabel->isVisible(); }));
    // Works off paints still pending from the screen's appearance, so that they are not counted
    // below.
    QCoreApplication::processEvents();
    control->paints = 0;

    // Ten rounds, 0 to 90. Events are processed in each one, because Qt would otherwise merge the
    // updates into one later paint.
    for (int percent = 0; percent <= 90; percent += 10) {
        control->update();
        sync().progressSync(percent);
        QCoreApplication::processEvents();
    }
    // Checked before grab(), which renders the window and may paint the control itself.
    EXPECT_EQ(control->paints, 0);
    const QImage drawn = host.window->grab().toImage();
    // The expected colour is made by laying the tint over one pixel of the control's colour, so it
    // goes through the same blending. The compared point (310, 210) lies inside the control, which
    // starts at (300, 200).
    QImage tinted(1, 1, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(QColor(20, 180, 40));
    QPainter(&tinted).fillRect(0, 0, 1, 1, MainEditor_vst_kelta_keltb::Screens::PleaseWaitColor);
    EXPECT_EQ(drawn.pixelColor(310, 210), tinted.pixelColor(0, 0)) << "the page shows through the tint";

    // Cleared again, so that a paint caused by grab() does not pass for the page coming back.
    control->paints = 0;
    sync().waitSync(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return control->paints > 0; }));
}

TEST_F(SyncScreensFixture, TheInitialErrorLocksTheMenuBarOnceHoweverOftenRenewedAndGoesWithItsTime)
{
    sync().initialError(0, "Port Open Error");
    EXPECT_EQ(host.initialErrorLabel, nullptr) << "no time: nothing shown";

    sync().initialError(200, "No Audio Port Connection");
    ASSERT_NE(host.initialErrorLabel, nullptr);
    EXPECT_EQ(host.initialErrorLabel->pixmap().toImage(),
              Pictures::initialError(host.window->size(), "No Audio Port Connection").toImage());
    EXPECT_TRUE(host.memapiHolder->MAPI_isLockMenuBar());
    // A renewal while the screen is up. The menu bar lock is counted, so a second raise here would
    // leave the bar locked after the single removal checked below.
    sync().initialError(200, "No Audio Port Connection");
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return host.initialErrorLabel == nullptr; }, 6000));
    EXPECT_FALSE(host.memapiHolder->MAPI_isLockMenuBar());
}

} // namespace
