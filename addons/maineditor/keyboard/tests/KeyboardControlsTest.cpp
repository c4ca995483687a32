// The keyboard panel's controls as the user meets them: knob rows and their
// selectors, controller-set labels and LEDs, quick setup, the audio
// connection, tempo and the colour hue with its preference.
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/EditorSettings.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {

using namespace KeyboardPanelTest;
using MainEditor_vst_kelta_keltb::formWidget;

// Works on the panel, stack and host of the base fixture. Only the two knob functions are put back
// after each test; a test that changes other parameters restores them in its own body.
class KeyboardControlsFixture : public KeyboardPanelFixture {
protected:
    void TearDown() override
    {
        // Back to the first functions for the next test's panel.
        stack.set(25, 3, 0, 0);
        stack.set(25, 4, 0, 0);
        KeyboardPanelFixture::TearDown();
    }
    void goOnline()
    {
        stack.set(202, 3, 0, 2);
        settle();
        // Drops what was sent while going online, so that sent() counts only the messages the test
        // causes afterwards.
        instrumentSide.clearWritten();
    }
    // How often the instrument side got exactly this message (the active
    // sensing of an online instrument writes there too).
    long sent(const Bytes& message) const
    {
        // One copy serves both ends of the count; two calls would give iterators into different
        // vectors.
        const std::vector<Bytes> written = instrumentSide.writtenCopy();
        return std::count(written.begin(), written.end(), message);
    }
    template <class T> T* widget(const char* name) const { return formWidget<T>(panel, name); }
    // The rows shown of the form's knob pages, by object name.
    QStringList shownRows() const
    {
        QStringList shown;
        // The order here is the order of the result, and the tests compare whole lists: rows of
        // the first selector come before those of the second. isHidden() asks about the row's own
        // state and works even when the panel itself is not on screen.
        for (const char* row : {"tone1Background", "tone2Background", "tone3Background",
                                "functionSel1ElementLevelBackground", "functionSel1ElementVolumeBackground",
                                "eqBackground", "effectBackground", "arpBackground",
                                "functionSel2ElementLevelBackground", "functionSel2ElementVolumeBackground"})
            if (!widget<QWidget>(row)->isHidden())
                shown << QString::fromLatin1(row);
        return shown;
    }
};

TEST_F(KeyboardControlsFixture, StartingUpShowsTheRowsOfTheStoredFunctionsAndEverySourceLabel)
{
    EXPECT_EQ(shownRows(), (QStringList{"tone1Background", "eqBackground"}));
    const int firstSource = namedValue(stack, "00kVoiceCommonParam8/kControllerSet1Source");
    const int secondSource = namedValue(stack, "00kVoiceCommonParam8/kControllerSet2Source");
    // The values are changed while no panel exists, so the new one has to read them as it is built
    // and cannot owe the right labels to a change it was told of.
    delete panel;
    stack.set(25, 4, 0, 1);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet1Source", 0);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet2Source", 5);
    makePanel();
    EXPECT_EQ(shownRows(), (QStringList{"tone1Background", "effectBackground"}));
    EXPECT_EQ(panel->labelCtrlSet[0]->text(), "PB") << "source 0 shows from the start";
    EXPECT_EQ(panel->labelCtrlSet[1]->text(), "RB");
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet1Source", firstSource);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet2Source", secondSource);
}

TEST_F(KeyboardControlsFixture, VolumePanIsChosenOnBothSelectorsAndLeavingItResetsTheOther)
{
    stack.set(25, 3, 0, 3);
    settle();
    EXPECT_EQ(stack.value(25, 4), 3) << "knob function 2 follows";
    EXPECT_EQ(shownRows(), QStringList{}) << "mixing mode shows no volume row";

    panel->voiceMode(true);
    // Function 1 is at 3 already, so it goes to 0 and back to 3 to make a change that happens in
    // voice mode.
    stack.set(25, 3, 0, 0);
    stack.set(25, 3, 0, 3);
    settle();
    EXPECT_EQ(shownRows(),
              (QStringList{"functionSel1ElementLevelBackground", "functionSel2ElementLevelBackground"}));

    // Effect is the second button of its selector and therefore writes 1.
    QTest::mouseClick(widget<QWidget>("btnFuncSel2Effect"), Qt::LeftButton);
    settle();
    EXPECT_EQ(stack.value(25, 4), 1);
    EXPECT_EQ(stack.value(25, 3), 0) << "knob function 1 goes back to its first row";
    EXPECT_EQ(shownRows(), (QStringList{"tone1Background", "effectBackground"}));
    // The button shares its place with the arpeggio button and would cover it if it stayed shown.
    EXPECT_TRUE(widget<QWidget>("btnFuncSel2VolumePan")->isHidden());
}

TEST_F(KeyboardControlsFixture, SourceLabelsAndDestinationLedsFollowTheirControllerSets)
{
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet6Source", 5);
    settle();
    // The parameters count controller sets from 1 and the panel's arrays from 0, so set 6 is found
    // at index 5.
    EXPECT_EQ(panel->labelCtrlSet[5]->text(), "RB");
    // Called directly, without storing 113 as the parameter, to reach the case of a source that
    // has no label text.
    panel->ctrlSetSourceChanged(5, 113);
    EXPECT_EQ(panel->labelCtrlSet[5]->text(), "") << "outside the table";

    // The pictures are compared with each other and not with a file: 12 and 30 must give the same
    // lit picture, and 0 must bring back the one seen at the start.
    const QImage unlit = panel->ledCtrlSet[2]->backgroundPixmap().toImage();
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet3Destination", 12);
    settle();
    const QImage lit = panel->ledCtrlSet[2]->backgroundPixmap().toImage();
    EXPECT_EQ(lit.size(), QSize(6, 6));
    EXPECT_NE(lit, unlit);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet3Destination", 30);
    settle();
    EXPECT_EQ(panel->ledCtrlSet[2]->backgroundPixmap().toImage(), lit);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet3Destination", 0);
    settle();
    EXPECT_EQ(panel->ledCtrlSet[2]->backgroundPixmap().toImage(), unlit);
    setNamed(stack, "00kVoiceCommonParam8/kControllerSet6Source", 0);
}

TEST_F(KeyboardControlsFixture, QuickSetupSendsOnlineAndTellsItsNumberOffline)
{
    const Bytes quickSetup3{0xF0, 0x7D, 0x40, 0x00, 0x00, 0x00, 0x70, 0x02, 0x00, 0x02, 0xF7};
    // Offline the same click must send nothing; after goOnline() below it sends the message
    // exactly once.
    QTest::mouseClick(panel->btnQuickSetup[2], Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(sent(quickSetup3), 0);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(host.info.value(panel->btnQuickSetup[std::size_t(n - 1)]), QStringLiteral("Quick Setup\n  %1").arg(n));

    goOnline();
    QTest::qWait(300); // the button takes no second click at once
    QTest::mouseClick(panel->btnQuickSetup[2], Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(sent(quickSetup3), 1);
}

TEST_F(KeyboardControlsFixture, AQuickSetupNameIsTrimmedPaintedAndExplained)
{
    goOnline();
    ASSERT_EQ(stack.memapi->MAPI_setStringParam(6, 1, 0, QStringLiteral("  Live  ")), 0);
    settle();
    // The two spaces are the help text's own indent. Those stored around the name are gone,
    // otherwise four would stand before it.
    EXPECT_EQ(host.info.value(panel->btnQuickSetup[1]), "Quick Setup\n  Live");
    // The heading with its line break has 12 characters and the indent 2. The comparison stops
    // after these 14, since this test does not set the first name.
    EXPECT_EQ(host.info.value(panel->btnQuickSetup[0]).left(14), "Quick Setup\n  ");

    const QImage before = panel->btnQuickSetup[1]->combinedImage().toImage();
    stack.set(202, 12, 0, 2);
    settle();
    EXPECT_EQ(panel->btnQuickSetup[1]->combinedImage().toImage(), before) << "the picture stays, its column moves";
}

// A panel bound online draws the quick setup names it finds as it goes
// online, not from its name notifiers, which it hears only from their
// binding on: a name stored before the binding shows at once, and a rename
// after it shows too.
TEST_F(KeyboardControlsFixture, APanelBoundOnlineShowsTheStoredQuickSetupNamesAndFollowsARename)
{
    // Read first so that the name can be put back at the end.
    QString stored;
    ASSERT_EQ(stack.memapi->MAPI_getStringParam(6, 1, 0, stored), 0);
    goOnline();
    ASSERT_EQ(stack.memapi->MAPI_setStringParam(6, 1, 0, QStringLiteral("Live")), 0);
    delete panel;
    // Forgets the help texts of the deleted panel, so that the next check can only see what the
    // new one reported. That check comes without settle(), since the name has to be there as soon
    // as the panel is bound.
    host.info.clear();
    makePanel();
    EXPECT_EQ(host.info.value(panel->btnQuickSetup[1]), "Quick Setup\n  Live");

    ASSERT_EQ(stack.memapi->MAPI_setStringParam(6, 1, 0, QStringLiteral("Stage")), 0);
    settle();
    EXPECT_EQ(host.info.value(panel->btnQuickSetup[1]), "Quick Setup\n  Stage");
    ASSERT_EQ(stack.memapi->MAPI_setStringParam(6, 1, 0, stored), 0);
}

TEST_F(KeyboardControlsFixture, TheAudioConnectionDecidesDirectMonitorAndSends)
{
    goOnline();
    stack.set(1, 7, 0, 2);
    settle();
    EXPECT_EQ(sent(Bytes{0xF0, 0x7D, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E, 0xF7}), 1);
    EXPECT_EQ(panel->labelDirectMonitor1->text(), "AD/Part");
    EXPECT_TRUE(panel->btnDirectMonitor2->isHidden());
    EXPECT_FALSE(panel->btnLocal->isHidden());
    EXPECT_FALSE(panel->usbIOMode->isHidden());

    // In this mode the output selection decides about the effect sends: 0 hides them and 1 shows
    // the chorus send again.
    stack.set(1, 7, 0, 1);
    setNamed(stack, "00kMultiPartParam8/kOutputSelect", 0);
    settle();
    EXPECT_TRUE(panel->dialChorusSend->isHidden());
    EXPECT_TRUE(panel->textReverbSend->isHidden());
    setNamed(stack, "00kMultiPartParam8/kOutputSelect", 1);
    settle();
    EXPECT_FALSE(panel->dialChorusSend->isHidden());

    stack.set(202, 3, 0, 0);
    settle();
    // Accepts a label that is hidden itself as well as one that is invisible through a parent.
    EXPECT_TRUE(panel->labelDirectMonitor1->isHidden() || !panel->labelDirectMonitor1->isVisible());
    EXPECT_TRUE(panel->btnLocal->isHidden());
    EXPECT_TRUE(panel->usbIOMode->isHidden());
    stack.set(1, 7, 0, 0);
    setNamed(stack, "00kMultiPartParam8/kOutputSelect", 0);
}

TEST_F(KeyboardControlsFixture, AutoSyncWithAnExternalTempoShowsExtInsteadOfTheTempoKnob)
{
    // The external tempo takes three things together: these two settings and an online instrument.
    // Going offline below is enough to bring the tempo knob back while both settings remain.
    stack.set(3, 1, 0, 2);
    stack.set(202, 4, 0, 1);
    goOnline();
    EXPECT_TRUE(panel->isExternalTempo());
    EXPECT_TRUE(panel->dialTempo->isHidden());
    EXPECT_FALSE(panel->labelTempoExternal->text().isEmpty());
    stack.set(202, 3, 0, 0);
    settle();
    EXPECT_FALSE(panel->isExternalTempo());
    EXPECT_FALSE(panel->dialTempo->isHidden());
    stack.set(3, 1, 0, 0);
    stack.set(202, 4, 0, 0);
}

// The hue follows the handle once the handle has rested for the delay, so
// that a drag writes it and its preference once. The checks bound the time
// from below only: a loaded machine makes the write later, never earlier.
TEST_F(KeyboardControlsFixture, DraggingTheHueWritesItAndItsPreferenceOnceAfterTheLastMove)
{
    // Timed from before each last move; a coarse timer may end 5 % early.
    constexpr qint64 delayMs = 500 * 9 / 10;
    NS_Utilities_vst_kelta_keltb::EditorSettings store;
    store.clear();
    // A bystander: it must still be 77 at the end, which shows that storing the hue leaves other
    // items alone.
    store.setValue(QStringLiteral("/preferences/enum530"), 77);
    store.sync();
    int hueWrites = 0;
    QObject receiver;
    auto* hue = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(*stack.memapi, &receiver,
                                                                QStringLiteral("00kEditorState/kColorHue"), 0, nullptr);
    hue->setAlwaysUpdate(true);
    QObject::connect(hue, &MemAPI_vst_kelta_keltb::CSimpleNotifier::valueChanged, [&] { ++hueWrites; });
    const auto storedHue = [&] {
        // Syncs before reading, so that a value written through another settings object is seen.
        store.sync();
        return store.value(QStringLiteral("/preferences/enum568")).toInt();
    };

    QTest::mouseClick(panel->hueOpenButton, Qt::LeftButton);
    ASSERT_TRUE(panel->isHuePanelOpen());
    QElapsedTimer sinceLastMove;
    for (int handle : {40, 90, 130})
        setNamed(stack, "00kEditorState/kColorHueHandle", handle);
    // Started before the move and not after it, so the measured time can only be longer than the
    // real rest and the lower bound stays valid.
    sinceLastMove.start();
    setNamed(stack, "00kEditorState/kColorHueHandle", 200);
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return hueWrites > 0; }, 10000));
    EXPECT_GE(sinceLastMove.elapsed(), delayMs) << "written before the handle rested";
    settle();
    EXPECT_EQ(hueWrites, 1) << "moves in one go write once";
    EXPECT_EQ(stack.value(202, 14), 200);
    EXPECT_EQ(preferences.sets[568], 1);
    EXPECT_EQ(storedHue(), 200);

    // A move before the delay ran out starts it again. A round in which the
    // machine stood still for longer than the delay between the two moves
    // shows nothing of that and goes again.
    bool restarted = false;
    for (int round = 0; round < 5 && !restarted; ++round) {
        const int writes = hueWrites;
        sinceLastMove.start();
        // Each round uses a new number, 150, 151 and so on, so the move is a real change even
        // after a round that was given up.
        setNamed(stack, "00kEditorState/kColorHueHandle", 150 + round);
        // Waits for half the bound, 225 ms. If the delay did not start again, the write would come
        // about 275 ms after the second move, well under the 450 ms checked below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sinceLastMove.elapsed() >= delayMs / 2 || hueWrites > writes; }));
        if (hueWrites > writes)
            continue;
        // restart() returns the time since the first move and starts counting for the second in
        // one step, before that move is made.
        const qint64 sinceFirstMove = sinceLastMove.restart();
        setNamed(stack, "00kEditorState/kColorHueHandle", 210);
        if (sinceFirstMove >= delayMs || hueWrites > writes) {
            // The round proves nothing, but its write is awaited before the next round begins.
            ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return hueWrites > writes; }, 10000));
            continue;
        }
        ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return hueWrites > writes; }, 10000));
        EXPECT_GE(sinceLastMove.elapsed(), delayMs) << "the delay starts again with every move";
        settle();
        // Two moves, one write: the first move must not have produced its own.
        EXPECT_EQ(hueWrites, writes + 1);
        restarted = true;
    }
    ASSERT_TRUE(restarted) << "no round moved the handle twice within the delay";
    EXPECT_EQ(stack.value(202, 14), 210);
    // Compared with the running count and not a fixed number, because rounds that were given up
    // have written too.
    EXPECT_EQ(preferences.sets[568], hueWrites) << "each write stores its preference once";
    EXPECT_EQ(storedHue(), 210);
    EXPECT_EQ(store.value(QStringLiteral("/preferences/enum530")).toInt(), 77) << "other items stay as stored";
    EXPECT_FALSE(store.contains(QStringLiteral("/preferences/enum531")));
    QTest::mouseClick(panel->hueCloseButton, Qt::LeftButton);
    EXPECT_FALSE(panel->isHuePanelOpen());
    EXPECT_TRUE(panel->frameHueL->isHidden());
    EXPECT_FALSE(panel->frameHueS->isHidden());
    stack.set(202, 14, 0, 0);
    stack.set(202, 15, 0, 0);
}

TEST_F(KeyboardControlsFixture, TheKnobsAndPopupWriteTheirParametersWhenTurnedAndChosen)
{
    auto* cutoff = panel->findChild<CPopupDial_vst_kelta_keltb*>("dialCutoff");
    // The knob's row has an address beginning with FE, while the value is checked under 00, where
    // the change has to arrive.
    const int before = namedValue(stack, "00kMultiPartParam8/kFilterCutoffFrequency");
    cutoff->setFocus();
    QTest::keyClick(cutoff, Qt::Key_Up);
    settle();
    EXPECT_NE(namedValue(stack, "00kMultiPartParam8/kFilterCutoffFrequency"), before);
    // Dial and value text are separate widgets on one address, so a step on the dial has to show
    // in the text as well.
    EXPECT_EQ(panel->findChild<CTextSlider_vst_kelta_keltb*>("textCutoff")->value(), cutoff->value());

    // The popup is hidden while offline, so it can take the key only after this.
    goOnline();
    auto* popup = panel->usbIOMode;
    const int mode = stack.value(1, 7);
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Up);
    settle();
    EXPECT_NE(stack.value(1, 7), mode) << "a step changes the audio connection mode";
    stack.set(1, 7, 0, 0);
}

} // namespace
