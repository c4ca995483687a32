// The arpeggiator page as the part tree drives it and the user meets it:
// its form, the tabs and the name row, what voice mode, drum voices and an
// outside tempo hide, and copy and paste of one arpeggio selection.
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/undo/UndoHistory.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;
using PartCommonTest::PartPageInstrument;
using PartCommonTest::RecordingPartPageWindow;

// Opens the arpeggiator page against a test instrument and checks traffic in both directions:
// values written to the instrument must show in the page's controls, while clicks and pastes must
// change instrument values and copies must reach the clipboard. A recording window stands beside
// the page and keeps the calls, the copy area and the information texts the page hands it. The
// second fixture builds on the first by opening one part at its first selection and adding helpers
// that write and read that selection's type, velocity and gate. Tests run the event loop with
// QTest::qWait(0) after a change, so that queued updates arrive before the expectations look.
constexpr short arpeggiatorOnline = ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline;
constexpr short arpeggiatorTempoSource = ConsoleAddresses_vst_kelta_keltb::EditorState::kTempoInternalExternal;
constexpr short arpeggiatorMode = ConsoleAddresses_vst_kelta_keltb::EditorState::kMode;

// One memory API for the suite; each test makes its page as the part tree
// does: constructed, initialised, bound to a part, given the voice type.
class PartCommonArpeggiatorPage : public PartCommonTest::PartPageFixture<PartCommonArpeggiator> {
protected:

    // Fixes the starting point that the tests share. Mode is written before the online state
    // because a change of mode takes the editor out of the ready state, so the reverse order could
    // undo the second write.
    void SetUp() override
    {
        instrument.setEditorState(arpeggiatorMode, 1); // mixing mode
        instrument.setEditorState(arpeggiatorOnline, ConsoleAddresses_vst_kelta_keltb::Online::Offline);
        // Index 0 is the first of the six selections; a test that expects ARP1 without clicking a
        // tab relies on it.
        instrument.setNamed(QStringLiteral("00kArpeggioCommonParam8/kIndex"), 0);
        // The clipboard belongs to the application and outlives a test, so a payload left by an
        // earlier copy would otherwise make canPaste true here.
        QApplication::clipboard()->clear();
    }


    // Finds the control by its object name and reads it as a CExpress, so it suits the cells of
    // the name row and not the labelArpLibrary display, which is fetched as a CLabelDisplay.
    QString caption(const char* name) const { return control<CExpress>(name)->text(); }

};

TEST_F(PartCommonArpeggiatorPage, FormFollowsTheStylePresetsAndSizeRules)
{
    openPage(0);
    EXPECT_EQ(page->size(), QSize(515, 540));
    EXPECT_EQ(page->font().family(), "SOREL VJ font 8");
    EXPECT_EQ(page->font().pointSize(), 6);
    EXPECT_EQ(page->font().weight(), QFont::Normal);
    EXPECT_FALSE(page->font().italic() || page->font().underline() || page->font().strikeOut());

    auto* keyMode = control<CVPopup_vst_kelta_keltb>("listKeyMode"); // popup-M, 94 wide
    // The two rectangles share out the 94 pixels of the control: the selecting part covers x 0 to
    // 76 and the spin part starts at 77 and is 17 wide, 77 + 17 = 94. A gap or overlap would leave
    // clicks at the border with the wrong part.
    EXPECT_EQ(keyMode->property("selectRect").toRect(), QRect(0, 3, 77, 11));
    EXPECT_EQ(keyMode->property("spinRect").toRect(), QRect(77, 0, 17, 17));
    // The opened list is centred on the control's 17 pixel height: -78 + 173 / 2 gives 8.5, and
    // the shorter list of listHold below comes to the same middle with -30 + 77 / 2.
    EXPECT_EQ(keyMode->property("popupGeometry").toRect(), QRect(-2, -78, 99, 173));
    EXPECT_EQ(keyMode->property("textOffset").toPoint(), QPoint(8, 1));
    EXPECT_EQ(keyMode->property("popupItems").toInt(), 13);
    EXPECT_EQ(keyMode->property("popupBackgroundPixmap").value<QPixmap>().size(), QSize(99, 173));
    EXPECT_EQ(keyMode->property("itemUpImage").value<QPixmap>().width(), 77);
    auto* hold = control<CVPopup_vst_kelta_keltb>("listHold"); // popup-M5
    EXPECT_EQ(hold->property("popupGeometry").toRect(), QRect(-2, -30, 99, 77));
    EXPECT_EQ(hold->undoNamedAddressList(), "FEkArpeggioPartParam8/kHold");
    // These two popups carry no addresses for undo, in contrast to listHold, which names its own
    // parameter.
    EXPECT_TRUE(control<CVPopup_vst_kelta_keltb>("listSyncQuantizeValue")->undoNamedAddressList().isEmpty());
    EXPECT_TRUE(control<CVPopup_vst_kelta_keltb>("lstMidiOutCh")->undoNamedAddressList().isEmpty());

    auto* dial = control<CPopupDial_vst_kelta_keltb>("dialSwing");
    EXPECT_EQ(dial->font().family(), "SOREL VJ font 7 Bold");
    EXPECT_EQ(dial->font().pointSize(), 5);
    // The frames are stacked in one tall picture, so its height must be the frame count times the
    // frame size: 121 * 31 = 3751 here and 121 * 95 = 11495 for the popup knob. A picture of
    // another height would show frames cut at the wrong place.
    EXPECT_EQ(dial->property("nSubImages").toInt(), 121);
    EXPECT_EQ(dial->property("disabledImageIndex").toInt(), -1);
    EXPECT_EQ(dial->combinedImage().size(), QSize(31, 3751));
    EXPECT_TRUE(dial->popupImage().isNull()) << "the popup knob comes when the pointer does";
    // The enter event is built by hand and sent straight to the dial, so the test doesn't depend
    // on where the real pointer is. sendEvent returns after the handler has run, which is why the
    // popup image can be read at once.
    QEnterEvent pointer(QPointF(1, 1), QPointF(1, 1), QPointF(dial->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(dial, &pointer);
    EXPECT_EQ(dial->popupImage().size(), QSize(95, 11495));
    EXPECT_EQ(dial->popupLabelRect(), QRect(22, 76, 51, 12));

    // Both widgets take the same place because one replaces the other: the external label shows
    // while the tempo comes from outside, the text field otherwise.
    EXPECT_EQ(control<QWidget>("labelTempoExternal")->geometry(), control<QWidget>("textTempo")->geometry());
    for (int tab = 0; tab < 6; ++tab) {
        auto* button = control<CRadioButton_vst_kelta_keltb>(qPrintable(QStringLiteral("btnArp%1").arg(tab + 1)));
        // The six tabs share one parameter and differ in the value they stand for, so writing the
        // parameter is enough to move the selection. Button names count from 1 and values from 0:
        // btnArp3 stands for 2.
        EXPECT_EQ(button->namedAddress(), "00kArpeggioCommonParam8/kIndex");
        EXPECT_EQ(button->onValue(), tab);
    }
}

TEST_F(PartCommonArpeggiatorPage, AKnobWhoseParameterHasOneValueShowsItsFirstFrame)
{
    openPage(0);
    auto* dial = control<CPopupDial_vst_kelta_keltb>("dialSwing");
    // With minimum and maximum both 7 the span is zero, so no position can be scaled from it by
    // division; the dial has to settle on frame 0 instead.
    dial->setRange(7, 7);
    dial->setValue(7);
    EXPECT_EQ(dial->currentIndex(), 0);
}

TEST_F(PartCommonArpeggiatorPage, VoiceModeDrumVoiceAndOutsideTempoDecideWhatIsShown)
{
    // The first five fields are the inputs in the order they are written below, the last three the
    // expected results.
    struct Case {
        int mode;
        bool drum;
        int online;
        int midiSync;
        int tempoSource;
        bool mixingControls;
        bool fixedSdBd;
        bool external;
    };
    // The rows follow one rule for the external tempo: the editor is ready (online 2) and sync is
    // 1, or sync is 2 with tempo source 1. Row two is external although its source is 0, since
    // sync 1 doesn't ask the source; row five has sync 1 but online 1, so it stays internal.
    const Case cases[] = {
        {1, false, 0, 1, 1, true, false, false},  // offline: never external
        {0, false, 2, 1, 0, false, false, true},  // voice mode, sync 1: external
        {1, true, 2, 2, 1, true, true, true},     // auto sync from outside
        {1, true, 2, 2, 0, true, true, false},    // auto sync, inside
        {1, false, 1, 1, 1, true, false, false},  // online but not ready
    };
    // The address is resolved once from its name into element, parameter and channel, the three
    // numbers that set, value and the limit queries take.
    const auto midiSync = instrument.address(QStringLiteral("00kSystemSeqParam8/kMidiSync"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.drum << c.online << c.midiSync << c.tempoSource);
        instrument.set(midiSync.element, midiSync.param, midiSync.channel, c.midiSync);
        instrument.setEditorState(arpeggiatorTempoSource, c.tempoSource);
        // A change of mode takes the editor out of the ready state.
        instrument.setEditorState(arpeggiatorMode, c.mode);
        instrument.setEditorState(arpeggiatorOnline, c.online);
        // The page is opened anew for each row, after the state is in place, so the row tests what
        // a page shows when it is first bound and not what the previous row left behind.
        openPage(2, c.drum);
        for (const char* name : {"onoffArpToVoiceSw", "onoffArpCommonSw", "listSyncQuantizeValue",
                                 "onoffArpPlayOnly", "labelVoiceName"})
            EXPECT_EQ(shown(name), c.mixingControls) << name;
        // The fixed SD/BD switch follows the drum flag in these rows, while the five controls
        // above follow the mode.
        EXPECT_EQ(shown("onoffArpFixedSDBD"), c.fixedSdBd);
        // The page's own answer and the three tempo controls are checked together, so that the
        // flag can't change without the controls following it.
        EXPECT_EQ(page->tempoExternal(), c.external);
        EXPECT_EQ(shown("dialTempo"), !c.external);
        EXPECT_EQ(shown("textTempo"), !c.external);
        EXPECT_EQ(shown("labelTempoExternal"), c.external);
    }
}

TEST_F(PartCommonArpeggiatorPage, ATabClickSelectsItsSelectionRebindsAndTakesTheCopyArea)
{
    openPage(4);
    // Opening the page may already have made calls to the window; clearing them makes the later
    // contains check speak for the click.
    window.calls.clear();
    QTest::mouseClick(control<QWidget>("btnArp3"), Qt::LeftButton, {}, QPoint(20, 7));
    QTest::qWait(0);
    EXPECT_EQ(instrument.named(QStringLiteral("00kArpeggioCommonParam8/kIndex")), 2);
    EXPECT_EQ(page->currentSelection(), 2);
    // Addresses on controls start with FE in place of a part number and are resolved against the
    // page's part, here 04. The suffix counts from 1, so selection 2 binds the dials to the Sf3
    // parameters.
    EXPECT_EQ(control<CPopupDial_vst_kelta_keltb>("dialVeloRate")->namedAddress(),
              "FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf3");
    EXPECT_EQ(control<CTextSlider_vst_kelta_keltb>("textGateTime")->namedAddress(),
              "FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf3");
    // A click on a tab makes the page the target of the window's copy and paste, which the next
    // test shows doesn't happen for a page that stays hidden.
    EXPECT_EQ(window.area, PartPageWindow::PageArea);
    EXPECT_TRUE(window.calls.contains("updateMenuEnable 0"));

    // The rebound dial edits selection 3 of part 5.
    const auto gate = instrument.address(QStringLiteral("04kArpeggioPartParam8/kAssignGateTimeRateOffsetSf3"));
    // The value is taken as an offset from the engine's minimum, so the test needs no knowledge of
    // the parameter's range. The dial is then compared with what the instrument reads back.
    instrument.set(gate.element, gate.param, gate.channel,
                   instrument.memapi->MAPI_getIndParamMin(gate.element, gate.param, gate.channel) + 5);
    QTest::qWait(0);
    EXPECT_EQ(control<CPopupDial_vst_kelta_keltb>("dialGateTime")->value(),
              instrument.value(gate.element, gate.param, gate.channel));

    // The library is asked for with the zero-based selection, so the window learns which of the
    // six the choice belongs to.
    QTest::mouseClick(control<QWidget>("labelArpLibrary"), Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_TRUE(window.calls.contains("arpeggioLibrary 2"));
}

TEST_F(PartCommonArpeggiatorPage, APageThatIsNeverShownLeavesTheCopyAreaAlone)
{
    // The area is set to the tree by hand first; without that the expectation could hold merely
    // through the window's initial value. The last argument of openPage keeps the page hidden.
    window.area = PartPageWindow::TreeArea;
    openPage(3, false, false);
    EXPECT_EQ(window.area, PartPageWindow::TreeArea);
    EXPECT_EQ(page->excludeCopyParameterList(), QStringList{"FEkVoiceCommon/kName"});
    EXPECT_EQ(page->excludeDiffModeCopyParameterList(), QStringList{"FEkMultiPartParam8/kArpTypeToVoiceSwitch"});
    EXPECT_FALSE(page->isFlashing());
}

TEST_F(PartCommonArpeggiatorPage, TheNameRowOfTypeZeroReadsOffAndItsInformationTextNamesPartAndSelection)
{
    // The type is written before the page opens, so the row has to be filled by the binding itself
    // and not by a change notice.
    instrument.setNamed(QStringLiteral("02kArpeggioPartParam16/kAssignTypeSf1"), 0);
    openPage(2);
    EXPECT_EQ(caption("labelName"), "Off");
    EXPECT_EQ(caption("labelCategory"), "---");
    EXPECT_EQ(caption("labelSubCategory"), "---");
    EXPECT_EQ(caption("labelNumber"), "-");
    EXPECT_EQ(caption("labelBank"), "Preset");
    auto* library = control<CLabelDisplay_vst_kelta_keltb>("labelArpLibrary");
    // The text is put together as part and selection, category, bank with number, and name, each
    // on its own line. It reuses what the row shows, hence the dashes for type 0.
    EXPECT_EQ(window.info.value(library), "Part3 - ARP1\n  ---\n  Preset : -\n  Off\n");

    instrument.setEditorState(arpeggiatorMode, 0);
    // In voice mode the part prefix is dropped and the text starts at the selection. refresh() is
    // called directly so the text is rebuilt before the next line reads it.
    page->refresh();
    EXPECT_EQ(window.info.value(library), "ARP1\n  ---\n  Preset : -\n  Off\n");

    // After the reset the library pointer refers to a destroyed widget. It may still serve as a
    // key in the lookup below but must not be dereferenced.
    page.reset();
    EXPECT_FALSE(window.info.contains(library)) << "the page takes its text back when it goes";
}

// Part 6, selection 1, in mixing mode, with its values set beforehand.
class PartCommonArpeggiatorCopyPaste : public PartCommonArpeggiatorPage {
protected:
    // The base set-up has to come first, since the page reads mode and selection when it opens.
    // The assertion at the end is fatal, and googletest skips the test body after a fatal failure
    // in SetUp, so no test runs on the wrong selection.
    void SetUp() override
    {
        PartCommonArpeggiatorPage::SetUp();
        openPage(5);
        QTest::mouseClick(control<QWidget>("btnArp1"), Qt::LeftButton, {}, QPoint(20, 7));
        QTest::qWait(0);
        ASSERT_EQ(page->currentSelection(), 0);
    }
    // The caller's name begins with the number that completes the group, so
    // "8/kAssignVelocityRateOffsetSf1" becomes
    // "05kArpeggioPartParam8/kAssignVelocityRateOffsetSf1". The 05 has to match the part opened in
    // SetUp.
    MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress sf2(const char* name) const
    {
        return instrument.address(QStringLiteral("05kArpeggioPartParam%1").arg(QLatin1String(name)));
    }
    // Writes the three values that make up a copied selection straight to the instrument,
    // bypassing the page, then lets the page catch up.
    void setSelection(int type, int velocity, int gate)
    {
        for (auto [name, value] : {std::pair{"16/kAssignTypeSf1", type}, std::pair{"8/kAssignVelocityRateOffsetSf1", velocity},
                                   std::pair{"8/kAssignGateTimeRateOffsetSf1", gate}}) {
            const auto at = sf2(name);
            instrument.set(at.element, at.param, at.channel, value);
        }
        QTest::qWait(0);
    }
    int selectionValue(const char* name) const
    {
        const auto at = sf2(name);
        return instrument.value(at.element, at.param, at.channel);
    }
    // The clipboard takes ownership of the mime data, so it is neither deleted here nor kept. The
    // payload isn't checked, which lets tests offer lengths the page must refuse.
    void putOnClipboard(const QByteArray& payload)
    {
        auto* data = new QMimeData;
        data->setData(PartCommonArpeggiatorSfMimeSignature, payload);
        QApplication::clipboard()->setMimeData(data);
    }
    int minimumOf(const char* name) const
    {
        const auto at = sf2(name);
        return instrument.memapi->MAPI_getIndParamMin(at.element, at.param, at.channel);
    }
    int maximumOf(const char* name) const
    {
        const auto at = sf2(name);
        return instrument.memapi->MAPI_getIndParamMax(at.element, at.param, at.channel);
    }
};

TEST_F(PartCommonArpeggiatorCopyPaste, CopyWritesTheTwelveBytesOfTypeAndOffsets)
{
    // One offset lies near its minimum and the other near its maximum, so the three values differ
    // in kind and a mix-up of fields would be likely to show in the bytes.
    const int velocity = minimumOf("8/kAssignVelocityRateOffsetSf1") + 3;
    const int gate = maximumOf("8/kAssignGateTimeRateOffsetSf1") - 5;
    setSelection(8200, velocity, gate);
    window.calls.clear();
    ASSERT_TRUE(page->canCopy());
    page->doCopy();
    ArpeggioSelection expected;
    expected.values = {8200, velocity, gate};
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data(PartCommonArpeggiatorSfMimeSignature),
              writeArpeggioSelection(expected));
    EXPECT_TRUE(page->canPaste());
    // The whole list is compared, so the copy must cause exactly one call; calls made while the
    // selection was set were cleared above.
    EXPECT_EQ(window.calls, QStringList{"updateMenuEnable 0"});
}

TEST_F(PartCommonArpeggiatorCopyPaste, PasteSendsThreeChangesAndPushesOneUndoRecordOfTheEarlierValues)
{
    // The test reads the messages that go out to the instrument, so the editor has to be ready
    // before the paste.
    instrument.setEditorState(arpeggiatorOnline, ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    const int velocityMinimum = minimumOf("8/kAssignVelocityRateOffsetSf1");
    const int gateMinimum = minimumOf("8/kAssignGateTimeRateOffsetSf1");
    setSelection(5, velocityMinimum + 1, gateMinimum + 2);
    ArpeggioSelection copied;
    // Each of the three values differs from the one set just before (5 to 8200, +1 to +3, +2 to
    // +4), so the paste can't leave out a change as already made.
    copied.values = {8200, velocityMinimum + 3, gateMinimum + 4};
    putOnClipboard(writeArpeggioSelection(copied));
    // Count and message list are taken after the starting values are written, so that both measure
    // the paste alone.
    const std::size_t undoBefore = instrument.memapi->engine().undoHistory().undoCount();
    instrument.instrumentSide.written.clear();

    ASSERT_TRUE(page->canPaste());
    page->doPaste();
    QTest::qWait(0);

    EXPECT_EQ(selectionValue("16/kAssignTypeSf1"), 8200);
    EXPECT_EQ(selectionValue("8/kAssignVelocityRateOffsetSf1"), velocityMinimum + 3);
    EXPECT_EQ(selectionValue("8/kAssignGateTimeRateOffsetSf1"), gateMinimum + 4);
    // The name row has to follow the pasted type as well: 8200 reads as number 9 of the User bank.
    EXPECT_EQ(caption("labelNumber"), "9");
    EXPECT_EQ(caption("labelBank"), "User");

    int changes = 0;
    bool velocityAddress = false;
    QStringList sent;
    for (const auto& message : instrument.instrumentSide.written) {
        const QByteArray bytes(reinterpret_cast<const char*>(message.data()), qsizetype(message.size()));
        sent << QString::fromLatin1(bytes.toHex(' '));
        // F0 opens a MIDI system exclusive message, so counting the messages that start with it
        // gives the number of parameter changes sent.
        if (bytes.startsWith('\xF0'))
            ++changes;
        velocityAddress = velocityAddress || bytes.contains(QByteArray::fromHex("380524"));
    }
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(velocityAddress) << "the velocity offset of selection 1 of part 6 is 38 05 24: "
                                 << sent.join(" | ").toStdString();

    // One record for three changes means that a single undo takes back the whole paste.
    ASSERT_EQ(instrument.memapi->engine().undoHistory().undoCount(), undoBefore + 1);
    QBuffer record;
    record.setData(instrument.memapi->engine().undoHistory().top(true)->data());
    record.open(QIODevice::ReadOnly);
    QDataStream stream(&record);
    std::vector<int> earlier;
    // Each reader consumes one entry from the stream, which is what ends the loop. The entries
    // come in the order type, velocity, gate and hold the values from before the paste.
    while (!stream.atEnd())
        earlier.push_back(MemAPI_vst_kelta_keltb::TParamInfoReader(&stream).data.toInt());
    EXPECT_EQ(earlier, (std::vector<int>{5, velocityMinimum + 1, gateMinimum + 2}));
}

TEST_F(PartCommonArpeggiatorCopyPaste, PayloadsOfAnotherLengthAreRefusedAndValuesAreClamped)
{
    setSelection(5, minimumOf("8/kAssignVelocityRateOffsetSf1"), minimumOf("8/kAssignGateTimeRateOffsetSf1"));
    // The lengths are empty and one byte to either side of the valid 12. doPaste is called
    // although canPaste says no, so it has to refuse by itself and leave type 5 in place.
    for (const qsizetype size : {0, 11, 13}) {
        putOnClipboard(QByteArray(size, '\x01'));
        EXPECT_FALSE(page->canPaste()) << size;
        page->doPaste();
        EXPECT_EQ(selectionValue("16/kAssignTypeSf1"), 5) << size;
    }

    ArpeggioSelection wild;
    // The length is valid but the numbers are far outside their ranges. Each one is brought to the
    // nearer limit: the type and gate to their maximum, the velocity to its minimum.
    wild.values = {0x7fffffff, -100000, 100000};
    putOnClipboard(writeArpeggioSelection(wild));
    page->doPaste();
    QTest::qWait(0);
    EXPECT_EQ(selectionValue("16/kAssignTypeSf1"), maximumOf("16/kAssignTypeSf1"));
    EXPECT_EQ(selectionValue("8/kAssignVelocityRateOffsetSf1"), minimumOf("8/kAssignVelocityRateOffsetSf1"));
    EXPECT_EQ(selectionValue("8/kAssignGateTimeRateOffsetSf1"), maximumOf("8/kAssignGateTimeRateOffsetSf1"));
}

// The times are bounded from below only: a loaded machine ends a flash
// later, never earlier.
TEST_F(PartCommonArpeggiatorCopyPaste, TheFlashFramesTheTabFor500MsAndASecondCopyRestartsIt)
{
    // Timed from before each copy; a coarse timer may end 5 % early.
    constexpr qint64 flashMs = 500 * 9 / 10;
    // The clock starts before doCopy, so the measured time includes the call and can't come out
    // shorter than the flash. The bound of 500 * 9 / 10 = 450 ms lies below the 475 ms that a
    // timer 5 % early would give.
    QElapsedTimer sinceCopy;
    sinceCopy.start();
    page->doCopy();
    ASSERT_TRUE(page->isFlashing());
    EXPECT_TRUE(page->flashLabel()->isVisible());
    EXPECT_EQ(page->flashLabel()->geometry(), QRect(157, 219, 62, 15));
    // The second copy comes about 300 ms into the first flash. Without a restart the flash would
    // end some 200 ms later, well under the 450 ms asked for below. The wait also ends if the
    // flash is already over, as may happen on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinceCopy.elapsed() >= 300 || !page->isFlashing(); }));
    sinceCopy.start();
    page->doCopy();
    EXPECT_TRUE(page->flashLabel()->isVisible());
    // The 10 seconds are a limit for giving up, not an expected duration.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([this] { return !page->isFlashing(); }, 10000));
    EXPECT_GE(sinceCopy.elapsed(), flashMs) << "the second copy starts the 500 ms again";
    EXPECT_FALSE(page->flashLabel()->isVisible());
}

} // namespace
