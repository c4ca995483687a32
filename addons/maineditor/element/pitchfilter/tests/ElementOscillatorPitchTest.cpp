// The oscillator and pitch page as the part tree drives it: what a normal
// voice, a drum key and tempo sync show, when a drum key's sends apply,
// the output arrows, the wave strip and its information text, the wave
// library, the envelope stack and the pitch envelope's spotlight.
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/element/pitchfilter/tests/ElementPageFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "widgets/binding/tests/PointerInput.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CFollow.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/sliders/CFader.h"

#include <QEnterEvent>

namespace {

using namespace PitchFilter_vst_kelta_keltb;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
using PartCommon_vst_kelta_keltb::pageControl;

// Elements are counted from 0, so index 2 is the one the information text calls "Element3" and the
// recorded library call names as "waveLibrary 2".
constexpr int Element3 = 2;

// Shown for a normal voice and hidden for a drum key, whatever the other parameters hold. The
// key-on delay controls are left out because tempo sync decides about them too, so the first test
// checks them by name.
const char* const oscillatorNormalOnly[] = {"saModePopup",        "elmGroup",          "tempoSyncButton",
                                  "velocityLimit",      "textLowNoteLimit",  "velocityCrossFade",
                                  "randomPitchDepth",   "pitchFollowGraph",  "pitchKeyFollowSens",
                                  "textCenterKey",      "PEGFrame"};
const char* const drumOnly[] = {"assignMode", "receiveNoteOffButton", "alternateGroup", "textAlternateGroup",
                                "elementOutBtnGroup"};
const char* const alwaysShownPitchControls[] = {"coarseTune", "textCoarseTune", "fineTune",
                                                "velocitySensitivity", "labelWaveLibrary"};
// Kept apart from drumOnly: a normal voice hides them, but a drum key shows them only for some
// output settings, which have a test of their own.
const char* const sends[] = {"dialChorusSend", "textChorusSend", "dialReverbSend", "textReverbSend"};

class OscillatorPitchPage : public PitchFilterTest::ElementPageFixture<ElementOscillatorPitch> {
protected:
    // Runs before openPage() builds the page, so each test starts in mixing mode and offline
    // unless it sets another state itself.
    void SetUp() override
    {
        setEditorState(EditorState::kMode, 1);
        setEditorState(EditorState::kOnline, 0);
    }
    // openPage() calls this once the page is bound, because setBound() finds an address through
    // the page's own proxies. The memory API outlives a single test, so values left behind must be
    // cleared here: the tempo sync test, for one, ends with kKeyOnDelayTempoSync at 1.
    void prepare() override
    {
        setBound("kKeyOnDelayTempoSync", 0);
        setBound("kInsertionEffectSwitch", 0);
        setBound("kElementAssign", 0);
    }
    CEnvelopeEdit_vst_kelta_keltb* graph(const char* name) const { return control<CEnvelopeEdit_vst_kelta_keltb>(name); }
    // The recording window keeps the texts by widget, so the wave strip is the key. The result is
    // empty when the page has registered nothing.
    QString info() const { return window.info.value(control<CLabelDisplay_vst_kelta_keltb>("labelWaveLibrary")); }
};

// Takes one page from normal voice to drum key and back. Tempo sync is switched on in between and
// stays on, so the drum key part also proves that the voice type outweighs it.
TEST_F(OscillatorPitchPage, NormalVoiceAndDrumKeyShowTheirControlsAndTempoSyncSwapsTheDelay)
{
    openPage(Element3);
    for (const char* name : oscillatorNormalOnly)
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : drumOnly)
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : sends)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("keyOnDelay") && shown("textKeyonDelay"));
    EXPECT_FALSE(shown("tempoPopup") || shown("pixmapTempo"));

    // Clicks the real button instead of setting the parameter, so the path from widget to memory
    // API is tested too. The qWait(0) lets pending events run before the value and the visibility
    // are read.
    QTest::mouseClick(control<QWidget>("tempoSyncButton"), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::qWait(0);
    EXPECT_EQ(boundValue("kKeyOnDelayTempoSync"), 1);
    EXPECT_FALSE(shown("keyOnDelay") || shown("textKeyonDelay"));
    EXPECT_TRUE(shown("tempoPopup") && shown("pixmapTempo"));

    page->setVoiceType(true);
    for (const char* name : oscillatorNormalOnly)
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : drumOnly)
        EXPECT_TRUE(shown(name)) << name;
    // Both forms of the delay must be gone here, although the sync parameter still reads 1 and
    // would show the tempo pair for a normal voice.
    for (const char* name : {"keyOnDelay", "textKeyonDelay", "tempoPopup", "pixmapTempo"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : alwaysShownPitchControls)
        EXPECT_TRUE(shown(name)) << name;
    // Two pixmaps have the same cache key only when they share the same contents, so this depends
    // on picture() handing out one shared pixmap per path. A second load of the same image would
    // fail the comparison.
    EXPECT_EQ(page->backgroundPixmap().cacheKey(),
              PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_bak_pitch_osc_drum.png")).cacheKey());

    page->setVoiceType(false);
    for (const char* name : oscillatorNormalOnly)
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(page->backgroundPixmap().cacheKey(),
              PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_bak_pitch_osc.png")).cacheKey());
}

// Runs through combinations of mode, element output, part switches and connection on one drum key
// page, and expects all four send controls to agree in each row.
TEST_F(OscillatorPitchPage, ADrumKeysSendsShowWhileItsOutputGoesThroughTheSystemEffects)
{
    struct Case {
        const char* what;
        int mode; // 0 voice mode, 1 mixing mode
        // kInsertionEffectSwitch: 0 is thru, 1 insertion A and 2 insertion B, the same 0 that the
        // thru button writes.
        int elementOutput;
        int partInsertion;
        int online;
        int audioConnection;
        int partOutput;
        bool shown;
    };
    // The part's insertion switch counts only in mixing mode. Insertion B with the switch at 0
    // still hides the sends in voice mode, while insertion A with the switch at 0 shows them in
    // mixing mode. The last three rows keep the element on thru, so only the connection and the
    // part's output decide: online 2 with audio 1 needs output 1, and with audio 0 output 0 is
    // enough.
    const Case cases[] = {
        {"voice mode, thru", 0, 0, 1, 0, 0, 0, true},
        {"voice mode, insertion A", 0, 1, 1, 0, 0, 0, false},
        {"voice mode, insertion B", 0, 2, 0, 0, 0, 0, false},
        {"mixing, insertion A, part insertion off", 1, 1, 0, 0, 0, 0, true},
        {"mixing, insertion A, part insertion on", 1, 1, 1, 0, 0, 0, false},
        {"mixing online over audio, other output", 1, 0, 1, 2, 1, 0, false},
        {"mixing online over audio, main output", 1, 0, 1, 2, 1, 1, true},
        {"mixing online over MIDI only", 1, 0, 1, 2, 0, 0, true},
    };
    openPage(Element3, true);
    // The values are written one after another, so the page passes through mixed states on the
    // way. Only the state after the last write is checked, and every row sets all six values so
    // that none depends on the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEditorState(EditorState::kMode, c.mode);
        setBound("kInsertionEffectSwitch", c.elementOutput);
        setBound("FEkMultiPartParam8/kInsertionSwitch", c.partInsertion);
        setEditorState(EditorState::kOnline, c.online);
        setBound("00kSystemParam8/kAudioConnectionMode", c.audioConnection);
        setBound("FEkMultiPartParam8/kOutputSelect", c.partOutput);
        for (const char* name : sends)
            EXPECT_EQ(shown(name), c.shown) << name;
    }
    // prepare() does not reset this system parameter. The last row leaves it at 0 already; this
    // line keeps that true for later tests if rows are added or reordered.
    setBound("00kSystemParam8/kAudioConnectionMode", 0);
}

TEST_F(OscillatorPitchPage, TheOutputArrowsLightWhileTheElementIsOnAndThruWritesZero)
{
    openPage(Element3, true);
    const char* const buttons[] = {"btnElementOutA", "btnElementOutB", "btnElementOutThru"};
    const char* const off[] = {":/img/editor/srdn_efc_arw_gre_off.png", ":/img/editor/srdn_efc_arw_blu_off.png",
                               ":/img/editor/srdn_efc_arw_ore_off.png"};
    const char* const on[] = {":/img/editor/srdn_efc_arw_gre_on.png", ":/img/editor/srdn_efc_arw_blu_on.png",
                              ":/img/editor/srdn_efc_arw_ore_on.png"};
    // Compares all three buttons with one set of pictures and fails at the first that differs, so
    // a mix of lit and unlit arrows counts as neither on nor off.
    const auto showing = [&](const char* const (&pictures)[3]) {
        for (int button = 0; button < 3; ++button)
            if (control<CRadioButton_vst_kelta_keltb>(buttons[button])->combinedImage().cacheKey() !=
                PitchFilterPictures::picture(QLatin1String(pictures[button])).cacheKey())
                return false;
        return true;
    };
    EXPECT_TRUE(showing(off)) << "an element still off keeps the form's arrows";
    // Any value other than 0 tried here lights the arrows: 1 and 2 both do. The 0 comes last so
    // that it has lit arrows to put out.
    for (const auto& [value, lit] : {std::pair{1, true}, std::pair{2, true}, std::pair{0, false}}) {
        setBound("kElementAssign", value);
        EXPECT_TRUE(showing(lit ? on : off)) << value;
    }

    // Moves the output away from 0 first. prepare() has set it to 0, so without this line the
    // final check would pass even if the click did nothing.
    setBound("kInsertionEffectSwitch", 1);
    QTest::mouseClick(control<QWidget>("btnElementOutThru"), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::qWait(0);
    EXPECT_EQ(boundValue("kInsertionEffectSwitch"), 0);
}

TEST_F(OscillatorPitchPage, TheWaveStripShowsTheWaveAndRegistersItsInformationText)
{
    openPage(Element3);
    setBound("kWaveSelect", 0);
    // The wave number belongs to FCkVoiceElementParam16, so the address is written in full; a bare
    // name would be looked up under FCkVoiceElementParam8 and not be found.
    setBound("FCkVoiceElementParam16/kWaveNumber", 123);
    EXPECT_EQ(control<CExpress>("labelWaveBank")->text(), "Preset");
    EXPECT_EQ(control<CExpress>("labelWaveNumber")->text(), "123");
    // In mixing mode the text leads with the part, counted from 1 (part 0 reads "Part1"), and the
    // lines below it are indented by two spaces.
    EXPECT_TRUE(info().startsWith("Part1 - Element3\n  ")) << info().toStdString();
    EXPECT_TRUE(info().contains("\n  Preset : 123\n")) << info().toStdString();

    setBound("FCkVoiceElementParam16/kWaveNumber", 7);
    EXPECT_EQ(control<CExpress>("labelWaveNumber")->text(), "7") << "a new wave number redraws the strip";

    // In voice mode the part is dropped and the element heads the text. With a drum key the same
    // index 2 is given as a key name, D0, instead of an element number.
    setEditorState(EditorState::kMode, 0);
    EXPECT_TRUE(info().startsWith("Element3\n")) << info().toStdString();
    page->setVoiceType(true);
    EXPECT_TRUE(info().startsWith("Drum Key D0\n")) << info().toStdString();

    // The pointer must be fetched while the page exists. After reset() it is used only as a lookup
    // key and must not be dereferenced.
    auto* strip = control<CLabelDisplay_vst_kelta_keltb>("labelWaveLibrary");
    page.reset();
    EXPECT_FALSE(window.info.contains(strip)) << "the page takes its text back";
}

// Covers the two halves of a page's surroundings separately: first a window without a memory API,
// then a memory API without a window. Neither uses openPage(), which supplies both.
TEST_F(OscillatorPitchPage, APageWithoutMemoryAPIOrWindowShowsNoWaveAndOpensNothing)
{
    {
        ElementOscillatorPitch unbound(&window);
        unbound.refresh();
        unbound.setPartElement(0, Element3);
        unbound.setVoiceType(true);
        EXPECT_TRUE(pageControl<CExpress>(&unbound, "labelWaveName")->text().isEmpty());
        EXPECT_TRUE(window.info.isEmpty());
    }
    ElementOscillatorPitch windowless(nullptr);
    windowless.initialize(instrument.memapi.get());
    windowless.setPartElement(0, Element3);
    windowless.show();
    // The click has no expectation of its own: with a null window there is nothing to open, and
    // the page just has to survive it. The bank text read afterwards comes from the memory API
    // alone.
    QTest::mouseClick(pageControl<QWidget>(&windowless, "labelWaveLibrary"), Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(pageControl<CExpress>(&windowless, "labelWaveBank")->text(), "Preset");
}

TEST_F(OscillatorPitchPage, AClickOnTheWaveStripOpensTheLibraryWhoseMarkThePartTreeShows)
{
    openPage(Element3);
    auto* mark = control<CExpress>("openWaveLibrary");
    EXPECT_TRUE(mark->isHidden());
    QTest::mouseClick(control<QWidget>("labelWaveLibrary"), Qt::LeftButton, {}, QPoint(50, 5));
    // The recorded call carries the element index counted from 0.
    EXPECT_TRUE(window.calls.contains("waveLibrary 2")) << window.calls.join(", ").toStdString();
    // The test plays the part tree here: the mark follows setLibraryMark() in both directions.
    page->setLibraryMark(true);
    EXPECT_FALSE(mark->isHidden());
    page->setLibraryMark(false);
    EXPECT_TRUE(mark->isHidden());
    EXPECT_EQ(page->excludeDiffModeCopyParameterList(), QStringList{"FCkVoiceElementParam8/kOutputSelect"});
    EXPECT_TRUE(page->excludeCopyParameterList().isEmpty());
}

TEST_F(OscillatorPitchPage, ThePitchEnvelopeLiesInFrontAndAloneTakesTheSpotlight)
{
    openPage(Element3);
    // A child widget is drawn over its parent, so the chain frame, voiceAmplitude, filterEG,
    // pitchEG puts the pitch envelope in front. Equal sizes let the three curves cover the same
    // area.
    EXPECT_EQ(graph("pitchEG")->parentWidget(), graph("filterEG"));
    EXPECT_EQ(graph("filterEG")->parentWidget(), graph("voiceAmplitude"));
    EXPECT_EQ(graph("voiceAmplitude")->parentWidget(), control<QWidget>("PEGFrame"));
    for (const char* name : {"pitchEG", "filterEG", "voiceAmplitude"}) {
        EXPECT_TRUE(graph(name)->isVisible()) << name;
        EXPECT_EQ(graph(name)->geometry().size(), QSize(301, 80)) << name;
    }
    EXPECT_EQ(graph("pitchEG")->mapTo(page.get(), QPoint(0, 0)), QPoint(17, 235 + 22));

    // The event is sent straight to the widget, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control<QWidget>("textPegDecay2Level"), &enter);
    EXPECT_EQ(graph("pitchEG")->spotlight(), 3);
    auto* hold = control<CPopupDial_vst_kelta_keltb>("pegHoldTime");
    // Emitting the signal tests the page's connection without opening a popup. The dial takes the
    // spotlight to point 0 while open, and closing it gives back point 3, that of the control
    // entered before.
    emit hold->popupOpened(hold);
    EXPECT_EQ(graph("pitchEG")->spotlight(), 0);
    emit hold->popupClosed(hold);
    EXPECT_EQ(graph("pitchEG")->spotlight(), 3);
    EXPECT_EQ(graph("filterEG")->spotlight(), -1);
    EXPECT_EQ(graph("voiceAmplitude")->spotlight(), -1);
}

// Sets known starting values, then drives the page by pointer, by wheel and by parameter in turn.
TEST_F(OscillatorPitchPage, DraggingAPitchHandleOrADialEditsTheElementAndTheFadersDriveTheirGraphs)
{
    openPage(Element3);
    setBound("kPegDepth", 64);
    setBound("kPegAttackLevel", 64);
    setBound("kPitchKeyFollowSensitivity", 100);
    auto& pitchEG = *graph("pitchEG");
    // Stops the test when there are too few points, since the next line reads index 1.
    ASSERT_GE(pitchEG.pointList().size(), 2u);
    const auto& attack = pitchEG.pointList()[1];
    const QPoint at(attack.screenX, attack.screenY);
    WidgetTest::dragTo(pitchEG, at);
    WidgetTest::press(pitchEG, at);
    // Widget coordinates grow downwards, so an offset of -20 drags the handle up.
    WidgetTest::dragTo(pitchEG, at + QPoint(0, -20));
    WidgetTest::release(pitchEG, at + QPoint(0, -20));
    QTest::qWait(0);
    EXPECT_GT(boundValue("kPegAttackLevel"), 64) << "dragging the attack handle up raises its level";

    auto& depth = *control<CPopupDial_vst_kelta_keltb>("pegDepth");
    // A delta of 120 is one wheel notch. Only a change is required, not its direction or size.
    WidgetTest::wheel(depth, QPoint(15, 15), 120);
    QTest::qWait(0);
    EXPECT_NE(boundValue("kPegDepth"), 64) << "a wheel notch turns the depth";

    // Read while the parameter is still 100, so that the graph's value after writing 20 can be
    // compared with it.
    const int sensitivity = control<CFollow_vst_kelta_keltb>("pitchFollowGraph")->sensitivity();
    setBound("kPitchKeyFollowSensitivity", 20);
    EXPECT_NE(control<CFollow_vst_kelta_keltb>("pitchFollowGraph")->sensitivity(), sensitivity);
}

constexpr const char* OscillatorBackground = ":/img/editor/srdn_bak_pitch_osc.png";

// The oscillator page's background in the format of the grabbed page.
QImage oscillatorBackgroundLike(const QImage& grabbed)
{
    return PitchFilterPictures::picture(QLatin1String(OscillatorBackground))
        .toImage()
        .convertToFormat(grabbed.format());
}

// The two range sliders have their captions over them, each nearer to its
// own slider than the other's.
TEST_F(OscillatorPitchPage, EachLimitSliderHasItsCaptionOverIt)
{
    using CaptionPlacement::Named;
    constexpr Named captions[] = {
        {"velocityLimit", "Velocity Limit"},
        {"noteLimit", "Note Limit"},
    };
    // Opened as a normal voice, because a drum key hides velocityLimit and has another background
    // than the one the captions are looked up for.
    openPage(Element3);
    const auto labels = CaptionPlacement::labelsOf(PitchFilterPictures::pictureRows(), OscillatorBackground);
    const QImage grabbed = page->grab().toImage();
    const QImage background = oscillatorBackgroundLike(grabbed);
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, captions,
                                           CaptionPlacement::Checked::NamedLabels);
}

// The pitch and PEG time key-follow groups read as one each: the PEG
// time's caption just over its curve, each centre key's caption under its
// slider and the values just under that caption.
TEST_F(OscillatorPitchPage, EachKeyFollowGroupHasItsCaptionsAndValuesTogether)
{
    using CaptionPlacement::Named;
    struct Group {
        const char* curve;
        const char* overCurve; // null: none
        Named centreKey;
        const char* values[2];
    };
    // The pitch curve has no caption over it, so its overCurve is null and the loop skips that
    // check for it.
    constexpr Group groups[] = {
        {"pitchFollowGraph", nullptr, {"pitchCenterKey", "Pitch Key Follow Center Key"},
         {"textCenterKey", "textKeyFollow"}},
        {"timeFollowGraph", "PEG Time Key Flw Sens", {"timeCenterKey", "PEG Time Key Flw Center Key"},
         {"textTimeKeyFollowCenterNote", "textTimeKeyFollowSensitivity"}},
    };
    openPage(Element3);
    const auto labels = CaptionPlacement::labelsOf(PitchFilterPictures::pictureRows(), OscillatorBackground);
    const QImage grabbed = page->grab().toImage();
    const QImage background = oscillatorBackgroundLike(grabbed);
    // A control's own geometry is relative to its parent, which may be a frame inside the page.
    // Mapping to the page puts it in the same coordinates as the captions.
    auto onPage = [&](const char* name) {
        const QWidget* widget = control<QWidget>(name);
        return QRect(widget->mapTo(page.get(), QPoint(0, 0)), widget->size());
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.curve);
        if (group.overCurve != nullptr) {
            const auto caption = CaptionPlacement::labelOf(labels, group.overCurve);
            // labelOf() returns an optional, so a missing caption ends the test here before it is
            // dereferenced.
            ASSERT_TRUE(caption.has_value());
            // QRect::bottom() is the last row inside the rectangle: a caption at top 100 with
            // height 10 has bottom 109. A curve starting at 109 still passes, one starting at 108
            // does not. The next check limits the distance, so the caption cannot drift far away
            // either.
            EXPECT_LE(caption->place.bottom(), onPage(group.curve).top());
            EXPECT_LE(CaptionPlacement::gapBetween(caption->place, onPage(group.curve)), CaptionPlacement::Reach);
        }
        const auto centre = CaptionPlacement::labelOf(labels, group.centreKey.caption);
        ASSERT_TRUE(centre.has_value());
        for (const char* value : group.values) {
            EXPECT_GE(onPage(value).top(), centre->place.bottom()) << value;
            EXPECT_LE(CaptionPlacement::gapBetween(onPage(value), centre->place), CaptionPlacement::Reach) << value;
        }
        const Named named[] = {group.centreKey};
        CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, named,
                                               CaptionPlacement::Checked::NamedLabels);
    }
}

} // namespace
