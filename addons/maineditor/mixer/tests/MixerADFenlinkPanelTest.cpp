// The audio-input mixers as the user meets them: the starting layouts,
// what a click or setPart selects, the send rule of the large strip, the
// narrow layout, voice mode and the multi compare mask.
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerADFenlinkBar.h"
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/mixer/tests/AudioInputSends.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"

#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/CaptionPlacement.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::AudioInputSends;
using MixerTest::RecordingMixerHost;
using MixerTest::setNamed;

// Common ground for the large and the small panel's tests. The base depends on the template
// argument, so its members have to be named by using declarations before they can be used
// unqualified.
template <class Panel> class MixerADFenlinkPanelFixture : public MixerTest::PanelFixture<Panel> {
protected:
    using MixerTest::PanelFixture<Panel>::panel;
    using MixerTest::PanelFixture<Panel>::host;
    using MixerTest::PanelFixture<Panel>::stack;

    bool shown(const QObject* in, const char* name) const { return MixerTest::isShown(in, name); }
    // Compares the frame's picture pixel by pixel with the named one. It does not ask whether the
    // frame is visible, so it also checks the background of the layout not in use.
    bool shows(const char* name, const char* picture) const
    {
        return formWidget<CExpress>(panel, name)->backgroundPixmap().toImage() ==
               MixerPictures::picture(QString::fromLatin1(picture)).toImage();
    }
    // The values go in through the instrument stack rather than to the panel, so the tests let
    // pending events run before they look at the result.
    void setSends(const AudioInputSends& state)
    {
        MixerTest::setAudioInputSends(state,
                                      [this](const char* address, int value) { setNamed(stack, address, value); });
    }
};

using MixerADFenlinkLFixture = MixerADFenlinkPanelFixture<MixerADFenlinkL>;
using MixerADFenlinkSFixture = MixerADFenlinkPanelFixture<MixerADFenlinkS>;

TEST_F(MixerADFenlinkSFixture, ANewSmallPanelIsNarrowAndSelectsItsStripOnlyForPartZero)
{
    EXPECT_TRUE(shown(panel, "backgroundS"));
    EXPECT_FALSE(shown(panel, "backgroundOP"));
    EXPECT_FALSE(panel->strip()->isStretched());
    EXPECT_EQ(panel->partButton()->geometry(), QRect(3, 76, 48, 20));
    EXPECT_EQ(panel->partButton()->label(), "AD");

    panel->setMultiCommon();
    EXPECT_TRUE(shown(panel, "selectS"));
    // Neither the next part nor a negative one may move the selection away from the common row;
    // part 0 is the one this panel answers to.
    for (int part : {1, -1}) {
        panel->setPart(part);
        EXPECT_TRUE(panel->commonButton()->isChecked()) << part;
    }
    panel->setPart(0);
    EXPECT_TRUE(panel->partButton()->isChecked());
    EXPECT_FALSE(panel->commonButton()->isChecked());
    EXPECT_FALSE(shown(panel, "selectS"));
    EXPECT_TRUE(panel->strip()->isSelected());
    EXPECT_TRUE(shown(panel->strip(), "selectS"));
    // Selecting through setPart or setMultiCommon only changes the panel's look. Were it to call
    // the host as a click does, the window's own selection would come back to it as a new request.
    EXPECT_TRUE(host.calls.isEmpty());
}

// Each click must reach the host exactly once and move the highlight as well. The calls are
// cleared in between, so the second comparison sees the common button's call alone.
TEST_F(MixerADFenlinkLFixture, ClickingTheButtonsSelectsOnceEach)
{
    QTest::mouseClick(panel->partButton(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(host.calls, QStringList{"selectADFenlink 0"});
    EXPECT_TRUE(shown(panel->strip(), "selectL"));
    host.calls.clear();
    QTest::mouseClick(panel->commonButton(), Qt::LeftButton, {}, QPoint(13, 10));
    EXPECT_EQ(host.calls, QStringList{"selectMultiCommon"});
    EXPECT_FALSE(panel->strip()->isSelected());
    EXPECT_TRUE(shown(panel, "selectL"));
}

// One set of instrument values and whether the sends are expected to show under it.
struct AudioCase {
    AudioInputSends state;
    bool sends;
};

TEST_F(MixerADFenlinkLFixture, TheSendsShowAsOnlineStateConnectionAndInsertionAllow)
{
    // The cases differ in few values so that each condition shows by itself. {2, 2, 3, 1} hides
    // the sends, yet the same last three values show them with online state 0, and so does connect
    // type 1 or an insertion switch of 0. {2, 1, 0, 0} hides them through the connection mode,
    // while online state 1 shows them even with connection mode 0.
    const AudioCase cases[] = {
        {{0, 2, 3, 1}, true},  {{2, 1, 0, 0}, false}, {{2, 2, 1, 1}, true},
        {{2, 2, 3, 1}, false}, {{2, 2, 3, 0}, true},  {{1, 0, 3, 1}, true},
    };
    auto* strip = panel->strip();
    for (const AudioCase& audio : cases) {
        const AudioInputSends& state = audio.state;
        SCOPED_TRACE(testing::Message() << state.online << state.connectionMode << state.connectType
                                        << state.partInsertion);
        setSends(state);
        // Runs the pending events, so that updates queued by the writes have arrived before the
        // strip is examined.
        QTest::qWait(0);
        EXPECT_EQ(static_cast<MixerADFenlinkLBar*>(strip)->sendsAllowed(), audio.sends);
        EXPECT_EQ(shown(strip, "dialChorusSend"), audio.sends);
        EXPECT_EQ(shown(strip, "dialReverbSend"), audio.sends);
    }
    setNamed(stack, "00kEditorState/kOnline", 0);
}

// Hidden sends take their "Cho" and "Rev" headings with them; a note in
// their place names the connection or the vocoder that leaves them out.
TEST_F(MixerADFenlinkLFixture, HiddenSendsLeaveANoteOverTheirHeadings)
{
    // The offline state shares its last three values with the vocoder case, so the online state
    // alone makes the difference between them. The rectangle covers the headings in the panel's
    // coordinates and is compared with the offline picture.
    MixerTest::expectSendsNotes(*panel, {.offline = {0, 2, 3, 1}, .applying = {2, 2, 1, 1}}, {"sendsModeNote"},
                                {QRect(464, 56, 52, 11)},
                                [this](const AudioInputSends& state) {
                                    setSends(state);
                                    QTest::qWait(0);
                                });
    setNamed(stack, "00kEditorState/kOnline", 0);
}

// The note reads whole on either ground and for either reason: its words lie
// wholly inside it, none cut at its edges into half a line.
TEST_F(MixerADFenlinkLFixture, TheSendsNoteShowsItsWordsWhole)
{
    // Two grounds times two reasons: the background changes with voice mode and the wording with
    // the cause, and either could spoil the fit.
    const struct {
        const char* what;
        bool voiceMode;
        AudioInputSends state;
    } cases[] = {
        {"multi mode, a connection without sends", false, {2, 0, 0, 0}},
        {"multi mode, the vocoder takes the input", false, {2, 2, 3, 1}},
        {"voice mode, a connection without sends", true, {2, 0, 0, 0}},
        {"voice mode, the vocoder takes the input", true, {2, 2, 3, 1}},
    };
    auto* note = panel->findChild<PartCommon_vst_kelta_keltb::ModeNote*>(QStringLiteral("sendsModeNote"));
    ASSERT_NE(note, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->voiceMode(c.voiceMode);
        setSends(c.state);
        QTest::qWait(0);
        // A hidden note would leave nothing to measure, so the test stops here rather than judge
        // the background's pixels.
        ASSERT_TRUE(note->isVisible());
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect place = note->geometry();
        const QRect words = CaptionPlacement::wordsBox(shown, place);
        ASSERT_FALSE(words.isEmpty()) << "no words drawn";
        // The words must keep one pixel clear on each side, because words that touch the edge
        // cannot be told from words cut off by it. In a note 60 pixels wide, for example, they
        // have to fit the inner 58.
        EXPECT_TRUE(place.adjusted(1, 1, -1, -1).contains(words))
            << "words cut at the note's edges: " << words.x() << "," << words.y() << " " << words.width() << "x"
            << words.height() << " in " << place.x() << "," << place.y() << " " << place.width() << "x"
            << place.height();
    }
    panel->voiceMode(false);
    setNamed(stack, "00kEditorState/kOnline", 0);
}

TEST_F(MixerADFenlinkLFixture, NarrowLayoutHidesSendsPanAndLevelsButKeepsTheInsertion)
{
    // The common row is selected first so that its highlight is on when the layout changes; the
    // switch must then carry it over from the wide frame to the narrow one.
    panel->setMultiCommon();
    panel->stretch(false);
    EXPECT_TRUE(shown(panel, "backgroundM"));
    EXPECT_TRUE(shown(panel, "selectM"));
    EXPECT_FALSE(shown(panel, "selectL"));
    // The level slider and its text have the same names in the common row and in the strip, so
    // each is looked up under its own parent.
    QWidget* common = formWidget<QWidget>(panel, "frameMultiCommon");
    for (const char* name : {"masterEffectType", "sliderLevel", "textLevel"})
        EXPECT_FALSE(shown(common, name)) << name;
    EXPECT_TRUE(shown(common, "buttonMasterEffect"));
    for (const char* name : {"dialChorusSend", "dialReverbSend", "dialPan", "sliderLevel", "textLevel"})
        EXPECT_FALSE(shown(panel->strip(), name)) << name;
    EXPECT_TRUE(shown(panel->strip(), "buttonInsertion"));
}

// Both backgrounds are checked although one layout shows at a time: a later stretch only changes
// which frame is visible and would otherwise bring up the picture of the wrong mode.
TEST_F(MixerADFenlinkLFixture, VoiceModeSwapsBothBackgroundsAndHidesTheInsertion)
{
    panel->voiceMode(true);
    EXPECT_TRUE(shows("backgroundL", ":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png"));
    EXPECT_TRUE(shows("backgroundM", ":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png"));
    EXPECT_FALSE(shown(panel->strip(), "buttonInsertion"));
    panel->voiceMode(false);
    EXPECT_TRUE(shows("backgroundL", ":/img/mixer/srdn_bak_adfenlink_mix_l.png"));
    EXPECT_TRUE(shows("backgroundM", ":/img/mixer/srdn_bak_adfenlink_mix_m.png"));
    EXPECT_TRUE(shown(panel->strip(), "buttonInsertion"));
}

// The strip's left end is the way back to the parts: its button carries the
// word "Part" in multi and in voice mode, at the small and the large size.
TEST_F(MixerADFenlinkLFixture, TheWayBackToThePartsIsWrittenOnItsButton)
{
    const struct {
        const char* what;
        bool voiceMode;
        bool stretched;
    } cases[] = {
        {"multi mode, large", false, true},
        {"multi mode, small", false, false},
        {"voice mode, large", true, true},
        {"voice mode, small", true, false},
    };
    auto* way = formWidget<QWidget>(panel, "selectPart");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->voiceMode(c.voiceMode);
        panel->stretch(c.stretched);
        QTest::qWait(0);
        // The whole panel is grabbed, so the button is judged as it appears over its background.
        // Two pixels are trimmed from each side to keep the button's border from counting as
        // words.
        const QImage shot = panel->grab().toImage();
        EXPECT_TRUE(CaptionPlacement::showsWords(shot, way->geometry().adjusted(2, 2, -2, -2)));
    }
}

// The mask ends at row 506, so the row below it stays usable, while the select buttons inside its
// area have to be raised above it.
TEST_F(MixerADFenlinkSFixture, MultiCompareMasksAllButTheBottomRowWithTheButtonsAbove)
{
    panel->multiCompareMode(true);
    EXPECT_EQ(panel->compareMask()->geometry(), QRect(0, 0, 805, 507));
    EXPECT_EQ(panel->compareMask()->pixmap().toImage().pixelColor(3, 3), QColor(255, 255, 255, 128));
    EXPECT_TRUE(panel->partButton()->isCompareLook());
    // The point (10, 80) lies both in the mask and in the part button, which covers x 3 to 50 and
    // y 76 to 95, so finding the button there proves it is on top. The point at y = 510 is below
    // the mask and reaches the widget underneath.
    EXPECT_EQ(panel->childAt(QPoint(10, 80)), panel->partButton());
    EXPECT_EQ(panel->childAt(QPoint(100, 510)), formWidget<QWidget>(panel, "selectPart"));
    // Key events are blocked over the same rectangle the mask covers.
    EXPECT_EQ(host.blocked, QStringList{"MixerADFenlinkS 1 0,0 805x507"});
    EXPECT_TRUE(host.freed.isEmpty());

    panel->multiCompareMode(false);
    EXPECT_TRUE(panel->compareMask()->isHidden());
    EXPECT_FALSE(panel->commonButton()->isCompareLook());
    // Leaving compare must name the same rectangle as entering did, now with 0, so that the block
    // is lifted for the area it was set on.
    EXPECT_EQ(host.blocked.last(), "MixerADFenlinkS 0 0,0 805x507");
}

} // namespace
