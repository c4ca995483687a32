// The centre panel: which tree shows for each area, what reaches the trees,
// the copy area, the saved record, and the information area's preference.
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeADFenlink.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

using MainEditor_vst_kelta_keltb::TreeAndInfo;
using MainEditor_vst_kelta_keltb::TreePage;

class TreeAndInfoFixture : public testing::Test {
protected:
    TreeAndInfoFixture()
    {
        // The panel takes ownership of the port, so the plain pointer is taken before the move;
        // afterwards port is null.
        auto port = std::make_unique<TreeTest::RecordingTreeWindow>();
        window = port.get();
        panel = std::make_unique<TreeAndInfo>(nullptr, std::move(port));
    }

    // Not owned: it points into the panel's port and is valid only while panel lives.
    TreeTest::RecordingTreeWindow* window = nullptr;
    std::unique_ptr<TreeAndInfo> panel;
};

// Which trees are shown: common, part, audio input.
std::array<bool, 3> treeAndInfoShown(const TreeAndInfo& panel)
{
    return {!panel.treeMultiCommon()->isHidden(), !panel.treePart()->isHidden(),
            !panel.treeADFenlink()->isHidden()};
}

} // namespace

// The steps run in order on one panel, so each expectation depends on the area the step before
// left behind.
TEST_F(TreeAndInfoFixture, EachAreaShowsItsTreeAndClaimsTheCopyAreaOnlyWhenItChanges)
{
    EXPECT_EQ(panel->area(), TreeAndInfo::NoArea);
    struct Step {
        std::function<void()> call;
        int area;
        std::array<bool, 3> shown;
        // True when the step must claim the copy area. Going from part 4 to part 6 stays in the
        // part area and claims nothing; going on to the common area does claim.
        bool claimed;
    } steps[] = {
        {[&] { panel->setPart(4); }, TreeAndInfo::PartArea, {false, true, false}, true},
        {[&] { panel->setPart(6); }, TreeAndInfo::PartArea, {false, true, false}, false},
        {[&] { panel->setMultiCommon(); }, TreeAndInfo::CommonArea, {true, false, false}, true},
        {[&] { panel->setMultiCommon(); }, TreeAndInfo::CommonArea, {true, false, false}, false},
        {[&] { panel->setADFenlink(0); }, TreeAndInfo::ADFenlinkArea, {false, false, true}, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        // The counter runs through the whole test, so a claim is seen as growth during this one
        // step.
        const int claimsBefore = window->copyClaims;
        step.call();
        EXPECT_EQ(panel->area(), step.area) << index;
        EXPECT_EQ(treeAndInfoShown(*panel), step.shown) << index;
        EXPECT_EQ(window->copyClaims > claimsBefore, step.claimed) << index;
        ++index;
    }
    // The part tree keeps the last part it was given, 6, although two other trees have been shown
    // since.
    EXPECT_EQ(panel->treePart()->part(), 6);
    EXPECT_EQ(window->shown, panel->treeADFenlink()->effectPage());
}

TEST_F(TreeAndInfoFixture, CopyAndPasteReachThePartTreeOnlyInThePartArea)
{
    panel->setPart(0);
    // Selecting a part does not by itself choose something to copy; the press on the tab does.
    QTest::mouseClick(panel->treePart()->selectNormalPartCommon, Qt::LeftButton);
    EXPECT_TRUE(panel->canCopy());
    panel->setMultiCommon();
    // The part tree's choice was not touched, so it is the panel's area that turns copying off.
    EXPECT_FALSE(panel->canCopy());
    EXPECT_FALSE(panel->canPaste());
}

TEST_F(TreeAndInfoFixture, TheSavedRecordSelectsTheSavedAreaAndHandsEachTreeItsPart)
{
    panel->setPart(2);
    QTest::mouseClick(panel->treePart()->selectElement3, Qt::LeftButton);
    TreeAndInfo::KeepState saved{};
    panel->saveState(saved);
    std::int32_t area = 0;
    // The record is raw bytes whose first four hold the area number; memcpy reads them without
    // depending on the buffer's alignment.
    std::memcpy(&area, saved.data(), 4);
    EXPECT_EQ(area, TreeAndInfo::PartArea);

    auto port = std::make_unique<TreeTest::RecordingTreeWindow>();
    TreeAndInfo other(nullptr, std::move(port));
    other.loadState(saved);
    EXPECT_EQ(other.area(), TreeAndInfo::PartArea);
    // Elements count from zero, so the press on selectElement3 was saved as 2.
    EXPECT_EQ(other.treePart()->element(), 2);
    EXPECT_EQ(treeAndInfoShown(other), (std::array<bool, 3>{false, true, false}));
}

TEST_F(TreeAndInfoFixture, TheInformationAreaFollowsPreference519AndStoresOnlyChanges)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    ConsoleMemAPITest::ItemPreferences prefs;
    // The preference has to be in place before initialize, because the panel takes the button's
    // first state from it.
    prefs.items[TreeAndInfo::InfoVisiblePreference] = 0;
    MidiHooksTest::RecordingMidiProxy hostSide;
    memapi->MAPI_associate(&hostSide, &prefs, 0, nullptr);
    panel->initialize(memapi.get());
    EXPECT_FALSE(panel->infoButton()->isChecked());
    EXPECT_TRUE(panel->info()->isHidden());
    // Taking over the stored value must leave it as it was; the write is expected only after the
    // button changes below.
    EXPECT_EQ(prefs.items[TreeAndInfo::InfoVisiblePreference], 0);

    panel->infoButton()->setChecked(true);
    EXPECT_FALSE(panel->info()->isHidden());
    EXPECT_EQ(prefs.items[TreeAndInfo::InfoVisiblePreference], 1);
}

TEST_F(TreeAndInfoFixture, TheAudioInputPageIsMadeWhenItsTreeIsFirstShownAndFollowsTheModelLikeAPageMadeEarly)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    const QString volume = QStringLiteral("FEkMultiPartParam8/kVolume");
    // Writes a part's volume straight into the model. The probe dial is never shown: it turns the
    // named address into the element, param and channel numbers that the write needs, once it has
    // been assigned to the part.
    const auto setVolume = [&](int part, int value) {
        CDial_vst_kelta_keltb probe;
        probe.setNamedAddress(volume);
        memapi->MAPI_assignServerPart(&probe, part);
        memapi->MAPI_setIndParam(probe.element, probe.param, probe.channel, value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    };
    panel->initialize(memapi.get());
    panel->setPart(0);
    EXPECT_EQ(window->maker.made[TreePage::ADFenlinkEffect], 0) << "a hidden tree makes no page at start";
    EXPECT_EQ(panel->treeADFenlink()->effectPage(), nullptr);
    // Written while no audio input page exists, so the 77 read further down can only come from the
    // page reading the model when it is made.
    setVolume(5, 77);

    panel->setADFenlink(5);
    // The cast gives null both for a missing page and for one that is not a part editor; the
    // assertion below stops the test before it is used.
    auto* page = dynamic_cast<CPartEditor_vst_kelta_keltb*>(panel->treeADFenlink()->effectPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window->maker.made[TreePage::ADFenlinkEffect], 1);
    EXPECT_EQ(window->shown, page);
    EXPECT_EQ(page->part(), 5);
    auto* dial = page->findChild<CDial_vst_kelta_keltb*>();
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->value(), 77);

    setVolume(5, 12);
    // The change may reach the dial late, so the check waits for it, up to 2000 ms, instead of
    // reading once.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return dial->value() == 12; }, 2000));
    // Leaves the audio input area and comes back to the same part; a page remade on each showing
    // would raise the count to 2.
    panel->setMultiCommon();
    panel->setADFenlink(5);
    EXPECT_EQ(window->maker.made[TreePage::ADFenlinkEffect], 1) << "shown again, the page is kept";
}

// The colour most of the picture shows.
static QRgb mostShown(const QImage& picture)
{
    // Keyed by the full pixel value, so two shades that differ by a single step are counted apart.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    // Needs a picture with at least one pixel, as the result is dereferenced. On a tie the smaller
    // colour value wins, because the map is sorted and max_element returns the first of equals.
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The audio-input tree's tab and entry, its input and its one page, read as
// the part tree's chosen tab and current page do: its Effect entry is drawn
// as the part tree's current Effect entry, its tab lit as the part tree's
// chosen tab, with its own words.
TEST_F(TreeAndInfoFixture, TheAudioInputTreeDrawsItsTabAndPageAsThePartTreeDrawsTheChosenOnes)
{
    panel->resize(203, 540);
    panel->show();
    panel->setPart(0);
    // Makes the Effect entry the current one, so that the picture taken next shows its chosen
    // state.
    QTest::mouseClick(panel->treePart()->selectPartCommonEffect, Qt::LeftButton);
    // Both reference pictures are taken before the area changes, because setADFenlink hides the
    // part tree.
    const QImage partEntry = panel->treePart()->selectPartCommonEffect->grab().toImage();
    const QImage partTab = panel->treePart()->selectNormalPartCommon->grab().toImage();
    panel->setADFenlink(0);
    QWidget* tree = panel->treeADFenlink();
    ASSERT_FALSE(tree->isHidden());
    const QImage entry = panel->treeADFenlink()->selectADFenlinkEffect->grab().toImage();
    const QImage tab = panel->treeADFenlink()->selectADFenlink->grab().toImage();
    EXPECT_EQ(entry, partEntry) << "the Effect entry as the part tree's current one";
    // The two tabs carry different words, so whole pictures cannot be equal; the size and the most
    // frequent colour are compared instead.
    EXPECT_EQ(tab.size(), partTab.size());
    EXPECT_EQ(mostShown(tab), mostShown(partTab)) << "the tab lit as the part tree's chosen one";
    // Each comparison adds 0 or 1, so this counts the pixels with a grey value above 160: a white
    // pixel (255) counts, a mid grey one (128) does not. More than ten are taken as proof of
    // lettering.
    int light = 0;
    for (int y = 0; y < tab.height(); ++y)
        for (int x = 0; x < tab.width(); ++x)
            light += qGray(tab.pixel(x, y)) > 160;
    EXPECT_GT(light, 10) << "the tab carries words";
}
