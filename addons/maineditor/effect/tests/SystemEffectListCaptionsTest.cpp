// The chorus's and the reverb's type and preset lists on every effect page
// that shows them, as a person reads them: each list named by its own
// caption beside it, drawn and uncovered, on the page's background or on
// the drum voice's panel over it.
#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/effect/tests/EffectEditorServices.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QFrame>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using Pictures_vst_kelta_keltb::PictureLabel;

// Pages of several classes are shown in turn through one base pointer, in one frame and on one
// instrument stack shared by the suite. Because the stack keeps its values between cases and
// tests, each case sets the mode it needs and TearDown restores what the cases change.
class SystemEffectListCaptionsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, &services);
        setNamed("00kEditorState/kOnline", 0);
        setNamed("00kVoiceInsertionParam8/kConnectType", 0);
    }
    void TearDown() override
    {
        // The loop clears the pointer after each case, and deleting null does nothing. A page is
        // left here when a failed ASSERT has ended the test early.
        delete page;
        // Written after the page is gone, so no page reacts to these resets.
        setNamed("00kEditorState/kMode", 1);
        setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", 0);
        // The services end with the fixture, so the longer-lived stack must let go of them.
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    // Takes over the page and readies it in a fixed order: parent, model, then part. The pointer
    // is stored first, so TearDown can delete the page whatever happens next.
    void show(EffectSuperClass* shown)
    {
        page = shown;
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->setPart(0);
        frame.resize(515, 540);
        frame.show();
        // From the second case on, the frame is already visible, and Qt does not show a child that
        // is added to a visible parent by itself.
        page->show();
    }
    // The mode and the insertion switch are written before the page is made; the voice type and
    // the drum key's output follow once it is initialized and shown.
    PartCommonEffect* showPart(int mode, bool drum, int drumKeyOutput)
    {
        setNamed("00kEditorState/kMode", mode);
        setNamed("00kMultiPartParam8/kInsertionSwitch", 1);
        auto* part = new PartCommonEffect(&window);
        show(part);
        part->setVoiceType(drum);
        // The first drum key's output, the one the page shows: a change the
        // page hears whatever the key held before.
        setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", drumKeyOutput == 0 ? 1 : 0);
        setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", drumKeyOutput);
        // The insertion's sends need both a drum voice and a key output other than 0. This is an
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(part->dialInsChorusSend->isVisible(), drum && drumKeyOutput != 0) << "the drum key's output";
        return part;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPanelTest::EffectEditorServices services;
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    // Null between cases; while set, the fixture must delete it.
    EffectSuperClass* page = nullptr;
};

// Each list's nearest caption of its words is its own: beside it (not
// under it), no other list's, its words drawn where the picture puts them
// and no control over them.
TEST_F(SystemEffectListCaptionsFixture, EachEffectsTypeAndPresetListHasItsOwnCaptionBesideIt)
{
    // Each case opens its page through a function, so a page is built only when its turn comes and
    // after the one before it is deleted.
    const struct {
        const char* reason;
        std::function<void()> open;
        const char* picture; // the background that names the lists
        bool onDrumPanel;    // the picture is the drum voice's panel over the blocks
    } cases[] = {
        {"a part's normal voice: the sends' knobs stand at the left of the lists",
         [this] { showPart(1, false, 0); }, ":/img/editor/srdn_bak_par_com_efc.png", false},
        {"a part's drum voice: its panel covers the page's captions",
         [this] { showPart(1, true, 0); }, ":/img/editor/srdn_bak_sys_efct_mul.png", true},
        {"a drum key through the insertion: its sends take the room at the left of the lists",
         [this] { showPart(1, true, 1); }, ":/img/editor/srdn_bak_sys_efct_mul_ins.png", true},
        {"the voice's page", [this] { showPart(0, false, 0); }, ":/img/editor/srdn_bak_voi_efc.png",
         false},
        {"the drum voice's page", [this] { showPart(0, true, 0); },
         ":/img/editor/srdn_bak_sys_efct_voi.png", true},
        {"the audio input: its sends' notes stand at the left of the lists",
         [this] {
             // This page does not go through showPart(), and the voice cases before it left the
             // mode at 0, so it is set here.
             setNamed("00kEditorState/kMode", 1);
             show(new ADFenlinkEffect(&window));
         },
         ":/img/editor/srdn_bak_ad.png", false},
        {"the mixing: no sends, the lists' captions alone at their left",
         [this] {
             setNamed("00kEditorState/kMode", 1);
             show(new MultiCommonEffect(&window));
         },
         ":/img/editor/srdn_bak_mul_com_efc.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        c.open();
        const CExpress* panel = page->drumEffectBackground; // none on pages without drum voices
        // Confirms that the panel is there exactly when the case says so, before its geometry is
        // used below.
        ASSERT_EQ(panel != nullptr && panel->isVisible(), c.onDrumPanel);
        // The part of the page that the case's picture covers: the panel's rectangle, mapped to
        // the page, or the whole page.
        const QRect ground = c.onDrumPanel
                                 ? QRect(page->upperRightBackground->mapTo(page, panel->geometry().topLeft()),
                                         panel->geometry().size())
                                 : page->rect();
        const QPoint origin = ground.topLeft();
        // Cut to that ground, the grab has the same origin as the picture and its labels.
        const QImage grabbed = page->grab().toImage().copy(ground);
        // Brought to the grab's pixel format, so that the two images can be compared.
        const QImage background =
            EffectPictures::picture(QString::fromLatin1(c.picture)).toImage().convertToFormat(grabbed.format());
        const std::span<const PictureLabel> labels = CaptionPlacement::labelsOf(EffectPictures::pictureRows(), c.picture);
        const struct {
            const CVPopup_vst_kelta_keltb* list;
            const char* caption;
        } lists[] = {
            {page->chorusType, "Type"},
            {page->chorusPreset, "Preset"},
            {page->reverbType, "Type"},
            {page->reverbPreset, "Preset"},
        };
        // Holds the captions already matched on this page. The same words name a chorus list and a
        // reverb list, so the words alone cannot tell whose caption was found.
        std::vector<QRect> taken;
        for (const auto& l : lists) {
            SCOPED_TRACE(l.list->objectName().toStdString());
            ASSERT_TRUE(l.list->isVisible());
            // The list's place, counted from the picture's corner like the labels.
            const QRect place(l.list->mapTo(page, QPoint(0, 0)) - origin, l.list->size());
            const std::optional<PictureLabel> nearest = CaptionPlacement::nearestLabelOf(labels, l.caption, place);
            ASSERT_TRUE(nearest.has_value()) << "no caption";
            EXPECT_LE(CaptionPlacement::gapBetween(nearest->place, place), CaptionPlacement::Reach)
                << "no caption beside the list";
            EXPECT_FALSE(nearest->place.intersects(place)) << "the caption lies under the list";
            // If the reverb's type list lay closest to the chorus's "Type", that place would
            // already be in taken, the count would be 1 and the check would fail.
            EXPECT_EQ(std::count(taken.begin(), taken.end(), nearest->place), 0) << "the caption names another list";
            taken.push_back(nearest->place);
            const double covered = CaptionPlacement::coveredShare(background, grabbed, nearest->place);
            // A share below 0 means that the words do not fit their place, so it is ruled out
            // before the upper limit; up to a tenth of the words may differ.
            EXPECT_GE(covered, 0) << "the words do not fit their place";
            EXPECT_LE(covered, 0.1) << "a control covers the words";
        }
        CaptionPlacement::expectCaptionsDrawnApart(background, grabbed, labels);
        // All pages share one frame, so this one has to go before the next is shown; clearing the
        // pointer keeps TearDown from deleting it again.
        delete page;
        page = nullptr;
    }
}

} // namespace
