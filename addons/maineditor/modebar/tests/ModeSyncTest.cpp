// The mode bar as the user meets it: its form, the online button's frames,
// the mode buttons bound to the instrument and the compare mask.
#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/modebar/ModeSync.h"
#include "addons/maineditor/modebar/ModeSyncPictures.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "framework/memapi/tests/ClientServicesStub.h"

#include "widgets/frames/CBgFrame.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MainEditorTest::InstrumentStack;

// Pumps the event loop until the condition holds or five seconds have passed, since queued changes
// reach the bar only through events. The condition is tested once more at the end, so one met by
// the last round still counts.
bool settleUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

class ModeSyncBar : public testing::Test {
protected:
    void SetUp() override
    {
        // The bar calls the lambda at each compareMode(true), so a test can change compareKind
        // after the bar is built.
        bar = std::make_unique<ModeSync>(nullptr, [this] { return compareKind; });
        bar->initialize(stack.memapi.get());
    }
    // The state picture is on the frame behind the button, so that is where it is read.
    QImage onlineBackground() const
    {
        return bar->findChild<CBgFrame_vst_kelta_keltb*>("bgOnline")->backgroundPixmap().toImage();
    }
    // Cuts the strip as the bar does: 60 high gives frames of 15, and frame 3 starts at y 45.
    QImage stripFrame(int frame) const
    {
        const QPixmap strip = ModeSyncPictures::onlineStrip();
        const int height = strip.height() / 4;
        return strip.copy(0, frame * height, strip.width(), height).toImage();
    }

    // Declared before bar, and so destroyed after it: the bar is still bound to this memory API
    // while it is being torn down.
    InstrumentStack stack;
    int compareKind = 0;
    std::unique_ptr<ModeSync> bar;
};

TEST_F(ModeSyncBar, TheFormPlacesItsSixWidgetsInTheirOrder)
{
    EXPECT_EQ(bar->size(), QSize(223, 15));
    EXPECT_EQ(bar->objectName(), QStringLiteral("ModeSync"));
    struct Row {
        const char* name;
        QRect geometry;
    };
    const Row rows[] = {
        {"bgMode", {0, 0, 144, 15}},    {"btnSong", {57, 0, 35, 15}}, {"btnPattern", {94, 0, 49, 15}},
        {"btnVoice", {2, 0, 48, 15}},   {"bgOnline", {147, 0, 76, 15}}, {"btnOnline", {0, 0, 76, 15}},
    };
    for (const Row& row : rows) {
        auto* widget = bar->findChild<QWidget*>(QLatin1String(row.name));
        // ASSERT ends the test at a missing widget, before the pointer is used below.
        ASSERT_NE(widget, nullptr) << row.name;
        EXPECT_EQ(widget->geometry(), row.geometry) << row.name;
    }
    EXPECT_EQ(bar->findChild<QWidget*>("btnSong")->property("onValue"), 3);
    EXPECT_EQ(bar->findChild<QWidget*>("btnPattern")->property("onValue"), 2);
    EXPECT_EQ(bar->findChild<QWidget*>("btnVoice")->property("onValue"), 0);
    EXPECT_EQ(bar->findChild<QWidget*>("btnVoice")->property("namedAddress"), QStringLiteral("00kEditorState/kMode"));
}

TEST_F(ModeSyncBar, TheOnlineButtonShowsTheFrameOfTheOnlineValue)
{
    // The closing 0 checks the way back from online, not only the way up.
    for (int value : {0, 1, 2, 0}) {
        SCOPED_TRACE(value);
        // Element 202, parameter 3 is the online value the bar watches; parameter 1, used further
        // down, is the mode.
        stack.set(202, 3, 0, value);
        ASSERT_TRUE(settleUntil([&] { return bar->onlineFrame() == value; }));
        EXPECT_EQ(onlineBackground(), stripFrame(value));
    }
}

TEST_F(ModeSyncBar, ClickingWhileOnlineTakesTheEditorOfflineAndTheFrameFollowsTheValue)
{
    stack.set(202, 3, 0, 2);
    ASSERT_TRUE(settleUntil([&] { return bar->onlineFrame() == 2; }));
    bar->findChild<QAbstractButton*>("btnOnline")->click();
    EXPECT_FALSE(bar->syncStarted());
    // Two waits, as the value changes first and the bar hears of it through events. The frame is
    // compared with whatever value the instrument then holds, not with a fixed one.
    ASSERT_TRUE(settleUntil([&] { return stack.value(202, 3) != 2; }));
    EXPECT_TRUE(settleUntil([&] { return bar->onlineFrame() == stack.value(202, 3); }));
}

TEST_F(ModeSyncBar, ClickingOfflineWithoutPreferencesStartsNothing)
{
    // No preferences are associated in this test, so onlineClicked returns before it opens
    // anything.
    bar->findChild<QAbstractButton*>("btnOnline")->click();
    EXPECT_FALSE(bar->syncStarted());
    EXPECT_EQ(bar->onlineFrame(), 0);
}

// A synchronisation started from the bar while connecting shows its own
// frame; the editor going offline meanwhile (its MIDI service went) shows
// the offline frame at once.
TEST_F(ModeSyncBar, GoingOfflineWhileASynchronisationStartedHereRunsShowsTheOfflineFrame)
{
    ConsoleMemAPITest::ItemPreferences preferences;
    MemAPITest::ClientServicesStub services;
    stack.memapi->MAPI_associate(nullptr, &preferences, 0, &services);
    // Starts at 1 for two reasons: a click then synchronises instead of going offline, and the
    // later 0 is a real move. From 0, another 0 would leave the synchronisation frame up.
    stack.set(202, 3, 0, 1);
    ASSERT_TRUE(settleUntil([&] { return bar->onlineFrame() == 1; }));
    ASSERT_TRUE(stack.memapi->MAPI_trySetSyncReadyFlag()); // a transfer runs: the opening waits for it
    bar->findChild<QAbstractButton*>("btnOnline")->click();
    ASSERT_TRUE(bar->syncStarted());
    EXPECT_EQ(onlineBackground(), stripFrame(3));

    // Going from 1 to 0 makes onlineChanged clear the started flag, with no time-out or abort
    // signal involved.
    stack.set(202, 3, 0, 0);
    EXPECT_TRUE(settleUntil([&] { return bar->onlineFrame() == 0; })) << bar->onlineFrame();
    EXPECT_EQ(onlineBackground(), stripFrame(0));
    // Both objects are locals that end with this body, before the fixture's stack, so the memory
    // API has to let go of them first.
    stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
}

TEST_F(ModeSyncBar, AModeButtonWritesItsModeAndAModeChangeChecksItsButton)
{
    auto* pattern = bar->findChild<QAbstractButton*>("btnPattern");
    // The point lies inside the button's drawn rectangle, which spans x 1 to 47 and y 3 to 11.
    QTest::mouseClick(pattern, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    EXPECT_TRUE(settleUntil([&] { return stack.value(202, 1) == 2; }));
    // The other direction: 3 is the onValue of btnSong, so writing it must check that button
    // without a click.
    stack.set(202, 1, 0, 3);
    EXPECT_TRUE(settleUntil([&] { return bar->findChild<QAbstractButton*>("btnSong")->isChecked(); }));
}

TEST_F(ModeSyncBar, TheCompareMaskCoversTheBarInTheColourOfTheCompareKind)
{
    struct Row {
        int kind;
        QColor colour;
    };
    // One row for each branch of the colour choice in compareMode. The second pass runs with the
    // mask already up, so it also checks that the mask is repainted.
    for (const Row& row : {Row{0, MultiCompareColor}, Row{1, VoiceCompareColor}}) {
        compareKind = row.kind;
        bar->compareMode(true);
        ASSERT_FALSE(bar->compareMask()->isHidden());
        EXPECT_EQ(bar->compareMask()->geometry(), QRect(0, 0, 223, 15));
        const QImage mask = bar->compareMask()->pixmap().toImage();
        // A translucent pixmap keeps its colour premultiplied: a unit of rounding.
        const QColor shown = mask.pixelColor(100, 7);
        // For example, a component of 101 at alpha 128 is stored as 51 and read back as 102.
        EXPECT_LE(std::abs(shown.red() - row.colour.red()), 1) << row.kind;
        EXPECT_LE(std::abs(shown.green() - row.colour.green()), 1) << row.kind;
        EXPECT_LE(std::abs(shown.blue() - row.colour.blue()), 1) << row.kind;
        // Alpha itself is not scaled by premultiplying, so it has to match exactly.
        EXPECT_EQ(shown.alpha(), row.colour.alpha()) << row.kind;
    }
    bar->compareMode(false);
    EXPECT_TRUE(bar->compareMask()->isHidden());
}

} // namespace
