// The general page as the part tree drives it: what voice type, mode and
// the audio connection hide, the micro-tuning labels and root, and the EQ
// band markers that follow the pointer and the value popups.
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/ModeNote.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;
using PartCommonTest::PartPageInstrument;
using PartCommonTest::RecordingPartPageWindow;

// Checks the general page by putting the instrument into a given mode, online state, audio
// connection and output select, opening part index 1 and comparing what shows with a table of
// expectations. Some tests go past visibility and grab the drawn page, looking for caption words
// at the places known from the background pictures. Others send pointer events and popup signals
// to the EQ controls and follow the spotlight and the marker. The state has to be set before the
// page opens, except where a test is about a change while the page exists.
constexpr short generalOnline = ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline;
constexpr short generalMode = ConsoleAddresses_vst_kelta_keltb::EditorState::kMode;

class PartCommonGeneralPage : public PartCommonTest::PartPageFixture<PartCommonGeneral> {
protected:

    // The baseline is mixing mode, offline, audio connection 0 and output select 1, a state in
    // which no control is hidden on account of the connection.
    void SetUp() override { setState(1, 0, 0, 1); }

    // Mode first: a change of mode takes the editor out of the ready state.
    void setState(int mode, int online, int audioConnection, int outputSelect)
    {
        instrument.setEditorState(generalMode, mode);
        instrument.setEditorState(generalOnline, online);
        instrument.setNamed(QStringLiteral("00kSystemParam8/kAudioConnectionMode"), audioConnection);
        // The output select belongs to part index 1, so it affects the page only when the test
        // opens that part.
        instrument.setNamed(QStringLiteral("01kMultiPartParam8/kOutputSelect"), outputSelect);
    }
    C3BandEqCurve_vst_kelta_keltb* eq() const { return control<C3BandEqCurve_vst_kelta_keltb>("band3Equalizer"); }
    // Qt 6 hands enterEvent a QEnterEvent, so an enter event has to be created as that type; a
    // plain QEvent does for the leave event. Delivery is immediate, so callers need no wait
    // afterwards.
    void send(QWidget* widget, QEvent::Type type)
    {
        if (type == QEvent::Enter) {
            QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(widget, &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(widget, &event);
        }
    }
    // Pixel 2, 2 is the centre of the 5 by 5 marker, away from whatever its edge looks like.
    QColor markerColour() const { return page->stateMarker()->property("backgroundPixmap").value<QPixmap>().toImage().pixelColor(2, 2); }

};

TEST_F(PartCommonGeneralPage, FormNamesTheEqGraphAndTheRangeSlidersByTheirHighAddress)
{
    openPage(1);
    EXPECT_EQ(pageControl<QWidget>(page.get(), "c3BandEqCurve"), nullptr);
    EXPECT_EQ(eq()->namedAddress(), "FEkMultiPartEqParam8/kEqMidResonance");
    EXPECT_EQ(eq()->property("bandCount").toInt(), 3);
    // A range slider edits two parameters but goes by one address, that of its upper value; the
    // lower value isn't what identifies it.
    for (auto [name, own] : {std::pair{"pitchBend", "FEkMultiPartParam8/kPitchBendRangeUpper"},
                             std::pair{"noteLimit", "FEkMultiPartParam8/kNoteLimitHigh"},
                             std::pair{"velocityLimit", "FEkMultiPartParam8/kVelocityLimitHigh"}})
        EXPECT_EQ(control<CTwinSlider_vst_kelta_keltb>(name)->namedAddress(), own) << name;
    EXPECT_EQ(control<CTextSlider_vst_kelta_keltb>("textVelocityLimitHigh")->namedAddress(),
              "FEkMultiPartParam8/kVelocityLimitLow");
    EXPECT_EQ(control<CTextSlider_vst_kelta_keltb>("textLowFreq")->replaceBefore(), "Hz$");
    EXPECT_TRUE(control<CTextSlider_vst_kelta_keltb>("textLowFreq")->convertK());
    auto* category = control<CVPopup_vst_kelta_keltb>("category1");
    EXPECT_TRUE(category->property("trim").toBool());
    // U+2026 is the single ellipsis character, not three dots, so a shortened category name ends
    // in one glyph.
    EXPECT_EQ(category->property("trimLabel").toString(), QString(QChar(0x2026)));
    EXPECT_EQ(category->property("selectRect").toRect(), QRect(0, 3, 107, 11));
}

TEST_F(PartCommonGeneralPage, VoiceTypeModeAndAudioConnectionDecideWhatIsShown)
{
    // The inputs come first, then one flag for each group of controls that is shown or hidden
    // together.
    struct Case {
        const char* what;
        int mode, online, audio, output;
        bool drum;
        bool rcvChannel, outputSelect, noteShift, filterSustain, dryLevel, sends, partMode;
    };
    // Output select needs mixing mode and goes away when the editor is ready with audio 0. The
    // sends go away when it is ready with audio 1 and output 0, and the dry level then goes too,
    // though it also needs mixing mode. Note shift is missing just for a drum voice in voice mode,
    // filter sustain needs mixing mode and a normal voice, and the part mode needs a normal voice.
    // The last row shows that online 1 doesn't count as ready.
    const Case cases[] = {
        {"voice mode, normal voice", 0, 0, 0, 1, false, false, false, true, false, false, true, true},
        {"voice mode, drum voice", 0, 0, 0, 1, true, false, false, false, false, false, true, false},
        {"mixing mode, drum voice", 1, 0, 0, 1, true, true, true, true, false, true, true, false},
        {"mixing, ready, audio 1, output 1", 1, 2, 1, 1, false, true, true, true, true, true, true, true},
        {"mixing, ready, audio 1, output 0", 1, 2, 1, 0, false, true, true, true, true, false, false, true},
        {"mixing, ready, audio 0", 1, 2, 0, 0, false, true, false, true, true, true, true, true},
        {"mixing, online not ready", 1, 1, 0, 0, false, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setState(c.mode, c.online, c.audio, c.output);
        openPage(1, c.drum);
        EXPECT_EQ(shown("rcvChannel"), c.rcvChannel);
        EXPECT_EQ(shown("noteVelocityLimit"), c.rcvChannel);
        EXPECT_EQ(shown("outputSelect"), c.outputSelect);
        EXPECT_EQ(shown("noteShift"), c.noteShift);
        EXPECT_EQ(shown("textNoteShift"), c.noteShift);
        EXPECT_EQ(shown("filterSustainLevel"), c.filterSustain);
        EXPECT_EQ(shown("dryLevel"), c.dryLevel);
        EXPECT_EQ(shown("choSend"), c.sends);
        EXPECT_EQ(shown("revSend"), c.sends);
        EXPECT_EQ(shown("partMode"), c.partMode);
        EXPECT_EQ(shown("portamentoTime"), c.partMode);
    }
    // Changing the output select switches the sends at once.
    setState(1, 2, 1, 0);
    openPage(1);
    ASSERT_FALSE(shown("choSend"));
    instrument.setNamed(QStringLiteral("01kMultiPartParam8/kOutputSelect"), 1);
    QTest::qWait(0);
    EXPECT_TRUE(shown("choSend"));
}

// The pitch-bend range and the note and velocity limits are range sliders
// whose two values say nothing without a caption: each has its own over it.
TEST_F(PartCommonGeneralPage, EachRangeSliderHasItsCaptionOverIt)
{
    using CaptionPlacement::Named;
    // Pairs each control's object name with the words drawn in the background, which are part of
    // the picture and not widgets of their own.
    constexpr Named captions[] = {
        {"pitchBend", "Pitch Bend Range"},
        {"noteLimit", "Note Limit"},
        {"velocityLimit", "Velocity Limit"},
    };
    openPage(1);
    const char* const path = ":/img/editor/srdn_bak_general.png";
    const auto labels = CaptionPlacement::labelsOf(PagePictures::pictureRows(), path);
    const QImage grabbed = page->grab().toImage();
    // The background is converted to the format of the grabbed image, so the two can be compared
    // pixel by pixel without differences that come from the format.
    const QImage background = PagePictures::picture(QLatin1String(path)).toImage().convertToFormat(grabbed.format());
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, captions,
                                           CaptionPlacement::Checked::NamedLabels);
}

// A drum voice hides the part mode, micro tuning, portamento, AEG sustain
// and release and the filter EG; their captions go with them and leave the
// page's ground where a normal voice's page names them, while the captions
// of what a drum voice keeps stay.
TEST_F(PartCommonGeneralPage, ADrumVoiceShowsNoCaptionOfTheControlsItHides)
{
    using CaptionPlacement::Named;
    // Each row is checked twice below: the control must be hidden and its words must be gone from
    // the drawing, since hiding a widget leaves a caption in the background untouched.
    constexpr Named hidden[] = {
        {"partMode", "Part Mode"},
        {"keyAssign", "Same Note No. Key On Assign"},
        {"microTuning", "Micro Tuning Scale"},
        {"portamentTimeMode", "Portamento Time Mode"},
        {"portamentSwitch", "Porta Sw"},
        {"portamentoTime", "Portamento Time"},
        {"portamentTimeSlopeDial", "Legato Slope"},
        {"portamentMode", "Portamento Mode"},
        {"aegSustainLevel", "AEG Sustain Level"},
        {"aegRelease", "AEG Release Time"},
        {"filterAttackTime", "FEG Attack Time"},
        {"filterDecay", "FEG Decay Time"},
        {"filterSustainLevel", "FEG Sustain Level"},
        {"filterRelease", "FEG Release Time"},
        {"filterDepth", "FEG Depth"},
    };
    struct Case {
        int mode;
        const char* normalBackground; // where a normal voice's page has the captions
        bool noteShift;
        const char* reason;
    };
    const Case cases[] = {
        {1, ":/img/editor/srdn_bak_general.png", true, "mixing mode"},
        {0, ":/img/editor/srdn_bak_voi_general.png", false, "voice mode also hides the note shift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The editor is offline here, so the audio connection hides nothing and the differences
        // come from voice type and mode.
        setState(c.mode, 0, 0, 1);
        openPage(1, true);
        const QImage grabbed = page->grab().toImage();
        // The caption places are taken from the normal voice's background, because these are the
        // spots where words would still stand if they had not been removed.
        const auto labels = CaptionPlacement::labelsOf(PagePictures::pictureRows(), c.normalBackground);
        // Answers no in two cases: when the background lists no such caption, and when its place
        // in the grabbed page shows no words.
        auto drawn = [&](const char* caption) {
            const auto label = CaptionPlacement::labelOf(labels, caption);
            return label.has_value() && CaptionPlacement::showsWords(grabbed, label->place);
        };
        for (const Named& named : hidden) {
            EXPECT_FALSE(shown(named.control)) << named.control;
            EXPECT_FALSE(drawn(named.caption)) << named.caption;
        }
        EXPECT_EQ(shown("noteShift"), c.noteShift);
        // Mixing mode keeps the note shift for a drum voice and voice mode drops it, so control
        // and caption must agree in both directions.
        EXPECT_EQ(drawn("Note Shift"), c.noteShift);
        EXPECT_TRUE(drawn("AEG Attack Time")) << "a drum voice keeps the AEG attack";
        EXPECT_TRUE(drawn("Pitch Bend Range"));
    }
    // Choosing a normal voice again brings the captions back.
    page->setVoiceType(false);
    QTest::qWait(0);
    const QImage normal = page->grab().toImage();
    const auto labels =
        CaptionPlacement::labelsOf(PagePictures::pictureRows(), ":/img/editor/srdn_bak_voi_general.png");
    EXPECT_TRUE(CaptionPlacement::showsWords(normal, CaptionPlacement::labelOf(labels, "Portamento Time")->place));
}

// Where the audio connection hides the output select or the sends, their
// captions go with them and a note in their place says why, in a line and
// in its tool tip; the voice mode's own background has no such captions.
TEST_F(PartCommonGeneralPage, ControlsTheConnectionHidesLeaveANoteOverTheirCaptions)
{
    // The two flags say which note is expected, and the last string is a word that must stand in
    // it; it is empty where no note shows.
    struct Case {
        const char* what;
        int mode, online, audio, output;
        bool outputNote, sendsNote;
        const char* why; // the mode or output the shown note names
    };
    // The output note needs mixing mode, a ready editor and audio 0; the sends note needs audio 1
    // and output 0 instead, so the two don't appear together. The last row has the values of the
    // first but is in voice mode and shows neither.
    const Case cases[] = {
        {"ready, a connection without part outputs", 1, 2, 0, 1, true, false, "VST"},
        {"ready, part outputs, the part on an output of its own", 1, 2, 1, 0, false, true, "USB 1&2"},
        {"ready, part outputs, the part on the main output", 1, 2, 1, 1, false, false, ""},
        {"offline", 1, 0, 0, 0, false, false, ""},
        {"voice mode", 0, 2, 0, 0, false, false, ""},
    };
    // These are the places of the captions in the mixing mode background, in page coordinates.
    // They have to be adjusted when that picture moves its captions.
    const QRect outputCaption(313, 461, 104, 10);
    const QRect sendsCaptions(319, 494, 172, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setState(c.mode, c.online, c.audio, c.output);
        openPage(1);
        auto* outputNote = control<ModeNote>("outputModeNote");
        auto* sendsNote = control<ModeNote>("sendsModeNote");
        EXPECT_EQ(outputNote->isVisible(), c.outputNote);
        EXPECT_EQ(sendsNote->isVisible(), c.sendsNote);
        // Ties the note to its cause: outside voice mode it shows exactly when the output select
        // is hidden.
        EXPECT_EQ(outputNote->isVisible(), !shown("outputSelect") && c.mode != 0);
        // Page and background are brought to the same image format, so that the comparison of the
        // cut-out pieces further down is about pixels.
        const QImage shownPage = page->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage background = PagePictures::picture(QStringLiteral(":/img/editor/srdn_bak_general.png"))
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32);
        for (auto [note, caption] : {std::pair{outputNote, outputCaption}, std::pair{sendsNote, sendsCaptions}}) {
            if (!note->isVisible())
                continue;
            // Covering the caption isn't enough on its own, so the next check compares the pixels
            // and fails if the page still shows the bare background there.
            EXPECT_TRUE(note->geometry().contains(caption)) << "the note covers the captions";
            EXPECT_NE(shownPage.copy(caption), background.copy(caption)) << "the caption is not drawn";
            EXPECT_TRUE(note->line().contains(QLatin1String(c.why))) << note->line().toStdString();
            EXPECT_TRUE(note->toolTip().contains(QLatin1String(c.why))) << note->toolTip().toStdString();
        }
    }
}

// The background is made when the page is first drawn: a page made and then
// switched to the other mode before it is shown draws that mode's picture.
TEST_F(PartCommonGeneralPage, AShownPageDrawsTheBackgroundOfItsModeThen)
{
    // The first two fields are the mode while the page is made and the mode when it is shown; the
    // background must match the second.
    struct Case {
        int madeIn, shownIn;
        const char* background;
        const char* reason;
    };
    const Case cases[] = {
        {1, 0, ":/img/editor/srdn_bak_voi_general.png", "voice mode taken while hidden"},
        {0, 1, ":/img/editor/srdn_bak_general.png", "mixing mode taken while hidden"},
        {1, 1, ":/img/editor/srdn_bak_general.png", "mixing mode throughout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        setState(c.madeIn, 0, 0, 1);
        // The page is made but kept hidden, so the mode can still change before anything is drawn.
        openPage(1, false, false);
        setState(c.shownIn, 0, 0, 1);
        QTest::qWait(0);
        page->show();
        QTest::qWait(0);
        // The grab forces the page to paint, which is when the background is chosen; its image
        // isn't needed.
        page->grab();
        // Equal cache keys mean that both are the same pixmap data, not just pictures that look
        // alike. This relies on PagePictures handing out a shared pixmap for a path.
        EXPECT_EQ(page->backgroundPixmap().cacheKey(), PagePictures::picture(QLatin1String(c.background)).cacheKey());
    }
}

TEST_F(PartCommonGeneralPage, TheMicroTuningRootIsShownOnlyForScalesWithARoot)
{
    openPage(1);
    const auto scale = instrument.address(QStringLiteral("01kVoiceCommonParam8/kMicroTuningScale"));
    const int minimum = instrument.memapi->MAPI_getIndParamMin(scale.element, scale.param, scale.channel);
    const int maximum = instrument.memapi->MAPI_getIndParamMax(scale.element, scale.param, scale.channel);
    // Scales are counted from the parameter's minimum, up to 20 steps or the end of its range,
    // whichever comes first, so no value out of range is written.
    for (int offset = 0; offset <= std::min(20, maximum - minimum); ++offset) {
        instrument.set(scale.element, scale.param, scale.channel, minimum + offset);
        QTest::qWait(0);
        // Offsets 1 to 5 and 10 to 12 have a root; 0, 6 to 9 and those from 13 on don't. The loop
        // thus crosses each border of the two groups.
        const bool rooted = (offset >= 1 && offset <= 5) || (offset >= 10 && offset <= 12);
        EXPECT_EQ(shown("microTuningRoot"), rooted) << offset;
    }
    page->setVoiceType(true);
    EXPECT_FALSE(shown("microTuningRoot"));
}

TEST_F(PartCommonGeneralPage, MicroTuningLabelsNumberThePresetScalesAndKeepTheUserScales)
{
    openPage(1);
    const QStringList labels = control<CVPopup_vst_kelta_keltb>("microTuning")->labels().split(';');
    ASSERT_GE(labels.size(), 2);
    EXPECT_EQ(labels.first(), "Pre1");
    // The counter moves on preset labels alone, so they must run Pre1, Pre2, Pre3 without a gap,
    // while user labels must be User1 to User8 in full; the anchors refuse User9 or User10.
    int presets = 0;
    for (const QString& label : labels) {
        if (label.startsWith(QLatin1String("Pre")))
            EXPECT_EQ(label, QStringLiteral("Pre%1").arg(++presets));
        else
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^User[1-8]$")).match(label).hasMatch()) << label.toStdString();
    }
    auto* name = control<CLabelDisplay_vst_kelta_keltb>("labelMicroTuningName");
    EXPECT_FALSE(name->text().isEmpty());
    // The information text repeats the name shown in the label, so both have to come from the same
    // scale.
    EXPECT_EQ(window.info.value(name), QStringLiteral("Micro Tuning Name\n  ") + name->text());

    page->setVoiceType(true);
    // A drum voice has no micro tuning, and the popup's labels are emptied along with hiding it.
    EXPECT_TRUE(control<CVPopup_vst_kelta_keltb>("microTuning")->labels().isEmpty());
    // The label is destroyed with the page; its pointer serves below as a lookup key and nothing
    // else.
    page.reset();
    EXPECT_FALSE(window.info.contains(name)) << "the page takes its text back when it goes";
}

TEST_F(PartCommonGeneralPage, PointingAtABandsControlsSpotlightsItsHandleAndShowsItsMarker)
{
    openPage(1);
    auto* midQ = control<QWidget>("dialMidQ");
    send(midQ, QEvent::Enter);
    // The bands count from 0 for low through 1 for mid to 2 for high, and -1 means none. The
    // markers stand 71 pixels apart in the same order, at x 304, 375 and 446.
    EXPECT_EQ(eq()->spotlight(), 1);
    EXPECT_TRUE(page->stateMarker()->isVisible());
    EXPECT_EQ(page->stateMarker()->geometry(), QRect(375, 302, 5, 5));
    EXPECT_EQ(markerColour(), QColor(0, 255, 0));
    send(midQ, QEvent::Leave);
    EXPECT_EQ(eq()->spotlight(), -1);
    EXPECT_FALSE(page->stateMarker()->isVisible());

    // An open popup keeps its band while the pointer rests on another.
    auto* lowGain = control<CPopupDial_vst_kelta_keltb>("dialLowGain");
    // The signal is emitted directly in place of opening the popup, since the page reacts to the
    // signal.
    emit lowGain->popupOpened(lowGain);
    send(control<QWidget>("textHighFreq"), QEvent::Enter);
    EXPECT_EQ(eq()->spotlight(), 0);
    EXPECT_EQ(page->stateMarker()->geometry().topLeft(), QPoint(304, 302));
    // On closing, the band under the pointer takes over: the pointer entered a high band control
    // while the popup was open, so the page must have kept that in mind and goes from 0 to 2
    // without a new enter event.
    emit lowGain->popupClosed(lowGain);
    EXPECT_EQ(eq()->spotlight(), 2);
    EXPECT_EQ(page->stateMarker()->geometry().topLeft(), QPoint(446, 302));
    EXPECT_EQ(markerColour(), QColor(204, 0, 255));
    send(control<QWidget>("textHighFreq"), QEvent::Leave);

    // The graph's own report moves the marker but no spotlight.
    emit eq()->mouseOnHandle(2);
    EXPECT_TRUE(page->stateMarker()->isVisible());
    emit eq()->mouseOnHandle(-1);
    EXPECT_FALSE(page->stateMarker()->isVisible());
    EXPECT_EQ(page->handleTargets().currentHandle(), -1);
}

// The curve's four cursors wait for the pointer: a shown page has none,
// and the pointer's first coming over the curve gives them all.
TEST_F(PartCommonGeneralPage, TheCurvesCursorsAreGivenWhenThePointerFirstReachesIt)
{
    openPage(1);
    // The four pixmaps are read anew on each call, so the same lambda serves before and after the
    // pointer arrives.
    const auto cursors = [this] {
        return std::array{eq()->crossLrCursorPixmap(), eq()->crossUpDownCursorPixmap(), eq()->upDownCursorPixmap(),
                          eq()->crossCursorPixmap()};
    };
    for (const QPixmap& cursor : cursors())
        EXPECT_TRUE(cursor.isNull()) << "drawn for a page the pointer never reached";
    send(eq(), QEvent::Enter);
    for (const QPixmap& cursor : cursors())
        EXPECT_FALSE(cursor.isNull()) << "the pointer over the curve has its cursors";
}

TEST_F(PartCommonGeneralPage, PasteAcrossModesLeavesOutTheMixingOnlyParameters)
{
    openPage(1);
    const QStringList excluded = page->excludeDiffModeCopyParameterList();
    // The list holds what a paste between the two modes must leave out, while a paste within one
    // mode leaves out nothing on this page.
    EXPECT_EQ(excluded.size(), 13);
    EXPECT_EQ(excluded.first(), "FEkMultiPartParam8/kReceiveChannel");
    EXPECT_EQ(excluded.last(), "FEkMultiPartParam8/kDryLevel");
    EXPECT_TRUE(page->excludeCopyParameterList().isEmpty());
}

// The name field shows the voice name of the page's part as the person sees
// it drawn, and a name typed there and accepted is the part's voice name and
// reaches the instrument; a name typed and left unaccepted is forgotten when
// another part is shown.
TEST_F(PartCommonGeneralPage, TheNameFieldShowsThePartsVoiceNameAndATypedNameReachesTheInstrument)
{
    // The editor has to be ready for the typed name to go out to the instrument.
    setState(1, ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0, 1);
    const auto single = instrument.address(QStringLiteral("01kVoiceCommon/kName"));
    // The names are stored for channels 0 and 1, the two parts shown in turn. The address gives
    // element and parameter only, as its own channel is replaced by the third argument. Each call
    // has to return 0 before the test goes on.
    ASSERT_EQ(instrument.memapi->MAPI_setStringParam(single.element, single.param, 0, QStringLiteral("Warm Pad")), 0);
    ASSERT_EQ(instrument.memapi->MAPI_setStringParam(single.element, single.param, 1, QStringLiteral("Bright Lead")), 0);
    openPage(0);
    auto* name = control<CNameEditor_vst_kelta_keltb>("voiceNameEdit");
    EXPECT_EQ(name->text(), "Warm Pad");
    // Drawn in the field's text colour, not an empty black strip.
    const QImage drawn = name->grab().toImage();
    // Counts the light pixels by their red share. More than 20 of them can't come from an empty
    // dark field, yet the limit stays clear of the exact shape of the letters.
    int textPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            textPixels += QColor(drawn.pixel(x, y)).red() > 128;
    EXPECT_GT(textPixels, 20) << "the voice name is drawn";

    // Opening the page and storing the names may have caused messages, so the list is emptied just
    // before typing.
    instrument.instrumentSide.clearWritten();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Soft Keys"));
    // Return is what accepts the name; the second attempt further down leaves this key out.
    QTest::keyClick(name, Qt::Key_Return);
    QTest::qWait(0);
    QString stored;
    instrument.memapi->MAPI_getStringParam(single.element, single.param, 0, stored);
    EXPECT_EQ(stored.trimmed(), "Soft Keys");
    // The name goes out one character a message, to the voice's name
    // addresses 40 00 00 to 40 00 13.
    QByteArray sentName(20, '\0');
    int nameMessages = 0;
    for (const auto& message : instrument.instrumentSide.writtenCopy())
        if (message.size() == 11 && message[6] == 0x40 && message[7] == 0x00 && message[8] < 20) {
            // Bytes 6 to 8 of a message are the address and byte 9 the character, so the last
            // address byte gives the position: S goes to 0 and the final s of "Soft Keys" to 8.
            sentName[message[8]] = char(message[9]);
            ++nameMessages;
        }
    // The whole field of 20 positions is sent, not just the nine typed characters, so the rest of
    // a longer earlier name gets overwritten. The text comparison below reads up to the first zero
    // byte, so position 9 must hold zero.
    EXPECT_EQ(nameMessages, 20);
    EXPECT_EQ(QString::fromLatin1(sentName.constData()), "Soft Keys") << "the new name reaches the instrument";

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Not Taken"));
    // Changing the part has to drop the unaccepted text and load channel 1's name; keeping it
    // would show one part's edit under another part.
    page->setPart(1);
    QTest::qWait(0);
    EXPECT_EQ(name->text(), "Bright Lead");
}

} // namespace
