// The window's screens and selection as the user drives them: the page
// frame sliding in on the slides' clock, a slide cut short, and the part
// and element keys.
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using namespace MainEditorTest;

class MainWindowAreas : public MainWindowFixture {
protected:
    // Moves the slides' clock to ms after the start and lets one tick run.
    void tickAt(qint64 startMs, qint64 ms)
    {
        clock.now = startMs + ms;
        runEvents(25);
    }
    QRect geometryOf(MixerKind kind) { return window->mixer(kind)->geometry(); }
};

TEST_F(MainWindowAreas, ThePageFrameSlidesInAtTwoPixelsPerMillisecondThenTheSmallMixerShows)
{
    open(4);
    const qint64 start = clock.now;
    window->screenSlide(true);
    EXPECT_TRUE(window->isSlideRunning());
    EXPECT_EQ(geometryOf(MixerKind::PartL), QRect(0, 21, 805, 522));
    EXPECT_EQ(window->pageFrame()->x(), 811);
    EXPECT_FALSE(tree().slideButton()->isEnabled()) << "the switch waits for the slide's end";

    window->screenSlide(false);
    EXPECT_TRUE(window->isEditScreenShown()) << "a second slide during the first is dropped";

    tickAt(start, 100);
    EXPECT_EQ(window->pageFrame()->x(), 611);
    EXPECT_EQ(geometryOf(MixerKind::PartL).right(), 604) << "the mixer's edge follows 7 pixels left";
    tickAt(start, 257);
    EXPECT_EQ(window->pageFrame()->x(), 297);
    EXPECT_TRUE(window->isSlideRunning());

    tickAt(start, 258);
    EXPECT_EQ(window->pageFrame()->x(), 296);
    EXPECT_FALSE(window->isSlideRunning());
    EXPECT_FALSE(window->mixer(MixerKind::PartS)->isHidden());
    EXPECT_TRUE(window->mixer(MixerKind::PartL)->isHidden());
    EXPECT_EQ(geometryOf(MixerKind::PartS), QRect(0, 21, 290, 522));
    EXPECT_TRUE(tree().slideButton()->isEnabled());
    EXPECT_TRUE(window->canSlideMixer());
    EXPECT_FALSE(window->canSlideEdit());
}

TEST_F(MainWindowAreas, AShiftDuringASlideEndsItAtOnceWithTheSwitchEnabled)
{
    open();
    const qint64 start = clock.now;
    window->screenSlide(true);
    tickAt(start, 50);
    window->screenShift(true, MainEditorIEditorExtensions_vst_kelta_keltb::EditorArea);
    EXPECT_FALSE(window->isSlideRunning());
    EXPECT_TRUE(window->isEditScreenShown());
    EXPECT_EQ(window->pageFrame()->x(), 296);
    EXPECT_EQ(geometryOf(MixerKind::PartS), QRect(0, 21, 290, 522));
    EXPECT_TRUE(tree().slideButton()->isEnabled()) << "a cut-short slide leaves the switch usable";

    window->mixerMode();
    tickAt(start, 400);
    EXPECT_FALSE(window->isEditScreenShown());
    EXPECT_EQ(window->pageFrame()->x(), 811);
    EXPECT_FALSE(window->mixer(MixerKind::PartL)->isHidden());
    EXPECT_EQ(geometryOf(MixerKind::PartL), QRect(0, 21, 805, 522));
}

TEST_F(MainWindowAreas, SelectingThePartAgainRebindsNothingAndAnInstrumentsChangeIsFollowed)
{
    open(0);
    askForEveryMixer();
    window->selectMultiPart(3);
    runEvents(20);
    // Once each: the memory API's echo of the part the window writes makes no panel follow again.
    for (const char* call : {"MixerPartS setPart 3", "MixerPartL setPart 3", "Keyboard setPart 3"})
        EXPECT_EQ(panels.log.count(QLatin1String(call)), 1) << call << '\n' << qPrintable(panels.log.join('\n'));
    EXPECT_EQ(stack.value(20, 1), 3) << "the instrument's current part";
    EXPECT_EQ(stack.value(202, 8), 3);

    panels.log.clear();
    window->selectMultiPart(3);
    runEvents(20);
    EXPECT_TRUE(panels.log.filter("setPart").isEmpty()) << qPrintable(panels.log.join('\n'));
    EXPECT_EQ(window->copyArea(), MainEditorIEditorExtensions_vst_kelta_keltb::MixerArea);

    stack.set(20, 1, 0, 7);
    ASSERT_TRUE(waitUntil([&] { return window->currentPart() == 7; }));
    EXPECT_TRUE(panels.log.contains("MixerPartS setPart 7"));
    EXPECT_EQ(stack.value(202, 8), 7);
}

TEST_F(MainWindowAreas, PartKeysWalkThePartsAndStopAtTheEnds)
{
    open(15);
    window->partDown();
    EXPECT_EQ(window->currentPart(), 15);
    EXPECT_EQ(panels.log.filter("setFocusSelect"), QStringList{"MixerPartL setFocusSelect"});

    open(1);
    window->partUp();
    EXPECT_EQ(window->currentPart(), 0);
    window->partUp();
    EXPECT_EQ(window->currentArea(), 0) << "above part 1 lies the multi common";
    window->partDown();
    EXPECT_EQ(window->currentArea(), 1);
    EXPECT_EQ(window->currentPart(), 0);
}

TEST_F(MainWindowAreas, CtrlThreeOnPartFourTogglesItsThirdElementSwitch)
{
    open(4);
    services.shell->show();
    services.shell->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(services.shell.get()));
    const int before = stack.value(56, 1, 4);
    const int neighbour = stack.value(56, 1, 3);
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(stack.value(56, 1, 4), before == 0 ? 1 : 0);
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(stack.value(56, 1, 4), before);
    EXPECT_EQ(stack.value(56, 1, 3), neighbour) << "other parts untouched";

    window->selectMultiCommon();
    QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(stack.value(56, 1, 4), before) << "no element switch outside the part area";
    services.shell->hide();
}

// Another add-on's editor window inside the shell's main widget.
class OtherEditorWindow : public QWidget, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    using QWidget::QWidget;
    int ppd_save(QVariant*) override { return 0; }
    int ppd_load(const QVariant*) override { return 0; }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI*) override { return 0; }
    int EX_execute() override { return 0; }
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface**) override { return 0; }
};

TEST_F(MainWindowAreas, AnInstrumentsPartChangeIsLeftAloneWhileAnotherEditorWindowIsInFront)
{
    open(2);
    services.shell->show();
    OtherEditorWindow other(services.mainWidget);
    other.show();
    stack.set(20, 1, 0, 6);
    runEvents(30);
    EXPECT_EQ(window->currentPart(), 2);

    window->updateSelectPart(false);
    EXPECT_EQ(window->currentPart(), 6) << "asked not to look at other windows";
    services.shell->hide();
}

} // namespace
