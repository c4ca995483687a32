// The element amplitude page as the part tree drives it: what a drum
// voice, the mode with the part's voice-pan switch and the half damper
// show; where the amplitude graph sits and that it stays visible; the
// envelope handles its controls spotlight per voice type; the key-follow
// curves the faders feed, each with its caption and value beside it; the
// pan texts.
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"
#include "addons/maineditor/element/lfoamplitude/tests/ElementPageFixture.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/lines/CFollow.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/sliders/CFader.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEG;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

// Hidden for a drum voice whatever the other settings are. The sustain time is kept apart because
// it also depends on the half damper, and scaling pan because it also depends on the voice-pan
// switch. The lists don't overlap, so the tests can join them with +.
const QByteArrayList normalOnly{"ampVelocityCurve",
                                "pixmapAmpCurve",
                                "textAmpVelocityCurve",
                                "ampOffset",
                                "textAmpOffset",
                                "levelkeyFollowGraph",
                                "levelKeyFollowSens",
                                "textLevelKeyFollowSensitivity",
                                "filterEG",
                                "aegReleaseTime",
                                "textReleaseTime",
                                "aegInitLevel",
                                "textAegInitLevel",
                                "aegAttackLevel",
                                "textAegAttackLevel",
                                "aegDecay2Level",
                                "textAegDecay2Level",
                                "halfDamper",
                                "aegTimeVeloSense",
                                "textAegTimeVeloSense",
                                "aegTimeVelocitySegment",
                                "timeKeyFollowGraph",
                                "timeKeyFollowGraph2",
                                "timeCenterKey",
                                "timeKeyFollowSens",
                                "timeKeyFollowReleaseAdj",
                                "textTimeKeyFollowCenterNote",
                                "textTimeKeyFollowSensitivity",
                                "textTimeKeyFollowReleaseAdjustment"};
// These stay for a drum voice; what hides them is mixing mode with the part's switch off.
const QByteArrayList panControls{"ampPan",       "textAmpPan",      "ampAlternatePan", "textAmpAlternatePan",
                                 "ampRandomPan", "textAmpRandomPan"};
// Needs both a normal voice and, in mixing mode, the part's switch on.
const QByteArrayList scalingPan{"ampScallingPan", "textAmpScallingPan"};
const QByteArrayList sustain{"aegSustainTime", "textAegSustainTime"};
// Expected for both voice types, so a show/hide pass that hides too much is caught as well.
const QByteArrayList alwaysShownAmplitudeControls{
    "ampElementLevel", "textAmpElementLevel", "ampVelocitySense", "aegAttackTime",
    "aegDecay1Time",   "aegDecay1Level",      "aegDecay2Time",    "textDecay2Time"};

// Adds the mode and the voice-pan switch to the common page fixture. Voice mode is set before and
// after each test, so one that ends in mixing mode, such as the unread-switch test, doesn't pass
// it on.
class ElementAmplitudePage : public ElementPagesTest::ElementPageFixture<ElementAmplitudeLevelPanAEG> {
protected:
    void SetUp() override { setMode(true); }
    void TearDown() override { setMode(true); }

    // Voice mode is stored as 0 and mixing mode as 1. The zero wait runs the event loop once, so
    // that pending events are handled before the test looks at the page.
    void setMode(bool voiceMode)
    {
        instrument.setEditorState(EditorState::kMode, voiceMode ? 0 : 1);
        QTest::qWait(0);
    }
    // The part number is padded to two digits: part 3 gives "03kMultiPartParam8/kVoicePanOnOff".
    void setPanSwitch(int part, int value)
    {
        instrument.setNamed(
            QStringLiteral("%1kMultiPartParam8/kVoicePanOnOff").arg(part, 2, 10, QLatin1Char('0')), value);
        QTest::qWait(0);
    }
    // Uses EXPECT, so one wrong control doesn't hide the others; the message names the control and
    // the situation.
    void expectShown(const QByteArrayList& names, bool visible, const char* why)
    {
        for (const QByteArray& name : names)
            EXPECT_EQ(shown(name), visible) << why << ": " << name.constData();
    }
    CEnvelopeEdit_vst_kelta_keltb* amplitude() const
    {
        return control<CEnvelopeEdit_vst_kelta_keltb>("voiceAmplitude");
    }
    CFollow_vst_kelta_keltb* follow(const char* name) const { return control<CFollow_vst_kelta_keltb>(name); }
};

// The half damper is stored as 0 first, so the test doesn't depend on the element's initial value.
// It is then switched by a real click, which covers the whole way from the button through the
// stored value to the visibility of the sustain time.
TEST_F(ElementAmplitudePage, ANormalVoiceShowsEverythingAndTheHalfDamperTheSustainTime)
{
    openElement(0, 2);
    store("halfDamper", 0);
    expectShown(normalOnly + panControls + scalingPan + alwaysShownAmplitudeControls, true, "normal voice");
    expectShown(sustain, false, "half damper off");
    EXPECT_TRUE(shown("pitchEG"));

    QTest::mouseClick(control<QWidget>("halfDamper"), Qt::LeftButton, {}, QPoint(14, 5));
    QTest::qWait(0);
    EXPECT_EQ(stored("halfDamper"), 1);
    expectShown(sustain, true, "half damper on");
    QTest::mouseClick(control<QWidget>("halfDamper"), Qt::LeftButton, {}, QPoint(14, 5));
    QTest::qWait(0);
    expectShown(sustain, false, "half damper off again");
}

// The switch is written before the page opens, to check the first pass, and again while it is
// open, to check that a change arrives by itself. The last step returns to voice mode with the
// switch still at 0, so the pan controls can come back only because the mode ignores it.
TEST_F(ElementAmplitudePage, InMixingModeThePartsVoicePanSwitchDecidesThePanControls)
{
    setPanSwitch(3, 0);
    setMode(false);
    openElement(3, 1);
    expectShown(panControls + scalingPan, false, "switch off");
    setPanSwitch(3, 1);
    expectShown(panControls + scalingPan, true, "switched on");
    page->setVoiceType(true);
    expectShown(panControls, true, "drum voice, switch on");
    expectShown(scalingPan, false, "drum voice has no scaling pan");
    page->setVoiceType(false);
    setPanSwitch(3, 0);
    expectShown(panControls + scalingPan, false, "switched off");
    setMode(true);
    expectShown(panControls + scalingPan, true, "voice mode ignores the switch");
}

// The instrument holds 1 for part 0 throughout, yet the page has no part and so cannot have read
// it. The controls must stay hidden until setPartElement binds the page and the value arrives.
TEST_F(ElementAmplitudePage, ASwitchNotReadYetCountsAsOff)
{
    setPanSwitch(0, 1);
    setMode(false);
    page = std::make_unique<ElementAmplitudeLevelPanAEG>(&window);
    page->setPartWithoutAssign(-1); // no part yet: the notifier is made unbound
    page->initialize(instrument.memapi.get());
    page->setVoiceType(false); // a show/hide pass with the switch's notifier made
    page->show();
    QTest::qWait(0);
    expectShown(panControls + scalingPan, false, "unread switch");
    page->setPartElement(0, 0);
    expectShown(panControls + scalingPan, true, "read once bound");
}

// The three graphs are nested at (0, 0), amplitude in pitch in filter, so they share one place. A
// hidden parent hides its children, so when a drum voice hides the filter graph the amplitude
// graph has to move to the page, at the filter graph's position. Qt hides a widget when its parent
// changes, which is why visibility is checked after each move.
TEST_F(ElementAmplitudePage, ADrumVoiceLeavesTheAmplitudeGraphAloneOnThePageAsADrumEnvelope)
{
    openElement(0, 0);
    store("halfDamper", 1);
    auto* pitch = control<QWidget>("pitchEG");
    auto* filter = control<QWidget>("filterEG");
    EXPECT_EQ(pitch->parentWidget(), filter);
    EXPECT_EQ(pitch->pos(), QPoint(0, 0));
    EXPECT_EQ(amplitude()->parentWidget(), pitch);
    EXPECT_EQ(amplitude()->envelopeType(), CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv);

    // The second round starts from the state the first one restored, so anything left over from a
    // move there and back shows up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        page->setVoiceType(true);
        expectShown(normalOnly + scalingPan + sustain, false, "drum voice");
        expectShown(alwaysShownAmplitudeControls + panControls, true, "drum voice");
        EXPECT_EQ(amplitude()->parentWidget(), page.get());
        EXPECT_EQ(amplitude()->pos(), filter->pos());
        EXPECT_EQ(amplitude()->envelopeType(), CEnvelopeEdit_vst_kelta_keltb::kDrumAmplitudeEnv);
        EXPECT_TRUE(amplitude()->isVisible()) << "shown again after moving to the page";

        page->setVoiceType(false);
        expectShown(normalOnly + sustain, true, "normal voice again");
        EXPECT_EQ(amplitude()->parentWidget(), pitch);
        EXPECT_EQ(amplitude()->pos(), QPoint(0, 0));
        EXPECT_EQ(amplitude()->envelopeType(), CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv);
        EXPECT_TRUE(amplitude()->isVisible()) << "shown again after moving back into the pitch graph";
        // Measured in page coordinates, the graph stands at the same place as it did for the drum
        // voice.
        EXPECT_EQ(amplitude()->mapTo(page.get(), QPoint(0, 0)), filter->pos());
    }
    page->setPartElement(0, 1); // a rebinding re-parents once more
    EXPECT_TRUE(amplitude()->isVisible());
}

// Each row gives a control's handle for a normal and for a drum voice. The decay 1 controls, for
// instance, go from handle 2 to 1, and the attack time from 1 to 0, while release and sustain keep
// 4 and 5. A spotlight of -1 means none.
TEST_F(ElementAmplitudePage, EnvelopeControlsSpotlightTheHandleOfTheirVoiceType)
{
    struct Case {
        const char* target;
        int normal;
        int drum;
    };
    const Case cases[] = {
        {"aegInitLevel", 0, 0},   {"textAttackTime", 1, 0},     {"aegAttackTime", 1, 0},
        {"aegAttackLevel", 1, 1}, {"aegDecay1Time", 2, 1},      {"textAegDecay1Level", 2, 1},
        {"aegDecay2Time", 3, 2},  {"textDecay2Time", 3, 2},     {"aegDecay2Level", 3, 3},
        {"aegReleaseTime", 4, 4}, {"textAegSustainTime", 5, 5},
    };
    openElement(0, 0);
    // The return to a normal voice checks that the first mapping is restored and not just replaced
    // once.
    for (const bool drum : {false, true, false}) {
        page->setVoiceType(drum);
        for (const Case& c : cases) {
            enter(c.target);
            EXPECT_EQ(amplitude()->spotlight(), drum ? c.drum : c.normal) << c.target << " drum " << drum;
            leave(c.target);
            EXPECT_EQ(amplitude()->spotlight(), -1) << c.target;
        }
    }

    // A voice change under the pointer moves no spotlight; the next event uses the new handle.
    enter("textAttackTime");
    ASSERT_EQ(amplitude()->spotlight(), 1);
    page->setVoiceType(true);
    EXPECT_EQ(amplitude()->spotlight(), 1);
    enter("aegDecay1Time");
    EXPECT_EQ(amplitude()->spotlight(), 1);
    // Handle 1 just before this proves little, as it is both the old spotlight and decay 1's drum
    // handle. Leaving decay 1 falls back to textAttackTime, which was entered first and never
    // left, and its drum handle 0 shows that the new mapping is in use.
    leave("aegDecay1Time");
    EXPECT_EQ(amplitude()->spotlight(), 0) << "textAttackTime now stands for handle 0";

    auto* release = control<CPopupDial_vst_kelta_keltb>("aegReleaseTime");
    // The popup signals are emitted directly, so no real popup has to open. While it counts as
    // open, leaving the last entered text must not clear handle 4; closing it then finds no
    // control under the pointer and gives -1.
    emit release->popupOpened(release);
    EXPECT_EQ(amplitude()->spotlight(), 4);
    leave("textAttackTime");
    EXPECT_EQ(amplitude()->spotlight(), 4) << "an open popup keeps its handle";
    emit release->popupClosed(release);
    EXPECT_EQ(amplitude()->spotlight(), -1);
}

// The release curve gets sensitivity + adjustment - 38, the time curve the sensitivity alone. With
// 30 and 45 the release curve stands at 37 and the time curve stays at 30.
TEST_F(ElementAmplitudePage, TheReleaseCurveTakesSensitivityPlusAdjustment)
{
    {
        // This page is never bound to the instrument, so no sensitivity has been reported and it
        // counts as 0: 0 + 50 - 38 = 12.
        ElementAmplitudeLevelPanAEG unbound(&window);
        emit PartCommon_vst_kelta_keltb::formControl<CFader_vst_kelta_keltb>(&unbound,
                                                                             "timeKeyFollowReleaseAdj")
            ->changePos(50);
        EXPECT_EQ(
            PartCommon_vst_kelta_keltb::formControl<CFollow_vst_kelta_keltb>(&unbound, "timeKeyFollowGraph2")
                ->sensitivity(),
            50 - 38)
            << "the sensitivity starts at 0";
    }
    openElement(0, 0);
    auto* sensitivity = control<CFader_vst_kelta_keltb>("timeKeyFollowSens");
    auto* adjustment = control<CFader_vst_kelta_keltb>("timeKeyFollowReleaseAdj");
    // Emitting changePos tests the connection from fader to curve with exact numbers, without
    // going through the fader's own scale.
    emit adjustment->changePos(38);
    emit sensitivity->changePos(30);
    EXPECT_EQ(follow("timeKeyFollowGraph")->sensitivity(), 30);
    EXPECT_EQ(follow("timeKeyFollowGraph2")->sensitivity(), 30) << "38 adjusts nothing";
    emit adjustment->changePos(45);
    EXPECT_EQ(follow("timeKeyFollowGraph")->sensitivity(), 30) << "the adjustment leaves the time curve";
    EXPECT_EQ(follow("timeKeyFollowGraph2")->sensitivity(), 37);

    auto* centre = control<CFader_vst_kelta_keltb>("timeCenterKey");
    // One centre key serves both time curves.
    emit centre->changePos(40);
    EXPECT_EQ(follow("timeKeyFollowGraph")->centerPosition(), 40);
    EXPECT_EQ(follow("timeKeyFollowGraph2")->centerPosition(), 40);
    emit control<CFader_vst_kelta_keltb>("levelKeyFollowSens")->changePos(12);
    EXPECT_EQ(follow("levelkeyFollowGraph")->sensitivity(), 12);
    // The level curve's centre is expected at 53 although no fader here sets it.
    EXPECT_EQ(follow("levelkeyFollowGraph")->centerPosition(), 53);

    // A fader moved by the model drives its curve.
    store("timeKeyFollowReleaseAdj", 0);
    // Now the value comes from the stored parameter. The test asks just for a difference between 0
    // and 127, so it doesn't rest on how the fader turns a stored value into a position.
    const int low = follow("timeKeyFollowGraph2")->sensitivity();
    store("timeKeyFollowReleaseAdj", 127);
    EXPECT_NE(follow("timeKeyFollowGraph2")->sensitivity(), low);
}

// An offset of -64 puts the middle of the range, 64, at 0.
TEST_F(ElementAmplitudePage, PanTextsEditAroundTheCentreAndTheCentreNoteAsText)
{
    openElement(0, 0);
    for (const char* name : {"textAmpPan", "textAmpAlternatePan"}) {
        auto* pan = control<CTextSlider_vst_kelta_keltb>(name);
        EXPECT_FALSE(pan->useTableId()) << name;
        EXPECT_EQ(pan->rangeOffset(), -64) << name;
    }
    auto* note = control<CTextSlider_vst_kelta_keltb>("textTimeKeyFollowCenterNote");
    EXPECT_TRUE(note->formatLabel().isEmpty());
    // As a pattern this allows the letters A to G, #, a space, a minus and the digits 0 to 8, so
    // "C# 3" and "C-1" pass while "H2" doesn't. The pattern below it matches the space, which
    // takes "C# 3" to "C#3".
    EXPECT_EQ(note->editStrRule(), QStringLiteral("[A-G# \\-0-8]*"));
    EXPECT_EQ(note->evaluateRemove(), QStringLiteral("[ ]"));
}

// Each key-follow curve has its caption just over it and its value under
// it, beside its faders, as one group a person reads together. The AEG
// time group reads as the pitch and filter envelopes' do: the centre key's
// caption under its slider and the centre key's and the sensitivity's
// values just under that, then the adjustment's caption over its value.
TEST_F(ElementAmplitudePage, EachKeyFollowCurveHasItsCaptionOverItAndItsValueUnderIt)
{
    using CaptionPlacement::Named;
    struct Group {
        Named caption;      // the caption over the curve
        // One or two value texts; an unused second place is null and skipped.
        const char* values[2];
        const char* overValues; // the caption the values stand just under; null: the curve
    };
    // The time curve appears twice because its values stand under two different captions: the
    // centre note and the sensitivity under the centre key's, the release adjustment under its
    // own.
    constexpr Group groups[] = {
        {{"levelkeyFollowGraph", "Level Key Follow Sensitivity"}, {"textLevelKeyFollowSensitivity", nullptr},
         nullptr},
        {{"timeKeyFollowGraph", "AEG Time Key Flw Sens"},
         {"textTimeKeyFollowCenterNote", "textTimeKeyFollowSensitivity"},
         "AEG Time Key Flw Center Key"},
        {{"timeKeyFollowGraph", "AEG Time Key Flw Sens"}, {"textTimeKeyFollowReleaseAdjustment", nullptr},
         "AEG Time Key Flw Adjustment"},
    };
    openElement(0, 2);
    const char* const path = ":/img/editor/srdn_bak_amp.png";
    // The captions are part of the background picture and not widgets, so their places come from
    // the picture table.
    const auto labels = CaptionPlacement::labelsOf(PartCommon_vst_kelta_keltb::PagePictures::pictureRows(), path);
    const QImage grabbed = page->grab().toImage();
    // Brought to the pixel format of the grabbed page, so that the two images can be compared.
    const QImage background = PartCommon_vst_kelta_keltb::PagePictures::picture(QLatin1String(path))
                                  .toImage()
                                  .convertToFormat(grabbed.format());
    for (const Group& group : groups) {
        SCOPED_TRACE(group.caption.caption);
        const QRect graph = control<QWidget>(group.caption.control)->geometry();
        const auto label = CaptionPlacement::labelOf(labels, group.caption.caption);
        // Stops the test here if the caption isn't in the table, since the next lines read the
        // optional.
        ASSERT_TRUE(label.has_value());
        EXPECT_LE(label->place.bottom(), graph.top()) << "the caption stands over the curve";
        QRect over = graph;
        if (group.overValues != nullptr) {
            const auto caption = CaptionPlacement::labelOf(labels, group.overValues);
            ASSERT_TRUE(caption.has_value()) << group.overValues;
            over = caption->place;
        }
        for (const char* name : group.values) {
            if (name == nullptr)
                continue;
            const QRect value = control<QWidget>(name)->geometry();
            // QRect::bottom() is the last row inside the rectangle: a caption at y 100 with height
            // 10 ends at 109. A value starting at 109 still passes, so the two may share one row.
            EXPECT_GE(value.top(), over.bottom()) << name << " stands under what it belongs to";
            EXPECT_LE(CaptionPlacement::gapBetween(value, over), CaptionPlacement::Reach) << name;
        }
        const Named named[] = {group.caption};
        CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, named,
                                               CaptionPlacement::Checked::NamedLabels);
    }
    // The loop checks captions over curves; this one belongs to the centre key's slider and stands
    // under it, so it is checked separately.
    const Named underSlider[] = {{"timeCenterKey", "AEG Time Key Flw Center Key"}};
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, underSlider,
                                           CaptionPlacement::Checked::NamedLabels);
    for (const char* words : {"AEG Time Key Flw Center Key", "AEG Time Key Flw Adjustment"}) {
        SCOPED_TRACE(words);
        const auto caption = CaptionPlacement::labelOf(labels, words);
        ASSERT_TRUE(caption.has_value());
        EXPECT_GE(CaptionPlacement::coveredShare(background, grabbed, caption->place), 0) << "the words fit";
        // Compares the caption's area in the bare background with the same area of the grabbed
        // page; up to a tenth may be covered.
        EXPECT_LE(CaptionPlacement::coveredShare(background, grabbed, caption->place), 0.1) << "nothing covers them";
    }
}

} // namespace
