// The main window with the real mixers: the factory makes the six panels,
// and what the mixers ask of the window (selection, key blocking, help
// texts, solo, effect type lists, dropped voices) reaches it.
#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/MixerVoicePanel.h"
#include "addons/maineditor/mixer/tests/FactoryWindowSuite.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"
#include "addons/maineditor/notemonitor/NoteMonitor.h"
#include "addons/maineditor/openers/tests/FakeLibraries.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

#include "console/buffers/VoiceBank.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QDeadlineTimer>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// The window, the model stack and their set-up come from FactoryWindowSuite; this class adds only
// the typed way to the mixer on show. The tests act on a panel's real controls and then read the
// window or the stack, so each one covers the link between the two.
class MixerPanelFactoryWindow : public MainEditorTest::FactoryWindowSuite {
protected:
    // Gives null if the current mixer is of another kind, so the tests assert the result before
    // they use it.
    MixerPartPanel* shownMixer() const { return qobject_cast<MixerPartPanel*>(window->currentMixer()); }
};

TEST_F(MixerPanelFactoryWindow, TheWindowHoldsTheSixRealMixers)
{
    // The cast looks at the object's real type: an empty place and a panel of the wrong class both
    // give null and fail here.
    EXPECT_NE(qobject_cast<MixerPartS*>(window->mixer(MixerKind::PartS)), nullptr);
    EXPECT_NE(qobject_cast<MixerPartL*>(window->mixer(MixerKind::PartL)), nullptr);
    EXPECT_NE(qobject_cast<MixerVoiceS*>(window->mixer(MixerKind::VoiceS)), nullptr);
    EXPECT_NE(qobject_cast<MixerVoiceL*>(window->mixer(MixerKind::VoiceL)), nullptr);
    EXPECT_NE(qobject_cast<MixerADFenlinkS*>(window->mixer(MixerKind::ADFenlinkS)), nullptr);
    EXPECT_NE(qobject_cast<MixerADFenlinkL*>(window->mixer(MixerKind::ADFenlinkL)), nullptr);
    EXPECT_NE(qobject_cast<TreeAndInfo*>(window->treeAndInfo()), nullptr);
}

TEST_F(MixerPanelFactoryWindow, ASelectButtonOfTheShownMixerSelectsItsPartInTheWindow)
{
    auto* mixer = qobject_cast<MixerPartPanel*>(window->currentMixer());
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->isVisible());
    // The point (13, 10) is the middle of a 26 by 20 button.
    QTest::mouseClick(mixer->partButton(5), Qt::LeftButton, {}, QPoint(13, 10));
    EXPECT_EQ(window->currentPart(), 5);
    EXPECT_TRUE(mixer->strip(5)->isSelected());
    // The selection has to reach the model too, which holds the same zero-based number as
    // currentPart().
    EXPECT_EQ(stack.value(20, 1, 0), 5);
}

// Counts the key presses that reach the widget it watches; a filter
// installed after it (the window's block) sees them first.
class KeyProbe : public QObject {
public:
    // Returning false passes the event on, so the probe counts without changing what the widget
    // does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
    int presses = 0;
};

TEST_F(MixerPanelFactoryWindow, AVoiceCompareTakesKeysFromTheSelectButtonsToo)
{
    MixerPartPanel* mixer = shownMixer();
    ASSERT_NE(mixer, nullptr);
    // A KeyProbe is a QObject and cannot be copied, so each is built in place inside the array,
    // where its address stays fixed while it serves as a filter.
    struct Probed {
        QWidget* widget;
        KeyProbe probe;
    };
    std::array<Probed, 2> probed{{{mixer->partButton(3), {}}, {mixer->strip(3)->soloButton(), {}}}};
    // The probes go on before the compare starts. Qt asks the filter installed last first, so a
    // probe added after the block would count keys that the block then swallows.
    for (Probed& p : probed)
        p.widget->installEventFilter(&p.probe);

    mixer->voiceCompareMode(true);
    for (Probed& p : probed)
        QTest::keyClick(p.widget, Qt::Key_A);
    mixer->voiceCompareMode(false);
    for (Probed& p : probed) {
        // This count is read before the second key click, so it covers only the key sent during
        // the compare. The count of 1 after that click shows that the probe was working and that
        // the 0 did not come from a dead filter.
        EXPECT_EQ(p.probe.presses, 0) << p.widget->objectName().toStdString() << ": blocked under the mask";
        QTest::keyClick(p.widget, Qt::Key_A);
        EXPECT_EQ(p.probe.presses, 1) << p.widget->objectName().toStdString() << ": free once the compare ends";
        // The widgets belong to the window and outlive this local probe, so the filter is taken
        // off before the probe goes.
        p.widget->removeEventFilter(&p.probe);
    }
}

// The whole path of a part's note LED: notes on the memory API's receive
// thread, the window's note monitor, the shown mixer's part button, whose
// LED goes dark a delay after the last note-off.
TEST_F(MixerPanelFactoryWindow, NotesFromAReceiveThreadLightThePartsLedUntilAfterTheLastNoteOff)
{
    MixerPartPanel* mixer = shownMixer();
    ASSERT_NE(mixer, nullptr);
    constexpr int Part = 3;
    // The channel is read from the model and not assumed to equal the part number.
    const int channel = stack.value(37, 2, Part);
    NoteMonitor& monitor = window->parts().noteMonitor();
    constexpr int Notes = 2000;
    std::thread receive([&] {
        for (int i = 0; i < Notes; ++i) {
            NoteMonitor::noteOnCallBack(&monitor, channel, 60, 100);
            // The last round sends no note-off: with 2000 notes, i = 1999 fails the test, which
            // leaves 2000 note-ons against 1999 note-offs and so one note held.
            if (i + 1 < Notes)
                NoteMonitor::noteOffCallBack(&monitor, channel, 60, 0);
        }
    });
    // Once the thread is joined no more notes come in, so a lit LED can only stand for the held
    // note. The wait polls because the button may light some time after the callback returned.
    receive.join();
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return mixer->partButton(Part)->isLit(); }, 3000));
    // The closing note-off also comes from a thread of its own, so both edges of the LED cross
    // over from outside the GUI thread.
    std::thread lastOff([&] { NoteMonitor::noteOffCallBack(&monitor, channel, 60, 0); });
    lastOff.join();
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !mixer->partButton(Part)->isLit(); }, 3000));
}

TEST_F(MixerPanelFactoryWindow, AStripsHelpTextShowsInTheInformationArea)
{
    MixerPartPanel* mixer = shownMixer();
    ASSERT_NE(mixer, nullptr);
    InformationArea& area = window->parts().infoArea();
    CLabelDisplay_vst_kelta_keltb* label = mixer->strip(4)->voiceLibraryLabel();
    // The strip has to have registered its label's help text with the window; without one there is
    // nothing to show, so the test stops here.
    ASSERT_TRUE(area.hasHelpText(label));
    area.showInfoParam(label);
    EXPECT_EQ(area.currentItem(), label);
    area.hideInfo();
}

TEST_F(MixerPanelFactoryWindow, PressingAStripsSoloButtonSolosThePartInTheWindow)
{
    MixerPartPanel* mixer = shownMixer();
    ASSERT_NE(mixer, nullptr);
    QTest::mouseClick(mixer->strip(3)->soloButton(), Qt::LeftButton);
    // The solo is held as two values, the part (zero-based, so 3 for strip 3) and the switch. The
    // second click has to clear the switch.
    EXPECT_EQ(MixerTest::namedValue(stack, "00kPartSoloParam8/kCurrentSelectPart"), 3);
    EXPECT_EQ(MixerTest::namedValue(stack, "00kPartSoloParam8/kSoloSwitch"), 1);
    QTest::mouseClick(mixer->strip(3)->soloButton(), Qt::LeftButton);
    EXPECT_EQ(MixerTest::namedValue(stack, "00kPartSoloParam8/kSoloSwitch"), 0);
}

TEST_F(MixerPanelFactoryWindow, TheLargeMixersEffectTypePopupsListTheirEffectsTypes)
{
    // The large mixer is fetched by its kind and need not be the one on show, so its lists have to
    // be filled without it being opened.
    MixerPanel* mixer = window->mixer(MixerKind::PartL);
    for (const char* name : {"chorusType", "reverbType", "masterEffectType"}) {
        auto* popup = formWidget<CVPopup_vst_kelta_keltb>(mixer, name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_FALSE(popup->labels().isEmpty()) << name;
    }
}

TEST_F(MixerPanelFactoryWindow, AVoiceOfThisWindowDroppedOnAStripGoesToTheOpenVoiceLibrary)
{
    QStringList log;
    OpenersTest::RecordingLibraryFactory libraries(log);
    window->setLibraryFactory(&libraries);
    // Starting on part 2 lets both outcomes show: a refused drop leaves 2 selected, an accepted
    // one moves the selection to 5.
    window->selectMultiPart(2);
    window->voiceLibrary();
    ASSERT_NE(window->openLibrary(), nullptr);
    // Opening the library may start a slide, so the test waits in steps of 20 ms, for 5 s at most,
    // before it takes the shown mixer.
    for (QDeadlineTimer slide(5000); window->isSlideRunning() && !slide.hasExpired();)
        QTest::qWait(20);
    MixerPartPanel* mixer = shownMixer();
    ASSERT_NE(mixer, nullptr);

    VoicePayload payload;
    payload.windowId = qint64(window->winId());
    payload.records = {VoiceRecord{VoiceBank_vst_kelta_keltb::US2, 7, "Brass", true, {}, {}}};
    // The event holds only a pointer to the data, so both live in this lambda until the direct
    // call returns. The call goes through QObject because event() is public there but protected in
    // QWidget.
    const auto dropOnStrip5 = [&](const VoicePayload& voices) {
        QMimeData data;
        data.setData(QString::fromLatin1(VoiceMimeSignature), writeVoicePayload(voices));
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        // Straight to the strip, as the drag machinery hands it over once it
        // found the strip under the pointer.
        static_cast<QObject*>(mixer->strip(5))->event(&event);
    };
    VoicePayload foreign = payload;
    // One off the real window id is enough to make the voice another window's, while the records
    // stay the same.
    foreign.windowId += 1;
    dropOnStrip5(foreign);
    EXPECT_TRUE(log.filter("voiceChange").isEmpty()) << "another window's voice";
    EXPECT_EQ(window->currentPart(), 2);

    dropOnStrip5(payload);
    // An accepted drop first of all needs its target part: strip 5 becomes the current part, and
    // the library is asked exactly once for the record's bank and number 7.
    EXPECT_EQ(window->currentPart(), 5);
    EXPECT_EQ(log.filter("voiceChange"),
              QStringList{QStringLiteral("VoiceLibrary voiceChange %1 7").arg(int(VoiceBank_vst_kelta_keltb::US2))});
    // The library is closed and the factory withdrawn while the local factory and its log still
    // exist, so the window keeps no pointer to either after the test.
    window->cancelLibrary();
    window->setLibraryFactory(nullptr);
}

} // namespace
