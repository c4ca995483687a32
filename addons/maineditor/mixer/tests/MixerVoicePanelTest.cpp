// The voice mixers as the user meets them: the two rows and their buttons,
// what a click selects, the voice texts of the voice row, the narrow
// layout and the two compare masks.
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerVoicePanel.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"

#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::RecordingMixerHost;
using MixerTest::setNamed;

// Drives the large and small voice mixers through mouse clicks, memory API writes and mode calls,
// then reads the outcome from named form widgets and from the host's recorded lists. The base
// fixture clears the recorded calls after building the panel, so a test sees only those it caused.
// The memory API is shared by a whole suite: values one test writes are still there for the next,
// so a test must set what it depends on. The base depends on the template parameter, hence the
// using lines that make its members visible.
template <class Panel> class MixerVoicePanelFixture : public MixerTest::PanelFixture<Panel> {
protected:
    using MixerTest::PanelFixture<Panel>::panel;
    using MixerTest::PanelFixture<Panel>::host;
    using MixerTest::PanelFixture<Panel>::stack;

    bool shown(const char* name) const { return MixerTest::isShown(panel, name); }
    // The point is the middle of a button of 26 by 20, the size the small panel's test checks.
    void clickButton(CMixerPartSelect* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(13, 10)); }
};

using MixerVoiceLFixture = MixerVoicePanelFixture<MixerVoiceL>;
using MixerVoiceSFixture = MixerVoicePanelFixture<MixerVoiceS>;

TEST_F(MixerVoiceSFixture, ANewSmallPanelIsNarrowWithTheCommonRowHighlighted)
{
    EXPECT_FALSE(panel->isStretched());
    EXPECT_TRUE(shown("backgroundS"));
    EXPECT_FALSE(shown("backgroundOP"));
    EXPECT_TRUE(shown("selectMultiS"));
    for (const char* name : {"selectMultiOP", "selectVoiceOP", "selectVoiceS", "openVoiceLibrary"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(panel->commonButton()->geometry(), QRect(3, 24, 26, 20));
    EXPECT_EQ(panel->voiceButton()->geometry(), QRect(3, 76, 26, 20));
    EXPECT_EQ(panel->voiceButton()->label(), "V");
    // The panel is narrow already, so asking for it again must leave the narrow background in
    // place.
    panel->stretch(false);
    EXPECT_TRUE(shown("backgroundS"));
}

TEST_F(MixerVoiceLFixture, EachClickSelectsItsRowOnceAndMovesTheHighlight)
{
    clickButton(panel->voiceButton());
    // Comparing the whole list also catches a click that reports twice, which a contains() check
    // would miss.
    EXPECT_EQ(host.calls, QStringList{"selectVoicePart"});
    EXPECT_TRUE(shown("selectVoiceL"));
    EXPECT_FALSE(shown("selectMultiL"));

    host.calls.clear();
    clickButton(panel->commonButton());
    EXPECT_EQ(host.calls, QStringList{"selectMultiCommon"});
    EXPECT_TRUE(shown("selectMultiL"));
    EXPECT_FALSE(shown("selectVoiceL"));
    // The highlight has a wide (L) and a narrow (M) picture; leaving the row must hide both.
    EXPECT_FALSE(shown("selectVoiceM"));
}

TEST_F(MixerVoiceLFixture, ClickingTheVoiceTextsSelectsTheRowAndOpensTheLibrary)
{
    auto* library = formWidget<CLabelDisplay_vst_kelta_keltb>(panel, "labelVoiceLibrary");
    // The click lands on the text, not on the button, yet must check the button as well as open
    // the library. The order of the two host calls is left open.
    QTest::mouseClick(library, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_TRUE(panel->voiceButton()->isChecked());
    EXPECT_TRUE(host.calls.contains("selectVoicePart")) << host.calls.join(", ").toStdString();
    EXPECT_TRUE(host.calls.contains("voiceLibrary"));
}

TEST_F(MixerVoiceLFixture, TheVoiceRowShowsTheVoiceOfPartZero)
{
    setNamed(stack, "00kMultiPartVoice/kBankSelectMsb", 63);
    setNamed(stack, "00kMultiPartVoice/kBankSelectLsb", 40);
    setNamed(stack, "00kVoiceCommonParam8/kVoiceCategory1Main", 17);
    // Lets the event loop run, so that updates queued by the writes reach the labels before they
    // are read.
    QTest::qWait(0);
    EXPECT_EQ(formWidget<CExpress>(panel, "labelBank")->text(), "UD");
    EXPECT_EQ(formWidget<CExpress>(panel, "labelCategory")->text(), "--");
    auto* library = formWidget<CLabelDisplay_vst_kelta_keltb>(panel, "labelVoiceLibrary");
    const QStringList lines = host.info.value(library).split('\n');
    // Asserted, because the lines are indexed up to 4 below.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Voice");
    EXPECT_EQ(lines[1], "  No Assign");
    // The third line starts with the bank's text. Bank 63/40 has one, "UD", so the line must not
    // begin with the blank column that bank 1/0 gives further down, where the label shows dashes.
    EXPECT_FALSE(lines[2].startsWith("   : ")) << lines[2].toStdString();
    EXPECT_EQ(lines[4], "Ctrl+L");

    setNamed(stack, "00kMultiPartVoice/kBankSelectMsb", 1);
    setNamed(stack, "00kMultiPartVoice/kBankSelectLsb", 0);
    QTest::qWait(0);
    EXPECT_EQ(formWidget<CExpress>(panel, "labelBank")->text(), "---");
    EXPECT_TRUE(host.info.value(library).split('\n')[2].startsWith("   : "));
}

TEST_F(MixerVoiceLFixture, NarrowLayoutHidesWhatLiesBeyondTheNarrowBackground)
{
    // The voice row is selected before narrowing, so the test sees its highlight change from the
    // wide picture to the narrow one.
    panel->setVoicePart();
    panel->stretch(false);
    for (const char* name : {"masterEffectType", "sliderMultiLevel", "textMultiLevel", "dialReverbSend",
                             "dialChorusSend", "dialPan", "sliderVoiceLevel", "textVoiceLevel", "buttonArpeggio"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : {"buttonMasterEffect", "chorusType", "dialEQLowGain", "backgroundM", "selectVoiceM"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("selectVoiceL"));
    EXPECT_FALSE(shown("backgroundL"));
}

TEST_F(MixerVoiceLFixture, MultiCompareKeepsTheTwoButtonsAboveTheMaskAndVoiceCompareCoversThem)
{
    panel->multiCompareMode(true);
    EXPECT_EQ(panel->compareMask()->geometry(), QRect(0, 0, 805, 522));
    EXPECT_TRUE(panel->compareMask()->isVisible());
    EXPECT_TRUE(panel->voiceButton()->isCompareLook());
    // The host notes a call with a valid rectangle as blocked and one without as freed. The 1 is
    // the disable flag, and the rectangle is the whole panel.
    EXPECT_EQ(host.blocked, QStringList{"MixerVoiceL 1 0,0 805x522"});
    EXPECT_EQ(host.freed, (QList<QWidget*>{panel->commonButton(), panel->voiceButton()}));
    // childAt() gives the topmost visible child, so this checks the stacking order: the button
    // lies above the mask here, and under it once voice compare is on.
    EXPECT_EQ(panel->childAt(QPoint(10, 80)), panel->voiceButton());

    // Cleared so that the empty freed list below speaks for voice compare alone, which must
    // release neither button.
    host.blocked.clear();
    host.freed.clear();
    panel->voiceCompareMode(true);
    // An alpha of 128 out of 255 is about half, so the panel shows through the blue.
    EXPECT_EQ(panel->compareMask()->pixmap().toImage().pixelColor(1, 1).alpha(), 128);
    EXPECT_EQ(panel->compareMask()->pixmap().toImage().pixelColor(1, 1).blue(), 255);
    EXPECT_EQ(panel->childAt(QPoint(10, 80)), panel->compareMask());
    EXPECT_TRUE(host.freed.isEmpty());
    EXPECT_TRUE(panel->voiceButton()->isCompareLook());

    // Voice compare was not switched off before this, yet ending multi compare must take the
    // compare look from the button.
    panel->multiCompareMode(false);
    EXPECT_FALSE(panel->voiceButton()->isCompareLook());
}

TEST_F(MixerVoiceLFixture, NotesOfAnyPartLightTheVoiceButtonAndPartsBeyondSixteenAreIgnored)
{
    // Parts count from 0, so 16 is the first one past the end; -1 lies before the start. Both
    // calls must change nothing.
    panel->updateNoteOn(16, true);
    panel->voiceLibraryOpen(-1, true);
    EXPECT_FALSE(panel->voiceButton()->isLit());
    EXPECT_FALSE(shown("openVoiceLibrary"));
    // The button lights for part 3 although the row shows the voice of part 0.
    panel->updateNoteOn(3, true);
    EXPECT_TRUE(panel->voiceButton()->isLit());
    panel->noteStatusClear(3);
    EXPECT_FALSE(panel->voiceButton()->isLit());
    panel->voiceLibraryOpen(0, true);
    EXPECT_TRUE(shown("openVoiceLibrary"));
}

TEST(MixerVoicePanelUnbound, NotesWaitForTheMemoryAPIAndTheTextsShowPlaceholders)
{
    RecordingMixerHost host;
    // Never initialized, so no memory API is bound. The host is declared first and thus outlives
    // the panel that points to it.
    MixerVoiceL panel(nullptr, &host);
    panel.updateNoteOn(0, true);
    EXPECT_FALSE(panel.voiceButton()->isLit());
    panel.refresh();
    EXPECT_EQ(formWidget<CExpress>(&panel, "labelCategory")->text(), "--");
    // The same dashes a bound panel shows for a bank without a name, so this text alone does not
    // tell the two states apart.
    EXPECT_EQ(formWidget<CExpress>(&panel, "labelBank")->text(), "---");
    EXPECT_EQ(formWidget<CExpress>(&panel, "labelVoiceName")->text(), "---");
}

} // namespace
