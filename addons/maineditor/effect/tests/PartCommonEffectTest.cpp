// The part effect page as the part tree drives it: the vocoder connection
// swapping the insertion view's page and the selection, the part's
// insertion switch hiding the view, the sends that the audio routing
// leaves out, the drum voice, the element output views, and a type chosen
// in the insertion list reaching the model and the panel.
#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectElementOutViews.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectParamVocoder.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/effect/tests/EffectEditorServices.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// The instrument stack is shared by the whole suite, while the page, its window, the frame and the
// services are made anew for each test. A value written to the model therefore outlives the test
// that wrote it: SetUp writes the common ones again, and a test puts back the others it changes.
class PartCommonEffectFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // The services are handed over before the page is created, since the page is initialized
        // from the same memapi.
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, &services);
        // Every test starts from mode 1, offline, connection type 0 and the part's insertion
        // switched on, all written before the page exists.
        setNamed("00kEditorState/kMode", 1);
        setNamed("00kEditorState/kOnline", 0);
        setNamed("00kVoiceInsertionParam8/kConnectType", 0);
        setNamed("00kMultiPartParam8/kInsertionSwitch", 1);
        page = new PartCommonEffect(&window);
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->setPart(0);
        // Insertion A is the starting selection that the tests build on; the vocoder test checks
        // its parameter view first.
        page->effectSelect(EffectSelectA);
        frame.resize(515, 540);
        frame.show();
    }
    void TearDown() override
    {
        // The page goes first, while the services are still associated. Deleting a child widget
        // also takes it off its parent's list, so the frame does not delete it a second time.
        delete page;
        // The services die with this fixture but the stack lives on to the next test, so the
        // pointer must not stay behind in it.
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    // Tests check the page on the line after this call, so the change has to be delivered by the
    // time it returns.
    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    // Reads the model at the address the control is bound to, not the control's own value, so a
    // match shows that the edit arrived there.
    int namedValue(const CVPopup_vst_kelta_keltb* bound) const
    {
        return stack.value(bound->element, bound->param, bound->channel);
    }
    // Asks the chorus send for both sends. isHidden() reads the widget's own hidden state, so a
    // hidden parent does not make the answer change.
    bool sendsShown() const { return !page->dialChorusSend->isHidden(); }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    // Bound while the fixture is constructed, so SetUpTestSuite must already have filled
    // sharedStack.
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPanelTest::EffectEditorServices services;
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    PartCommonEffect* page = nullptr;
};

// Connection type 3 brings up the vocoder and other types the insertion effects. The selection
// follows only when it stood on one of the views being swapped.
TEST_F(PartCommonEffectFixture, TheVocoderConnectionTurnsAnInsertionSelectionIntoTheVocoderAndBack)
{
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->insertionParameters());
    setNamed("00kVoiceInsertionParam8/kConnectType", 3);
    EXPECT_EQ(page->insertion()->stackInsertionVocoder->currentIndex(), 1);
    EXPECT_EQ(page->currentSelection(), EffectSelectVocoder);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->vocoderParameters());
    EXPECT_TRUE(page->insertion()->selectInsertionEffectA->isHidden());
    EXPECT_FALSE(page->insertion()->selectVocoder->isHidden());

    // Leaving type 3 turns the view back to index 0, and the vocoder selection, now without a
    // button, becomes insertion A.
    setNamed("00kVoiceInsertionParam8/kConnectType", 1);
    EXPECT_EQ(page->insertion()->stackInsertionVocoder->currentIndex(), 0);
    EXPECT_EQ(page->currentSelection(), EffectSelectA);
    EXPECT_TRUE(page->insertion()->selectVocoder->isHidden());

    // With the reverb selected, the same change to type 3 must leave the selection alone.
    page->effectSelect(EffectSelectReverb);
    setNamed("00kVoiceInsertionParam8/kConnectType", 3);
    EXPECT_EQ(page->currentSelection(), EffectSelectReverb);
    setNamed("00kVoiceInsertionParam8/kConnectType", 0);
}

TEST_F(PartCommonEffectFixture, SwitchingThePartsInsertionOffFallsBackToTheChorus)
{
    page->effectSelect(EffectSelectB);
    // Blocks count from 0, so insertion B is block 1.
    EXPECT_EQ(page->insertionParameters()->block(), 1);
    // The selected effect B disappears with the view, so the page has to move the selection to one
    // that still shows: the chorus.
    setNamed("00kMultiPartParam8/kInsertionSwitch", 0);
    EXPECT_TRUE(page->insertion()->isHidden());
    EXPECT_TRUE(page->insertion()->selectInsertionEffectB->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    // The part's switch is still 0 here. Mode 0 shows the insertion view all the same and hides
    // the frame of the switch instead.
    setNamed("00kEditorState/kMode", 0);
    EXPECT_FALSE(page->insertion()->isHidden());
    EXPECT_TRUE(page->insertionEffectSwFrame->isHidden());
    setNamed("00kEditorState/kMode", 1);
    setNamed("00kMultiPartParam8/kInsertionSwitch", 1);
}

// The sends hide only while four values meet: mode 1, audio connection mode 1, online 2 and output
// select 0. Each step below changes one of them to show that it counts.
TEST_F(PartCommonEffectFixture, TheAudioRoutingHidesThePartSendsUnlessTheOutputSelectUsesThem)
{
    // SetUp left the page offline, so these two values alone do not hide the sends.
    setNamed("00kSystemParam8/kAudioConnectionMode", 1);
    setNamed("00kMultiPartParam8/kOutputSelect", 0);
    EXPECT_TRUE(sendsShown());
    setNamed("00kEditorState/kOnline", 2);
    EXPECT_FALSE(sendsShown());
    EXPECT_TRUE(page->textReverbSend->isHidden());
    setNamed("00kMultiPartParam8/kOutputSelect", 1);
    EXPECT_TRUE(sendsShown());
    // Output select 0 would hide the sends again, so when they show after the next line, mode 0 is
    // the reason.
    setNamed("00kMultiPartParam8/kOutputSelect", 0);
    setNamed("00kEditorState/kMode", 0);
    EXPECT_TRUE(sendsShown());
    setNamed("00kEditorState/kMode", 1);
    setNamed("00kEditorState/kOnline", 0);
}

// A send the audio routing hides takes its caption with it, on the page and
// on a drum voice's panel over it; offline both captions read again.
TEST_F(PartCommonEffectFixture, TheSendsCaptionsShowExactlyWhileTheSendsDo)
{
    const struct {
        const char* what;
        bool drum;
        const char* picture; // the one that names the sends where they show
    } voices[] = {
        {"a normal voice", false, ":/img/editor/srdn_bak_par_com_efc.png"},
        {"a drum voice", true, ":/img/editor/srdn_bak_sys_efct_mul.png"},
    };
    // With these two values set, going online is all it takes to hide the sends, so the loop below
    // needs to switch only kOnline.
    setNamed("00kSystemParam8/kAudioConnectionMode", 1);
    setNamed("00kMultiPartParam8/kOutputSelect", 0);
    for (const auto& voice : voices) {
        SCOPED_TRACE(voice.what);
        page->setVoiceType(voice.drum);
        const CExpress& panel = *page->drumEffectBackground;
        // Label places count from the corner of their own picture. The normal voice's picture
        // starts at the page's corner; the drum voice's is the panel, so its labels are moved by
        // the panel's position on the page.
        const QPoint origin =
            voice.drum ? page->upperRightBackground->mapTo(page, panel.geometry().topLeft()) : QPoint(0, 0);
        const auto labels = CaptionPlacement::labelsOf(EffectPictures::pictureRows(), voice.picture);
        // Online comes first, so the offline pass also proves that hidden captions return, and
        // each voice ends offline for the next.
        for (int online : {2, 0}) {
            setNamed("00kEditorState/kOnline", online);
            const bool sends = online == 0;
            // Stops here if the sends themselves are wrong, since the caption checks below would
            // then mean nothing.
            ASSERT_EQ(sendsShown(), sends);
            const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            for (const char* caption : {"Chorus Send", "Reverb Send"}) {
                SCOPED_TRACE(caption);
                const auto label = CaptionPlacement::labelOf(labels, caption);
                ASSERT_TRUE(label.has_value());
                // Checked both ways: offline the words must be found at their place, online they
                // must be gone from it.
                EXPECT_EQ(CaptionPlacement::showsWords(shown, label->place.translated(origin)), sends)
                    << (sends ? "the caption is missing" : "the caption names a hidden send");
            }
        }
    }
    page->setVoiceType(false);
}

// The output view, the diagram and the panel have to change together, and back again when the
// voice turns normal.
TEST_F(PartCommonEffectFixture, ADrumVoiceShowsTheDrumKeyViewAndDiagram)
{
    page->setVoiceType(true);
    EXPECT_EQ(page->stackElementOut->currentWidget(), page->drumOutputs());
    EXPECT_EQ(page->diagram()->type(), EffectConnection::PartDrum);
    EXPECT_FALSE(page->drumEffectBackground->isHidden());
    page->setVoiceType(false);
    EXPECT_EQ(page->stackElementOut->currentWidget(), page->normalOutputs());
    EXPECT_EQ(page->diagram()->type(), EffectConnection::PartNormal);
    EXPECT_TRUE(page->drumEffectBackground->isHidden());
}

// The drum voice's panel covers the page's captions of the chorus and
// reverb blocks: its own name each control beside it as the page's do, the
// insertion effect's sends too while a drum key routed through the
// insertion shows them; on the grabbed page, none covered, none over another.
TEST_F(PartCommonEffectFixture, ADrumVoicesPanelNamesTheChorusAndReverbControlsBesideThem)
{
    struct Named {
        const QWidget* control;
        const char* caption;
    };
    const std::vector<Named> blocks = {
        {page->dialChorusSend, "Chorus Send"},     {page->dialChorusReturn, "Chorus Return"},
        {page->dialChorusPan, "Chorus Pan"},       {page->chorusType, "Type"},
        {page->chorusPreset, "Preset"},            {page->dialChorusSendToReverb, "Chorus To Reverb"},
        {page->selectReverb, "Select Reverb"},     {page->dialReverbSend, "Reverb Send"},
        {page->dialReverbReturn, "Reverb Return"}, {page->dialReverbPan, "Reverb Pan"},
        {page->reverbType, "Type"},                {page->reverbPreset, "Preset"},
    };
    // The cases below keep references to both vectors, so these must live until the loop is done.
    std::vector<Named> withInsertion = blocks;
    withInsertion.push_back({page->dialInsChorusSend, "Ins Cho Send"});
    withInsertion.push_back({page->dialInsReverbSend, "Ins Rev Send"});
    const struct {
        int keyOutput; // the drum key's insertion output: 0 leaves the insertion out
        const char* picture;
        const std::vector<Named>& named;
    } cases[] = {
        {0, ":/img/editor/srdn_bak_sys_efct_mul.png", blocks},
        {1, ":/img/editor/srdn_bak_sys_efct_mul_ins.png", withInsertion},
    };
    // The panel and the insertion's sends belong to a drum voice, so the voice type is set before
    // the key's output.
    page->setVoiceType(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // The first drum key's output, the one the page shows: a change
        // the page hears whatever the key held before.
        setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", c.keyOutput == 0 ? 1 : 0);
        // For output 1 the two writes are 0 and then 1; for output 0 they are 1 and then 0. The
        // last write is always a change.
        setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", c.keyOutput);
        // Makes sure the page has reached the state that this case's picture is for.
        ASSERT_EQ(page->dialInsChorusSend->isVisible(), c.keyOutput != 0);
        const CExpress& panel = *page->drumEffectBackground;
        ASSERT_FALSE(panel.isHidden());
        // The panel's geometry counts from upperRightBackground, so its corner is mapped on to the
        // page.
        const QPoint origin = page->upperRightBackground->mapTo(page, panel.geometry().topLeft());
        // Cutting the grab to the panel gives the image, the background and the labels one common
        // origin.
        const QImage shown = page->grab().toImage().copy(QRect(origin, panel.geometry().size()));
        const QImage background = EffectPictures::picture(QString::fromLatin1(c.picture)).toImage();
        const auto labels = CaptionPlacement::labelsOf(EffectPictures::pictureRows(), c.picture);
        // Equal counts mean that the picture has no caption beyond the listed controls: 12 without
        // the insertion, 14 with its two sends.
        EXPECT_EQ(labels.size(), c.named.size());
        for (const Named& entry : c.named) {
            SCOPED_TRACE(entry.caption);
            ASSERT_TRUE(entry.control->isVisible());
            // The control's place is moved into the panel's coordinates: a control at 300, 100 on
            // the page with the panel at 250, 60 lies at 50, 40.
            const QRect place(entry.control->mapTo(page, QPoint(0, 0)) - origin, entry.control->size());
            // "Type" and "Preset" each occur twice, so the words alone do not pick a label; the
            // one closest to the control is taken.
            const auto label = CaptionPlacement::nearestLabelOf(labels, entry.caption, place);
            ASSERT_TRUE(label.has_value()) << "no caption";
            EXPECT_LE(CaptionPlacement::gapBetween(label->place, place), CaptionPlacement::Reach);
            EXPECT_FALSE(label->place.intersects(place)) << "the caption lies under its control";
            // This time the words do not narrow the search: whichever caption lies closest to the
            // control must be its own.
            EXPECT_EQ(CaptionPlacement::nearestCaption(labels, place), entry.caption) << "another caption is nearer";
        }
        CaptionPlacement::expectCaptionsDrawnApart(background, shown, labels);
    }
    // SetUp does not write this value, so it has to be put back here for the tests that follow.
    setNamed("0000kVoiceElementParam8/kInsertionEffectSwitch", 0);
    page->setVoiceType(false);
}

// Uses the two output views on their own, without the page, and compares the arrows as drawn
// images.
TEST_F(PartCommonEffectFixture, AnElementSwitchLightsOnlyItsOwnOutputArrows)
{
    EffectElementOutNormal view(nullptr);
    auto arrowOf = [](const CRadioButton_vst_kelta_keltb* button) { return button->combinedImage().toImage(); };
    // The arrow of an element that is off serves as the reference for all the comparisons below.
    const QImage offA = arrowOf(view.outputs(4)[0]);
    EXPECT_EQ(arrowOf(view.outputs(0)[0]), offA);
    EXPECT_FALSE(view.outputs(0)[2]->combinedImage().isNull());
    view.setElementSw(4, true);
    EXPECT_NE(arrowOf(view.outputs(4)[0]), offA);
    // The neighbouring element must still look off, which shows that the switch reaches just the
    // one row.
    EXPECT_EQ(arrowOf(view.outputs(3)[0]), offA);
    view.setElementSw(4, false);
    EXPECT_EQ(arrowOf(view.outputs(4)[0]), offA);

    EffectElementOutDrum drum(nullptr);
    // Hiding the sends must leave the drum key's text in place.
    drum.setEffectSendVisible(false);
    EXPECT_TRUE(drum.dialChorusSend->isHidden());
    EXPECT_TRUE(drum.textReverbSend->isHidden());
    EXPECT_FALSE(drum.textDrumKey->isHidden());
    EXPECT_EQ(drum.textDrumKey->evaluateRemove(), "[ ]");
}

TEST_F(PartCommonEffectFixture, AnInsertionTypeChosenInItsListReachesTheModelAndThePanel)
{
    CVPopup_vst_kelta_keltb* typeList = page->insertion()->insertionEffectAType;
    typeList->setValue(0);
    // A type change finishes some time after setValue(). Waiting for it keeps a late result of
    // type 0 out of the count taken below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->insertionParameters()->typeChangePending(); }, 2000));
    // From here on, the list holds only what type 17 opens.
    services.opened.clear();

    typeList->setValue(17);
    // The model has the new type at once, while the editor comes later and has to be waited for.
    EXPECT_EQ(namedValue(typeList), 17);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->insertionParameters()->addOnEditor() != nullptr; }, 2000));
    // Stops the test before the first entry is read if nothing was opened.
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].editorId, 1);
    // The add-on editor takes the place of the panel's own parameters, so their background must be
    // hidden.
    EXPECT_TRUE(page->insertionParameters()->effectParamBackground->isHidden());
    typeList->setValue(0);
}

// Pictures of the part page, saved beside the test programs in gallery/:
// insertion A with a delay, then the vocoder; what each shows is checked.
TEST_F(PartCommonEffectFixture, GalleryPicturesOfInsertionAAndTheVocoder)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    page->effectSelect(EffectSelectA);
    CVPopup_vst_kelta_keltb* typeList = page->insertion()->insertionEffectAType;
    typeList->setValue(5);
    // Both waits come before the grab: first the type change has to finish, then the first
    // parameter dial has to show, or the picture would catch a page half built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->insertionParameters()->typeChangePending(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->insertionParameters()->effectDialParam[0]->isHidden(); }, 10000));
    EXPECT_TRUE(page->grab().save(folder.filePath(QStringLiteral("part_effect_insertion_a.png"))));

    setNamed("00kVoiceInsertionParam8/kConnectType", 3);
    setNamed("00kVoiceInsertionParam16/kTypeIndex", 1);
    // The grab waits until the parameter stack has turned to the vocoder, which the connection
    // type set above brings about.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->stackEffectParam->currentWidget() == page->vocoderParameters(); }, 10000));
    EXPECT_FALSE(page->vocoderParameters()->vocoderParam->isHidden());
    EXPECT_TRUE(page->grab().save(folder.filePath(QStringLiteral("part_effect_vocoder.png"))));
    // The type index and the list's type are not written by SetUp, so they are put back for later
    // tests on the shared stack.
    setNamed("00kVoiceInsertionParam16/kTypeIndex", 0);
    setNamed("00kVoiceInsertionParam8/kConnectType", 0);
    typeList->setValue(0);
}

} // namespace
