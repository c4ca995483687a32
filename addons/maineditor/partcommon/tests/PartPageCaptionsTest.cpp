// The captions of the arpeggio, control set and LFO pages as a person sees
// them on the grabbed page: each over or beside the control it names,
// nothing overlapping, and the arpeggio tabs naming the selection whose
// offsets are shown.
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "widgets/pictures/tests/CaptionPlacement.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace {

using namespace PartCommon_vst_kelta_keltb;
using CaptionPlacement::Named;
using Pictures_vst_kelta_keltb::PictureLabel;

std::span<const PictureLabel> labelsOf(std::string_view path)
{
    for (const Pictures_vst_kelta_keltb::PictureRow& row : PagePictures::pictureRows())
        if (path == row.path)
            return row.labels;
    ADD_FAILURE() << "no picture " << path;
    return {};
}

QImage backgroundFor(const char* path, const QImage& grabbed)
{
    return PagePictures::picture(QLatin1String(path)).toImage().convertToFormat(grabbed.format());
}

template <class Page> class CaptionedPage : public PartCommonTest::PartPageFixture<Page> {
protected:
    void SetUp() override
    {
        this->instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 1); // mixing
    }
    void expectCaptions(const char* path, std::span<const Named> named,
                        CaptionPlacement::Checked checked = CaptionPlacement::Checked::AllLabels)
    {
        this->page->show();
        QTest::qWait(0);
        const QImage grabbed = this->page->grab().toImage();
        CaptionPlacement::expectCaptionsBelong(*this->page, grabbed, backgroundFor(path, grabbed),
                                               labelsOf(path), named, checked);
    }
};

using ControlSetCaptions = CaptionedPage<PartCommonControlSet>;
using LFOCaptions = CaptionedPage<PartCommonLFO>;
using ArpeggioCaptions = CaptionedPage<PartCommonArpeggiator>;

// Every receive switch named where it stands (the upper row captioned
// above, the lower one below), each set's depth dial beside its caption and
// each depth graph under its set's name.
TEST_F(ControlSetCaptions, EveryReceiveSwitchDepthDialAndGraphHasItsOwnCaption)
{
    constexpr Named captions[] = {
        {"programChangebtn", "Program Change"},
        {"bankSelectBtn", "Bank Select"},
        {"pitchBandBtn", "Pitch Bend"},
        {"chAfterTouchBtn", "Ch After Touch"},
        {"ctrlChangeBtn", "Control Change"},
        {"voluceBtn", "Vol/Exp"},
        {"panBtn", "Pan"},
        {"mWBtn", "ModWheel"},
        {"sustainBtn", "Sustain"},
        {"fc1Btn", "FootCtrl1"},
        {"fc2Btn", "FootCtrl2"},
        {"fsBtn", "FootSw"},
        {"rBBtn", "Ribbon"},
        {"akn1Btn", "Assign 1"},
        {"akn2Btn", "Assign 2"},
        {"asw1Btn", "A.Func 1"},
        {"asw2Btn", "A.Func 2"},
        {"bcBtn", "Breath"},
        {"controllerSetDepth1", "Set1 Depth"},
        {"controllerSetDepth2", "Set2 Depth"},
        {"controllerSetDepth3", "Set3 Depth"},
        {"controllerSetDepth4", "Set4 Depth"},
        {"controllerSetDepth5", "Set5 Depth"},
        {"controllerSetDepth6", "Set6 Depth"},
        {"depthGraph1", "Controller Set1"},
        {"depthGraph2", "Controller Set2"},
        {"depthGraph3", "Controller Set3"},
        {"depthGraph4", "Controller Set4"},
        {"depthGraph5", "Controller Set5"},
        {"depthGraph6", "Controller Set6"},
    };
    instrument.setNamed(QStringLiteral("03kMultiPartParam8/kReceiveControlChange"), 1);
    openPage(3);
    expectCaptions(":/img/editor/srdn_bak_controlset.png", captions);
}

// The eight phase offsets under a caption of their own; the hold time over
// its dial with the other times; each box's depth dial beside its caption.
TEST_F(LFOCaptions, ThePhaseOffsetsAndEachTimeHaveTheirOwnCaption)
{
    constexpr Named captions[] = {
        {"lfoDelay", "Delay Time"},
        {"lfoFadein", "Fade In Time"},
        {"lfoHold", "Hold Time"},
        {"lfoFadeout", "Fade Out Time"},
        {"textPhaseOffset1", "LFO Phase Offset (Elements 1-8)"},
        {"textPhaseOffset8", "LFO Phase Offset (Elements 1-8)"},
        {"lfoPhase", "LFO Phase"},
        {"lfoBox1Depth", "LFO Set1 Depth"},
        {"lfoBox2Depth", "LFO Set2 Depth"},
        {"lfoBox3Depth", "LFO Set3 Depth"},
    };
    openPage(2);
    expectCaptions(":/img/editor/srdn_bak_lfo.png", captions);
}

// The reddest tab of the grabbed tab row.
int litTab(const QImage& grabbed, QWidget& page)
{
    int lit = -1;
    double reddest = 0;
    for (int tab = 1; tab <= 6; ++tab) {
        const auto* button = pageControl<QWidget>(&page, qPrintable(QStringLiteral("btnArp%1").arg(tab)));
        const QRect place(button->mapTo(&page, QPoint(0, 0)), button->size());
        double redness = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor colour = grabbed.pixelColor(x, y);
                redness += colour.red() - (colour.green() + colour.blue()) / 2.0;
            }
        if (redness > reddest) {
            reddest = redness;
            lit = tab - 1;
        }
    }
    return lit;
}

// The tab row names ARP1 to ARP6 on its tabs and lights the chosen one;
// the offsets' captions name no selection, so that they read as the lit
// tab's, whose offsets the dials show and whose name their tool tips give.
TEST_F(ArpeggioCaptions, TheTabsNameTheSelectionsAndTheOffsetsFollowTheLitOne)
{
    constexpr Named captions[] = {
        {"selectArpBackground", "Select"},
        {"dialVeloRate", "Velocity Rate Offset"},
        {"dialGateTime", "Gate Time Rate Offset"},
    };
    openPage(0);
    for (const int selection : {0, 5, 2}) {
        SCOPED_TRACE(selection);
        instrument.setNamed(QStringLiteral("00kArpeggioCommonParam8/kIndex"), selection);
        QTest::qWait(0);
        const QImage grabbed = page->grab().toImage();
        for (int tab = 1; tab <= 6; ++tab) {
            const auto* button = control<QWidget>("btnArp" + QByteArray::number(tab));
            EXPECT_TRUE(CaptionPlacement::showsWords(
                grabbed, QRect(button->mapTo(page.get(), QPoint(0, 0)), button->size())))
                << "tab " << tab << " shows no name";
        }
        EXPECT_EQ(litTab(grabbed, *page), selection);
        const QString arp = QStringLiteral("ARP%1").arg(selection + 1);
        for (const char* offset : {"dialVeloRate", "dialGateTime", "textVeloRate", "textGateTime"})
            EXPECT_TRUE(control<QWidget>(offset)->toolTip().contains(arp))
                << offset << ": " << control<QWidget>(offset)->toolTip().toStdString();
        expectCaptions(":/img/editor/srdn_bak_arp.png", captions, CaptionPlacement::Checked::NamedLabels);
    }
    for (const PictureLabel& label : labelsOf(":/img/editor/srdn_bak_arp.png"))
        EXPECT_FALSE(QString::fromUtf8(label.text).contains(QRegularExpression(QStringLiteral("ARP\\d"))))
            << label.text << ": a caption that names one selection reads wrong under the others";
}

// The velocity and note limits of the arpeggio, each a range slider over
// its two values, named over their sliders.
TEST_F(ArpeggioCaptions, EachLimitSliderHasItsCaptionOverIt)
{
    constexpr Named captions[] = {
        {"velocityLimit", "Velocity Limit"},
        {"noteLimit", "Note Limit"},
    };
    openPage(0);
    expectCaptions(":/img/editor/srdn_bak_arp.png", captions, CaptionPlacement::Checked::NamedLabels);
}

// The mixing's arpeggio switch, which the keyboard panel's Arp switch also
// sets, is named over it beside the part's own switch; the voice mode's
// page has no such switch and no such caption.
TEST_F(ArpeggioCaptions, TheCommonSwitchHasItsCaptionOverIt)
{
    constexpr Named captions[] = {{"onoffArpCommonSw", "ARP Common Switch"}};
    openPage(0);
    ASSERT_TRUE(control<QWidget>("onoffArpCommonSw")->isVisible());
    expectCaptions(":/img/editor/srdn_bak_arp.png", captions, CaptionPlacement::Checked::NamedLabels);
    EXPECT_FALSE(CaptionPlacement::labelOf(labelsOf(":/img/editor/srdn_bak_voi_arp.png"), "ARP Common Switch"));
}

} // namespace
