// The filter type and filter EG page as the part tree drives it: the
// controls, caption and graph type of each filter type and of a drum key,
// the envelope stack, the two spotlights and the key-follow graphs.
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/element/pitchfilter/tests/ElementPageFixture.h"

#include "widgets/binding/tests/PointerInput.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CFollow.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/popups/CVPopup.h"

#include <QEnterEvent>

#include <string>

namespace {

using namespace PitchFilter_vst_kelta_keltb;
using G = FilterLayout::Group;

constexpr int Element2 = 1;

// The controls of each group, and those only a drum key hides.
const std::vector<std::vector<const char*>> groups{
    {"filterCutoff", "textCutoffFrequency", "filterCutoffVeloSense", "textFilterCutoffVelocitySensitivity"},
    {"filterDistance", "textFilterDistance"},
    {"filterResonance", "textFilterResonance"},
    {"filterResonanceVeloSensitivity", "textFilterResonanceVeloSensitivity", "cutoffkeyFollowGraph",
     "textCutoffKeyFollowSensitivity", "cutoffKeyFollowSens"},
    {"hpfCutoffFrequency", "textHpfCutoff"},
    {"hpfkeyFollowGraph", "hpfkeyFollow", "textHpfCutoffKeyFollowSensitivity"},
};
// These belong to no letter group. In a normal voice they stay shown for every filter type tested,
// even type 18, which hides all six groups.
const char* const filterNormalOnly[] = {"filterType", "filterGain", "textFilterGain", "FEGFrame"};

// The groups shown as letters C D R V H K, "-" for hidden.
std::string groupLetters(const FilterLayout& layout)
{
    std::string letters;
    // A group's number picks its letter, so "CDRVHK" and the groups table above have to follow the
    // order of FilterLayout::Group and grow with it. Groups 0, 2 and 3 shown give "C-RV--".
    for (int group = 0; group < G::GroupCount; ++group)
        letters += layout.shown[group] ? "CDRVHK"[group] : '-';
    return letters;
}

TEST(FilterLayoutTable, EachFilterTypeShowsItsGroupsAndCaption)
{
    // type and drum are the input; graphType, width and groups are what filterLayout has to
    // answer.
    struct Case {
        int type;
        bool drum;
        int graphType;
        bool width;
        const char* groups;
    };
    // A normal voice hands its type on as the graph type, and of the types listed 9 alone sets
    // width. A drum key gets graph type 0, no width and "C-R-H-" whatever the type: 9 and 18
    // differ widely as normal voices but give the same drum layout.
    const Case cases[] = {
        {0, false, 0, false, "C-RV--"},  {3, false, 3, false, "C-RV--"},  {8, false, 8, false, "C-RV--"},
        {9, false, 9, true, "C-RV--"},   {12, false, 12, false, "C-RV--"}, {4, false, 4, false, "C-RVHK"},
        {5, false, 5, false, "C--VHK"},  {13, false, 13, false, "CDRV--"}, {17, false, 17, false, "CDRV--"},
        {18, false, 18, false, "------"}, {19, false, 19, false, "CDRVHK"}, {9, true, 0, false, "C-R-H-"},
        {18, true, 0, false, "C-R-H-"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, for example "9 drum".
        SCOPED_TRACE(std::to_string(c.type) + (c.drum ? " drum" : ""));
        const FilterLayout layout = ElementFilterTypeFEG::filterLayout(c.type, c.drum);
        EXPECT_EQ(layout.graphType, c.graphType);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(groupLetters(layout), c.groups);
    }
}

// Opens the page through the fixture and reads its controls by object name. Tests change
// parameters with setBound and then look at what is shown, so they exercise the path from a
// parameter to the page's layout and not filterLayout alone.
class FilterTypeFEGPage : public PitchFilterTest::ElementPageFixture<ElementFilterTypeFEG> {
protected:
    // Type 0 is the known start, with the groups "C-RV--"; a test that opens the page without
    // setting a type relies on it.
    void prepare() override { setBound("kFilterType", 0); }

    // Checks both ways: a control under a letter must be shown and one under "-" must be hidden.
    // Only "-" is compared, so the letters themselves serve the reader and the message.
    void expectGroups(const char* letters) const
    {
        for (int group = 0; group < G::GroupCount; ++group)
            for (const char* name : groups[static_cast<std::size_t>(group)])
                EXPECT_EQ(shown(name), letters[group] != '-') << name << " for " << letters;
    }
    // The name has to be spelt as the form spells it, resonanseWidth. The same label reads
    // "Resonance" or "Width" depending on the filter type.
    QString caption() const { return control<CLabelDisplay_vst_kelta_keltb>("resonanseWidth")->text(); }
    CFilterEdit_vst_kelta_keltb* filterGraph() const { return control<CFilterEdit_vst_kelta_keltb>("filterGraph"); }
    CEnvelopeEdit_vst_kelta_keltb* graph(const char* name) const { return control<CEnvelopeEdit_vst_kelta_keltb>(name); }
};

TEST_F(FilterTypeFEGPage, TheFilterTypeDecidesControlsCaptionAndGraph)
{
    // This page is a temporary that is gone before openPage runs. As its caption is empty, the
    // "Resonance" read further down must have been set by the page once it was opened.
    EXPECT_TRUE(PartCommon_vst_kelta_keltb::pageControl<CLabelDisplay_vst_kelta_keltb>(
                    std::make_unique<ElementFilterTypeFEG>(&window).get(), "resonanseWidth")
                    ->text()
                    .isEmpty())
        << "the form leaves the caption to the page";
    openPage(Element2);
    EXPECT_EQ(caption(), "Resonance");
    expectGroups("C-RV--");

    // Type 9 shows the same groups as type 0, so here the caption changes without any control
    // coming or going.
    setBound("kFilterType", 9);
    EXPECT_EQ(caption(), "Width");
    expectGroups("C-RV--");

    // Going from 9 to 18 also proves that the caption returns from "Width" and does not stick.
    setBound("kFilterType", 18);
    EXPECT_EQ(caption(), "Resonance");
    expectGroups("------");
    for (const char* name : {"filterType", "filterGain", "textFilterGain", "filterGraph", "resonanseWidth", "FEGFrame"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(filterGraph()->currentFilterType(), 18);

    // After type 18 hid everything the groups must come back. Type 5 has no resonance group, yet
    // the caption label stays shown since it belongs to no group.
    setBound("kFilterType", 5);
    expectGroups("C--VHK");
    EXPECT_TRUE(shown("resonanseWidth"));
}

TEST_F(FilterTypeFEGPage, ADrumKeyDrawsTypeZeroWithoutEnvelopeAndANormalVoiceGetsItsTypeBack)
{
    openPage(Element2, true);
    // A drum key ignores the type for its layout, but the parameter still holds 14, which the
    // second half of the test needs.
    setBound("kFilterType", 14);
    expectGroups("C-R-H-");
    for (const char* name : filterNormalOnly)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(filterGraph()->currentFilterType(), 0);
    // No parameter is set again here: the page has to work out the layout from the type it already
    // has. Type 14 shows the same groups as 13 and 17 in the table test.
    page->setVoiceType(false);
    expectGroups("CDRV--");
    for (const char* name : filterNormalOnly)
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(filterGraph()->currentFilterType(), 14);
}

TEST_F(FilterTypeFEGPage, TheFilterEnvelopeLiesInFrontAndTheTwoSpotlightsAreIndependent)
{
    openPage(Element2);
    // A child is painted over its parent, so from front to back the order is filter, pitch,
    // amplitude and then the frame.
    EXPECT_EQ(graph("filterEG")->parentWidget(), graph("pitchEG"));
    EXPECT_EQ(graph("pitchEG")->parentWidget(), graph("voiceAmplitude"));
    EXPECT_EQ(graph("voiceAmplitude")->parentWidget(), control<QWidget>("FEGFrame"));
    // Changing a widget's parent hides it, so this fails if the stacked graphs are not shown
    // again.
    for (const char* name : {"filterEG", "pitchEG", "voiceAmplitude"})
        EXPECT_TRUE(graph(name)->isVisible()) << name;

    setBound("kFilterType", 13); // a dual type has the distance handle
    // Sent straight to the widgets, so no real pointer has to move. Neither control gets a leave
    // event in between, which leaves both spotlights on at once.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control<QWidget>("fegDecay2Level"), &enter);
    QCoreApplication::sendEvent(control<QWidget>("textFilterDistance"), &enter);
    // Decay 2 is entry 3 of envelopePoints (hold 0, attack 1, decay 1 2), and its level knob
    // lights the same handle as its time knob would.
    EXPECT_EQ(graph("filterEG")->spotlight(), 3);
    EXPECT_EQ(filterGraph()->spotlight(), 1);
    auto* cutoff = control<CPopupDial_vst_kelta_keltb>("filterCutoff");
    // An open popup lights the knob's handle just as the pointer does: the filter graph goes from
    // handle 1 to handle 0 while the envelope keeps 3.
    emit cutoff->popupOpened(cutoff);
    EXPECT_EQ(filterGraph()->spotlight(), 0);
    EXPECT_EQ(graph("filterEG")->spotlight(), 3);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control<QWidget>("fegDecay2Level"), &leave);
    // -1 stands for no handle lit. The pitch graph behind has no lit handle either.
    EXPECT_EQ(graph("filterEG")->spotlight(), -1);
    EXPECT_EQ(graph("pitchEG")->spotlight(), -1);
    emit cutoff->popupClosed(cutoff);
}

TEST_F(FilterTypeFEGPage, TheSegmentPopupLooksLikeTheTypePopupAndTheFadersDriveTheirGraphs)
{
    openPage(Element2);
    for (const char* name : {"filterType", "fegSegment"}) {
        auto* popup = control<CVPopup_vst_kelta_keltb>(name);
        EXPECT_EQ(popup->property("selectRect").toRect(), QRect(0, 3, 77, 11)) << name;
        EXPECT_EQ(popup->property("spinRect").toRect(), QRect(77, 0, 17, 17)) << name;
        EXPECT_EQ(popup->property("popupGeometry").toRect(), QRect(-2, -78, 99, 173)) << name;
    }
    // Qt moves a raised widget to the end of its parent's list of children, so a higher index
    // means further in front. Both graphs have to be direct children of the page, as indexOf gives
    // -1 for others.
    const auto order = [&](const char* name) { return page->children().indexOf(control<QObject>(name)); };
    // Two different values make sure that at least one of them is a change, whatever the parameter
    // held before.
    setBound("kHpfCutoffKeyFollowSensitivity", 10);
    setBound("kHpfCutoffKeyFollowSensitivity", 200);
    EXPECT_GT(order("hpfkeyFollowGraph"), order("cutoffkeyFollowGraph")) << "the last changed graph is on top";
    // Asking for the opposite order afterwards rules out that the first result came from the order
    // in which the graphs were created.
    setBound("kFilterCutoffKeyFollowSensitivity", 10);
    setBound("kFilterCutoffKeyFollowSensitivity", 200);
    EXPECT_GT(order("cutoffkeyFollowGraph"), order("hpfkeyFollowGraph"));

    auto* timeGraph = control<CFollow_vst_kelta_keltb>("timeFollowGraph");
    // 0 and 127 are the ends of the MIDI note range. Only the direction is compared, so the test
    // does not depend on the graph's width.
    setBound("kFegTimeKeyFollowCenterNote", 0);
    const int low = timeGraph->centerPosition();
    setBound("kFegTimeKeyFollowCenterNote", 127);
    EXPECT_GT(timeGraph->centerPosition(), low);
}

TEST_F(FilterTypeFEGPage, DraggingTheFilterEnvelopeHandleEditsItsLevel)
{
    openPage(Element2);
    // A middle value leaves room for the level to rise.
    setBound("kFegAttackLevel", 64);
    auto& filterEG = *graph("filterEG");
    // Stops the test before entry 1 is read from a list that is too short. The points follow the
    // handle order, so entry 1 is the attack.
    ASSERT_GE(filterEG.pointList().size(), 2u);
    const auto& attack = filterEG.pointList()[1];
    // Copied before the drag, which moves the point itself.
    const QPoint at(attack.screenX, attack.screenY);
    WidgetTest::dragTo(filterEG, at);
    WidgetTest::press(filterEG, at);
    // Screen y grows downwards, so 20 pixels less means up and a higher level.
    WidgetTest::dragTo(filterEG, at + QPoint(0, -20));
    WidgetTest::release(filterEG, at + QPoint(0, -20));
    // Lets waiting events run before the bound value is read.
    QTest::qWait(0);
    EXPECT_GT(boundValue("kFegAttackLevel"), 64);
}

} // namespace

namespace {

// Each caption over the control whose parameter it names: the two key
// follow sensitivities each over its own value (the filter's sends 42 00 32,
// the high-pass filter's 42 00 33), the type over its list.
TEST_F(FilterTypeFEGPage, EachCaptionLiesOverTheControlItNames)
{
    using CaptionPlacement::Named;
    // Control first, then the caption text exactly as it stands in the picture's label table.
    constexpr Named captions[] = {
        {"filterType", "Filter Type"},
        {"textCutoffKeyFollowSensitivity", "Filter Cutoff Key Flw Sens"},
        {"textHpfCutoffKeyFollowSensitivity", "HPF Cutoff Key Flw Sens"},
        {"textHpfCutoff", "HPF Cutoff Frequency"},
        {"filterCutoffVeloSense", "Filter Cutoff Vel Sens"},
        {"filterResonanceVeloSensitivity", "Filter Reso Vel Sens"},
        {"textFilterGain", "Filter Gain"},
    };
    openPage(Element2);
    // Type 19 shows all six groups, so none of the controls named above is hidden while the page
    // is grabbed.
    setBound("kFilterType", 19);
    const char* const path = ":/img/editor/srdn_bak_filter.png";
    std::span<const Pictures_vst_kelta_keltb::PictureLabel> labels;
    for (const Pictures_vst_kelta_keltb::PictureRow& row : PitchFilter_vst_kelta_keltb::PitchFilterPictures::pictureRows())
        if (std::string_view(row.path) == path)
            labels = row.labels;
    const QImage grabbed = page->grab().toImage();
    // Brought to the pixel format of the grab, so that the check gets two images of one kind.
    const QImage background = PitchFilter_vst_kelta_keltb::PitchFilterPictures::picture(QLatin1String(path))
                                  .toImage()
                                  .convertToFormat(grabbed.format());
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, captions,
                                           CaptionPlacement::Checked::NamedLabels);
    for (const char* once : {"Filter Reso Vel Sens", "FEG Time Key Flw Center Key"}) {
        // The count is 0 for a caption that was lost and 2 for one drawn twice; both fail.
        int count = 0;
        for (const auto& label : labels)
            count += std::string_view(label.text) == once ? 1 : 0;
        EXPECT_EQ(count, 1) << once << ": one caption a control";
    }
}

// The cutoff and resonance knobs have one caption each, the picture's or a
// label's, within reach of the knob; a tool tip is no caption.
TEST_F(FilterTypeFEGPage, TheCutoffAndResonanceKnobsHaveOneCaptionEach)
{
    openPage(Element2);
    setBound("kFilterType", 0);
    const auto labels =
        CaptionPlacement::labelsOf(PitchFilterPictures::pictureRows(), ":/img/editor/srdn_bak_filter.png");
    // Controls may sit inside frames, where their own geometry counts from the frame. Mapped to
    // the page they can be compared with the label places of the background.
    const auto onPage = [&](const QWidget& widget) { return QRect(widget.mapTo(page.get(), QPoint(0, 0)), widget.size()); };
    for (const char* knob : {"filterCutoff", "filterResonance"}) {
        SCOPED_TRACE(knob);
        const QRect place = onPage(*control<QWidget>(knob));
        QStringList captions;
        // First the captions drawn into the background, then the label widgets on the page: a knob
        // may get its caption from either, and the sum has to be one.
        for (const Pictures_vst_kelta_keltb::PictureLabel& label : labels)
            if (label.style == Pictures_vst_kelta_keltb::LabelStyle::Caption &&
                CaptionPlacement::gapBetween(label.place, place) <= CaptionPlacement::Reach)
                captions << QString::fromLatin1(label.text);
        for (const auto* label : page->findChildren<CLabelDisplay_vst_kelta_keltb*>())
            if (label->isVisibleTo(page.get()) && !label->text().isEmpty() &&
                CaptionPlacement::gapBetween(onPage(*label), place) <= CaptionPlacement::Reach)
                captions << label->text();
        // On failure the message lists the captions found, which tells a missing one from a
        // doubled one.
        EXPECT_EQ(captions.size(), 1) << captions.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace

namespace {

// The FEG time key-follow group reads as one, as the PEG's does on the
// oscillator page: the sensitivity's caption just over its curve, the
// centre key's caption under its slider and both values just under that.
TEST_F(FilterTypeFEGPage, TheTimeKeyFollowGroupHasItsCaptionsAndValuesTogether)
{
    using CaptionPlacement::Named;
    // Used twice: its caption finds the label for the position checks, and the pair goes into the
    // final check with the slider.
    constexpr Named centreKey{"timeCenterKey", "FEG Time Key Flw Center Key"};
    openPage(Element2);
    const char* const path = ":/img/editor/srdn_bak_filter.png";
    const auto labels = CaptionPlacement::labelsOf(PitchFilterPictures::pictureRows(), path);
    const QImage grabbed = page->grab().toImage();
    const QImage background =
        PitchFilterPictures::picture(QLatin1String(path)).toImage().convertToFormat(grabbed.format());
    auto onPage = [&](const char* name) {
        const QWidget* widget = control<QWidget>(name);
        return QRect(widget->mapTo(page.get(), QPoint(0, 0)), widget->size());
    };
    const auto sensitivity = CaptionPlacement::labelOf(labels, "FEG Time Key Flw Sens");
    // An optional without a value must not be read, so a caption missing from the table ends the
    // test here.
    ASSERT_TRUE(sensitivity.has_value());
    // bottom() is the last row inside a rectangle: the label at y 245 with height 10 ends at 254,
    // and the curve may start there or lower.
    EXPECT_LE(sensitivity->place.bottom(), onPage("timeFollowGraph").top()) << "the caption stands over the curve";
    const auto centre = CaptionPlacement::labelOf(labels, centreKey.caption);
    ASSERT_TRUE(centre.has_value());
    for (const char* value : {"textTimeKeyFollowCenterNote", "textTimeKeyFollowSensitivity"}) {
        // The centre key caption at y 354 ends at 363, so both values have to start at 363 or
        // lower and still lie within Reach of it.
        EXPECT_GE(onPage(value).top(), centre->place.bottom()) << value;
        EXPECT_LE(CaptionPlacement::gapBetween(onPage(value), centre->place), CaptionPlacement::Reach) << value;
    }
    const Named named[] = {{"timeFollowGraph", "FEG Time Key Flw Sens"}, centreKey};
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, named,
                                           CaptionPlacement::Checked::NamedLabels);
}

} // namespace
