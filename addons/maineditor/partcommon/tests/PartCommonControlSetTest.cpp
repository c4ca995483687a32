// The control set page as the part tree drives it: receive switches by mode
// and control change, element switches by destination, and the depth
// graphs and scales that follow the sources.
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CDepth.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;
using PartCommonTest::PartPageInstrument;
using PartCommonTest::RecordingPartPageWindow;

// Drives the control set page through instrument values, clicks and voice type changes, then reads
// back which controls show and what the depth graphs and scales draw. The fixture sets mixing
// mode, and its helper writes to part index 3, the part that the tests open, so a write reaches
// the bound page. The helper also runs the event loop, which lets the page react before the next
// expectation. Each of the six control sets has its own widgets, told apart by a number from 1 to
// 6 at the end of their names.
constexpr short controlSetMode = ConsoleAddresses_vst_kelta_keltb::EditorState::kMode;

class PartCommonControlSetPage : public PartCommonTest::PartPageFixture<PartCommonControlSet> {
protected:

    void SetUp() override { instrument.setEditorState(controlSetMode, 1); }

    // Puts "03" before the address, so tests name a parameter without its part. It works before
    // openPage too, when the value simply waits for the page to bind.
    void setPartValue(const char* address, int value)
    {
        instrument.setNamed(QStringLiteral("03") + QLatin1String(address), value);
        QTest::qWait(0);
    }
    // Collects the left, centre and right labels of one set, so a whole scale is compared in one
    // expectation.
    QStringList scale(int set) const
    {
        return {control<CLabelDisplay_vst_kelta_keltb>("depthLabelLeft" + QByteArray::number(set))->text(),
                control<CLabelDisplay_vst_kelta_keltb>("depthLabelCenter" + QByteArray::number(set))->text(),
                control<CLabelDisplay_vst_kelta_keltb>("depthLabelRight" + QByteArray::number(set))->text()};
    }

};

TEST_F(PartCommonControlSetPage, ReceiveSwitchesFollowModeAndControlChange)
{
    // Control change reception is off before the page opens, so the switches that depend on it
    // must start hidden.
    setPartValue("kMultiPartParam8/kReceiveControlChange", 0);
    openPage(3);
    for (const char* name : {"programChangebtn", "pitchBandBtn", "chAfterTouchBtn", "ctrlChangeBtn"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"bankSelectBtn", "panBtn", "bcBtn", "sustainBtn"})
        EXPECT_FALSE(shown(name)) << name;

    // The click turns the parameter from 0 to 1 through the page's own button, and the dependent
    // switches appear without the page being reopened.
    QTest::mouseClick(control<QWidget>("ctrlChangeBtn"), Qt::LeftButton, {}, QPoint(10, 4));
    QTest::qWait(0);
    for (const char* name : {"bankSelectBtn", "panBtn", "bcBtn", "sustainBtn"})
        EXPECT_TRUE(shown(name)) << name;
    page->setVoiceType(true);
    EXPECT_FALSE(shown("sustainBtn")) << "a drum voice has no sustain switch";
    EXPECT_TRUE(shown("bankSelectBtn"));

    // Voice mode hides the receive switches although control change reception is still on, so the
    // mode outranks the parameter.
    instrument.setEditorState(controlSetMode, 0);
    QTest::qWait(0);
    for (const char* name : {"programChangebtn", "ctrlChangeBtn", "bankSelectBtn", "sustainBtn"})
        EXPECT_FALSE(shown(name)) << name;
    const QStringList excluded = page->excludeDiffModeCopyParameterList();
    // The position is checked as well as the size: index 3 is the control change switch and the
    // last, index 17, the sustain switch.
    ASSERT_EQ(excluded.size(), 18);
    EXPECT_EQ(excluded[3], "FEkMultiPartParam8/kReceiveControlChange");
    EXPECT_EQ(excluded.last(), "FEkMultiPartParam8/kReceiveSustainSostenute");
}

TEST_F(PartCommonControlSetPage, ElementSwitchesApplyToDestinations73To100Only)
{
    openPage(3);
    // The destinations sit on both sides of each limit, so 73 and 100 are shown to belong to the
    // range while 72 and 101 don't.
    for (const auto& [destination, rowShown] :
         {std::pair{72, false}, std::pair{73, true}, std::pair{100, true}, std::pair{101, false}}) {
        setPartValue("kVoiceCommonParam8/kControllerSet2Destination", destination);
        EXPECT_EQ(shown("elementSW2"), rowShown) << destination;
    }
    // Destination 80 would show the row of set 2, so its absence after the next line is due to the
    // drum voice.
    setPartValue("kVoiceCommonParam8/kControllerSet2Destination", 80);
    page->setVoiceType(true);
    for (int set = 1; set <= 6; ++set)
        EXPECT_FALSE(shown("elementSW" + QByteArray::number(set))) << set;
    EXPECT_EQ(control<CPluralButtons_vst_kelta_keltb>("elementSW1")->buttonCount(), 8);
}

TEST_F(PartCommonControlSetPage, EverySourceDrawsItsScaleAndGraphTypeFromTheFirstBinding)
{
    // The sources are set to 0 before the page exists, so scale and graph must come from the
    // binding; a page that drew on changes alone would have nothing to draw from.
    for (int set = 1; set <= 6; ++set)
        setPartValue(qPrintable(QStringLiteral("kVoiceCommonParam8/kControllerSet%1Source").arg(set)), 0);
    openPage(3);
    for (int set = 1; set <= 6; ++set) {
        EXPECT_EQ(scale(set), (QStringList{"-64", "0", "+63"})) << "source 0 is drawn without a change, set " << set;
        EXPECT_EQ(control<CDepth_vst_kelta_keltb>("depthGraph" + QByteArray::number(set))->graphType(), 0);
    }
    setPartValue("kVoiceCommonParam8/kControllerSet4Source", 1);
    EXPECT_EQ(scale(4), (QStringList{"0", "64", "127"}));
    // In Qt's flags 0x85 is left 0x01, horizontal centre 0x04 and vertical centre 0x80 together;
    // the 0x81 expected after source 5 lacks the horizontal centre. The alignment thus has to
    // change back with the scale.
    EXPECT_EQ(control<CLabelDisplay_vst_kelta_keltb>("depthLabelLeft4")->alignment(), Qt::Alignment(0x85));
    EXPECT_EQ(scale(3), (QStringList{"-64", "0", "+63"})) << "another set keeps its scale";
    setPartValue("kVoiceCommonParam8/kControllerSet4Source", 5);
    EXPECT_EQ(scale(4), (QStringList{"-64", "0", "+63"}));
    EXPECT_EQ(control<CLabelDisplay_vst_kelta_keltb>("depthLabelLeft4")->alignment(), Qt::Alignment(0x81));

    struct Case {
        int source;
        int type;
    };
    // The static lookup is tried without a page: sources 1 and 11 give type 1, sources 0, 5, 7 and
    // 8 give type 0, and both 12 and the negative -1 fall to type 2.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 0}, Case{7, 0}, Case{8, 0}, Case{11, 1}, Case{12, 2},
                         Case{-1, 2}})
        EXPECT_EQ(PartCommonControlSet::searchGraphType(c.source), c.type) << c.source;
}

TEST_F(PartCommonControlSetPage, ADepthFaderDrivesItsGraph)
{
    openPage(3);
    const auto depth = instrument.address(QStringLiteral("03kVoiceCommonParam8/kControllerSet6Depth"));
    // The depth is written to the instrument, and the graph has to take it over unscaled: 100 in,
    // 100 out.
    instrument.set(depth.element, depth.param, depth.channel, 100);
    QTest::qWait(0);
    EXPECT_EQ(control<CDepth_vst_kelta_keltb>("depthGraph6")->depth(), 100);
}

} // namespace
